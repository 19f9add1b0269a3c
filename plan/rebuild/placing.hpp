#pragma once
// Where every group of the plan stands. A job without saved positions is
// laid out in rows; a job with them puts each start point and room where
// it was saved and fits the groups without a saved position around them,
// each where it would stand in rows beside the anchor unless that would
// put it on a placed room's floor, else all of them in rows to the right.
// Afterwards every group holds at most one room: section groups are split
// into one group per room, and drawn rooms and placed flights are added.
//
// Thread rule: one memo per thread (the plan centre worked out from the
// job without its changed numbers), so plans can be built on several
// threads at once without a lock.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/checks/placement_read.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// What placing reads besides the groups.
struct PlacingInputs {
  const job::Job& job;           // with its changed numbers in place
  const job::Job& job_as_given;  // what the centre memo is keyed on
  const job::ResolvedSettings& settings;
  std::span<const solve::SolvedDrawnRoom> drawn;
  std::span<const solve::SolvedFlight> flights;
  std::span<const job::UsableRoom> placed_rooms;
  std::span<const job::UsableOrigin> placed_origins;
  std::size_t section_groups = 0;  // the groups before the unplaced flights
};

// Places the groups (one per start point, then the unplaced flights),
// splits them, appends the drawn rooms and placed flights, and gives the
// plan's centre.
geom::PlanPoint place_plan_groups(std::vector<PlanGroup>& groups, const PlacingInputs& in);

using GroupTest = std::function<bool(const PlanGroup&)>;

// Replaces each section group the test picks by one group per room, each
// placed by its saved position when it has one, and gives one-room groups
// their own placement. Drawn and merged groups are never split.
void split_placed_rooms(std::vector<PlanGroup>& groups, std::span<const job::UsableRoom> placed,
                        const GroupTest& test);

// The room of the group the mark stands on, as the mark placing finds it.
std::optional<std::size_t> mark_room_of(const PlanGroup& group, const PlanMark& mark);

// The floors of the group's rooms moved by the offset, rings of fewer than
// three corners left out.
std::vector<geom::Shape> moved_group_floor(const PlanGroup& group, geom::PlanPoint offset);

// The plan centre that the job without its changed numbers gives, from
// this thread's memo when the job still fits it; nothing when that job
// does not solve.
std::optional<geom::PlanPoint> centre_without_changes(const job::Job& job,
                                                      const job::ResolvedSettings& settings);

// Empties this thread's memo, for tests that must start from nothing.
void clear_centre_memo();

}  // namespace rebuild
}  // namespace plyfold::plan
