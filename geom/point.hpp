#pragma once
// One point of the plan, in whole sixteenths of an inch. Every outline,
// floor, piece and strip of the program is a list of these.
#include <compare>

#include "units/length.hpp"

namespace plyfold::geom {

struct PlanPoint {
  units::Length x = 0;
  units::Length y = 0;

  friend constexpr bool operator==(const PlanPoint&, const PlanPoint&) = default;
  // By x, then y: the order the repeated-point test sorts by.
  friend constexpr auto operator<=>(const PlanPoint&, const PlanPoint&) = default;
};

}  // namespace plyfold::geom
