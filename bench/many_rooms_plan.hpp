#pragma once
// The plan of test_data::many_rooms_job(rooms), solved and recomputed with
// the default settings; none when the job does not solve.
#include <optional>

#include "job/settings.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace plyfold::bench {

inline std::optional<plan::Plan> many_rooms_plan(int rooms) {
  const job::Job job = test_data::many_rooms_job(rooms);
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) return std::nullopt;
  return plan::recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
}

}  // namespace plyfold::bench
