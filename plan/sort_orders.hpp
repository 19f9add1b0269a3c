#pragma once
// The fixed orders of the floor-overlap caches: edges across a band by
// their exact x at its middle, the boxes that cover or fill a floor band by
// band, and (start, end) intervals along one line. Ties keep the order the
// items were collected in, so every cache comes out the same everywhere.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "plan/exact_edge.hpp"
#include "units/length.hpp"

namespace plyfold::plan {

// A stable sort: insertion for short lists, where it is quickest, a merge
// sort above. Both give the same order.
template <typename T, typename Less>
void stable_sort_small(std::vector<T>& items, Less less) {
  if (items.size() > 20) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = std::move(items[i]);
    std::size_t j = i;
    while (j > 0 && less(item, items[j - 1])) {
      items[j] = std::move(items[j - 1]);
      --j;
    }
    items[j] = std::move(item);
  }
}

// Whether edge e comes before edge f in the band between heights y0 and
// y1: by x at the band's middle, compared exactly without dividing. Both
// edges must cross the band, so neither is level.
bool band_edge_order(const Segment& e, const Segment& f, units::Length y0, units::Length y1);
void sort_band_edges(std::vector<Segment>& edges, units::Length y0, units::Length y1);

// By least x, then greatest x, then least y.
bool cover_box_order(const geom::PlanBox& a, const geom::PlanBox& b);
// The boxes in cover_box_order, each box that continues the last kept one
// straight upward (same x extent, starting where it ends) joined into it.
std::vector<geom::PlanBox> join_boxes_upward(std::vector<geom::PlanBox> boxes);

using Interval = std::pair<std::int64_t, std::int64_t>;

// Ascending by the first value, then the second.
void sort_points_xy(std::vector<Interval>& points);
// The intervals sorted, then each one that starts at or before the end of
// the last kept one joined into it.
std::vector<Interval> merge_touching_intervals(std::vector<Interval> intervals);

}  // namespace plyfold::plan
