#pragma once
// Writing where a group of the plan should stand into a copy of the job's
// placement: a start point moved and turned, a room split out of its
// section moved and turned by itself, a quarter turn in place, and a
// measured flight's own entry. The next plan rebuild puts the group where
// the placement says. Nothing here changes the job or the plan; callers
// store the answer inside an undo step. Every y written is negated, since
// the job counts y upwards, and every written length is held inside what
// the job file reader takes back (never below -(2^63 - 1)). Pure
// functions, any thread.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// The whole placement to put into the job, or why the group cannot be
// placed this way: anchors_plan for the start point that anchors the plan,
// nothing_to_do (no words) for everything else refused.
using PlacementEdit = std::expected<job::Placement, RefusalCode>;

// The group's start point at (x, y) in plan coordinates, turned `turn`. Only placed and unplaced
// section groups move this way, and not one whose only room is a measured flight. An entry for the
// same start point is updated in place; later repeats of it are dropped.
PlacementEdit place_group_start_point(const job::Job& job, const Plan& plan, std::size_t group,
                                      units::Length x, units::Length y, job::QuarterTurn turn);
// A room split out of its section at its saved position (x, y), y already
// negated as the group's own placement holds it. An unplaced section first
// has its start point pinned where it stood. A room back at rest (no move,
// no turn) loses its entry instead of getting a zero one.
PlacementEdit place_group_room(const job::Job& job, const Plan& plan, std::size_t group,
                               units::Length x, units::Length y, job::QuarterTurn turn);
// One quarter turn clockwise on the screen: a split-out room where it
// stands, any other group about its centre as built.
PlacementEdit turn_group_quarter(const job::Job& job, const Plan& plan, std::size_t group);

// A section that holds only a measured flight, moved by (x, y) and turned
// a quarter about its box's centre when asked: the placement with the
// flight's own entry written. Nothing for any other group.
std::optional<job::Placement> place_one_room_section(const PlanEditor& editor, const job::Job& job,
                                                     std::size_t group, units::Length x,
                                                     units::Length y, bool quarter_turn);

}  // namespace rebuild
}  // namespace plyfold::plan
