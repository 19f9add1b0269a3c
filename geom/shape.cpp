#include "geom/shape.hpp"

#include <algorithm>
#include <cstdint>

namespace plyfold::geom {

using base::i128;

namespace {

// Sums of 128-bit terms carried in 192 bits (value = hi * 2^128 + lo), so
// that a ring whose doubled area does not fit in 128 bits still has the
// right sign.
struct WideSum {
  std::int64_t hi = 0;
  base::u128 lo = 0;

  void add(i128 v) {
    const base::u128 before = lo;
    lo += static_cast<base::u128>(v);
    if (lo < before) ++hi;
    if (v < 0) --hi;
  }

  // The sum held at the 128-bit limits, symmetric so that its magnitude
  // always exists.
  i128 clamped() const {
    const bool top_bit = (lo >> 127) != 0;
    if (hi == 0 && !top_bit) return static_cast<i128>(lo);
    if (hi == -1 && top_bit) {
      const i128 v = static_cast<i128>(lo);
      return v == base::i128_min ? -base::i128_max : v;
    }
    return hi < 0 ? -base::i128_max : base::i128_max;
  }
};

i128 magnitude_of(i128 v) { return v < 0 ? -v : v; }

}  // namespace

i128 shoelace_sum(std::span<const PlanPoint> ring) {
  WideSum total;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % n];
    // Each product is at most 2^126 in size, so each fits on its own.
    total.add(static_cast<i128>(a.x) * b.y);
    total.add(-(static_cast<i128>(b.x) * a.y));
  }
  return total.clamped();
}

Ring orient_ring(std::span<const PlanPoint> points, bool want_positive) {
  Ring copy(points.begin(), points.end());
  if ((shoelace_sum(copy) > 0) != want_positive) {
    std::reverse(copy.begin(), copy.end());
  }
  return copy;
}

Shape shape_from_outline(std::span<const PlanPoint> points) {
  return Shape{orient_ring(points, true), {}};
}

Shape shape_with_holes(std::span<const PlanPoint> outline, std::span<const Ring> holes) {
  Shape shape{orient_ring(outline, true), {}};
  shape.holes.reserve(holes.size());
  for (const Ring& hole : holes) shape.holes.push_back(orient_ring(hole, false));
  return shape;
}

std::vector<std::span<const PlanPoint>> shape_contours(const Shape& shape) {
  std::vector<std::span<const PlanPoint>> rings;
  rings.reserve(shape.holes.size() + 1);
  rings.emplace_back(shape.outline);
  for (const Ring& hole : shape.holes) rings.emplace_back(hole);
  return rings;
}

i128 shape_area(const Shape& shape) {
  WideSum area;
  area.add(magnitude_of(shoelace_sum(shape.outline)));
  for (const Ring& hole : shape.holes) area.add(-magnitude_of(shoelace_sum(hole)));
  return area.clamped();
}

bool has_repeated_points(std::span<const PlanPoint> points) {
  Ring sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

}  // namespace plyfold::geom
