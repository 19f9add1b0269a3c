#pragma once
// Edits of a door the user put on a measured room: taking it out and
// changing its width, each checked and recorded as one undo step, and the
// look-ups the door edits share (the wall under a measured room's door on
// the plan, the placement with a door moved along its wall). The doors the
// measure sheet shows are the job's measure and are never changed here.
//
// Each edit answers done (also when nothing changed) or why not, and a
// refused edit leaves the editor exactly as it was.
// Thread rule: the editor's thread only.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "geom/point.hpp"
#include "job/checks/lookup.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/door_checks.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// Takes the opening out of the measured room; the room's later openings
// move down one place and their door entries with them. "delete door on
// <room>".
RefusalCode delete_opening_door(PlanEditor& editor, std::string_view room, std::uint64_t opening);

// Gives the opening a new width, keeping its middle where it was as far
// as the wall allows. "door width on <room>".
RefusalCode set_opening_door_width(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                                   units::Length width);

// A door the user put on a measured room and the length of its wall as the
// solve gives it: refused for a locked or missing room, a missing opening,
// a door the sheet shows (spot_measured) or a wall that cannot be measured.
struct UsersDoorWall {
  job::RoomPosition at;
  SolvedRoomEntry entry;
  units::Length length = 0;
};
std::expected<UsersDoorWall, RefusalCode> users_door_wall(const PlanEditor& editor,
                                                          std::string_view room,
                                                          std::uint64_t opening);

// The door stood at [start, start + width) and recorded under `label`,
// unless it runs over another of the room's doors or onto open floor, or
// the measure sheet no longer solves with it.
RefusalCode store_users_door(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                             const UsersDoorWall& door, units::Length start, units::Length width,
                             std::string_view label);

struct DoorWallEnds {
  RoomRef room;
  geom::PlanPoint wall_start;
  geom::PlanPoint wall_end;

  bool operator==(const DoorWallEnds&) const = default;
};

// The wall under the plan door of a measured room's opening: the first
// door of the room that comes from that opening.
std::optional<DoorWallEnds> door_wall_ends(std::span<const PlanGroup> groups, RoomRef room,
                                           std::uint64_t opening);
std::optional<DoorWallEnds> door_wall_ends(const PlanEditor& editor, RoomRef room,
                                           std::uint64_t opening);

// The job's placement with door `door` of the plan room standing `offset`
// along its wall: nothing_to_do for a missing room or door or a drawn
// room's door, spot_measured for a door whose spot the sheet measured.
std::expected<job::Placement, RefusalCode> placement_with_door_moved(
    const job::Job& job, std::span<const PlanGroup> groups, RoomRef room, std::size_t door,
    units::Length offset);

}  // namespace plyfold::plan::walls
