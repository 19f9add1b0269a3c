/*
 * Builds an editor from a solved job and keeps its solve and plan in step with later edits. A
 * refresh compares the job's present solve inputs with those stored beside the held solve, solves
 * the sheet only when they differ, then solves the flights and rebuilds the plan from both. The
 * solver is reached through two wrappers that count each call, so the trial solve behind
 * solve_check_text is counted as well.
 */
#include "plan/rebuild/editor.hpp"

#include <utility>

#include "job/checks/lookup.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "solve/solve_words.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

// All editors on a thread add to the same totals and nothing here sets them back, so measure one
// action by the difference between two readings.
EditorSolverCalls& solver_calls() {
  thread_local EditorSolverCalls calls;
  return calls;
}

solve::SolvedJob solve_sheet(const job::Job& job, const job::ResolvedSettings& settings) {
  ++solver_calls().sheets;
  return solve::solve_job(job, settings);
}

std::vector<solve::SolvedFlight> solve_flights(const job::Job& job,
                                               const job::ResolvedSettings& settings) {
  ++solver_calls().flights;
  return solve::solved_flights(job, settings);
}

// Holds copies, so a later edit of the job shows up as a difference from the stored inputs.
SolveInputs solve_inputs_of(const job::Job& job, const job::ResolvedSettings& settings) {
  return SolveInputs{job.sections, job.overrides, settings};
}

}  // namespace

job::ResolvedSettings editor_settings_in_force(const PlanEditor& editor) {
  return job::effective_settings(editor.job.settings, editor.shop_settings);
}

PlanEditor new_editor(job::Job job, solve::SolveSuccess solved, const job::Settings& shop) {
  const job::ResolvedSettings settings = job::effective_settings(job.settings, shop);
  PlanEditor editor;
  // Everything that reads job or solved has to run before the two moves at the end.
  editor.plan = recompute_plan(job, solved, std::nullopt, settings);
  editor.solve_inputs = solve_inputs_of(job, settings);
  editor.saved_state = job_state_of(job);
  editor.shop_settings = shop;
  editor.job = std::move(job);
  editor.solved = std::move(solved);
  return editor;
}

void refresh_plan(PlanEditor& editor) {
  // Cleared before the rebuild, because recompute_plan is handed this id.
  if (editor.focus_merge_id && !job::find_merge(editor.job, *editor.focus_merge_id)) {
    editor.focus_merge_id.reset();
  }
  const job::ResolvedSettings settings = editor_settings_in_force(editor);
  SolveInputs inputs = solve_inputs_of(editor.job, settings);
  if (inputs != editor.solve_inputs) {
    solve::SolvedJob fresh = solve_sheet(editor.job, settings);
    // A failed solve is not an error here: the plan goes on from the last
    // good one, and the inputs stay old so that the next refresh tries again.
    if (solve::SolveSuccess* ok = std::get_if<solve::SolveSuccess>(&fresh.result)) {
      editor.solved = std::move(*ok);
      editor.solve_inputs = std::move(inputs);
    }
  }
  // Runs after the sheet step, since a fresh solve replaces the whole of editor.solved, flights
  // included.
  editor.solved.flights = solve_flights(editor.job, settings);
  editor.plan = recompute_plan(editor.job, editor.solved, editor.focus_merge_id, settings);
  ++editor.change_count;
}

std::optional<std::string> apply_shop_settings(PlanEditor& editor, job::Settings settings) {
  editor.shop_settings = std::move(settings);
  // The check solves the sheet only for its sentence and drops the result; when the settings in
  // force changed, refresh_plan solves it again, so one call can count two sheets.
  std::optional<std::string> text = solve_check_text(editor.shop_settings, editor.job);
  refresh_plan(editor);
  return text;
}

std::string room_name_for_id(const PlanEditor& editor, std::string_view id) {
  for (const PlanGroup& group : editor.plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) return room.name;
    }
  }
  return std::string(id);
}

std::optional<std::string> solve_check_text(const job::Settings& shop, const job::Job& job) {
  const solve::SolvedJob solved = solve_sheet(job, job::effective_settings(job.settings, shop));
  const solve::SolveFailure* failure = solved.failure();
  if (!failure) return std::nullopt;
  if (failure->problems.empty()) return "The rooms don't solve.";
  return solve::solve_problem_text(failure->problems.front());
}

EditorSolverCalls editor_solver_calls() { return solver_calls(); }

}  // namespace rebuild
}  // namespace plyfold::plan
