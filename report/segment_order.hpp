#pragma once
// The order the seams drawing on screen tries seam segments in: first those
// that overlap a span by at least half a width, then the rest, each group
// nearest a target position first; equal keys keep their order. Exact
// integer keys (no overflow). Pure; any thread.
#include <cstdint>
#include <span>

namespace plyfold::report {

// A seam segment across the lay: where it stands, and the ends it runs
// between.
struct PositionedSegment {
  std::int64_t position = 0;
  std::int64_t low = 0;
  std::int64_t high = 0;

  friend bool operator==(const PositionedSegment&, const PositionedSegment&) = default;
};

// Overlap of a segment with [lo, hi] is min(hi, high) - max(lo, low); it
// counts when twice the overlap is at least `width`.
void merge_segments_by_overlap(std::span<PositionedSegment> segments, std::int64_t lo,
                               std::int64_t hi, std::int64_t width, std::int64_t target);

}  // namespace plyfold::report
