#pragma once
// An editor over test_data::many_rooms_job(rooms), solved with the default
// settings; none when the job does not solve.
#include <optional>

#include "job/settings.hpp"
#include "plan/rebuild/editor.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace plyfold::bench {

inline std::optional<plan::PlanEditor> many_rooms_editor(int rooms) {
  job::Job job = test_data::many_rooms_job(rooms);
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) return std::nullopt;
  return plan::new_editor(std::move(job), *solved.success(), job::Settings{});
}

}  // namespace plyfold::bench
