#include "plan/snap/line_up.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/drag_fixtures.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using drag_fixtures::drawn_box;

using geom::PlanPoint;

using snap_fixtures::reach;
using snap_fixtures::wall;

using snap_fixtures::door_on;

// The dragged room spans x 0..960; its neighbour's west wall stands at x.
Plan two_rooms(units::Length x, units::Length y0 = 0) {
  Plan plan;
  plan.wall_thickness = wall;
  for (PlanRoom room : {drawn_box("A", 0, 0, 960, 960), drawn_box("B", x, y0, x + 960, y0 + 960)}) {
    PlanGroup group;
    group.kind = PlanGroupKind::drawn;
    group.rooms = {std::move(room)};
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

const GroupFilter every = [](std::size_t, const PlanGroup&) { return true; };

TEST(LineUp, DoorWallSpansAreTheDoorsTheLineUpReads) {
  PlanDoor level;
  level.span = PointPair{{500, 0}, {200, 0}};
  level.normal = {0, 1024};
  PlanDoor slanted;
  slanted.span = PointPair{{0, 0}, {100, 100}};
  slanted.normal = {-724, 724};
  PlanDoor square_normal_on_no_axis = door_on(10, 0, 100, 0);
  square_normal_on_no_axis.normal = {700, 700};
  PlanDoor no_span;
  no_span.normal = {1024, 0};
  const std::vector<PlanDoor> doors{door_on(960, 300, 600, -1024), slanted, level,
                                    square_normal_on_no_axis, no_span};
  const std::vector<WallSpan> spans = door_wall_spans(doors, 16, 32);
  EXPECT_EQ(spans, (std::vector<WallSpan>{{976, 332, 632, 1, 1, 0}, {32, 216, 516, -1, 0, 0}}));
  // The line items read the same doors: the same lines, sides and middles.
  const std::vector<DoorLineItem> items = door_line_items(doors, 16, 32);
  ASSERT_EQ(items.size(), spans.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].coordinate, spans[i].at);
    EXPECT_EQ(items[i].side, spans[i].side);
    EXPECT_EQ(items[i].doubled_middle, spans[i].from + spans[i].to);
  }
}

TEST(LineUp, FacingDoorsLandAWallApartWithEqualMiddles) {
  Plan plan = two_rooms(1034);
  plan.groups[0].rooms[0].doors = {door_on(960, 300, 600, -1024)};
  plan.groups[1].rooms[0].doors = {door_on(1034, 350, 650, 1024)};
  const GroupLineUp got = line_up_dragged_group(plan, 0, 0, 0, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{10, 50}));
  EXPECT_EQ(got.code, line_up_door);
  EXPECT_EQ(got.x_code, line_up_door);
  EXPECT_FALSE(got.x_lined_up);
  EXPECT_EQ(got.guides, (std::vector<PointPair>{{{1290, 500}, {714, 500}}}));
  EXPECT_EQ(door_line_items(plan.groups[0].rooms[0].doors, 5, 7),
            (std::vector<DoorLineItem>{{true, 965, 914, 1}}));

  // Mode 2 makes no door line-up: the walls line up instead.
  const GroupLineUp walls = line_up_dragged_group(plan, 0, 0, 0, reach, every, {2, {0, 0}});
  EXPECT_EQ(walls.code, line_up_apart);
  EXPECT_EQ(walls.offset, (PlanVector{10, 0}));
}

TEST(LineUp, WallsFiveInchesApartMoveOneInch) {
  const Plan plan = two_rooms(1040);
  const GroupLineUp got = line_up_dragged_group(plan, 0, 0, 7, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{16, 0}));
  EXPECT_EQ(got.code, line_up_apart);
  EXPECT_EQ(got.x_code, line_up_apart);
  EXPECT_EQ(got.y_code, line_up_none);
  EXPECT_TRUE(got.x_lined_up);
  EXPECT_FALSE(got.y_lined_up);
  // The guide spans both walls, the dragged one 7 lower where it was asked.
  EXPECT_EQ(got.guides, (std::vector<PointPair>{{{1040, 0}, {1040, 967}}}));
  EXPECT_EQ(line_up_dragged_group(plan, 0, 0, 9, reach, every, {}).offset, (PlanVector{16, 16}));
}

TEST(LineUp, RoomsJoinedByAnOpenWallLineUpFlush) {
  Plan plan = two_rooms(1040);
  // B's wall 3 runs from (1040, 960) to (1040, 0): its west wall.
  plan.groups[1].rooms[0].open_walls = {job::OpenWall{3, "A"}};
  const GroupLineUp got = line_up_dragged_group(plan, 0, 0, 0, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{80, 0}));
  EXPECT_EQ(got.code, line_up_flush);
  EXPECT_EQ(got.x_code, line_up_flush);
}

TEST(LineUp, NothingInReachGoesToWholeInches) {
  // Facing walls that do not overlap along their length.
  const Plan apart = two_rooms(1040, 2000);
  const GroupLineUp got = line_up_dragged_group(apart, 0, 5, 9, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{0, 16}));
  EXPECT_EQ(got.code, line_up_none);
  EXPECT_TRUE(got.guides.empty());
  // Out of reach.
  EXPECT_EQ(line_up_dragged_group(two_rooms(2000), 0, 0, 0, reach, every, {}).code, line_up_none);
  // A filter that passes nothing.
  const GroupFilter none = [](std::size_t, const PlanGroup&) { return false; };
  EXPECT_EQ(line_up_dragged_group(two_rooms(1040), 0, 0, 0, reach, none, {}).code, line_up_none);
  // A drawn group with no corner to round rounds its start point instead.
  Plan cornerless = two_rooms(5000);
  cornerless.groups[0].rooms[0].outline.clear();
  cornerless.groups[0].rooms[0].walls.clear();
  EXPECT_EQ(line_up_dragged_group(cornerless, 0, 5, 9, reach, every, {}).offset,
            (PlanVector{0, 16}));
  // A group past the end keeps the offset.
  const GroupLineUp past = line_up_dragged_group(apart, 5, 3, 4, reach, every, {});
  EXPECT_EQ(past.offset, (PlanVector{3, 4}));
  EXPECT_EQ(past.code, line_up_none);
  EXPECT_EQ(past.x_code, line_up_none);
}

TEST(LineUp, AHolesWallLinesUpLikeTheOutlines) {
  // A holds a hole from (400, 400) to (560, 560); B stands on A's floor
  // 80 right of the hole's east wall. Only that wall is within reach of
  // B's west wall at one wall thickness.
  Plan plan = two_rooms(640, 400);
  PlanRoom& b = plan.groups[1].rooms[0];
  b.outline = {{640, 400}, {900, 400}, {900, 560}, {640, 560}};
  b.walls = room_walls(b.outline, {});
  const GroupLineUp plain = line_up_dragged_group(plan, 0, 0, 0, reach, every, {});
  EXPECT_EQ(plain.code, line_up_none);
  PlanRoom& a = plan.groups[0].rooms[0];
  const std::vector<Ring> hole{{{400, 400}, {560, 400}, {560, 560}, {400, 560}}};
  a.walls = room_walls(a.outline, hole);
  const GroupLineUp got = line_up_dragged_group(plan, 0, 0, 0, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{16, 0}));
  EXPECT_EQ(got.code, line_up_apart);
  EXPECT_EQ(got.guides, (std::vector<PointPair>{{{640, 400}, {640, 560}}}));
}

TEST(LineUp, AStairsRoomTouchesADrawnGroupWithoutLookingAtWalls) {
  Plan plan = two_rooms(5000);
  plan.groups[1].rooms[0].stairs = PlanStairs{};
  EXPECT_TRUE(line_up_room_filter(plan.groups[0], plan.groups[1].rooms[0]));
  plan.groups[0].kind = PlanGroupKind::placed;
  EXPECT_FALSE(line_up_room_filter(plan.groups[0], plan.groups[1].rooms[0]));
}

TEST(LineUp, AtOneDistanceTheFirstPairStaysUnlessALaterOneKeepsAGapTheFirstLacks) {
  // Mode 2: A's east wall (side +1) is 80 short of one wall thickness from
  // B's west wall; its gap is set back to 0, since the move would not push
  // it off B. A's west wall is 80 short of C's east wall at one thickness
  // too, and that pair keeps its gap of -64: it replaces the first.
  Plan plan = two_rooms(1104);
  PlanGroup c;
  c.kind = PlanGroupKind::drawn;
  c.rooms = {drawn_box("C", -944, 500, 16, 1460)};
  plan.groups.push_back(c);
  const LineUpOptions no_wall{2, {0, 0}};
  const GroupLineUp got = line_up_dragged_group(plan, 0, 0, 0, reach, every, no_wall);
  EXPECT_EQ(got.offset.x, 80);
  EXPECT_TRUE(got.x_lined_up);
  EXPECT_EQ(got.x_gap, -64);
  // Without C the first pair stands, with no gap.
  const GroupLineUp alone = line_up_dragged_group(two_rooms(1104), 0, 0, 0, reach, every, no_wall);
  EXPECT_EQ(alone.offset.x, 80);
  EXPECT_EQ(alone.x_gap, 0);
}

TEST(LineUp, DrawnStairsSnapAsAnOutline) {
  Plan plan = two_rooms(1040);
  plan.groups[0].rooms[0].stairs = PlanStairs{};
  plan.groups[0].rooms[0].doors = {door_on(960, 300, 600, -1024)};
  // The east side 30 short of B's west wall and the top 5 below B's: onto
  // both lines.
  const GroupLineUp got = line_up_dragged_group(plan, 0, 50, 5, reach, every, {});
  EXPECT_EQ(got.offset, (PlanVector{80, 0}));
  EXPECT_EQ(got.code, 5);
  EXPECT_EQ(got.x_code, 5);
  EXPECT_EQ(got.y_code, 5);
  EXPECT_FALSE(got.x_lined_up);
  EXPECT_EQ(got.guides, (std::vector<PointPair>{{{1040, 0}, {1040, 960}}, {{50, 0}, {2000, 0}}}));
  // Nothing near: whole inches, 255.
  Plan far = two_rooms(5000, 3000);
  far.groups[0].rooms[0].stairs = PlanStairs{};
  const GroupLineUp alone = line_up_dragged_group(far, 0, 50, 5, reach, every, {});
  EXPECT_EQ(alone.offset, (PlanVector{48, 0}));
  EXPECT_EQ(alone.code, line_up_none);
}

}  // namespace
}  // namespace plyfold::plan::snap
