/*
 * Builds the plan group of one drawn room in a single pass: the corners and holes are laid on the
 * plan, the lists that depend on the laid outline are gathered, and a PlanRoom is filled and
 * wrapped in a group. A drawn flight of stairs leaves early through its own builder. Area and
 * perimeter come from the solved room and are not measured again on the laid ring.
 */
#include "plan/rooms/drawn_room.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/drawn_lists.hpp"
#include "plan/rooms/place_group.hpp"
#include "plan/rooms/spans.hpp"
#include "plan/rooms/stairs.hpp"

namespace plyfold::plan {
inline namespace rooms {

using geom::PlanPoint;
using units::Length;

namespace {

// Shifts by the anchor and flips y, which reverses the sense in which a ring turns. With ax 100
// and ay 50, a stored point (10, 20) lands at (110, 30).
Ring laid_on_plan(std::span<const PlanPoint> stored, Length ax, Length ay) {
  Ring out;
  out.reserve(stored.size());
  for (const PlanPoint& p : stored)
    out.push_back({base::saturating_add(ax, p.x), base::saturating_sub(ay, p.y)});
  return out;
}

}  // namespace

PlanGroup plan_room_from_drawn(const job::Job& job, const solve::SolvedDrawnRoom& drawn, Length ax,
                               Length ay) {
  Ring corners = laid_on_plan(drawn.corners, ax, ay);
  if (drawn.flight) return drawn_stairs_room(job, drawn, std::move(corners));

  std::vector<Ring> holes;
  holes.reserve(drawn.holes.size());
  for (const auto& hole : drawn.holes) holes.push_back(laid_on_plan(hole, ax, ay));

  const RoomStartPoint start = room_start_point(job, drawn.id, corners);
  // The sense must come from the laid ring, since the flip of y has turned the stored one round;
  // doors and windows are both placed with it.
  const bool positive = geom::shoelace_sum(corners) > 0;

  std::vector<PlanDoor> doors = drawn_doors_placed(drawn.doors, corners, positive, drawn.id);
  Length taken = 0;
  // A door takes no more than the length of its wall: a door 40 wide on a wall of 30 takes 30.
  // Doors that were not placed are missing from the list and take nothing.
  for (const PlanDoor& door : doors)
    taken = base::saturating_add(taken, std::min(door.wall_length, door.width));
  const Length wall_base = base::saturating_sub(drawn.perimeter, taken);

  std::vector<job::OpenWall> open = drawn_open_walls(job.drawn, drawn.id, corners.size());
  std::vector<PlacedSpan> windows = drawn_windows_fitted(job.drawn, drawn.id, corners, positive);

  PlanRoom room;
  room.start_corner = start.corner;
  room.id = drawn.id;
  room.name = drawn.name;
  room.area_text = units::fmt_area(drawn.area);
  room.label = room.name + " " + room.area_text;
  room.perimeter_text = units::length_text_whole_inches(drawn.perimeter);
  room.wall_base_text = units::length_text_whole_inches(wall_base);
  // The walls and the label point read corners and holes, so both have to be worked out before
  // those rings are moved into the room below.
  room.walls = room_walls(corners, holes);
  room.label_point = interior_point(corners, holes);
  room.outline = std::move(corners);
  room.doors = std::move(doors);
  room.windows = std::move(windows);
  room.holes = std::move(holes);
  room.open_walls = std::move(open);
  room.measured_by = drawn.measured_by;
  room.area_hundredths = units::area_hundredths_sf(drawn.area);
  room.area = drawn.area;
  room.perimeter = drawn.perimeter;
  room.wall_base = wall_base;
  room.doors_between = 0;
  room.locked = job::is_locked(job, drawn.id);

  return new_plan_group("drawn " + drawn.id, drawn.id, PlanGroupKind::drawn, job::QuarterTurn::deg0,
                        std::move(room), start.box_point);
}

}  // namespace rooms
}  // namespace plyfold::plan
