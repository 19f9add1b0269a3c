/*
 * Turns a flight's written measurements into a carpet run and areas. solve_flight reads the texts,
 * settles the step length and top riser, and passes them as a FlightCut to flight_numbers, which
 * does the checked arithmetic. Either stage answers nothing on failure, so no partly filled flight
 * gets out.
 */
#include "solve/flight.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"

namespace plyfold::solve {

std::optional<SolvedFlight> flight_numbers(const std::string& section, const std::string& id,
                                           const FlightCut& cut) {
  const auto treads = base::checked_mul(cut.steps, cut.step);
  if (!treads) return std::nullopt;
  if (!base::checked_mul(cut.width, *treads)) return std::nullopt;
  // Lengths are in sixteenths of an inch, so 192 is one foot: 13 steps give 2496, whatever the
  // step length.
  const auto foot_run = base::checked_mul(static_cast<std::int64_t>(cut.steps), 192);
  if (!foot_run) return std::nullopt;
  const auto foot_area = base::checked_mul(*foot_run, cut.width);
  if (!foot_area) return std::nullopt;
  // The riser is added once per flight: 13 steps of 288 with a riser of 112 run 3744 + 112 = 3856.
  const auto run = base::checked_add(*treads, cut.top_riser_used);
  if (!run) return std::nullopt;
  const auto area = base::checked_mul(cut.width, *run);
  if (!area) return std::nullopt;
  return SolvedFlight{section, id,         cut.width,          cut.step,  *run,
                      *area,   *foot_area, cut.top_riser_used, cut.steps, cut.add_riser};
}

std::optional<SolvedFlight> solve_flight(const std::string& section, const job::Flight& flight,
                                         units::Length step_cut) {
  const auto width = units::parse_length(flight.width);
  if (!width) return std::nullopt;
  const auto measured_step = units::parse_length(flight.step);
  if (!measured_step) return std::nullopt;
  // Carpet on a step never comes shorter than the shop's cut per step.
  const units::Length step = std::max(*measured_step, step_cut);

  // A written add_riser wins, even when false.
  const bool add_riser = flight.add_riser.value_or(flight.riser || flight.top_riser);
  units::Length top_riser_used = 0;
  if (add_riser) {
    // Without a height the riser counts as 0, though add_riser stays true in the result.
    if (const auto height = job::flight_riser_height(flight))
      top_riser_used = std::max<units::Length>(*height, 0);
  }
  return flight_numbers(section, flight.id,
                        FlightCut{*width, step, flight.steps, top_riser_used, add_riser});
}

}  // namespace plyfold::solve
