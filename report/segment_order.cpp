/*
 * Reorders the caller's span in place by a two-part key.
 */
#include "report/segment_order.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"

namespace plyfold::report {

void merge_segments_by_overlap(std::span<PositionedSegment> segments, std::int64_t lo,
                               std::int64_t hi, std::int64_t width, std::int64_t target) {
  using base::i128;
  const auto key = [&](const PositionedSegment& s) {
    const i128 overlap = static_cast<i128>(std::min(hi, s.high)) - std::max(lo, s.low);
    // A segment clear of the span has a negative overlap and fails for widths of zero or more.
    // With lo 0, hi 100 and width 60, a segment from 70 to 200 overlaps by 30 and just passes.
    const bool wide = 2 * overlap >= width;
    const i128 off = static_cast<i128>(s.position) - target;
    return std::pair{wide ? 0 : 1, off < 0 ? -off : off};
  };
  std::stable_sort(
      segments.begin(), segments.end(),
      [&](const PositionedSegment& a, const PositionedSegment& b) { return key(a) < key(b); });
}

}  // namespace plyfold::report
