#pragma once
// Small builders shared by the job check's tests: a measured corner named
// by its two references, and a list of problems as their sentences.
#include <string>
#include <utility>
#include <vector>

#include "job/checks/problems.hpp"
#include "job/job.hpp"

namespace plyfold::job {

inline Corner corner(std::string x, std::string y) {
  return Corner{ref_name(std::move(x)), ref_name(std::move(y))};
}

inline std::vector<std::string> sentences(const std::vector<JobProblem>& problems) {
  std::vector<std::string> out;
  for (const auto& p : problems) out.push_back(job_problem_text(p));
  return out;
}

}  // namespace plyfold::job
