/*
 * Turns a solved hand-drawn room into the plan group that shows it. The stored corners are first
 * laid around an anchor, and the start point, ring sense, doors, windows and walls are worked out
 * on those laid corners. A flight of stairs leaves early for its own builder. Doors are placed
 * before the wall base is measured, because what they take up comes off the perimeter.
 */
#include "plan/drawn_room.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/lookup.hpp"
#include "plan/box_start.hpp"
#include "plan/doors.hpp"
#include "plan/geometry.hpp"
#include "plan/job_words.hpp"
#include "plan/place_group.hpp"
#include "plan/room.hpp"
#include "plan/spans.hpp"
#include "plan/stairs.hpp"

namespace plyfold::plan {

using geom::PlanPoint;
using units::Length;

namespace {

Ring laid_on_plan(std::span<const PlanPoint> stored, Length ax, Length ay) {
  Ring out;
  out.reserve(stored.size());
  // With the anchor at (100, 200), a stored (10, 30) lands at (110, 170). Mirroring y turns the
  // ring's sense round, so the sense has to be read from the laid corners, not from the stored
  // ones.
  for (const PlanPoint& p : stored)
    out.push_back({base::saturating_add(ax, p.x), base::saturating_sub(ay, p.y)});
  return out;
}

}  // namespace

std::vector<job::OpenWall> drawn_open_walls(const std::optional<std::vector<job::OpenWall>>& open,
                                            std::span<const PlanPoint> corners) {
  std::vector<job::OpenWall> out;
  if (!open) return out;
  for (const job::OpenWall& wall : *open) {
    if (wall.wall < corners.size()) out.push_back(wall);
  }
  return out;
}

std::vector<PlacedSpan> drawn_room_windows(const std::optional<std::vector<job::DrawnRoom>>& drawn,
                                           std::string_view id, std::span<const PlanPoint> corners,
                                           bool positive) {
  std::vector<PlacedSpan> out;
  if (!drawn) return out;
  const auto room = std::ranges::find(*drawn, id, &job::DrawnRoom::id);
  if (room == drawn->end() || !room->windows) return out;
  for (std::size_t i = 0; i < room->windows->size(); ++i) {
    // The number passed on is the place in the room's list, not in the result: when window 1 of
    // three does not fit, the other two stay 0 and 2.
    SpanRecord record = span_record_of((*room->windows)[i], i);
    record.room = room->id;
    if (auto span = place_door_on_wall(corners, positive, std::move(record))) {
      out.push_back(std::move(*span));
    }
  }
  return out;
}

PlanGroup plan_room_from_drawn(const job::Job& job, const solve::SolvedDrawnRoom& drawn, Length ax,
                               Length ay) {
  Ring corners = laid_on_plan(drawn.corners, ax, ay);
  if (drawn.flight) return drawn_stairs_room(job, drawn, std::move(corners));

  std::vector<Ring> holes;
  holes.reserve(drawn.holes.size());
  for (const auto& hole : drawn.holes) holes.push_back(laid_on_plan(hole, ax, ay));

  const RoomStartPoint start = room_start_point(job, drawn.id, corners);
  const bool positive = geom::shoelace_sum(corners) > 0;

  std::vector<PlanDoor> doors;
  Length taken = 0;
  for (const solve::SolvedDrawnDoor& door : drawn.doors) {
    std::optional<PlanDoor> placed = plan_door_for_drawn_room(corners, positive, drawn.id, door);
    if (!placed) continue;
    // A door wider than its wall takes only the wall's length: 48 on a wall of 40 takes 40, so a
    // perimeter of 640 leaves 600 of wall base. A door that could not be placed takes nothing.
    taken = base::saturating_add(taken, std::min(placed->wall_length, placed->width));
    doors.push_back(std::move(*placed));
  }
  const Length wall_base = base::saturating_sub(drawn.perimeter, taken);

  const auto index = job::find_drawn_room(job, drawn.id);
  std::vector<job::OpenWall> open =
      index ? drawn_open_walls((*job.drawn)[*index].open, corners) : std::vector<job::OpenWall>{};
  // Two corners enclose nothing, so there is no inside for a window to face.
  std::vector<PlacedSpan> windows = corners.size() > 2
                                        ? drawn_room_windows(job.drawn, drawn.id, corners, positive)
                                        : std::vector<PlacedSpan>{};

  PlanRoom room;
  room.start_corner = start.corner;
  room.id = drawn.id;
  room.name = drawn.name;
  room.area_text = units::fmt_area(drawn.area);
  room.label = room.name + " " + room.area_text;
  room.perimeter_text = units::length_text_whole_inches(drawn.perimeter);
  room.wall_base_text = units::length_text_whole_inches(wall_base);
  // Walls and label point both read the corners and holes, so they must be worked out before the
  // moves below give those rings away.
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

  return new_plan_group("drawn " + drawn.id, drawn.id, PlanGroupKind::drawn, 0, std::move(room),
                        start.box_point);
}

}  // namespace plyfold::plan
