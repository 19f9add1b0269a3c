#pragma once
// Test failures show each job problem as its sentence rather than the bytes
// of its record.
#include <ostream>

#include "job/checks/problems.hpp"

namespace plyfold::job {
[[maybe_unused]] static void PrintTo(const JobProblem& p, std::ostream* os) {
  *os << job_problem_text(p);
}
namespace problem {
template <JobProblemKindRecord T>
[[maybe_unused]] static void PrintTo(const T& p, std::ostream* os) {
  *os << job_problem_text(JobProblem(p));
}
}  // namespace problem
}  // namespace plyfold::job
