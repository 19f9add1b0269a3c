#pragma once
// One inch in the plan's sixteenths, for the property tests' measures.
#include "units/length.hpp"

namespace plyfold::app::props::test_lengths {

inline constexpr units::Length inch = units::sixteenths_per_inch;

}  // namespace plyfold::app::props::test_lengths
