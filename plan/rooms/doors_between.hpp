#pragma once
// Doors that lead from one room of the plan into another. Every room's doors
// are built from that room alone; once every group is built this pass names
// the room each door's wall touches and the room beyond it, and takes a door
// that the room beyond does not show itself off that room's wall base.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// Every wall of every room: group by group, room by room, each room's walls
// in their order. Each entry also says whether its room is stairs, which
// every search over the list needs to know.
std::vector<ListedWall> plan_wall_list(std::span<const PlanGroup> groups);
std::vector<ListedWall> plan_wall_list(const Plan& plan);

// The first wall, in wall-list order, of a room other than the one at
// (group, room) and not stairs, that the span (e0, e1) lies along (see the
// wall-list form in plan/model/job_words.hpp); nothing when there is none.
std::optional<PointPair> room_wall_under_span(std::span<const PlanGroup> groups, std::size_t group,
                                              std::size_t room, geom::PlanPoint e0,
                                              geom::PlanPoint e1);

// Fills every door's touching room, across room and across-wall flag, puts
// back or rewrites the carpet edge of doors that carry a kept edge, and
// moves each room's wall base by what doors of other rooms take off it.
// Running it again over the same groups changes nothing further.
void link_doors_between_rooms(std::vector<PlanGroup>& groups, units::Length wall_thickness);

}  // namespace rooms
}  // namespace plyfold::plan
