/*
 * Checks the exact arithmetic and geometry under the nesting: clearance between rectangles and
 * shapes, points inside shapes, wide products, snapping, and the values drawn from the rules.
 * These are pure questions, tested case by case, some at kMin and kMax where plain arithmetic
 * would overflow. add_to_cut is the one that changes state, and its first test follows a single
 * cut through two additions, one standing and one nested.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout/nesting/nest.hpp"
#include "layout/nesting/wide_product.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;
using base::i128;

PlacedShape placed(const Shape& shape) { return {shape, box_or_zero(shape)}; }

// Only a shared interior counts as a clash, so touching edges and corners pass, while an overlap
// of one unit, 99 against 100, fails.
TEST(RectClearOfShapes, Table) {
  const PlacedShape square = placed(rect(0, 0, 100, 100));
  const PlacedShape l = placed(l_shape(0, 0, 200, 200));  // notch [100, 200] × [100, 200]
  const PlanPoint outer[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
  const PlacedShape holed = placed(geom::shape_with_holes(
      outer, std::vector<geom::Ring>{{{100, 100}, {100, 200}, {200, 200}, {200, 100}}}));
  const PlanPoint tri[] = {{0, 0}, {100, 0}, {0, 100}};  // slanted edge x + y = 100
  const PlacedShape triangle = placed(geom::shape_from_outline(tri));
  struct Case {
    const char* name;
    PlacedShape shape;
    Length x0, y0, x1, y1;
    bool clear;
  };
  // The triangle cases turn on the rectangle's lower corner: 40 + 40 = 80 lies inside x + y = 100,
  // 50 + 50 lies on it, and 60 + 60 = 120 is beyond. In the centre test no edge crosses the
  // rectangle, so edges alone would miss the overlap. Empty and inverted rectangles cover nothing
  // and are clear even inside the square.
  const Case cases[] = {
      {"sharing an edge", square, 100, 0, 200, 100, true},
      {"sharing part of an edge", square, 100, 50, 200, 300, true},
      {"touching a corner", square, 100, 100, 200, 200, true},
      {"overlapping a corner", square, 99, 99, 200, 200, false},
      {"wholly inside: the centre test", square, 10, 10, 90, 90, false},
      {"wholly containing: the edges inside", square, -10, -10, 110, 110, false},
      {"inside the notch of an L", l, 100, 100, 200, 200, true},
      {"reaching into the L", l, 90, 100, 200, 200, false},
      {"inside a hole", holed, 100, 100, 200, 200, true},
      {"inside a hole, touching its walls", holed, 120, 100, 180, 200, true},
      {"across a hole's wall", holed, 90, 120, 180, 180, false},
      {"a slanted edge through the interior", triangle, 40, 40, 100, 100, false},
      {"a slanted edge touching only the corner", triangle, 50, 50, 100, 100, true},
      {"a slanted edge passing outside", triangle, 60, 60, 100, 100, true},
      {"an empty rectangle", square, 10, 10, 10, 90, true},
      {"an inverted rectangle", square, 90, 90, 10, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlacedShape> shapes{c.shape};
    EXPECT_EQ(rect_clear_of_shapes(shapes, c.x0, c.y0, c.x1, c.y1), c.clear);
  }
  EXPECT_TRUE(rect_clear_of_shapes({}, 0, 0, 10, 10));
}

// The clip fractions have 65-bit numerators and denominators, so their
// cross products pass 128 bits; the test stays exact there.
TEST(RectClearOfShapes, SlantedEdgesAtTheEndsOfTheRange) {
  const PlanPoint tri[] = {{kMin, kMin}, {kMax, kMin}, {kMin, kMax}};
  const std::vector<PlacedShape> shapes{placed(geom::shape_from_outline(tri))};
  // The hypotenuse runs from (kMax, kMin) to (kMin, kMax): x + y = -1.
  EXPECT_FALSE(rect_clear_of_shapes(shapes, -10, -10, 10, 10));
  EXPECT_TRUE(rect_clear_of_shapes(shapes, 0, 0, 10, 10));
  EXPECT_TRUE(rect_clear_of_shapes(shapes, -1, 0, 10, 10));   // touches at (-1, 0)
  EXPECT_FALSE(rect_clear_of_shapes(shapes, -2, 0, 10, 10));  // reaches in
  // Lies in the triangle's right-angled corner, where no edge passes through its interior, so the
  // centre decides. Its doubled x is kMin * 2 + 2, which no longer fits a Length.
  EXPECT_FALSE(rect_clear_of_shapes(shapes, kMin, kMin, kMin + 2, kMin + 2));
}

TEST(InsideShapeDoubled, EvenOddWithHoles) {
  const PlanPoint outer[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
  const Shape holed = geom::shape_with_holes(
      outer, std::vector<geom::Ring>{{{100, 100}, {100, 200}, {200, 200}, {200, 100}}});
  // Arguments are twice the real coordinates, so the middle of a rectangle needs no fraction.
  // (100, 100) means (50, 50) in the solid part, (300, 300) means (150, 150) in the hole, and
  // (599, 599) means 299.5 each way, just within the outline.
  EXPECT_TRUE(inside_shape_doubled(holed, 100, 100));
  EXPECT_FALSE(inside_shape_doubled(holed, 300, 300));
  EXPECT_TRUE(inside_shape_doubled(holed, 599, 599));
  EXPECT_FALSE(inside_shape_doubled(holed, 601, 300));
  EXPECT_FALSE(inside_shape_doubled(Shape{}, 0, 0));
  // The doubled centre of extreme corners needs more than 128-bit products.
  const PlanPoint tri[] = {{kMin, kMin}, {kMax, kMin}, {kMin, kMax}};
  const Shape big = geom::shape_from_outline(tri);
  // Stands for (-2, -2), whose sum -4 is below the edge's -1; (2, 2) stands for (1, 1), past the
  // edge.
  EXPECT_TRUE(inside_shape_doubled(big, -4, -4));
  EXPECT_FALSE(inside_shape_doubled(big, 2, 2));
  EXPECT_TRUE(inside_shape_doubled(big, static_cast<i128>(kMin) * 2 + 2, static_cast<i128>(kMax)));
}

TEST(CompareProducts, ExactPast128Bits) {
  const i128 big = static_cast<i128>(1) << 100;
  // The result is the sign of a * b - c * d: here 2^200 against 2^200 - 2^100.
  EXPECT_EQ(compare_products(big, big, big, big - 1), 1);
  EXPECT_EQ(compare_products(big, -big, -big, big), 0);
  EXPECT_EQ(compare_products(-big, big, big, big), -1);
  EXPECT_EQ(compare_products(0, big, -1, 1), 1);
  EXPECT_EQ(compare_products(base::i128_min, base::i128_min, base::i128_max, base::i128_max), 1);
  EXPECT_EQ(compare_products(base::i128_min, 1, base::i128_max, -1), -1);
  EXPECT_TRUE(product_less(2, 3, 7, 1));
}

TEST(Snapping, Table) {
  struct Case {
    Length v, ceil, floor;
  };
  // Rounding follows the number line, not zero: -17 goes up to -16 and down to -32. kMax - 15 is
  // the greatest multiple of 16 in range, so ceil16(kMax) gives a result below its argument.
  const Case cases[] = {
      {0, 0, 0},
      {1, 16, 0},
      {16, 16, 16},
      {17, 32, 16},
      {-1, 0, -16},
      {-16, -16, -16},
      {-17, -16, -32},
      {kMax, kMax - 15, kMax - 15},
      {kMax - 15, kMax - 15, kMax - 15},
      {kMax - 16, kMax - 15, kMax - 31},
      {kMin, kMin, kMin},
      {kMin + 1, kMin + 16, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(ceil16(c.v), c.ceil);
    EXPECT_EQ(floor16(c.v), c.floor);
  }
}

TEST(RollValues, FromTheRules) {
  LayoutRules rules = plain_rules();
  rules.settings.gap_size = 48;
  // The fields are usable width, gap across, gap along and repeat. A gap_size has no effect until
  // gap_in_force is set.
  EXPECT_EQ(roll_values(rules), (RollValues{2256, 0, 0, 0}));
  rules.gap_in_force = true;
  EXPECT_EQ(roll_values(rules), (RollValues{2256, 48, 48, 0}));
  rules.settings.gap_across = false;
  EXPECT_EQ(roll_values(rules), (RollValues{2256, 0, 48, 0}));
  rules.length_repeat = 400;  // patterned carpet gets no gap along
  EXPECT_EQ(roll_values(rules), (RollValues{2256, 0, 0, 400}));
  rules.settings.trim = rules.roll;
  // A trim as wide as the roll would leave 0, but the usable width stops at 16.
  EXPECT_EQ(roll_values(rules).usable, 16);
}

TEST(AddToCut, AShapeStandsAsItsOutlineOrNestedAsItsRectangle) {
  const NestPiece piece{l_shape(0, 0, 200, 100), 100, 200, false};
  NestCut cut;
  // A refused size holds only for the cut as it was, so each addition must empty the list, nested
  // or not.
  cut.refused = {{5, 5}};
  add_to_cut(cut, 7, piece, {16, 0}, false);
  ASSERT_EQ(cut.shapes.size(), 1U);
  EXPECT_EQ(cut.shapes[0].shape, l_shape(16, 0, 200, 100));
  EXPECT_EQ(cut.shapes[0].bounds, (PlanBox{16, 0, 216, 100}));
  EXPECT_TRUE(cut.refused.empty());
  EXPECT_EQ(cut.pieces, (std::vector<std::uint64_t>{7}));
  EXPECT_EQ(cut.positions, (std::vector<PlanPoint>{{16, 0}}));
  EXPECT_EQ(cut.nested, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(cut.used_width, 216);
  EXPECT_EQ(cut.length, 100);
  EXPECT_EQ(cut.area2, geom::shape_area(l_shape(0, 0, 200, 100)));
  // The signature: one contour of six points.
  EXPECT_EQ(cut.signature.size(), 2U + 12);
  EXPECT_EQ(cut.signature[0], 1U);
  EXPECT_EQ(cut.signature[1], 6U);

  cut.refused = {{5, 5}};
  add_to_cut(cut, 8, piece, {0, 400}, true);
  // Nested, the L claims its full rectangle. It ends at y = 500, yet length stays 100: add_to_cut
  // takes the caller's position without checking that it lies within the cut.
  EXPECT_EQ(cut.shapes[1].shape, rect(0, 400, 200, 500));
  EXPECT_TRUE(cut.refused.empty());
  EXPECT_EQ(cut.used_width, 216);
  EXPECT_EQ(cut.length, 100);
  EXPECT_EQ(cut.nested, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_EQ(cut.signature.size(), 14U + 2 + 8);
}

TEST(AddToCut, APlainPieceAndSaturatedCorners) {
  NestCut cut;
  // With no shape the piece stands as its rectangle. kMax - 10 + 50 would overflow, so the right
  // edge stops at kMax.
  add_to_cut(cut, 0, NestPiece{std::nullopt, 100, 50, false}, {kMax - 10, 0}, false);
  EXPECT_EQ(cut.shapes[0].bounds, (PlanBox{kMax - 10, 0, kMax, 100}));
  EXPECT_EQ(cut.used_width, kMax);
  NestCut empty_piece;
  add_to_cut(empty_piece, 0, NestPiece{Shape{}, 0, 0, false}, {32, 48}, false);
  EXPECT_EQ(empty_piece.shapes[0].bounds, (PlanBox{32, 48, 32, 48}));
  EXPECT_EQ(empty_piece.signature, (std::vector<std::uint64_t>{1, 0}));
}

}  // namespace
}  // namespace plyfold::layout
