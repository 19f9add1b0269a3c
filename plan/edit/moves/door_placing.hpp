#pragma once
// New doors and doorwalls put on the walls of rooms from the plan: where on
// the wall the door goes (the free spot nearest the one asked for, clear
// of the wall's ends, its doors and its windows), the refusal of a door
// that would open onto floor with no wall, and the status the door tools
// leave ("Door added.", with the Less doors note when another room's figure
// moved). A drawn room's door goes into its own door list; a doorwall on a
// measured room becomes one of its openings that the user put in.
//
// Thread rule: the editor's thread only.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string_view>

#include "job/sheet.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/room_door_edits.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// A door `width` wide (less when the wall is short) on wall `wall` of the
// drawn room, its middle asked for at `spot` along the wall from its first
// corner, appended to the room's doors as one undo step "door on <room>".
// Answers the new door's index, or stairs, locked, nothing_to_do (no such
// room or wall), door_does_not_fit (no inch of room, no free spot, or a
// door past its wall), open_floor, walls_would_cross.
std::expected<std::uint64_t, RefusalCode> put_door_on_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length spot,
                                                           units::Length width, job::DoorKind kind);

// A door as wide as the door setting in force, with the door tools' status.
std::expected<std::uint64_t, RefusalCode> add_door_to_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length spot);

// A doorwall as wide as the double-door setting in force on any room's
// wall, "doorwall on <room>", with the door tools' status.
std::expected<walls::DoorReference, RefusalCode> add_doorwall(PlanEditor& editor,
                                                              std::string_view room,
                                                              std::uint64_t wall,
                                                              units::Length spot);

// Rounded down to a whole inch, and to the nearest whole inch (halves
// away from zero); both saturate. Doors and windows are placed on whole
// inches.
units::Length down_to_inch(units::Length n);
units::Length nearest_inch(units::Length n);

// The message after an edit that left `dropped` doors on no wall; left as
// it was for none.
void dropped_doors_status(PlanEditor& editor, std::size_t dropped);

}  // namespace moves
}  // namespace plyfold::plan::edit
