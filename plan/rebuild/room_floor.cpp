/*
 * Works out a room's floor area and answers yes-or-no questions about rings and listed pairs, in
 * whole numbers throughout so that no rounding can sway a result. Shapes are united before their
 * areas are added, so floor covered by two shapes counts once. Input that cannot be worked with
 * gives 0, nothing or false.
 */
#include "plan/rebuild/room_floor.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/checked128.hpp"
#include "geom/boolean.hpp"
#include "plan/rooms/overlap_cache.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

// Takes the ring by value because sorting destroys the corner order; once sorted, equal points are
// neighbours.
bool visits_a_point_twice(std::vector<geom::PlanPoint> ring) {
  std::ranges::sort(ring, [](geom::PlanPoint a, geom::PlanPoint b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  return std::ranges::adjacent_find(ring) != ring.end();
}

}  // namespace

base::i128 room_floor_area(const PlanRoom& room) {
  const auto united = geom::union_shapes(room_floor_shapes(room));
  if (!united) return 0;
  base::i128 sum = 0;
  for (const geom::Shape& shape : *united) sum += geom::shape_area(shape);
  return sum;
}

std::optional<geom::Shape> single_outline(std::vector<geom::Shape> shapes) {
  if (shapes.size() != 1) return std::nullopt;
  geom::Shape& shape = shapes.front();
  if (visits_a_point_twice(shape.outline)) return std::nullopt;
  for (const Ring& hole : shape.holes) {
    if (visits_a_point_twice(hole)) return std::nullopt;
  }
  // `shape` is a reference into the vector, so without the move the rings would be copied.
  return std::move(shape);
}

bool corner_is_straight(std::span<const geom::PlanPoint> ring, std::size_t n, std::size_t i) {
  if (n == 0 || n > ring.size() || i >= n) return false;
  // Adding n before taking 1 keeps the unsigned index from wrapping: for i = 0 and n = 4 it gives
  // 3. Neighbours wrap within the first n corners, not the whole ring.
  const geom::PlanPoint p = ring[(i + n - 1) % n];
  const geom::PlanPoint c = ring[i];
  const geom::PlanPoint q = ring[(i + 1) % n];
  using base::i128;
  // Compares the slopes p to c and p to q as products, so nothing is divided. For p (0,0), c
  // (2,2), q (4,4) both sides are -8 and the corner is straight; with c at (2,3) the right side is
  // -12 and it is not. A product that overflows makes the answer false.
  const auto left = base::checked_mul128(i128{c.x} - p.x, i128{p.y} - q.y);
  const auto right = base::checked_mul128(i128{p.x} - q.x, i128{c.y} - p.y);
  return left && right && *left == *right;
}

bool room_corner_is_straight(const PlanRoom& room, std::size_t n, std::size_t i) {
  return corner_is_straight(room.outline, n, i);
}

bool entry_listed(const std::pair<std::string, std::uint64_t>& entry,
                  std::span<const std::pair<std::string, std::uint64_t>> list) {
  return std::ranges::find(list, entry) != list.end();
}

}  // namespace rebuild
}  // namespace plyfold::plan
