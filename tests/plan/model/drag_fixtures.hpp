#pragma once
// Small plans for the drag tests: drawn box rooms, one per drawn group,
// with walls 4 inches thick.
#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::drag_fixtures {

// A drawn room whose id and name are both `id`, its outline the box with
// corners (x0, y0) and (x1, y1).
inline PlanRoom drawn_box(std::string id, units::Length x0, units::Length y0, units::Length x1,
                          units::Length y1) {
  PlanRoom room;
  room.id = room.name = std::move(id);
  room.measured_by = "Pat";
  room.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  room.walls = room_walls(room.outline, {});
  return room;
}

// Each room in a drawn group of its own, in order.
inline Plan drawn_plan_of(std::vector<PlanRoom> rooms) {
  Plan plan;
  plan.wall_thickness = 64;
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.kind = PlanGroupKind::drawn;
    group.rooms = {std::move(room)};
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

}  // namespace plyfold::plan::drag_fixtures
