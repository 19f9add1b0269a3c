// The offsets tried, nearest first, for a box beside a point.
#include "app/canvas/painters/free_spots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace plyfold::app::canvas {
namespace {

// Exact comparison of floats is sound here, as whole multiples of 6 this small are held exactly.
bool has(FreeSpot s) {
  return std::ranges::find(free_spot_offsets(), s) != free_spot_offsets().end();
}

TEST(FreeSpotOffsets, NearestFirstWithTiesInTheOrderMade) {
  const auto spots = free_spot_offsets();
  ASSERT_EQ(spots.size(), 2233u);
  const FreeSpot first[] = {{0, 0},   {-6, 0}, {0, -6}, {0, 6}, {6, 0},
                            {-6, -6}, {-6, 6}, {6, -6}, {6, 6}, {-12, 0}};
  // Spots at equal distance come by x, then by y, so (-6, 0) is tried before (0, -6).
  for (std::size_t k = 0; k < std::size(first); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(spots[k], first[k]);
  }
  for (std::size_t k = 1; k < spots.size(); ++k) {
    // Squared distances order the spots just as distances do, and stay whole numbers.
    const float a = spots[k - 1].x * spots[k - 1].x + spots[k - 1].y * spots[k - 1].y;
    const float b = spots[k].x * spots[k].x + spots[k].y * spots[k].y;
    ASSERT_LE(a, b) << k;
  }
  // The farthest lie at the square root of 25,524, among them (132, 90).
  const FreeSpot last = spots.back();
  EXPECT_EQ(last.x * last.x + last.y * last.y, 25524.0f);
  const auto far = std::ranges::find(spots, FreeSpot{132, 90});
  ASSERT_NE(far, spots.end());
  EXPECT_EQ(far->x * far->x + far->y * far->y, 25524.0f);
}

TEST(FreeSpotOffsets, TheEdgeAt160) {
  EXPECT_TRUE(has({156, 30}));   // about 158.9 away
  EXPECT_FALSE(has({156, 36}));  // about 160.1 away
  for (const FreeSpot& s : free_spot_offsets()) {
    // No spot lies exactly 160 away, because 25,600 is not a multiple of 36. The next step after
    // 156 would be 162, already too far.
    ASSERT_NE(s.x * s.x + s.y * s.y, 25600.0f) << s.x << ", " << s.y;
    ASSERT_LE(std::max(std::abs(s.x), std::abs(s.y)), 156.0f);
  }
}

TEST(FreeSpotOffsets, BuiltOnceAndShared) {
  // Equal addresses show that both calls return one table.
  EXPECT_EQ(free_spot_offsets().data(), free_spot_offsets().data());
}

}  // namespace
}  // namespace plyfold::app::canvas
