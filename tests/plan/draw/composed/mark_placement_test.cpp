/*
 * Checks how a spot is found for one mark's number. Candidates are listed in order of preference,
 * in rows stepping out from the mark's line and sliding along it, and the first clear one is
 * taken. If the rows are full, a plan mark goes on to rings of spots farther out and to passes
 * that ignore more and more lines. Further tests cover the fallback spot, retrying without
 * handles, choosing between a strict and a relaxed answer, and where a leader starts and ends.
 * Stage numbers in the results tell which pass succeeded.
 */
#include "plan/draw/composed/mark_placement.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

// An empty layout at a scale of 1, so each test adds only the obstacles it is about. It keeps the
// plan's address, so the plan must outlive it.
MarkLayout layout_for(const Plan& plan) {
  MarkLayout layout;
  layout.plan = &plan;
  layout.scale = {1, 1};
  layout.gap = 3;
  layout.label_margin = 5;
  layout.line_margin = 2;
  return layout;
}

// A normal of length 1024 stands for one whole unit of direction: an offset of 7 along it moves a
// point by exactly 7 in y. The default line is centred on x = 0, which is also where the first
// candidate sits.
MarkDrawing plan_mark(Segment segment = {{-100, 0}, {100, 0}}) {
  MarkDrawing mark;
  mark.from = segment.a;
  mark.to = segment.b;
  mark.segment = segment;
  mark.normal = {0, 1024};
  mark.text = "5'0";
  return mark;
}

// The number is 20 wide and 8 high, unequal so that a mix-up of the two axes shows.
constexpr units::Length hw = 10;
constexpr units::Length hh = 4;

// Without a direction there are no rows to step through, so the mark's own label point is the
// single candidate and is taken as it is.
TEST(MarkLabelCandidates, ANormalOfNothingHasOnlyTheLabelPoint) {
  const Plan plan;
  MarkDrawing mark = plan_mark();
  mark.normal = {0, 0};
  mark.label_point = {7, 8};
  const MarkLayout layout = layout_for(plan);
  EXPECT_EQ(mark_label_candidates(layout, mark, hw, hh),
            (std::vector<LabelCandidate>{{{7, 8}, false, 0}}));
  const MarkPlacement got = place_mark(layout, mark, hw, hh, {}, {}, 0);
  EXPECT_EQ(got.how, PlacementHow::beside);
  EXPECT_EQ(got.centre, (PlanPoint{7, 8}));
}

TEST(MarkLabelCandidates, RowsOutFromTheLineAndASegmentShorterThanTheNumberKeepsItCentred) {
  const Plan plan;
  const MarkLayout layout = layout_for(plan);
  // The line is 10 long and the number 20 wide, so there is no room to slide and each of the eight
  // rows has one candidate.
  const std::vector<LabelCandidate> got =
      mark_label_candidates(layout, plan_mark({{-5, 0}, {5, 0}}), hw, hh);
  ASSERT_EQ(got.size(), 8U);
  // Offsets 3, 3 + 11, then 11 more a row, each plus the half height 4.
  EXPECT_EQ(got[0], (LabelCandidate{{0, 7}, false, 0}));
  // A row step is the number's height 8 plus the gap 3, which is 11, so 7 becomes 18.
  EXPECT_EQ(got[1], (LabelCandidate{{0, 18}, false, 1}));
  // From the third row on the candidate is flagged as needing a leader; the two nearest rows stand
  // beside the line without one.
  EXPECT_EQ(got[2], (LabelCandidate{{0, 29}, true, 2}));
  EXPECT_EQ(got[7], (LabelCandidate{{0, 84}, true, 7}));
  // A wall mark has two rows; the other side reverses the normal.
  MarkDrawing wall = plan_mark({{-5, 0}, {5, 0}});
  wall.id_kind = MarkIdKind::wall_mark;
  wall.other_side = true;
  EXPECT_EQ(mark_label_candidates(layout, wall, hw, hh),
            (std::vector<LabelCandidate>{{{0, -7}, false, 0}, {{0, -18}, false, 1}}));
}

// Slides go out from the centre, first to one side and then to the other, so nearer spots are
// tried before farther ones.
TEST(MarkLabelCandidates, SlidesAlternateAndAreCappedAtSixtyASide) {
  const Plan plan;
  const MarkLayout layout = layout_for(plan);
  const std::vector<LabelCandidate> got =
      mark_label_candidates(layout, plan_mark({{-10000, 0}, {10000, 0}}), hw, hh);
  // Eight rows, each with the centre spot and 60 slides to either side, 121 in all.
  ASSERT_EQ(got.size(), 8U * 121U);
  EXPECT_EQ(got[0].centre, (PlanPoint{0, 7}));
  // The centre may move 10,000 less the half width 10, so 9990. Split into 60 steps this is 166
  // after rounding down, and the last slide reaches 60 times 166, or 9960.
  EXPECT_EQ(got[1].centre, (PlanPoint{166, 7}));
  EXPECT_EQ(got[2].centre, (PlanPoint{-166, 7}));
  EXPECT_EQ(got[120].centre, (PlanPoint{-9960, 7}));
  // Near the segment's end the slide stops at the box's half length.
  MarkDrawing end = plan_mark({{0, 0}, {40, 0}});
  end.label_point = {40, 0};
  const std::vector<LabelCandidate> near_end = mark_label_candidates(layout, end, hw, hh);
  // The label point is at the very end, x = 40, but the number is 10 to each side of its centre,
  // so the first spot moves back to 30. Slides farther right would leave the line, so the next one
  // goes left.
  EXPECT_EQ(near_end[0].centre, (PlanPoint{30, 7}));
  EXPECT_EQ(near_end[1].centre, (PlanPoint{28, 7}));
}

// Follows one mark through the passes in order: strict rings give stage 2, rings minding only wall
// lines stage 3, and rings minding no lines stage 4.
TEST(PlaceMark, AFilledRowRegionSendsAPlanMarkToTheRingsAndTheRelaxedPasses) {
  const Plan plan;
  MarkLayout layout = layout_for(plan);
  // The box covers y = 0 to 200, while the farthest row is centred at 84, so no row on the
  // normal's side can be clear.
  layout.label_boxes = {{{-300, 0, 300, 200}, 0}};
  layout.lines = {{{-1000, -5}, {1000, -5}}};
  const MarkDrawing mark = plan_mark();
  const MarkPlacement walls_only = place_mark(layout, mark, hw, hh, {}, {}, 0);
  EXPECT_EQ(walls_only.how, PlacementHow::leader);
  EXPECT_EQ(walls_only.stage, 3);
  // Making the same line a wall line closes the wall-only pass too, which leaves the pass that
  // ignores lines.
  layout.wall_lines = layout.lines;
  const MarkPlacement no_lines = place_mark(layout, mark, hw, hh, {}, {}, 0);
  EXPECT_EQ(no_lines.how, PlacementHow::leader);
  EXPECT_EQ(no_lines.stage, 4);
  // The number ended up below the line, so its leader meets the box on the side of larger y, which
  // faces the mark.
  EXPECT_EQ(no_lines.leader.b.y, no_lines.centre.y + hh);
  // A wall mark never goes to the rings.
  MarkDrawing wall = mark;
  wall.id_kind = MarkIdKind::wall_mark;
  EXPECT_EQ(place_mark(layout, wall, hw, hh, {}, {}, 0).how, PlacementHow::none);
  // Without the line a ring spot is taken in the strict pass.
  layout.lines.clear();
  layout.wall_lines.clear();
  EXPECT_EQ(place_mark(layout, mark, hw, hh, {}, {}, 0).stage, 2);
}

// Cut-outs block a number by themselves, with no label or line near.
TEST(PlaceMark, NeverOverAnyRoomsCutOut) {
  const Plan plan;
  MarkLayout layout = layout_for(plan);
  // The hole lies around (0, 7), the first candidate's centre, so that spot must be passed over.
  const Ring hole{{-2, 5}, {2, 5}, {2, 9}, {-2, 9}};
  layout.room_holes = {hole};
  const MarkPlacement got = place_mark(layout, plan_mark(), hw, hh, {}, {}, 0);
  ASSERT_EQ(got.how, PlacementHow::beside);
  EXPECT_NE(got.centre, (PlanPoint{0, 7}));
  EXPECT_FALSE(box_touches_rings(std::vector<Ring>{hole}, box_around(got.centre, hw, hh)));
  // The fallback also avoids cut-outs where it can and so agrees with the normal placement here.
  // When everything is covered it returns the first candidate, so a caller still gets a point.
  EXPECT_EQ(fallback_label_spot(layout, plan_mark(), hw, hh), got.centre);
  const Ring everywhere{{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
  layout.room_holes = {everywhere};
  EXPECT_EQ(fallback_label_spot(layout, plan_mark(), hw, hh), (PlanPoint{0, 7}));
}

// The callback has the last word on a spot that is otherwise clear, and a refusal moves the search
// on to the next candidate.
TEST(PlaceMark, AcceptIsAskedOfPlanMarksOnly) {
  const Plan plan;
  MarkLayout layout = layout_for(plan);
  int asked = 0;
  layout.accept = [&](const MarkPlacementQuery& q) {
    ++asked;
    return q.centre.x != 0;
  };
  const MarkPlacement got = place_mark(layout, plan_mark(), hw, hh, {}, {}, 0);
  // It is asked once for (0, 7), which it refuses, and once for (2, 7), which it takes. The wall
  // mark below leaves the count at 2.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(got.centre, (PlanPoint{2, 7}));
  MarkDrawing wall = plan_mark();
  wall.id_kind = MarkIdKind::wall_mark;
  EXPECT_EQ(place_mark(layout, wall, hw, hh, {}, {}, 0).centre, (PlanPoint{0, 7}));
  EXPECT_EQ(asked, 2);
}

// A second try without handles is made only if the layout has handle boxes; the flag in the result
// records that this try was the one used.
TEST(PlaceMarkOffHandles, TriesWithoutHandlesOnlyWhenThereAreSome) {
  const Plan plan;
  MarkLayout layout = layout_for(plan);
  const PlanBox everywhere{-1'000'000, -1'000'000, 1'000'000, 1'000'000};
  layout.handle_boxes = {{everywhere, 0}};
  const MarkPlacement moved = place_mark_off_handles(layout, plan_mark(), hw, hh, {}, {});
  EXPECT_EQ(moved.how, PlacementHow::beside);
  EXPECT_TRUE(moved.handles_ignored);
  layout.handle_boxes.clear();
  // Labels now cover everything and there are no handles to drop, so the search ends with nothing
  // and the flag stays false.
  layout.label_boxes = {{everywhere, 0}};
  const MarkPlacement none = place_mark_off_handles(layout, plan_mark(), hw, hh, {}, {});
  EXPECT_EQ(none.how, PlacementHow::none);
  EXPECT_FALSE(none.handles_ignored);
}

// The strict leader is 100 long and the margin 4, so a relaxed leader must be shorter than 96: 90
// wins, 97 and exactly 96 do not. A relaxed answer beside the line does not replace the strict
// leader either.
TEST(RelaxedAnswerWins, OnlyALeaderShorterByMoreThanTheMargin) {
  const MarkPlacement strict{PlacementHow::leader, {{0, 0}, {0, 100}}, {}, 0, 0, false};
  const auto relaxed = [](PlacementHow how, units::Length length) {
    return MarkPlacement{how, {{0, 0}, {0, length}}, {}, 2, 0, false};
  };
  EXPECT_TRUE(relaxed_answer_wins(strict, relaxed(PlacementHow::leader, 90), 4));
  EXPECT_FALSE(relaxed_answer_wins(strict, relaxed(PlacementHow::leader, 97), 4));
  EXPECT_FALSE(relaxed_answer_wins(strict, relaxed(PlacementHow::leader, 96), 4));
  EXPECT_FALSE(relaxed_answer_wins(strict, relaxed(PlacementHow::beside, 0), 4));
}

// A short line, so the number never slides: rows 1 + 5·S out, boxes 4
// deep. An upright line beside the leader blocks rows without crossing
// it; a wall piece blocks one row only while wall pieces count.
TEST(PlaceMarkPreferringClearWalls, ARelaxedLeaderWinsOnlyWhenShorterByMoreThanFourUnits) {
  // The scale's denominator sets how many sixteenths the four units are worth, the piece's y
  // chooses which row it blocks, and the last field is the y where the winning leader ends.
  struct Case {
    const char* name;
    std::int64_t den;  // sixteenths per drawing unit
    units::Length piece_y;
    std::vector<Segment> lines;
    units::Length leader_end;
  };
  // Row n covers y from 1 + 5n to 5 + 5n. Row 5 ends at 30 and is crossed by this line up to 28,
  // while row 6 starts at 31, beyond the line margin of 2.
  const Segment rows_0_to_5{{5, 0}, {5, 28}};
  const Case cases[] = {
      // Strict: row 7 (a leader 36 long); relaxed: row 6 (31), 5 shorter.
      {"shorter by 5 at 4 a unit's 4", 1, 32, {rows_0_to_5}, 31},
      // Four units are 8 sixteenths: 5 shorter is not enough.
      {"shorter by 5 at 4 units' 8", 2, 32, {rows_0_to_5}, 36},
      // Relaxed: row 1, beside the line; the strict leader stays.
      {"a relaxed beside", 1, 7, {{{5, 0}, {5, 3}}, {{5, 13}, {5, 28}}}, 31},
  };
  const Plan plan;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkLayout layout = layout_for(plan);
    layout.scale = {1, c.den};
    layout.gap = 1;
    layout.lines = c.lines;
    // The piece starts at x = 8 and overlaps the number, which reaches to 10, but stays clear of
    // the leader at x = 0. With its y at 32 it blocks row 6, which covers 31 to 35.
    layout.wall_piece_boxes = {{{8, c.piece_y, 20, c.piece_y + 2}, 0}};
    const MarkDrawing mark = plan_mark({{-5, 0}, {5, 0}});
    const MarkPlacement got = place_mark_preferring_clear_walls(layout, mark, 10, 2, {}, {}, false);
    ASSERT_EQ(got.how, PlacementHow::leader);
    EXPECT_EQ(got.leader, (Segment{{0, 0}, {0, c.leader_end}}));
  }
}

TEST(MarkLeaderAnchor, NearestPointAcrossTheWallOrShiftedAndClampedIntoTheBox) {
  Plan plan;
  // The thickness matters only for the mark that belongs to a room, where the leader starts at the
  // wall's far face.
  plan.wall_thickness = 64;
  MarkDrawing mark = plan_mark();
  // In front of the line: the nearest point, clamped to the box.
  EXPECT_EQ(mark_leader_anchor(plan, 0, mark, {20, 30, 40, 50}), (LeaderAnchor{{30, 0}, {30, 30}}));
  // Behind a room's wall: the far face.
  mark.room = 0;
  // The box lies on the side away from the normal, so the start moves across the wall from y = 0
  // to -64 and the leader does not cross the wall itself.
  EXPECT_EQ(mark_leader_anchor(plan, 0, mark, {20, -50, 40, -30}),
            (LeaderAnchor{{30, -64}, {30, -50}}));
  // Flipped: moved by the shift along the normal.
  mark.room.reset();
  mark.flipped = true;
  // The shift of 5 moves the start from y = 0 to y = 5, along the normal.
  EXPECT_EQ(mark_leader_anchor(plan, 5, mark, {20, 30, 40, 50}).on_line, (PlanPoint{30, 5}));
  // Every candidate box of the fixtures passes the clamp's check.
  const MarkLayout layout = layout_for(plan);
  for (const MarkDrawing& m : {plan_mark(), plan_mark({{-5, 0}, {5, 0}}), mark}) {
    // The end of the leader is clamped into the box, which needs a box whose sides are in order.
    // Running over all candidates of three marks covers both short and long lines and the flipped
    // case.
    for (const LabelCandidate& c : mark_label_candidates(layout, m, hw, hh)) {
      const PlanBox box = box_around(c.centre, hw, hh);
      const LeaderAnchor anchor = mark_leader_anchor(plan, 3, m, box);
      EXPECT_GE(anchor.at_box.x, box.min_x);
      EXPECT_LE(anchor.at_box.y, box.max_y);
    }
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
