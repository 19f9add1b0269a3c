#pragma once
// How far the floor runs clear straight in front of a door, for sizing the
// door symbol's leaf: from the middle of its span along a direction to the
// nearest wall of the room's outline the line meets. Pure; any thread.
#include <optional>

#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// The distance in sixteenths from the span's middle along (dx, dy) to the
// nearest outline wall met within 1,000 feet, the door's own wall skipped
// when the span is that whole edge; nothing when no wall is met or the
// direction is (0, 0). Only the direction of (dx, dy) counts.
std::optional<units::Length> door_clear_distance(const PlanRoom& room, units::Length x1,
                                                 units::Length y1, units::Length x2,
                                                 units::Length y2, units::Length dx,
                                                 units::Length dy);

}  // namespace plyfold::plan::walls
