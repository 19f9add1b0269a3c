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
#include "plan/door.hpp"
#include "plan/plan.hpp"
#include "solve/solve_drawn.hpp"
#include "units/length.hpp"

namespace plyfold::plan {

// The open walls of a drawn room that name a wall of its laid corners, in
// order; none without a list. An entry past the last wall would mark no
// wall at all, so it is left out rather than kept dangling.
std::vector<job::OpenWall> drawn_open_walls(const std::optional<std::vector<job::OpenWall>>& open,
                                            std::span<const geom::PlanPoint> corners);

// The windows of the first drawn room with the id, laid on its corners as
// they stand on the plan, those that fit; `positive` is the ring's sense
// and points their normals into the floor. Each keeps its place in the
// room's own list as its number.
std::vector<PlacedSpan> drawn_room_windows(const std::optional<std::vector<job::DrawnRoom>>& drawn,
                                           std::string_view id,
                                           std::span<const geom::PlanPoint> corners, bool positive);

// The group of one worked-out drawn room (or drawn flight of stairs),
// its stored corners (y growing up) laid at (ax + x, ay - y).
PlanGroup plan_room_from_drawn(const job::Job& job, const solve::SolvedDrawnRoom& drawn,
                               units::Length ax, units::Length ay);

}  // namespace plyfold::plan
