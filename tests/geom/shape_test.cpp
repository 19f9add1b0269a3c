/*
 * Pins how rings are measured, turned and gathered into shapes. The sign of the shoelace sum
 * drives the rest: orient_ring reverses a ring or keeps it by that sign, and the shape builders
 * must return a positive outline with holes that are not positive. Sums and areas are doubled, so
 * they stay whole numbers. Rings close implicitly from the last point to the first, and most
 * expected values are exact point lists, so the starting corner matters too.
 */
#include "geom/shape.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace plyfold::geom {
namespace {

using base::i128;

// The same 10 by 10 square in both turns. Its area is 100, so the doubled sum is 200 one way and
// -200 the other.
const Ring square_ccw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Ring square_cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

TEST(ShoelaceSum, SignFollowsTurn) {
  EXPECT_EQ(shoelace_sum(square_ccw), 200);
  EXPECT_EQ(shoelace_sum(square_cw), -200);
}

TEST(ShoelaceSum, FewerThanThreePointsIsZero) {
  EXPECT_EQ(shoelace_sum(Ring{}), 0);
  EXPECT_EQ(shoelace_sum(Ring{{5, 7}}), 0);
  EXPECT_EQ(shoelace_sum(Ring{{5, 7}, {-3, 9}}), 0);
}

// The sides are 2^64 - 1 long, so the doubled area is near 2^129 and cannot fit in 128 bits. The
// sum must stop at the limit with the right sign, and the negative limit is -i128_max, not one
// lower.
TEST(ShoelaceSum, ExtremeRingKeepsItsSign) {
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  const Ring huge{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  EXPECT_EQ(shoelace_sum(huge), base::i128_max);
  const Ring reversed{{lo, hi}, {hi, hi}, {hi, lo}, {lo, lo}};
  EXPECT_EQ(shoelace_sum(reversed), -base::i128_max);
}

// The triangle's doubled area is hi * hi, just under 2^126, so it must come out exact and not be
// held at the limit.
TEST(ShoelaceSum, ExactJustInsideTheRange) {
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(shoelace_sum(Ring{{0, 0}, {hi, 0}, {hi, hi}}), static_cast<i128>(hi) * hi);
  EXPECT_EQ(shoelace_sum(Ring{{0, 0}, {hi, hi}}), 0);
}

// The name becomes part of the generated test name, so it must be unique and made of letters,
// digits and underscores.
struct OrientCase {
  const char* name;
  Ring points;
  bool want_positive;
  Ring expected;
};

class OrientRing : public testing::TestWithParam<OrientCase> {};

TEST_P(OrientRing, GivesExpectedOrder) {
  const OrientCase& c = GetParam();
  EXPECT_EQ(orient_ring(c.points, c.want_positive), c.expected);
}

// A sum of zero counts as not positive. Points on one line are therefore reversed when a positive
// ring is wanted and kept otherwise, as the two-point and one-line rows show.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientRing,
    testing::Values(
        OrientCase{"empty", {}, true, {}}, OrientCase{"one_point", {{3, 4}}, true, {{3, 4}}},
        OrientCase{"two_points_positive_swaps", {{0, 0}, {5, 1}}, true, {{5, 1}, {0, 0}}},
        OrientCase{"two_points_negative_keeps", {{0, 0}, {5, 1}}, false, {{0, 0}, {5, 1}}},
        OrientCase{"clockwise_reversed_from_last",
                   {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                   true,
                   {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        OrientCase{"counter_clockwise_kept", square_ccw, true, square_ccw},
        OrientCase{"hole_counter_clockwise_reversed",
                   {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                   false,
                   {{0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        OrientCase{
            "hole_on_one_line_kept", {{0, 0}, {5, 5}, {9, 9}}, false, {{0, 0}, {5, 5}, {9, 9}}},
        OrientCase{"outline_on_one_line_reversed",
                   {{0, 0}, {5, 5}, {9, 9}},
                   true,
                   {{9, 9}, {5, 5}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeFromOutline, ClockwiseSquareIsReversed) {
  const Shape s = shape_from_outline(square_cw);
  EXPECT_EQ(s.outline, (Ring{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  EXPECT_TRUE(s.holes.empty());
  EXPECT_EQ(shape_from_outline(square_ccw).outline, square_ccw);
}

TEST(ShapeWithHoles, HolesTurnNegativeInGivenOrder) {
  const std::vector<Ring> holes{
      {{2, 2}, {4, 2}, {4, 4}, {2, 4}},  // counter-clockwise: reversed
      {{6, 6}, {6, 8}, {8, 8}, {8, 6}},  // clockwise: kept
      {{1, 1}, {2, 2}, {3, 3}},          // on one line: kept
      {},                                // empty stays empty
  };
  const Shape s = shape_with_holes(square_cw, holes);
  EXPECT_GT(shoelace_sum(s.outline), 0);
  ASSERT_EQ(s.holes.size(), 4u);
  // The hole started at (2, 2), but a full reversal makes its old last point, (2, 4), the first.
  EXPECT_EQ(s.holes[0], (Ring{{2, 4}, {4, 4}, {4, 2}, {2, 2}}));
  EXPECT_EQ(s.holes[1], holes[1]);
  EXPECT_EQ(s.holes[2], holes[2]);
  EXPECT_TRUE(s.holes[3].empty());
}

// Equal data pointers show that the contours refer to the shape's own points and are no copies, so
// the shape must outlive them.
TEST(ShapeContours, LendsOutlineThenHoles) {
  const Shape s = shape_with_holes(square_ccw, std::vector<Ring>{{{2, 2}, {2, 4}, {4, 4}}});
  const auto rings = shape_contours(s);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].data(), s.outline.data());
  EXPECT_EQ(rings[1].data(), s.holes[0].data());
}

// A foot is 192 units. The room gives 2 * 2304 * 1920 = 8,847,360 and the hole 2 * 384 * 384 =
// 294,912, which leaves 8,552,448.
const Ring twelve_by_ten{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};
const Ring two_foot_hole{{192, 192}, {576, 192}, {576, 576}, {192, 576}};

TEST(ShapeArea, TwelveByTenFeet) {
  EXPECT_EQ(shape_area(shape_from_outline(twelve_by_ten)), 8'847'360);
  EXPECT_EQ(shape_area(shape_with_holes(twelve_by_ten, std::vector<Ring>{two_foot_hole})),
            8'552'448);
}

TEST(ShapeArea, IndependentOfRingOrder) {
  // Built by hand so that neither ring has been turned.
  const Ring twelve_by_ten_cw(twelve_by_ten.rbegin(), twelve_by_ten.rend());
  const Ring hole_cw(two_foot_hole.rbegin(), two_foot_hole.rend());
  for (const Ring& outline : {twelve_by_ten, twelve_by_ten_cw}) {
    for (const Ring& hole : {two_foot_hole, hole_cw}) {
      EXPECT_EQ(shape_area(Shape{outline, {hole}}), 8'552'448);
    }
  }
}

// An empty outline adds zero and the hole is still taken off, so the result goes negative instead
// of stopping at zero.
TEST(ShapeArea, EmptyOutlineGivesMinusHoles) {
  EXPECT_EQ(shape_area(Shape{{}, {two_foot_hole}}), -294'912);
}

struct RepeatCase {
  const char* name;
  Ring points;
  bool repeated;
};

class HasRepeatedPoints : public testing::TestWithParam<RepeatCase> {};

TEST_P(HasRepeatedPoints, Finds) {
  EXPECT_EQ(has_repeated_points(GetParam().points), GetParam().repeated);
}

// Touching squares repeat (10, 10) at indexes 2 and 6, so equal points need not be neighbours.
// Writing the first point again at the end counts as a repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, HasRepeatedPoints,
    testing::Values(
        RepeatCase{"empty", {}, false}, RepeatCase{"one_point", {{1, 1}}, false},
        RepeatCase{"square", square_ccw, false},
        RepeatCase{"two_squares_touching_at_a_corner",
                   {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}},
                   true},
        RepeatCase{"first_and_last_equal", {{0, 0}, {5, 0}, {5, 5}, {0, 0}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyfold::geom
