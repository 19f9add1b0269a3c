#pragma once
// A room drawn by hand, once worked out, made into a plan group of its
// own: its corners laid on the plan from the anchor, its doors, windows
// and open walls, and the texts the plan shows about it. Nothing here
// refuses: coordinates saturate at the integer range.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "solve/solve_drawn.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// The group of one worked-out drawn room (or drawn flight of stairs),
// its stored corners (y growing up) laid at (ax + x, ay - y).
PlanGroup plan_room_from_drawn(const job::Job& job, const solve::SolvedDrawnRoom& drawn,
                               units::Length ax, units::Length ay);

}  // namespace rooms
}  // namespace plyfold::plan
