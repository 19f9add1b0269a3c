/*
 * Works out where a dragged door lands on its wall, and moves it there in the plan. Positions are
 * reduced to distances from the wall's start along a unit direction in 1024ths, so snapping and
 * overlap become comparisons on one axis. A drag gathers snap candidates from the wall's ends,
 * closets and facing doors, picks the nearest or falls back to whole inches, then tests the result
 * against what is already on the wall. The drag only reads the plan; sliding is the separate step
 * that writes the offset, centre and span and refreshes what follows from them.
 */
#include "plan/walls/door_drag.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/totals.hpp"
#include "plan/rooms/doors_between.hpp"
#include "plan/snap/drag_spans.hpp"
#include "plan/walls/query_checks.hpp"

namespace plyfold::plan::walls {

namespace {

using units::Length;

// ((point - origin) · v) / 1024, toward zero.
Length along(geom::PlanPoint origin, geom::PlanPoint point, PlanVector v) {
  // The products are taken in 128 bits, where 64 could overflow. With v = (1024, 0), a point 100
  // to the right of the origin gives 100.
  const base::i128 dx = base::saturating_sub(point.x, origin.x);
  const base::i128 dy = base::saturating_sub(point.y, origin.y);
  return base::saturate_to_i64((dx * v.x + dy * v.y) / 1024);
}

Length scaled(std::int64_t component, Length d) {
  return base::saturate_to_i64(static_cast<base::i128>(component) * d / 1024);
}

geom::PlanPoint step(geom::PlanPoint from, PlanVector v, Length d) {
  return {base::saturating_add(from.x, scaled(v.x, d)),
          base::saturating_add(from.y, scaled(v.y, d))};
}

// Runs from wall_start to wall_end, the same sense in which offsets along the wall are counted;
// swapping the ends would mirror every position.
PlanVector wall_direction(const PlanDoor& door) {
  return unit_direction(base::saturating_sub(door.wall_end.x, door.wall_start.x),
                        base::saturating_sub(door.wall_end.y, door.wall_start.y));
}

// Checks group, room and opening in turn, so a stale reference gives null. The pointer aims into
// the plan and lasts only as long as its door lists stay unchanged.
const PlanDoor* find_door(const Plan& plan, RoomRef ref, std::size_t opening) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  const PlanRoom& room = group.rooms[ref.room];
  if (opening >= room.doors.size()) return nullptr;
  return &room.doors[opening];
}

// Tests the endless line through a and b, not the stretch between them. A cross product that
// overflows counts as not on the line.
bool on_line(geom::PlanPoint a, geom::PlanPoint b, geom::PlanPoint p) {
  const WidePoint ab{static_cast<base::i128>(b.x) - a.x, static_cast<base::i128>(b.y) - a.y};
  const WidePoint ap{static_cast<base::i128>(p.x) - a.x, static_cast<base::i128>(p.y) - a.y};
  const std::optional<base::i128> cross = checked_cross(ab, ap);
  return cross && *cross == 0;
}

// Adds the snap spots one room offers. Each candidate holds the start the door would take, then
// the kind, then the point on the wall where the guide is drawn; starts that fall off the wall are
// left for nearest_door_snap to drop.
void add_room_candidates(std::vector<DoorSnapCandidate>& candidates, const PlanRoom& room,
                         bool own_room, const PlanDoor& door, PlanVector dir, Length wall,
                         Length thickness) {
  const Length w = door.width;
  const PlanVector n = door.normal;
  for (const Ring& closet : room.closet_outlines) {
    for (const geom::PlanPoint& c : closet) {
      // The corner's distance from the wall line, on either side; it counts up to the wall's
      // thickness plus 1, the 1 allowing for rounding.
      const Length d = along(door.wall_start, c, n);
      if (snap::saturating_magnitude(d) > base::saturating_add(thickness, 1)) continue;
      const Length a = along(door.wall_start, c, dir);
      if (a < 0 || a > wall) continue;
      // Either edge of the door can meet the corner: with the corner at 600 and a width of 480,
      // the door starts at 600 or at 120.
      candidates.push_back({a, door_snap_closet, a});
      candidates.push_back({base::saturating_sub(a, w), door_snap_closet, a});
    }
  }
  if (own_room) return;
  for (const PlanDoor& other : room.doors) {
    if (!other.span) continue;
    // A negative dot product means the two doors face opposite ways, as on the two sides of one
    // wall; doors at right angles give 0 and are skipped.
    const base::i128 facing = static_cast<base::i128>(other.normal.x) * n.x +
                              static_cast<base::i128>(other.normal.y) * n.y;
    if (facing >= 0) continue;
    // Measured against the normal, so a door on the wall's other face comes out at about the
    // thickness: at 72 thick, both ends must lie between 71 and 73.
    const Length e1 = base::saturating_sub(0, along(door.wall_start, other.span->start, n));
    const Length e2 = base::saturating_sub(0, along(door.wall_start, other.span->end, n));
    if (snap::saturating_magnitude(base::saturating_sub(e1, thickness)) > 1 ||
        snap::saturating_magnitude(base::saturating_sub(e2, thickness)) > 1) {
      continue;
    }
    const base::i128 a1 = along(door.wall_start, other.span->start, dir);
    const base::i128 a2 = along(door.wall_start, other.span->end, dir);
    // Lines up the two middles: a span from 200 to 520 has its middle at 360, so a door 288 wide
    // starts at 216.
    const Length m = base::saturate_to_i64((a1 + a2) / 2);
    candidates.push_back({base::saturating_sub(m, w / 2), door_snap_centred, m});
  }
}

}  // namespace

DoorDragResult drag_door_along_wall(const Plan& plan, RoomRef ref, std::size_t opening, Length u,
                                    Length fallback, Length r) {
  DoorDragResult no_door;
  no_door.kind = door_no_door;
  const PlanDoor* found = find_door(plan, ref, opening);
  if (found == nullptr) return no_door;
  const PlanDoor& door = *found;
  const Length wall = door.wall_length;
  const Length w = door.width;
  // The largest start that keeps the door on its wall. Zero is allowed, for a door as wide as the
  // wall; below zero it cannot fit, and the clamps further down would get bounds in the wrong
  // order.
  const Length room_left = base::saturating_sub(wall, w);
  if (room_left < 0) return no_door;
  const Length thickness = plan.wall_thickness;
  const PlanVector dir = wall_direction(door);

  // Stops 64 sixteenths (4 inches) from either end: on a wall of 1600 with a door of 480, the
  // starts are 64 and 1056, the second with its guide at 1536.
  std::vector<DoorSnapCandidate> candidates{
      {64, door_snap_wall_end, 64},
      {base::saturating_sub(room_left, 64), door_snap_wall_end, base::saturating_sub(wall, 64)}};
  const bool own_unplaced = group_is_not_placed(plan.groups[ref.group]);
  // Pass 0 is the own group and pass k is group k - 1, hence the <=. Going first matters, because
  // an exact tie keeps the earlier candidate.
  for (std::size_t pass = 0; pass <= plan.groups.size(); ++pass) {
    // The own group first, then every other in plan order.
    std::size_t g = ref.group;
    if (pass > 0) {
      g = pass - 1;
      if (g == ref.group) continue;
      // Coordinates are compared across groups only when both are placed.
      if (own_unplaced || group_is_not_placed(plan.groups[g])) continue;
    }
    const PlanGroup& group = plan.groups[g];
    for (std::size_t i = 0; i < group.rooms.size(); ++i) {
      const bool own_room = g == ref.group && i == ref.room;
      add_room_candidates(candidates, group.rooms[i], own_room, door, dir, wall, thickness);
    }
  }

  DoorDragResult result;
  const std::optional<DoorSnapCandidate> winner = nearest_door_snap(candidates, room_left, u, r);
  if (winner) {
    result.at = winner->position;
    result.kind = winner->kind;
    result.snapped = true;
  } else {
    // The last whole inch that fits: with room_left 1125, top is 1120, so a u of 1130, which
    // rounds to 1136, comes back to 1120.
    const Length top = room_left - room_left % 16;
    result.at = std::clamp<Length>(round_to_inch(u), 0, top);
    result.kind = door_snap_none;
  }
  const Length end = base::saturating_add(result.at, w);
  bool refused = false;
  for (const AlongSpan& taken : door.wall_spans) {
    if (taken.from < end && result.at < taken.to) refused = true;
  }
  const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
  // A refused spot is not swapped for the next best snap; the door goes to the fallback, held on
  // the wall.
  if (refused || door_overlaps_opening(room.doors, opening, door.wall_start, door.wall_end, dir,
                                       result.at, w)) {
    DoorDragResult stay;
    stay.at = std::clamp<Length>(fallback, 0, room_left);
    return stay;
  }
  // The tick is drawn at the source, which differs from the door's start when its far edge or
  // middle is what snapped.
  if (result.snapped) {
    result.guide = wall_cross_tick(door.wall_start, dir, winner->source, thickness, door.normal);
  }
  return result;
}

bool door_overlaps_opening(std::span<const PlanDoor> doors, std::size_t own,
                           geom::PlanPoint wall_start, geom::PlanPoint wall_end,
                           PlanVector direction, Length start, Length width) {
  for (std::size_t i = 0; i < doors.size(); ++i) {
    const PlanDoor& other = doors[i];
    if (i == own || !other.span) continue;
    // A wall may be recorded from either end. Failing that, a door still counts when both ends of
    // its span lie on this wall's line.
    const bool same_ends = (other.wall_start == wall_start && other.wall_end == wall_end) ||
                           (other.wall_start == wall_end && other.wall_end == wall_start);
    const bool on_wall_line = on_line(wall_start, wall_end, other.span->start) &&
                              on_line(wall_start, wall_end, other.span->end);
    if (!same_ends && !on_wall_line) continue;
    const Length a = along(wall_start, other.span->start, direction);
    const Length b = along(wall_start, other.span->end, direction);
    // A door recorded the other way round has its end before its start on this axis, so the two
    // are put in order first.
    const Length lo = std::min(a, b);
    const Length hi = std::max(a, b);
    // Touching is no overlap: a door from 100 to 150 beside one from 150 to 200 gives 150 < 150,
    // which is false.
    if (start < hi && lo < base::saturating_add(start, width)) return true;
  }
  return false;
}

std::optional<DoorSnapCandidate> nearest_door_snap(std::span<const DoorSnapCandidate> candidates,
                                                   Length room, Length u, Length r) {
  // The sign of r is ignored, and a candidate exactly at the reach still counts.
  const Length reach = snap::saturating_magnitude(r);
  std::optional<DoorSnapCandidate> best;
  Length best_distance = 0;
  for (const DoorSnapCandidate& c : candidates) {
    if (c.position < 0 || c.position > room) continue;
    const Length distance = snap::saturating_magnitude(base::saturating_sub(c.position, u));
    if (distance > reach) continue;
    // On equal distance the lower kind value wins; if the kinds match too, the first one stays.
    if (!best || distance < best_distance || (distance == best_distance && c.kind < best->kind)) {
      best = c;
      best_distance = distance;
    }
  }
  return best;
}

void slide_door_in_plan(Plan& plan, RoomRef ref, std::size_t opening, Length d) {
  // This check makes the unchecked indexing below valid. The offset d is used as given, neither
  // clamped nor tested for overlap.
  if (find_door(plan, ref, opening) == nullptr) return;
  PlanDoor& door = plan.groups[ref.group].rooms[ref.room].doors[opening];
  const PlanVector dir = wall_direction(door);
  const Length w = door.width;
  door.placed_offset = d;
  door.centre = step(door.wall_start, dir, base::saturating_add(d, w / 2));
  door.span = PointPair{step(door.wall_start, dir, d),
                        step(door.wall_start, dir, base::saturating_add(d, w))};
  // Links and totals are refreshed last, once the door's own fields agree with one another.
  link_doors_between_rooms(plan.groups, plan.wall_thickness);
  refresh_total_base_text(plan);
}

std::optional<std::array<geom::PlanPoint, 4>> door_box_polygon(const Plan& plan,
                                                               std::string_view room_id,
                                                               std::size_t opening) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      // The first room with the id settles the answer; an opening out of range or a door with no
      // span gives nothing.
      if (room.id != room_id) continue;
      if (opening >= room.doors.size() || !room.doors[opening].span) return std::nullopt;
      const PlanDoor& door = room.doors[opening];
      const PlanVector n = door.normal;
      // The box reaches 192 sixteenths (12 inches) along the normal and the wall's thickness the
      // other way: for a normal of (0, 1024) and 72 thick, y runs from 192 to -72 around the span.
      const PlanVector out{scaled(n.x, 192), scaled(n.y, 192)};
      const PlanVector in{scaled(base::saturating_sub(0, n.x), plan.wall_thickness),
                          scaled(base::saturating_sub(0, n.y), plan.wall_thickness)};
      const auto plus = [](geom::PlanPoint p, PlanVector v) {
        return geom::PlanPoint{base::saturating_add(p.x, v.x), base::saturating_add(p.y, v.y)};
      };
      const geom::PlanPoint near = door.span->start;
      const geom::PlanPoint far = door.span->end;
      // The corners go round the box in order, so its edges do not cross.
      return std::array{plus(near, out), plus(far, out), plus(far, in), plus(near, in)};
    }
  }
  return std::nullopt;
}

}  // namespace plyfold::plan::walls
