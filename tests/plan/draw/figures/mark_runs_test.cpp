/*
 * Works through the order in which measured numbers are placed. Numbers on one axis that count
 * from the same start form a run; each gets its distance from that start and its gap to the next
 * smaller distance. The first entries of all runs come first, farthest ahead, and the rest follow
 * by gap and then distance. Filled-in and hidden numbers are tested as well, as are the gap
 * records that the runs rest on.
 */
#include "plan/draw/figures/mark_runs.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::plan::draw {
namespace {

PlanMark number(job::Axis axis, units::Length coordinate, std::uint8_t source = 0) {
  PlanMark mark;
  mark.axis = axis;
  mark.coordinate = coordinate;
  mark.mark_class = source;
  mark.drawing.kind = 1;
  return mark;
}

Plan plan_of(std::vector<PlanMark> marks) {
  Plan plan;
  PlanGroup group;
  // The start differs in x and y, so a distance is the coordinate less 10 on x and less 20 on y;
  // mixing up the axes would show in the results.
  group.start_point.at = {10, 20};
  group.marks = std::move(marks);
  plan.groups.push_back(group);
  return plan;
}

TEST(MarkRuns, OneRunFarthestFirstThenByGapAndDistance) {
  const Plan plan =
      plan_of({number(job::Axis::x, 58), number(job::Axis::x, 130), number(job::Axis::x, 106)});
  const std::vector<MarkRunEntry> got = mark_runs(plan, false);
  ASSERT_EQ(got.size(), 3U);
  // The distances are 48, 120 and 96. The farthest leads although its gap, 120 - 96 = 24, is the
  // smallest; the other two have equal gaps of 48, so the shorter distance goes first.
  EXPECT_EQ(got[0], (MarkRunEntry{std::nullopt, 0, 1, 120, 24, 1, job::Axis::x, false, 0}));
  EXPECT_EQ(got[1], (MarkRunEntry{std::nullopt, 0, 0, 48, 48, 2, job::Axis::x, false, 2}));
  EXPECT_EQ(got[2], (MarkRunEntry{std::nullopt, 0, 2, 96, 48, 3, job::Axis::x, false, 2}));
}

TEST(MarkRuns, AxesMakeSeparateRunsAndFirstItemsComeFirst) {
  const Plan plan = plan_of({number(job::Axis::x, 58), number(job::Axis::x, 130),
                             number(job::Axis::y, 520), number(job::Axis::x, 1000)});
  const std::vector<MarkRunEntry> got = mark_runs(plan, false);
  ASSERT_EQ(got.size(), 4U);
  // Order 1 of both runs, farthest first: x at 990, then y at 500.
  EXPECT_EQ(got[0].mark, 3U);
  EXPECT_EQ(got[1].mark, 2U);
  EXPECT_EQ(got[1].order, 1U);
  EXPECT_EQ(got[1].closeness, 0);
  EXPECT_EQ(got[1].axis, job::Axis::y);
  // Then the x run's later numbers, the widest gap first, closeness by 2 feet.
  EXPECT_EQ(got[2].mark, 1U);
  EXPECT_EQ(got[2].gap, 72);
  EXPECT_EQ(got[2].closeness, 2);
  EXPECT_EQ(got[3].mark, 0U);
  EXPECT_EQ(got[3].gap, 48);
  const Plan far = plan_of({number(job::Axis::x, 510), number(job::Axis::x, 1010)});
  // The gap of 500 gives closeness 1, where the gaps of 72 and 48 above give 2. The first entry of
  // a run has 0 whatever its gap.
  EXPECT_EQ(mark_runs(far, false)[1].closeness, 1);
}

TEST(MarkRuns, FilledInHiddenCountedAndSourceFlags) {
  PlanMark hidden = number(job::Axis::x, 500);
  hidden.spare = 1;
  PlanMark to_line = number(job::Axis::x, 300);
  to_line.drawing.kind = 0;
  const Plan plan =
      plan_of({number(job::Axis::x, 100, 4), hidden, number(job::Axis::x, 200, 2), to_line});
  EXPECT_EQ(mark_runs(plan, false).size(), 2U);
  const std::vector<MarkRunEntry> shown = mark_runs(plan, true);
  ASSERT_EQ(shown.size(), 3U);
  for (const MarkRunEntry& e : shown) EXPECT_EQ(e.source_flag, e.mark != 0) << e.mark;
  EXPECT_EQ(count_filled_in_numbers(plan), 1U);
  EXPECT_EQ(count_filled_in_numbers(plan_of({number(job::Axis::x, 1)})), 0U);
  const Plan copy = plan_hiding_filled_in_numbers(plan);
  Plan expected = plan;
  // Hiding means setting the spare field on a copy, the same field that hides a mark by hand. The
  // count skips marks hidden this way, so it drops to 0 for the copy.
  expected.groups[0].marks[0].spare = 1;
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(count_filled_in_numbers(copy), 0U);
  EXPECT_EQ(plan_hiding_filled_in_numbers(plan_of({number(job::Axis::x, 1)})),
            plan_of({number(job::Axis::x, 1)}));
}

TEST(MarkRuns, CountedNumbersRunFromTheirStartMark) {
  PlanMark counted = number(job::Axis::x, 700, 6);
  counted.room_index = 0;
  Plan plan = plan_of({counted, number(job::Axis::x, 400)});
  plan.groups[0].start_marks.push_back({{500, 0}, {1, 0}, {0, 1}, 0, 0});
  const std::vector<MarkRunEntry> got = mark_runs(plan, false);
  ASSERT_EQ(got.size(), 2U);
  EXPECT_EQ(got[0].mark, 1U);
  EXPECT_EQ(got[0].distance, 390);
  EXPECT_EQ(got[1].reference, 0U);
  // The counted number is measured from its start mark, 700 - 500 = 200, not from the group's
  // start point at 10. That makes it a run of its own, so it has order 1 like the other number.
  EXPECT_EQ(got[1].distance, 200);
  EXPECT_EQ(got[1].order, 1U);
}

TEST(MarkGapRecords, EveryPairButTheFarthestInInputOrder) {
  const std::vector<MarkDistance> pairs{{4, 48}, {5, 120}, {6, 96}};
  // The second argument is a position in the list, not a mark number: 1 names the pair of mark 5.
  // Mark 4 has nothing below it, so its gap is its full distance.
  EXPECT_EQ(mark_gap_records(pairs, 1), (std::vector<MarkGapRecord>{{4, 48, 48}, {6, 96, 48}}));
  EXPECT_EQ(mark_gap_records(pairs, std::nullopt).size(), 3U);
  EXPECT_TRUE(mark_gap_records({}, std::nullopt).empty());
}

TEST(MarkGapRecords, ATwinOfTheFarthestMeasuresToTheNextSmallerDistance) {
  // Marks 3 and 7 lie at one distance: 3, the smaller index, is the
  // farthest; 7's gap runs to 40, not to its twin.
  const std::vector<MarkDistance> pairs{{3, 100}, {7, 100}, {5, 40}};
  // The gap skips equal distances: mark 7 gets 100 - 40 = 60, where measuring to its twin would
  // give 0.
  EXPECT_EQ(mark_gap_records(pairs, 0), (std::vector<MarkGapRecord>{{7, 100, 60}, {5, 40, 40}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
