#pragma once
// Where the picked room's numbers count from, painted over the plan: the
// corners of the room's box its start could move to (a dashed ring with
// ticks toward the room, lit when hovered) and the start mark itself (a
// ring with two arrows along the walls the numbers run on); while the mark
// is dragged, the old place faded, the mark at the corner under the
// pointer (or at the pointer) and a label saying what letting go does.
//
// Screen points; nothing changes the job. Interface thread only, inside
// the frame that owns the painter.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/job_screen.hpp"
#include "geom/point.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// A start's place: one of the outline's corners by index, or a corner of
// the room's box by its code (0 to 3).
struct StartMarkPlace {
  bool box_corner = false;
  std::size_t index = 0;
  friend bool operator==(const StartMarkPlace&, const StartMarkPlace&) = default;
};

// The ticks of a box-corner mark toward the room: to the outline corner on
// its row (same y, nearest in x) and the one on its column (same x,
// nearest in y), each from 7 points out to that corner or 40 points out,
// whichever is nearer; none toward a corner 7 points away or closer.
std::vector<std::pair<ScreenPoint, ScreenPoint>> box_corner_mark_ticks(
    const screen::PanZoom& view, const ui::Rect& rect, geom::PlanPoint mark,
    std::span<const geom::PlanPoint> outline);

// What the label at the pointer says while the start mark is dragged:
// "Let go on a corner" with no target, "The numbers count from here now"
// back on the place it started from, else where letting go counts from
// ("Corner 3: let go to count from here").
std::string start_drag_label_text(const std::optional<StartMarkPlace>& target,
                                  const std::optional<StartMarkPlace>& began);

// The box-corner marks and the picked room's start mark for the frame's
// start targets; nothing while the picked rooms' move is pending, and
// neither while a wall or corner of the room is dragged.
void paint_start_marks(const screen::JobScreen& screen, const CanvasPainter& canvas,
                       const StartTargets& targets, bool moving);

}  // namespace gestures
}  // namespace plyfold::app::canvas
