/*
 * Checks how a grid step is chosen from a plan box and a scale fraction: it starts at 192 and
 * grows fivefold until the lines are far enough apart and few enough. The tests also cover the
 * line numbers at the box's edges and the limits of 64-bit arithmetic.
 */
#include "plan/draw/basics/grid_lines.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace plyfold::plan::draw {
namespace {

TEST(PlanGrid, TheStepGrowsByFivesToKeepLinesEightPointsApart) {
  struct Case {
    const char* name;
    std::int64_t num, den;
    std::int64_t step;
  };
  // 192 / 24 is exactly 8 and stays, while a hair less moves on to 960. At 1/600 the steps give
  // 0.32, 1.6 and then 8, so 4800 is the first that will do.
  const Case cases[] = {
      {"one foot draws exactly 8 points", 1, 24, 192},
      {"a hair less", 1'000'000, 24'000'001, 960},
      {"a ratio under 1 counts as 1", 0, 0, 192},
      {"far out", 1, 24 * 25, 4800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = plan_grid(0, 0, 1920, 1920, c.num, c.den);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->step, c.step);
  }
}

TEST(PlanGrid, NoMoreThan512Lines) {
  // 256 columns and 256 rows of one-foot lines stay; one more column goes
  // to five feet.
  const auto at_512 = plan_grid(0, 0, 255 * 192, 255 * 192, 1, 1);
  ASSERT_TRUE(at_512);
  EXPECT_EQ(at_512->step, 192);
  EXPECT_EQ(grid_line_count(*at_512), 512);
  const auto at_513 = plan_grid(0, 0, 256 * 192, 255 * 192, 1, 1);
  ASSERT_TRUE(at_513);
  EXPECT_EQ(at_513->step, 960);
}

TEST(PlanGrid, NegativeCoordinatesTakeTrueFloorsAndCeilings) {
  const auto short_box = plan_grid(-200, 0, -10, 0, 1, 1);
  ASSERT_TRUE(short_box);
  // -200 / 192 is about -1.04, whose ceiling is -1, and -10 / 192 has the floor -1. Division that
  // drops the fraction would give 0 for the last column.
  EXPECT_EQ(short_box->first_column, -1);
  EXPECT_EQ(short_box->last_column, -1);
  EXPECT_FALSE(is_fifth_line(-1));
  const auto long_box = plan_grid(-1000, 0, -10, 0, 1, 1);
  ASSERT_TRUE(long_box);
  EXPECT_EQ(long_box->first_column, -5);
  EXPECT_TRUE(is_fifth_line(-5));
  EXPECT_TRUE(is_fifth_line(0));
  EXPECT_TRUE(is_fifth_line(10));
  EXPECT_FALSE(is_fifth_line(7));
}

TEST(PlanGrid, AStepThatWouldOverflowGivesNoGrid) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  EXPECT_FALSE(plan_grid(0, 0, 10, 10, 1, big));
  // The columns alone number 2^64, so the count is held at the largest value.
  GridLines wide{std::numeric_limits<std::int64_t>::min(), big, 0, 0, 192};
  EXPECT_EQ(grid_line_count(wide), big);
}

}  // namespace
}  // namespace plyfold::plan::draw
