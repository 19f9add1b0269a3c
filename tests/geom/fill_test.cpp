#include "geom/fill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using testing_util::canonical;
using testing_util::rect;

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

}  // namespace
}  // namespace plyfold::geom
