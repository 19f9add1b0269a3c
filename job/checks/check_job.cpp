// The whole job check, the changed numbers' part of it, and the note shown
// when a job opens with problems.
#include <set>
#include <string>
#include <utility>

#include "job/checks/check.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

void append(std::vector<JobProblem>& to, std::vector<JobProblem> from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

bool has_mark(const Job& job, std::string_view section, std::string_view mark) {
  for (const Section& s : job.sections) {
    if (s.id != section) continue;
    for (const Mark& m : s.marks) {
      if (m.id == mark) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<JobProblem> check_changed_numbers(const Job& job) {
  std::vector<JobProblem> problems;
  if (!job.overrides) return problems;
  std::set<std::pair<std::string_view, std::string_view>> changed;
  for (const Override& o : *job.overrides) {
    if (!has_mark(job, o.section, o.mark)) {
      problems.push_back(problem::ChangedMarkMissing{o.mark, o.section});
      continue;
    }
    // The first override counts even when its value does not read, so a
    // later one is a repeat either way.
    if (!changed.emplace(o.section, o.mark).second) {
      problems.push_back(problem::ChangedTwice{o.mark, o.section});
      continue;
    }
    if (const auto n = units::parse_length(o.value); !n) {
      problems.push_back(problem::ChangedNumberNotLength{o.mark, o.value, n.error(), o.section});
    }
  }
  return problems;
}

std::vector<JobProblem> check_job(const Job& job) {
  std::vector<JobProblem> problems = check_sections(job);
  append(problems, placement_problems(job));
  append(problems, check_drawn_rooms(job));
  append(problems, check_products_and_layout(job));
  append(problems, check_changed_numbers(job));
  return problems;
}

std::optional<std::string> job_check_note(const std::vector<JobProblem>& problems) {
  if (problems.empty()) return std::nullopt;
  std::string note = "This job file needs fixing: ";
  const std::size_t shown = problems.size() < 3 ? problems.size() : 3;
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) note += ' ';
    note += job_problem_text(problems[i]);
  }
  if (problems.size() > 3) note += " And " + std::to_string(problems.size() - 3) + " more.";
  return note;
}

}  // namespace checks
}  // namespace plyfold::job
