#pragma once
// The fixed orders in which the plan drawing walks spans along a line.
// Strict less-than tests for a stable sort (plan::stable_sort_small), so
// equal keys keep the order the spans were collected in and every drawing
// comes out the same on every machine. Pure; no state.
#include <cstdint>

#include "base/int128.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// A stretch of one line covered by a box or a segment, as positions along
// the line (wide, since positions may be dot products).
struct CoveredSpan {
  base::i128 start = 0;
  base::i128 end = 0;

  friend bool operator==(const CoveredSpan&, const CoveredSpan&) = default;
};

// By start, then end: of two spans that start together the shorter first.
bool covered_span_order(const CoveredSpan& a, const CoveredSpan& b);

// A stretch along one wall of the wall drawing, with a flag and an index
// that break ties (for the stretches a neighbouring wall runs along: whether
// the neighbour comes later in the plan, and the distance between the two).
struct WallSpan {
  base::i128 start = 0;
  base::i128 end = 0;
  std::uint8_t flag = 0;
  std::int64_t index = 0;

  friend bool operator==(const WallSpan&, const WallSpan&) = default;
};

// By start, end, flag, then index, all ascending.
bool wall_span_order(const WallSpan& a, const WallSpan& b);
// The same order under the name the plan's sort table gives it.
inline constexpr auto& wall_stretch_order = wall_span_order;

}  // namespace basics
}  // namespace plyfold::plan::draw
