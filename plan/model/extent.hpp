#pragma once
// The part of the plane a plan takes up, for fitting it in view: the
// smallest box holding every group's box (and any further boxes), or a
// 24 by 16 feet box at the origin when there is nothing. Pure.
#include <span>

#include "geom/box.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace model {

// x 0 to 4608 and y -3072 to 0, in sixteenths of an inch.
inline constexpr geom::PlanBox empty_plan_extent{0, -3072, 4608, 0};

geom::PlanBox plan_extent(std::span<const PlanGroup> groups,
                          std::span<const geom::PlanBox> further);
geom::PlanBox rooms_extent(std::span<const PlanGroup> groups);

}  // namespace model
}  // namespace plyfold::plan
