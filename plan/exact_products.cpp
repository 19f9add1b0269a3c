/*
 * Computes cross and dot products exactly, with an empty result when 128 bits do not suffice, and
 * builds on them a point-on-segment test beside a helper for wall normals.
 */
#include "plan/exact_products.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/geometry.hpp"

namespace plyfold::plan {

using base::i128;

std::optional<i128> exact_cross(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto p = base::checked_mul128(ax, by);
  const auto q = base::checked_mul128(ay, bx);
  if (!p || !q) return std::nullopt;
  return base::checked_sub128(*p, *q);
}

std::optional<i128> exact_dot(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto p = base::checked_mul128(ax, bx);
  const auto q = base::checked_mul128(ay, by);
  if (!p || !q) return std::nullopt;
  return base::checked_add128(*p, *q);
}

bool point_on_segment(geom::PlanPoint a, geom::PlanPoint b, geom::PlanPoint p) {
  const auto [lo_x, hi_x] = std::minmax(a.x, b.x);
  const auto [lo_y, hi_y] = std::minmax(a.y, b.y);
  // The box test limits the line to the segment; for a segment of no length it leaves just that
  // point.
  if (p.x < lo_x || p.x > hi_x || p.y < lo_y || p.y > hi_y) return false;
  const auto c = exact_cross(i128{b.x} - a.x, i128{b.y} - a.y, i128{p.x} - a.x, i128{p.y} - a.y);
  return c && *c == 0;
}

// Turns the wall's direction by a quarter: (1, 0) gives (0, 1) when positive is true, otherwise
// (0, -1).
PlanVector inward_normal(geom::PlanPoint from, geom::PlanPoint to, bool positive) {
  const PlanVector u =
      unit_direction(base::saturating_sub(to.x, from.x), base::saturating_sub(to.y, from.y));
  const auto neg = [](std::int64_t v) { return base::saturating_sub(0, v); };
  return positive ? PlanVector{neg(u.y), u.x} : PlanVector{u.y, neg(u.x)};
}

}  // namespace plyfold::plan
