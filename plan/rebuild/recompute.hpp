#pragma once
// The plan made from a job: every measured start point's rooms with their
// marks, the drawn rooms and the flights, each in a group of its own and
// placed where the job's saved positions put it or laid out in rows, with
// doors linked across walls, and the lists and totals worked out from
// them. This is the only maker of a Plan; it runs after every edit, undo
// and redo and for every preview, so it never refuses: rooms that cannot
// be built are left out and drawn rooms that do not solve are listed in
// `drawn_problems`.
//
// The measure sheet is not solved here (the caller's successful solve is
// used), except once per change of the measured numbers to find where the
// plan would stand without the job's changed numbers; that answer is kept
// per thread (see plan/rebuild/placing.hpp). Thread rule: any thread may build
// plans at once; nothing is shared between threads and no lock is taken.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// `solved` is the solve of the job's measure sheet, as last made (it may
// be older than the job: rooms it cannot pair are left out); `focus` the
// merge the editor works around, absent for output; `settings` those in
// force for the job.
Plan recompute_plan(const job::Job& job, const solve::SolveSuccess& solved,
                    const std::optional<std::string>& focus, const job::ResolvedSettings& settings);

// Every door keeps a copy of its carpet edge for the link across walls to
// put back, except a door whose edge was written and, with flush doors on,
// a door leading to a hard floor.
void refresh_kept_edges(std::span<PlanGroup> groups, const job::ResolvedSettings& settings);

}  // namespace rebuild
}  // namespace plyfold::plan
