/*
 * Dragged groups are lined up with the walls of the rooms that stay, and the tests check the one
 * offset the whole pick gets. Each axis is settled on its own: it takes a line-up within reach or
 * else rounds to whole inches, which are multiples of 16. Two helpers are tested beside this: one
 * applies an offset to several groups, and the other cuts a plan down to the rooms next to some
 * picked boxes.
 */
#include "plan/snap/drag_snap.hpp"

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
using drag_fixtures::drawn_plan_of;

using snap_fixtures::reach;

TEST(DragSnap, OneGroupNearAWallTakesItsLineUp) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1040, 0, 2000, 960)});
  const std::vector<std::size_t> dragged{0};
  const GroupLineUp got = snap_dragged_group(plan, dragged, 0, 7, false, reach, {});
  // B starts 80 past A's right side; leaving a wall of 64 between them takes a move of 16. The 7
  // on y has no line-up and rounds to 0.
  EXPECT_EQ(got.offset, (PlanVector{16, 0}));
  EXPECT_EQ(got.code, line_up_apart);
  EXPECT_EQ(got.x_code, line_up_apart);
  EXPECT_TRUE(got.x_lined_up);
  EXPECT_EQ(got.y_code, line_up_none);
  EXPECT_EQ(got.guides.size(), 1u);

  // The same plan with the free flag set: B is ignored, 5 rounds to 0 and 9 to 16.
  const GroupLineUp free = snap_dragged_group(plan, dragged, 5, 9, true, reach, {});
  EXPECT_EQ(free.offset, (PlanVector{0, 16}));
  EXPECT_TRUE(free.guides.empty());
  EXPECT_EQ(free.code, line_up_none);
}

TEST(DragSnap, TheNearerOfTwoGroupsWinsOnAnAxis) {
  // A lines up 3 sixteenths right, C (far below) 5.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1027, 0, 1987, 960),
                     drawn_box("C", 0, 5008, 960, 5968), drawn_box("D", 1029, 5008, 1989, 5968)});
  // A needs 1027 - 960 - 64 = 3 and C needs 1029 - 960 - 64 = 5. C comes first in the pick, so the
  // 3 must win by being smaller, not by order.
  const std::vector<std::size_t> dragged{2, 0};
  EXPECT_EQ(snap_dragged_group(plan, dragged, 0, 0, false, reach, {}).offset, (PlanVector{3, 0}));
}

TEST(DragSnap, ALineUpThatOnlyRoundsIsNoLineUp) {
  // Already a wall apart: the line-up gives x = 0, which whole inches give too.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1024, 0, 1984, 960)});
  const std::vector<std::size_t> dragged{0};
  const GroupLineUp got = snap_dragged_group(plan, dragged, 0, 0, false, reach, {});
  EXPECT_EQ(got.offset, (PlanVector{0, 0}));
  EXPECT_EQ(got.code, line_up_none);
  EXPECT_FALSE(got.x_lined_up);
  EXPECT_TRUE(got.guides.empty());
}

TEST(DragSnap, ShiftingSeveralGroupsMovesEachOnce) {
  Plan plan = drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 2000, 0, 2960, 960)});
  const std::vector<std::size_t> groups{1, 0};
  shift_groups_in_plan(plan, groups, 16, 32);
  EXPECT_EQ(plan.groups[0].rooms[0].outline[0], (geom::PlanPoint{16, 32}));
  EXPECT_EQ(plan.groups[1].rooms[0].outline[0], (geom::PlanPoint{2016, 32}));
}

TEST(DragSnap, ThePlanForABoxPickHoldsOnlyTheNeighbours) {
  // C is 1 past B's right side at 1984 but 1025 past A's. Only rooms next to a picked room are
  // kept, so being next to a neighbour does not count.
  Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1024, 0, 1984, 960),
                     drawn_box("C", 1025 + 960, 0, 3000, 960), drawn_box("D", 5000, 0, 6000, 960)});
  plan.groups[1].marks.resize(2);
  // The plan has no group 7; the stale reference is passed over.
  const std::vector<RoomRef> items{{0, 0}, {7, 0}};
  const Plan copy = plan_for_items(plan, items);
  // All four groups remain, emptied where need be, so group indexes mean the same in the copy as
  // in the plan.
  ASSERT_EQ(copy.groups.size(), 4u);
  EXPECT_TRUE(copy.groups[0].rooms.empty());
  ASSERT_EQ(copy.groups[1].rooms.size(), 1u);
  EXPECT_EQ(copy.groups[1].rooms[0].id, "B");
  EXPECT_TRUE(copy.groups[1].marks.empty());
  EXPECT_TRUE(copy.groups[2].rooms.empty());
  EXPECT_TRUE(copy.groups[3].rooms.empty());
  // The neighbour test depends on the plan's wall thickness: at -5 even B, 64 away, is left out.
  plan.wall_thickness = -5;
  EXPECT_TRUE(plan_for_items(plan, items).groups[1].rooms.empty());
}

}  // namespace
}  // namespace plyfold::plan::snap
