/*
 * Pins down small questions asked of plan values: whether a group is placed, whether a room has a
 * start corner, whether a door lies on a span and which record shares a wall. The tests build
 * these values by hand, with no job or editor behind them. The last one checks plain integer
 * geometry.
 */
#include "plan/walls/query_checks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

TEST(QueryChecks, PlacedGroupsAndStartCorners) {
  PlanGroup group;
  group.kind = PlanGroupKind::unplaced;
  EXPECT_TRUE(group_is_not_placed(group));
  EXPECT_FALSE(group_is_placed(group));
  group.kind = PlanGroupKind::drawn;
  EXPECT_TRUE(group_is_placed(group));
  std::vector<PlanRoom> rooms(2);
  rooms[1].start_corner = 0;
  // Room 0 has no start corner set, and index 2 is past the end of the list, which counts as
  // lacking one. A start corner of 0 counts as set.
  EXPECT_TRUE(room_lacks_start_corner(rooms, 0));
  EXPECT_FALSE(room_lacks_start_corner(rooms, 1));
  EXPECT_TRUE(room_lacks_start_corner(rooms, 2));
}

TEST(QueryChecks, ADoorOnASpanEitherWayRound) {
  PlanDoor measured;
  measured.span = PointPair{{0, 0}, {576, 0}};
  measured.source = DoorSource{};
  PlanDoor drawn = measured;
  drawn.span = PointPair{{0, 100}, {576, 100}};
  drawn.source->drawn = true;
  PlanDoor sourceless = measured;
  sourceless.span = PointPair{{0, 200}, {576, 200}};
  sourceless.source.reset();
  // Each door lies at its own y, so a match can come from one door only. The one without a source
  // is passed over even where its span fits exactly.
  const std::vector<PlanDoor> doors{measured, drawn, sourceless};
  EXPECT_TRUE(has_door_on_span(doors, {{576, 0}, {0, 0}}));
  EXPECT_TRUE(has_door_on_span(doors, {{0, 100}, {576, 100}}));
  EXPECT_FALSE(has_door_on_span(doors, {{0, 200}, {576, 200}}));
  EXPECT_FALSE(has_door_on_span(doors, {{0, 0}, {575, 0}}));
}

TEST(QueryChecks, SharedWallsElsewhere) {
  const RoomRef me{0, 0};
  const RoomRef other{1, 0};
  const std::vector<SharedWallRecord> records{
      {me, {{0, 0}, {100, 0}}, std::nullopt, std::nullopt},
      {other, {{100, 0}, {200, 0}}, std::nullopt, std::nullopt},  // touches at one end
      {other, {{50, 0}, {150, 0}}, std::nullopt, std::nullopt},
      {RoomRef{2, 0}, {{0, 9}, {1, 9}}, me, PointPair{{0, 64}, {80, 64}}},
  };
  const RoomWall other_wall{other, {{0, 0}, {100, 0}}};
  // Record 0 covers the same stretch but belongs to me, and record 1 meets the wall only at x =
  // 100, so record 2, overlapping it from 50 to 100, is the answer.
  EXPECT_EQ(shared_wall_elsewhere(records, 0, me, other_wall, {{0, 999}, {1, 999}}), 2u);
  // Going on from after the answer finds the record whose far side is mine.
  EXPECT_EQ(shared_wall_elsewhere(records, 3, me, other_wall, {{40, 64}, {120, 64}}), 3u);
  EXPECT_EQ(shared_wall_elsewhere(records, 3, me, other_wall, {{80, 64}, {120, 64}}), std::nullopt);
  const std::vector<SharedWallRecord> touching{records[1]};
  EXPECT_EQ(shared_wall_elsewhere(touching, 0, me, other_wall, {{0, 0}, {1, 0}}), std::nullopt);
}

TEST(QueryChecks, TheTickAcrossAWall) {
  // Along +x, 100 from the start, normal +y: 3h in, 4h out.
  EXPECT_EQ(wall_cross_tick({0, 0}, {1024, 0}, 100, 64, {0, 1024}),
            (PointPair{{100, 192}, {100, -256}}));
  // Directions are scaled by 1024, so 100 along +x from 7 gives 107; with 0 as the fourth argument
  // both ends fall on that point.
  EXPECT_EQ(wall_cross_tick({7, 7}, {1024, 0}, 100, 0, {0, 1024}), (PointPair{{107, 7}, {107, 7}}));
  // Shifted down toward minus infinity: 10 * -1 / 1024 comes out -1.
  EXPECT_EQ(wall_cross_tick({0, 0}, {-1, 1024}, 10, 0, {0, 1024}), (PointPair{{-1, 10}, {-1, 10}}));
}

}  // namespace
}  // namespace plyfold::plan::walls
