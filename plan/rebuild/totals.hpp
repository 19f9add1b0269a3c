#pragma once
// The lists and totals the plan works out once every room stands where it
// goes: the stairs rows, the flights' areas, the area, wall and base
// totals, the rooms without carpet, the hard-surface list and the rooms
// laid with a product other than the first of its kind. Measured flights
// are never counted as rooms: they enter from the solve's flight list.
// Every sum saturates at the 64-bit ends. Pure functions: any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Whether the room counts in the totals, the carpet and the hard-surface
// list: every room but a measured flight (a flight drawn on the plan
// counts).
bool room_count_in_totals(const PlanRoom& room);

// Hundredths as "12.34": the whole part, a point, two digits; a negative
// sum keeps its sign in front ("-0.05").
std::string hundredths_text(std::int64_t hundredths);

// One row per measured flight, then one per flight drawn on the plan.
std::vector<std::string> stairs_rows(std::span<const PlanGroup> groups,
                                     std::span<const solve::SolvedFlight> flights,
                                     const job::ResolvedSettings& settings);

// The entries of the counted rooms in plan order, then of the flights,
// each kept only when it is laid with a boxed product.
std::vector<HardSurfaceEntry> hard_surface_entries(const job::Job& job,
                                                   std::span<const PlanGroup> groups,
                                                   std::span<const solve::SolvedFlight> flights);

// Sets total_base_text from the wall base of every counted room, to the
// whole inch: for a copy of the plan whose groups or doors were moved.
void refresh_total_base_text(Plan& plan);
// Fills every list and total of the plan from its groups and the flights.
// The problem lists, the centre and the groups are left as they are.
void set_plan_totals(Plan& plan, const job::Job& job, std::span<const solve::SolvedFlight> flights,
                     const job::ResolvedSettings& settings);

}  // namespace rebuild
}  // namespace plyfold::plan
