// Settling a measured height: a change is taken, but one that keeps
// flipping frame after frame is taken three times and then held until the
// inputs change.
#include "app/ui/core/height_settle.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace plyfold::app::ui {
namespace {

TEST(HeightSettle, AnAlternatingHeightIsTakenThreeTimesThenHeld) {
  HeightSettle settle;
  float stored = 0;
  int taken = 0;
  for (std::uint64_t frame = 1; frame <= 10; ++frame) {
    const float measured = frame % 2 == 0 ? 300 : 320;
    if (settle_measured_height(settle, stored, measured, 7, frame)) {
      stored = measured;
      ++taken;
      EXPECT_LE(frame, 3u);
    }
  }
  EXPECT_EQ(taken, 3);
  EXPECT_TRUE(settle.held);
  // Other inputs (another item picked, say): taken again.
  EXPECT_TRUE(settle_measured_height(settle, stored, stored + 20, 8, 11));
}

TEST(HeightSettle, HalfAPointIsNoChangeAndASettledHeightEndsTheRun) {
  HeightSettle settle;
  EXPECT_FALSE(settle_measured_height(settle, 100, 100.5f, 1, 1));
  EXPECT_TRUE(settle_measured_height(settle, 100, 101, 1, 2));
  EXPECT_TRUE(settle_measured_height(settle, 101, 140, 1, 3));
  EXPECT_FALSE(settle_measured_height(settle, 140, 140, 1, 4)) << "settled";
  EXPECT_EQ(settle.run, 0);
  for (std::uint64_t frame = 5; frame <= 7; ++frame) {
    EXPECT_TRUE(settle_measured_height(settle, 0, 50, 1, frame)) << frame;
  }
  EXPECT_FALSE(settle_measured_height(settle, 0, 50, 1, 8)) << "the fourth in a row";
  // Changes apart from one another are each taken.
  HeightSettle apart;
  for (std::uint64_t frame = 1; frame <= 20; frame += 2) {
    EXPECT_TRUE(settle_measured_height(apart, 0, 50, 1, frame)) << frame;
  }
  EXPECT_FALSE(settle_measured_height(apart, 0, std::nanf(""), 1, 30)) << "no NaN";
}

}  // namespace
}  // namespace plyfold::app::ui
