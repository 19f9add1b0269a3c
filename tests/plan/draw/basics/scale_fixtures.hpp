#pragma once
// The drawing scale of one drawing unit to a sixteenth, for the figure tests.
#include "plan/draw/basics/scale.hpp"

namespace plyfold::plan::draw::test {

inline constexpr DrawScale unit_scale{1, 1};

}  // namespace plyfold::plan::draw::test
