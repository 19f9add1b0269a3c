#pragma once
// Door records with one field set, one-room groups and the 12' by 10'
// outline, for the door tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/sheet.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::test {

inline job::Threshold threshold_to(std::string leads_to) {
  job::Threshold t;
  t.leads_to = std::move(leads_to);
  return t;
}

inline job::Heights heights_with(std::string molding) {
  job::Heights h;
  h.molding = std::move(molding);
  return h;
}

// A group of the one room.
inline PlanGroup group_of(PlanRoom room) {
  PlanGroup group;
  group.rooms.push_back(std::move(room));
  return group;
}

// A 12' by 10' outline.
inline const std::vector<geom::PlanPoint> kRoom{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};

// A drawn door on the wall, `from` the corner, `width` wide, both as typed.
inline job::DrawnDoor drawn_door(std::uint64_t wall, std::string from, std::string width) {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = std::move(from);
  door.width = std::move(width);
  return door;
}

}  // namespace plyfold::plan::test
