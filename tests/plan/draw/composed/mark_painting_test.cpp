/*
 * Checks the step from a plan's marks to finished label and leader items. Marks are first placed
 * against a drawing, giving centres, leaders and outcomes, and are then turned into draw items
 * whose ink depends on the mark's class and on the options. Separate tests cover the rule that
 * keeps or drops a close number and the labels laid along walls. A painter with fixed metrics
 * keeps text sizes the same in every run.
 */
#include "plan/draw/composed/mark_painting.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/draw/basics/painter_fixtures.hpp"
#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;
using test::FixedMetricPainter;
using test::origin_rect;

// Every wall gets the same non-empty label, since walls with an empty label are skipped when
// labels are laid along walls.
PlanRoom room_of(Ring outline) {
  PlanRoom room = test::room_with_walls(std::move(outline));
  for (PlanWall& wall : room.walls) wall.label = "10'0";
  return room;
}

using test::wall_number;

// One group with one 4000 by 3000 room, so a mark at y = 3000 lies on the room's far wall and
// group index 0 is the only one in use.
Plan plan_with_marks(std::vector<PlanMark> marks) {
  Plan plan;
  plan.wall_thickness = 64;
  PlanGroup group;
  group.kind = PlanGroupKind::drawn;
  group.rooms.push_back(room_of(origin_rect(4000, 3000)));
  group.marks = std::move(marks);
  plan.groups.push_back(group);
  return plan;
}

PlanDrawing plain_drawing_of(DrawList items = {}) {
  PlanDrawing drawing;
  drawing.options = room_plan_page_options;
  drawing.items = std::move(items);
  return drawing;
}

// With no marks the result must equal a default one, so nothing may be left in any of its lists.
TEST(PaintMeasuredMarks, NoMarksGiveEmptyLists) {
  const FixedMetricPainter painter;
  const Plan plan = plan_with_marks({});
  EXPECT_EQ(measured_marks_with_results(plan, plain_drawing_of(), painter), PlacedMarks{});
}

// Both numbers find a place in the first stage. Results keep the order of the plan's marks,
// although the first mark has the larger x.
TEST(PaintMeasuredMarks, PlacedNumbersWithTheirOutcomesInPlanOrder) {
  const FixedMetricPainter painter;
  const Plan plan = plan_with_marks({wall_number(3000, 3000), wall_number(1000, 3000)});
  const PlacedMarks placed = measured_marks_with_results(plan, plain_drawing_of(), painter);
  ASSERT_EQ(placed.plan_marks.size(), 2U);
  EXPECT_EQ(placed.plan_marks[0].item, 0U);
  EXPECT_FALSE(placed.plan_marks[0].set_at_fallback);
  ASSERT_EQ(placed.outcomes.size(), 2U);
  EXPECT_EQ(placed.outcomes[0].stage, 0);
  // The variant without outcomes places the same marks but leaves the outcome list empty, so
  // callers must not index it by mark.
  EXPECT_TRUE(measured_marks_without_outcomes(plan, plain_drawing_of(), painter).outcomes.empty());
  DrawList list;
  add_mark_label_items(list, plan, room_plan_page_options, placed);
  // Two items for two marks means that neither has a leader, because a leader would add a line
  // item before its label.
  ASSERT_EQ(list.size(), 2U);
  const LabelItem& label = std::get<LabelItem>(list[0]);
  EXPECT_EQ(label.text, "1'0");
  EXPECT_EQ(label.ink, 13);
  EXPECT_EQ(label.subject.code, subject_mark);
  EXPECT_EQ(hidden_label_count(placed.plan_marks), 0U);
}

// A number with no free spot is still given a centre, and is flagged and counted as hidden.
// Whether it is drawn is decided later by the options.
TEST(PaintMeasuredMarks, ANumberThatFitsNowhereGoesToItsFallbackAndBlocksNothing) {
  const FixedMetricPainter painter;
  const Plan plan = plan_with_marks({wall_number(2000, 3000), wall_number(2000, 3000)});
  LabelItem cover;
  cover.text = "x";
  cover.centre = {2000, 1500};
  // The cover reaches 100,000 units each way from the room's middle, far beyond any spot tried for
  // a mark on this room.
  cover.half_width = 100'000;
  cover.half_height = 100'000;
  const PlacedMarks placed = measured_marks_with_results(plan, plain_drawing_of({cover}), painter);
  ASSERT_EQ(placed.plan_marks.size(), 2U);
  EXPECT_TRUE(placed.plan_marks[0].set_at_fallback);
  EXPECT_TRUE(placed.plan_marks[1].set_at_fallback);
  // The two marks are identical, so equal centres show that the first fallback number did not push
  // the second one aside.
  EXPECT_EQ(placed.plan_marks[0].centre, placed.plan_marks[1].centre);
  EXPECT_EQ(placed.outcomes[0].stage, 5);
  EXPECT_EQ(hidden_label_count(placed.plan_marks), 2U);
  DrawList list;
  PlanDrawOptions canvas = plan_canvas_options;
  // The canvas options leave fallback numbers out of the list, while the page options below draw
  // both.
  add_mark_label_items(list, plan, canvas, placed);
  EXPECT_TRUE(list.empty());
  add_mark_label_items(list, plan, room_plan_page_options, placed);
  EXPECT_EQ(list.size(), 2U);
}

TEST(AddMarkLabelItems, InkBySourceAndShiftedGroups) {
  Plan plan = plan_with_marks({wall_number(1000, 3000)});
  PlacedMarks placed;
  // One placed mark with a leader from (0, 0) to (5, 5) and its centre at (10, 10), so any shift
  // can be read off directly.
  placed.plan_marks.push_back({true, {{0, 0}, {5, 5}}, 0, 0, {10, 10}, 4, 3, false, false, false});
  struct Case {
    std::uint8_t source;
    std::uint8_t ink;
  };
  // Classes 1 to 5 give ink 14 to 18, that is 13 plus the class. Classes 6 and 0 fall back to the
  // page's plain ink 13.
  for (const Case c : {Case{1, 14}, {2, 15}, {3, 16}, {4, 17}, {5, 18}, {6, 13}, {0, 13}}) {
    plan.groups[0].marks[0].mark_class = c.source;
    DrawList list;
    // Group 0 moves by 100 in x, and leader and label must move together: the leader starts at x =
    // 100 and the centre lands at 110.
    const GroupShift moved{0, 100, 0};
    add_mark_label_items(list, plan, room_plan_page_options, placed, std::span(&moved, 1));
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(std::get<LineItem>(list[0]), (LineItem{{100, 0}, {105, 5}, class_mark_leader, 0}));
    EXPECT_EQ(std::get<LabelItem>(list[1]).ink, c.ink) << int{c.source};
    EXPECT_EQ(std::get<LabelItem>(list[1]).centre, (PlanPoint{110, 10}));
  }
  // A counted number without the paper's ink is 12; a zero mark's 12 becomes 13.
  plan.groups[0].marks[0].mark_class = 6;
  DrawList list;
  add_mark_label_items(list, plan, plan_canvas_options, placed);
  EXPECT_EQ(std::get<LabelItem>(list[1]).ink, 12);
  // A zero mark brings its own finished label, so only the ink changes on the way into the list.
  PlacedMarks zero;
  LabelItem zero_label;
  zero_label.ink = 12;
  zero.zero_marks.push_back({zero_label, false, {}, 0, false, false});
  list.clear();
  add_mark_label_items(list, plan, room_plan_page_options, zero);
  EXPECT_EQ(std::get<LabelItem>(list[0]).ink, 13);
}

// Tells which close numbers survive the second pass, as a table over the option, the closeness,
// the source flag, the leader, the stage and the room.
TEST(KeepsCloseNumber, TheSecondPassRule) {
  // The two lengths sit on either side of the limit at a scale of 1: 9 still counts as short, 10
  // does not.
  const Segment short_leader{{0, 0}, {0, 9}};
  const Segment long_leader{{0, 0}, {0, 10}};
  struct Case {
    const char* name;
    CloseNumber number;
    bool kept;
  };
  // The first four cases give the other fields their least favourable values, so the named field
  // alone must keep the number. The option 4 cases then start from one that is kept and spoil a
  // single condition each, and options 3 and 5 drop a number even with a short leader at stage 0.
  const Case cases[] = {
      {"option 2 keeps all", {2, 2, false, long_leader, 4, true}, true},
      {"closeness 1", {4, 1, false, long_leader, 4, true}, true},
      {"source flag", {3, 2, true, long_leader, 4, true}, true},
      {"no leader", {3, 2, false, std::nullopt, 4, true}, true},
      {"option 3 keeps none", {3, 2, false, short_leader, 0, false}, false},
      {"option 4, short, stage 2, own room", {4, 2, false, short_leader, 2, false}, true},
      {"option 4, too long", {4, 2, false, long_leader, 2, false}, false},
      {"option 4, stage 3", {4, 2, false, short_leader, 3, false}, false},
      {"option 4, another room", {4, 2, false, short_leader, 2, true}, false},
      {"option 5", {5, 2, false, short_leader, 0, false}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(keeps_close_number(c.number, {1, 1}), c.kept) << c.name;
}

// Walls are labelled from shortest to longest, and walls of equal length keep their order. That
// gives the 2000 long walls 1 and 3 first, then the 4000 long wall 0.
TEST(LayMarksAlongWalls, ShortestWallFirstAndEmptyOrPointWallsSkipped) {
  const FixedMetricPainter painter;
  Plan plan = plan_with_marks({});
  PlanRoom& room = plan.groups[0].rooms[0];
  room.outline = origin_rect(4000, 2000);
  // The walls are built again from the new outline, which replaces the earlier ones, so their
  // labels have to be set again below.
  room.walls = ring_walls(room.outline);
  for (PlanWall& wall : room.walls) wall.label = "10'0";
  room.walls[2].label.clear();
  room.walls[1].changed = true;
  // Both ends are the same point, so this wall has no length to lay a label along, although its
  // text is not empty.
  room.walls.push_back({"1'0", {5, 5}, {5, 5}, {0, 1}, false});
  const WallMarkLabels got = lay_marks_along_walls(plan, plain_drawing_of(), painter);
  // Walls that are skipped do not count as unplaced; only walls that wanted a label could.
  EXPECT_EQ(got.unplaced, 0U);
  ASSERT_EQ(got.wall_labels.size(), 3U);
  EXPECT_EQ(got.wall_labels[0].wall, 1U);
  EXPECT_EQ(got.wall_labels[1].wall, 3U);
  EXPECT_EQ(got.wall_labels[2].wall, 0U);
  ASSERT_EQ(got.labels.size(), 3U);
  // Wall 1 is marked as changed and gets ink 18, the unchanged wall 3 gets 12.
  EXPECT_EQ(got.labels[0].ink, 18);
  EXPECT_EQ(got.labels[1].ink, 12);
  EXPECT_EQ(got.labels[0].subject.code, subject_wall_length);
  EXPECT_EQ(got.wall_labels[0].flag, 0);
}

}  // namespace
}  // namespace plyfold::plan::draw
