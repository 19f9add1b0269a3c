#pragma once
// The drags of single items once they have started: a door or window slid
// along its wall, an end of one pulled to make it wider or narrower, a
// furniture piece moved or sized by a corner, a wall of the picked room
// moved sideways, a corner of it moved, and the start mark dropped on
// another corner. Each follows the pointer from the data it kept at its
// start and, let go, gives one action when the item really changed.
//
// Indices that no longer name an item of the plan make the update do
// nothing and the release report nothing. Interface thread only.
#include "app/canvas/gestures/canvas_drags.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/canvas_drag.hpp"
#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The drag (kinds 6 to 10, 12 to 14) follows the pointer.
void update_item_drag(screen::JobScreen& screen, screen::CanvasDrag& drag,
                      const screen::CanvasPress& press, const DragFrame& frame);

// The drag's action at its release; none when nothing changed.
screen::CanvasAction release_item_drag(const screen::JobScreen& screen,
                                       const screen::CanvasDrag& drag);

// The start mark's drop: a room corner (true) or a start candidate under
// the pointer, the nearest within 34 points, corners first.
std::optional<std::pair<std::size_t, bool>> start_mark_drop_target(
    const screen::JobScreen& screen, const screen::StartMarkDrag& drag, const ui::Rect& canvas,
    ScreenPoint pointer);

}  // namespace gestures
}  // namespace plyfold::app::canvas
