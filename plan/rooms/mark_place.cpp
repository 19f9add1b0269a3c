/*
 * Finds where a mark belongs in a group by trying a fixed chain of matches: a door tied to it by
 * id, a wall lying on its line, a corner on the line, a wall crossing the line, and last a spot on
 * the group's bounds. The index files doors, level and upright walls, and corners beforehand, so
 * the first three tries are lookups, while the crossing try scans the walls. A room filter narrows
 * each of these searches, and place_mark_in_group chooses the filter and may search twice. The
 * index refers to rooms, doors and walls by position, so it fits only the group it was built from,
 * unchanged.
 */
#include "plan/rooms/mark_place.hpp"

#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using geom::PlanPoint;

bool is_x_mark(const PlanMark& mark) { return mark.axis == job::Axis::x; }

// The coordinate a mark's line fixes, and the one that runs along it.
std::int64_t along_axis(PlanPoint p, bool x_mark) { return x_mark ? p.x : p.y; }
std::int64_t across_axis(PlanPoint p, bool x_mark) { return x_mark ? p.y : p.x; }

PlanVector reversed(PlanVector v) {
  return {base::saturating_sub(0, v.x), base::saturating_sub(0, v.y)};
}

// Builders keep a wall's inward vector at whatever length its edge gave;
// a spot's direction is read as a 1/1024 direction, so it is scaled here.
PlanVector wall_direction(const PlanWall& wall) {
  return unit_direction(wall.inward.x, wall.inward.y);
}

MarkSpot spot_at(std::size_t room, PlanPoint first, PlanPoint second, PlanPoint middle,
                 PlanVector direction, MarkSpotKind kind) {
  MarkSpot spot;
  spot.room = room;
  spot.first_end = first;
  spot.second_end = second;
  spot.middle = middle;
  spot.direction = direction;
  spot.kind = kind;
  return spot;
}

std::optional<MarkSpot> opening_spot(const PlanGroup& group, const PlanItemIndex& index,
                                     const PlanMark& mark, const RoomFilter& filter) {
  // The measure sheet ties a mark to its door through the door's edge mark
  // id.
  const auto listed = index.doors.find(mark.id);
  if (listed == index.doors.end()) return std::nullopt;
  // Several doors may carry the same id; the first one listed in a room the filter lets through is
  // taken.
  for (const PlanItemIndex::DoorRef ref : listed->second) {
    if (!filter(ref.room)) continue;
    const PlanDoor& door = group.rooms[ref.room].doors[ref.door];
    // A door without a span of its own is marked over its whole wall, and span_known tells the two
    // cases apart.
    const PlanPoint first = door.span ? door.span->start : door.wall_start;
    const PlanPoint second = door.span ? door.span->end : door.wall_end;
    MarkSpot spot = spot_at(ref.room, first, second, midpoint_toward_zero(first, second),
                            door.normal, MarkSpotKind::opening);
    spot.span_known = door.span.has_value();
    spot.door_index = ref.door;
    return spot;
  }
  return std::nullopt;
}

std::optional<MarkSpot> wall_on_line_spot(const PlanGroup& group, const PlanItemIndex& index,
                                          const PlanMark& mark, const RoomFilter& filter) {
  // An x mark fixes x, so it is looked up among the walls whose two ends share an x. The match is
  // exact, with no tolerance.
  const auto& lines = is_x_mark(mark) ? index.walls_x : index.walls_y;
  const auto listed = lines.find(mark.coordinate);
  if (listed == lines.end()) return std::nullopt;
  std::optional<MarkSpot> best;
  std::uint64_t best_length = 0;
  for (const PlanItemIndex::WallRef ref : listed->second) {
    if (!filter(ref.room)) continue;
    const PlanWall& wall = group.rooms[ref.room].walls[ref.wall];
    const std::uint64_t length =
        base::saturating_add_u(base::magnitude(base::saturating_sub(wall.end.x, wall.start.x)),
                               base::magnitude(base::saturating_sub(wall.end.y, wall.start.y)));
    // The longest wall wins, and one of equal length does not replace it, so a tie goes to the
    // wall filed first. Testing best as well lets a wall of length 0 be taken when there is no
    // other.
    if (best && length <= best_length) continue;
    best = spot_at(ref.room, wall.start, wall.end, midpoint_toward_zero(wall.start, wall.end),
                   wall_direction(wall), MarkSpotKind::wall);
    best_length = length;
  }
  return best;
}

// Pointing into the floor from a corner: against the sum of the outward
// normals of its two edges, falling back to the incoming edge alone where
// the two cancel.
PlanVector corner_direction(std::span<const PlanPoint> ring, std::size_t i, bool positive) {
  const std::size_t n = ring.size();
  const PlanPoint corner = ring[i];
  // Adding n before taking 1 away keeps the unsigned index from wrapping at corner 0: with four
  // corners, the one before corner 0 is 3 and the one after it is 1.
  const PlanPoint prev = ring[(i + n - 1) % n];
  const PlanPoint next = ring[(i + 1) % n];
  const auto outward = [positive](PlanPoint from, PlanPoint to) {
    const std::int64_t dx = base::saturating_sub(to.x, from.x);
    const std::int64_t dy = base::saturating_sub(to.y, from.y);
    return positive ? unit_direction(dy, base::saturating_sub(0, dx))
                    : unit_direction(base::saturating_sub(0, dy), dx);
  };
  const PlanVector in = outward(prev, corner);
  const PlanVector out = outward(corner, next);
  // On a positive ring that comes from (0, 0) to (10, 0) and goes on to (10, 10), the outward
  // normals point to -y and +x. The reversed sum then points to -x and +y, into the floor.
  const PlanVector sum{base::saturating_add(in.x, out.x), base::saturating_add(in.y, out.y)};
  if (sum != PlanVector{0, 0}) return reversed(sum);
  if (in != PlanVector{0, 0}) return reversed(in);
  // Reached only when neither edge gives a direction, so that the spot still has one.
  return {0, 1};
}

std::optional<MarkSpot> corner_spot(const PlanItemIndex& index, const PlanMark& mark,
                                    const RoomFilter& filter) {
  const auto& lines = is_x_mark(mark) ? index.corners_x : index.corners_y;
  const auto listed = lines.find(mark.coordinate);
  if (listed == lines.end()) return std::nullopt;
  // Takes the first listed corner that passes the filter; all three points of the spot are that
  // corner.
  for (const PlanItemIndex::CornerRef& ref : listed->second) {
    if (!filter(ref.room)) continue;
    const PlanPoint at = ref.ring[ref.corner];
    return spot_at(ref.room, at, at, at, corner_direction(ref.ring, ref.corner, ref.positive),
                   MarkSpotKind::corner);
  }
  return std::nullopt;
}

// Where the wall crosses the mark's line, along the line; nothing when the
// wall misses the line, lies on it, or is too long to work out in 64 bits.
std::optional<std::int64_t> crossing_on_line(const PlanWall& wall, std::int64_t coordinate,
                                             bool x_mark) {
  const std::int64_t a1 = along_axis(wall.start, x_mark);
  const std::int64_t a2 = along_axis(wall.end, x_mark);
  const std::int64_t lo = a1 < a2 ? a1 : a2;
  const std::int64_t hi = a1 < a2 ? a2 : a1;
  // Both ends count, so a wall that only touches the line with an end still crosses it. Turning
  // away equal ends also keeps the division below from dividing by zero.
  if (coordinate < lo || coordinate > hi || a1 == a2) return std::nullopt;
  const std::int64_t o1 = across_axis(wall.start, x_mark);
  const std::int64_t o2 = across_axis(wall.end, x_mark);
  const auto span = base::checked_sub(a2, a1);
  const auto reach = base::checked_sub(coordinate, a1);
  const auto rise = base::checked_sub(o2, o1);
  if (!span || !reach || !rise) return std::nullopt;
  // The product is formed in 128 bits and divided last, so it neither overflows nor loses the
  // fraction early. For a wall from (0, 0) to (10, 30) and an x mark at 4, this is 4 * 30 / 10 =
  // 12, and the crossing lies at y 12.
  const base::i128 step =
      base::div_trunc(static_cast<base::i128>(*reach) * *rise, static_cast<base::i128>(*span));
  const base::i128 at = static_cast<base::i128>(o1) + step;
  if (at < std::numeric_limits<std::int64_t>::min() ||
      at > std::numeric_limits<std::int64_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(at);
}

std::optional<MarkSpot> crossing_spot(const PlanGroup& group, const PlanMark& mark,
                                      const RoomFilter& filter) {
  const bool x_mark = is_x_mark(mark);
  std::optional<MarkSpot> best;
  std::int64_t best_across = 0;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!filter(r)) continue;
    for (const PlanWall& wall : group.rooms[r].walls) {
      const auto across = crossing_on_line(wall, mark.coordinate, x_mark);
      // Keeps the crossing with the smallest coordinate along the line, whatever the wall's
      // length; on a tie the earlier wall stays.
      if (!across || (best && *across >= best_across)) continue;
      const PlanPoint middle =
          x_mark ? PlanPoint{mark.coordinate, *across} : PlanPoint{*across, mark.coordinate};
      // The ends are those of the wall but the middle is the crossing point, so it need not lie
      // halfway between them.
      best = spot_at(r, wall.start, wall.end, middle, wall_direction(wall), MarkSpotKind::crossing);
      best_across = *across;
    }
  }
  return best;
}

// Last resort that cannot fail: the mark keeps its own coordinate and sits at the lower bound of
// the group on the other axis, pointing towards growing coordinates. No room is set, which
// place_mark_in_group tests for.
MarkSpot nowhere_spot(const PlanGroup& group, const PlanMark& mark) {
  MarkSpot spot;
  if (is_x_mark(mark)) {
    spot.middle = {mark.coordinate, group.bounds.min_y};
    spot.direction = {0, 1};
  } else {
    spot.middle = {group.bounds.min_x, mark.coordinate};
    spot.direction = {1, 0};
  }
  spot.first_end = spot.middle;
  spot.second_end = spot.middle;
  spot.kind = MarkSpotKind::nowhere;
  return spot;
}

bool counts_from_own_corner(const PlanGroup& group, std::size_t room) {
  return room < group.rooms.size() && group.rooms[room].start_corner.has_value();
}

}  // namespace

// Entries are filed room by room and in list order, and the lookups that take the first match or
// settle ties rely on that order.
PlanItemIndex plan_item_index(const PlanGroup& group) {
  PlanItemIndex index;
  std::unordered_set<std::int64_t> seen_x;
  std::unordered_set<std::int64_t> seen_y;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    const PlanRoom& room = group.rooms[r];
    for (std::size_t d = 0; d < room.doors.size(); ++d) {
      if (const auto& id = room.doors[d].edge_text) index.doors[*id].push_back({r, d});
    }
    for (std::size_t w = 0; w < room.walls.size(); ++w) {
      const PlanWall& wall = room.walls[w];
      // A wall of no length passes both tests and is filed under both axes. A slanted wall passes
      // neither and can be matched only through its corners or a crossing.
      if (wall.start.x == wall.end.x) index.walls_x[wall.start.x].push_back({r, w});
      if (wall.start.y == wall.end.y) index.walls_y[wall.start.y].push_back({r, w});
    }
    // Cleared for each room and not for each ring, so a coordinate is filed once per room, at the
    // first corner that has it. Corners with x 0, 10, 10, 0 file x 0 and x 10 once each, and a
    // later ring of the room adds neither again.
    seen_x.clear();
    seen_y.clear();
    for_each_floor_ring(room, [&](std::span<const PlanPoint> ring) {
      std::optional<bool> positive;
      const auto file = [&](std::unordered_set<std::int64_t>& seen, auto& lines, std::int64_t at,
                            std::size_t i) {
        if (!seen.insert(at).second) return;
        // The sense is worked out once per ring, and only when the ring has a corner to file.
        if (!positive) positive = ring_cross_sum(ring, 0) > 0;
        lines[at].push_back({r, ring, i, *positive});
      };
      for (std::size_t i = 0; i < ring.size(); ++i) {
        file(seen_x, index.corners_x, ring[i].x, i);
        file(seen_y, index.corners_y, ring[i].y, i);
      }
    });
  }
  return index;
}

MarkSpot locate_plan_item(const PlanGroup& group, const PlanItemIndex& index, const PlanMark& mark,
                          const RoomFilter& filter) {
  // The order decides the result: a door tied by id wins even when a wall lies exactly on the
  // mark's line, and a crossing counts only when no wall or corner does.
  if (auto spot = opening_spot(group, index, mark, filter)) return *spot;
  if (auto spot = wall_on_line_spot(group, index, mark, filter)) return *spot;
  if (auto spot = corner_spot(index, mark, filter)) return *spot;
  if (auto spot = crossing_spot(group, mark, filter)) return *spot;
  return nowhere_spot(group, mark);
}

// Builds a new index on each call; for many marks of one group, build it once and use the overload
// that takes it.
MarkSpot locate_plan_item(const PlanGroup& group, const PlanMark& mark, const RoomFilter& filter) {
  return locate_plan_item(group, plan_item_index(group), mark, filter);
}

MarkSpot place_mark_in_group(const PlanGroup& group, const PlanMark& mark) {
  return place_mark_in_group(group, plan_item_index(group), mark);
}

MarkSpot place_mark_in_group(const PlanGroup& group, const PlanItemIndex& index,
                             const PlanMark& mark) {
  const RoomFilter from_section_start = [&group](std::size_t r) {
    return !counts_from_own_corner(group, r);
  };
  // A mark with a room of its own is searched for in that room alone. If nothing there matches, it
  // ends at the group's bounds without trying other rooms, and fell_back is not set here.
  if (mark.room_index) {
    const std::size_t own = *mark.room_index;
    return locate_plan_item(group, index, mark, [own](std::size_t r) { return r == own; });
  }
  if (mark.own_start_skip) {
    MarkSpot spot = locate_plan_item(group, index, mark, from_section_start);
    spot.fell_back = spot.kind == MarkSpotKind::crossing || spot.kind == MarkSpotKind::nowhere;
    return spot;
  }
  MarkSpot first = locate_plan_item(group, index, mark, [](std::size_t) { return true; });
  // A first hit stands when it names no room or a room without a start corner of its own.
  // Otherwise the search is repeated without the rooms that have one.
  if (!first.room || !counts_from_own_corner(group, *first.room)) return first;
  MarkSpot again = locate_plan_item(group, index, mark, from_section_start);
  // Only a door, wall or corner replaces the first hit. If the first search found a wall in a room
  // with its own start corner and the second only a crossing elsewhere, the wall is returned with
  // fell_back set.
  if (again.kind == MarkSpotKind::opening || again.kind == MarkSpotKind::wall ||
      again.kind == MarkSpotKind::corner) {
    return again;
  }
  first.fell_back = true;
  return first;
}

}  // namespace rooms
}  // namespace plyfold::plan
