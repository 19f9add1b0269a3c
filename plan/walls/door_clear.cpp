#include "plan/walls/door_clear.hpp"

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/spans.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;

// 1,000 feet: farther than any wall of a room.
constexpr i128 reach = 192000;

units::Length middle(units::Length a, units::Length b) {
  // Adding in 128 bits keeps two large coordinates from overflowing; an odd sum loses its half
  // toward zero, so 10 and 13 give 11.
  return static_cast<units::Length>(base::div_trunc(static_cast<i128>(a) + b, i128{2}));
}

units::Length reach_along(std::int64_t unit) {
  // Unit components are in 1024ths, so 724 gives 724 · 192000 / 1024 = 135750.
  return static_cast<units::Length>(base::div_trunc(static_cast<i128>(unit) * reach, i128{1024}));
}

}  // namespace

std::optional<units::Length> door_clear_distance(const PlanRoom& room, units::Length x1,
                                                 units::Length y1, units::Length x2,
                                                 units::Length y2, units::Length dx,
                                                 units::Length dy) {
  const geom::PlanPoint m{middle(x1, x2), middle(y1, y2)};
  const PlanVector u = unit_direction(dx, dy);
  const geom::PlanPoint far{base::saturating_add(m.x, reach_along(u.x)),
                            base::saturating_add(m.y, reach_along(u.y))};
  const PointPair own{{x1, y1}, {x2, y2}};
  const PointPair line{m, far};
  const std::optional<units::Length> first = first_ring_crossing(room.outline, own, line, m);
  if (!first) return std::nullopt;
  return nearest_ring_crossing(room.outline, own, line, m, *first);
}

}  // namespace plyfold::plan::walls
