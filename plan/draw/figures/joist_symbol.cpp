/*
 * Finds a place and size for the joist symbol, a double-headed arrow with three cross ticks and a
 * label beside it. lay_out_joist_symbol asks the cache first and otherwise runs
 * search_joist_symbol, which tries a grid of spots over the outline's bounds. For each candidate,
 * joist_symbol_at builds the whole symbol and fits accepts or rejects its box. The first that fits
 * wins, so the loop order is the order of preference.
 */
#include "plan/draw/figures/joist_symbol.hpp"

#include <algorithm>
#include <array>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/joist_cache.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanBox;
using geom::PlanPoint;

std::array<PlanPoint, 4> corners_of(const PlanBox& box) {
  return {PlanPoint{box.min_x, box.min_y}, PlanPoint{box.max_x, box.min_y},
          PlanPoint{box.max_x, box.max_y}, PlanPoint{box.min_x, box.max_y}};
}

// The box grown by margin must lie within the outline and off the keep-out rings, while the
// obstacles are held off by the separate gap.
bool fits(const JoistRequest& request, const JoistSymbol& symbol, units::Length margin,
          units::Length gap) {
  const PlanBox grown = grow_box(symbol.box, margin);
  const std::array<PlanPoint, 4> corners = corners_of(grown);
  for (const PlanPoint& corner : corners) {
    if (!point_in_ring(request.outline, corner)) return false;
  }
  if (any_point_in_rings(corners, RingChain{{}, request.keep_out, {}})) return false;
  // Corners alone are not enough: a notch in the outline or a narrow keep-out ring can enter the
  // box between them, so the edges are tested too.
  if (ring_edges_meet_box(request.outline, grown) ||
      rings_edges_meet_box(request.keep_out, grown)) {
    return false;
  }
  const PlanBox clear = grow_box(symbol.box, gap);
  return std::none_of(request.obstacles.begin(), request.obstacles.end(),
                      [&](const PlanBox& obstacle) { return boxes_overlap(obstacle, clear); });
}

}  // namespace

// The plan's one spot order, so the joist symbol and every other spot
// search agree on ties.
void joist_spot_order(std::vector<PlanPoint>& spots, PlanPoint to) { sort_spots(spots, to); }

// Spots start at the box's least corner, row by row, and the far side is included only when a step
// lands on it: 0 to 10 by 4 gives 0, 4, 8.
std::vector<PlanPoint> joist_spot_grid(const PlanBox& box, units::Length step) {
  const units::Length q = std::max<units::Length>(step, 1);
  const auto values = [q](units::Length from, units::Length to) {
    std::vector<units::Length> out;
    for (units::Length v = from; v <= to;) {
      out.push_back(v);
      const units::Length next = saturating_add(v, q);
      // When the range reaches the largest Length, the saturated sum stops growing and v <= to
      // stays true; without this the loop would not end.
      if (next == v) break;
      v = next;
    }
    return out;
  };
  const std::vector<units::Length> xs = values(box.min_x, box.max_x);
  const std::vector<units::Length> ys = values(box.min_y, box.max_y);
  std::vector<PlanPoint> spots;
  spots.reserve(xs.size() * ys.size());
  for (const units::Length y : ys) {
    for (const units::Length x : xs) spots.push_back({x, y});
  }
  return spots;
}

// Takes a length already scaled to plan units. If s(n) gives n and length is 40, the tips lie at v
// ± 20, the barbs run back to v ± 12 and u ± 5, and the ticks cross at v - 10, v and v + 10.
JoistSymbol joist_symbol_at(PlanPoint at, units::Length length, const JoistLabelSize& label,
                            job::Axis axis, DrawScale scale) {
  const bool along_y = axis == job::Axis::y;
  const auto s = [&](std::int64_t n) { return scale_round_up(scale.num, scale.den, n); };
  const units::Length s3 = s(3);
  const units::Length s5 = s(5);
  const units::Length s8 = s(8);
  // Worked across (u) and along (v) the joists, then laid on the plan.
  const units::Length u = along_y ? at.x : at.y;
  const units::Length v = along_y ? at.y : at.x;
  const auto point = [along_y](units::Length across, units::Length along) {
    return along_y ? PlanPoint{across, along} : PlanPoint{along, across};
  };
  const units::Length h = length / 2;
  const units::Length back = saturating_sub(h, s8);
  JoistSymbol symbol;
  symbol.label = label;
  std::vector<PointPair>& segments = symbol.segments;
  segments.push_back({point(u, saturating_sub(v, h)), point(u, saturating_add(v, h))});
  for (const int end : {-1, 1}) {
    const PlanPoint tip = point(u, end < 0 ? saturating_sub(v, h) : saturating_add(v, h));
    const units::Length base_at = end < 0 ? saturating_sub(v, back) : saturating_add(v, back);
    segments.push_back({tip, point(saturating_sub(u, s5), base_at)});
    segments.push_back({tip, point(saturating_add(u, s5), base_at)});
  }
  for (const int f : {-1, 0, 1}) {
    const units::Length t =
        saturating_add(v, static_cast<units::Length>(base::i128{length} * f / 4));
    segments.push_back({point(saturating_sub(u, s5), t), point(saturating_add(u, s5), t)});
  }
  // Across the joists is x when they run along y, so the label's width counts there, and its
  // height otherwise. The centre then leaves s3 between the tick ends and the label's near side.
  const units::Length half_across = along_y ? label.half.half_width : label.half.half_height;
  symbol.label_centre =
      point(saturating_add(saturating_add(saturating_add(u, s5), s3), half_across), v);
  // The box spans the label as well as the strokes, because fits judges the symbol by this box
  // alone.
  std::vector<PlanPoint> ends;
  for (const PointPair& segment : segments) {
    ends.push_back(segment.start);
    ends.push_back(segment.end);
  }
  const PlanBox label_box =
      box_around(symbol.label_centre, label.half.half_width, label.half.half_height);
  ends.push_back({label_box.min_x, label_box.min_y});
  ends.push_back({label_box.max_x, label_box.max_y});
  symbol.box = points_bounds(ends);
  return symbol;
}

std::optional<JoistSymbol> search_joist_symbol(const JoistRequest& request) {
  const DrawScale scale{request.num, request.den};
  const auto s = [&](std::int64_t n) { return scale_round_up(scale.num, scale.den, n); };
  const PlanBox bounds = points_bounds(request.outline);
  const units::Length width = saturating_sub(bounds.max_x, bounds.min_x);
  const units::Length height = saturating_sub(bounds.max_y, bounds.min_y);
  // The step grows with the room to bound the work: an outline 8000 by 4000 gets a step of 200, if
  // s(4) is no larger, and so 41 by 21 spots.
  const units::Length step = std::max<units::Length>({std::max(width, height) / 40, s(4), 1});
  std::vector<PlanPoint> spots = joist_spot_grid(bounds, step);
  joist_spot_order(spots, request.label_point);
  const units::Length margin = s(6);
  // The outermost loop gives way last. Every label size, length and spot is tried at the wide gap
  // before the narrow one, and a shorter arrow is tried at every spot before the next label size.
  // Reordering the loops changes which symbol is drawn.
  for (const units::Length gap : {s(8), s(4)}) {
    for (const JoistLabelSize& label : request.label_sizes) {
      for (const std::int64_t length : {52, 40, 30, 24}) {
        for (const PlanPoint& spot : spots) {
          JoistSymbol symbol = joist_symbol_at(spot, s(length), label, request.axis, scale);
          if (fits(request, symbol, margin, gap)) return symbol;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<JoistSymbol> lay_out_joist_symbol(const JoistRequest& request) {
  using Result = std::optional<JoistSymbol>;
  // The outer optional says whether the request was cached and the inner one whether a symbol
  // fitted, so a failed search is remembered too. The search reads nothing but the request; any
  // new input must become part of it, or stale answers would come back.
  if (std::optional<Result> cached = joist_cache_lookup<Result>(request)) return *cached;
  Result result = search_joist_symbol(request);
  joist_symbol_cache_store<JoistRequest, Result>(request, result);
  return result;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
