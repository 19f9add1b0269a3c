#pragma once
// Where a label over the plan may go: a fixed list of candidate spots
// beside a wall, tried in a fixed order, the first that lies inside its
// area and keeps clear of the labels already placed taken; the test of one
// spot for a doorway's label with its leader line; and the copy of the
// drawn items that travel with rooms being dragged.
//
// Pure; interface thread by use.
#include <optional>
#include <span>
#include <utility>

#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/shape_painter.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/draw/basics/draw_item.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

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

// A doorway on the screen: the middle of its span, the span's two ends
// and the unit normal into its room.
struct DoorwayOnScreen {
  ScreenPoint anchor;
  ScreenPoint first, second;
  ScreenPoint normal;
};

// The line from the label box's point nearest the doorway to the doorway;
// none when that point is within 22 points, the box keeps clear of the
// points (past the anchor's own distance) and the box's extent along the
// span's line meets the span (or the span is under a point long).
std::optional<std::pair<ScreenPoint, ScreenPoint>> leader_line(const ui::Rect& box,
                                                               const DoorwayOnScreen& doorway,
                                                               std::span<const ScreenPoint> points);

// One spot of a doorway label: `along` the step W along the span (whose
// unit direction is u), `base` the distance e, `ring` from 0 (the first
// ring at e + 8), `fraction` f, `size` the box.
struct DoorwaySpot {
  ScreenPoint u;
  float along = 0;
  float base = 0;
  int ring = 0;
  float fraction = 0;
  ScreenPoint size;
};
// The box centred on anchor + (f·W)·u + (e + 8 + 6·ring)·n.
ui::Rect doorway_spot_box(const DoorwayOnScreen& doorway, const DoorwaySpot& spot);

// Whether the doorway's label may sit at the spot: the box shrunk by 2
// lies inside the room's screen outline, no obstacle comes within 3
// points, the points keep clear, and a leader of more than 4 points
// (shortened by 2 at its far end) crosses no leader obstacle.
bool doorway_label_spot_clear(const DoorwayOnScreen& doorway, const DoorwaySpot& spot,
                              std::span<const ScreenPoint> outline,
                              std::span<const ui::Rect> obstacles,
                              std::span<const ScreenPoint> points,
                              std::span<const ui::Rect> leader_obstacles);

// The items of the picture that go with the moved rooms, copied whole in
// their order, each room tag's leader with its name; fills and the grid
// never.
plan::draw::DrawList moving_items(std::span<const plan::draw::PlanDrawItem> items,
                                  const MovedRooms& moved);

}  // namespace painters
}  // namespace plyfold::app::canvas
