#pragma once
// The picture of a room measured from its start corner: which way x and y
// grow from the corner, and one mark per wall line across the room with
// its distance from the corner in whole inches.
#include <cstddef>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rooms {

struct StartMarks {
  StartMarkRecord record;
  std::vector<PlanMark> marks;  // x lines first, then y lines, each ascending

  bool operator==(const StartMarks&) const = default;
};

// Reads the room's id, outline and holes only. The start point's own lines
// get no mark; lines on either side get their distance as a positive number.
StartMarks start_mark(const PlanRoom& room, std::size_t room_index, std::size_t corner_index,
                      geom::PlanPoint start);

// The start the room would get at a corner (one of its outline's, or a
// corner of its box, at that plan point): its two arrow directions, each
// toward the middle of the room's box. Nothing is changed.
struct CornerStart {
  PlanVector x_direction{1, 0};
  PlanVector y_direction{0, 1};

  bool operator==(const CornerStart&) const = default;
};
CornerStart start_at_corner(const PlanRoom& room, geom::PlanPoint corner);

}  // namespace rooms
}  // namespace plyfold::plan
