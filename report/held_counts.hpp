#pragma once
// Counts the reports show, held at the largest a count may be rather than
// wrapping round. Pure; any thread.
#include <cstdint>
#include <limits>

namespace plyfold::report {

inline constexpr std::uint32_t count_max = std::numeric_limits<std::uint32_t>::max();

inline std::uint32_t add_held(std::uint32_t a, std::uint32_t b) {
  return b > count_max - a ? count_max : a + b;
}

}  // namespace plyfold::report
