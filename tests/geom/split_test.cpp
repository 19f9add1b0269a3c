/*
 * Checks that a floor is cut along a drawn line into the part on its positive side, left of the
 * way from a to b, and the rest, or is refused with a specific failure kind. Tables of hand-worked
 * floors cover both outcomes, and further tests cover extreme coordinates, rounded crossings and
 * seeded random rectangles. The half-plane rectangle used for cutting is tested on its own, corner
 * by corner. Results are put into a canonical form before they are compared, because piece order
 * and starting corners are not part of the contract.
 */
#include "geom/split.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geom/boolean.hpp"
#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using base::i128;
using testing_util::canonical;
using testing_util::rect;
using testing_util::total_area;
using Shapes = std::vector<Shape>;

using testing_util::max64;
using testing_util::min64;

// Pieces may come in any order and rings may start at any corner.
Shapes canonical_list(Shapes shapes) {
  // The list is taken by value, so the caller's shapes stay as they were. Each shape is made
  // canonical before the sort, since the sort compares the rings point by point and would
  // otherwise depend on the starting corners.
  for (Shape& s : shapes) s = canonical(std::move(s));
  // Holes break ties between equal outlines, so two lists with the same pieces end up in the same
  // order.
  std::sort(shapes.begin(), shapes.end(), [](const Shape& l, const Shape& r) {
    return l.outline != r.outline ? l.outline < r.outline : l.holes < r.holes;
  });
  return shapes;
}

// Expected pieces can be listed in either turn, because shape_from_outline makes the outline
// positive.
Shape polygon(Ring points) { return shape_from_outline(points); }

// Takes the outlines of both shapes and drops any holes they have. The second outline arrives
// positive, and shape_with_holes turns it the other way.
Shape with_hole(const Shape& outer, const Shape& hole) {
  return shape_with_holes(outer.outline, std::vector<Ring>{hole.outline});
}

// A 12 by 10 foot room.
const Shape room = rect(0, 0, 2304, 1920);

// Arms 1200 wide and 1200 long: the bottom one along x, the left one up y.
const Shape l_room = polygon({{0, 0}, {2000, 0}, {2000, 800}, {800, 800}, {800, 2000}, {0, 2000}});

// A base 3000 by 1000 with two arms 1000 wide rising to y = 2000.
const Shape u_room = polygon({{0, 0},
                              {3000, 0},
                              {3000, 2000},
                              {2000, 2000},
                              {2000, 1000},
                              {1000, 1000},
                              {1000, 2000},
                              {0, 2000}});

// The hole spans 800 to 1200 on both axes. Cases below depend on these edges: x = 799 passes one
// unit clear of it, while y = 1200 runs along its top edge.
const Shape holed_room = with_hole(room, rect(800, 800, 1200, 1200));

// The pieces in positive lie left of the way from a to b. Going up from (1000, 0) to (1000, 1920),
// that is the part with x below 1000.
struct SplitCase {
  std::string name;
  Shapes floor;
  PlanPoint a;
  PlanPoint b;
  Shapes positive;
  Shapes other;
};

class SplitSucceeds : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSucceeds, GivesBothSidesExactly) {
  const SplitCase& c = GetParam();
  const auto result = split_shapes_on_line(c.floor, c.a, c.b);
  // The assertion has to come before the result is dereferenced. The error is read in the failure
  // message only, which is built when there is no value.
  ASSERT_TRUE(result.has_value()) << "kind " << static_cast<int>(result.error());
  EXPECT_EQ(canonical_list(result->positive), canonical_list(c.positive));
  EXPECT_EQ(canonical_list(result->other), canonical_list(c.other));
}

// Together the rows fix the tolerance and the reach of a cut. An end at x = 2303 is one unit short
// of the wall at 2304 and still cuts right up to it. Outside that tolerance the drawn segment
// decides: in the U, the line at y = 1500 stops at x = 1000, so the right arm stays whole although
// the endless line would cross it. Touching shapes are joined first, so a wall shared by two
// rectangles leaves no seam in the pieces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSucceeds,
    ::testing::Values(
        SplitCase{"WallToWallAcrossRectangle",
                  {room},
                  {1000, 0},
                  {1000, 1920},
                  {rect(0, 0, 1000, 1920)},
                  {rect(1000, 0, 2304, 1920)}},
        SplitCase{"DrawnTheOtherWaySwapsTheSides",
                  {room},
                  {1000, 1920},
                  {1000, 0},
                  {rect(1000, 0, 2304, 1920)},
                  {rect(0, 0, 1000, 1920)}},
        SplitCase{"EndsBeyondBothWalls",
                  {room},
                  {1000, -50},
                  {1000, 1970},
                  {rect(0, 0, 1000, 1920)},
                  {rect(1000, 0, 2304, 1920)}},
        SplitCase{"EndOneSixteenthShortOfFarWall",
                  {room},
                  {-10, 960},
                  {2303, 960},
                  {rect(0, 960, 2304, 1920)},
                  {rect(0, 0, 2304, 960)}},
        SplitCase{"StartOneSixteenthInsideNearWall",
                  {room},
                  {1, 960},
                  {2400, 960},
                  {rect(0, 960, 2304, 1920)},
                  {rect(0, 0, 2304, 960)}},
        SplitCase{"CornerToCornerDiagonal",
                  {rect(0, 0, 1600, 1600)},
                  {0, 0},
                  {1600, 1600},
                  {polygon({{0, 0}, {1600, 1600}, {0, 1600}})},
                  {polygon({{0, 0}, {1600, 0}, {1600, 1600}})}},
        SplitCase{"CutsOffOneArmOfAnL",
                  {l_room},
                  {1400, 0},
                  {1400, 800},
                  {polygon({{0, 0}, {1400, 0}, {1400, 800}, {800, 800}, {800, 2000}, {0, 2000}})},
                  {rect(1400, 0, 2000, 800)}},
        SplitCase{"CutsOffOneArmOfAUWhoseOtherArmTheLineWouldCross",
                  {u_room},
                  {0, 1500},
                  {1000, 1500},
                  {rect(0, 1500, 1000, 2000)},
                  {polygon({{0, 0},
                            {3000, 0},
                            {3000, 2000},
                            {2000, 2000},
                            {2000, 1000},
                            {1000, 1000},
                            {1000, 1500},
                            {0, 1500}})}},
        SplitCase{"HoleStaysWithItsSide",
                  {holed_room},
                  {700, 0},
                  {700, 1920},
                  {rect(0, 0, 700, 1920)},
                  {with_hole(rect(700, 0, 2304, 1920), rect(800, 800, 1200, 1200))}},
        SplitCase{"LinePassesOneSixteenthFromAHole",
                  {holed_room},
                  {799, 0},
                  {799, 1920},
                  {rect(0, 0, 799, 1920)},
                  {with_hole(rect(799, 0, 2304, 1920), rect(800, 800, 1200, 1200))}},
        SplitCase{"TouchingShapesActAsOneFloor",
                  {rect(0, 0, 1000, 1920), rect(1000, 0, 2304, 1920)},
                  {1500, 0},
                  {1500, 1920},
                  {rect(0, 0, 1500, 1920)},
                  {rect(1500, 0, 2304, 1920)}},
        SplitCase{"SlotNarrowerThanTheToleranceLeavesOneCut",
                  // A slot one sixteenth wide runs down across the line, so
                  // both sides meet the line in two stretches that the
                  // tolerance must join into one cut.
                  {polygon({{0, 0},
                            {2000, 0},
                            {2000, 1000},
                            {1001, 1000},
                            {1001, 400},
                            {1000, 400},
                            {1000, 1000},
                            {0, 1000}})},
                  {0, 500},
                  {2000, 500},
                  {rect(0, 500, 1000, 1000), rect(1001, 500, 2000, 1000)},
                  {polygon({{0, 0},
                            {2000, 0},
                            {2000, 500},
                            {1001, 500},
                            {1001, 400},
                            {1000, 400},
                            {1000, 500},
                            {0, 500}})}},
        SplitCase{
            "RunsOnAlongAWallPastTheCut",
            // Beyond the base the line follows the right arm's inner
            // wall, where floor lies on one side only.
            {u_room},
            {2000, -10},
            {2000, 2000},
            {polygon({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}})},
            {rect(2000, 0, 3000, 2000)}}),
    [](const auto& info) { return info.param.name; });

// Each row expects exactly one kind. Where a line breaks several rules, the row also fixes which
// rule is reported.
struct FailureCase {
  std::string name;
  Shapes floor;
  PlanPoint a;
  PlanPoint b;
  SplitFailure kind;
};

class SplitRefused : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SplitRefused, GivesTheKind) {
  const FailureCase& c = GetParam();
  const auto result = split_shapes_on_line(c.floor, c.a, c.b);
  // Reading the error is valid only when there is no value, so this must stop the test first.
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), c.kind);
}

// Far enough out that k·d of the half-plane no longer fits in 64 bits.
constexpr std::int64_t far = std::int64_t{1} << 61;

// Several rows pin precedence. Equal ends give NoLine even on an empty floor, and a line that
// crosses a hole and also stops short gives TouchesHole, not NotWallToWall. Contact is enough for
// a hole: the line from (0, 1600) to (1600, 0) meets just the corner (800, 800). Ends at x = 2302
// or x = 2 are two units off the wall and are refused, one unit more than the tolerance allows.
// SidesStayJoined covers valid cuts that leave the two sides connected or leave a separate room
// uncut.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitRefused,
    ::testing::Values(
        FailureCase{"BothEndsOnOnePoint", {room}, {500, 500}, {500, 500}, SplitFailure::NoLine},
        FailureCase{"BothEndsOnOnePointOfNoFloor", {}, {0, 0}, {0, 0}, SplitFailure::NoLine},
        FailureCase{"EndsTooFarApart", {room}, {min64, 960}, {max64, 960}, SplitFailure::NoLine},
        FailureCase{"HalfPlaneTooBig", {room}, {-far, 960}, {far, 960}, SplitFailure::NoLine},
        FailureCase{"NoFloor", {}, {0, 0}, {100, 0}, SplitFailure::NothingToSplit},
        FailureCase{"FloorOfEmptyRings", {Shape{}}, {0, 0}, {100, 0}, SplitFailure::NothingToSplit},
        FailureCase{"AlongAnExistingWall", {room}, {0, 0}, {2304, 0}, SplitFailure::NothingToSplit},
        FailureCase{"AlongAWallAndBeyond",
                    {room},
                    {-100, 1920},
                    {2400, 1920},
                    SplitFailure::NothingToSplit},
        FailureCase{"AlongAnInnerWallOnly",
                    {u_room},
                    {2000, 1000},
                    {2000, 2000},
                    SplitFailure::NothingToSplit},
        FailureCase{
            "MissesTheRoom", {room}, {-100, -100}, {-100, 2000}, SplitFailure::NothingToSplit},
        FailureCase{
            "TouchesAHoleCorner", {holed_room}, {0, 1600}, {1600, 0}, SplitFailure::TouchesHole},
        FailureCase{
            "CrossesAHole", {holed_room}, {1000, 0}, {1000, 1920}, SplitFailure::TouchesHole},
        FailureCase{
            "EndsOnAHoleEdge", {holed_room}, {1000, 0}, {1000, 800}, SplitFailure::TouchesHole},
        FailureCase{
            "RunsAlongAHoleEdge", {holed_room}, {0, 1200}, {2304, 1200}, SplitFailure::TouchesHole},
        FailureCase{"CrossesAHoleAndStopsShort",
                    {holed_room},
                    {1000, 0},
                    {1000, 1500},
                    SplitFailure::TouchesHole},
        FailureCase{"StopsShortInsideTheRoom",
                    {room},
                    {1000, 0},
                    {1000, 1000},
                    SplitFailure::NotWallToWall},
        FailureCase{"StartsAndEndsInsideTheRoom",
                    {room},
                    {1000, 500},
                    {1000, 1000},
                    SplitFailure::NotWallToWall},
        FailureCase{"EndTwoSixteenthsShortOfFarWall",
                    {room},
                    {-10, 960},
                    {2302, 960},
                    SplitFailure::NotWallToWall},
        FailureCase{"StartTwoSixteenthsInsideNearWall",
                    {room},
                    {2, 960},
                    {2400, 960},
                    SplitFailure::NotWallToWall},
        FailureCase{"LeavesAndReentersTheRoom",
                    {u_room},
                    {0, 1500},
                    {3000, 1500},
                    SplitFailure::NotWallToWall},
        FailureCase{"RingCutOnceStaysJoined",
                    // One sixteenth short of the hole, so it does not touch
                    // it; the line's extension crosses the ring's far side.
                    {holed_room},
                    {-10, 1000},
                    {799, 1000},
                    SplitFailure::SidesStayJoined},
        FailureCase{"SecondRoomMissedByTheLine",
                    {rect(0, 0, 1000, 1000), rect(2000, 0, 3000, 1000)},
                    {500, 0},
                    {500, 1000},
                    SplitFailure::SidesStayJoined},
        FailureCase{"SecondRoomCrossedByTheExtension",
                    {rect(0, 0, 1000, 1000), rect(2000, 0, 3000, 1000)},
                    {0, 500},
                    {1000, 500},
                    SplitFailure::SidesStayJoined}),
    [](const auto& info) { return info.param.name; });

TEST(SplitShapesOnLine, HoleTestIsExactForLinesSpanningTheWholeRange) {
  // Each orientation product here passes 2^127; a wrapped product would
  // put the hole's corners on the wrong sides.
  const Shapes floor{with_hole(rect(-1000, -1000, 1000, 1000), rect(-100, -100, 100, 100))};
  // The hole's top edge is at y = 100, so the level line at 100 touches it and the one at 101 does
  // not. The rows also fix the order of the checks: contact with the hole is reported before ends
  // that are too far apart.
  const struct {
    PlanPoint a, b;
    SplitFailure kind;
  } cases[] = {
      {{min64, min64}, {max64, max64}, SplitFailure::TouchesHole},
      {{min64, max64}, {max64, min64}, SplitFailure::TouchesHole},
      {{min64, -50}, {max64, -50}, SplitFailure::TouchesHole},
      // Products of both signs, and both negative, on one line.
      {{min64, 0}, {max64, -1}, SplitFailure::TouchesHole},
      {{min64, 100}, {max64, 100}, SplitFailure::TouchesHole},
      // Misses the hole by one; only then do the ends prove too far apart.
      {{min64, 101}, {max64, 101}, SplitFailure::NoLine},
      {{min64, 500}, {max64, 500}, SplitFailure::NoLine},
  };
  for (const auto& c : cases) {
    const auto result = split_shapes_on_line(floor, c.a, c.b);
    // The y of the first end differs in every row, so printing it is enough to tell which line
    // failed.
    ASSERT_FALSE(result.has_value()) << c.a.y;
    EXPECT_EQ(result.error(), c.kind) << c.a.y;
  }
}

TEST(SplitShapesOnLine, CrossingsRoundedToTheGridStillCountAsOnTheLine) {
  // A steep line whose crossings with the walls fall between grid points.
  const std::vector<std::pair<PlanPoint, PlanPoint>> lines{
      {{1000, -10}, {1003, 1930}}, {{-7, 300}, {2311, 1601}}, {{2400, 17}, {-90, 1877}}};
  // Each line starts and ends outside the room, so it runs wall to wall. The first meets y = 0 at
  // x = 1000 + 3 * 10 / 1940, about 1000.015, which has to be rounded to a grid point. The line
  // must still count as a clean cut after that.
  for (const auto& [a, b] : lines) {
    const Shapes floor{room};
    const auto result = split_shapes_on_line(floor, a, b);
    ASSERT_TRUE(result.has_value()) << static_cast<int>(result.error());
    ASSERT_EQ(result->positive.size(), 1u);
    ASSERT_EQ(result->other.size(), 1u);
    // Rounding moves a crossing by under one sixteenth, so the areas add
    // up to the room's within one sixteenth's strip along the cut.
    const i128 sum = total_area(result->positive) + total_area(result->other);
    // Areas are doubled, hence the factor 2. The room's diagonal is just under 3000 units, so 4000
    // leaves slack over the longest possible strip of width one. The difference is taken larger
    // minus smaller, so the sum may be off in either direction.
    EXPECT_LE(sum > shape_area(room) ? sum - shape_area(room) : shape_area(room) - sum, 2 * 4000);
  }
}

TEST(SplitShapesOnLine, LeavesItsInputAlone) {
  // The second rectangle lies far from the line at x = 700. Whether the split succeeds is of no
  // interest here, so its result is thrown away and just the floor is compared with its earlier
  // copy.
  const Shapes floor{holed_room, rect(3000, 0, 3100, 100)};
  const Shapes copy = floor;
  (void)split_shapes_on_line(floor, {700, 0}, {700, 1920});
  EXPECT_EQ(floor, copy);
}

// Pins the number of each kind, so reordering the enumerators or inserting one between them fails
// here. The size check works at compile time and holds the type to one byte.
TEST(SplitShapesOnLine, FailureKindsHaveTheirNumbers) {
  EXPECT_EQ(static_cast<int>(SplitFailure::NoLine), 0);
  EXPECT_EQ(static_cast<int>(SplitFailure::NothingToSplit), 1);
  EXPECT_EQ(static_cast<int>(SplitFailure::TouchesHole), 2);
  EXPECT_EQ(static_cast<int>(SplitFailure::NotWallToWall), 3);
  EXPECT_EQ(static_cast<int>(SplitFailure::SidesStayJoined), 4);
  static_assert(sizeof(SplitFailure) == 1);
}

// Points inside or on a rectangle whose outline turns positively lie left
// of, or on, each of its edges.
bool holds(const Shape& rectangle, PlanPoint p) {
  // Works for convex outlines, where being left of every edge means being inside. A zero cross
  // product puts the point on the edge's line, which counts as held.
  const Ring& r = rectangle.outline;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const PlanPoint s = r[i];
    // The index wraps, so the last corner is joined to the first and the closing edge is tested
    // too.
    const PlanPoint e = r[(i + 1) % r.size()];
    // Differences are taken in 64 bits and just the products are widened, so the corners and the
    // point must be close enough for the differences to fit.
    const i128 cross =
        static_cast<i128>(e.x - s.x) * (p.y - s.y) - static_cast<i128>(e.y - s.y) * (p.x - s.x);
    if (cross < 0) return false;
  }
  return true;
}

// R is the largest distance along either axis from a to the box, here from 0 to 20. With k = 6 and
// d = (10, 0), the base runs from a - 6d to a + 6d, which is x = -60 to 60. The far side lies 6 *
// 10 = 60 up, on the positive side.
TEST(HalfPlaneShape, RectangleReachesPastTheBox) {
  // R = 20, so 2R + 2 = 42, k = ceil(42 / 10) + 1 = 6.
  const auto h = half_plane_shape({0, 0}, {10, 0}, {-5, -5}, {20, 20});
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(*h, polygon({{-60, 0}, {60, 0}, {60, 60}, {-60, 60}}));
}

// R = 7 comes from 8 - 1 and 9 - 2. The base ends are (1, 2) - 5d = (-14, 22) and (1, 2) + 5d =
// (16, -18). Adding 5n = (20, 15) to them gives (6, 37) and (36, -3).
TEST(HalfPlaneShape, SlantedLineTurnsTowardThePositiveSide) {
  // d = (3, -4), m = 4, R = 7, k = ceil(16 / 4) + 1 = 5, n = (4, 3).
  const auto h = half_plane_shape({1, 2}, {4, -2}, {0, 0}, {8, 9});
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(*h, polygon({{-14, 22}, {16, -18}, {36, -3}, {6, 37}}));
}

TEST(HalfPlaneShape, HoldsEveryBoxPointOnThePositiveSide) {
  // The second line passes clear of its box, so all tested points are on its positive side and the
  // rectangle has to reach across the gap. The last line points down, which makes larger x the
  // positive side.
  const struct {
    PlanPoint a, b, low, high;
  } cases[] = {
      {{0, 0}, {1, 0}, {-1000, -1000}, {1000, 1000}},
      {{5000, 5000}, {5001, 5003}, {-1000, -1000}, {1000, 1000}},
      {{-3, 7}, {-700, -20}, {0, 0}, {2304, 1920}},
      {{100, 100}, {100, 99}, {0, 0}, {2304, 1920}},
  };
  for (const auto& c : cases) {
    const auto h = half_plane_shape(c.a, c.b, c.low, c.high);
    ASSERT_TRUE(h.has_value());
    EXPECT_GT(shoelace_sum(h->outline), 0);
    const i128 dx = c.b.x - c.a.x;
    const i128 dy = c.b.y - c.a.y;
    // Nine points are tried: the corners of the box, the middles of its sides and its centre.
    for (const std::int64_t x : {c.low.x, (c.low.x + c.high.x) / 2, c.high.x}) {
      for (const std::int64_t y : {c.low.y, (c.low.y + c.high.y) / 2, c.high.y}) {
        const i128 side = dx * (y - c.a.y) - dy * (x - c.a.x);
        // The equality tests both directions. A point on the positive side or on the line must be
        // held, and a point on the other side must not be.
        EXPECT_EQ(holds(*h, {x, y}), side >= 0) << x << "," << y;
      }
    }
  }
}

TEST(HalfPlaneShape, NothingWhenItCannotBeBuilt) {
  // Each row fails at a different step of the construction. For BoxTooFarAway, R is 2^62 - 1, so
  // 2R + 2 is 2^63, one more than 64 bits can hold. For StepsOverflow, d is 2^62 long and k = 1 +
  // 1 = 2, so k times d is again 2^63. For CornersOverflow, k = 6 and the step of 60 fits, but
  // adding it to max64 - 10 does not.
  const struct {
    std::string name;
    PlanPoint a, b, low, high;
  } cases[] = {
      {"SamePoint", {3, 3}, {3, 3}, {0, 0}, {10, 10}},
      {"DifferenceOverflows", {min64, 0}, {max64, 0}, {0, 0}, {10, 10}},
      {"BoxTooFarAway", {0, 0}, {1, 0}, {0, 0}, {max64 / 2, 0}},
      {"BoxCornerBeyondTheRange", {0, 0}, {1, 0}, {min64, 0}, {0, 0}},
      {"StepsOverflow", {0, 0}, {far * 2, 0}, {0, 0}, {10, 10}},
      {"CornersOverflow", {max64 - 10, 0}, {max64, 0}, {max64 - 20, 0}, {max64, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(half_plane_shape(c.a, c.b, c.low, c.high).has_value()) << c.name;
  }
}

// Lines level, upright or at 45 degrees through a grid point cross the
// walls of an upright rectangle on grid points, so both sides are exact.
TEST(SplitShapesOnLine, SeededRectanglesSplitIntoSidesThatAddUp) {
  // The fixed seed repeats the same engine output in every run, so a failing round can be
  // reproduced. The distribution's mapping may differ between standard libraries, so the
  // rectangles can differ there.
  std::mt19937_64 random(20240611);
  // Both bounds are included, and lo must not be greater than hi.
  const auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  const PlanPoint directions[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {-1, -1}};
  for (int round = 0; round < 150; ++round) {
    const std::int64_t x0 = pick(-5000, 5000);
    const std::int64_t y0 = pick(-5000, 5000);
    // A side of at least 2 leaves a grid point strictly between the walls, which the choice of p
    // below needs. With x0 = 0 and x1 = 2, the only x for p is 1.
    const std::int64_t x1 = x0 + pick(2, 4000);
    const std::int64_t y1 = y0 + pick(2, 4000);
    const Shapes floor{rect(x0, y0, x1, y1)};
    const PlanPoint p{pick(x0 + 1, x1 - 1), pick(y0 + 1, y1 - 1)};
    const PlanPoint u = directions[pick(0, 5)];
    // Width plus height is more than the distance from p to any wall, and each direction moves one
    // unit per step along the axes it uses. Both ends therefore land outside the rectangle, and
    // the cut runs wall to wall.
    const std::int64_t reach = (x1 - x0) + (y1 - y0) + pick(0, 50);
    const PlanPoint a{p.x - reach * u.x, p.y - reach * u.y};
    const PlanPoint b{p.x + reach * u.x, p.y + reach * u.y};
    SCOPED_TRACE(::testing::Message() << "round " << round);

    const auto result = split_shapes_on_line(floor, a, b);
    ASSERT_TRUE(result.has_value()) << static_cast<int>(result.error());
    EXPECT_EQ(result->positive.size(), 1u);
    EXPECT_EQ(result->other.size(), 1u);
    EXPECT_GT(total_area(result->positive), 0);
    EXPECT_GT(total_area(result->other), 0);
    // No slack is needed, unlike for the steep lines above, because these crossings are grid
    // points and nothing is rounded.
    EXPECT_EQ(total_area(result->positive) + total_area(result->other), shape_area(floor[0]));

    // Positive to the left of the way from a to b and zero on the line. Both pieces have corners
    // on the cut, so the checks below must let zero pass.
    const auto side = [&](PlanPoint q) {
      return static_cast<i128>(b.x - a.x) * (q.y - a.y) -
             static_cast<i128>(b.y - a.y) * (q.x - a.x);
    };
    for (const Shape& s : result->positive) {
      for (const PlanPoint q : s.outline) EXPECT_GE(side(q), 0);
    }
    for (const Shape& s : result->other) {
      for (const PlanPoint q : s.outline) EXPECT_LE(side(q), 0);
    }

    // Swapping the ends turns left into right, so the two lists must change places with the same
    // pieces in them.
    const auto reversed = split_shapes_on_line(floor, b, a);
    ASSERT_TRUE(reversed.has_value());
    EXPECT_EQ(canonical_list(reversed->positive), canonical_list(result->other));
    EXPECT_EQ(canonical_list(reversed->other), canonical_list(result->positive));
  }
}

}  // namespace
}  // namespace plyfold::geom
