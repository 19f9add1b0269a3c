#pragma once
// Small plans for the wall snapping set and the wall tools: box rooms, one
// per group, around a chosen centre.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::snap_fixtures {

// A room whose id and name are both `name`, its outline the box with
// corners (x0, y0) and (x1, y1) in plan coordinates.
inline PlanRoom box_room(std::string name, units::Length x0, units::Length y0, units::Length x1,
                         units::Length y1) {
  PlanRoom room;
  room.name = name;
  room.id = std::move(name);
  room.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return room;
}

inline Plan plan_of_rooms(std::vector<PlanRoom> rooms, geom::PlanPoint centre = {0, 0}) {
  Plan plan;
  plan.centre = centre;
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.rooms = {std::move(room)};
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

// The snapping set of those rooms with 4-inch walls.
inline std::vector<snap::SnapRoom> snap_set_of(std::vector<PlanRoom> rooms,
                                               geom::PlanPoint centre = {0, 0}) {
  return snap::wall_snap_set(plan_of_rooms(std::move(rooms), centre), 64);
}

// A 10-foot den, alone on the plan.
inline Plan den_plan() { return plan_of_rooms({box_room("Den", 0, 0, 1920, 1920)}); }

// The picks of the first group alone.
inline const std::vector<std::size_t> first_group{0};

// A door on the upright wall at x from y0 to y1, facing nx across it.
inline PlanDoor door_on(units::Length x, units::Length y0, units::Length y1, std::int64_t nx) {
  PlanDoor door;
  door.span = PointPair{{x, y0}, {x, y1}};
  door.normal = {nx, 0};
  return door;
}

// The snap reach the drag tests use, a foot.
inline constexpr units::Length reach = 192;

// The 4-inch wall thickness.
inline constexpr units::Length wall = 64;

}  // namespace plyfold::plan::snap_fixtures
