#pragma once
// The far ends of the plan's coordinates and a float that is no number, for
// the tests that feed the canvas's sums the worst values it can be given.
#include <cstdint>
#include <limits>

namespace plyfold::app::canvas::extremes {

inline constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();
inline constexpr float nan = std::numeric_limits<float>::quiet_NaN();

}  // namespace plyfold::app::canvas::extremes
