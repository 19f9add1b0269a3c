#pragma once
// The plank rows of one hard-surface room on the draw list.
//
// Rows are never closer than 4 drawing units: the spacing starts at one
// plank width (8 inches, or one foot for the square grid drawn when the
// plank direction is not known) and doubles, saturating, until it is at
// least that far. Pure: appends to the caller's list, keeps nothing; any
// thread.
#include <cstdint>
#include <optional>

#include "job/sheet.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// `start` doubled (saturating) until it is at least `least`.
units::Length doubled_until(units::Length start, units::Length least);

// Appends the plank lines (class 12) of every floor polygon of the room:
// rows along x or y with their end joints, or, with no direction given, a
// square grid along x then y with no end joints.
void add_plank_lines(const PlanRoom& room, std::optional<job::Axis> direction, std::int64_t num,
                     std::int64_t den, DrawList& list);

}  // namespace figures
}  // namespace plyfold::plan::draw
