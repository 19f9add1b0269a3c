/*
 * Works a job's measure sheet out into a whole result or none. Changed numbers are put in first,
 * then the sections are checked, then each room and flight is solved in sheet order. Problems from
 * the check end the work before anything is solved; problems from solving are gathered across the
 * sections, and a single one makes the job a failure.
 */
#include "solve/solve_job.hpp"

#include <optional>
#include <utility>

#include "job/checks/changed_numbers.hpp"
#include "job/checks/check.hpp"
#include "solve/flight.hpp"
#include "solve/measured.hpp"
#include "solve/state.hpp"

namespace plyfold::solve {

namespace {

SolvedJob failed(std::vector<SolveProblem> problems) {
  return SolvedJob{SolveFailure{std::move(problems)}};
}

SolvedJob solve_sheet(const job::Job& job, const job::ResolvedSettings& settings) {
  std::vector<job::JobProblem> checked = job::check_sections(job);
  if (!checked.empty()) {
    std::vector<SolveProblem> problems;
    problems.reserve(checked.size());
    for (job::JobProblem& p : checked)
      problems.push_back(SolveProblem{problem::FromJobCheck{std::move(p)}});
    return failed(std::move(problems));
  }

  SolveSuccess solved;
  std::vector<SolveProblem> problems;
  for (const job::Section& section : job.sections) {
    const SectionMarks marks = section_marks(section, settings);
    for (const job::Room& room : section.rooms) {
      auto worked = solve_measured_room(section, room, marks);
      if (worked) {
        solved.rooms.push_back(std::move(*worked));
      } else if (worked.error().empty()) {
        // An empty error list would add nothing to problems, and the job could then pass as solved
        // with this room missing, so it is turned into a too-big problem here.
        problems.push_back(too_big_problem(section.id, room.id ? *room.id : room.name));
      } else {
        for (SolveProblem& p : worked.error()) problems.push_back(std::move(p));
      }
    }
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (auto worked = solve_flight(section.id, flight, settings.step_cut)) {
        solved.flights.push_back(std::move(*worked));
      } else {
        problems.push_back(too_big_problem(section.id, flight.id));
      }
    }
  }
  // Rooms and flights already solved are dropped with the failure. On success the rooms stand in
  // sheet order, section by section, which is how placed_door_problems finds them by position.
  if (!problems.empty()) return failed(std::move(problems));
  return SolvedJob{std::move(solved)};
}

}  // namespace

SolvedJob solve_job(const job::Job& job, const job::ResolvedSettings& settings) {
  if (job.overrides) return solve_sheet(job::apply_changed_numbers(job), settings);
  return solve_sheet(job, settings);
}

}  // namespace plyfold::solve
