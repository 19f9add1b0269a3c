#include "plan/wall_removal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::plan {
namespace {

TEST(WallRemovalWords, TheRemovalAndItsRefusals) {
  EXPECT_EQ(wall_removed_text(36 * 256 * 9, "Den"), "Wall removed. 2.25 SF added to Den.");
  struct Case {
    RefusalCode code;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {RefusalCode::nothing_to_do, "Wall not removed: that wall isn't there any more."},
      {RefusalCode::walls_would_cross,
       "Wall not removed: without it the room's outline would touch or cross itself."},
      {RefusalCode::locked, "Wall not removed: Bess is locked. Unlock it first."},
      {RefusalCode::measured_room,
       "Wall not removed: Bess is a measured room, and its measured numbers would no longer "
       "describe it."},
      {RefusalCode::merged_room,
       "Wall not removed: Bess is a merged room that keeps its parts, and this wall is the space "
       "between two of them. Draw a box over the wall, pick it with Bess and merge."},
      {RefusalCode::done, std::nullopt},
      {RefusalCode::open_floor, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wall_not_removed_text(c.code, "Bess"), c.want) << static_cast<int>(c.code);
}

TEST(WallRemovalWords, WindowsThatNoLongerFit) {
  EXPECT_FALSE(window_refit_note("Den", 0));
  EXPECT_EQ(window_refit_note("Den", 1),
            "A window on Den no longer fits its wall after the merge.");
  EXPECT_EQ(window_refit_note("Den", 3),
            "3 windows on Den no longer fit their walls after the merge.");
}

TEST(StraightRunCorners, CornersInTheMiddleOfAStraightWall) {
  // A box whose north wall has a corner in its middle and whose east wall
  // runs down, back up to (192, 100) and down again: the corners at both
  // ends of that fold count too.
  const std::vector<geom::PlanPoint> outline{{0, 0},     {96, 0},    {192, 0}, {192, 192},
                                             {192, 100}, {192, 192}, {0, 192}};
  EXPECT_EQ(straight_run_corners(outline),
            (std::vector<geom::PlanPoint>{{96, 0}, {192, 192}, {192, 100}}));
  const std::vector<geom::PlanPoint> box{{0, 0}, {192, 0}, {192, 192}, {0, 192}};
  EXPECT_TRUE(straight_run_corners(box).empty());
}

TEST(DoorEndsUnmoved, ExactOnAxisWallsWithinASixteenthOnSlantedOnes) {
  const PointPair old_ends{{0, 96}, {0, 672}};
  struct Case {
    PointPair carried;
    geom::PlanPoint wall_start;
    geom::PlanPoint wall_end;
    bool want;
  };
  const Case cases[] = {
      {{{0, 96}, {0, 672}}, {0, 0}, {0, 1920}, true},
      {{{0, 672}, {0, 96}}, {0, 1920}, {0, 0}, true},  // either order
      {{{0, 97}, {0, 672}}, {0, 0}, {0, 1920}, false},
      {{{1, 97}, {-1, 671}}, {0, 0}, {960, 960}, true},  // slanted: within 1
      {{{2, 96}, {0, 672}}, {0, 0}, {960, 960}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(door_ends_unmoved(old_ends, c.carried, c.wall_start, c.wall_end), c.want)
        << c.carried.start.x << "," << c.carried.start.y;
  const PointPair far{{INT64_MIN, INT64_MAX}, {INT64_MAX, INT64_MIN}};
  EXPECT_TRUE(door_ends_unmoved(far, far, {0, 0}, {1, 1}));
  EXPECT_FALSE(door_ends_unmoved(far, PointPair{far.end, far.end}, {0, 0}, {1, 1}));
}

}  // namespace
}  // namespace plyfold::plan
