#pragma once
// Exact questions about where a straight edge stands at a given height:
// its x rounded down or up, and how it compares with an x. Differences of
// 64-bit coordinates multiplied together need up to 131 bits, and the
// comparisons of two such values scaled by edge heights up to 195, so the
// work is done in a small 256-bit integer that never divides except by an
// edge's height.
#include <array>
#include <cstdint>
#include <optional>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// One edge of a ring: its two ends in ring order.
struct Segment {
  geom::PlanPoint a;
  geom::PlanPoint b;

  friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

// A signed 256-bit integer in two's complement, limbs low first. Only what
// exact comparisons of products need: sums, products and order.
struct Wide {
  std::array<std::uint64_t, 4> limb{};

  static Wide of(base::i128 v);
  bool negative() const { return (limb[3] >> 63) != 0; }
  int sign() const;

  friend Wide operator+(const Wide& a, const Wide& b);
  friend Wide operator-(const Wide& a);
  friend Wide operator-(const Wide& a, const Wide& b) { return a + (-b); }
  // Modulo 2^256, which is exact whenever the true product fits.
  friend Wide operator*(const Wide& a, const Wide& b);
  friend int compare(const Wide& a, const Wide& b);
  friend bool operator==(const Wide&, const Wide&) = default;
};

// The edge's x at height y, x0 + (x1 - x0)(y - y0)/(y1 - y0) taken
// exactly, rounded down or up; nothing for a level edge or when the value
// does not fit in 64 bits.
std::optional<units::Length> edge_x_floor(Segment edge, units::Length y);
std::optional<units::Length> edge_x_ceil(Segment edge, units::Length y);

// The sign of (the x of the edge's line at height y2 / 2) - x2 / 2: heights
// and x values are passed doubled so that a band's middle needs no
// rounding. A level edge gives 0.
int edge_x_compare_doubled(Segment edge, base::i128 y2, base::i128 x2);

}  // namespace model
}  // namespace plyfold::plan
