/*
 * Solves the job under its effective settings and moves a success into a new plan editor. On
 * failure it turns each problem into text, in order, then solves once more to learn whether the
 * settings are what stops the job.
 */
#include "app/screen/session/editor_result.hpp"

#include <utility>

#include "solve/solve_job.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::app::screen {
inline namespace session {

EditorResult editor_from_job(const job::Job& job, const job::Settings& shop) {
  const job::ResolvedSettings in_force = job::effective_settings(job.settings, shop);
  solve::SolvedJob solved = solve::solve_job(job, in_force);
  EditorResult result;
  if (solve::SolveSuccess* success = std::get_if<solve::SolveSuccess>(&solved.result)) {
    result.editor = plan::new_editor(job, std::move(*success), shop);
    return result;
  }
  const solve::SolveFailure& failure = *solved.failure();
  result.problem_count = failure.problems.size();
  for (const solve::SolveProblem& problem : failure.problems) {
    result.no_plan.push_back(solve::solve_problem_text(problem));
  }
  // No job settings and a default shop record go in here, so neither can sway this second solve;
  // its plan is dropped and just its success counts.
  const job::ResolvedSettings built_in = job::effective_settings(std::nullopt, job::Settings{});
  if (solve::solve_job(job, built_in).solved()) {
    result.no_plan.emplace_back(solves_with_built_in_settings_text);
  }
  return result;
}

}  // namespace session
}  // namespace plyfold::app::screen
