/*
 * Checks how a north angle turns plan axes into compass words, and how those words describe joists
 * and planks. The angle is in degrees, with 0 for north up on the plan. One test fixes which
 * angles count as up-down, and the axis words, the axis conversion and the joist text follow that
 * same split. Without a north, the words fall back to directions on the plan.
 */
#include "job/derived/details_words_compass.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::job {
namespace {

TEST(DetailsWordsCompassTest, NorthCountsUpDown) {
  struct Case {
    std::int16_t north;
    bool up_down;
  };
  // The turning points belong to up-down: 45 and 135 count, 46 and 134 do not. -179 is one degree
  // from straight down, so it counts too.
  const Case cases[] = {
      {0, true},   {45, true},   {135, true}, {-179, true}, {180, true},  {-45, true}, {-135, true},
      {46, false}, {-46, false}, {90, false}, {-90, false}, {134, false}, {44, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(north_counts_up_down(c.north), c.up_down) << c.north;
    const std::string_view ns = "north-south";
    const std::string_view ew = "east-west";
    EXPECT_EQ(axis_direction_words(Axis::y, c.north), c.up_down ? ns : ew) << c.north;
    EXPECT_EQ(axis_direction_words(Axis::x, c.north), c.up_down ? ew : ns) << c.north;
  }
}

TEST(DetailsWordsCompassTest, NoNorth) {
  EXPECT_EQ(axis_direction_words(Axis::x, std::nullopt), "across the plan");
  EXPECT_EQ(axis_direction_words(Axis::y, std::nullopt), "up-down on the plan");
}

TEST(DetailsWordsCompassTest, CompassAndAxisRoundTrip) {
  EXPECT_EQ(compass_to_plan_axis(Compass::north_south, 0), Axis::y);
  EXPECT_EQ(compass_to_plan_axis(Compass::east_west, 0), Axis::x);
  EXPECT_EQ(compass_to_plan_axis(Compass::north_south, 90), Axis::x);
  EXPECT_EQ(compass_to_plan_axis(Compass::east_west, -46), Axis::y);
  EXPECT_EQ(compass_to_plan_axis(Compass::north_south, 45), Axis::y);
  // Converting to an axis and back at the same north must return the starting direction, so both
  // overloads have to split the angles alike.
  for (const std::int16_t north : {0, 45, 46, 90, 135, -46, -179, 180}) {
    for (const Compass c : {Compass::north_south, Compass::east_west}) {
      EXPECT_EQ(compass_to_plan_axis(compass_to_plan_axis(c, north), north), c) << north;
    }
  }
}

TEST(DetailsWordsCompassTest, JoistsAndPlanks) {
  struct Case {
    std::optional<Joists> joists;
    std::optional<Planks> planks;
    std::optional<std::int16_t> north;
    std::string want;
  };
  // Planks left unset read as across, and unknown joists read like unset ones. At north 90 the y
  // axis runs east-west, so joists on y read east-west and planks across them north-south.
  const Case cases[] = {
      {std::nullopt, Planks::across, std::nullopt, "joists NOT MEASURED, planks across the joists"},
      {Joists::unknown, Planks::along, 0, "joists NOT MEASURED - Planks along the joists"},
      {Joists::x, Planks::across, std::nullopt,
       "joists across the plan, planks up-down on the plan"},
      {Joists::x, Planks::along, std::nullopt,
       "joists across the plan, planks across the plan - Planks along the joists"},
      {Joists::y, Planks::along, 0,
       "joists north-south, planks north-south - Planks along the joists"},
      {Joists::y, Planks::across, 0, "joists north-south, planks east-west"},
      {Joists::y, Planks::across, 90, "joists east-west, planks north-south"},
      {Joists::x, std::nullopt, std::nullopt, "joists across the plan, planks up-down on the plan"},
      {std::nullopt, std::nullopt, 0, "joists NOT MEASURED, planks across the joists"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joists_planks_text(c.joists, c.planks, c.north), c.want);
  }
}

}  // namespace
}  // namespace plyfold::job
