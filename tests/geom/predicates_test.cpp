/*
 * Sets two families of predicates side by side: checked ones, which answer TooBig or nullopt when
 * the arithmetic leaves signed 128 bits, and exact ones, which answer over the whole 64-bit range.
 * On rings they also differ at the walls, where a point is outside for the checked rule and inside
 * for the exact one. Segment and ring cases are tables, each row run as a test of its own under
 * its name. A new row has to state the answer of both rules.
 */
#include "geom/predicates.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using Points = std::vector<PlanPoint>;

using testing_util::max64;
using testing_util::min64;

// Counter-clockwise from (x0, y0), provided x0 < x1 and y0 < y1; nothing here sorts the corners.
Points box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// ---------------------------------------------------------------- segments

struct TouchCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  PlanPoint p1, p2, q1, q2;
  Crossing checked;  // the solver's rule
  bool exact;        // the plan's rule
};

class SegmentsMeet : public testing::TestWithParam<TouchCase> {};

TEST_P(SegmentsMeet, BothRules) {
  const TouchCase& c = GetParam();
  EXPECT_EQ(segments_intersect_checked(c.p1, c.p2, c.q1, c.q2), c.checked);
  EXPECT_EQ(segments_intersect(c.p1, c.p2, c.q1, c.q2), c.exact);
  // Meeting does not depend on which segment comes first or which way each runs, so the exact rule
  // must repeat its answer.
  EXPECT_EQ(segments_intersect(c.q1, c.q2, c.p1, c.p2), c.exact) << "the other way round";
  EXPECT_EQ(segments_intersect(c.p2, c.p1, c.q2, c.q1), c.exact) << "ends swapped";
}

constexpr auto Apart = Crossing::Apart;
constexpr auto Meet = Crossing::Meet;
constexpr auto TooBig = Crossing::TooBig;

// A zero turn alone does not settle a case: in end_on_line_past_the_end, (15, 0) is on the line of
// the first segment, yet that segment stops at x = 10, so the two are apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsMeet,
    testing::Values(
        TouchCase{"end_to_end", {0, 0}, {10, 0}, {10, 0}, {20, 5}, Meet, true},
        TouchCase{"collinear_shared_stretch", {0, 0}, {10, 0}, {5, 0}, {15, 0}, Meet, true},
        TouchCase{"parallel_one_sixteenth_apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, Apart, false},
        TouchCase{"end_on_line_past_the_end", {0, 0}, {10, 0}, {15, 0}, {20, 5}, Apart, false},
        TouchCase{"proper_crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, Meet, true},
        TouchCase{"end_on_the_middle", {0, 0}, {10, 0}, {5, 0}, {5, 9}, Meet, true},
        TouchCase{"apart", {0, 0}, {10, 0}, {0, 5}, {3, 9}, Apart, false},
        // The two diagonals of the whole 64-bit square cross at the origin:
        // the exact rule sees it, the checked rule leaves 128 bits.
        TouchCase{"whole_range_diagonals",
                  {min64, min64},
                  {max64, max64},
                  {max64, min64},
                  {min64, max64},
                  TooBig,
                  true},
        // Far ends, one sixteenth off the other's line.
        TouchCase{"whole_range_near_miss",
                  {min64, min64},
                  {max64, max64},
                  {min64 + 1, min64},
                  {max64, max64 - 1},
                  TooBig,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnSign, BothRules) {
  EXPECT_EQ(turn_sign({0, 0}, {10, 0}, {5, 5}), 1);
  EXPECT_EQ(turn_sign({0, 0}, {10, 0}, {5, -5}), -1);
  // The sign concerns the endless line, not the segment: (20, 0) lies past the end and still gives
  // 0.
  EXPECT_EQ(turn_sign({0, 0}, {10, 0}, {20, 0}), 0);
  EXPECT_EQ(turn_sign_checked({0, 0}, {10, 0}, {5, 5}), 1);
  EXPECT_EQ(turn_sign_checked({0, 0}, {10, 0}, {5, -5}), -1);
  EXPECT_EQ(turn_sign_checked({0, 0}, {10, 0}, {20, 0}), 0);
  // (max, min) lies to the right of the rising diagonal.
  EXPECT_EQ(turn_sign({min64, min64}, {max64, max64}, {max64, min64}), -1);
  // The coordinate differences are D = 2^64 - 1, so the turn is D * 0 - D * D, about -2^128, below
  // the least signed 128-bit value.
  EXPECT_EQ(turn_sign_checked({min64, min64}, {max64, max64}, {max64, min64}), std::nullopt);
  // On the line at the far ends: the two products are equal, past 2^126.
  EXPECT_EQ(turn_sign({min64 + 1, min64 + 1}, {max64, max64}, {0, 0}), 0);
}

TEST(CrossSign, ComparesProductsPastSignedRange) {
  // The largest difference two 64-bit coordinates can have. Its square, 2^128 - 2^65 + 1, is past
  // the signed 128-bit limit of 2^127 - 1, so the sign of a * b - c * d cannot be had by plain
  // signed multiplying and subtracting.
  const base::i128 top = (base::i128{1} << 64) - 1;
  EXPECT_EQ(cross_sign(top, top, top - 1, top), 1);
  EXPECT_EQ(cross_sign(-top, top, top, top), -1);
  EXPECT_EQ(cross_sign(-top, -top, top, top), 0);
  EXPECT_EQ(cross_sign(0, top, 0, -top), 0);
  EXPECT_EQ(cross_sign(0, top, 1, -1), 1);
}

TEST(PointOnSegment, EndsIncludedAndExactAtTheFarEnds) {
  EXPECT_TRUE(point_on_segment({0, 0}, {10, 10}, {10, 10}));
  EXPECT_TRUE(point_on_segment({0, 0}, {10, 10}, {4, 4}));
  EXPECT_FALSE(point_on_segment({0, 0}, {10, 10}, {11, 11})) << "on the line, past the end";
  EXPECT_FALSE(point_on_segment({0, 0}, {10, 10}, {4, 5}));
  EXPECT_TRUE(point_on_segment({min64, min64}, {max64, max64}, {0, 0}));
  EXPECT_FALSE(point_on_segment({min64, min64}, {max64, max64}, {0, 1}));
  // The two corners may be any opposite pair, in either order; here x falls while y rises.
  EXPECT_TRUE(within_box({5, 5}, {10, 0}, {0, 10}));
  EXPECT_FALSE(within_box({5, 11}, {10, 0}, {0, 10}));
}

// ---------------------------------------------------------------- rings

struct InsideCase {
  const char* name;
  PlanPoint point;
  Inside strictly;  // the solver's rule: a point on a wall is not inside
  bool closed;      // the plan's rule: a point on a wall is inside
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InsideCase. Without it a failing row would be printed as raw bytes.
[[maybe_unused]] void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class PointInRing : public testing::TestWithParam<InsideCase> {};

TEST_P(PointInRing, BothRulesEitherTurn) {
  const Points square = box(0, 0, 100, 100);
  // The same square clockwise: the turn of a ring must not change what is inside.
  const Points reversed{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  EXPECT_EQ(point_strictly_inside_checked(GetParam().point, square), GetParam().strictly);
  EXPECT_EQ(point_strictly_inside_checked(GetParam().point, reversed), GetParam().strictly);
  EXPECT_EQ(point_in_ring(square, GetParam().point), GetParam().closed);
  EXPECT_EQ(point_in_ring(reversed, GetParam().point), GetParam().closed);
}

// The rows level with a corner guard the counting of crossings: a level line from (-5, 0) runs
// along the bottom wall and through two corners, and an odd count there would put the point
// inside.
INSTANTIATE_TEST_SUITE_P(
    Square, PointInRing,
    testing::Values(InsideCase{"middle", {50, 50}, Inside::Yes, true},
                    InsideCase{"just_inside_a_corner", {1, 1}, Inside::Yes, true},
                    InsideCase{"on_a_wall", {100, 50}, Inside::No, true},
                    InsideCase{"on_a_corner", {0, 0}, Inside::No, true},
                    InsideCase{"level_with_the_top", {50, 100}, Inside::No, true},
                    InsideCase{"left_level_with_a_corner", {-5, 0}, Inside::No, false},
                    InsideCase{"right_level_with_a_corner", {105, 100}, Inside::No, false},
                    InsideCase{"past_the_end_of_a_wall", {50, 101}, Inside::No, false},
                    InsideCase{"one_past_the_side", {101, 50}, Inside::No, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointInRing, EmptyRingAndTheWholeRange) {
  EXPECT_EQ(point_strictly_inside_checked({0, 0}, Points{}), Inside::No);
  EXPECT_FALSE(point_in_ring(Points{}, {0, 0}));
  const Points whole = box(min64, min64, max64, max64);
  // The height 1 matters. Above the bottom wall the product of length and height is (2^64 - 1) *
  // (2^63 + 1) = 2^127 + 2^63 - 1, just past the signed limit; at height 0 it would be 2^127 -
  // 2^63 and fit.
  EXPECT_EQ(point_strictly_inside_checked({0, 1}, whole), Inside::TooBig);
  EXPECT_TRUE(point_in_ring(whole, {0, 1}));
  EXPECT_TRUE(point_in_ring(whole, {max64, 0})) << "on the far wall";
}

TEST(DoubledAreaChecked, SignedAndNothingOnOverflow) {
  EXPECT_EQ(doubled_area_checked(box(0, 0, 10, 20)), 400);
  EXPECT_EQ(doubled_area_checked(Points{{0, 20}, {10, 20}, {10, 0}, {0, 0}}), -400);
  EXPECT_EQ(doubled_area_checked(Points{}), 0);
  // Each wall's term x1 * y2 - x2 * y1 is 2 * max64^2, just under 2^127, so single terms fit; the
  // sum of the four, about 2^129, does not.
  const Points huge{{-max64, -max64}, {max64, -max64}, {max64, max64}, {-max64, max64}};
  EXPECT_EQ(doubled_area_checked(huge), std::nullopt);
}

}  // namespace
}  // namespace plyfold::geom
