#pragma once
// Where a label over the plan may go: a fixed list of candidate spots
// beside a wall, tried in a fixed order, the first that lies inside its
// area and keeps clear of the labels already placed taken.
//
// Pure; interface thread by use.
#include <optional>
#include <span>

#include "app/canvas/shape_painter.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app::canvas {

// Boxes that overlap or only touch.
bool boxes_meet(const ui::Rect& a, const ui::Rect& b);

// The box grown by m on every side.
ui::Rect grown_box(const ui::Rect& box, float m);

// The top-left corner of a label of size (w, h) beside the wall from T to
// V, n the unit normal into the room: at 0.5, 0.25, 0.75, 0.1 and 0.9 of
// the way along, first 34, 50, … 146 points inside, then 34 … 114 points
// past the label's own height outside, the corner 40 left of and 10 above
// each spot. The first whose box lies in `area` (edges included) and meets
// no obstacle grown by `margin` is taken; none when no spot of the 70 is.
std::optional<ScreenPoint> label_spot_search(std::span<const ui::Rect> obstacles, float margin,
                                             ScreenPoint t, ScreenPoint v, ScreenPoint n,
                                             ScreenPoint size, const ui::Rect& area);

}  // namespace plyfold::app::canvas
