/*
 * Holds the copying, moving and comparing of solve problems, and builds the too-big and in-closet
 * ones. A closet problem owns a boxed problem, so a value can contain another of its own type,
 * which is what the two assignments have to allow for.
 */
#include "solve/problem.hpp"

#include <utility>

namespace plyfold::solve {

SolveProblem::SolveProblem(SolveProblemKind kind) : value(std::move(kind)) {}
SolveProblem::SolveProblem(const SolveProblem& other) = default;
SolveProblem::SolveProblem(SolveProblem&& other) noexcept = default;
SolveProblem::~SolveProblem() = default;

SolveProblem& SolveProblem::operator=(const SolveProblem& other) {
  // For a problem assigned from the one boxed inside it, replacing value directly would destroy
  // the source while it was being read.
  SolveProblemKind copy = other.value;
  value = std::move(copy);
  return *this;
}

SolveProblem& SolveProblem::operator=(SolveProblem&& other) noexcept {
  // The detour also lets a problem be moved onto itself: its value goes out to taken and comes
  // back.
  SolveProblemKind taken = std::move(other.value);
  value = std::move(taken);
  return *this;
}

bool operator==(const SolveProblem& a, const SolveProblem& b) { return a.value == b.value; }

// Outside a closet the problem comes back unchanged and the index is not looked at.
SolveProblem problem_in_closet(bool in_closet, std::uint64_t closet, SolveProblem problem) {
  if (!in_closet) return problem;
  return SolveProblem{problem::InCloset{job::Box<SolveProblem>(std::move(problem)), closet}};
}

SolveProblem too_big_problem(std::string section, std::string room) {
  return SolveProblem{problem::TooBig{std::move(section), std::move(room)}};
}

std::vector<SolveProblem> closet_too_big_problem(std::uint64_t closet, std::string section,
                                                 std::string room) {
  std::vector<SolveProblem> out;
  out.push_back(
      problem_in_closet(true, closet, too_big_problem(std::move(section), std::move(room))));
  return out;
}

}  // namespace plyfold::solve
