#pragma once
// Rooms for drawing tests: a w × h rectangle with a corner at the origin or
// at (x, y), a room of an outline with its walls, and a measured number
// across it.
#include <utility>

#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::draw::test {

inline Ring origin_rect(units::Length w, units::Length h) {
  return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

inline Ring rect_at(units::Length x, units::Length y, units::Length w, units::Length h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

inline PlanRoom room_with_walls(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  room.walls = ring_walls(room.outline);
  return room;
}

// A number measured along x at `x`, its line running from y = 0 to h.
inline PlanMark wall_number(units::Length x, units::Length h) {
  PlanMark mark;
  mark.axis = job::Axis::x;
  mark.coordinate = x;
  mark.label = "1'0";
  mark.drawing.kind = 1;
  mark.drawing.first = {x, 0};
  mark.drawing.second = {x, h};
  mark.drawing.third = {x, h / 2};
  mark.drawing.direction = {-1024, 0};
  return mark;
}

}  // namespace plyfold::plan::draw::test
