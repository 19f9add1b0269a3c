/*
 * Follows a plan's marks on their way to being drawn. A plan mark is first read into a view, which
 * resolves its opening, start mark and hidden state; the view and its group then give a drawing
 * with segment, normal, label point and flags. Separate tests cover wall marks, the zeros at start
 * points, the sort key, and the geometry helpers that pick walls, aligned lines and label spots.
 * Directions are integer vectors scaled so that 1024 stands for length one, while normals taken
 * from walls keep the wall's own length.
 */
#include "plan/draw/figures/mark_drawing.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/room_fixtures.hpp"
namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;
using test::origin_rect;

PlanRoom room_of(Ring outline) { return test::room_with_walls(std::move(outline)); }

// The axis, coordinate, room index and mark class keep their defaults, so a test that depends on
// one of them sets it itself. The label is fixed text and is not worked out from the points.
PlanMark mark_of(std::uint8_t kind, PlanPoint from, PlanPoint to, PlanPoint third) {
  PlanMark mark;
  mark.drawing.kind = kind;
  mark.drawing.first = from;
  mark.drawing.second = to;
  mark.drawing.third = third;
  mark.drawing.direction = {0, 1024};
  mark.label = "5'0";
  return mark;
}

PlanGroup group_with(PlanRoom room, std::vector<PlanMark> marks) {
  PlanGroup group;
  group.rooms.push_back(std::move(room));
  group.marks = std::move(marks);
  return group;
}

TEST(PlanMarkView, TheSpotsFieldsAndTheCountedNumbersStartMark) {
  PlanMark mark = mark_of(0, {1, 2}, {3, 4}, {5, 6});
  mark.drawing.door = 2;
  mark.room_index = 1;
  mark.spare = 1;
  mark.mark_class = source_counted;
  PlanGroup group;
  group.start_marks.resize(2);
  // Only the second start mark is given the mark's room index, so the view must answer 1, the
  // position in the group's list.
  group.start_marks[1].room_index = 1;
  const PlanMarkView view = plan_mark_view(group, mark);
  EXPECT_EQ(view.from, (PlanPoint{1, 2}));
  EXPECT_EQ(view.to, (PlanPoint{3, 4}));
  EXPECT_EQ(view.third, (PlanPoint{5, 6}));
  EXPECT_EQ(view.opening, 2U);
  EXPECT_TRUE(view.hidden);
  EXPECT_EQ(view.source, source_counted);
  EXPECT_EQ(view.start_mark, 1U);
  EXPECT_EQ(view.text, "5'0");
  // The door index is still 2, but only a mark of kind 0 among the two tried here passes it on as
  // an opening.
  mark.drawing.kind = 1;
  EXPECT_FALSE(plan_mark_view(group, mark).opening);
}

TEST(MeasuredMarkDrawings, HiddenMarksGetNone) {
  PlanMark shown = mark_of(1, {0, 0}, {100, 0}, {50, 0});
  PlanMark hidden = shown;
  hidden.spare = 1;
  Plan plan;
  plan.groups.push_back(group_with(room_of(origin_rect(100, 100)), {hidden, shown}));
  plan.groups[0].kind = PlanGroupKind::drawn;
  const std::vector<MarkDrawing> drawings = measured_mark_drawings(plan);
  ASSERT_EQ(drawings.size(), 1U);
  // The item is the mark's index in the group, not its place in the output: the hidden mark at 0
  // is skipped, and the shown one keeps 1.
  EXPECT_EQ(drawings[0].item, 1U);
  EXPECT_EQ(drawings[0].text, "5'0");
  EXPECT_EQ(drawings[0].segment, (Segment{{0, 0}, {100, 0}}));
}

TEST(PlanMarkDrawing, AKindZeroMarkFindsItsLabelPointOnTheSegment) {
  const PlanGroup group = group_with(room_of(origin_rect(100, 100)), {});
  PlanMarkView mark = plan_mark_view(group, mark_of(0, {0, 0}, {100, 50}, {7, 9}));
  mark.coordinate = 40;
  const MarkDrawing inside = plan_mark_drawing(group, mark, 0, 0, "a", 0);
  // The coordinate is an x value here. At x 40 the segment from 0, 0 to 100, 50 has climbed 40 ×
  // 50 / 100 = 20.
  EXPECT_EQ(inside.label_point, (PlanPoint{40, 20}));
  EXPECT_EQ(inside.segment, (Segment{{0, 0}, {100, 50}}));
  // Outside the segment the third point stays.
  mark.coordinate = 140;
  EXPECT_EQ(plan_mark_drawing(group, mark, 0, 0, "a", 0).label_point, (PlanPoint{7, 9}));
  // The label point now is the third point itself, so there is no offset between them that could
  // point against the normal.
  EXPECT_FALSE(plan_mark_drawing(group, mark, 0, 0, "a", 0).other_side);
  // The measured point behind the label point, against the normal: the other side.
  mark.coordinate = 40;
  mark.third = {40, 0};
  // From the label point 40, 20 to the third point 40, 0 the offset is 0, -20, which runs against
  // the direction 0, 1024.
  EXPECT_TRUE(plan_mark_drawing(group, mark, 0, 0, "a", 0).other_side);
  // Along y the label point is found on y.
  mark.axis = job::Axis::y;
  mark.coordinate = 10;
  // On y the same segment is read the other way round: at y 10 it has reached x = 10 × 100 / 50 =
  // 20.
  EXPECT_EQ(plan_mark_drawing(group, mark, 0, 0, "a", 0).label_point, (PlanPoint{20, 10}));
  EXPECT_TRUE(plan_mark_drawing(group, mark, 0, 0, "a", 0).turned);
}

TEST(PlanMarkDrawing, AKindZeroMarkOnAnOpeningUsesItsWall) {
  PlanRoom room = room_of(origin_rect(100, 100));
  PlanDoor door;
  door.wall_start = {0, 100};
  door.wall_end = {100, 100};
  room.doors.push_back(door);
  const PlanGroup group = group_with(room, {});
  // These points lie well away from the door's wall at y 100, so the segment expected below can
  // only have come from the opening.
  PlanMark plan_mark = mark_of(0, {0, 0}, {5, 5}, {5, 5});
  plan_mark.drawing.door = 0;
  // The door index counts within a room, so the opening cannot be found without the room index.
  plan_mark.room_index = 0;
  PlanMarkView mark = plan_mark_view(group, plan_mark);
  mark.coordinate = 30;
  const MarkDrawing d = plan_mark_drawing(group, mark, 0, 0, "a", 0);
  EXPECT_EQ(d.opening, 0U);
  EXPECT_EQ(d.segment, (Segment{{0, 100}, {100, 100}}));
  EXPECT_EQ(d.label_point, (PlanPoint{30, 100}));
}

TEST(PlanMarkDrawing, AKindTwoMarkTakesTheWallRunningLeastAlongItsAxis) {
  const PlanGroup group = group_with(room_of(origin_rect(100, 50)), {});
  // The point is the corner shared by the top wall and the right wall, so both touch it and the
  // axis has to decide. For x the right wall wins, as it does not run along x at all; for y it is
  // the top wall.
  PlanMark plan_mark = mark_of(2, {100, 0}, {100, 0}, {100, 0});
  plan_mark.room_index = 0;
  PlanMarkView mark = plan_mark_view(group, plan_mark);
  const MarkDrawing along_x = plan_mark_drawing(group, mark, 0, 0, "a", 0);
  EXPECT_EQ(along_x.segment, (Segment{{100, 0}, {100, 50}}));
  // This is the wall's inward normal at the wall's own length: the wall runs 0, 50, and a quarter
  // turn gives -50, 0. Code that uses a normal must not expect a length of 1024.
  EXPECT_EQ(along_x.normal, (PlanVector{-50, 0}));
  mark.axis = job::Axis::y;
  const MarkDrawing along_y = plan_mark_drawing(group, mark, 0, 0, "a", 0);
  EXPECT_EQ(along_y.segment, (Segment{{0, 0}, {100, 0}}));
  EXPECT_EQ(along_y.normal, (PlanVector{0, 100}));
  // Off every ring, or without a room, the plan mark's own points stay.
  mark.from = {7, 7};
  // The point 7, 7 is inside the rectangle but on none of its walls, so there is no wall to take a
  // segment from.
  EXPECT_FALSE(plan_mark_drawing(group, mark, 0, 0, "a", 0).segment);
  mark.room.reset();
  EXPECT_EQ(plan_mark_drawing(group, mark, 0, 0, "a", 0).normal, (PlanVector{0, 1024}));
}

TEST(PlanMarkDrawing, CountedNumbersGoOnTheOtherSideAndFilledInOnesAreItalic) {
  const PlanGroup group = group_with(room_of(origin_rect(100, 100)), {});
  PlanMark counted = mark_of(4, {0, 0}, {0, 60}, {0, 30});
  counted.mark_class = source_counted;
  const PlanMarkView view = plan_mark_view(group, counted);
  const MarkDrawing d = plan_mark_drawing(group, view, 0, 0, "5'0", view.source);
  EXPECT_TRUE(d.other_side);
  EXPECT_FALSE(d.segment);
  EXPECT_EQ(d.italic, 0);
  // The view still says counted, and only the last argument has changed. That argument decides the
  // italics, so callers have to pass the source they want shown.
  EXPECT_EQ(plan_mark_drawing(group, view, 0, 0, "5'0", source_filled_in).italic, 1);
  EXPECT_EQ(d.style, 4);
  EXPECT_EQ(d.flag, 1);
  EXPECT_FALSE(d.size);
}

TEST(PlanMarkDrawing, AnOpenFloorWallFlipsKindsOneAndThree) {
  PlanRoom room = room_of(origin_rect(100, 100));
  room.open_walls.push_back({0, "Next"});
  const PlanGroup group = group_with(room, {});
  for (const std::uint8_t kind : {1, 3, 5}) {
    SCOPED_TRACE(int{kind});
    // The mark runs from 100, 0 back to 0, 0, opposite to the wall it lies on, and must still be
    // matched with that open wall.
    PlanMark m = mark_of(kind, {100, 0}, {0, 0}, {50, 0});
    m.room_index = 0;
    const MarkDrawing d = plan_mark_drawing(group, plan_mark_view(group, m), 0, 0, "a", 0);
    EXPECT_EQ(d.flipped, kind != 5);
    // A flip negates the mark's own direction. Kind 5 lies on the same open wall and keeps it.
    EXPECT_EQ(d.normal, (kind != 5 ? PlanVector{0, -1024} : PlanVector{0, 1024}));
  }
}

TEST(WallMarkDrawing, AlongTheWallAndFlippedOnlyOnAnOpenWallOfLength) {
  // The doubled first point makes wall 0 a wall of no length, which moves the top wall to index 1.
  // Both are listed as open, so only the length tells them apart.
  PlanRoom room = room_of({{0, 0}, {0, 0}, {100, 0}, {100, 100}, {0, 100}});
  room.open_walls = {{0, "A"}, {1, "B"}};
  const MarkDrawing zero = wall_mark_drawing(0, 0, room, room.walls[0], 12);
  EXPECT_FALSE(zero.flipped);
  const MarkDrawing open = wall_mark_drawing(2, 3, room, room.walls[1], 12);
  EXPECT_TRUE(open.flipped);
  // The inward normal of this wall is 0, 100; the flip turns it out of the room and keeps its
  // length.
  EXPECT_EQ(open.normal, (PlanVector{0, -100}));
  EXPECT_EQ(open.id_kind, MarkIdKind::wall_mark);
  EXPECT_EQ(open.group, 2U);
  EXPECT_EQ(open.room, 3U);
  EXPECT_EQ(open.middle, (PlanPoint{50, 0}));
  EXPECT_EQ(open.label_point, (PlanPoint{50, 0}));
  EXPECT_EQ(open.segment, (Segment{{0, 0}, {100, 0}}));
  EXPECT_EQ(open.offset, 12);
  EXPECT_EQ(open.flag, 0);
  EXPECT_EQ(open.kind, 1);
  const MarkDrawing closed = wall_mark_drawing(0, 0, room, room.walls[2], 4);
  EXPECT_FALSE(closed.flipped);
  EXPECT_EQ(closed.normal, room.walls[2].inward);
}

TEST(MarkOrderKey, ZeroMarksAndKindsZeroAndTwoFirstThenThreeOneFour) {
  struct Case {
    MarkIdKind id;
    std::uint8_t kind;
    std::uint8_t priority;
  };
  // The zero mark has kind 4, which alone would sort last, but its id kind is looked at first and
  // puts it in front. The unlisted kind 9 also gets priority 0.
  const Case cases[] = {{MarkIdKind::zero_mark, 4, 0}, {MarkIdKind::plan_mark, 0, 0},
                        {MarkIdKind::plan_mark, 2, 0}, {MarkIdKind::plan_mark, 3, 1},
                        {MarkIdKind::plan_mark, 1, 2}, {MarkIdKind::plan_mark, 4, 3},
                        {MarkIdKind::plan_mark, 9, 0}};
  for (const Case& c : cases) {
    MarkDrawing d;
    d.id_kind = c.id;
    d.kind = c.kind;
    d.from = {0, 0};
    d.to = {-3, 4};
    // The second part of the key is the length counted along the axes, 3 + 4 = 7 for this mark,
    // not the straight distance of 5. The sign of the offset does not matter.
    EXPECT_EQ(mark_order_key(d), (MarkOrderKey{c.priority, 7})) << int{c.kind};
  }
}

TEST(StartPointMarks, AZeroOnTheWallAMarkCountsFrom) {
  PlanGroup group =
      group_with(room_of(origin_rect(100, 100)), {mark_of(1, {100, 0}, {100, 100}, {100, 50})});
  group.marks[0].axis = job::Axis::x;
  // The start point lies on the left wall, which runs from 0, 100 to 0, 0, so the zero lands
  // exactly on it. The mark counts along x, so one zero is made and it is not turned.
  group.start_point.at = {0, 40};
  const ZeroMarks zeros = start_point_marks(group, 3);
  ASSERT_EQ(zeros.marks.size(), 1U);
  const MarkDrawing& zero = zeros.marks[0];
  EXPECT_EQ(zero.text, "0");
  EXPECT_EQ(zero.id_kind, MarkIdKind::zero_mark);
  EXPECT_EQ(zero.group, 3U);
  EXPECT_FALSE(zero.turned);
  EXPECT_EQ(zero.segment, (Segment{{0, 100}, {0, 0}}));
  EXPECT_EQ(zero.label_point, (PlanPoint{0, 40}));
  EXPECT_EQ(zeros.lines, (std::vector<StartLine>{{{0, 40}, 3, {0, 40}, job::Axis::x, true}}));
  // No mark counts along y, and a hidden one counts for nothing.
  group.marks[0].spare = 1;
  // The zero and its start line depend on the same marks, so hiding the only one removes both.
  EXPECT_TRUE(start_point_marks(group, 3).marks.empty());
  EXPECT_TRUE(start_point_marks(group, 3).lines.empty());
}

TEST(NearestWallPointOnLine, WithinTwoFeetOfTheAnchorAndTiesKeepTheFirst) {
  const PlanGroup group;
  const std::vector<Segment> walls{{{0, 0}, {0, 1000}}, {{0, 1600}, {0, 3000}}};
  // Nearest points 384 and 385 from the anchor.
  const auto at = [&](units::Length y) {
    // The two points have different parts. The anchor, which moves with y, decides which walls are
    // near enough; the fixed point 0, 0 then decides which spot on those walls is nearest.
    return nearest_wall_point_on_line(false, 0, false, {0, y}, {0, 0}, walls, group, std::nullopt,
                                      {}, std::nullopt);
  };
  ASSERT_TRUE(at(1384));
  // At 1384 the first wall, ending at 1000, is exactly 384 away and still counts. The second wall
  // is closer to the anchor, at 216, but loses because the first one holds the point 0, 0 itself.
  EXPECT_EQ(at(1384)->point, (PlanPoint{0, 0}));
  ASSERT_TRUE(at(1385));  // only the second wall is near that anchor
  EXPECT_EQ(at(1385)->point, (PlanPoint{0, 1600}));
  EXPECT_FALSE(nearest_wall_point_on_line(false, 0, false, {0, 1385 + 1000}, {0, 0},
                                          std::vector<Segment>{walls[0]}, group, std::nullopt, {},
                                          std::nullopt));
  // Any distance with the mode flag; walls off the line or of no length never count.
  const std::vector<Segment> others{
      {{1, 0}, {1, 10}}, {{0, 5}, {0, 5}}, {{0, 0}, {0, 10}}, {{0, 10}, {0, 0}}};
  // The last two walls are one stretch drawn in opposite directions, and both contain 0, 4, so
  // their squared distance is 0 and the earlier one is kept.
  const auto best = nearest_wall_point_on_line(false, 0, true, {0, 99999}, {0, 4}, others, group,
                                               std::nullopt, {}, std::nullopt);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->wall, others[2]);
  EXPECT_EQ(best->squared, 0);
}

TEST(BestAlignedLine, KeysByTheAxisAndTiesKeepTheFirst) {
  // The key runs from 0 for a line square to the axis to 1000 for a line along it, and a diagonal
  // gives 500. The flag chooses the axis: false measures against x, true against y.
  EXPECT_EQ(aligned_line_key(false, {{0, 0}, {10, 0}}), 1000);
  EXPECT_EQ(aligned_line_key(true, {{0, 0}, {10, 0}}), 0);
  // The line of no length has no direction and is passed over, even when it is the only one. The
  // two diagonals tie at 500.
  const std::vector<AlignedLine> lines{
      {0, {{0, 0}, {0, 0}}, 9, 0}, {0, {{0, 0}, {10, 10}}, 1, 0}, {0, {{5, 5}, {15, 15}}, 2, 0}};
  const auto best = best_aligned_line(false, lines, std::nullopt);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->first, 1);
  EXPECT_EQ(best->key, 500);
  EXPECT_FALSE(best_aligned_line(false, std::span(lines).first(1), std::nullopt));
}

TEST(RingSpots, SixteenARingRingByRing) {
  for (const std::int64_t rings : {12, 24}) {
    // The scale of 1 to 1 leaves the ring step at 8 units. A spot is pushed out by the ring radius
    // plus the reach of the box in that direction, which keeps the box itself clear of the ring.
    const std::vector<PlanPoint> spots = ring_spots({0, 0}, 10, 4, {1, 1}, rings, 8);
    ASSERT_EQ(spots.size(), static_cast<std::size_t>(16 * rings));
    // Ring 1 along +x: 8 + the half width; along +y: 8 + the half height.
    EXPECT_EQ(spots[0], (PlanPoint{18, 0}));
    EXPECT_EQ(spots[4], (PlanPoint{0, 12}));
    EXPECT_EQ(spots[8], (PlanPoint{-18, 0}));
    EXPECT_EQ(spots[12], (PlanPoint{0, -12}));
    // Ring 2 begins after the sixteen of ring 1.
    EXPECT_EQ(spots[16], (PlanPoint{26, 0}));
    // Diagonally the box reaches ceil((724 × 10 + 724 × 4) / 1024) = 10.
    EXPECT_EQ(spots[2], (PlanPoint{12, 12}));
    // The last ring's radius is 8 × rings.
    EXPECT_EQ(spots[static_cast<std::size_t>(16 * (rings - 1))], (PlanPoint{8 * rings + 10, 0}));
  }
}

TEST(RingSpots, FarOffCentresAndHugeTagsAreMovedAsWholeSumsMoveThem) {
  // Each spot worked out whole: the centre moved by (R + S)·d / 1024,
  // truncated, held to the 64-bit range.
  const std::array<PlanVector, 3> some{{{1024, 0}, {-392, 946}, {724, -724}}};
  const std::array<std::size_t, 3> at{0, 5, 14};
  constexpr std::int64_t big = std::int64_t{1} << 61;
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  struct Case {
    PlanPoint centre;
    units::Length hw;
    units::Length hh;
    DrawScale scale;
  };
  // The centres lie on both sides of 2^61 and at the ends of the 64-bit range, and the widths on
  // both sides of 2^52. Times 1024, a half width of 2^51 still fits in 64 bits, while 2^53 gives
  // 2^63 and does not.
  for (const Case& c :
       {Case{{0, 0}, 10, 4, {1, 1}}, Case{{big - 1, -big + 1}, 30, 9, {7, 3}},
        Case{{big, -big}, 30, 9, {7, 3}}, Case{{top, -top}, 1 << 20, 5, {1, 1}},
        Case{{-5, 5}, std::int64_t{1} << 51, 3, {1, 1}},
        Case{{-5, 5}, std::int64_t{1} << 53, 3, {1, 1}}, Case{{100, -100}, 12, 12, {top, 1}}}) {
    const std::vector<PlanPoint> spots = ring_spots(c.centre, c.hw, c.hh, c.scale, 3, 8);
    ASSERT_EQ(spots.size(), 48u);
    for (std::int64_t k = 1; k <= 3; ++k) {
      const base::i128 radius = scale_round_up(c.scale.num, c.scale.den, 8 * k);
      for (std::size_t j = 0; j < some.size(); ++j) {
        const PlanVector d = some[j];
        // Adding 1023 before the division rounds the reach up. With half sizes 30 and 9 in the
        // second direction, 392 × 30 + 946 × 9 = 20274, which is 19.8 units and becomes 20.
        const base::i128 reach = (static_cast<base::i128>(std::abs(d.x)) * c.hw +
                                  static_cast<base::i128>(std::abs(d.y)) * c.hh + 1023) /
                                 1024;
        const base::i128 move = radius + reach;
        // The sum is formed in 128 bits and only then held to the 64-bit range. Narrowing the move
        // first could give another result when centre and move have opposite signs.
        const PlanPoint want{base::saturate_to_i64(c.centre.x + move * d.x / 1024),
                             base::saturate_to_i64(c.centre.y + move * d.y / 1024)};
        EXPECT_EQ(spots[static_cast<std::size_t>(16 * (k - 1)) + at[j]], want)
            << c.centre.x << " " << c.hw << " ring " << k;
      }
    }
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
