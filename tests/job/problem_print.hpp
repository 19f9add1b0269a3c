#pragma once
// Test failures show each job problem as its sentence rather than the bytes
// of its record.
#include <ostream>
#include <type_traits>
#include <variant>

#include "job/problems.hpp"

namespace plyfold::job::problem {
template <typename T, typename V>
struct IsKind : std::false_type {};
template <typename T, typename... K>
struct IsKind<T, std::variant<K...>> : std::bool_constant<(std::is_same_v<T, K> || ...)> {};
template <typename T>
requires IsKind<T, JobProblem>::value [[maybe_unused]] static void PrintTo(const T& p,
                                                                           std::ostream* os) {
  *os << job_problem_text(JobProblem(p));
}
}  // namespace plyfold::job::problem
