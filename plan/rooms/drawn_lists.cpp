/*
 * Turns a drawn room's job entries into plan records by testing each against the laid outline and
 * dropping what does not fit. Doors and windows go through a placement call that may return
 * nothing, while open walls are passed on unchanged after an index test. Open walls and windows
 * are looked up by room id in the job's optional list of drawn rooms, so an absent list gives an
 * empty result.
 */
#include "plan/rooms/drawn_lists.hpp"

#include <string>
#include <utility>

#include "plan/rooms/doors.hpp"
#include "plan/rooms/measured_lists.hpp"
#include "plan/rooms/spans.hpp"

namespace plyfold::plan {
inline namespace rooms {

std::vector<PlanDoor> drawn_doors_placed(std::span<const solve::SolvedDrawnDoor> doors,
                                         std::span<const geom::PlanPoint> outline, bool positive,
                                         std::string_view room_id) {
  std::vector<PlanDoor> out;
  for (const solve::SolvedDrawnDoor& door : doors) {
    if (std::optional<PlanDoor> placed = plan_door_for_drawn_room(outline, positive, room_id, door))
      out.push_back(std::move(*placed));
  }
  return out;
}

std::vector<job::OpenWall> drawn_open_walls(const std::optional<std::vector<job::DrawnRoom>>& drawn,
                                            std::string_view id, std::size_t corners) {
  std::vector<job::OpenWall> out;
  if (!drawn) return out;
  for (const job::DrawnRoom& room : *drawn) {
    if (room.id != id) continue;
    if (room.open) {
      for (const job::OpenWall& wall : *room.open) {
        // With four corners, wall 3 is kept and wall 4 is dropped.
        if (wall.wall < corners) out.push_back(wall);
      }
    }
    // Stops at the first room with the id even when that room has no open list, so a later room
    // with the same id is not read.
    break;
  }
  return out;
}

std::vector<PlacedSpan> drawn_windows_fitted(
    const std::optional<std::vector<job::DrawnRoom>>& drawn, std::string_view id,
    std::span<const geom::PlanPoint> outline, bool positive) {
  std::vector<PlacedSpan> out;
  if (!drawn || outline.size() <= 2) return out;
  std::size_t count = 0;
  for (const job::DrawnRoom& room : *drawn) {
    if (room.id != id || !room.windows) continue;
    for (const job::Window& window : *room.windows) {
      // The count runs on across rooms that share the id, so a window's number does not depend on
      // the fit of earlier ones: if window 0 finds no wall, the next is still 1.
      const WindowOnRoom entry{std::string(id),    count++,      0,          true,
                               window.from_corner, window.width, window.wall};
      if (auto span = place_door_on_wall(outline, positive, span_record_of(entry)))
        out.push_back(std::move(*span));
    }
  }
  return out;
}

}  // namespace rooms
}  // namespace plyfold::plan
