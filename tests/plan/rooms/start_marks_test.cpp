/*
 * Checks start_mark, which takes a room, two numbers and a start point and gives back a record
 * plus one mark for each wall line the start does not stand on. den_of builds the room, and
 * expected_marks turns short triples of axis, coordinate and distance into full marks, so that
 * whole lists compare at once, order included. Lengths are in sixteenths of an inch, 192 to the
 * foot. The cases go from a plain rectangle through an L, a slanted wall and holes to outside
 * starts, empty and one-point rings and the ends of the coordinate range.
 */
#include "plan/rooms/start_marks.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "plan/model/coordinate_limits.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// 12' across by 10' down.
const Ring twelve_by_ten{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};

PlanRoom den_of(Ring outline, std::vector<Ring> holes = {}) {
  PlanRoom room;
  // expected_mark writes this same name into the ids it builds, so the two have to change
  // together.
  room.id = "Den";
  room.outline = std::move(outline);
  room.holes = std::move(holes);
  return room;
}

// What a start mark's record holds besides its axis, wall line and words.
PlanMark expected_mark(std::size_t room_index, job::Axis axis, units::Length coordinate,
                       const std::string& distance) {
  PlanMark mark;
  mark.drawing.start_mark = true;
  mark.room_index = room_index;
  const std::string letter = axis == job::Axis::x ? "X" : "Y";
  mark.id = "Den " + letter + " " + distance;
  mark.value = distance;
  mark.label = letter + " " + distance;
  mark.coordinate = coordinate;
  mark.axis = axis;
  mark.axis_again = axis;
  // This takes the constant from the header, so a changed class would still pass here; the literal
  // 6 further down is what pins the number.
  mark.mark_class = start_mark_class;
  return mark;
}

struct Line {
  job::Axis axis;
  units::Length coordinate;
  std::string distance;
};

std::vector<PlanMark> expected_marks(std::size_t room_index, const std::vector<Line>& lines) {
  std::vector<PlanMark> marks;
  for (const Line& line : lines) {
    // The order of the triples is kept and vector equality is ordered, so callers list x lines
    // before y lines, both by rising coordinate.
    marks.push_back(expected_mark(room_index, line.axis, line.coordinate, line.distance));
  }
  return marks;
}

TEST(PlanStartMarks, RectangleFromTheTopLeftCornerPointsBothWaysIntoTheRoom) {
  const StartMarks got = start_mark(den_of(twelve_by_ten), 2, 0, {0, 0});
  EXPECT_EQ(got.record, (StartMarkRecord{{0, 0}, {1, 0}, {0, 1}, 2, 0}));
  // The walls on x = 0 and y = 0 run through the start and give no mark. The others are 2304 / 192
  // = 12 and 1920 / 192 = 10 feet away.
  EXPECT_EQ(got.marks,
            expected_marks(2, {{job::Axis::x, 2304, "12'0"}, {job::Axis::y, 1920, "10'0"}}));
}

TEST(PlanStartMarks, RectangleFromTheBottomRightCornerTurnsBothDirections) {
  const StartMarks got = start_mark(den_of(twelve_by_ten), 0, 2, {2304, 1920});
  EXPECT_EQ(got.record, (StartMarkRecord{{2304, 1920}, {-1, 0}, {0, -1}, 0, 2}));
  // The coordinate is that of the wall line, here 0, while the text is a distance without a sign:
  // from 2304 back to 0 still reads 12'0.
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 0, "12'0"}, {job::Axis::y, 0, "10'0"}}));
}

TEST(PlanStartMarks, MarkTextsAndDrawingPartAreAsABuilderLeavesThem) {
  const StartMarks got = start_mark(den_of(twelve_by_ten), 1, 0, {0, 0});
  ASSERT_EQ(got.marks.size(), 2u);
  const PlanMark& x = got.marks[0];
  EXPECT_EQ(x.id, "Den X 12'0");
  EXPECT_EQ(x.label, "X 12'0");
  EXPECT_EQ(x.value, "12'0");
  EXPECT_EQ(x.mark_class, 6);
  EXPECT_FALSE(x.own_start_skip);
  EXPECT_EQ(x.spare, 0);
  EXPECT_FALSE(x.drawing.value.has_value());
  EXPECT_FALSE(x.drawing.second_value.has_value());
  EXPECT_EQ(x.drawing.first_number, 0);
  EXPECT_EQ(x.drawing.second_number, 1);
  EXPECT_EQ(x.drawing.kind, 4);
  EXPECT_TRUE(x.drawing.start_mark);
  EXPECT_EQ(got.marks[1].id, "Den Y 10'0");
  EXPECT_EQ(got.marks[1].axis, job::Axis::y);
  EXPECT_EQ(got.marks[1].axis_again, job::Axis::y);
}

TEST(PlanStartMarks, LShapedRoomMarksEveryOtherWallLineOnce) {
  // 12' by 10' with the lower right 6' by 5' taken out.
  const Ring l_shape{{0, 0}, {2304, 0}, {2304, 960}, {1152, 960}, {1152, 1920}, {0, 1920}};
  const StartMarks got = start_mark(den_of(l_shape), 0, 0, {0, 0});
  EXPECT_EQ(got.record, (StartMarkRecord{{0, 0}, {1, 0}, {0, 1}, 0, 0}));
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 1152, "6'0"},
                                          {job::Axis::x, 2304, "12'0"},
                                          {job::Axis::y, 960, "5'0"},
                                          {job::Axis::y, 1920, "10'0"}}));
}

TEST(PlanStartMarks, StartInsideTheLMarksLinesOnBothSidesWithPositiveDistances) {
  const Ring l_shape{{0, 0}, {2304, 0}, {2304, 960}, {1152, 960}, {1152, 1920}, {0, 1920}};
  // The inner corner: x 6', y 5'.
  const StartMarks got = start_mark(den_of(l_shape), 0, 3, {1152, 960});
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 0, "6'0"},
                                          {job::Axis::x, 2304, "6'0"},
                                          {job::Axis::y, 0, "5'0"},
                                          {job::Axis::y, 1920, "5'0"}}));
}

TEST(PlanStartMarks, SlantedWallGivesBothEndsToBothListsAndRepeatsMergeWithHoles) {
  // The corner cut from (10', 5') to (5', 10'); the hole's right wall stands
  // on x = 5', the same line as the slanted wall's lower end.
  const Ring cut{{0, 0}, {1920, 0}, {1920, 960}, {960, 1920}, {0, 1920}};
  const Ring hole{{480, 480}, {960, 480}, {960, 720}, {480, 720}};
  const StartMarks got = start_mark(den_of(cut, {hole}), 0, 0, {0, 0});
  // y = 960 is listed only through the slanted wall's upper end, as no horizontal wall lies there.
  // x = 1920 comes from both the right wall and the slant, yet appears once.
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 480, "2'6"},
                                          {job::Axis::x, 960, "5'0"},
                                          {job::Axis::x, 1920, "10'0"},
                                          {job::Axis::y, 480, "2'6"},
                                          {job::Axis::y, 720, "3'9"},
                                          {job::Axis::y, 960, "5'0"},
                                          {job::Axis::y, 1920, "10'0"}}));
}

TEST(PlanStartMarks, HolesDoNotMoveTheMiddle) {
  // A hole far to the left would pull a box of every ring past the start.
  const Ring hole{{-9000, 100}, {-8000, 100}, {-8000, 200}};
  const StartMarks got = start_mark(den_of(twelve_by_ten, {hole}), 0, 0, {0, 0});
  // With the hole counted, x would run from -9000 to 2304 with its middle at -3348, and a start at
  // 0 would turn to -1. The outline alone has its middle at 1152.
  EXPECT_EQ(got.record.x_direction, (PlanVector{1, 0}));
  EXPECT_EQ(got.record.y_direction, (PlanVector{0, 1}));
}

TEST(PlanStartMarks, StartOutsideTheOutlineMeasuresToEveryLine) {
  // Right of the room and a foot above it; distances round to whole inches:
  // 187 1/2" to 188", 43 1/2" to 44".
  const StartMarks got = start_mark(den_of(twelve_by_ten), 0, 0, {3000, -192});
  EXPECT_EQ(got.record, (StartMarkRecord{{3000, -192}, {-1, 0}, {0, 1}, 0, 0}));
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 0, "15'8"},
                                          {job::Axis::x, 2304, "3'8"},
                                          {job::Axis::y, 0, "1'0"},
                                          {job::Axis::y, 1920, "11'0"}}));
}

TEST(PlanStartMarks, DirectionsFollowTheDoubledMiddle) {
  struct Case {
    PlanPoint start;
    PlanVector x_direction;
    PlanVector y_direction;
  };
  // The middle of the 12' by 10' room is (1152, 960).
  const Case cases[] = {
      {{1152, 960}, {1, 0}, {0, 1}},    // on the middle: +1 both ways
      {{1153, 961}, {-1, 0}, {0, -1}},  // just past it
      {{1151, 959}, {1, 0}, {0, 1}},   {{2304, 0}, {-1, 0}, {0, 1}}, {{0, 1920}, {1, 0}, {0, -1}},
  };
  for (const Case& c : cases) {
    // Working with doubled values avoids a halving that could lose a half. At x = 1153, 2306 is
    // past 0 + 2304 and gives -1; at x = 1152 the two are equal, and a tie gives +1.
    const StartMarks got = start_mark(den_of(twelve_by_ten), 0, 0, c.start);
    EXPECT_EQ(got.record.x_direction, c.x_direction) << c.start.x << "," << c.start.y;
    EXPECT_EQ(got.record.y_direction, c.y_direction) << c.start.x << "," << c.start.y;
  }
}

TEST(PlanStartMarks, EmptyRoomHasNoMarksAndItsMiddleAtZero) {
  const StartMarks got = start_mark(den_of({}), 4, 7, {5, -5});
  // Against a middle of 0, x = 5 is past it and gives -1, while y = -5 is short of it and gives
  // +1. Room 4 and corner 7 go into the record although the outline has no corners.
  EXPECT_EQ(got.record, (StartMarkRecord{{5, -5}, {-1, 0}, {0, 1}, 4, 7}));
  EXPECT_TRUE(got.marks.empty());
}

TEST(PlanStartMarks, SinglePointRingIsAWallLineAlongY) {
  const StartMarks got = start_mark(den_of({{320, 160}}), 0, 0, {0, 0});
  // The ring's one wall runs from the point back to itself, so its x does not change and it gives
  // an x mark but no y mark. 320 sixteenths are 20 inches.
  EXPECT_EQ(got.marks, expected_marks(0, {{job::Axis::x, 320, "1'8"}}));
}

TEST(PlanStartMarks, DistancesAndMiddlesSaturateAtTheEndsOfTheRange) {
  const Ring huge{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
  const StartMarks got = start_mark(den_of(huge), 0, 0, {kMin, kMin});
  // The doubled middle is -1 and the doubled start saturates low.
  EXPECT_EQ(got.record.x_direction, (PlanVector{1, 0}));
  EXPECT_EQ(got.record.y_direction, (PlanVector{0, 1}));
  // The two lines at kMin hold the start, which leaves the two at kMax. Their distance, kMax -
  // kMin, is out of range and stops at kMax, hence the text of kMax below.
  ASSERT_EQ(got.marks.size(), 2u);
  const std::string top = units::length_text_whole_inches(kMax);
  EXPECT_EQ(got.marks[0], expected_mark(0, job::Axis::x, kMax, top));
  EXPECT_EQ(got.marks[1], expected_mark(0, job::Axis::y, kMax, top));
}

}  // namespace
}  // namespace plyfold::plan
