/*
 * Runs union, intersection and subtraction on small figures whose answers can be worked out by
 * hand, then at the ends of the 64-bit range, and last checks the conversions between rings and
 * shapes. Most results are unwrapped with value(), which throws on a failure and so fails the
 * test; cases that expect a failure compare the whole answer instead. Areas are doubled, so a 10
 * by 10 square counts 200. Rings are mostly compared through canonical, which moves the starting
 * corner but keeps the turn, so a ring turned the wrong way still differs.
 */
#include "geom/boolean.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using testing_util::canonical;
using testing_util::rect;
using testing_util::total_area;
using Shapes = std::vector<Shape>;

using testing_util::max64;
using testing_util::min64;

TEST(UnionShapes, SharedWallGivesFourCornerRectangle) {
  const Shapes result = union_shapes(Shapes{rect(0, 0, 10, 10), rect(10, 0, 20, 10)}).value();
  ASSERT_EQ(result.size(), 1u);
  // Comparing corners and not just the area also shows that (10, 0) and (10, 10), the ends of the
  // shared wall, are gone from the outline.
  EXPECT_EQ(canonical(result[0]), canonical(rect(0, 0, 20, 10)));
}

TEST(UnionShapes, SeparateShapesStaySeparate) {
  const Shapes result = union_shapes(Shapes{rect(0, 0, 10, 10), rect(30, 0, 40, 10)}).value();
  EXPECT_EQ(result.size(), 2u);
  EXPECT_EQ(total_area(result), 400);
}

TEST(UnionShapes, UncoveredHoleStaysAndIslandIsItsOwnShape) {
  const Shape framed = shape_with_holes(rect(0, 0, 100, 100).outline,
                                        std::vector<Ring>{rect(10, 10, 90, 90).outline});
  const Shapes result = union_shapes(Shapes{framed, rect(40, 40, 60, 60)}).value();
  ASSERT_EQ(result.size(), 2u);
  // The order of the two shapes is left open, so their holes are summed: one for the frame, none
  // for the island.
  EXPECT_EQ(result[0].holes.size() + result[1].holes.size(), 1u);
  // The frame is 100 by 100 less 80 by 80, the island 20 by 20: 4000 in all, 8000 doubled.
  EXPECT_EQ(total_area(result), 2 * (10000 - 6400 + 400));
}

TEST(UnionShapes, HoleCoveredByAnotherShapeIsFilled) {
  const Shape framed = shape_with_holes(rect(0, 0, 100, 100).outline,
                                        std::vector<Ring>{rect(10, 10, 90, 90).outline});
  // The cover reaches 5 past the hole on every side, so none of the hole's walls may survive
  // inside the result.
  const Shapes result = union_shapes(Shapes{framed, rect(5, 5, 95, 95)}).value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(canonical(result[0]), canonical(rect(0, 0, 100, 100)));
}

TEST(UnionShapes, PinchAtOnePointStaysOneRing) {
  // Four blocks around a hole, two of them meeting only at (20, 20).
  const Shapes result = union_shapes(Shapes{rect(0, 0, 30, 10), rect(0, 10, 10, 30),
                                            rect(10, 20, 20, 30), rect(20, 10, 30, 20)})
                            .value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_TRUE(result[0].holes.empty());
  // The outline visits (20, 20) twice: it enters through the pinch, runs round the empty square
  // from (10, 10) to (20, 20) and leaves again, which is why that square is not listed as a hole.
  EXPECT_TRUE(has_repeated_points(result[0].outline));
  EXPECT_EQ(shape_area(result[0]), 2 * (300 + 200 + 100 + 100));
}

TEST(UnionShapes, EmptyListGivesNothing) { EXPECT_TRUE(union_shapes(Shapes{}).value().empty()); }

TEST(IntersectShapes, SharedEdgeOnlyGivesNothing) {
  // The common part is the wall x = 10 alone, which has no area, so no flat ring may come back for
  // it.
  EXPECT_TRUE(
      intersect_shapes(Shapes{rect(0, 0, 10, 10)}, Shapes{rect(10, 0, 20, 10)}).value().empty());
}

TEST(IntersectShapes, OverlapGivesOneRectangle) {
  const Shapes result =
      intersect_shapes(Shapes{rect(0, 0, 10, 10)}, Shapes{rect(5, 2, 20, 8)}).value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_GT(shape_area(result[0]), 0);
  // Along x the overlap runs from max(0, 5) to min(10, 20), along y from max(0, 2) to min(10, 8).
  EXPECT_EQ(canonical(result[0]), canonical(rect(5, 2, 10, 8)));
}

TEST(IntersectShapes, OverlappingSubjectShapesCountAsTheirUnion) {
  const Shapes result = intersect_shapes(Shapes{rect(0, 0, 10, 10), rect(5, 5, 15, 15)},
                                         Shapes{rect(-100, -100, 100, 100)})
                            .value();
  ASSERT_EQ(result.size(), 1u);
  // The squares share 5 by 5, so their union is 175, doubled 350. Counting the shared part twice
  // would give 400, dropping it as even-odd filling does would give 300.
  EXPECT_EQ(shape_area(result[0]), 2 * (100 + 100 - 25));
}

TEST(IntersectShapes, EmptyOperandGivesNothing) {
  EXPECT_TRUE(intersect_shapes(Shapes{}, Shapes{rect(0, 0, 10, 10)}).value().empty());
  EXPECT_TRUE(intersect_shapes(Shapes{rect(0, 0, 10, 10)}, Shapes{}).value().empty());
}

TEST(IntersectShapes, ClockwiseGivenOutlineStillCounts) {
  // The square of rect(0, 0, 10, 10) walked the other way round; its doubled area must still come
  // out as 200, neither negative nor lost.
  const Shape cw = shape_from_outline(Ring{{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  const Shapes result = intersect_shapes(Shapes{cw}, Shapes{cw}).value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(shape_area(result[0]), 200);
}

TEST(IntersectShapes, DegenerateRingsContributeNothing) {
  // Two points, three points on one line, and no points at all. The points lie within the clip
  // below, so the empty answer comes from their lack of area and not from their place.
  const Shapes degenerate{shape_from_outline(Ring{{0, 0}, {5, 5}}),
                          shape_from_outline(Ring{{0, 0}, {5, 5}, {9, 9}}), Shape{}};
  EXPECT_TRUE(intersect_shapes(degenerate, Shapes{rect(-10, -10, 10, 10)}).value().empty());
  EXPECT_TRUE(union_shapes(degenerate).value().empty());
}

TEST(SubtractShapes, InnerSquareBecomesOneHole) {
  const Shapes result =
      subtract_shapes(Shapes{rect(0, 0, 10, 10)}, Shapes{rect(3, 3, 6, 6)}).value();
  ASSERT_EQ(result.size(), 1u);
  ASSERT_EQ(result[0].holes.size(), 1u);
  EXPECT_LT(shoelace_sum(result[0].holes[0]), 0);
  EXPECT_GT(shoelace_sum(result[0].outline), 0);
  // canonical does not turn rings, so the expected hole has to be turned clockwise first to match.
  EXPECT_EQ(canonical(result[0].holes[0]), canonical(orient_ring(rect(3, 3, 6, 6).outline, false)));
  EXPECT_EQ(shape_area(result[0]), 200 - 18);
}

TEST(SubtractShapes, EmptyClipGivesSubjectNormalised) {
  // Clockwise, with a point on the straight line between its neighbours, and
  // a counter-clockwise hole with one too.
  const Shape subject =
      shape_with_holes(Ring{{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}},
                       std::vector<Ring>{{{2, 2}, {4, 2}, {6, 2}, {6, 6}, {2, 6}}});
  // Subtracting nothing must not hand the subject back as given: (10, 5) and (4, 2) drop out, the
  // outline turns counter-clockwise and the hole clockwise.
  const Shapes result = subtract_shapes(Shapes{subject}, Shapes{}).value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(canonical(result[0]), canonical(Shape{Ring{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                  {Ring{{2, 2}, {2, 6}, {6, 6}, {6, 2}}}}));
}

TEST(SubtractShapes, EmptySubjectGivesNothing) {
  EXPECT_TRUE(subtract_shapes(Shapes{}, Shapes{rect(0, 0, 10, 10)}).value().empty());
}

TEST(BooleanInputs, AreLeftUnchanged) {
  const Shapes a{rect(0, 0, 10, 10)};
  const Shapes b{rect(5, 5, 15, 15)};
  // The operands overlap, so the calls below have walls to cut; their results are thrown away
  // because only the inputs matter here.
  const Shapes a_copy = a, b_copy = b;
  (void)intersect_shapes(a, b).value();
  (void)union_shapes(a).value();
  (void)subtract_shapes(a, b).value();
  EXPECT_EQ(a, a_copy);
  EXPECT_EQ(b, b_copy);
}

TEST(HugeCoordinates, NearTheLimitIsExact) {
  // Only the position is huge, the span is 100. Doubles are 1024 apart just below 2^63, so a
  // detour through floating point would lose this square.
  const Shape corner = rect(max64 - 100, max64 - 100, max64, max64);
  const Shapes result = union_shapes(Shapes{corner}).value();
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(canonical(result[0]), canonical(corner));
  const Shapes low = intersect_shapes(Shapes{rect(min64, min64, min64 + 50, min64 + 50)},
                                      Shapes{rect(min64 + 20, min64, min64 + 80, min64 + 30)})
                         .value();
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(canonical(low[0]), canonical(rect(min64 + 20, min64, min64 + 50, min64 + 30)));
}

// The library works on 2^62 - 1 either side of the centre: a span of
// 2^63 - 2 fits, one sixteenth more is too big, whatever the operation.
TEST(HugeCoordinates, BeyondTheLibrarysRangeIsTooBig) {
  // 2 * reach is 2^63 - 2, one less than max64, so 2 * reach + 1 below still fits in 64 bits and
  // is the first span refused.
  constexpr std::int64_t reach = (std::int64_t{1} << 62) - 1;
  const Shape widest = rect(0, 0, 2 * reach, 5);
  const Shapes fits = union_shapes(Shapes{widest}).value();
  ASSERT_EQ(fits.size(), 1u);
  EXPECT_EQ(canonical(fits[0]), canonical(widest));

  const Shape everything = rect(min64, min64, max64, max64);
  const Shape small = rect(0, 0, 10, 10);
  // Two counter-clockwise triangles that share a diagonal and together fill the whole 64-bit
  // square.
  const Shape low_half{Ring{{min64, min64}, {max64, min64}, {min64, max64}}, {}};
  const Shape high_half{Ring{{max64, max64}, {min64, max64}, {max64, min64}}, {}};
  // The failure is held as a full answer, so the comparisons below fail on a returned list of
  // shapes, even an empty one.
  const BooleanAnswer too_big = std::unexpected(BooleanFailure::TooBig);
  EXPECT_EQ(union_shapes(Shapes{low_half, high_half}), too_big);
  EXPECT_EQ(union_shapes(Shapes{everything}), too_big);
  EXPECT_EQ(union_shapes(Shapes{rect(0, 0, 2 * reach + 1, 5)}), too_big);
  // The same span as the line above, but along y and across zero: the limit holds on both axes and
  // concerns the span, not the largest coordinate.
  EXPECT_EQ(union_shapes(Shapes{rect(0, -reach, 5, reach + 1)}), too_big);
  // The answer would be only the 10 by 10 square; it is the inputs' span that decides.
  EXPECT_EQ(intersect_shapes(Shapes{everything}, Shapes{small}), too_big);
  EXPECT_EQ(subtract_shapes(Shapes{everything}, Shapes{small}), too_big);
  // Each operand fits alone; together they do not.
  EXPECT_EQ(subtract_shapes(Shapes{rect(min64, 0, min64 + 10, 10)},
                            Shapes{rect(max64 - 10, 0, max64, 10)}),
            too_big);
}

TEST(Conversions, FlattenTakesOutlineThenHolesInOrder) {
  // A hole of one point and a hole of none: flattening keeps both, since it neither cleans nor
  // skips rings.
  const Shape a{Ring{{0, 0}, {1, 0}, {1, 1}}, {Ring{{5, 5}}, Ring{}}};
  const Shape b{Ring{{9, 9}}, {}};
  const std::vector<Ring> rings = flatten_shapes(Shapes{a, b});
  EXPECT_EQ(rings, (std::vector<Ring>{a.outline, Ring{{5, 5}}, Ring{}, b.outline}));
}

TEST(Conversions, PolygonBecomesOrientedShape) {
  EXPECT_FALSE(shape_from_polygon(std::vector<Ring>{}));
  const Ring cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  const Ring ccw_hole{{2, 2}, {4, 2}, {4, 4}};
  const auto shape = shape_from_polygon(std::vector<Ring>{cw, ccw_hole});
  ASSERT_TRUE(shape);
  // Compared without canonical, so the starting corner must also be the one orient_ring gives.
  EXPECT_EQ(shape->outline, orient_ring(cw, true));
  ASSERT_EQ(shape->holes.size(), 1u);
  EXPECT_EQ(shape->holes[0], orient_ring(ccw_hole, false));
}

}  // namespace
}  // namespace plyfold::geom
