#pragma once
// A drawing area's size in whole points, rounded down: a NaN is 0 and a
// size past the integers is held at their ends. Pure; any thread.
#include <cmath>
#include <cstdint>

#include "base/arith.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline std::int64_t floored(float v) {
  if (std::isnan(v)) return 0;
  return base::saturating_i64(std::floor(v));
}

}  // namespace pages
}  // namespace plyfold::report::pdf
