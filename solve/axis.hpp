#pragma once
// The solver's few questions about an axis, kept in one place.
#include "job/sheet.hpp"

namespace plyfold::solve {

inline bool is_x(job::Axis axis) { return axis == job::Axis::x; }

}  // namespace plyfold::solve
