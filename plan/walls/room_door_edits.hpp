#pragma once
// The door edits behind the editor's door commands, for drawn and measured
// rooms alike: a doorwall put on a wall, a door moved along its wall, a
// drawn door's width changed about its middle, a drawn door deleted, and a
// door resized from the panel. Each checks the change in a fixed order and
// records it as one undo step under its own label, or under the label of
// an outer command that is running it.
//
// A drawn room's doors are its own `DrawnDoor` list; a measured room's are
// its openings with their spots in the job's placement.
// Thread rule: the editor's thread only.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// A door as the panels hold it: its room, its place in the drawn room's
// doors or the measured room's openings, what a typed spot is shifted by,
// and whether the room is drawn or the door is one the user put on a
// measured room.
struct DoorReference {
  std::string room;
  std::uint64_t door = 0;
  units::Length offset = 0;
  bool drawn = false;
  bool yours = false;

  bool operator==(const DoorReference&) const = default;
};

// The change one edit makes to a copy of a drawn room's doors. It is given
// the room's corners on the plan and answers done, or the refusal.
using DrawnDoorChange = std::function<RefusalCode(std::vector<job::DrawnDoor>& doors,
                                                  std::span<const geom::PlanPoint> corners)>;

// Runs the change on a copy of the drawn room and records it: refused when
// the room is locked or missing, the door index is past the list, the
// change refuses, a door it changed or added runs onto open floor, or the
// room with the change no longer works out (walls_would_cross) or has a
// door past its wall (door_does_not_fit).
RefusalCode drawn_door_change_check(PlanEditor& editor, std::string_view room, std::size_t door,
                                    const DrawnDoorChange& change);

// Takes the door out; the other doors keep their order.
RefusalCode delete_drawn_room_door(PlanEditor& editor, std::string_view room, std::size_t door);

// The door's start moved to `start` along its wall, under `label`.
RefusalCode move_drawn_room_door(PlanEditor& editor, std::string_view label, std::string_view room,
                                 std::size_t door, units::Length start);

// A new width about the door's middle, held inside its wall.
RefusalCode set_drawn_room_door_width(PlanEditor& editor, std::string_view room, std::size_t door,
                                      units::Length width);

// A door given a new start (`offset` plus `base`) and width from the panel.
// A measured room's door that is not `movable` keeps the spot the sheet
// measured.
RefusalCode resize_room_door(PlanEditor& editor, std::string_view room, std::size_t door,
                             units::Length offset, units::Length base, units::Length width,
                             bool drawn, bool movable);

// Door `door` of the plan room slid to `offset` along its wall.
RefusalCode move_room_door(PlanEditor& editor, RoomRef room, std::size_t door,
                           units::Length offset);

// What puts a door or doorwall on a drawn room's wall: (editor, room,
// wall, spot, width, doorwall) to the new door's index or the refusal.
using DrawnDoorPut = std::function<std::expected<std::uint64_t, RefusalCode>(
    PlanEditor&, std::string_view, std::uint64_t, units::Length, units::Length, bool)>;

// A doorwall as wide as the double-door setting in force on wall `wall`
// of any room, its middle asked for at `spot`: a drawn room's through
// `put_on_drawn`, a measured room's as a door the user put in. "doorwall on
// <room>".
std::expected<DoorReference, RefusalCode> add_doorwall_to_room(PlanEditor& editor,
                                                               std::string_view room,
                                                               std::uint64_t wall,
                                                               units::Length spot,
                                                               const DrawnDoorPut& put_on_drawn);

}  // namespace plyfold::plan::walls
