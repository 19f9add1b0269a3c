/*
 * Checks what a drawn plan page holds when its mark option keeps or drops numbers, by building
 * small plans in memory and counting the labels, leaders and tallies in the result. section() and
 * its tighter variant cramped_section() supply the plans, and page() draws the first with one
 * option. The page tests go through draw_plan_page or its counted twin, which also reports how
 * many layouts were spent; two further tests call second_pass_accept and run_number_kept directly.
 * Mark order in the fixtures matters, since one test picks a mark out by its index.
 */
#include "plan/draw/composed/plan_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "plan/draw/basics/painter_fixtures.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/figures/finish.hpp"
#include "tests/plan/draw/composed/label_lists.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;
using test::FixedMetricPainter;

// The mark line runs the room's full depth, y 0 to 3000 at the given x, with its third point
// halfway at 1500. cramped_section() later overwrites the two end heights, so the three points
// have to stay consistent if these numbers change.
PlanMark along_x(units::Length x, std::string label) {
  PlanMark mark;
  mark.axis = job::Axis::x;
  mark.coordinate = x;
  mark.label = std::move(label);
  mark.drawing.kind = 1;
  mark.drawing.first = {x, 0};
  mark.drawing.second = {x, 3000};
  mark.drawing.third = {x, 1500};
  mark.drawing.direction = {-1024, 0};
  return mark;
}

// A measured section: its start point at (0, 0), numbers along x at 4000
// (the far wall, first of the run), 2000 (closeness 1) and 2100 (100 past
// it: closeness 2).
Plan section() {
  Plan plan;
  plan.wall_thickness = 64;
  PlanGroup group;
  group.name = "Start A";
  PlanRoom room;
  room.id = room.name = "Den";
  room.area_text = "83.33 SF";
  room.outline = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
  // The walls are derived from the outline, so the outline has to be set first. The room is copied
  // into the group below and must be complete by then.
  room.walls = ring_walls(room.outline);
  room.label_point = {1000, 1000};
  group.rooms.push_back(room);
  group.marks = {along_x(4000, "20'10"), along_x(2000, "10'5"), along_x(2100, "10'11")};
  plan.groups.push_back(group);
  return plan;
}

using test::labels_with;

PlanDrawing page(std::optional<std::uint8_t> option, bool wall_lengths = false) {
  const FixedMetricPainter painter;
  // An empty option is passed on as it is and differs from 0, which can still leave numbers out
  // and count them, as the cramped cases show.
  PlanDrawOptions options = room_plan_page_options;
  options.mark_option = option;
  return draw_plan_page(section(), wall_lengths, painter, 1, 8, options);
}

TEST(DrawPlanPage, AWallLengthsPageHasNoNumbersAndZeroCounts) {
  // Option 4 drops numbers on a cramped page; the zero counts expected here mean that no such
  // tally is made on a wall-lengths page.
  const PlanDrawing drawing = page(4, true);
  EXPECT_TRUE(labels_with(drawing.items, subject_mark).empty());
  EXPECT_TRUE(labels_with(drawing.items, subject_zero_mark).empty());
  EXPECT_EQ(drawing.mark_counts, (std::array<std::uint64_t, 5>{}));
}

TEST(DrawPlanPage, AWallLengthsPageGoesStraightToTheJoistsAndTheFinish) {
  // The Den is nailed with joists along y and holds a sofa; a closet too
  // small for its name has it tagged outside, after the sofa's words.
  Plan plan = section();
  PlanFurniture sofa;
  sofa.piece.name = "Sofa";
  sofa.piece.width = {"7'", 1344};
  sofa.piece.depth = {"3'", 576};
  // The box agrees with the piece: 3544 - 2200 = 1344 wide and 2776 - 2200 = 576 deep.
  sofa.box = {2200, 2200, 3544, 2776};
  plan.groups[0].rooms[0].furniture.push_back(sofa);
  PlanRoom closet;
  closet.id = closet.name = "Linen closet";
  closet.outline = {{5000, 0}, {5064, 0}, {5064, 64}, {5000, 64}};
  closet.walls = ring_walls(closet.outline);
  closet.label_point = {5032, 32};
  plan.groups[0].rooms.push_back(closet);
  HardSurfaceEntry entry;
  entry.room_id = "Den";
  entry.joists = job::Joists::y;
  entry.install = 0;
  plan.hard_surface.push_back(entry);
  const FixedMetricPainter painter;
  const PlanDrawOptions options = room_plan_page_options;
  PlanDrawing want = draw_plan(plan, true, painter, 1, 8, options);
  // The checks on the expected drawing prove that the scene really has the sofa's words and the
  // closet's tag; two lists that both lacked them would also compare equal.
  ASSERT_EQ(labels_with(want.items, subject_furniture).size(), 1U);
  ASSERT_EQ(labels_with(want.items, subject_room_name).back().text, "Linen closet");
  // Joists are painted onto the drawn plan before the finish runs over the whole list. The
  // comparison below goes item by item, so the order of these steps is part of what is expected.
  paint_joists(want, plan, painter);
  ASSERT_EQ(labels_with(want.items, subject_joist_text).size(), 1U);
  finish_draw_list(want.items, DrawScale{1, 8});
  // The furniture words stay where the plan drawing put them, before the
  // tag, and are not worked out again.
  const DrawList got = draw_plan_page(plan, true, painter, 1, 8, options).items;
  ASSERT_EQ(got.size(), want.items.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want.items[i]) << "item " << i;
}

TEST(DrawPlanPage, WithoutAMarkOptionEveryPlacedNumberIsDrawn) {
  const PlanDrawing drawing = page(std::nullopt);
  EXPECT_EQ(labels_with(drawing.items, subject_mark).size(), 3U);
  EXPECT_EQ(labels_with(drawing.items, subject_zero_mark).size(), 1U);
  EXPECT_EQ(drawing.mark_counts, (std::array<std::uint64_t, 5>{}));
}

TEST(DrawPlanPage, TheMarkOptionChoosesWhichRunEntriesAreLaidOut) {
  struct Case {
    std::uint8_t k;
    std::size_t shown;
    std::array<std::uint64_t, 5> counts;
  };
  // In each row the shown numbers and the counts add up to three. The slot is the closeness:
  // option 1 drops the numbers at 2000 and 2100, so slots 1 and 2 hold one each, while option 2
  // drops just the one at 2100.
  const Case cases[] = {{1, 1, {0, 1, 1, 0, 0}}, {2, 2, {0, 0, 1, 0, 0}}, {0, 3, {0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    // Widened to int because a std::uint8_t would be streamed as a character, not as a number.
    SCOPED_TRACE(int{c.k});
    const PlanDrawing drawing = page(c.k);
    EXPECT_EQ(labels_with(drawing.items, subject_mark).size(), c.shown);
    EXPECT_EQ(labels_with(drawing.items, subject_zero_mark).size(), 1U);
    EXPECT_EQ(drawing.mark_counts, c.counts);
  }
}

TEST(DrawPlanPage, ANumberOnAnEarlierShownNumberIsLeftOutAndCounted) {
  // Two numbers at one place: the second's box lands on the first's label.
  Plan plan = section();
  plan.groups[0].marks = {along_x(4000, "20'10"), along_x(4000, "20'10")};
  const FixedMetricPainter painter;
  PlanDrawOptions options = room_plan_page_options;
  options.mark_option = 0;
  const PlanPage got = draw_plan_page_counted(plan, false, painter, 1, 8, options);
  const std::size_t shown = labels_with(got.drawing.items, subject_mark).size();
  // The sum leaves open whether the second number is shown elsewhere or counted in slot 0 or 2;
  // what it fixes is that neither number disappears uncounted.
  EXPECT_EQ(shown + got.drawing.mark_counts[0] + got.drawing.mark_counts[2], 2U);
  // One layout more than there are numbers; the cramped cases likewise start from seven for six.
  EXPECT_EQ(got.mark_layouts, 3U);
}

// Numbers 40 apart on mark lines only 40 long: past the first two they
// are close (closeness 2) and find room only at the end of a leader longer
// than 9 drawing units (72 at 1/8).
Plan cramped_section() {
  Plan plan = section();
  plan.groups[0].marks = {along_x(4000, "20'10"), along_x(2000, "10'5"),  along_x(2040, "10'7"),
                          along_x(2080, "10'9"),  along_x(2120, "10'11"), along_x(2160, "11'1")};
  // Taken by reference because the plan's own marks are edited. Ends at 1480 and 1520 keep the
  // third point, at 1500, in the middle of the shortened line.
  for (PlanMark& mark : plan.groups[0].marks) {
    mark.drawing.first.y = 1480;
    mark.drawing.second.y = 1520;
  }
  return plan;
}

TEST(SecondPassAccept, ACloseNumberWhoseSpotsAllNeedALongLeaderEndsAtTheFallback) {
  const Plan plan = cramped_section();
  const FixedMetricPainter painter;
  PlanDrawing drawing = draw_plan(plan, false, painter, 1, 8, room_plan_page_options);
  // Finds the mark with index 2, the one at 2040. A fatal assertion cannot be used in a lambda
  // that returns a value, so a miss is recorded as a failure and an empty placement is returned.
  const auto third = [](const PlacedMarks& placed) {
    for (const PlacedPlanMark& p : placed.plan_marks) {
      if (p.item == 2) return p;
    }
    ADD_FAILURE() << "10'7 not placed";
    return PlacedPlanMark{};
  };
  // The baseline without an accept question: the number gets a leader and stays off the fallback,
  // so a fallback in the loop below comes from the question asked there.
  const PlacedPlanMark first = third(measured_marks_with_results(plan, drawing, painter));
  ASSERT_TRUE(first.has_leader);
  ASSERT_FALSE(first.set_at_fallback);
  MarkRunEntry entry;
  // Has to name the same mark that the lambda looks for.
  entry.mark = 2;
  entry.closeness = 2;
  struct Case {
    std::uint8_t option;
    bool fallback;
  };
  for (const Case c : {Case{4, true}, Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(int{c.option});
    const PlacedPlanMark again = third(measured_marks_with_accept(
        plan, drawing, painter, second_pass_accept(c.option, entry, plan, DrawScale{1, 8})));
    EXPECT_EQ(again.set_at_fallback, c.fallback);
    EXPECT_EQ(again.has_leader, !c.fallback);
  }
}

TEST(DrawPlanPage, ACloseNumberNeedingALeaderIsShownOnlyAsTheOptionAllows) {
  const Plan plan = cramped_section();
  struct Case {
    std::uint8_t k;
    std::size_t shown;
    std::size_t leaders;
    std::uint64_t left_out;
    std::size_t layouts;
  };
  // k = 3 never shows them; k = 4 lays each out again with the accept
  // question, which finds no short enough leader.
  const Case cases[] = {{0, 4, 2, 2, 7}, {3, 2, 0, 4, 7}, {4, 2, 0, 4, 11}};
  const FixedMetricPainter painter;
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.k});
    PlanDrawOptions options = room_plan_page_options;
    options.mark_option = c.k;
    const PlanPage got = draw_plan_page_counted(plan, false, painter, 1, 8, options);
    EXPECT_EQ(labels_with(got.drawing.items, subject_mark).size(), c.shown);
    // Leaders are told from other lines by their draw class. std::count_if returns a signed count,
    // hence the cast of the expected value.
    EXPECT_EQ(std::count_if(got.drawing.items.begin(), got.drawing.items.end(),
                            [](const PlanDrawItem& item) {
                              const auto* line = std::get_if<LineItem>(&item);
                              return line && line->draw_class == class_mark_leader;
                            }),
              static_cast<std::ptrdiff_t>(c.leaders));
    EXPECT_EQ(got.drawing.mark_counts, (std::array<std::uint64_t, 5>{0, 0, c.left_out, 0, 0}));
    EXPECT_EQ(got.mark_layouts, c.layouts);
  }
}

TEST(RunNumberKept, TheSameRuleAsTheSecondPass) {
  MarkRunEntry close;
  close.closeness = 2;
  // At 100 long this leader is past the limit of 72, which matters to option 4 but not to option
  // 2.
  const RunNumberPlacement long_leader{Segment{{0, 0}, {0, 100}}, 0, false};
  EXPECT_TRUE(run_number_kept(2, close, long_leader, 1, 8));
  EXPECT_FALSE(run_number_kept(3, close, long_leader, 1, 8));
  // 9 drawing units at 1/8 are 72 plan units.
  EXPECT_FALSE(run_number_kept(4, close, long_leader, 1, 8));
  // A leader of exactly 72 is still kept, so the limit is inclusive. The next check changes
  // nothing but the last flag, and that alone gets the number refused.
  EXPECT_TRUE(run_number_kept(4, close, {Segment{{0, 0}, {0, 72}}, 2, false}, 1, 8));
  EXPECT_FALSE(run_number_kept(4, close, {Segment{{0, 0}, {0, 72}}, 2, true}, 1, 8));
}

}  // namespace
}  // namespace plyfold::plan::draw
