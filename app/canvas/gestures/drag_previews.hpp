#pragma once
// What the canvas shows of a drag before the button is let go: the plan
// as it would be after the drop, the rooms that move (drawn again on top),
// and one status line saying what the drop does beyond the obvious: other
// rooms that move along, rooms that would land beside the plan, what the
// dragged room snapped or lined up to.
//
// Nothing here changes the job or the drag: every preview is a copy of the
// plan. Worked out every frame from the drag; interface thread only.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The rooms a drag moves, for the painters: every room of a move's groups,
// in group order; before the drag starts, those a press on a picked room
// would move; the rooms a box select would pick; else none.
std::vector<plan::RoomRef> drag_moving_rooms(const screen::JobScreen& screen);

// The drag's status line, its parts joined by one space; none with
// nothing to say. `moving` are the drag's moving rooms.
std::optional<std::string> drag_status_line_text(const screen::JobScreen& screen,
                                                 std::span<const plan::RoomRef> moving);

// The plan drawn in the current one's place while a drag runs: the move's
// own copy (kept by the drag), or one made for this frame. A wall or
// corner drag's preview is flagged, and that of a measured room carries
// the room's group too, whose measured numbers are placed again for it.
struct DragPreview {
  std::optional<plan::Plan> made;    // made for this frame
  const plan::Plan* kept = nullptr;  // the move's, owned by the drag
  std::uint64_t serial = 0;          // the kept one's number: its picture may be kept too
  bool wall_or_corner = false;
  std::optional<std::size_t> group;
  // The plan to draw; none: no preview.
  const plan::Plan* plan() const { return made ? &*made : kept; }
};

// None unless the dragged thing has changed since the press.
DragPreview canvas_drag_preview(const screen::JobScreen& screen);

}  // namespace gestures
}  // namespace plyfold::app::canvas
