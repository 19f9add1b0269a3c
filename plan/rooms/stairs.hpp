#pragma once
// Flights of stairs on the plan: how a new flight is numbered and named,
// the plan room and group each flight becomes at every rebuild (drawn on
// the plan or measured on the sheet), and the texts that tell the carpet
// cutter how the steps are cut. Nothing here refuses: texts that don't read
// fall back to a 10-inch tread and an 8-inch riser, and every sum and
// product saturates.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/checks/placement_read.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// The step and riser used when a drawn flight's texts don't read, and the
// step every measured flight is drawn with, whatever it measured.
inline constexpr units::Length default_stair_tread = 160;
inline constexpr units::Length default_stair_riser = 128;

// At or above tread plus riser of 21 inches a step cuts at that sum; the
// step-cut text words the case below it.
inline constexpr units::Length step_cut_threshold = 336;

// The least n from 1 for which "S<n>" is no measured room's key, no drawn
// room's id or name, no merge's id, no measured flight's id and no layout
// entry's room, and "Stairs <n>" is no room name in use.
std::uint64_t next_stairs_id(const job::Job& job);

// "S3" and "Stairs 3": a new flight takes both from one number.
std::string stairs_id_text(std::uint64_t n);
std::string stairs_name_text(std::uint64_t n);

// The drawing data of a flight whose box is c1..c4 (c1-c2 the first step's
// edge, c3 across from c2 at the far end of the run, c4 across from c1);
// corners past the fourth are not read and missing ones count as (0, 0).
PlanStairs plan_stairs_of_box(std::span<const geom::PlanPoint> corners,
                              const solve::SolvedFlight& facts, units::Length tread,
                              units::Length riser, job::StairStyle style);

// One wall per edge of the closed ring in ring order, edges of no length
// left out. `positive` tells the ring's turning (ring_cross_sum above 0):
// the wall's vector is then (y1 - y2, x2 - x1), else (y2 - y1, x1 - x2),
// which points into the floor as every plan wall's does.
std::vector<PlanWall> ring_wall_labels(std::span<const geom::PlanPoint> ring, bool positive);

// The plan room of a flight: its outline is the corners, its area the
// flight's one-foot-per-step area, and it holds nothing else.
PlanRoom stairs_solved_room(std::string id, std::string name, PlanStairs stairs,
                            std::vector<geom::PlanPoint> corners, bool locked);

// The group of a drawn flight, its corners already in plan position. The
// flight's facts come from the solved record; a record without them draws
// a flight of no steps.
PlanGroup drawn_stairs_room(const job::Job& job, const solve::SolvedDrawnRoom& solved,
                            std::vector<geom::PlanPoint> corners);

// The group of a measured flight: kind stairs when the flight has its own
// saved spot (its least corner lands there, counted from the plan's centre
// with y upward, after the saved quarter turns), kind unplaced at (0, 0)
// without one.
PlanGroup measured_stairs_room(const job::Job& job, const solve::SolvedFlight& facts,
                               const std::optional<job::UsableRoom>& placed,
                               geom::PlanPoint plan_centre);

// The length to the nearest whole inch, halves away from zero: `9"`, `-3"`
// and `0"` under a foot either way, else feet and inches as length_text.
std::string short_length_text(units::Length length);

// `10" + 8" = 1'6, under 1'9: each step cuts at 1'9.`, or without the
// ", under 1'9" part when tread and riser reach 21 inches.
std::string step_cut_text(const PlanStairs& stairs);

// The piece of carpet for the whole flight, "3'0 x 22'9": the total cut
// rounded up to the product's length repeat, or to the cut step without one.
std::string step_cut_size_text(const PlanStairs& stairs);

}  // namespace rooms
}  // namespace plyfold::plan
