/*
 * Puts names on the plan records' copy constructors and on two comparisons that rest on the
 * records' own ==.
 */
#include "plan/model/copies.hpp"

#include <algorithm>

namespace plyfold::plan {
inline namespace model {

Plan clone_plan(const Plan& plan) { return plan; }

PlanGroup clone_plan_group(const PlanGroup& group) { return group; }

PlanRoom clone_plan_room(const PlanRoom& room) { return room; }

job::Placement clone_placement(const job::Placement& placement) { return placement; }

job::DrawnFlight clone_drawn_flight(const job::DrawnFlight& flight) { return flight; }

job::DrawnDoor clone_drawn_door(const job::DrawnDoor& door) { return door; }

bool placed_openings_equal(std::span<const PlanDoor> a, std::span<const PlanDoor> b) {
  // Lists of different lengths are unequal, and two empty lists are equal.
  return std::ranges::equal(a, b);
}

bool reader_notes_equal(const job::ReaderNotes& a, const job::ReaderNotes& b) {
  // The fields are listed by hand, so a field added to ReaderNotes is ignored here until it joins
  // this chain.
  return a.unsure == b.unsure && a.unplaced == b.unplaced && a.proposals == b.proposals;
}

}  // namespace model
}  // namespace plyfold::plan
