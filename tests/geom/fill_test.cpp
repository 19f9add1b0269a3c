#include "geom/fill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/star_points.hpp"
#include "geom/boolean.hpp"
#include "geom/box.hpp"
#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using testing_util::canonical;
using testing_util::rect;
using testing_util::total_area;

TEST(ShapeFillPieces, SquareHoleGivesFourPiecesFromThreeBands) {
  const Shape shape = shape_with_holes(rect(0, 0, 160, 160).outline,
                                       std::vector<Ring>{rect(64, 64, 96, 96).outline});
  const std::vector<Ring> pieces = shape_fill_pieces(shape);
  ASSERT_EQ(pieces.size(), 4u);
  base::i128 covered = 0;
  for (const Ring& piece : pieces) {
    EXPECT_GT(shoelace_sum(piece), 0);
    covered += shoelace_sum(piece);
  }
  EXPECT_EQ(covered, shape_area(shape));

  EXPECT_EQ(canonical(pieces[0]), canonical(rect(0, 0, 64, 160).outline));
  std::vector<Ring> middle{canonical(pieces[1]), canonical(pieces[2])};
  std::sort(middle.begin(), middle.end());
  EXPECT_EQ(middle, (std::vector<Ring>{canonical(rect(64, 0, 96, 64).outline),
                                       canonical(rect(64, 96, 96, 160).outline)}));
  EXPECT_EQ(canonical(pieces[3]), canonical(rect(96, 0, 160, 160).outline));
}

TEST(ShapeFillPieces, NoHolesGivesOutlineUnchanged) {
  const Shape shape{Ring{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {}};
  EXPECT_EQ(shape_fill_pieces(shape), std::vector<Ring>{shape.outline});
  EXPECT_EQ(shape_fill_pieces(Shape{}), std::vector<Ring>{Ring{}});
}

TEST(ShapeFillPieces, HolesWithoutAnyPointGiveNothing) {
  EXPECT_TRUE(shape_fill_pieces(Shape{{}, {Ring{}}}).empty());
}

// Pieces that together cover the floor the shape has: no piece turns the
// wrong way, none overlaps another, none reaches past the floor. Where
// bands cut slanted walls the crossings land on the grid, so the areas may
// then differ by `slack` doubled units.
void expect_pieces_cover(const Shape& shape, const std::vector<Ring>& pieces,
                         base::i128 slack = 0) {
  std::vector<Shape> as_shapes;
  base::i128 covered = 0;
  for (const Ring& piece : pieces) {
    EXPECT_GT(shoelace_sum(piece), 0);
    covered += shoelace_sum(piece);
    as_shapes.push_back(shape_from_outline(piece));
  }
  const base::i128 floor = total_area(union_shapes(std::vector<Shape>{shape}).value());
  const base::i128 united = total_area(union_shapes(as_shapes).value());
  const base::i128 past = total_area(subtract_shapes(as_shapes, std::vector<Shape>{shape}).value());
  const auto near = [&](base::i128 a, base::i128 b) { return (a > b ? a - b : b - a) <= slack; };
  EXPECT_TRUE(near(covered, floor))
      << static_cast<long long>(covered) << " of " << static_cast<long long>(floor);
  EXPECT_TRUE(near(united, covered)) << "pieces overlap";
  EXPECT_TRUE(near(past, 0)) << "past the floor";
}

// Each band's pieces may be off by one sixteenth wherever a band edge
// crosses a slanted wall: at most the band's width, doubled, per corner.
base::i128 rounding_slack(const std::vector<Ring>& pieces) {
  base::i128 slack = 0;
  for (const Ring& piece : pieces) {
    const auto box = shapes_bounds(std::vector<Shape>{shape_from_outline(piece)});
    if (box) slack += 2 * static_cast<base::i128>(box->max_x - box->min_x) * piece.size();
  }
  return slack;
}

TEST(ShapeFillPieces, SelfCrossingHoleIsMadeSimpleFirst) {
  // One ring drawn as two squares overlapping at a corner, crossing itself
  // at (60, 40); every wall runs along x or y, so the pieces are exact.
  const Ring crossing{{20, 20}, {60, 20}, {60, 60}, {40, 60},
                      {40, 40}, {80, 40}, {80, 80}, {20, 80}};
  const Shape shape = shape_with_holes(rect(0, 0, 100, 100).outline, std::vector<Ring>{crossing});
  const std::vector<Ring> pieces = shape_fill_pieces(shape);
  EXPECT_FALSE(pieces.empty());
  expect_pieces_cover(shape, pieces);
}

TEST(ShapeFillPieces, StarHoleWhoseWallsAllCross) {
  // A star of 40 walls, each crossing most of the others: the floor lost
  // is all the star covers, its points and its middle.
  std::vector<PlanPoint> star = test_data::star_points(40, 400);
  for (PlanPoint& p : star) p = {p.x + 1000, p.y + 1000};
  const Shape shape = shape_with_holes(rect(0, 0, 2000, 2000).outline, std::vector<Ring>{star});
  const std::vector<Ring> pieces = shape_fill_pieces(shape);
  EXPECT_FALSE(pieces.empty());
  expect_pieces_cover(shape, pieces, rounding_slack(pieces));
}

TEST(ShapeFillPieces, RoundHoleOfManyCorners) {
  std::vector<PlanPoint> round = test_data::round_points(2000, 19'200);
  std::reverse(round.begin(), round.end());
  const Shape shape =
      shape_with_holes(rect(-20'000, -20'000, 20'000, 20'000).outline, std::vector<Ring>{round});
  const std::vector<Ring> pieces = shape_fill_pieces(shape);
  expect_pieces_cover(shape, pieces);
  base::i128 covered = 0;
  for (const Ring& piece : pieces) covered += shoelace_sum(piece);
  EXPECT_EQ(covered, shape_area(shape));
}

TEST(ShapeFillPieces, TooBigForTheBooleansGivesNothing) {
  constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  const Shape shape = shape_with_holes(rect(min64, min64, max64, max64).outline,
                                       std::vector<Ring>{rect(0, 0, 10, 10).outline});
  EXPECT_TRUE(shape_fill_pieces(shape).empty());
}

}  // namespace
}  // namespace plyfold::geom
