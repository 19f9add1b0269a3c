/*
 * Checks where a room's drag handles and start marks stand, and the boxes that labels are tested
 * against. The small builders make a plan of one group with one room, which the calls address as
 * group 0, room 0. Spots and marks are checked first in plan units, then the boxes built from them
 * at a scale, then the overlap test on those boxes. The last tests cover shapes without area and
 * door spans on a segment.
 */
#include "plan/draw/basics/handles.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using test::origin_rect;

PlanRoom room_of(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  return room;
}

// Room and marks go into the same group because a mark's room_index counts within its own group.
Plan plan_with(PlanRoom room, std::vector<StartMarkRecord> marks = {}) {
  Plan plan;
  PlanGroup group;
  group.rooms.push_back(std::move(room));
  group.start_marks = std::move(marks);
  plan.groups.push_back(std::move(group));
  return plan;
}

// Sets the corner alone; the tests that need other directions or another room_index overwrite them
// afterwards.
StartMarkRecord corner_entry(PlanPoint corner) {
  StartMarkRecord entry;
  entry.corner = corner;
  return entry;
}

constexpr DrawScale one{1, 1};

TEST(RoomHandleSpots, CornersThenWallMiddlesAndBoxCornersOnlyOffTheOutline) {
  PlanRoom rectangle = room_of(origin_rect(100, 50));
  rectangle.start_corner = 0;
  // Each corner, with code 6, is followed by the middle of the wall that leaves it, with code 5.
  // The rectangle's box corners are all corners of its outline, so the start corner adds no spot.
  EXPECT_EQ(room_handle_spots(rectangle), (std::vector<HandleSpot>{{{0, 0}, 6},
                                                                   {{50, 0}, 5},
                                                                   {{100, 0}, 6},
                                                                   {{100, 25}, 5},
                                                                   {{100, 50}, 6},
                                                                   {{50, 50}, 5},
                                                                   {{0, 50}, 6},
                                                                   {{0, 25}, 5}}));
  PlanRoom l_shape = room_of({{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
  // Six corners and six wall middles. Setting start_corner then adds the one box corner that the
  // L's outline lacks, at 200,200, and it comes last.
  EXPECT_EQ(room_handle_spots(l_shape).size(), 12U);
  l_shape.start_corner = 0;
  const std::vector<HandleSpot> spots = room_handle_spots(l_shape);
  ASSERT_EQ(spots.size(), 13U);
  EXPECT_EQ(spots.back(), (HandleSpot{{200, 200}, 6}));
  // The copy keeps its start corner, so the lock alone must empty the list.
  PlanRoom locked = rectangle;
  locked.locked = true;
  EXPECT_TRUE(room_handle_spots(locked).empty());
  // Halving toward zero.
  EXPECT_EQ(room_handle_spots(room_of({{0, 0}, {-3, 0}, {-3, 5}}))[1].at, (PlanPoint{-1, 0}));
}

TEST(BoxCornerValues, CodesInOrderLeavingOutExcludedPoints) {
  const std::vector<PlanPoint> corners{{0, 0}, {10, 0}, {10, 20}};
  const std::vector<std::uint8_t> codes{0, 3, 2, 1, 7};
  // The box of these corners runs from 0,0 to 10,20. The answers follow the order of the codes
  // asked for, not their numeric order, and code 7 names no corner and is skipped.
  EXPECT_EQ(box_corner_values(corners, codes, {}),
            (std::vector<BoxCornerValue>{{0, {0, 20}}, {3, {0, 0}}, {2, {10, 0}}, {1, {10, 20}}}));
  // Three of the four box corners are among the excluded points, which leaves 0,20 for code 0.
  EXPECT_EQ(box_corner_values(corners, codes, corners),
            (std::vector<BoxCornerValue>{{0, {0, 20}}}));
}

TEST(RoomStartMarks, SizeFloorCornerOffTheOutlineAndLockedRooms) {
  struct Case {
    const char* name;
    Ring outline;
    PlanPoint corner;
    bool locked;
    std::optional<PlanPoint> at;
  };
  // At scale 1 the width limit lies above 100 and no higher than 110. A mark at an outline corner
  // stands 24 in along both directions; for a corner off the outline the mark takes the point
  // itself, and the small 20 by 20 room does not rule it out.
  const Case cases[] = {
      {"100 units wide is too small", origin_rect(100, 200), {0, 0}, false, std::nullopt},
      {"110 units wide gets one", origin_rect(110, 200), {0, 0}, false, PlanPoint{24, 24}},
      {"off the outline, at the corner itself",
       origin_rect(20, 20),
       {5, 5},
       false,
       PlanPoint{5, 5}},
      {"locked", origin_rect(500, 500), {0, 0}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanRoom room = room_of(c.outline);
    room.locked = c.locked;
    const std::vector<StartMark> marks =
        room_start_marks(plan_with(room, {corner_entry(c.corner)}), one);
    // No expected point means no mark at all, and the loop moves on before anything indexes the
    // empty list.
    if (!c.at) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].at, *c.at);
  }
  // Zooming in brings the 100-unit room's mark back.
  EXPECT_EQ(
      room_start_marks(plan_with(room_of(origin_rect(100, 200)), {corner_entry({0, 0})}), {11, 10})
          .size(),
      1U);
  // The mark must stand on the room's own floor; an entry past the group's rooms is skipped.
  StartMarkRecord outward = corner_entry({0, 0});
  // With both directions turned away from the room, 24 along each from 0,0 leads to -24,-24, which
  // is off the floor.
  outward.x_direction = {-1, 0};
  outward.y_direction = {0, -1};
  StartMarkRecord past = corner_entry({0, 0});
  past.room_index = 3;
  EXPECT_TRUE(
      room_start_marks(plan_with(room_of(origin_rect(500, 500)), {outward, past}), one).empty());
}

// One room's mark is the one the whole plan's list holds for it: the first
// of its entries that gives one, none where none does.
TEST(RoomStartMark, TheRoomsOwnOfThePlansMarks) {
  StartMarkRecord outward = corner_entry({0, 0});
  outward.x_direction = {-1, 0};
  outward.y_direction = {0, -1};
  StartMarkRecord past = corner_entry({0, 0});
  past.room_index = 3;
  // The entry that works stands last, so the search has to pass over the other two and not give up
  // at the first failure.
  Plan plan = plan_with(room_of(origin_rect(500, 500)), {past, outward, corner_entry({0, 0})});
  plan.groups.push_back(
      plan_with(room_of(origin_rect(100, 200)), {corner_entry({0, 0})}).groups[0]);
  const std::vector<StartMark> marks = room_start_marks(plan, one);
  ASSERT_EQ(marks.size(), 1U);
  EXPECT_EQ(room_start_mark(plan, {0, 0}, one), marks[0]) << "the entry that stands on its floor";
  EXPECT_EQ(room_start_mark(plan, {1, 0}, one), std::nullopt) << "too small at this zoom";
  // Index 1 holds because the list follows group order and the first group's single mark comes
  // before it. At 11/10 the 100-unit room measures 110 and gets its mark.
  EXPECT_EQ(room_start_mark(plan, {1, 0}, {11, 10}), room_start_marks(plan, {11, 10})[1]);
  EXPECT_EQ(room_start_mark(plan, {0, 3}, one), std::nullopt) << "an entry past the rooms";
  EXPECT_EQ(room_start_mark(plan, {5, 0}, one), std::nullopt) << "no such group";
}

TEST(StartMarkBoxes, TheSquareAndTheTwoArms) {
  // The square reaches 10 each way from 100,100. Each arm runs from 3 to 28 along its direction
  // and 5 to either side, so the arm toward negative y spans 72 to 97.
  const StartMark mark{{1, 0}, {0, -1}, 0, 0, {100, 100}};
  EXPECT_EQ(start_mark_boxes(mark, one),
            (std::array<PlanBox, 3>{PlanBox{90, 90, 110, 110}, PlanBox{103, 95, 128, 105},
                                    PlanBox{95, 72, 105, 97}}));
}

TEST(RoomHandleBoxes, HandlesThenStartMarksWithOneUnitOfTolerance) {
  const Plan plan = plan_with(room_of(origin_rect(500, 500)), {corner_entry({0, 0})});
  // At 1/2 a drawing unit is two plan units: the tolerance of 1 becomes 2, the corner handle's
  // half size 6 becomes 12 and the wall middle's 5 becomes 10. The tolerance is returned beside
  // the boxes, not added to them.
  const HandleBoxes boxes = room_handle_boxes(plan, {0, 0}, {1, 2});
  EXPECT_EQ(boxes.tolerance, 2);
  ASSERT_EQ(boxes.boxes.size(), 8U + 3U);
  EXPECT_EQ(boxes.boxes[0], (PlanBox{-12, -12, 12, 12}));
  EXPECT_EQ(boxes.boxes[1], (PlanBox{240, -10, 260, 10}));
  // A room or group index past the end gives no boxes instead of reading out of range.
  EXPECT_TRUE(room_handle_boxes(plan, {0, 1}, one).boxes.empty());
  EXPECT_TRUE(room_handle_boxes(plan, {4, 0}, one).boxes.empty());
}

TEST(BoxOverlapsHandle, StrictAgainstTheGrownBoxes) {
  // Grown by 1, the handle reaches x = 11. A box starting at 10 overlaps it, while one starting at
  // 11 merely shares an edge, which does not count.
  const HandleBoxes handles{{{0, 0, 10, 10}}, 1};
  EXPECT_TRUE(box_overlaps_handle(handles, {10, 0, 20, 10}));
  EXPECT_FALSE(box_overlaps_handle(handles, {11, 0, 20, 10}));
  EXPECT_FALSE(box_overlaps_handle(handles, {0, -20, 10, -11}));
  EXPECT_FALSE(box_overlaps_handle(HandleBoxes{}, {0, 0, 10, 10}));
}

TEST(DropEmptyShape, ShapesOfNoAreaGo) {
  geom::Shape square{origin_rect(10, 10), {}};
  EXPECT_EQ(drop_empty_shape(square), square);
  // The hole equals the outline, so nothing is left of the shape.
  geom::Shape covered{origin_rect(10, 10), {origin_rect(10, 10)}};
  EXPECT_FALSE(drop_empty_shape(covered));
}

TEST(OpeningOnSegment, TheDoublyCountedMiddleOnTheSegment) {
  PlanRoom room = room_of(origin_rect(100, 100));
  PlanDoor door;
  // The ends add up to 3,0, which is twice the middle. Comparing that with doubled segment ends
  // avoids halving 3: a segment from 2 to 5 becomes 4 to 10 and misses it.
  door.span = PointPair{{0, 0}, {3, 0}};
  room.doors.push_back(door);
  EXPECT_TRUE(opening_on_segment(room, {-5, 0}, {5, 0}));
  EXPECT_TRUE(opening_on_segment(room, {5, 0}, {-5, 0}));
  EXPECT_FALSE(opening_on_segment(room, {2, 0}, {5, 0}));
  EXPECT_FALSE(opening_on_segment(room, {-5, 1}, {5, 1}));
  // A door without a span has no middle to test and is passed over.
  room.doors[0].span.reset();
  EXPECT_FALSE(opening_on_segment(room, {-5, 0}, {5, 0}));
}

}  // namespace
}  // namespace plyfold::plan::draw
