/*
 * Supports the plan's edits with geometry on outlines and walls, one list rewrite and one floor
 * test. The routines share no state and return new values, leaving their inputs alone. Coordinate
 * sums and differences that would leave 64 bits are held at the ends instead of wrapping.
 * run_along_line rests on two local helpers: one says how far a point is from the line, the other
 * where along it the point falls.
 */
#include "plan/rooms/corner_runs.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/measured_room.hpp"
#include "plan/rooms/overlap_cache.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

// |d × direction| / 1024 truncated, held at the largest 64-bit value.
std::uint64_t distance_from_line(PlanPoint p, PlanPoint at, PlanVector direction) {
  const i128 dx = saturating_sub(p.x, at.x);
  const i128 dy = saturating_sub(p.y, at.y);
  // |direction| is at most 1024 a side, so the products stay far inside.
  const i128 cross = dx * direction.y - dy * direction.x;
  const base::u128 size = base::magnitude128(cross) / 1024;
  constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return size > top ? top : static_cast<std::uint64_t>(size);
}

// (d . direction) / 1024 toward zero, d held at the 64-bit ends; a
// position past them counts as 0.
units::Length position_on_line(PlanPoint p, PlanPoint at, PlanVector direction) {
  const i128 dx = saturating_sub(p.x, at.x);
  const i128 dy = saturating_sub(p.y, at.y);
  const auto along_x = base::checked_mul128(dx, i128{direction.x});
  const auto along_y = base::checked_mul128(dy, i128{direction.y});
  const auto sum = along_x && along_y ? base::checked_add128(*along_x, *along_y) : std::nullopt;
  if (!sum) return 0;
  // Division drops the fraction on both sides of the origin point: -1500 / 1024 gives -1, not -2.
  const i128 along = *sum / 1024;
  const bool fits = along >= std::numeric_limits<units::Length>::min() &&
                    along <= std::numeric_limits<units::Length>::max();
  return fits ? static_cast<units::Length>(along) : 0;
}

}  // namespace

std::vector<PlanPoint> reversed_corner_run(std::span<const PlanPoint> ring, std::size_t start,
                                           std::size_t end, const geom::PlanBox& box, bool in_y) {
  std::vector<PlanPoint> run;
  const std::size_t n = ring.size();
  if (n == 0 || end <= start) return run;
  run.reserve(end - start);
  const units::Length across = saturating_add(box.min_x, box.max_x);
  const units::Length down = saturating_add(box.min_y, box.max_y);
  for (std::size_t k = start; k < end; ++k) {
    // The inner remainder lets k run past n, and the outer one turns n - 0 back into 0: with n =
    // 4, k from 0 to 3 reads corners 0, 3, 2, 1.
    const PlanPoint p = ring[(n - k % n) % n];
    // Mirroring is the sum of the box's two sides minus the coordinate: in a box from x = 2 to 10,
    // x = 3 becomes 9.
    run.push_back(in_y ? PlanPoint{p.x, saturating_sub(down, p.y)}
                       : PlanPoint{saturating_sub(across, p.x), p.y});
  }
  return run;
}

std::optional<AlongSpan> run_along_line(PlanPoint at, PlanVector direction,
                                        std::span<const PlanPoint> a,
                                        std::span<const PlanPoint> b) {
  if (a.empty()) return std::nullopt;
  std::uint64_t band = 0;
  for (const PlanPoint& p : a) band = std::max(band, distance_from_line(p, at, direction));
  // With the line through (0,0) in direction (1024,0) and `a` holding (10,0) and (50,0), band is 0
  // and reach 1. A point (60,1) of `b` then stretches the span to 60, while (70,2) is left out.
  const std::uint64_t reach = band == std::numeric_limits<std::uint64_t>::max() ? band : band + 1;
  const units::Length first = position_on_line(a.front(), at, direction);
  // Seeded from a point of `a` rather than from 0, which would pull the line's origin into the
  // span.
  AlongSpan span{first, first};
  const auto take = [&](PlanPoint p) {
    const units::Length along = position_on_line(p, at, direction);
    span.from = std::min(span.from, along);
    span.to = std::max(span.to, along);
  };
  for (const PlanPoint& p : a) take(p);
  for (const PlanPoint& p : b) {
    if (distance_from_line(p, at, direction) <= reach) take(p);
  }
  return span;
}

std::vector<job::PlacedDoor> replace_placed_door(std::span<const job::PlacedDoor> doors,
                                                 std::size_t index, job::PlacedDoor entry,
                                                 const std::string& room_id,
                                                 std::uint64_t opening) {
  std::vector<job::PlacedDoor> rebuilt;
  rebuilt.reserve(doors.size());
  for (std::size_t i = 0; i < doors.size(); ++i) {
    // Tested before the duplicate check, as the entry at index usually matches the room and
    // opening itself and would be dropped. With entries 0 and 2 for the same door and index 2, the
    // outcome is entry 1 followed by the new one; the order of the rest is kept.
    if (i == index) {
      rebuilt.push_back(entry);
      continue;
    }
    if (doors[i].room == room_id && doors[i].opening == opening) continue;
    rebuilt.push_back(doors[i]);
  }
  return rebuilt;
}

std::optional<PlanRoom> rooms_overlapping_floor(const PlanRoom& room,
                                                std::span<const std::string> ids,
                                                const geom::Shape& shape) {
  // Listed rooms are ruled out by id before their floor shapes are built.
  if (std::ranges::find(ids, room.id) != ids.end()) return std::nullopt;
  const std::vector<geom::Shape> floor = room_floor_shapes(room);
  if (!shapes_overlap(floor, std::span<const geom::Shape>(&shape, 1))) return std::nullopt;
  return room;
}

}  // namespace rooms
}  // namespace plyfold::plan
