#pragma once
// Rooms for drawing tests: a w × h rectangle with a corner at the origin,
// and a room of an outline with its walls.
#include <utility>

#include "plan/room.hpp"

namespace plyfold::plan::draw::test {

inline Ring origin_rect(units::Length w, units::Length h) {
  return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

inline PlanRoom room_with_walls(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  room.walls = ring_walls(room.outline);
  return room;
}

}  // namespace plyfold::plan::draw::test
