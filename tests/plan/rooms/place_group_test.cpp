/*
 * Tests how a plan group is turned in quarter steps, moved, and placed at a saved position.
 * full_room and full_group build one fixture with fixed numbers, and most cases change a fresh
 * copy and compare it with a second copy or with points worked out by turned and turned_moved. The
 * first tests call turn_and_move_group with a raw code and move, the next check the two centre
 * functions, and the last run place_plan_group, which turns about the rooms' centre, adds the
 * saved move and records both in own_placement.
 */
#include "plan/rooms/place_group.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;

// A room with something in every list that turning and moving touch, so a
// list left behind shows up as a changed point.
PlanRoom full_room() {
  PlanRoom room;
  room.id = "kitchen";
  room.outline = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
  // The closet reaches x = 260, past the outline's 200, so the box round the room's rings is 260
  // by 100. Its middle is the centre (130, 50) that the placing tests expect.
  room.closet_outlines = {{{200, 0}, {260, 0}, {260, 40}, {200, 40}}};
  room.closet_openings = {{{190, 0}, {200, 0}, {200, 30}, {190, 30}}};
  room.holes = {{{50, 40}, {70, 40}, {70, 60}, {50, 60}}};
  // The last pair of numbers in a wall is a direction of length 1024 into the room, not a place:
  // {0, 1024} on the y = 0 wall points down into it. A turn must change it and a move must not.
  room.walls = {{"16'8", {0, 0}, {200, 0}, {0, 1024}, false},
                {"8'4", {200, 0}, {200, 100}, {-1024, 0}, true}};
  PlanDoor door;
  door.centre = PlanPoint{100, 0};
  door.span = PointPair{{80, 0}, {120, 0}};
  door.wall_start = {0, 0};
  door.wall_end = {200, 0};
  door.normal = {0, 1024};
  room.doors = {door, PlanDoor{}};  // the second has no spot on its wall
  PlacedSpan window;
  window.start = {0, 20};
  window.end = {0, 60};
  window.wall_start = {0, 100};
  window.wall_end = {0, 0};
  window.inward = {1024, 0};
  room.windows = {window};
  PlanFurniture sofa;
  // The box is 50 wide and 20 high, so a quarter turn that failed to swap the sides would show.
  sofa.box = {10, 70, 60, 90};
  room.furniture = {sofa};
  room.on_walls = {{{0, 50}, {0, 80}}};
  PlanStairs stairs;
  stairs.step_lines = {{{10, 10}, {10, 30}}};
  stairs.arrow.shaft = {{20, 20}, {40, 20}};
  stairs.arrow.first_barb = {{40, 20}, {36, 16}};
  stairs.arrow.second_barb = {{40, 20}, {36, 24}};
  room.stairs = stairs;
  room.label_point = {100, 50};
  return room;
}

// Wraps full_room in a group with one mark and a start at the origin. Each call builds new values,
// so a test can change one copy and hold another as the expected result.
PlanGroup full_group() {
  PlanGroup group;
  group.section_id = "1";
  group.source_id = "A";
  group.rooms = {full_room()};
  PlanMark mark;
  // The drawing lies above the rooms at y -20 and -30, yet the boxes expected below begin at y 0:
  // mark drawings do not stretch the group's bounds.
  mark.drawing.first = {0, -20};
  mark.drawing.second = {200, -20};
  mark.drawing.third = {100, -30};
  group.marks = {mark};
  group.start_marks = {StartMarkRecord{{0, 0}, {1, 0}, {0, 1}, 0, 0}};
  group.start_point = StartPoint{{0, 0}, {1, 0}, {0, 1}};
  group.centre = {130, 50};
  group.turn = job::QuarterTurn::deg180;
  // Comes last because the box is computed from what was filled in above; a room added after it
  // would leave the bounds stale.
  recompute_group_bounds(group);
  return group;
}

// The tests' own yardstick for a turn about the origin, written apart from turn_and_move_group.
// Code 1 takes (200, 0) to (0, 200), code 2 to (-200, 0) and code 3 to (0, -200).
PlanPoint turned(PlanPoint p, unsigned code) {
  switch (code % 4) {
    case 1:
      return {-p.y, p.x};
    case 2:
      return {-p.x, -p.y};
    case 3:
      return {p.y, -p.x};
    default:
      return p;
  }
}

// The order matters: with code 1 and d = (1000, -500), (200, 0) turns to (0, 200) and then lands
// on (1000, -300). Moving first would give (500, 1200).
PlanPoint turned_moved(PlanPoint p, unsigned code, PlanPoint d) {
  const PlanPoint t = turned(p, code);
  return {t.x + d.x, t.y + d.y};
}

TEST(PlanPlaceGroupTurn, EveryPointIsTurnedThenMovedAndDirectionsOnlyTurned) {
  const PlanGroup before = full_group();
  for (const unsigned code : {0u, 1u, 2u, 3u}) {
    PlanGroup group = full_group();
    // The two moves differ in size and sign, so swapping them or flipping one gives wrong points.
    const PlanPoint d{1000, -500};
    turn_and_move_group(group, code, d.x, d.y);
    const auto tm = [&](PlanPoint p) { return turned_moved(p, code, d); };
    // Directions take the same turn without d: the inward {-1024, 0} becomes {0, -1024} at code 1.
    const auto tv = [&](PlanVector v) {
      const PlanPoint t = turned({v.x, v.y}, code);
      return PlanVector{t.x, t.y};
    };
    const PlanRoom& r = group.rooms[0];
    const PlanRoom& o = before.rooms[0];
    SCOPED_TRACE(code);
    EXPECT_EQ(r.outline[2], tm(o.outline[2]));
    EXPECT_EQ(r.closet_outlines[0][1], tm(o.closet_outlines[0][1]));
    EXPECT_EQ(r.closet_openings[0][3], tm(o.closet_openings[0][3]));
    EXPECT_EQ(r.holes[0][1], tm(o.holes[0][1]));
    EXPECT_EQ(r.walls[1].start, tm(o.walls[1].start));
    EXPECT_EQ(r.walls[1].end, tm(o.walls[1].end));
    EXPECT_EQ(r.walls[1].inward, tv(o.walls[1].inward));
    EXPECT_EQ(r.walls[1].label, o.walls[1].label);
    EXPECT_EQ(r.doors[0].centre, tm(*o.doors[0].centre));
    EXPECT_EQ(r.doors[0].span->end, tm(o.doors[0].span->end));
    EXPECT_EQ(r.doors[0].wall_end, tm(o.doors[0].wall_end));
    EXPECT_EQ(r.doors[0].normal, tv(o.doors[0].normal));
    // A door without a spot has nothing to turn; its optionals must stay empty rather than turn
    // into a moved zero point.
    EXPECT_FALSE(r.doors[1].centre.has_value());
    EXPECT_FALSE(r.doors[1].span.has_value());
    EXPECT_EQ(r.windows[0].start, tm(o.windows[0].start));
    EXPECT_EQ(r.windows[0].wall_start, tm(o.windows[0].wall_start));
    EXPECT_EQ(r.windows[0].inward, tv(o.windows[0].inward));
    EXPECT_EQ(r.on_walls[0].end, tm(o.on_walls[0].end));
    EXPECT_EQ(r.stairs->step_lines[0].to, tm(o.stairs->step_lines[0].to));
    EXPECT_EQ(r.stairs->arrow.second_barb.to, tm(o.stairs->arrow.second_barb.to));
    // One or three quarters swap the x and y axes, so these flags become true; a half turn keeps
    // both axes and leaves them false.
    EXPECT_EQ(r.stairs->run_along_y, code % 2 == 1);
    EXPECT_EQ(r.furniture[0].turned_on_plan, code % 2 == 1);
    EXPECT_EQ(r.label_point, tm(o.label_point));
    // Where a mark is drawn is left for whoever moves the placed group.
    EXPECT_EQ(group.marks[0].drawing, before.marks[0].drawing);
    EXPECT_EQ(group.start_marks[0].corner, tm(before.start_marks[0].corner));
    EXPECT_EQ(group.start_marks[0].x_direction, tv(before.start_marks[0].x_direction));
    EXPECT_EQ(group.start_point.at, tm(before.start_point.at));
    EXPECT_EQ(group.start_point.y_direction, tv(before.start_point.y_direction));

    // What the group keeps as built is left alone; its box follows it.
    EXPECT_EQ(group.centre, before.centre);
    EXPECT_EQ(group.turn, before.turn);
    EXPECT_EQ(group.bounds, group_box(group).value());
  }
}

TEST(PlanPlaceGroupTurn, QuarterTurnIsClockwiseOnTheScreen) {
  PlanGroup group = full_group();
  turn_and_move_group(group, 1, 0, 0);
  // (200, 0), to the right of the start, goes below it: y grows downwards.
  EXPECT_EQ(group.rooms[0].outline[1], (PlanPoint{0, 200}));
  // The rings span x 0 to 260 and y 0 to 100, so (x, y) to (-y, x) gives x from -100 to 0 and y
  // from 0 to 260.
  EXPECT_EQ(group.bounds, (geom::PlanBox{-100, 0, 0, 260}));
  // The sofa's box stays a box, its corners put back in order.
  EXPECT_EQ(group.rooms[0].furniture[0].box, (geom::PlanBox{-90, 10, -70, 60}));
}

TEST(PlanPlaceGroupTurn, OnlyTheLowTwoBitsOfTheCodeCount) {
  struct Case {
    unsigned code;
    unsigned same_as;
  };
  // 255 is 63 full turns and three quarters more, hence the same as 3.
  for (const Case c : {Case{4, 0}, Case{5, 1}, Case{6, 2}, Case{7, 3}, Case{255, 3}}) {
    PlanGroup a = full_group();
    PlanGroup b = full_group();
    turn_and_move_group(a, c.code, 7, 9);
    turn_and_move_group(b, c.same_as, 7, 9);
    EXPECT_EQ(a, b) << c.code;
  }
}

TEST(PlanPlaceGroupTurn, OneThenThreeQuartersGivesEveryPointBack) {
  PlanGroup group = full_group();
  turn_and_move_group(group, 1, 0, 0);
  turn_and_move_group(group, 3, 0, 0);
  EXPECT_EQ(group, full_group());

  // A half turn with a move undoes itself: p becomes -p + d, then p - d + d. (200, 0) goes to
  // (-160, 60) and back to (200, 0).
  turn_and_move_group(group, 2, 40, 60);
  turn_and_move_group(group, 2, 40, 60);
  EXPECT_EQ(group, full_group());
}

TEST(PlanPlaceGroupTurn, MovesSaturateAtTheEnds) {
  PlanGroup group = full_group();
  // The corner (200, 100) shows both outcomes: in x, kMax - 100 + 200 passes the end and is held
  // at kMax, while in y, low + 10 + 100 still fits and must stay exact.
  turn_and_move_group(group, 0, kMax - 100, std::numeric_limits<std::int64_t>::min() + 10);
  const std::int64_t low = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(group.rooms[0].outline[2], (PlanPoint{kMax, low + 110}));
  EXPECT_EQ(group.marks[0].coordinate, kMax - 100);
  EXPECT_EQ(group.bounds.max_x, kMax);
}

TEST(PlanPlaceGroupTurn, MarkLinesTurnWithTheGroupThenMoveAlongTheirNewAxis) {
  struct Case {
    unsigned code;
    job::Axis axis;
    std::int64_t coordinate;
    job::Axis turned_axis;
    std::int64_t turned;  // before the move
  };
  // (x, y) goes to (-y, x) per quarter: the x-line at c becomes the y-line
  // at c, the y-line at c the x-line at -c.
  const Case cases[] = {
      {0, job::Axis::x, 100, job::Axis::x, 100},  {0, job::Axis::y, 100, job::Axis::y, 100},
      {1, job::Axis::x, 100, job::Axis::y, 100},  {1, job::Axis::y, 100, job::Axis::x, -100},
      {2, job::Axis::x, 100, job::Axis::x, -100}, {2, job::Axis::y, 100, job::Axis::y, -100},
      {3, job::Axis::x, 100, job::Axis::y, -100}, {3, job::Axis::y, 100, job::Axis::x, 100},
      {1, job::Axis::y, -40, job::Axis::x, 40},   {5, job::Axis::x, 100, job::Axis::y, 100},
  };
  const PlanPoint d{1000, -500};
  for (const Case& c : cases) {
    PlanGroup group = full_group();
    group.marks[0].axis = c.axis;
    // The mark holds its axis in two fields; both are set here and checked below, so one left
    // behind by the turn would show.
    group.marks[0].axis_again = c.axis;
    group.marks[0].coordinate = c.coordinate;
    turn_and_move_group(group, c.code, d.x, d.y);
    SCOPED_TRACE(::testing::Message() << "turn " << c.code << " axis " << static_cast<int>(c.axis)
                                      << " at " << c.coordinate);
    EXPECT_EQ(group.marks[0].axis, c.turned_axis);
    EXPECT_EQ(group.marks[0].axis_again, c.turned_axis);
    // The move is picked by the axis after the turn: an x-line at 100 with code 1 becomes a y-line
    // at 100 and ends at 100 - 500 = -400. Using the old axis would give 1100.
    EXPECT_EQ(group.marks[0].coordinate, c.turned + (c.turned_axis == job::Axis::x ? d.x : d.y));
  }
}

TEST(PlanPlaceGroupTurn, AMarkOnAWallStaysOnItThroughEveryTurn) {
  // The kitchen's east wall is the x-line at 200; turned and moved, the
  // mark's line must still hold both ends of that wall.
  for (const unsigned code : {0u, 1u, 2u, 3u}) {
    PlanGroup group = full_group();
    group.marks[0].axis = job::Axis::x;
    group.marks[0].coordinate = 200;
    turn_and_move_group(group, code, 1000, -500);
    // With code 1 this wall's ends go to (1000, -300) and (900, -300), and the mark becomes the
    // y-line at 200 - 500 = -300.
    const PlanWall& east = group.rooms[0].walls[1];
    const PlanMark& mark = group.marks[0];
    const auto on_line = [&](PlanPoint p) {
      return (mark.axis == job::Axis::x ? p.x : p.y) == mark.coordinate;
    };
    EXPECT_TRUE(on_line(east.start) && on_line(east.end)) << code;
  }
}

TEST(PlanPlaceGroupTurn, AGroupWithNothingToBoundGetsAZeroBox) {
  PlanGroup group;
  group.start_hidden = true;
  // Starts from a box that is not zero, so bounds left untouched would fail. The start point is
  // still turned and moved although it is hidden.
  group.bounds = {1, 2, 3, 4};
  turn_and_move_group(group, 1, 50, 50);
  EXPECT_EQ(group.bounds, geom::PlanBox{});
  EXPECT_EQ(group.start_point.at, (PlanPoint{50, 50}));
  EXPECT_EQ(group.start_point.x_direction, (PlanVector{0, 1}));
}

TEST(PlanPlaceGroupCentre, FloorOfTheMeanOverRoomRingsOnly) {
  PlanGroup group;
  PlanRoom room;
  room.outline = {{-3, -7}, {0, -7}, {0, 0}};
  room.holes = {{{-100, -100}, {-90, -100}, {-90, -90}}};  // not asked
  group.rooms = {room};
  group.start_point.at = {500, 500};  // not asked either
  // -1.5 and -3.5 round down, not towards zero.
  EXPECT_EQ(group_turn_centre(group), (PlanPoint{-2, -4}));

  // The opening widens the box to x -3 to 6 and y -7 to 2, so the halves 1.5 and -2.5 floor to 1
  // and -3.
  group.rooms[0].closet_openings = {{{5, 0}, {6, 2}}};
  EXPECT_EQ(group_turn_centre(group), (PlanPoint{1, -3}));

  // The two ends add up to more than the coordinate type holds, so a plain sum halved would
  // overflow; the exact middle is expected.
  group.rooms[0].outline = {{kMax, kMax}, {kMax - 1, kMax - 3}};
  group.rooms[0].closet_openings.clear();
  EXPECT_EQ(group_turn_centre(group), (PlanPoint{kMax - 1, kMax - 2}));

  EXPECT_EQ(group_turn_centre(PlanGroup{}), PlanPoint{});
}

// box_middle truncates where group_turn_centre floors: the ends -3 and 0 give -1 here but -2
// there. The two cannot stand in for each other on odd negative sums.
TEST(PlanPlaceGroupCentre, BoxMiddleRoundsTowardsZero) {
  EXPECT_EQ(box_middle({-3, -7, 0, 0}), (PlanPoint{-1, -3}));
  EXPECT_EQ(box_middle({kMax, kMax, kMax, kMax}), (PlanPoint{kMax, kMax}));
}

TEST(PlanPlaceGroupPlace, WithoutAMoveOnlyTheBoxAndThePlacementAreSet) {
  // No saved position and a saved one of zero move and zero turn must give the same result,
  // including the recorded placement.
  for (const std::optional<job::UsableRoom>& placed :
       {std::optional<job::UsableRoom>{},
        std::optional{job::UsableRoom{"kitchen", 0, 0, job::QuarterTurn::deg0}}}) {
    PlanGroup group = full_group();
    // Cleared so that the match with the expected group proves that placing fills the box even
    // when nothing moves.
    group.bounds = {};
    place_plan_group(group, "kitchen", placed);
    PlanGroup expected = full_group();
    expected.own_placement =
        GroupPlacement{"kitchen", {130, 50}, {0, 0}, {0, 0}, job::QuarterTurn::deg0};
    EXPECT_EQ(group, expected);
  }
}

TEST(PlanPlaceGroupPlace, SavedPositionMovesWithYCountedUpwards) {
  PlanGroup group = full_group();
  place_plan_group(group, "kitchen", job::UsableRoom{"kitchen", 192, 96, job::QuarterTurn::deg0});
  PlanGroup expected = full_group();
  // The saved y of 96 counts upwards while plan y grows downwards, so it is applied and recorded
  // as -96.
  turn_and_move_group(expected, 0, 192, -96);
  expected.own_placement =
      GroupPlacement{"kitchen", {130, 50}, {192, -96}, {0, 0}, job::QuarterTurn::deg0};
  EXPECT_EQ(group, expected);
}

TEST(PlanPlaceGroupPlace, ATurnedGroupTurnsAboutItsBoxCentre) {
  for (const unsigned code : {1u, 2u, 3u}) {
    const auto turn = static_cast<job::QuarterTurn>(code);
    PlanGroup group = full_group();
    // The saved y of -32 becomes a move of +32. The ring box's sides, 260 and 100, are even, so
    // its middle stays a whole number in each turn and the centre can be compared exactly.
    place_plan_group(group, "kitchen", job::UsableRoom{"kitchen", 16, -32, turn});
    SCOPED_TRACE(static_cast<int>(code));
    // The centre of the room rings' box lands on itself plus the move.
    EXPECT_EQ(group_turn_centre(group), (PlanPoint{130 + 16, 50 + 32}));
    ASSERT_TRUE(group.own_placement.has_value());
    EXPECT_EQ(*group.own_placement, (GroupPlacement{"kitchen", {130, 50}, {16, 32}, {0, 0}, turn}));
    // The turn is the one asked for: the start point swings about the centre.
    const PlanPoint from_centre = turned({-130, -50}, code);
    // For code 1, (-130, -50) from the centre turns to (50, -130), which puts the start point at
    // (196, -48).
    EXPECT_EQ(group.start_point.at, (PlanPoint{130 + 16 + from_centre.x, 50 + 32 + from_centre.y}));
    EXPECT_EQ(group.bounds, group_box(group).value());
  }
}

TEST(PlanPlaceGroupPlace, OneThenThreeQuartersAboutTheSameCentreGivesPointsBack) {
  PlanGroup group = full_group();
  place_plan_group(group, "kitchen", job::UsableRoom{"kitchen", 0, 0, job::QuarterTurn::deg90});
  // The second call turns the group as the first left it, not as it was built, so one and three
  // quarters add up to a full turn.
  place_plan_group(group, "kitchen", job::UsableRoom{"kitchen", 0, 0, job::QuarterTurn::deg270});
  PlanGroup expected = full_group();
  // {180, -80} is where the first call put the start point: (50, -130) from the centre plus (130,
  // 50). The recorded turn is that of the last call alone, not the sum.
  expected.own_placement =
      GroupPlacement{"kitchen", {130, 50}, {0, 0}, {180, -80}, job::QuarterTurn::deg270};
  EXPECT_EQ(group, expected);
}

TEST(PlanPlaceGroupPlace, SavedYAtTheLowestEndNegatesToTheHighest) {
  PlanGroup group = full_group();
  // The lowest int64 has no positive counterpart, so its negation is held at kMax. Adding that to
  // the corner's y of 100 must then stay at kMax instead of wrapping.
  place_plan_group(group, "kitchen",
                   job::UsableRoom{"kitchen", 0, std::numeric_limits<std::int64_t>::min(),
                                   job::QuarterTurn::deg0});
  ASSERT_TRUE(group.own_placement.has_value());
  EXPECT_EQ(group.own_placement->saved, (PlanPoint{0, kMax}));
  EXPECT_EQ(group.rooms[0].outline[2].y, kMax);
}

}  // namespace
}  // namespace plyfold::plan
