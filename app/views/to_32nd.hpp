#pragma once
// A length rounded to the nearest 1/32 of a point, so that the views'
// hand-placed rows land on the same fractions every frame.
//
// Pure; any thread.
#include <cmath>

namespace plyfold::app::views {

inline float to_32nd(float v) { return std::round(v * 32) / 32; }

}  // namespace plyfold::app::views
