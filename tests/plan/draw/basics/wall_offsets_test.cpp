/*
 * Follows the chain that moves ring corners and wall pieces sideways: edges get scaled normals,
 * and those normals shift corners and pieces by a distance. Openings are first tied to the edge
 * they lie on, since that index selects the normal. Edge i runs from corner i to the next one, the
 * last edge closes the ring, and normals must be listed in that same order. Several tests feed
 * ring_edge_normals straight into the shifting functions, so a changed sign or order there fails
 * in more than one place.
 */
#include "plan/draw/basics/wall_offsets.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

#include "plan/draw/basics/draw_orders.hpp"

namespace plyfold::plan::draw {
namespace {

using base::u128;
using geom::PlanPoint;

// Normals are whole numbers with this value standing for length 1. The literal 52428 and -39321
// below are 4/5 and -3/5 of 65,536, so they hold only while the unit has that value.
constexpr std::int64_t unit = normal_unit;

const std::vector<PlanPoint> ccw_square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<PlanPoint> cw_square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

// The two checks bracket the root without overflow: for 99 the root is 9, since 81 is not above 99
// and 99 / 10 is 9, less than 10.
TEST(IsqrtWide, FloorRootContract) {
  const u128 all = ~u128{0};
  for (const u128 v : {u128{0}, u128{1}, u128{2}, u128{1} << 64, all, all - 1, u128{99}}) {
    const u128 r = isqrt_wide(v);
    EXPECT_LE(r * r, v);
    // (r + 1)² may pass 2^128: compare r + 1 with v / (r + 1) instead.
    EXPECT_GT(r + 1, v / (r + 1));
  }
  EXPECT_EQ(isqrt_wide(u128{1} << 64), 1ULL << 32);
  EXPECT_EQ(isqrt_wide(all), std::numeric_limits<std::uint64_t>::max());
}

TEST(RingEdgeNormals, OutwardWhicheverWayTheRingTurns) {
  const std::vector<PlanVector> ccw = ring_edge_normals(ccw_square, false);
  const std::vector<PlanVector> want_ccw{{0, -unit}, {unit, 0}, {0, unit}, {-unit, 0}};
  EXPECT_EQ(ccw, want_ccw);
  // The same square clockwise: left, top, right, bottom.
  const std::vector<PlanVector> cw = ring_edge_normals(cw_square, false);
  const std::vector<PlanVector> want_cw{{-unit, 0}, {0, unit}, {unit, 0}, {0, -unit}};
  EXPECT_EQ(cw, want_cw);
  // Inward flips every one.
  const std::vector<PlanVector> in = ring_edge_normals(ccw_square, true);
  const std::vector<PlanVector> want_in{{0, unit}, {-unit, 0}, {0, -unit}, {unit, 0}};
  EXPECT_EQ(in, want_in);
}

// With positive set, an edge (dx, dy) gives (dy, -dx) scaled to the unit: (3, 4) has length 5 and
// gives (4, -3) × 65,536 / 5. A zero-length edge yields a zero normal but keeps its place, so
// indices still match the edges. The last case asks for edges 2 to 8 of a triangle and gets edge 2
// alone.
TEST(EdgeUnitNormals, Table) {
  struct Case {
    std::string_view name;
    std::vector<PlanPoint> ring;
    std::size_t first, end;
    bool positive;
    std::vector<PlanVector> want;
  };
  const Case cases[] = {
      {"a 3-4-5 edge truncates toward zero",
       {{0, 0}, {3, 4}, {0, 10}},
       0,
       1,
       true,
       {{52428, -39321}}},
      {"the other turn gives the other side",
       {{0, 0}, {3, 4}, {0, 10}},
       0,
       1,
       false,
       {{-52428, 39321}}},
      {"a zero-length edge", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 1, 2, true, {{0, 0}}},
      {"a range past the ring stops at its end",
       {{0, 0}, {10, 0}, {0, 10}},
       2,
       9,
       true,
       {{-unit, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(edge_unit_normals(c.ring, c.first, c.end, c.positive), c.want);
  }
}

// The list already in the vector stays first, so the new lists start at index 1; a caller reusing
// a vector must allow for that offset.
TEST(RingEdgeNormals, AppendsOneListPerRing) {
  std::vector<std::vector<PlanVector>> normals{{{1, 2}}};
  const NormalRing rings[] = {{ccw_square, false}, {cw_square, true}};
  ring_edge_normals(rings, normals);
  ASSERT_EQ(normals.size(), 3U);
  EXPECT_EQ(normals[1], ring_edge_normals(ccw_square, false));
  EXPECT_EQ(normals[2], ring_edge_normals(cw_square, true));
}

// The expected corners fit a mitre of d × (n1 + n2) × unit / S, where n1 and n2 are the normals of
// the incoming and outgoing edges and S is unit² plus their dot product. S nears zero as the edges
// fold back, and the mitre then runs far out: at 150 degrees with d = 10 it would reach about 37
// along x. That corner takes the outgoing normal alone instead: 10 + 5 is 15, and 8.66 truncates
// to 8.
TEST(OffsetRingCorners, Table) {
  struct Case {
    std::string_view name;
    std::vector<PlanPoint> corners;
    std::vector<PlanVector> normals;
    units::Length d;
    std::vector<PlanPoint> want;
  };
  const Case cases[] = {
      {"square mitres of a counter-clockwise square",
       ccw_square,
       ring_edge_normals(ccw_square, false),
       3,
       {{-3, -3}, {13, -3}, {13, 13}, {-3, 13}}},
      {"a flagged ring moves inward",
       ccw_square,
       ring_edge_normals(ccw_square, true),
       3,
       {{3, 3}, {7, 3}, {7, 7}, {3, 7}}},
      {"coinciding corners: S = 2^32, each end moves by the other edge's normal",
       {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
       ring_edge_normals(std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
                         false),
       3,
       {{-3, -3}, {10, -3}, {13, 0}, {13, 13}, {-3, 13}}},
      {"doubling back: S = 0 takes the outgoing normal, no division",
       {{0, 0}, {10, 0}, {20, 0}},
       {{0, unit}, {0, -unit}, {0, 0}},
       4,
       {{0, 4}, {10, -4}, {20, -4}}},
      {"normals 150 degrees apart are bevelled at the corner between them",
       {{0, 0}, {10, 0}, {20, 0}},
       {{0, -unit}, {32768, 56756}, {0, 0}},
       10,
       {{0, -10}, {15, 8}, {25, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(offset_ring_corners(c.corners, c.normals, c.d, 0, c.corners.size()), c.want);
  }
}

// The range 1 to 2 returns one corner, yet the full corner and normal lists are passed, because
// corner 1 also needs the normal of edge 0.
TEST(OffsetRingCorners, LowerRightCornerMovesByDAndMinusD) {
  const std::vector<PlanPoint> moved =
      offset_ring_corners(ccw_square, ring_edge_normals(ccw_square, false), 64, 1, 2);
  const std::vector<PlanPoint> want{{10 + 64, -64}};
  EXPECT_EQ(moved, want);
}

// A piece's middle field is its edge index. Index 9 has no normal in a list of four, so that piece
// is dropped rather than drawn unshifted; the trailing pieces come after those of the rings.
TEST(ShiftedWallPieces, EachPieceByItsEdgesNormal) {
  const std::vector<PlanVector> normals = ring_edge_normals(ccw_square, false);
  const std::vector<WallPiece> pieces{
      {{2, 0}, 0, {5, 0}}, {{10, 2}, 1, {10, 4}}, {{0, 0}, 9, {1, 1}}};
  const std::vector<WallPiece> trailing{{{3, 10}, 2, {1, 10}}};
  const PieceRing rings[] = {{normals, pieces}};
  const std::vector<Segment> want{{{2, -2}, {5, -2}}, {{12, 2}, {12, 4}}, {{3, 12}, {1, 12}}};
  EXPECT_EQ(shifted_wall_pieces(rings, {normals, trailing}, 2), want);
}

// The search runs from strict to loose: an edge equal to the wall, then an edge the wall lies
// along, then an edge holding the ends. In the fourth case the wall at y = -5 fits nothing, and
// the ends at x = 0 pick edge 3.
TEST(EdgeOfRingForSegment, ThreeStepSearch) {
  const std::vector<PlanPoint> outline{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  struct Case {
    std::string_view name;
    PointPair wall, ends;
    std::optional<std::size_t> want;
  };
  const Case cases[] = {
      {"an edge equal to the wall", {{100, 0}, {100, 50}}, {{100, 10}, {100, 20}}, 1},
      {"either way round", {{0, 50}, {100, 50}}, {{10, 50}, {20, 50}}, 2},
      {"the wall lies along an edge", {{20, 0}, {80, 0}}, {{30, 0}, {40, 0}}, 0},
      {"only the ends lie on an edge", {{0, -5}, {200, -5}}, {{0, 10}, {0, 20}}, 3},
      {"nothing holds it", {{0, -5}, {200, -5}}, {{10, -5}, {20, -5}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(edge_of_ring_for_segment(outline, c.wall, c.ends), c.want);
  }
}

TEST(OpeningPieces, PlacedDoorsFirstThenWindows) {
  const std::vector<PlanPoint> outline{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  PlanDoor placed;
  placed.wall_start = {100, 0};
  placed.wall_end = {100, 50};
  placed.span = PointPair{{100, 10}, {100, 30}};
  PlanDoor unplaced = placed;
  unplaced.span.reset();
  // At x = 500 neither its wall nor its span lies on an edge of the outline, so the edge search
  // finds nothing and the door yields no piece.
  PlanDoor off_the_room = placed;
  off_the_room.wall_start = {500, 0};
  off_the_room.wall_end = {500, 50};
  off_the_room.span = PointPair{{500, 10}, {500, 30}};
  PlacedSpan window;
  window.wall_start = {0, 0};
  window.wall_end = {100, 0};
  window.start = {20, 0};
  window.end = {60, 0};
  const std::vector<PlanDoor> doors{unplaced, off_the_room, placed};
  const std::vector<PlacedSpan> windows{window};
  const std::vector<WallPiece> want{{{100, 10}, 1, {100, 30}}, {{20, 0}, 0, {60, 0}}};
  EXPECT_EQ(opening_pieces(doors, windows, outline), want);
}

// The normals hold two entries for three edges and no list at all for the empty second ring. The
// edge without an entry gets a zero normal instead of being left out.
TEST(RingEdges, WithNormalsAndRanges) {
  const std::vector<PlanPoint> triangle{{0, 0}, {10, 0}, {0, 10}};
  const NormalRing rings[] = {{triangle, false}, {{}, false}};
  const std::vector<std::vector<PlanVector>> normals{{{0, -unit}, {1, 1}}};
  const std::vector<EdgeWithNormal> want{{{0, 0}, {10, 0}, 0, {0, -unit}},
                                         {{10, 0}, {0, 10}, 0, {1, 1}},
                                         {{0, 10}, {0, 0}, 0, {0, 0}}};
  EXPECT_EQ(ring_edges_with_normals(rings, normals), want);

  // Edge 2 is the closing one, from the last corner back to the first. A range starting past the
  // ring gives no edges, and a single point is its own next corner, so it gives one edge of no
  // length.
  const std::vector<Segment> last_two{{{10, 0}, {0, 10}}, {{0, 10}, {0, 0}}};
  EXPECT_EQ(ring_edges(triangle, 1, 3), last_two);
  EXPECT_TRUE(ring_edges(triangle, 3, 5).empty());
  const std::vector<PlanPoint> one{{4, 4}};
  const std::vector<Segment> degenerate{{{4, 4}, {4, 4}}};
  EXPECT_EQ(ring_edges(one, 0, 1), degenerate);
}

// The end is compared before the flag, so a span ending at 5 comes first despite its flag of 9.
// Equal spans must compare false, as standard sorting requires. The start needs its full 128 bits:
// -(2^100) cut to 64 bits would be 0 and would tie with the other span.
TEST(WallSpanOrder, StartEndFlagThenIndex) {
  using base::i128;
  const WallSpan a{0, 10, 1, 5};
  EXPECT_TRUE(wall_span_order({0, 5, 9, 9}, a));
  EXPECT_TRUE(wall_span_order({0, 10, 0, 9}, a));
  EXPECT_TRUE(wall_span_order({0, 10, 1, 4}, a));
  EXPECT_FALSE(wall_span_order(a, a));
  EXPECT_TRUE(wall_span_order({-(i128{1} << 100), 0, 0, 0}, {0, 0, 0, 0}));
  EXPECT_TRUE(wall_stretch_order({0, 10, 0, 9}, a));
}

}  // namespace
}  // namespace plyfold::plan::draw
