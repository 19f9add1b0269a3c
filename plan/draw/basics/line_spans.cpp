#include "plan/draw/basics/line_spans.hpp"

#include <algorithm>

#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using base::i128;
using geom::PlanPoint;

}  // namespace

std::vector<CoveredSpan> covered_spans_on_axis_line(PlanPoint a, PlanPoint b,
                                                    std::span<const geom::PlanBox> boxes) {
  const bool vertical = a.x == b.x;
  if (!vertical && a.y != b.y) return {};
  const units::Length u = vertical ? a.x : a.y;
  std::vector<CoveredSpan> spans;
  for (const geom::PlanBox& box : boxes) {
    const units::Length across_lo = vertical ? box.min_x : box.min_y;
    const units::Length across_hi = vertical ? box.max_x : box.max_y;
    const units::Length along_lo = vertical ? box.min_y : box.min_x;
    const units::Length along_hi = vertical ? box.max_y : box.max_x;
    if (std::min(across_lo, across_hi) <= u && u <= std::max(across_lo, across_hi)) {
      spans.push_back({std::min(along_lo, along_hi), std::max(along_lo, along_hi)});
    }
  }
  return spans;
}

std::vector<Segment> line_pieces_outside_boxes(PlanPoint a, PlanPoint b,
                                               std::span<const geom::PlanBox> boxes) {
  const bool vertical = a.x == b.x;
  if (!vertical && a.y != b.y) return {Segment{a, b}};
  std::vector<CoveredSpan> spans = covered_spans_on_axis_line(a, b, boxes);
  stable_sort_small(spans, covered_span_order);

  const units::Length fixed = vertical ? a.x : a.y;
  const auto at = [&](i128 along) {
    const auto v = static_cast<units::Length>(along);
    return vertical ? PlanPoint{fixed, v} : PlanPoint{v, fixed};
  };
  i128 lo = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
  const i128 hi = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
  std::vector<Segment> pieces;
  // Every span comes from a box's 64-bit edges, so each position fits back.
  for (const CoveredSpan& span : spans) {
    if (lo >= hi) break;
    if (lo < span.start) pieces.push_back({at(lo), at(std::min(hi, span.start))});
    lo = std::max(lo, span.end);
  }
  if (lo < hi) pieces.push_back({at(lo), at(hi)});
  return pieces;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
