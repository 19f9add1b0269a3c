#pragma once
// The steps a stair piece of carpet covers, in words. Any thread.
#include <optional>
#include <string>

#include "layout/records.hpp"

namespace plyfold::layout {

// "1 step", "3 steps", "3 steps + top riser"; none for a piece cut from a
// strip.
std::optional<std::string> cut_steps_text(const LaidPiece& piece);

}  // namespace plyfold::layout
