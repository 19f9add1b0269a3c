#pragma once
// One point of the plan, in whole sixteenths of an inch. Every outline,
// floor, piece and strip of the program is a list of these.
#include <compare>
#include <cstddef>

#include "units/length.hpp"

namespace plyfold::geom {

struct PlanPoint {
  units::Length x = 0;
  units::Length y = 0;

  friend constexpr bool operator==(const PlanPoint&, const PlanPoint&) = default;
  // By x, then y: the order the repeated-point test sorts by.
  friend constexpr auto operator<=>(const PlanPoint&, const PlanPoint&) = default;
};

// The corner after corner i of a closed list of n: the last one's is the
// first. The edge loops ask it of every edge, and a remainder would cost
// them a division each.
constexpr std::size_t next_corner(std::size_t i, std::size_t n) { return i + 1 == n ? 0 : i + 1; }

}  // namespace plyfold::geom
