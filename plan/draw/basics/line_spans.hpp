#pragma once
// Cutting the boxes out of a straight line: the steps that keep lines of
// the plan clear of labels (the finishing pass, the stairs arrow) use it.
// Pure; each call allocates only the list it returns and its span list.
#include <cstddef>
#include <span>
#include <vector>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_orders.hpp"
#include "plan/model/exact_edge.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// For a vertical or horizontal line a-b, the extent along the line of every
// box whose extent across it holds the line's fixed coordinate (both edges
// included), in box order; nothing for a slanted line. A line with a = b
// counts as vertical.
std::vector<CoveredSpan> covered_spans_on_axis_line(geom::PlanPoint a, geom::PlanPoint b,
                                                    std::span<const geom::PlanBox> boxes);

// The pieces of line a-b that lie outside every box across it, from the
// line's lower end to its upper end, each keeping the fixed coordinate.
// A slanted line comes back whole; a box over the whole line leaves
// nothing, and so does a line of no length.
std::vector<Segment> line_pieces_outside_boxes(geom::PlanPoint a, geom::PlanPoint b,
                                               std::span<const geom::PlanBox> boxes);

// The same for many lines against one set of boxes: each line looks only
// at the boxes whose range across it may hold its fixed coordinate (the
// boxes sorted by their lower edge, those far wider than most kept
// apart), and gives exactly what line_pieces_outside_boxes gives. The
// finishing pass cuts thousands of plank lines at a zoomed-in ratio
// against a thousand label boxes.
class AxisLineCutter {
 public:
  explicit AxisLineCutter(std::span<const geom::PlanBox> boxes);
  std::vector<Segment> pieces_outside(geom::PlanPoint a, geom::PlanPoint b) const;

 private:
  // One axis: the boxes' ranges across lines of that direction.
  struct Across {
    std::vector<units::Length> lo;   // sorted
    std::vector<std::size_t> index;  // the box of each lo
    std::vector<units::Length> hi;   // beside lo
    base::i128 widest = 0;           // the largest hi - lo among them
    std::vector<std::size_t> wide;   // boxes checked one by one
    // The boxes, in their own order, whose range holds u.
    std::vector<std::size_t> holding(units::Length u, std::span<const geom::PlanBox> boxes,
                                     bool vertical) const;
  };
  std::vector<geom::PlanBox> boxes_;
  Across vertical_;    // for vertical lines: x ranges
  Across horizontal_;  // for horizontal lines: y ranges
};

}  // namespace basics
}  // namespace plyfold::plan::draw
