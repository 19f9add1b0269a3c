#include "plan/walls/leftover_walls.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

constexpr units::Length four_inches = 64;

// Two 5-foot rooms that shared a wall `slot` thick, merged into one room
// whose outline runs around both: the slot runs from y 64 down to the
// outline's open side at y 960, between x 960 and 960 + slot.
PlanRoom merged_pair(units::Length slot = four_inches) {
  PlanRoom room;
  room.id = "M1";
  room.name = "Great room";
  const units::Length r = 960 + slot;
  room.outline = {{0, 0},  {r + 960, 0}, {r + 960, 960}, {r, 960},
                  {r, 64}, {960, 64},    {960, 960},     {0, 960}};
  return room;
}

Plan plan_with(std::vector<PlanRoom> rooms, units::Length setting = four_inches) {
  Plan plan = plan_of_rooms(std::move(rooms));
  plan.wall_thickness = setting;
  return plan;
}

TEST(LeftoverWalls, TheSlotOfTwoMergedRoomsIsOneWallAtTheSettingAndNoneBelowIt) {
  const std::vector<LeftoverWall> walls = leftover_walls(plan_with({merged_pair()}), {0, 0});
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].room_id, "M1");
  EXPECT_EQ(walls[0].room_ref, (RoomRef{0, 0}));
  EXPECT_EQ(walls[0].number, 0u);
  EXPECT_EQ(walls[0].low, (PlanPoint{960, 64}));
  EXPECT_EQ(walls[0].high, (PlanPoint{1024, 960}));
  EXPECT_TRUE(walls[0].vertical);
  EXPECT_TRUE(leftover_walls(plan_with({merged_pair()}, 48), {0, 0}).empty());
}

TEST(LeftoverWalls, AGapCountsUpToTheSettingOnlyAndOffPlanRoomsHaveNone) {
  struct Case {
    units::Length slot;
    units::Length setting;
    std::size_t walls;
  };
  for (const Case& c :
       std::vector<Case>{{64, 64, 1}, {65, 64, 0}, {0, 64, 0}, {1, 1, 1}, {64, 0, 0}}) {
    EXPECT_EQ(leftover_walls(plan_with({merged_pair(c.slot)}, c.setting), {0, 0}).size(), c.walls)
        << c.slot << " " << c.setting;
  }
  const Plan plan = plan_with({merged_pair()});
  EXPECT_TRUE(leftover_walls(plan, {0, 1}).empty());
  EXPECT_TRUE(leftover_walls(plan, {1, 0}).empty());
}

TEST(LeftoverWalls, FacesWhoseSpansOnlyTouchMakeNoWall) {
  PlanRoom room;
  room.id = "Z";
  // The left block's right face (x 500, y 0..100) and the right block's
  // left face (x 532, y 100..200) meet only at y 100.
  room.outline = {{0, 0},     {500, 0},   {500, 100},  {100, 100},  {100, 200},
                  {532, 200}, {532, 100}, {1000, 100}, {1000, 300}, {0, 300}};
  EXPECT_TRUE(leftover_walls(plan_with({room}), {0, 0}).empty());
}

TEST(LeftoverWalls, ANarrowHoleIsItselfALeftoverWall) {
  PlanRoom room = box_room("Den", 0, 0, 1920, 1920);
  room.holes = {{{900, 500}, {948, 500}, {948, 1500}, {900, 1500}}};
  const std::vector<LeftoverWall> walls = leftover_walls(plan_with({room}), {0, 0});
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].low, (PlanPoint{900, 500}));
  EXPECT_EQ(walls[0].high, (PlanPoint{948, 1500}));
  // The hole turned the other way gives the same wall.
  std::reverse(room.holes[0].begin(), room.holes[0].end());
  EXPECT_EQ(leftover_walls(plan_with({room}), {0, 0}), walls);
}

TEST(LeftoverWalls, PiecesThatTouchJoinAndPiecesApartStayTwoByTheirLowerEnds) {
  PlanRoom touching = merged_pair();
  // A straight corner splits the left face at y 500.
  touching.outline.insert(touching.outline.begin() + 6, {960, 500});
  const std::vector<LeftoverWall> joined = leftover_walls(plan_with({touching}), {0, 0});
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].low, (PlanPoint{960, 64}));
  EXPECT_EQ(joined[0].high, (PlanPoint{1024, 960}));

  PlanRoom apart = merged_pair();
  // A notch 100 tall cut into the left room leaves the face in two pieces.
  apart.outline.insert(apart.outline.begin() + 6, {{960, 500}, {900, 500}, {900, 600}, {960, 600}});
  const std::vector<LeftoverWall> two = leftover_walls(plan_with({apart}), {0, 0});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].low, (PlanPoint{960, 64}));
  EXPECT_EQ(two[0].high, (PlanPoint{1024, 500}));
  EXPECT_EQ(two[1].low, (PlanPoint{960, 600}));
  EXPECT_EQ(two[1].number, 1u);
}

TEST(LeftoverWalls, AnotherRoomsFloorInTheSlotRemovesItUnlessItsSectionIsNotPlaced) {
  Plan plan = plan_with({merged_pair(), box_room("Closet", 970, 400, 1010, 450)});
  EXPECT_TRUE(leftover_walls(plan, {0, 0}).empty());
  plan.groups[1].kind = PlanGroupKind::unplaced;
  EXPECT_EQ(leftover_walls(plan, {0, 0}).size(), 1u);
  // A room whose box only touches the slot's side does not reach it.
  const Plan beside = plan_with({merged_pair(), box_room("Hall", 1024, 2000, 1100, 2100)});
  EXPECT_EQ(leftover_walls(beside, {0, 0}).size(), 1u);
}

TEST(LeftoverWalls, SlantedWallsStairsAndUnplacedRoomsHaveNone) {
  PlanRoom diamond;
  diamond.id = "D";
  // Opposite walls of a diamond run parallel, but slanted.
  diamond.outline = {{0, 0}, {20, 20}, {0, 40}, {-20, 20}};
  EXPECT_TRUE(leftover_walls(plan_with({diamond}), {0, 0}).empty());
  PlanRoom stairs = merged_pair();
  stairs.stairs.emplace();
  EXPECT_TRUE(leftover_walls(plan_with({stairs}), {0, 0}).empty());
  Plan unplaced = plan_with({merged_pair()});
  unplaced.groups[0].kind = PlanGroupKind::unplaced;
  EXPECT_TRUE(leftover_walls(unplaced, {0, 0}).empty());
}

TEST(LeftoverWalls, FindingAWallAgainAfterAnEdit) {
  Plan plan = plan_with({merged_pair()});
  const LeftoverWall picked = leftover_walls(plan, {0, 0}).at(0);
  // Another room ahead of it: found again with its new ref.
  Plan moved = plan_with({box_room("Porch", 5000, 0, 6000, 500), merged_pair()});
  const std::optional<LeftoverWall> again = find_leftover_wall(moved, picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->room_ref, (RoomRef{1, 0}));
  // Widened past the setting, the pick loses it.
  EXPECT_EQ(find_leftover_wall(plan_with({merged_pair(80)}), picked), std::nullopt);
  // Only the first room with the id is searched.
  PlanRoom first = box_room("M1", 5000, 0, 6000, 500);
  EXPECT_EQ(find_leftover_wall(plan_with({first, merged_pair()}), picked), std::nullopt);
  LeftoverWall other = picked;
  other.room_id = "M2";
  EXPECT_EQ(find_leftover_wall(plan, other), std::nullopt);
}

TEST(LeftoverWalls, AtAPointTheBandWidensTheWallAcross) {
  const Plan plan = plan_with({merged_pair()});
  struct Case {
    PlanPoint point;
    units::Length band;
    bool found;
  };
  const std::vector<Case> cases{
      {{990, 500}, 0, true},     {{960, 64}, 0, true},     {{959, 500}, 32, false},
      {{928, 500}, 128, true},   {{927, 500}, 128, false}, {{1056, 500}, 128, true},
      {{1057, 500}, 128, false}, {{990, 63}, 128, false},  {{990, 960}, 128, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leftover_wall_at(plan, c.point, c.band).has_value(), c.found)
        << c.point.x << "," << c.point.y << " band " << c.band;
  }
}

TEST(LeftoverWalls, OnAWallOfTheRoom) {
  PlanRoom room = merged_pair();
  room.outline.push_back({-200, 480});  // a slanted wall back to the first corner
  const Plan plan = plan_with({room});
  // Wall 5 runs (960, 64) to (960, 960): the slot's left face; wall 3 the
  // right one; wall 4 the slot's end, level, at y 64.
  EXPECT_TRUE(leftover_wall_on_wall(plan, {0, 0}, 5));
  EXPECT_TRUE(leftover_wall_on_wall(plan, {0, 0}, 3));
  EXPECT_FALSE(leftover_wall_on_wall(plan, {0, 0}, 4));
  EXPECT_FALSE(leftover_wall_on_wall(plan, {0, 0}, 8));  // slanted
  EXPECT_FALSE(leftover_wall_on_wall(plan, {0, 0}, 9));  // past the corners
  EXPECT_FALSE(leftover_wall_on_wall(plan, {0, 0}, 1));  // another wall on no face
  EXPECT_FALSE(leftover_wall_on_wall(plan, {3, 0}, 0));
}

TEST(LeftoverWalls, ShapeAndWords) {
  const LeftoverWall level{"Den", {0, 0}, 0, {0, 0}, {1920, 64}, false};
  EXPECT_EQ(leftover_wall_size_text(level), "10'0 long, 4\" thick");
  const LeftoverWall upright{"Den", {0, 0}, 0, {960, 64}, {1024, 960}, true};
  EXPECT_EQ(leftover_wall_size_text(upright), "4'8 long, 4\" thick");
  const geom::Shape shape = leftover_wall_shape(upright);
  EXPECT_EQ(shape.outline, (Ring{{960, 64}, {1024, 64}, {1024, 960}, {960, 960}}));
  EXPECT_EQ(geom::shoelace_sum(shape.outline), 2 * 64 * 896);

  EXPECT_EQ(leftover_wall_note("Den", std::nullopt),
            "Den's floor is on both sides of it. Delete takes it out: the floor fills in.");
  EXPECT_EQ(leftover_wall_note("Den", RefusalCode::locked),
            "Den's floor is on both sides of it. Den is locked: this wall can't be taken out. "
            "Unlock Den first.");
  EXPECT_EQ(leftover_wall_not_removable_text(RefusalCode::locked, "Den"),
            "Leftover wall of a locked room: it can't be taken out. Unlock Den first.");
  EXPECT_EQ(leftover_wall_not_removable_text(RefusalCode::merged_room, "Den"),
            "Leftover wall of a merged room that keeps its parts: it can't be taken out. Draw a "
            "box over the wall and merge it in.");
  EXPECT_EQ(leftover_wall_not_removable_text(RefusalCode::measured_room, "Den"),
            "Leftover wall of a measured room: it can't be taken out.");
  EXPECT_EQ(wall_not_removable_text(RefusalCode::merged_room, "Den"),
            "Den is a merged room that keeps its parts: this wall can't be taken out. Draw a box "
            "over the wall and merge it in.");
  EXPECT_EQ(wall_not_removable_text(RefusalCode::measured_room, "Den"),
            "Den is a measured room: this wall can't be taken out.");
  // 2.25 SF is 2.25 * 144 * 256 square sixteenths.
  EXPECT_EQ(wall_removed_text(82944, "Den"), "Wall removed. 2.25 SF added to Den.");
}

TEST(LeftoverWalls, OtherRoomsLessDoorsSkipEveryRoomWithTheId) {
  PlanRoom a = box_room("A", 0, 0, 10, 10);
  a.wall_base = 500;
  a.wall_base_text = "2'7 1/4";
  const Plan plan = plan_with({a, box_room("B", 0, 0, 1, 1), box_room("A", 5, 5, 9, 9)});
  EXPECT_EQ(other_rooms_less_doors(plan, "B"),
            (std::vector<OtherRoomLessDoors>{{"A", "A", 500, "2'7 1/4"}, {"A", "A", 0, ""}}));
  EXPECT_EQ(other_rooms_less_doors(plan, "A").size(), 1u);
}

}  // namespace
}  // namespace plyfold::plan::walls
