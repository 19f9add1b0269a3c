#include "plan/snap/line_up_drag.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/drag_fixtures.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using drag_fixtures::drawn_box;
using drag_fixtures::drawn_plan_of;

using snap_fixtures::first_group;

// A (dragged) at the origin; B with its top `top` below A's and its left
// side `along` past A's right side, so their top walls face the same way.
Plan a_and_b(units::Length top, units::Length along) {
  return drawn_plan_of(
      {drawn_box("A", 0, 0, 960, 960), drawn_box("B", 960 + along, top, 1920 + along, 960 + top)});
}

TEST(LineUpDrag, AltOnlyRoundsWhateverTheReach) {
  const LineUpResult got = line_up_drag(a_and_b(5, 100), first_group, 5, 9, 1000, true, false);
  LineUpResult want;
  want.offset_y = 16;
  EXPECT_EQ(got, want);
}

TEST(LineUpDrag, WallsLineUpUpToEightFeetApartAlongTheirLine) {
  const LineUpResult at = line_up_drag(a_and_b(5, 1536), first_group, 0, 0, 48, false, false);
  EXPECT_EQ(at.hint, 7);
  EXPECT_EQ(at.offset_y, 5);
  EXPECT_EQ(at.offset_x, 0);
  EXPECT_EQ(at.lined_up_with, "B");
  const LineUpResult past = line_up_drag(a_and_b(5, 1537), first_group, 0, 0, 48, false, false);
  EXPECT_EQ(past.hint, 255);
  EXPECT_EQ(past.offset_y, 0);
}

TEST(LineUpDrag, AWallExactlyTheReachAwayLinesUpAndTheReachIsAMagnitude) {
  struct Case {
    units::Length top, reach;
    units::Length offset_y;
  };
  for (const Case& c : std::vector<Case>{{48, 48, 48}, {49, 48, 48}, {48, -48, 48}}) {
    const LineUpResult got =
        line_up_drag(a_and_b(c.top, 400), first_group, 0, 0, c.reach, false, false);
    // One further than the reach only rounds: 49 comes back at 48 by
    // rounding, with no hint.
    EXPECT_EQ(got.offset_y, c.top == 49 ? 0 : c.offset_y) << c.top << " " << c.reach;
    EXPECT_EQ(got.hint, c.top == 49 ? 255 : 7) << c.top << " " << c.reach;
  }
}

TEST(LineUpDrag, AtOneDistanceTheRoomMetFirstWins) {
  Plan plan = drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B1", 1100, 5, 2000, 965),
                             drawn_box("B2", 2100, -5, 3000, 955)});
  const LineUpResult got = line_up_drag(plan, first_group, 0, 0, 48, false, false);
  EXPECT_EQ(got.offset_y, 5);
  EXPECT_EQ(got.lined_up_with, "B1");
  // A room of a group not placed on the plan yet takes part like any other.
  plan.groups[1].kind = PlanGroupKind::unplaced;
  EXPECT_EQ(line_up_drag(plan, first_group, 0, 0, 48, false, false).lined_up_with, "B1");
}

TEST(LineUpDrag, WallsFacingOppositeWaysNeverLineUp) {
  // C's bottom wall is 3 above A's top wall, facing it.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("C", 2000, -963, 2960, -3)});
  const LineUpResult got = line_up_drag(plan, first_group, 0, 0, 48, false, false);
  EXPECT_EQ(got.hint, 255);
  EXPECT_EQ(got.offset_y, 0);
}

TEST(LineUpDrag, ASharedWallSnapIsNeverReplacedByALineUp) {
  // B one wall thickness to the right of A dragged 10; E's right side
  // continues 5 from A's.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1024, 0, 1984, 960),
                     drawn_box("E", 5, 1500, 965, 2000)});
  const LineUpResult got = line_up_drag(plan, first_group, 10, 0, 48, false, false);
  EXPECT_EQ(got.offset_x, 0);
  EXPECT_EQ(got.hint, 2);
  EXPECT_EQ(got.lined_up_with, "B");
  EXPECT_FALSE(got.shared_wall_boxes.empty());
  // With Ctrl, a drag of 10 is too short to push floor to floor: the
  // wall is still shared, E's line is still not taken, and B is offered
  // as the room the wall is shared with.
  const LineUpResult ctrl = line_up_drag(plan, first_group, 10, 0, 48, false, true);
  EXPECT_EQ(ctrl.offset_x, 0);
  EXPECT_EQ(ctrl.hint, 2);
  EXPECT_EQ(ctrl.lined_up_with, "B");
  EXPECT_EQ(ctrl.shared_wall_alternative, "B");
}

using snap_fixtures::door_on;

TEST(LineUpDrag, ANegativeReachSnapsAsItsMagnitudeToo) {
  // The reach reaches every snap, not only the wall scan: a shared wall,
  // floor to floor with Ctrl, and a door facing a door.
  Plan doors = drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1034, 0, 1994, 960)});
  doors.groups[0].rooms[0].doors = {door_on(960, 300, 600, -1024)};
  doors.groups[1].rooms[0].doors = {door_on(1034, 350, 650, 1024)};
  struct Case {
    Plan plan;
    units::Length dx, reach;
    bool no_wall;
    std::uint8_t hint;
  };
  const std::vector<Case> cases{{a_and_b(0, 100), 30, 48, false, 2},
                                {a_and_b(0, 100), 30, 48, true, 8},
                                {doors, 3, 192, false, 0}};
  for (const Case& c : cases) {
    const LineUpResult plus = line_up_drag(c.plan, first_group, c.dx, 0, c.reach, false, c.no_wall);
    const LineUpResult minus =
        line_up_drag(c.plan, first_group, c.dx, 0, -c.reach, false, c.no_wall);
    EXPECT_EQ(plus.hint, c.hint) << int{c.hint};
    EXPECT_EQ(minus, plus) << int{c.hint};
  }
}

TEST(LineUpDrag, DoorToDoorNamesTheRoomOrLandsClearWithoutAHint) {
  Plan plan = drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1034, 0, 1994, 960)});
  plan.groups[0].rooms[0].doors = {door_on(960, 300, 600, -1024)};
  plan.groups[1].rooms[0].doors = {door_on(1034, 350, 650, 1024)};
  const LineUpResult door = line_up_drag(plan, first_group, 3, 2, 192, false, false);
  EXPECT_EQ(door.hint, 0);
  EXPECT_EQ(door.offset_x, 10);
  EXPECT_EQ(door.offset_y, 50);
  EXPECT_EQ(door.lined_up_with, "B");
  // A room of a group not placed on the plan yet, standing where B does
  // with its door, comes first in plan order: the name search takes it.
  Plan unplaced = plan;
  unplaced.groups.insert(unplaced.groups.begin() + 1, plan.groups[1]);
  unplaced.groups[1].kind = PlanGroupKind::unplaced;
  unplaced.groups[1].rooms[0].name = "U";
  const LineUpResult first_met = line_up_drag(unplaced, first_group, 3, 2, 192, false, false);
  EXPECT_EQ(first_met.hint, 0);
  EXPECT_EQ(first_met.offset_x, 10);
  EXPECT_EQ(first_met.lined_up_with, "U");
  // Z stands where the door-to-door landing puts A: back to the plain
  // rounding, with no hint.
  Plan crowded = plan;
  crowded.groups.push_back(drawn_plan_of({drawn_box("Z", 100, 965, 200, 1005)}).groups[0]);
  const LineUpResult clear = line_up_drag(crowded, first_group, 3, 2, 192, false, false);
  EXPECT_EQ(clear, LineUpResult{});
}

TEST(LineUpDrag, TheDoorMiddleTestIsExact) {
  PlanRoom room = drawn_box("B", 0, 0, 10, 10);
  room.doors = {door_on(10, 3, 6, 1024)};  // middle (10, 4.5)
  EXPECT_TRUE(room_door_on_segment(room, {{10, 0}, {10, 10}}));
  EXPECT_TRUE(room_door_on_segment(room, {{10, 4}, {10, 5}}));
  EXPECT_FALSE(room_door_on_segment(room, {{10, 5}, {10, 9}}));
  EXPECT_FALSE(room_door_on_segment(room, {{11, 0}, {11, 10}}));
}

TEST(LineUpDrag, CtrlGoesFloorToFloorAndTellsWhetherLettingGoSharesTheWall) {
  // B's left wall is 100 right of A's right wall; A dragged 30 towards it.
  const Plan plan = a_and_b(0, 100);
  const LineUpResult shared = line_up_drag(plan, first_group, 30, 0, 48, false, false);
  EXPECT_EQ(shared.hint, 2);
  EXPECT_EQ(shared.offset_x, 36);
  EXPECT_EQ(shared.shared_wall_boxes.size(), 1U);
  EXPECT_FALSE(shared.ctrl_release_shares_wall);
  const LineUpResult ctrl = line_up_drag(plan, first_group, 30, 0, 48, false, true);
  EXPECT_EQ(ctrl.hint, 8);
  EXPECT_EQ(ctrl.offset_x, 100);
  EXPECT_EQ(ctrl.offset_y, 0);
  EXPECT_TRUE(ctrl.ctrl_release_shares_wall);
  EXPECT_FALSE(ctrl.gap_room);
  // A hole lands anywhere, so letting go of Ctrl would share the wall
  // with B while overlapping Z, which stands there but clear of where
  // Ctrl puts it: the answer is no.
  Plan crowded = plan;
  crowded.groups[0].rooms[0].name = "Hole";
  const LineUpResult hole = line_up_drag(crowded, first_group, 30, 0, 48, false, true);
  EXPECT_EQ(hole.hint, 8);
  EXPECT_TRUE(hole.ctrl_release_shares_wall);
  crowded.groups.push_back(drawn_plan_of({drawn_box("Z", 40, 300, 90, 600)}).groups[0]);
  const LineUpResult released = line_up_drag(crowded, first_group, 30, 0, 48, false, false);
  EXPECT_EQ(released.hint, 2);
  EXPECT_EQ(released.offset_x, 36);
  const LineUpResult blocked = line_up_drag(crowded, first_group, 30, 0, 48, false, true);
  EXPECT_EQ(blocked.hint, 8);
  EXPECT_EQ(blocked.offset_x, 100);
  EXPECT_FALSE(blocked.ctrl_release_shares_wall);
}

TEST(LineUpDrag, AGapIsToldOnlyFloorToFloorAndOfARoomNotNamed) {
  // B's west wall 100 right of A's east wall, C's 120: pushed floor to
  // floor against B, A stands 20 short of C.
  const auto plan_with_c = [](std::string c_name) {
    Plan plan = drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1060, 0, 2020, 400),
                               drawn_box("C", 1080, 500, 2040, 960)});
    plan.groups[2].rooms[0].name = std::move(c_name);
    return plan;
  };
  const LineUpResult ctrl = line_up_drag(plan_with_c("C"), first_group, 30, 0, 48, false, true);
  EXPECT_EQ(ctrl.hint, 8);
  EXPECT_EQ(ctrl.offset_x, 100);
  EXPECT_EQ(ctrl.lined_up_with, "B");
  EXPECT_EQ(ctrl.gap_room, "C");
  EXPECT_EQ(ctrl.gap, 20);
  // Without Ctrl the wall is shared (hint 2): no gap is told.
  const LineUpResult shared = line_up_drag(plan_with_c("C"), first_group, 30, 0, 48, false, false);
  EXPECT_EQ(shared.hint, 2);
  EXPECT_FALSE(shared.gap_room);
  // A gap room going by the name already told is not told again.
  const LineUpResult same = line_up_drag(plan_with_c("B"), first_group, 30, 0, 48, false, true);
  EXPECT_EQ(same.hint, 8);
  EXPECT_EQ(same.lined_up_with, "B");
  EXPECT_FALSE(same.gap_room);
  EXPECT_EQ(same.gap, 0);
}

}  // namespace
}  // namespace plyfold::plan::snap
