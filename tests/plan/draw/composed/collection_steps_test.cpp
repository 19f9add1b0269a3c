/*
 * Exercises the steps that gather obstacles from a plan and its draw list and then fit lines
 * around them. Drawn lines and room rings become segments; segments and boxes become covered spans
 * along a line; and those spans decide which pieces of the line remain, or whether a pair of lines
 * must move. Further tests cover bounds, points in rooms and the matching of wall labels to draw
 * items. Contact rules differ: a box edge lying on a line covers it, while a label box that merely
 * touches an obstacle does not meet it. Expected lists are compared in order, so order is part of
 * the contract.
 */
#include "plan/draw/composed/collection_steps.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/model/geometry.hpp"
#include "tests/plan/draw/basics/room_fixtures.hpp"
#include "tests/plan/model/notes_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using notes_fixtures::plan_of;

PlanRoom rect_room(units::Length w, units::Length h) {
  return test::room_with_walls(test::origin_rect(w, h));
}

PlanDrawItem line(PlanPoint a, PlanPoint b, std::uint8_t cls) { return LineItem{a, b, cls, 0}; }

// The half sizes reach out from the centre on both sides, so a centre of (9, 5) with halves 2 and
// 1 is the box {7, 4, 11, 6}.
PlanDrawItem wall_label(PlanPoint c, units::Length hw, units::Length hh) {
  LabelItem label;
  label.subject.code = subject_wall_length;
  label.centre = c;
  label.half_width = hw;
  label.half_height = hh;
  return label;
}

TEST(MergePartLines, APlanWithoutMergedRoomsKeepsItsList) {
  const Plan plan = plan_of({rect_room(100, 80), rect_room(60, 60)});
  const DrawList before{line({0, 0}, {100, 0}, class_wall_face), wall_label({50, 40}, 10, 4)};
  DrawList list = before;
  add_merge_part_lines(plan, 1, 8, list);
  EXPECT_EQ(list, before);
}

// Rings do not repeat their first point, so n points give n edges: four for the outline, three for
// the hole, one for the closet. The further ring of two points is walked there and back and gives
// two. With the one line kept from the items, that makes eleven segments.
TEST(ClearanceSegments, LinesThenOutlineHolesAndClosetsThenFurtherRings) {
  PlanRoom room = rect_room(10, 10);
  room.holes = {{{2, 2}, {4, 2}, {3, 4}}};
  room.closet_outlines = {{{7, 7}}};
  Plan plan = plan_of({room});
  const std::vector<PlanDrawItem> items{line({0, 0}, {1, 1}, class_paper_line),
                                        line({5, 5}, {6, 6}, class_wall_face)};
  const std::vector<Ring> further{{{20, 20}, {21, 20}}};
  const std::vector<Segment> got = clearance_segments(items, plan.groups, {}, further);
  const std::vector<Segment> want{
      {{5, 5}, {6, 6}},  // the line not paper-only
      {{0, 0}, {10, 0}},    {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}},  // outline
      {{2, 2}, {4, 2}},     {{4, 2}, {3, 4}},    {{3, 4}, {2, 2}},                        // hole
      {{7, 7}, {7, 7}},                             // a ring of one point: one edge
      {{20, 20}, {21, 20}}, {{21, 20}, {20, 20}}};  // the further ring
  EXPECT_EQ(got, want);
}

// A position is the dot product with b - a, which keeps it a whole number; the far end lies at
// 100, the squared length. A segment running backwards still gives its lower position first.
TEST(CoveredSpan, BoxesAndCollinearSegmentsInDotPositions) {
  // Line along x of length 10: a position is 10 × the distance along it.
  const PlanPoint a{0, 0};
  const PlanPoint b{10, 0};
  EXPECT_EQ(covered_span(a, b, PlanBox{2, -1, 4, 1}), (CoveredSpan{20, 40}));
  EXPECT_EQ(covered_span(a, b, PlanBox{2, 0, 4, 3}), (CoveredSpan{20, 40}));  // edge on the line
  EXPECT_FALSE(covered_span(a, b, PlanBox{2, 1, 4, 3}));
  EXPECT_EQ(covered_span(a, b, Segment{{8, 0}, {6, 0}}), (CoveredSpan{60, 80}));
  EXPECT_FALSE(covered_span(a, b, Segment{{5, -1}, {5, 1}}));  // crossing, not along
  EXPECT_FALSE(covered_span(a, a, PlanBox{-1, -1, 1, 1}));     // a line of no length
  // The first box misses the line and leaves no entry, so a span's index is not its element's
  // index.
  const std::vector<ClearElement> elements{PlanBox{2, 1, 4, 3}, PlanBox{2, -1, 4, 1},
                                           Segment{{8, 0}, {6, 0}}};
  const std::vector<CoveredSpan> want{{20, 40}, {60, 80}};
  EXPECT_EQ(covered_spans_on_line(a, b, elements), want);
}

// The spans must be sorted and joined before the gaps are read: the boxes cover 30 to 60 and 20 to
// 40, which together leave one hole from 20 to 60. Unlike line_pieces_outside_boxes, this also
// cuts slanted lines. On the diagonal the squared length is 200 and the box covers positions 80 to
// 120, so the cuts fall at 10 × 80 / 200 = 4 and at 6.
TEST(ClipLineClear, KeepsTheGapsBetweenOverlappingBoxesInOrder) {
  const std::vector<ClearElement> boxes{PlanBox{30, -5, 60, 5}, PlanBox{20, -5, 40, 5}};
  const std::vector<Segment> want{{{0, 0}, {20, 0}}, {{60, 0}, {100, 0}}};
  EXPECT_EQ(clip_line_clear({{0, 0}, {100, 0}}, boxes), want);
  // Run the other way the pieces come from its own start.
  const std::vector<Segment> back{{{100, 0}, {60, 0}}, {{20, 0}, {0, 0}}};
  EXPECT_EQ(clip_line_clear({{100, 0}, {0, 0}}, boxes), back);
  // A slanted line: the box covers the middle, cut at truncated points.
  const std::vector<ClearElement> middle{PlanBox{4, 4, 6, 6}};
  const std::vector<Segment> slanted{{{0, 0}, {4, 4}}, {{6, 6}, {10, 10}}};
  EXPECT_EQ(clip_line_clear({{0, 0}, {10, 10}}, middle), slanted);
  EXPECT_EQ(clip_line_clear({{0, 0}, {10, 10}}, {}), (std::vector<Segment>{{{0, 0}, {10, 10}}}));
  EXPECT_TRUE(clip_line_clear({{3, 3}, {3, 3}}, {}).empty());
  const std::vector<ClearElement> over{PlanBox{-1, -1, 11, 11}};
  EXPECT_TRUE(clip_line_clear({{0, 0}, {10, 10}}, over).empty());
}

// The first two arguments are the step and the span that limits the move. A step of 5 does not fit
// in 4, so only d = 0 is tried, and the label crosses the first line there. Failure shows twice,
// in the empty result and in gave_up.
TEST(PartLineOffset, ASpanSmallerThanTheStepTriesOnlyNoMove) {
  const std::vector<ClearElement> label{PlanBox{4, -1, 6, 1}};
  const Segment first{{0, 0}, {10, 0}};
  const Segment second{{0, 20}, {10, 20}};
  const MoveDirection down{0, 1, 1};
  bool gave_up = false;
  EXPECT_FALSE(part_line_offset(5, 4, first, second, down, label, gave_up));
  EXPECT_TRUE(gave_up);
  // Clear at once: no move, flag untouched.
  gave_up = false;
  const auto still = part_line_offset(5, 4, first, second, down, {}, gave_up);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->d, 0);
  EXPECT_EQ(still->first, first);
  EXPECT_FALSE(gave_up);
}

// A direction is x, y and a divisor, and a point moves by minus d × x / divisor and minus d × y /
// divisor. Both lines get the same shift, although the label blocks only the first, so they stay
// 20 apart.
TEST(PartLineOffset, CrossingALabelAtNoMoveAndClearOneStepOnMovesByTheStep) {
  const std::vector<ClearElement> label{PlanBox{4, -1, 6, 1}};
  const Segment first{{0, 0}, {10, 0}};
  const Segment second{{0, 20}, {10, 20}};
  bool gave_up = false;
  // Moved back along (0, 1) / 1: y − d.
  const auto moved = part_line_offset(2, 10, first, second, {0, 1, 1}, label, gave_up);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->d, 2);
  EXPECT_EQ(moved->first, (Segment{{0, -2}, {10, -2}}));
  EXPECT_EQ(moved->second, (Segment{{0, 18}, {10, 18}}));
  EXPECT_FALSE(gave_up);
  // The division truncates toward zero: 3 × (−1) / 2 = −1.
  const auto halved = part_line_offset(3, 10, first, second, {0, -1, 2}, label, gave_up);
  ASSERT_TRUE(halved);
  // At d = 3 the line lies on y = 1, touching the label's edge, so it is
  // not whole; at d = 6 it lies on y = 3.
  EXPECT_EQ(halved->d, 6);
  EXPECT_EQ(halved->first, (Segment{{0, 3}, {10, 3}}));
}

// The piece is the diagonal of the overlap between the run's bounds and the item's box, not a part
// of the run itself: bounds of (5, 5) to (20, 8) cut at x = 10 give (5, 5) to (10, 8). Touching at
// an edge still counts and gives a segment of no length.
TEST(OpenRunPieces, TheRunsBoxUnderTheItemsBox) {
  EXPECT_EQ(open_run_piece({0, 0, 10, 10}, {{5, 5}, {20, 5}, {20, 8}}), (Segment{{5, 5}, {10, 8}}));
  EXPECT_FALSE(open_run_piece({0, 0, 10, 10}, {}));
  EXPECT_FALSE(open_run_piece({0, 0, 10, 10}, {{11, 0}, {12, 0}}));
  EXPECT_EQ(open_run_piece({0, 0, 10, 10}, {{10, 3}, {12, 3}}), (Segment{{10, 3}, {10, 3}}));
  const std::vector<Ring> trailing{{{1, 1}, {2, 2}}, {{50, 50}}};
  const std::vector<Segment> want{{{1, 1}, {2, 2}}};
  EXPECT_EQ(open_run_pieces({0, 0, 10, 10}, {}, {}, trailing), want);
}

TEST(PointsInRooms, AHoleEdgeCountsAndTheChainStopsAtTheFirstHit) {
  PlanRoom room = rect_room(100, 100);
  // The outline shrinks while the walls stay those of the 100 × 100 room, so the miss at (30, 30)
  // shows that the rings decide. The hole lies outside this outline, so the hit at (55, 50) can
  // come only from the hole's edge.
  room.outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  room.holes = {{{50, 50}, {60, 50}, {60, 60}, {50, 60}}};
  const Plan plan = plan_of({room});
  const std::vector<PlanPoint> on_hole{{200, 200}, {55, 50}};
  EXPECT_TRUE(points_in_any_room(plan, on_hole));
  const std::vector<PlanPoint> outside{{200, 200}, {30, 30}};
  EXPECT_FALSE(points_in_any_room(plan, outside));
  EXPECT_TRUE(points_in_any_room(plan, outside, PlanPoint{5, 5}, plan.groups));
  EXPECT_FALSE(points_in_any_room(plan, outside, PlanPoint{5, 5}));

  // The first ring may be null, and an empty ring in a list holds no point. Points on an edge
  // count as inside, as (4, 2) and (20, 15) show.
  const Ring first{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Ring> rings{{}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}};
  EXPECT_TRUE(point_in_any_ring({4, 2}, &first, {}));
  EXPECT_TRUE(point_in_any_ring({20, 15}, nullptr, rings));
  EXPECT_TRUE(point_in_any_ring({20, 15}, &first, {}, rings));
  EXPECT_FALSE(point_in_any_ring({7, 7}, &first, rings, rings));
}

// Growing by 3 and 2 turns the listed points into {-3, -2, 13, 6}; the lead point then pulls the
// left side to -50 and the trailing one the top to 30, neither of them grown. With no points and
// no box there are no bounds.
TEST(GrownPointsBounds, GrowsOnlyTheListedPoints) {
  const std::vector<PlanPoint> lead{{-50, 0}};
  const std::vector<PlanPoint> points{{0, 0}, {10, 4}};
  const std::vector<PlanPoint> trail{{0, 30}};
  EXPECT_EQ(grown_points_bounds(lead, points, 3, 2, trail), (PlanBox{-50, -2, 13, 30}));
  EXPECT_EQ(grown_points_bounds({}, points, 3, 2, {}, PlanBox{100, 100, 101, 101}),
            (PlanBox{-3, -2, 101, 101}));
  EXPECT_FALSE(grown_points_bounds({}, {}, 3, 2));
  EXPECT_EQ(grown_points_bounds({}, {}, 3, 2, {}, PlanBox{1, 2, 3, 4}), (PlanBox{1, 2, 3, 4}));
  const std::vector<PlanPoint> ends =
      segment_end_points(lead, std::vector<Segment>{{{1, 2}, {3, 4}}}, trail);
  EXPECT_EQ(ends, (std::vector<PlanPoint>{{-50, 0}, {1, 2}, {3, 4}, {0, 30}}));
}

// Passing 2 leaves just the handle of entry 0, while passing no index gives two. The 7 in the
// first set is past the three entries and adds no handle.
TEST(WallLabelHandles, WantedEntriesTouchingAndTheirLabels) {
  const std::vector<WallLabelEntry> entries{
      {0, 0, 0, {5, 5}, 2, 1}, {1, 0, 1, {50, 5}, 2, 1}, {2, 0, 1, {9, 5}, 2, 1}};
  const std::vector<std::vector<std::size_t>> sets{{7}, {0, 2}};
  const std::vector<HandleRecord> want{{{3, 4, 7, 6}, handle_kind_wall_label, 0}};
  EXPECT_EQ(handle_boxes(entries, 2, sets), want);
  EXPECT_EQ(handle_boxes(entries, std::nullopt, sets).size(), 2U);

  // In these rooms wall 0 is 10 long and wall 1 is 4 long.
  PlanRoom wide = rect_room(10, 4);
  Plan plan = plan_of({wide, wide, wide});
  // The obstacle {8, 0, 20, 20} grown by 1 is {7, -1, 21, 21}: entry 0's
  // box {3, 4, 7, 6} only touches it, entry 2's {7, 4, 11, 6} overlaps it.
  const std::vector<MarginBox> obstacles{{{8, 0, 20, 20}, 1}};
  EXPECT_EQ(walls_meeting_boxes(plan, entries, 0, 3, obstacles), (std::vector<std::size_t>{2}));
  // The second obstacle has no margin and overlaps entry 0's box between x = 3 and x = 4, so
  // entries 0 and 2 now both meet something.
  const std::vector<MarginBox> both{{{8, 0, 20, 20}, 1}, {{0, 0, 4, 10}, 0}};
  // Entry 2's wall (4 long) sorts before entry 0's (10).
  EXPECT_EQ(walls_meeting_boxes(plan, entries, 0, 3, both), (std::vector<std::size_t>{2, 0}));
  EXPECT_EQ(walls_meeting_boxes(plan, entries, 1, 2, both), (std::vector<std::size_t>{}));

  const std::vector<PlanDrawItem> items{line({0, 0}, {1, 1}, 3), wall_label({9, 5}, 2, 1),
                                        wall_label({5, 5}, 2, 2), wall_label({5, 5}, 2, 1)};
  // The results follow this order of entries, each a found flag and an item index. Item 2 shares
  // entry 0's centre but is taller, so item 3 is the match: the sizes must agree too. Entry 1 has
  // no label and gets flag 0 with 4, the number of items, so the flag must be checked before
  // indexing.
  const std::vector<std::size_t> sorted{2, 0, 1};
  const std::vector<std::pair<std::uint8_t, std::size_t>> found{{1, 1}, {1, 3}, {0, 4}};
  EXPECT_EQ(label_items_for_walls(items, entries, sorted), found);
}

// Tags are dropped without sorting by them, so the point tagged 3 stays ahead of the one tagged 1,
// and points_as_kind6 appends after what the output already holds.
TEST(Reshaping, KeepsInputOrder) {
  const std::vector<PlanBox> boxes{{0, 0, 1, 1}, {2, 2, 3, 3}};
  const auto valued = boxes_with_value<int>(boxes, 7);
  ASSERT_EQ(valued.size(), 2U);
  EXPECT_EQ(valued[1].first, boxes[1]);
  EXPECT_EQ(valued[1].second, 7);
  const std::vector<std::pair<int, PlanPoint>> tagged{{3, {1, 2}}, {1, {3, 4}}};
  EXPECT_EQ(points_of_tagged_points<int>(tagged), (std::vector<PlanPoint>{{1, 2}, {3, 4}}));
  std::vector<std::pair<PlanPoint, std::uint8_t>> out{{{0, 0}, 1}};
  const std::vector<PlanPoint> points{{5, 6}};
  points_as_kind6(points, out);
  ASSERT_EQ(out.size(), 2U);
  EXPECT_EQ(out[1], (std::pair<PlanPoint, std::uint8_t>{{5, 6}, 6}));
}

}  // namespace
}  // namespace plyfold::plan::draw
