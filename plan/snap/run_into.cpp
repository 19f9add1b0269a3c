/*
 * Finds the first room a wall enters by moving the footprints so that the wall's start is the
 * origin and asking entry_of for the t at which the wall goes in. entry_of gathers the fractions
 * where the wall meets a ring edge, then tests the middle of the stretch between two neighbours,
 * since inside and outside can change only at a gathered fraction. The first stretch found inside
 * gives its lower end as the entry, and the smallest entry over the set wins.
 */
#include "plan/snap/run_into.hpp"

#include <algorithm>
#include <vector>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::u128;

i128 gcd128(i128 a, i128 b) {
  u128 x = base::magnitude128(a);
  u128 y = base::magnitude128(b);
  while (y != 0) {
    const u128 r = x % y;
    x = y;
    y = r;
  }
  return static_cast<i128>(x);
}

// The fraction with a positive denominator, reduced; den must not be 0.
Fraction reduced(i128 num, i128 den) {
  // less() cross-multiplies, which keeps its direction only for positive denominators, and add()
  // finds equal values by comparing members, which needs one reduced form: 2/-4 becomes -1/2.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const i128 g = gcd128(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  return {num, den};
}

// a < b, or nothing when a product does not fit.
std::optional<bool> less(const Fraction& a, const Fraction& b) {
  const auto l = base::checked_mul128(a.num, b.den);
  const auto r = base::checked_mul128(b.num, a.den);
  if (!l || !r) return std::nullopt;
  return *l < *r;
}

// Distinct fractions in ascending order. entry_of adds only values from 0 to 1, so they fall
// between the two ends put in at the start; after an overflow the list lacks a value and must not
// be used.
struct Breakpoints {
  std::vector<Fraction> list{{0, 1}, {1, 1}};
  bool overflow = false;

  void add(i128 num, i128 den) {
    const Fraction f = reduced(num, den);
    for (std::size_t i = 0; i <= list.size(); ++i) {
      if (i == list.size()) {
        list.push_back(f);
        return;
      }
      if (list[i] == f) return;
      const auto before = less(f, list[i]);
      if (!before) {
        overflow = true;
        return;
      }
      if (*before) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), f);
        return;
      }
    }
  }
};

// When and how the wall enters the rings: the entry t, nothing for no
// entry, or t = 0 when the arithmetic cannot tell.
std::optional<Fraction> entry_of(std::span<const WideRing> rings, WidePoint d) {
  Breakpoints points;
  const auto length = checked_dot(d, d);
  if (!length) return Fraction{0, 1};
  for (const WideRing& ring : rings) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const WidePoint p = ring[i];
      const WidePoint q = ring[(i + 1) % n];
      const auto ex = base::checked_sub128(q.x, p.x);
      const auto ey = base::checked_sub128(q.y, p.y);
      if (!ex || !ey) return Fraction{0, 1};
      const WidePoint e{*ex, *ey};
      const auto de = checked_cross(d, e);
      const auto pe = checked_cross(p, e);
      const auto pd = checked_cross(p, d);
      if (!de || !pe || !pd) return Fraction{0, 1};
      // Solves t d = p + u e. With d = (10, 0) and an edge from (4, -2) to (4, 2), t = 16/40 = 2/5
      // and u = 20/40 = 1/2. Both ranges include their ends, so touching a corner counts too.
      if (*de != 0) {
        i128 t = *pe;
        i128 u = *pd;
        i128 den = *de;
        if (den < 0) {
          t = -t;
          u = -u;
          den = -den;
        }
        if (t >= 0 && t <= den && u >= 0 && u <= den) points.add(t, den);
      } else if (*pd == 0) {
        // An edge on the wall's own line has no single crossing, so its two corners are projected
        // onto d: the corner (4, 0) on d = (10, 0) gives 40/100 = 2/5.
        for (const WidePoint x : {p, q}) {
          const auto along = checked_dot(x, d);
          if (!along) return Fraction{0, 1};
          if (*along >= 0 && *along <= *length) points.add(*along, *length);
        }
      }
      if (points.overflow) return Fraction{0, 1};
    }
  }
  for (std::size_t i = 0; i + 1 < points.list.size(); ++i) {
    const Fraction& a = points.list[i];
    const Fraction& b = points.list[i + 1];
    // (a + b) / 2 = (a.num b.den + b.num a.den) / (2 a.den b.den)
    const auto l = base::checked_mul128(a.num, b.den);
    const auto r = base::checked_mul128(b.num, a.den);
    const auto dd = base::checked_mul128(a.den, b.den);
    if (!l || !r || !dd) return Fraction{0, 1};
    const auto num = base::checked_add128(*l, *r);
    const auto den = base::checked_mul128(*dd, 2);
    if (!num || !den) return Fraction{0, 1};
    const Fraction mid = reduced(*num, *den);
    const RegionAnswer answer = region_test(rings, d, mid.num, mid.den);
    if (answer == RegionAnswer::cannot_tell) return Fraction{0, 1};
    // region_test calls a point on an edge outside, so a wall that slides along a face does not
    // enter there.
    if (answer == RegionAnswer::inside) return a;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RoomRunInto> first_room_run_into(std::span<const SnapRoom> set, geom::PlanPoint start,
                                               geom::PlanPoint end) {
  const WidePoint d{static_cast<i128>(end.x) - start.x, static_cast<i128>(end.y) - start.y};
  if (d.x == 0 && d.y == 0) return std::nullopt;
  std::optional<RoomRunInto> best;
  for (std::size_t r = 0; r < set.size(); ++r) {
    std::vector<WideRing> rings;
    for (const geom::Shape& shape : set[r].footprint) {
      const auto moved = [&](const Ring& ring) {
        WideRing out;
        out.reserve(ring.size());
        for (const geom::PlanPoint& p : ring) {
          out.push_back({static_cast<i128>(p.x) - start.x, static_cast<i128>(p.y) - start.y});
        }
        rings.push_back(std::move(out));
      };
      moved(shape.outline);
      for (const Ring& hole : shape.holes) moved(hole);
    }
    if (rings.empty()) continue;
    if (!axis_extent_meets(rings, 0, std::max<i128>(d.x, 0), std::min<i128>(d.x, 0)) ||
        !axis_extent_meets(rings, 1, std::max<i128>(d.y, 0), std::min<i128>(d.y, 0))) {
      continue;
    }
    const std::optional<Fraction> t = entry_of(rings, d);
    if (!t) continue;
    if (best) {
      // Strictly earlier, so a tie keeps the room met first in the set; so does a comparison that
      // does not fit.
      const auto earlier = less(*t, best->t);
      if (!earlier || !*earlier) continue;
    }
    best = RoomRunInto{r, *t};
  }
  return best;
}

}  // namespace plyfold::plan::snap
