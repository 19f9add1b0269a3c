#pragma once
// Small helpers for comparing boolean results, whose rings may start at
// any corner and whose pieces may come in any order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "geom/shape.hpp"

namespace plyfold::geom::testing_util {

// The ends of a plan coordinate's range, for the cases at the limits.
inline constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
inline constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

// The same ring started at its least corner (by x, then y).
inline Ring canonical(Ring ring) {
  if (ring.empty()) return ring;
  std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
  return ring;
}

inline Shape canonical(Shape shape) {
  shape.outline = canonical(std::move(shape.outline));
  for (Ring& hole : shape.holes) hole = canonical(std::move(hole));
  std::sort(shape.holes.begin(), shape.holes.end());
  return shape;
}

inline Shape rect(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  return shape_from_outline(Ring{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline base::i128 total_area(const std::vector<Shape>& shapes) {
  base::i128 sum = 0;
  for (const Shape& s : shapes) sum += shape_area(s);
  return sum;
}

}  // namespace plyfold::geom::testing_util
