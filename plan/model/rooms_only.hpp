#pragma once
// A plan cut down to a few of its rooms, for painting those rooms again
// on their own (the rooms a drag moves, or those a box would pick).
//
// Pure; any thread.
#include <span>

#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace model {

// A copy of the plan holding only the listed rooms: every group keeps its
// place, so the references stay good, but a group with none of them listed
// is emptied of rooms and marks. The plan's other lists are copied as they
// are; a reference past the plan's rooms is passed over.
Plan plan_of_rooms(const Plan& plan, std::span<const RoomRef> rooms);

}  // namespace model
}  // namespace plyfold::plan
