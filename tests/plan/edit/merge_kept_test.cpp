/*
 * Moves a placed window from an old wall, given by its two end points, to the wall of a new
 * outline that holds it, and reads back the room, wall, offset and width that come out. One test
 * walks a table of outlines, the other gives an offset that is not a length.
 */
#include "plan/edit/merge_kept.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"

namespace plyfold::plan::edit {
namespace {

using geom::PlanPoint;

// A window 6 inches from the corner, 3'0 wide, on an old wall 5'0 long from
// (0, 0) east to (960, 0), moved onto outlines whose wall 0 holds it.
TEST(MoveWindowToOutline, ByWhatTheNewWallSharesWithTheOldOne) {
  const PlanPoint a{0, 0};
  const PlanPoint b{960, 0};
  const job::PlacedWindow window{"M1", 2, "0'6", "3'0"};
  struct Case {
    std::vector<PlanPoint> outline;
    std::optional<std::string> from;
    std::uint64_t wall;
    const char* what;
  };
  // Lengths are 16 units to the inch, so the window covers 96 to 672 of the old wall. Where the
  // new wall runs the other way the offset counts from its own start: 960 - 672 is 288, or 1'6.
  const Case cases[] = {
      {{{0, 0}, {960, 0}, {960, 960}, {0, 960}}, "0'6", 0, "the same wall"},
      {{{0, 960}, {960, 960}, {960, 0}, {0, 0}}, "1'6", 2, "the same wall walked back"},
      {{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}}, "0'6", 0, "grown past its far end"},
      {{{-960, 0}, {960, 0}, {960, 960}, {-960, 960}}, "5'6", 0, "grown before its start"},
      {{{960, 0}, {-960, 0}, {-960, -960}, {960, -960}}, "1'6", 0, "walked back from its far end"},
      {{{1920, 0}, {0, 0}, {0, -960}, {1920, -960}}, "6'6", 0, "walked back to its start"},
      {{{-960, 0}, {1920, 0}, {1920, 960}, {-960, 960}}, "5'6", 0, "grown both ways"},
      {{{97, 0}, {671, 0}, {671, 960}, {97, 960}}, std::nullopt, 0, "holds it but too short"},
      {{{0, 16}, {960, 16}, {960, 960}, {0, 960}}, std::nullopt, 0, "an inch off the line"},
  };
  for (const Case& c : cases) {
    const std::optional<job::PlacedWindow> moved =
        move_window_to_outline("M2", a, b, window, c.outline);
    if (!c.from) {
      EXPECT_FALSE(moved.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(moved.has_value()) << c.what;
    EXPECT_EQ(moved->room, "M2") << c.what;
    EXPECT_EQ(moved->wall, c.wall) << c.what;
    EXPECT_EQ(moved->from_corner, *c.from) << c.what;
    EXPECT_EQ(moved->width, "3'0") << c.what;
  }
}

TEST(MoveWindowToOutline, TextsThatDoNotReadAreDroppedOffTheSameWall) {
  const std::vector<PlanPoint> box{{0, 0}, {960, 0}, {960, 960}, {0, 960}};
  const job::PlacedWindow bad{"M1", 0, "wide", "3'0"};
  // The very wall keeps even texts it cannot read; any other wall needs them.
  EXPECT_TRUE(move_window_to_outline("M2", {0, 0}, {960, 0}, bad, box).has_value());
  // With the ends swapped the old wall runs against the box's wall 0, so the offset has to be
  // worked out anew, and "wide" gives no number to do it with.
  EXPECT_FALSE(move_window_to_outline("M2", {960, 0}, {0, 0}, bad, box).has_value());
}

}  // namespace
}  // namespace plyfold::plan::edit
