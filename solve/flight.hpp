#pragma once
// One measured flight of stairs worked out: the carpet run it needs and
// its areas.
#include <optional>
#include <string>

#include "job/sheet.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// Nothing when the width or step does not read or a product leaves the
// signed 64-bit range; no reason is given.
std::optional<SolvedFlight> solve_flight(const std::string& section, const job::Flight& flight,
                                         units::Length step_cut);

}  // namespace plyfold::solve
