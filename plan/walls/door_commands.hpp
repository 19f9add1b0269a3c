#pragma once
// A door put on a measured room's wall from the plan, and the three
// commands the plan pane and the panels run to add, delete and resize a
// measured room's door. The door becomes an opening of the room that the
// user put in, and its spot along the wall goes into the job's placement,
// since the measure sheet says nothing about it. Each command runs its edit
// inside the note frame, so the message says when another room's Less
// doors figure moved with the door.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <string_view>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// A new door on wall `wall` of the measured room (from corner `wall` to
// the next), its middle asked for at `at` along the wall; a typed `width`
// is used as far as the wall allows, else the door takes the width the
// solve gives it. With `doorwall` the opening is a doorwall. Answers the
// new opening's index in the room's openings. "door on <room>".
std::expected<std::uint64_t, RefusalCode> add_door_on_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length at,
                                                           bool typed, units::Length width,
                                                           bool doorwall);

// "Door added.", "Door deleted.", "Door resized." with the note frame's
// Less doors note; inside another command's edit they are the bare edits.
std::expected<std::uint64_t, RefusalCode> add_door_command(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length at,
                                                           bool typed, units::Length width,
                                                           bool doorwall);
RefusalCode delete_door_command(PlanEditor& editor, std::string_view room, std::uint64_t opening);
RefusalCode resize_door_command(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                                units::Length width);

}  // namespace plyfold::plan::walls
