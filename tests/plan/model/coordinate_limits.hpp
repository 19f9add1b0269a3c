#pragma once
// The ends of the 64-bit coordinate range, for the tests at the limits.
#include <cstdint>
#include <limits>

namespace plyfold::plan::test {

inline constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

}  // namespace plyfold::plan::test
