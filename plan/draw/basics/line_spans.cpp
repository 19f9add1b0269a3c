/*
 * Cuts boxes out of a vertical or horizontal line in two stages: first it finds the boxes whose
 * range across the line holds its fixed coordinate, then it sweeps their extents along the line
 * and keeps the gaps. The one-off functions look at every box for each line, while AxisLineCutter
 * sorts the boxes once when built and then searches them. Both routes end in the same sweep,
 * pieces_outside_spans, which expects an axis line; slanted lines are turned away before it.
 */
#include "plan/draw/basics/line_spans.hpp"

#include <algorithm>
#include <limits>
#include <utility>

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
    // The min and max let a box with swapped edges count like any other. A line running exactly
    // along a box's edge is cut too.
    if (std::min(across_lo, across_hi) <= u && u <= std::max(across_lo, across_hi)) {
      spans.push_back({std::min(along_lo, along_hi), std::max(along_lo, along_hi)});
    }
  }
  return spans;
}

namespace {

// The pieces of axis line a-b left by the covered spans.
std::vector<Segment> pieces_outside_spans(PlanPoint a, PlanPoint b,
                                          std::vector<CoveredSpan> spans) {
  const bool vertical = a.x == b.x;
  // The sweep moves forward only, so it needs the spans in order of their starts.
  stable_sort_small(spans, covered_span_order);

  const units::Length fixed = vertical ? a.x : a.y;
  const auto at = [&](i128 along) {
    const auto v = static_cast<units::Length>(along);
    return vertical ? PlanPoint{fixed, v} : PlanPoint{v, fixed};
  };
  // lo is the first position not yet covered. On a line from 0 to 100 with spans 20–40, 30–60 and
  // 90–120, the pieces are 0–20 and 60–90; lo then stands at 120, past hi, and no tail is added.
  i128 lo = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
  const i128 hi = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
  std::vector<Segment> pieces;
  // Every span comes from a box's 64-bit edges, so each position fits back.
  for (const CoveredSpan& span : spans) {
    if (lo >= hi) break;
    // The min clips the piece at the line's end when the span starts beyond it.
    if (lo < span.start) pieces.push_back({at(lo), at(std::min(hi, span.start))});
    // The max keeps lo from moving back when a short span lies within an earlier long one: after
    // 0–50, the span 10–20 leaves lo at 50.
    lo = std::max(lo, span.end);
  }
  if (lo < hi) pieces.push_back({at(lo), at(hi)});
  return pieces;
}

struct Range {
  units::Length lo;
  units::Length hi;
};

// across_of and along_of repeat the edge rules of covered_spans_on_axis_line; change them
// together, or the cutter's pieces will differ from those of line_pieces_outside_boxes.
Range across_of(const geom::PlanBox& box, bool vertical) {
  const units::Length a = vertical ? box.min_x : box.min_y;
  const units::Length b = vertical ? box.max_x : box.max_y;
  return {std::min(a, b), std::max(a, b)};
}

CoveredSpan along_of(const geom::PlanBox& box, bool vertical) {
  const units::Length a = vertical ? box.min_y : box.min_x;
  const units::Length b = vertical ? box.max_y : box.max_x;
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

std::vector<Segment> line_pieces_outside_boxes(PlanPoint a, PlanPoint b,
                                               std::span<const geom::PlanBox> boxes) {
  const bool vertical = a.x == b.x;
  // Must return before the sweep, which would take a slanted line for a horizontal one and lose
  // the y of b.
  if (!vertical && a.y != b.y) return {Segment{a, b}};
  return pieces_outside_spans(a, b, covered_spans_on_axis_line(a, b, boxes));
}

// The boxes are copied, so the caller's list need not outlive the cutter.
AxisLineCutter::AxisLineCutter(std::span<const geom::PlanBox> boxes)
    : boxes_(boxes.begin(), boxes.end()) {
  for (const bool vertical : {true, false}) {
    Across& axis = vertical ? vertical_ : horizontal_;
    std::vector<i128> widths;
    widths.reserve(boxes_.size());
    for (const geom::PlanBox& box : boxes_) {
      const Range r = across_of(box, vertical);
      widths.push_back(static_cast<i128>(r.hi) - r.lo);
    }
    // A box more than eight times as wide as the median one is checked
    // against every line, so that one wide box never makes every line
    // look at most of the others.
    std::vector<i128> sorted = widths;
    // Works on the copy because widths must stay in box order for the loop below. With no boxes
    // this does nothing.
    std::nth_element(sorted.begin(),
                     sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const i128 median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    // Widths 10, 12 and 200 have the median 12 and the bound 96, so only the third box is set
    // apart. The floor of 1 keeps the bound at 8 when most boxes have no width.
    const i128 bound = std::max<i128>(median, 1) * 8;
    std::vector<std::pair<units::Length, std::size_t>> by_lo;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (widths[i] > bound) {
        axis.wide.push_back(i);
        continue;
      }
      by_lo.emplace_back(across_of(boxes_[i], vertical).lo, i);
      axis.widest = std::max(axis.widest, widths[i]);
    }
    // lo, index and hi are filled together from this order, so one position k means the same box
    // in all three.
    std::sort(by_lo.begin(), by_lo.end());
    for (const auto& [lo, i] : by_lo) {
      axis.lo.push_back(lo);
      axis.index.push_back(i);
      axis.hi.push_back(across_of(boxes_[i], vertical).hi);
    }
  }
}

std::vector<std::size_t> AxisLineCutter::Across::holding(units::Length u,
                                                         std::span<const geom::PlanBox> boxes,
                                                         bool vertical) const {
  std::vector<std::size_t> found;
  // A box holding u starts at most `widest` below it.
  const auto from = static_cast<units::Length>(
      std::max<i128>(static_cast<i128>(u) - widest, std::numeric_limits<units::Length>::min()));
  // With widest = 12 and u = 100, only boxes starting from 88 to 100 are looked at. Each of them
  // starts at or below u, so the loop need only check its upper edge.
  const auto first = std::lower_bound(lo.begin(), lo.end(), from);
  const auto last = std::upper_bound(first, lo.end(), u);
  for (auto it = first; it != last; ++it) {
    const auto k = static_cast<std::size_t>(it - lo.begin());
    if (u <= hi[k]) found.push_back(index[k]);
  }
  for (const std::size_t i : wide) {
    const Range r = across_of(boxes[i], vertical);
    if (r.lo <= u && u <= r.hi) found.push_back(i);
  }
  // Back to box order, so that the sweep receives the spans in the same order as from
  // covered_spans_on_axis_line, ties included.
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<Segment> AxisLineCutter::pieces_outside(PlanPoint a, PlanPoint b) const {
  const bool vertical = a.x == b.x;
  if (!vertical && a.y != b.y) return {Segment{a, b}};
  const Across& axis = vertical ? vertical_ : horizontal_;
  std::vector<CoveredSpan> spans;
  for (const std::size_t i : axis.holding(vertical ? a.x : a.y, boxes_, vertical)) {
    spans.push_back(along_of(boxes_[i], vertical));
  }
  return pieces_outside_spans(a, b, std::move(spans));
}

}  // namespace basics
}  // namespace plyfold::plan::draw
