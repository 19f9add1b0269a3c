/*
 * Orders and merges segments, boxes and intervals using exact integer arithmetic. Edges are ranked
 * by their position within a horizontal band without dividing, so nothing is rounded. Both merging
 * functions sort first, which lets a single pass compare each item with the last one kept.
 */
#include "plan/sort_orders.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

namespace plyfold::plan {

namespace {

using base::i128;

// |dy| times (x at y0 plus x at y1), and |dy|.
struct BandKey {
  Wide n;
  Wide height;
};

// For the edge (0, 0) to (10, 20) and the band 0 to 10, n is 100 and height 20, so the two x
// values sum to 5. A level edge gives height 0 and has no such sum.
BandKey band_key(const Segment& e, units::Length y0, units::Length y1) {
  const i128 dy = static_cast<i128>(e.b.y) - e.a.y;
  const Wide xa_dy = Wide::of(e.a.x) * Wide::of(dy);
  const Wide run = Wide::of(static_cast<i128>(e.b.x) - e.a.x);
  Wide n = (xa_dy + run * Wide::of(static_cast<i128>(y0) - e.a.y)) +
           (xa_dy + run * Wide::of(static_cast<i128>(y1) - e.a.y));
  // Both parts change sign together, keeping the height positive; a negative one would flip the
  // cross-multiplied comparison.
  if (dy < 0) return {-n, Wide::of(-dy)};
  return {n, Wide::of(dy)};
}

}  // namespace

bool band_edge_order(const Segment& e, const Segment& f, units::Length y0, units::Length y1) {
  const BandKey ke = band_key(e, y0, y1);
  const BandKey kf = band_key(f, y0, y1);
  return compare(ke.n * kf.height, kf.n * ke.height) < 0;
}

void sort_band_edges(std::vector<Segment>& edges, units::Length y0, units::Length y1) {
  stable_sort_small(edges, [y0, y1](const Segment& e, const Segment& f) {
    return band_edge_order(e, f, y0, y1);
  });
}

bool cover_box_order(const geom::PlanBox& a, const geom::PlanBox& b) {
  return std::tie(a.min_x, a.max_x, a.min_y) < std::tie(b.min_x, b.max_x, b.min_y);
}

std::vector<geom::PlanBox> join_boxes_upward(std::vector<geom::PlanBox> boxes) {
  stable_sort_small(boxes, cover_box_order);
  std::vector<geom::PlanBox> kept;
  for (const geom::PlanBox& box : boxes) {
    if (!kept.empty()) {
      geom::PlanBox& last = kept.back();
      // Sorting puts boxes of one column next to each other by rising min_y, so y 0 to 4 and 4 to
      // 9 join into 0 to 9, while a gap starts a new box.
      if (box.min_x == last.min_x && box.max_x == last.max_x && box.min_y == last.max_y) {
        last.max_y = box.max_y;
        continue;
      }
    }
    kept.push_back(box);
  }
  return kept;
}

void sort_points_xy(std::vector<Interval>& points) {
  // Equal pairs are identical, so stability cannot show.
  if (points.size() <= 20) {
    stable_sort_small(points, std::less<Interval>{});
  } else {
    std::sort(points.begin(), points.end());
  }
}

std::vector<Interval> merge_touching_intervals(std::vector<Interval> intervals) {
  sort_points_xy(intervals);
  std::vector<Interval> merged;
  for (const Interval& iv : intervals) {
    if (!merged.empty() && iv.first <= merged.back().second) {
      // The maximum matters when an interval lies inside the last: (0, 9) then (2, 5) must stay
      // (0, 9).
      merged.back().second = std::max(merged.back().second, iv.second);
      continue;
    }
    merged.push_back(iv);
  }
  return merged;
}

}  // namespace plyfold::plan
