#include "app/ui/widgets/compass.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::ui {
namespace {

TEST(CompassPoints, NorthUpAndTurned) {
  const ImVec2 c{100, 100};
  const CompassPoints up = compass_points(c, 68, 0);
  // N straight above the centre at r + 9, W at the left, the tip up.
  EXPECT_NEAR(up.letters[0].x, 100, 1e-4);
  EXPECT_NEAR(up.letters[0].y, 100 - 77, 1e-4);
  EXPECT_NEAR(up.letters[1].x, 177, 1e-4);
  EXPECT_NEAR(up.letters[3].x, 23, 1e-4);
  EXPECT_NEAR(up.north_needle[0].y, 100 - 0.78f * 68, 1e-3);
  EXPECT_NEAR(up.south_needle[0].y, 100 + 0.78f * 68, 1e-3);

  const CompassPoints left = compass_points(c, 68, -90);
  EXPECT_NEAR(left.letters[0].x, 23, 1e-3);
  EXPECT_NEAR(left.letters[0].y, 100, 1e-3);
  const CompassPoints right = compass_points(c, 68, 90);
  EXPECT_NEAR(right.north_needle[0].x, 100 + 0.78f * 68, 1e-3);
}

}  // namespace
}  // namespace plyfold::app::ui
