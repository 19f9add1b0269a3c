/*
 * A push adds an extra distance to a dragged group, and drag_stop_check decides how much of it
 * survives. The extra is kept when the group lands clear, cut back to a wall it can stop against,
 * or dropped with a refusal when no stop is clear. The answer may also name a room left facing the
 * group across a gap narrower than a wall. The last tests look one step lower, at the scene and
 * the list of stops the check can choose from.
 */
#include "plan/snap/drag_stop.hpp"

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

using snap_fixtures::first_group;

DragStopInput pushed_right(units::Length extra) {
  DragStopInput input;
  // Only x is pushed; a test that pushes down as well sets extra_y on the result.
  input.extra_x = extra;
  input.reach = 192;
  return input;
}

TEST(DragStop, NoExtrasAndNoFlagsAnswerNothing) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 500, 0, 2000, 960)});
  // B starts at 500 and so overlaps A, yet the answer is empty: without an extra or a flag,
  // standing overlaps are not reported.
  EXPECT_EQ(drag_stop_check(plan, first_group, DragStopInput{}), DragStop{});
}

TEST(DragStop, AClearPushKeepsItsExtras) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 3000, 0, 4000, 960)});
  const DragStop got = drag_stop_check(plan, first_group, pushed_right(100));
  EXPECT_EQ(got.extra_x, 100);
  EXPECT_EQ(got.has_extra_x, 1);
  EXPECT_EQ(got.has_extra_y, 0);
  EXPECT_EQ(got.refuse_x, 0);
  EXPECT_FALSE(got.contact_room);
  EXPECT_FALSE(got.gap_room);
}

TEST(DragStop, APushIntoARoomStopsAtItsWall) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1000, 0, 2000, 960)});
  const DragStop got = drag_stop_check(plan, first_group, pushed_right(100));
  // The full push would take A's right side to 1060, 60 into B. Cut back to B's wall it is 1000 -
  // 960 = 40, which still counts as an extra and not as a refusal.
  EXPECT_EQ(got.x_line, 1000);
  EXPECT_FALSE(got.y_line);
  EXPECT_EQ(got.contact_room, "B");
  EXPECT_EQ(got.extra_x, 40);
  EXPECT_EQ(got.extra_y, 0);
  EXPECT_EQ(got.has_extra_x, 1);
  EXPECT_EQ(got.has_extra_y, 0);
  EXPECT_EQ(got.refuse_x, 0);
  EXPECT_FALSE(got.gap_room);
}

TEST(DragStop, NoStopOnEitherAxisRefusesX) {
  // F sits inside A, so every position overlaps it.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1000, 0, 2000, 960),
                     drawn_box("F", 400, 400, 500, 500)});
  // Stopping at B's wall after 40 would clear B but not F, so that stop fails too. The extra is
  // then given up completely, and no line or contact is told.
  const DragStop got = drag_stop_check(plan, first_group, pushed_right(100));
  EXPECT_EQ(got.refuse_x, 1);
  EXPECT_EQ(got.refuse_y, 0);
  EXPECT_EQ(got.extra_x, 0);
  EXPECT_EQ(got.has_extra_x, 0);
  EXPECT_FALSE(got.contact_room);
  EXPECT_FALSE(got.x_line);
}

// A room with only slanted walls, a diamond about (x, y): it blocks
// floor but offers no wall to stop against.
PlanRoom diamond(std::string id, units::Length x, units::Length y, units::Length r) {
  // The unit box only supplies a drawn room to start from. Outline and walls must be replaced
  // together, or the box's square walls would stay as places to stop.
  PlanRoom room = drawn_box(std::move(id), 0, 0, 1, 1);
  room.outline = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
  room.walls = room_walls(room.outline, {});
  return room;
}

TEST(DragStop, WithBothExtrasAndNoStopXIsDroppedFirstWhenThatClears) {
  // A pushed 100 right and 100 down runs into F's corner and the diamond
  // D by it; D also blocks every stop against F. Dropping either extra
  // alone clears A of both, unless Q blocks the x drop.
  struct Case {
    bool with_q;
    DragStop expected;
  };
  DragStop drop_x;
  drop_x.extra_y = 100;
  drop_x.has_extra_y = 1;
  drop_x.refuse_x = 1;
  DragStop drop_y;
  drop_y.extra_x = 100;
  drop_y.has_extra_x = 1;
  drop_y.refuse_y = 1;
  // The full push puts A at 100 to 1060 both ways, 60 into F. Stopping at F leaves A's edge at
  // 1000, still over D, which spans 965 to 995 across and 995 to 1025 down. Without x, A ends at
  // 960 across and misses D, but covers Q at 25 to 75. Without y, A ends at 960 down, above all
  // three.
  for (const Case& c : {Case{false, drop_x}, Case{true, drop_y}}) {
    std::vector<PlanRoom> rooms{drawn_box("A", 0, 0, 960, 960),
                                drawn_box("F", 1000, 1000, 2000, 2000),
                                diamond("D", 980, 1010, 15)};
    if (c.with_q) rooms.push_back(diamond("Q", 50, 1010, 25));
    DragStopInput input = pushed_right(100);
    input.extra_y = 100;
    EXPECT_EQ(drag_stop_check(drawn_plan_of(std::move(rooms)), first_group, input), c.expected)
        << c.with_q;
  }
}

TEST(DragStop, TheNearerOfTwoGapsIsNamed) {
  // After the push A's right wall is at 970: G faces it 30 away, H 20.
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("G", 1000, 0, 2000, 400),
                     drawn_box("H", 990, 500, 2000, 960)});
  const DragStop got = drag_stop_check(plan, first_group, pushed_right(10));
  // Both gaps are under a wall's 64 and G is listed first, so H wins on distance alone.
  EXPECT_EQ(got.gap_room, "H");
  EXPECT_EQ(got.gap, 20);
  EXPECT_EQ(got.extra_x, 10);
}

TEST(DragStop, AGapOfAWallThicknessOrATouchingRoomIsNoGap) {
  const Plan wide =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("G", 1034, 0, 2000, 960)});
  // A's right side moves to 970 and G stands at 1034, exactly 64 away. Only a narrower gap is
  // told.
  EXPECT_FALSE(drag_stop_check(wide, first_group, pushed_right(10)).gap_room);
  // T touches A once pushed, so it faces no gap.
  const Plan touching =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("T", 970, 0, 2000, 400)});
  EXPECT_FALSE(drag_stop_check(touching, first_group, pushed_right(10)).gap_room);
}

TEST(DragStop, CandidatesAreListedOnceNearestTheExtraFirst) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1000, 0, 2000, 400),
                     drawn_box("C", 1000, 500, 2000, 960), drawn_box("D", 1050, 1200, 2000, 2000)});
  const DragStopScene scene = drag_stop_scene(plan, first_group, pushed_right(100));
  const std::vector<StopCandidate> got = stop_candidates(scene, 0, {1, 0});
  // B and C both have a wall at 1000 and give one stop of 40. D's wall gives 90 although D lies
  // wholly below A, so the list does not ask whether the walls face each other. 90 comes first,
  // being nearer the extra of 100.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (StopCandidate{90, 1, 1050}));
  EXPECT_EQ(got[1], (StopCandidate{40, 1, 1000}));
  // Without a direction on the axis there is nothing to stop.
  EXPECT_TRUE(stop_candidates(scene, 0, {0, 0}).empty());
}

TEST(DragStop, AShiftEqualToTheExtraIsNeverACandidate) {
  const Plan plan =
      drawn_plan_of({drawn_box("A", 0, 0, 960, 960), drawn_box("B", 1060, 0, 2000, 960)});
  const DragStopScene scene = drag_stop_scene(plan, first_group, pushed_right(100));
  // B's wall is 1060 - 960 = 100 away, the same as the extra. Stopping there would repeat the push
  // already tried.
  EXPECT_TRUE(stop_candidates(scene, 0, {1, 0}).empty());
}

}  // namespace
}  // namespace plyfold::plan::snap
