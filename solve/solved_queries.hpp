#pragma once
// Questions asked of the solver's results after a solve: a measured door's
// width, a flight's step words, the flights that work out, and the saved
// door spots that no longer fit their walls.
#include <cstdint>
#include <string>
#include <vector>

#include "job/checks/problems.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// Fallback widths when neither the opening nor the solve gives one. Fixed
// on purpose: the solve records the width from the settings in force for
// every opening it worked out.
inline constexpr units::Length fallback_door_width = 576;
inline constexpr units::Length fallback_double_door_width = 1'152;

// The written width when it reads, else the width the solve assumed for
// this opening, else the fixed single or double width.
units::Length opening_width(const job::Opening& opening, const SolvedRoom& room,
                            std::uint64_t index);

// "13 steps", or "13 steps + top riser 0'7" when a riser was allowed.
std::string flight_steps_text(const SolvedFlight& flight);

// Every measured flight that works out with the step cut in force, in
// section and then sheet order; the others are left out silently.
std::vector<SolvedFlight> solved_flights(const job::Job& job,
                                         const job::ResolvedSettings& settings);

// The problems of the saved positions, then one for every saved door spot
// that runs past its wall. `rooms` holds every measured room of the job in
// section order, as a solve gives them.
std::vector<job::JobProblem> placed_door_problems(const job::Job& job,
                                                  const std::vector<SolvedRoom>& rooms);

}  // namespace plyfold::solve
