#pragma once
// One measured flight of stairs worked out: the carpet run it needs and
// its areas.
#include <cstdint>
#include <optional>
#include <string>

#include "job/sheet.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// What settles a flight's carpet before its run and areas are worked out.
struct FlightCut {
  units::Length width = 0;
  units::Length step = 0;  // already raised to the step cut
  std::uint32_t steps = 0;
  units::Length top_riser_used = 0;
  bool add_riser = false;
};

// The flight's run, area and one-foot area; nothing when a product leaves
// the signed 64-bit range. Measured and drawn stairs share it.
std::optional<SolvedFlight> flight_numbers(const std::string& section, const std::string& id,
                                           const FlightCut& cut);

// Nothing when the width or step does not read or a product leaves the
// signed 64-bit range; no reason is given.
std::optional<SolvedFlight> solve_flight(const std::string& section, const job::Flight& flight,
                                         units::Length step_cut);

}  // namespace plyfold::solve
