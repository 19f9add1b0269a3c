#pragma once
// Small exact questions the solvers answer and the plan, editor and panels
// ask too; none of them needs a solved room.
#include <cstddef>
#include <optional>
#include <string>

#include "job/sheet.hpp"
#include "solve/floor_code.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// The straight-line distance rounded to the nearest sixteenth; nothing
// when it is too far to work out.
std::optional<units::Length> point_distance(units::Length x1, units::Length y1, units::Length x2,
                                            units::Length y2);

// The mark giving an opening's carpet edge: its own when it is a single
// mark, else that of the first opening on the same wall that has one.
std::optional<std::string> opening_carpet_edge(const job::Room& room, std::size_t opening);

}  // namespace plyfold::solve
