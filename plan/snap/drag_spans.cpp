/*
 * Turns rooms into the plain lists that the drag checks compare. room_wall_spans does the geometry
 * for one room, and moved_wall_spans joins its results for the rooms that moving_rooms finds.
 * other_room_floors gives the opposite set, the rooms that stay put.
 */
#include "plan/snap/drag_spans.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"

namespace plyfold::plan::snap {

namespace {

using base::saturating_add;

}  // namespace

// Both comparisons are strict, so walls meeting only at an end do not face each other. At one
// line, 0 to 40 with side 1 and 30 to 60 with side -1 do.
bool face_to_face(const WallSpan& a, const WallSpan& b) {
  return a.vertical == b.vertical && a.side + b.side == 0 && a.at == b.at && a.from < b.to &&
         b.from < a.to;
}

std::int64_t sign_of(std::int64_t v) { return (v > 0) - (v < 0); }

units::Length saturating_magnitude(units::Length v) {
  return v < 0 ? base::saturating_sub(0, v) : v;
}

std::vector<WallSpan> room_wall_spans(const PlanRoom& room, units::Length dx, units::Length dy) {
  std::vector<WallSpan> spans;
  for (std::size_t i = 0; i < room.walls.size(); ++i) {
    const PlanWall& wall = room.walls[i];
    const geom::PlanPoint a{saturating_add(wall.start.x, dx), saturating_add(wall.start.y, dy)};
    const geom::PlanPoint b{saturating_add(wall.end.x, dx), saturating_add(wall.end.y, dy)};
    // A wall from (10, 40) to (10, 0) with an inward x of 1 gives at 10, from 0, to 40 and side
    // -1. Ordering the ends matters, because the overlap tests rely on from < to whichever way the
    // wall runs.
    if (a.x == b.x && wall.inward.x != 0 && a.y != b.y) {
      spans.push_back(
          {a.x, std::min(a.y, b.y), std::max(a.y, b.y), wall.inward.x > 0 ? -1 : 1, 1, i});
    } else if (a.y == b.y && wall.inward.y != 0 && a.x != b.x) {
      spans.push_back(
          {a.y, std::min(a.x, b.x), std::max(a.x, b.x), wall.inward.y > 0 ? -1 : 1, 0, i});
    }
  }
  return spans;
}

std::vector<WallSpan> moved_wall_spans(const Plan& plan, std::span<const std::size_t> picked,
                                       units::Length dx, units::Length dy) {
  std::vector<WallSpan> spans;
  for (const PlanRoom* room : moving_rooms(plan, picked)) {
    const std::vector<WallSpan> own = room_wall_spans(*room, dx, dy);
    // Wall numbers start again at 0 for each room, so in the joined list `wall` does not tell
    // which room a span came from.
    spans.insert(spans.end(), own.begin(), own.end());
  }
  return spans;
}

std::vector<const PlanRoom*> moving_rooms(const Plan& plan, std::span<const std::size_t> picked) {
  std::vector<const PlanRoom*> rooms;
  for (std::size_t g : picked) {
    // A picked number past the end is skipped; one given twice lists its rooms twice.
    if (g >= plan.groups.size()) continue;
    for (const PlanRoom& room : plan.groups[g].rooms) rooms.push_back(&room);
  }
  return rooms;
}

std::vector<ObstacleFloor> other_room_floors(const Plan& plan,
                                             std::span<const std::size_t> picked) {
  std::vector<ObstacleFloor> floors;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    // Rooms of unplaced groups are no obstacle to a drag.
    if (group.kind == PlanGroupKind::unplaced) continue;
    if (std::ranges::find(picked, g) != picked.end()) continue;
    for (const PlanRoom& room : group.rooms) {
      if (auto floor = make_obstacle_floor(room)) floors.push_back(std::move(*floor));
    }
  }
  return floors;
}

}  // namespace plyfold::plan::snap
