/*
 * Tells what made a room from the optional parts it carries, and turns its rings of corners into
 * walls. Each ring's winding is worked out once and handed to every edge, which uses it to pick
 * its inward side; a room's list is the outline's walls with the further rings' appended in order.
 */
#include "plan/model/room.hpp"

#include "base/arith.hpp"
#include "geom/shape.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan {
inline namespace model {

RoomKind room_kind(const PlanRoom& room) {
  if (room.merge.has_value()) return RoomKind::merged;
  if (room.stairs.has_value()) return RoomKind::stairs;
  if (room.measured_by.has_value()) return RoomKind::drawn;
  return RoomKind::measured;
}

namespace {

PlanWall wall_of_edge(geom::PlanPoint start, geom::PlanPoint end, bool ring_positive) {
  // Corners far apart can differ by more than 64 bits hold; a saturated
  // edge still points the right way, which is all the inward vector is for.
  const std::int64_t dx = base::saturating_sub(end.x, start.x);
  const std::int64_t dy = base::saturating_sub(end.y, start.y);
  // Turns the edge a quarter, one way or the other by the winding: an edge from (0, 0) to (160, 0)
  // gives (0, 160) in a positive ring and (0, -160) otherwise.
  const PlanVector inward = ring_positive ? PlanVector{base::saturating_sub(0, dy), dx}
                                          : PlanVector{dy, base::saturating_sub(0, dx)};
  const auto length = solve::point_distance(start.x, start.y, end.x, end.y);
  return PlanWall{
      .label = length ? units::length_text_whole_inches(*length) : std::string("?"),
      .start = start,
      .end = end,
      .inward = inward,
      .changed = false,
  };
}

}  // namespace

std::vector<PlanWall> ring_walls(std::span<const geom::PlanPoint> ring) {
  std::vector<PlanWall> walls;
  const std::size_t n = ring.size();
  if (n == 0) return walls;
  // A ring whose sum is zero counts as not positive.
  const bool positive = geom::shoelace_sum(ring) > 0;
  walls.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    walls.push_back(wall_of_edge(ring[i], ring[(i + 1) % n], positive));
  }
  return walls;
}

std::vector<PlanWall> room_walls(std::span<const geom::PlanPoint> outline,
                                 std::span<const Ring> further_rings) {
  std::vector<PlanWall> walls = ring_walls(outline);
  for (const Ring& ring : further_rings) {
    // Each ring takes its own winding, so a hole may run either way round whatever the outline
    // does.
    std::vector<PlanWall> more = ring_walls(ring);
    walls.insert(walls.end(), more.begin(), more.end());
  }
  return walls;
}

}  // namespace model
}  // namespace plyfold::plan
