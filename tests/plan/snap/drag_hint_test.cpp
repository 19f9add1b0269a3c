/*
 * Hand-filled landing facts go into describe_landing, and the tests check the hint code, the room
 * it names and the bands and lines it returns. In every plan here A is a 960 square at the origin
 * and comes first, as group 0, with the other rooms after it. A slot says what kind of landing an
 * axis had, while the snap guides say where it was, so a snapped axis needs its slot, its flag and
 * a guide set together. Nothing moves in these tests: A already stands at its landed place when
 * the hint is asked for.
 */
#include "plan/snap/drag_hint.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/model/drag_fixtures.hpp"
#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using drag_fixtures::drawn_box;
using drag_fixtures::drawn_plan_of;

using snap_fixtures::first_group;

// The line-up only ever seeds codes 0, 2, 5 and 255 through the group
// snap, so the slots here are made by hand.
AxisSlot snap(std::uint8_t code, std::uint8_t has_extra = 0) {
  AxisSlot slot;
  slot.kind = SlotKind::snap;
  slot.code = code;
  slot.has_extra = has_extra;
  return slot;
}

AxisSlot line_up(std::size_t group, units::Length at) {
  AxisSlot slot;
  slot.kind = SlotKind::line_up;
  slot.group = group;
  slot.at = at;
  return slot;
}

// A, dragged, at the origin; the other rooms as given.
Plan with(std::vector<PlanRoom> others) {
  // A must go in front: the tests pick group 0 as the dragged one, and line_up(1, ...) counts on
  // the first room passed in being group 1.
  others.insert(others.begin(), drawn_box("A", 0, 0, 960, 960));
  return drawn_plan_of(std::move(others));
}

// The line x 1024 lies 64 past A's right side at 960. It is the left side of B only in plans that
// put a room there.
const PointPair upright_guide{{1024, 0}, {1024, 960}};

TEST(DragHint, BothSlotsEmptySayNothing) {
  // B stands exactly a wall away from A, yet nothing is said: with both slots empty, the position
  // of the rooms alone gives no hint.
  const DragHint hint =
      describe_landing(with({drawn_box("B", 1024, 0, 1984, 960)}), first_group, {});
  EXPECT_EQ(hint, DragHint{});
}

TEST(DragHint, ABackedSharedWallNamesItsRoomWithItsBandAndWalls) {
  LandingFacts facts;
  facts.x = snap(2);
  facts.snapped_x = true;
  facts.snap_guides = {upright_guide};
  const DragHint hint =
      describe_landing(with({drawn_box("B", 1024, 0, 1984, 960)}), first_group, facts);
  EXPECT_EQ(hint.hint, 2);
  EXPECT_EQ(hint.lined_up_with, "B");
  // The band fills the space from A's right side at 960 to the guide at 1024, over the 0 to 960
  // that both rooms share. The moved wall listed after it is A's own side at 960, not the guide.
  EXPECT_EQ(hint.shared_wall_boxes, (std::vector<geom::PlanBox>{{960, 0, 1024, 960}}));
  EXPECT_EQ(hint.moved_walls_on_line, (std::vector<PointPair>{{{960, 0}, {960, 960}}}));
  EXPECT_TRUE(hint.guide_lines.empty());
  // Picked twice, the band is listed once; the walls on the line twice.
  const std::vector<std::size_t> twice{0, 0};
  const DragHint again = describe_landing(with({drawn_box("B", 1024, 0, 1984, 960)}), twice, facts);
  EXPECT_EQ(again.shared_wall_boxes.size(), 1u);
  EXPECT_EQ(again.moved_walls_on_line.size(), 2u);
}

TEST(DragHint, AnUnbackedSharedWallFallsToTheOtherAxis) {
  LandingFacts facts;
  facts.x = snap(2);
  facts.snapped_x = true;
  // No room has a wall on this guide, since C starts at 3000. The x slot therefore claims a shared
  // wall that nothing backs, and the y slot gets its turn.
  facts.snap_guides = {upright_guide};
  // C's top wall continues A's top wall at y 0.
  facts.y = line_up(1, 0);
  const DragHint hint =
      describe_landing(with({drawn_box("C", 3000, 0, 3500, 400)}), first_group, facts);
  EXPECT_EQ(hint.hint, hint_lined_up);
  EXPECT_EQ(hint.lined_up_with, "C");
  EXPECT_TRUE(hint.shared_wall_boxes.empty());
  // The guide spans both walls, from A's left end at 0 to C's right end at 3500.
  EXPECT_EQ(hint.guide_lines, (std::vector<PointPair>{{{0, 0}, {3500, 0}}}));
  // With y emptied as well, the snapped flag and guide left on x are not enough for a hint.
  facts.y = {};
  EXPECT_EQ(describe_landing(with({drawn_box("C", 3000, 0, 3500, 400)}), first_group, facts),
            DragHint{});
}

TEST(DragHint, OnTheWallNeedsAWallOnTheLineThatOverlapsStrictly) {
  LandingFacts facts;
  facts.x = snap(5);
  facts.snapped_x = true;
  facts.snap_guides = {{{960, 0}, {960, 960}}};
  // B's left wall lies on x 960 and runs beside A's right wall from 0 to 960, so code 5 stands as
  // the hint.
  EXPECT_EQ(describe_landing(with({drawn_box("B", 960, 0, 1920, 960)}), first_group, facts).hint,
            5);
  // End to end at y 960 only.
  EXPECT_EQ(describe_landing(with({drawn_box("B", 960, 960, 1920, 1920)}), first_group, facts).hint,
            hint_none);
}

TEST(DragHint, AnExtraOnXWithASharedWallOnYIsFloorToFloor) {
  LandingFacts facts;
  // The extra makes code 2 on x mean floor to floor: its guide is at 960, where B touches A with
  // no space between. The y slot has the same code without an extra, and its guide at 1024 is 64
  // below A's bottom.
  facts.x = snap(2, 1);
  facts.snapped_x = true;
  facts.y = snap(2);
  facts.snapped_y = true;
  facts.snap_guides = {{{960, 0}, {960, 960}}, {{0, 1024}, {960, 1024}}};
  const Plan plan = with({drawn_box("B", 960, 0, 1920, 960), drawn_box("D", 0, 1024, 960, 1984)});
  const DragHint hint = describe_landing(plan, first_group, facts);
  EXPECT_EQ(hint.hint, hint_floor_to_floor);
  EXPECT_EQ(hint.lined_up_with, "B");
  // Only the plain shared wall on y has a band.
  EXPECT_EQ(hint.shared_wall_boxes, (std::vector<geom::PlanBox>{{0, 960, 960, 1024}}));
}

TEST(DragHint, OfTwoRoomsOnTheLineTheNearerIsNamedTheFirstOnATie) {
  LandingFacts facts;
  facts.x = snap(5);
  facts.snapped_x = true;
  facts.snap_guides = {{{960, 0}, {960, 960}}};
  // Near runs beside A's wall from 0 to 500, while Far starts at 992, 32 below A's bottom end. Far
  // is listed first, so plan order alone would name the wrong room.
  const Plan gaps =
      with({drawn_box("Far", 960, 992, 1920, 1500), drawn_box("Near", 960, 0, 1920, 500)});
  EXPECT_EQ(describe_landing(gaps, first_group, facts).lined_up_with, "Near");
  // Both rooms run beside A's wall for 400, so neither is nearer or longer, and plan order
  // decides.
  const Plan tie =
      with({drawn_box("One", 960, 0, 1920, 400), drawn_box("Two", 960, 500, 1920, 900)});
  EXPECT_EQ(describe_landing(tie, first_group, facts).lined_up_with, "One");
}

TEST(DragHint, WithCtrlTheSharedWallRoomIsTheAlternative) {
  LandingFacts facts;
  facts.no_wall = true;
  facts.x = snap(2);
  facts.snapped_x = true;
  // The extra is on y here, so D, touching A at y 960, takes the main hint. B, a wall away on x,
  // is kept as the alternative and still has its band.
  facts.y = snap(2, 1);
  facts.snapped_y = true;
  facts.snap_guides = {upright_guide, {{0, 960}, {960, 960}}};
  const Plan plan = with({drawn_box("B", 1024, 0, 1984, 960), drawn_box("D", 0, 960, 960, 1920)});
  const DragHint hint = describe_landing(plan, first_group, facts);
  EXPECT_EQ(hint.hint, hint_floor_to_floor);
  EXPECT_EQ(hint.lined_up_with, "D");
  EXPECT_EQ(hint.shared_wall_alternative, "B");
  EXPECT_EQ(hint.shared_wall_boxes, (std::vector<geom::PlanBox>{{960, 0, 1024, 960}}));
}

TEST(DragHint, ALineUpNeverAddsABand) {
  LandingFacts facts;
  // B stands just where a shared wall would have it, 64 past A. Only the kind of the slot keeps
  // the band out.
  facts.x = line_up(1, 1024);
  const DragHint hint =
      describe_landing(with({drawn_box("B", 1024, 0, 1984, 960)}), first_group, facts);
  EXPECT_EQ(hint.hint, hint_lined_up);
  EXPECT_TRUE(hint.shared_wall_boxes.empty());
  EXPECT_EQ(hint.lined_up_with, "B");
  // The group picked twice finds the same guide twice: listed once.
  ASSERT_FALSE(hint.guide_lines.empty());
  const std::vector<std::size_t> twice{0, 0};
  EXPECT_EQ(describe_landing(with({drawn_box("B", 1024, 0, 1984, 960)}), twice, facts).guide_lines,
            hint.guide_lines);
}

}  // namespace
}  // namespace plyfold::plan::snap
