#include "report/segment_order.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace plyfold::report {
namespace {

TEST(SegmentOrder, WideOverlapsFirstThenNearestTheTarget) {
  // The span [0, 100], width 60: an overlap of 30 or more counts.
  std::vector<PositionedSegment> segments{
      {50, 80, 200},   // overlap 20: not enough
      {10, -50, 40},   // overlap 40
      {-5, 0, 30},     // overlap 30: exactly half
      {20, 90, 300},   // overlap 10
      {-10, 0, 100},   // overlap 100, as far from the target as the second
      {12, 200, 300},  // no overlap (negative)
  };
  merge_segments_by_overlap(segments, 0, 100, 60, 0);
  EXPECT_EQ(segments, (std::vector<PositionedSegment>{{-5, 0, 30},
                                                      {10, -50, 40},
                                                      {-10, 0, 100},
                                                      {12, 200, 300},
                                                      {20, 90, 300},
                                                      {50, 80, 200}}));
}

TEST(SegmentOrder, FarPositionsDoNotOverflow) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  std::vector<PositionedSegment> segments{{big, 0, 10}, {-big, 0, 10}, {0, 0, 10}};
  merge_segments_by_overlap(segments, 0, 10, 10, -big);
  EXPECT_EQ(segments, (std::vector<PositionedSegment>{{-big, 0, 10}, {0, 0, 10}, {big, 0, 10}}));
}

}  // namespace
}  // namespace plyfold::report
