/*
 * Works out products of plan vectors with an overflow check at each step, and turns the direction
 * of an edge into its normal.
 */
#include "plan/rooms/exact_products.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan {
inline namespace rooms {

using base::i128;

std::optional<i128> exact_cross(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto p = base::checked_mul128(ax, by);
  const auto q = base::checked_mul128(ay, bx);
  // Both products have to fit by themselves, so two huge terms that would cancel still give
  // nothing.
  if (!p || !q) return std::nullopt;
  return base::checked_sub128(*p, *q);
}

std::optional<i128> exact_dot(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto p = base::checked_mul128(ax, bx);
  const auto q = base::checked_mul128(ay, by);
  if (!p || !q) return std::nullopt;
  return base::checked_add128(*p, *q);
}

PlanVector inward_normal(geom::PlanPoint from, geom::PlanPoint to, bool positive) {
  const PlanVector u =
      unit_direction(base::saturating_sub(to.x, from.x), base::saturating_sub(to.y, from.y));
  const auto neg = [](std::int64_t v) { return base::saturating_sub(0, v); };
  // For an edge running towards +x, a positive ring gets a normal towards +y and any other ring
  // one towards -y.
  return positive ? PlanVector{neg(u.y), u.x} : PlanVector{u.y, neg(u.x)};
}

}  // namespace rooms
}  // namespace plyfold::plan
