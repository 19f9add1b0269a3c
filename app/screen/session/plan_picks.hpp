#pragma once
// What can be picked on the plan besides rooms: a door or opening, a
// window or doorwall, a piece of furniture, a leftover wall and an item
// named by its id. Each names its thing by ids and numbers, never by a
// place in the plan, so the job screen can look it up again after every
// rebuild and drop it when it is gone. Plain data, and the one look-up key
// a leftover wall pick turns into.
//
// Interface thread only, as the job screen that holds them.
#include <cstdint>
#include <string>

#include "geom/point.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app::screen {
inline namespace session {

// A picked door: the room it is on (by id), the opening's id, its number
// and what kind of door it is (of a drawn room, or a measured opening).
struct OpeningRef {
  std::string room_id;
  std::string opening_id;
  std::uint64_t number = 0;
  std::uint8_t kind = 0;
  std::uint16_t code = 0;  // the canvas's own mark, not compared when looking it up
  friend bool operator==(const OpeningRef&, const OpeningRef&) = default;
};

// A picked window or doorwall: the room's id, its place along the wall and
// its kind.
struct WindowPick {
  std::string room_id;
  std::int64_t value = 0;
  std::uint8_t kind = 0;
  friend bool operator==(const WindowPick&, const WindowPick&) = default;
};

// A picked leftover wall: its room and its two ends.
struct LeftoverWallPick {
  std::string room_id;
  geom::PlanPoint from;
  geom::PlanPoint to;
  friend bool operator==(const LeftoverWallPick&, const LeftoverWallPick&) = default;
};

// The leftover wall a pick names, to be found again on the plan by its
// room and its two ends.
plan::walls::LeftoverWall leftover_wall_of_pick(const LeftoverWallPick& pick);

}  // namespace session
}  // namespace plyfold::app::screen
