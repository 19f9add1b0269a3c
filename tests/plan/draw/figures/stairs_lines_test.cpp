/*
 * Checks how treads and the stairs arrow are drawn around the labels already on a DrawList.
 * add_stairs_lines reads those labels, then appends its lines after them, so a test puts its label
 * first and compares from index 1. A tread is cut where a label covers it, while an arrow head
 * slides back along its shaft or is dropped. The two helpers that find the boxes to avoid and test
 * a stroke against them are also checked directly.
 */
#include "plan/draw/figures/stairs_lines.hpp"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "plan/draw/basics/room_fixtures.hpp"
#include "plan/draw/basics/scale_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

using test::unit_scale;

// A flight 400 by 300 with one tread across at y = 100 and an arrow down
// x = 200 to (200, 300).
Plan stairs_plan() {
  PlanRoom room = test::room_with_walls(test::origin_rect(400, 300));
  room.stairs = PlanStairs{};
  room.stairs->step_lines = {{{0, 100}, {400, 100}}};
  // The shaft comes first and the two head strokes follow, each starting at the tip; the expected
  // lines below keep this order.
  room.stairs->arrow = {{{200, 0}, {200, 300}}, {{200, 300}, {190, 290}}, {{200, 300}, {210, 290}}};
  Plan plan;
  PlanGroup group;
  group.rooms.push_back(room);
  plan.groups.push_back(group);
  return plan;
}

// The payload stays as a new LabelItem has it, and the tests rely on that naming group 0, room 0,
// the room with the stairs.
LabelItem label_of(std::uint8_t subject, PlanPoint centre, units::Length hw, units::Length hh) {
  LabelItem label;
  label.subject.code = subject;
  label.centre = centre;
  label.half_width = hw;
  label.half_height = hh;
  return label;
}

std::vector<LineItem> lines(const DrawList& list, std::size_t from) {
  std::vector<LineItem> out;
  // Anything but a line from this index on makes std::get throw, which fails the test.
  for (std::size_t i = from; i < list.size(); ++i) out.push_back(std::get<LineItem>(list[i]));
  return out;
}

TEST(AddStairsLines, APlanWithoutStairsGetsNothing) {
  Plan plan = stairs_plan();
  plan.groups[0].rooms[0].stairs.reset();
  DrawList list;
  add_stairs_lines(plan, unit_scale, list);
  EXPECT_TRUE(list.empty());
}

TEST(AddStairsLines, TreadsAndAnArrowWithItsHead) {
  DrawList list;
  add_stairs_lines(stairs_plan(), unit_scale, list);
  const std::vector<LineItem> want = {
      {{0, 100}, {400, 100}, class_tread, 0},
      {{200, 0}, {200, 300}, class_stairs_arrow, 0},
      {{200, 300}, {190, 290}, class_stairs_arrow, 0},
      {{200, 300}, {210, 290}, class_stairs_arrow, 0},
  };
  EXPECT_EQ(lines(list, 0), want);
}

TEST(AddStairsLines, ATreadUnderTheNameSplitsThreeUnitsWiderEachSide) {
  DrawList list{label_of(subject_room_name, {100, 100}, 50, 10)};
  add_stairs_lines(stairs_plan(), unit_scale, list);
  const std::vector<LineItem> got = lines(list, 1);
  ASSERT_GE(got.size(), 2U);
  // The name covers x 50 … 150 and grows by 3 to 47 … 153, which are the two cut ends. It stays
  // clear of the arrow at x 200.
  EXPECT_EQ(got[0], (LineItem{{0, 100}, {47, 100}, class_tread, 0}));
  EXPECT_EQ(got[1], (LineItem{{153, 100}, {400, 100}, class_tread, 0}));
  // Another room's name does not cut it.
  DrawList other{label_of(subject_room_name, {100, 100}, 50, 10)};
  // The second payload number is the room's index, so the same box now belongs to room 1 and the
  // tread stays whole.
  std::get<LabelItem>(other[0]).subject.payload[1] = 1;
  add_stairs_lines(stairs_plan(), unit_scale, other);
  EXPECT_EQ(std::get<LineItem>(other[1]), (LineItem{{0, 100}, {400, 100}, class_tread, 0}));
}

TEST(AddStairsLines, AHeadOverALabelSlidesBackOneUnitAtATime) {
  // Grown by 3 the label covers x 185 … 195, y 284 … 300: the left stroke
  // clears it once its lower end is at 284 or above, 11 units back.
  DrawList list{label_of(subject_room_sf, {190, 292}, 2, 5)};
  add_stairs_lines(stairs_plan(), unit_scale, list);
  const std::vector<LineItem> got = lines(list, 1);
  ASSERT_EQ(got.size(), 4U);
  // The shaft is shortened to the new tip, so the head stays joined to it. With the tip at 289 the
  // left stroke is at y 284 when it reaches x 195, touching only the grown box's corner; at 290 it
  // would still cut inside.
  EXPECT_EQ(got[1], (LineItem{{200, 0}, {200, 289}, class_stairs_arrow, 0}));
  EXPECT_EQ(got[2], (LineItem{{200, 289}, {190, 279}, class_stairs_arrow, 0}));
  EXPECT_EQ(got[3], (LineItem{{200, 289}, {210, 279}, class_stairs_arrow, 0}));
}

TEST(AddStairsLines, NoRoomForEvenAHalfHeadLeavesAPlainShaft) {
  // Grown by 3: x 186 … 196 down the whole flight, beside the shaft.
  DrawList list{label_of(subject_room_name, {191, 150}, 2, 157)};
  add_stairs_lines(stairs_plan(), unit_scale, list);
  const std::vector<LineItem> got = lines(list, 1);
  // Two pieces of the tread, split at x 186 and 196, and then the shaft. The left head stroke
  // spans x 190 … 200 and would cross the box wherever it slid, so the head is left out and the
  // shaft keeps its full length to 300.
  ASSERT_EQ(got.size(), 3U);
  EXPECT_EQ(got[2], (LineItem{{200, 0}, {200, 300}, class_stairs_arrow, 0}));
}

TEST(StrokeCrossesBoxes, AnySlantAlongItsLongerAxis) {
  const std::vector<PlanBox> box = {{10, 10, 20, 20}};
  EXPECT_TRUE(stroke_crosses_boxes({0, 0}, {30, 30}, box));
  // A shallow slant: it enters at (10, 14) and leaves at (20, 16), though both ends lie outside.
  EXPECT_TRUE(stroke_crosses_boxes({0, 12}, {30, 18}, box));
  // Through a corner only, or along past it: no length inside.
  EXPECT_FALSE(stroke_crosses_boxes({0, 30}, {30, 0}, std::vector<PlanBox>{{10, 10, 15, 15}}));
  // At x 20 this stroke is only about 3.3 down, well short of the box's edge at y 10.
  EXPECT_FALSE(stroke_crosses_boxes({0, 0}, {30, 5}, box));
  // Along an edge counts, as for straight lines.
  EXPECT_TRUE(stroke_crosses_boxes({0, 10}, {30, 10}, box));
}

TEST(ItemClearBoxes, TheRoomsTextsAndTheLengthsInsideIt) {
  const Plan plan = stairs_plan();
  const DrawList items{label_of(subject_room_name, {100, 100}, 5, 5),
                       label_of(subject_wall_length, {399, 10}, 5, 5),
                       label_of(subject_wall_length, {500, 10}, 5, 5),
                       label_of(subject_furniture, {100, 100}, 5, 5)};
  // The name's box, 95 … 105 both ways, grows by 3 to 92 … 108. The first length counts whole
  // although its box runs past the wall at x 400, the one at x 500 lies outside the room, and
  // furniture text is left out even at the name's own spot.
  EXPECT_EQ(item_clear_boxes(items, plan.groups[0].rooms[0], 0, 0, 3),
            (std::vector<PlanBox>{{92, 92, 108, 108}, {391, 2, 407, 18}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
