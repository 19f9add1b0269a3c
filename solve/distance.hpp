#pragma once
// The one rounding the solver uses for every straight-line distance: the
// square root of the squared distance, to the nearest whole sixteenth.
#include <cstdint>
#include <optional>

namespace plyfold::solve {

// Root of dx^2 + dy^2 rounded to the nearest whole number (an integer sum
// never lies exactly halfway). Nothing when the squared sum reaches 2^126
// or the rounded root does not fit a signed 64-bit value.
std::optional<std::int64_t> rounded_distance(std::uint64_t dx, std::uint64_t dy);

// |a - b| without overflow, whatever the two values.
std::uint64_t abs_difference(std::int64_t a, std::int64_t b);

}  // namespace plyfold::solve
