#pragma once
// A door or window of the plan as the job screen picks it. A door goes by
// the id of the room whose record holds it, its number in that record (a
// drawn room's doors or a measured room's openings) and its kind, so the
// pick is found again after every rebuild of the plan; the canvas's
// 16-bit code rides along and is never compared. A window goes by the
// room whose stored window it is and its place in that list.
//
// Pure; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "app/screen/session/plan_picks.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// The kind byte: a measured opening, a drawn room's door, a door the user
// put on a measured room.
inline constexpr std::uint8_t door_measured = 0;
inline constexpr std::uint8_t door_of_drawn_room = 1;
inline constexpr std::uint8_t door_added = 2;

// The picked door's code offers its two ends for resizing: a drawn room's
// door (first byte) or one the user put in (second byte 1).
bool door_code_offers_ends(std::uint16_t code);

// The reference of door `door` of room `room` of group `group`, when the
// indices are in range and the door comes from a record of the job.
std::optional<screen::OpeningRef> measured_opening_ref(std::span<const plan::PlanGroup> groups,
                                                       std::size_t group, std::size_t room,
                                                       std::size_t door);

struct DoorAt {
  std::size_t group = 0, room = 0, door = 0;
  friend bool operator==(const DoorAt&, const DoorAt&) = default;
};

// The first door of the plan, in plan order, with the reference's room
// id, opening id, number and kind.
std::optional<DoorAt> find_opening_by_ref(const plan::Plan& plan, const screen::OpeningRef& ref);

// A window of the plan as the job screen picks it: the room whose stored
// window it is, its place in that list, and 1 for a drawn room's own list.
screen::WindowPick window_pick_of(const plan::PlacedSpan& window);

struct WindowAt {
  std::size_t group = 0, room = 0, window = 0;
  friend bool operator==(const WindowAt&, const WindowAt&) = default;
};
// The first window of the plan, rooms in plan order, with the pick's key.
std::optional<WindowAt> find_window_by_pick(const plan::Plan& plan, const screen::WindowPick& pick);

}  // namespace painters
}  // namespace plyfold::app::canvas
