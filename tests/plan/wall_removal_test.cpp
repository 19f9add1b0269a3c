#include "plan/wall_removal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/doors.hpp"

namespace plyfold::plan {
namespace {

TEST(WallRemovalWords, TheRefusals) {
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
  using Dropped = std::vector<std::pair<std::string, std::size_t>>;
  EXPECT_FALSE(window_refit_note(Dropped{}));
  EXPECT_FALSE(window_refit_note(Dropped{{"Den", 0}}));
  EXPECT_EQ(window_refit_note(Dropped{{"Den", 1}}),
            "A window on Den no longer fits its wall after the merge.");
  EXPECT_EQ(window_refit_note(Dropped{{"Den", 3}, {"Hall", 0}, {"Bess", 1}}),
            "3 windows on Den no longer fit their walls after the merge. A window on Bess no "
            "longer fits its wall after the merge.");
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

// The west wall of a box grown north: the old wall ran from (0, 1920) up
// to (0, 960); the new one runs from (0, 1920) up to (0, 0).
const std::vector<geom::PlanPoint> grown{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};

TEST(DoorSpotOnNewWall, TheDoorStaysWhereItStood) {
  // The new wall 3 runs from (0, 1920) to (0, 0); the old one started at
  // the same corner: the distance stays.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1920}, {0, 960}, 192), 192);
  // An old wall that started 2'0 further along.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1536}, {0, 960}, 192), 192 + 384);
  // The old wall ran the other way, from (0, 960) down to (0, 1920): its
  // first corner is counted from the new wall's far end.
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 960}, {0, 1920}, 0), 960);
  EXPECT_EQ(door_spot_on_new_wall(grown, 9, {0, 960}, {0, 1920}, 77), 77);
  EXPECT_EQ(door_spot_on_new_wall(grown, 3, {0, 1536}, {0, 960}, INT64_MAX), INT64_MAX);
}

TEST(DoorEndsUnmoved, ExactOnAxisWallsWithinASixteenthOnSlantedOnes) {
  // Wall 3 of the grown box, 6 inches to 3'6 up from its first corner.
  EXPECT_TRUE(door_ends_unmoved(grown, 3, 96, 576, PointPair{{0, 1824}, {0, 1248}}));
  EXPECT_TRUE(door_ends_unmoved(grown, 3, 96, 576, PointPair{{0, 1248}, {0, 1824}}));
  EXPECT_FALSE(door_ends_unmoved(grown, 3, 97, 576, PointPair{{0, 1824}, {0, 1248}}));
  EXPECT_FALSE(door_ends_unmoved(grown, 4, 96, 576, PointPair{{0, 1824}, {0, 1248}}));
  // A slanted wall: the ends may be off by one sixteenth each way.
  const std::vector<geom::PlanPoint> slanted{{0, 0}, {960, 960}, {0, 960}};
  const geom::PlanPoint near_end = point_along_segment(slanted[0], slanted[1], 100);
  const geom::PlanPoint far_end = point_along_segment(slanted[0], slanted[1], 600);
  EXPECT_TRUE(door_ends_unmoved(slanted, 0, 100, 500,
                                PointPair{{near_end.x + 1, near_end.y - 1}, far_end}));
  EXPECT_FALSE(
      door_ends_unmoved(slanted, 0, 100, 500, PointPair{{near_end.x + 2, near_end.y}, far_end}));
}

}  // namespace
}  // namespace plyfold::plan
