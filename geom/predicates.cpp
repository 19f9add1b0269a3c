#include "geom/predicates.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"

namespace plyfold::geom {

namespace {

using base::i128;
using base::u128;

int sign_of(i128 v) { return (v > 0) - (v < 0); }

i128 wide_diff(std::int64_t a, std::int64_t b) { return static_cast<i128>(a) - b; }

bool within(std::int64_t v, std::int64_t end_a, std::int64_t end_b) {
  return std::min(end_a, end_b) <= v && v <= std::max(end_a, end_b);
}

}  // namespace

int cross_sign(i128 a, i128 b, i128 c, i128 d) {
  const int left = sign_of(a) * sign_of(b);
  const int right = sign_of(c) * sign_of(d);
  if (left != right) return left > right ? 1 : -1;
  if (left == 0) return 0;
  // Each magnitude is below 2^64, so each product fits unsigned.
  const u128 left_size = base::magnitude128(a) * base::magnitude128(b);
  const u128 right_size = base::magnitude128(c) * base::magnitude128(d);
  if (left_size == right_size) return 0;
  return left_size > right_size ? left : -left;
}

int turn_sign(PlanPoint a, PlanPoint b, PlanPoint c) {
  // Differences under 2^31 make products under 2^62: their difference
  // fits 64 bits, so plan-sized coordinates skip the wide arithmetic.
  const i128 bx = wide_diff(b.x, a.x);
  const i128 cy = wide_diff(c.y, a.y);
  const i128 by = wide_diff(b.y, a.y);
  const i128 cx = wide_diff(c.x, a.x);
  constexpr i128 small = i128{1} << 31;
  if (bx > -small && bx < small && cy > -small && cy < small && by > -small && by < small &&
      cx > -small && cx < small) {
    const std::int64_t v = static_cast<std::int64_t>(bx) * static_cast<std::int64_t>(cy) -
                           static_cast<std::int64_t>(by) * static_cast<std::int64_t>(cx);
    return (v > 0) - (v < 0);
  }
  return cross_sign(bx, cy, by, cx);
}

std::optional<int> turn_sign_checked(PlanPoint a, PlanPoint b, PlanPoint c) {
  // The differences always fit; only the products and their difference can
  // leave 128 bits.
  const auto l = base::checked_mul128(wide_diff(b.x, a.x), wide_diff(c.y, a.y));
  const auto r = base::checked_mul128(wide_diff(b.y, a.y), wide_diff(c.x, a.x));
  if (!l || !r) return std::nullopt;
  const auto v = base::checked_sub128(*l, *r);
  if (!v) return std::nullopt;
  return sign_of(*v);
}

bool within_box(PlanPoint p, PlanPoint a, PlanPoint b) {
  return within(p.x, a.x, b.x) && within(p.y, a.y, b.y);
}

bool point_on_segment(PlanPoint a, PlanPoint b, PlanPoint p) {
  return within_box(p, a, b) && turn_sign(a, b, p) == 0;
}

bool segments_intersect(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2) {
  // Boxes first: picking and painting call this in loops, and most pairs
  // are far apart.
  if (std::max(p1.x, p2.x) < std::min(q1.x, q2.x) || std::max(q1.x, q2.x) < std::min(p1.x, p2.x) ||
      std::max(p1.y, p2.y) < std::min(q1.y, q2.y) || std::max(q1.y, q2.y) < std::min(p1.y, p2.y)) {
    return false;
  }
  const int d1 = turn_sign(p1, p2, q1);
  const int d2 = turn_sign(p1, p2, q2);
  const int d3 = turn_sign(q1, q2, p1);
  const int d4 = turn_sign(q1, q2, p2);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  if (d1 == 0 && within_box(q1, p1, p2)) return true;
  if (d2 == 0 && within_box(q2, p1, p2)) return true;
  if (d3 == 0 && within_box(p1, q1, q2)) return true;
  if (d4 == 0 && within_box(p2, q1, q2)) return true;
  return false;
}

Crossing segments_intersect_checked(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2) {
  const auto o1 = turn_sign_checked(p1, p2, q1);
  const auto o2 = turn_sign_checked(p1, p2, q2);
  const auto o3 = turn_sign_checked(q1, q2, p1);
  const auto o4 = turn_sign_checked(q1, q2, p2);
  if (!o1 || !o2 || !o3 || !o4) return Crossing::TooBig;
  if (*o1 * *o2 < 0 && *o3 * *o4 < 0) return Crossing::Meet;
  if (*o1 == 0 && within_box(q1, p1, p2)) return Crossing::Meet;
  if (*o2 == 0 && within_box(q2, p1, p2)) return Crossing::Meet;
  if (*o3 == 0 && within_box(p1, q1, q2)) return Crossing::Meet;
  if (*o4 == 0 && within_box(p2, q1, q2)) return Crossing::Meet;
  return Crossing::Apart;
}

namespace {

// Whether the edge from a to b crosses the horizontal through the point
// strictly to its right, one end above the point's y and the other not.
bool crosses_to_the_right(PlanPoint a, PlanPoint b, PlanPoint point) {
  if ((a.y > point.y) == (b.y > point.y)) return false;
  const int side = cross_sign(wide_diff(point.x, a.x), wide_diff(b.y, a.y), wide_diff(point.y, a.y),
                              wide_diff(b.x, a.x));
  // Either way round, the crossing lies strictly to the right of the point.
  return b.y > a.y ? side < 0 : side > 0;
}

}  // namespace

bool point_in_ring(std::span<const PlanPoint> ring, PlanPoint point) {
  const std::size_t n = ring.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[next_corner(i, n)];
    // Most edges lie wholly above or below the point: neither holds it nor
    // crosses its horizontal, which one test of their ends tells.
    if ((a.y > point.y) == (b.y > point.y) && (a.y > point.y || std::max(a.y, b.y) < point.y)) {
      continue;
    }
    // The edge test runs before the crossing test of the same edge, so a
    // boundary point is inside whatever the parity says.
    if (point_on_segment(a, b, point)) return true;
    if (crosses_to_the_right(a, b, point)) inside = !inside;
  }
  return inside;
}

bool ring_crossing_parity(std::span<const PlanPoint> ring, PlanPoint point) {
  const std::size_t n = ring.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (crosses_to_the_right(ring[i], ring[next_corner(i, n)], point)) inside = !inside;
  }
  return inside;
}

Inside point_strictly_inside_checked(PlanPoint point, std::span<const PlanPoint> ring) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[next_corner(i, n)];
    const auto side = turn_sign_checked(a, b, point);
    if (!side) return Inside::TooBig;
    if (*side == 0 && within_box(point, a, b)) return Inside::No;
    const bool b_above = b.y > point.y;
    const bool a_above = a.y > point.y;
    if (a_above == b_above) continue;
    // The wall passes the point on the side of growing x.
    if ((b_above && *side > 0) || (a_above && *side < 0)) inside = !inside;
  }
  return inside ? Inside::Yes : Inside::No;
}

std::optional<i128> doubled_area_checked(std::span<const PlanPoint> ring) {
  i128 sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint& a = ring[i];
    const PlanPoint& b = ring[next_corner(i, ring.size())];
    // Each product is below 2^126 in size, so their difference fits.
    const i128 term = static_cast<i128>(a.x) * b.y - static_cast<i128>(b.x) * a.y;
    if (__builtin_add_overflow(sum, term, &sum)) return std::nullopt;
  }
  return sum;
}

}  // namespace plyfold::geom
