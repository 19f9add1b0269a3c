#pragma once
// The steps that change the job for the room commands: picked drawn rooms
// deleted (with their start marks and layout entries), and the small
// pieces the room and merge commands share: a drawn room's open walls
// replaced, a tally of names, a plan room's outline copied, whether every
// room of a name is stairs, and the box a wall's strip covers.
//
// Thread rule: the editing steps belong to the editor's thread; the small
// pieces are pure and any thread may call them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

struct RefusedRoom {
  std::string id;
  RefusalCode code = RefusalCode::nothing_to_do;

  bool operator==(const RefusedRoom&) const = default;
};

struct DeletedRooms {
  std::vector<std::string> deleted;  // in the order asked
  std::vector<RefusedRoom> refused;  // likewise

  bool operator==(const DeletedRooms&) const = default;
};

// Deletes the drawn rooms among the ids in one step, "delete <names>";
// a merged room (13), a measured room (5), a locked room (4) and a part of
// a merge (6) are refused and left. Lists the deletion empties become
// absent, the layout too when nothing is left in it.
DeletedRooms delete_drawn_rooms(PlanEditor& editor, std::span<const std::string> ids);

// The drawn room's open walls replaced by the list (dropped when no drawn
// room has the id).
void set_room_open_walls(job::Job& job, std::string_view room, std::vector<job::OpenWall> open);

// One more for the text's entry, or the text appended with a count of 1.
void name_tally(std::vector<std::pair<std::string, std::uint64_t>>& tally, std::string_view text);

// A copy of the outline corners of the plan room at (group, room); empty
// when either index is out of range.
Ring room_outline_copy(std::span<const PlanGroup> groups, std::size_t group, std::size_t room);

// Whether the plan has a room of the name and every room of that name is
// a flight of stairs.
bool all_named_rooms_are_stairs(const PlanEditor& editor, std::string_view name);

// The name of the room at the index; empty past the end.
std::string part_name_at(std::span<const PlanRoom> rooms, std::size_t index);

// A wall's strip `thickness` across from `offset`, between `a` and `b`
// along the wall; along y instead of x when `along_y` is set.
geom::Shape wall_strip_shape(units::Length offset, units::Length thickness, bool along_y,
                             units::Length a, units::Length b);

}  // namespace rebuild
}  // namespace plyfold::plan
