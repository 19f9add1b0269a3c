#pragma once
// Cutting the boxes out of a straight line: the steps that keep lines of
// the plan clear of labels (the finishing pass, the stairs arrow) use it.
// Pure; each call allocates only the list it returns and its span list.
#include <span>
#include <vector>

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

}  // namespace basics
}  // namespace plyfold::plan::draw
