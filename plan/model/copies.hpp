#pragma once
// The copies and comparisons the plan code calls by name. Every record here
// is a plain value that owns all it holds, so a copy shares nothing with
// its source and equality is field by field: texts byte for byte, lists in
// order, an absent optional equal only to an absent one.
#include <span>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace model {

Plan clone_plan(const Plan& plan);
PlanGroup clone_plan_group(const PlanGroup& group);
PlanRoom clone_plan_room(const PlanRoom& room);
job::Placement clone_placement(const job::Placement& placement);
job::DrawnFlight clone_drawn_flight(const job::DrawnFlight& flight);
job::DrawnDoor clone_drawn_door(const job::DrawnDoor& door);

// Two rooms' doors as placed on the plan; the same doors in another order
// differ.
bool placed_openings_equal(std::span<const PlanDoor> a, std::span<const PlanDoor> b);

// The unsure texts, then the unplaced numbers, then the proposals, each in
// order.
bool reader_notes_equal(const job::ReaderNotes& a, const job::ReaderNotes& b);

}  // namespace model
}  // namespace plyfold::plan
