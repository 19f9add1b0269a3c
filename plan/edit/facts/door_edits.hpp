#pragma once
// Editor actions on a door that already exists, on a drawn room's wall or
// among a measured room's openings: marked exterior or not, made a doorwall
// or a plain door, resized, moved along its wall, deleted. The last five
// are the door tools' own and leave their status ("Door resized.", "Door
// moved.", "Door deleted.", with the Less doors note when another room's
// figure moved); the first two are the panel's switches and leave none.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <string_view>

#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/room_door_edits.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// Exterior on gives the door an empty threshold unless it has one (whose
// details stay); off takes it away. A kind written out as a plain door is
// then dropped. "exterior on <room>". Answers whether a step was recorded.
std::expected<bool, RefusalCode> edit_door(PlanEditor& editor, const walls::DoorReference& door,
                                           bool exterior);

// A doorwall, or a plain door (the kind left unwritten); the width stays.
// "door kind on <room>".
std::expected<bool, RefusalCode> set_door_kind(PlanEditor& editor, const walls::DoorReference& door,
                                               bool doorwall);

// A start (the reference's offset added) and a width from the panel.
RefusalCode resize_door(PlanEditor& editor, const walls::DoorReference& door, units::Length start,
                        units::Length width);
// A drawn room's door given a width about its middle.
RefusalCode set_door_width(PlanEditor& editor, std::string_view room, std::uint64_t door,
                           units::Length width);
// Opening `opening` of the plan room slid to `spot` along its wall.
RefusalCode move_door(PlanEditor& editor, RoomRef room, std::uint64_t opening, units::Length spot);
// A drawn room's door given a new distance from its wall's first corner.
RefusalCode move_door_on_room(PlanEditor& editor, std::string_view room, std::uint64_t door,
                              units::Length from_corner);
// A drawn room's door taken out; later doors move up one.
RefusalCode delete_door(PlanEditor& editor, std::string_view room, std::uint64_t door);

}  // namespace facts
}  // namespace plyfold::plan::edit
