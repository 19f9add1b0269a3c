/*
 * Checks the geometry cached for telling whether two rooms overlap as one is shifted against the
 * other. A room's floor is cut into rectangles, trapezoids, shapes, and cover and inner boxes. An
 * entry holds these beside the room's bounds, and a separate builder call fills each of them. The
 * pair grid then turns two entries into blocks of shifts, filed in buckets along y. An entry
 * points at its room instead of owning it, so the tests keep rooms in named locals that outlive
 * their entries. Several cases use kMin and kMax, where sums and differences can leave the 64-bit
 * range.
 */
#include "plan/rooms/overlap_cache.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geom/boolean.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/overlap_fixtures.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan {
namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;
using geom::Shape;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

using test::rect;
using test::room_of;

// An L: a strip 320 wide and 96 high, with an arm 96 wide rising to 320.
const Ring kEll{{0, 0}, {320, 0}, {320, 96}, {96, 96}, {96, 320}, {0, 320}};
// A rectangle with its top right corner cut off by one slanted wall.
const Ring kCutCorner{{0, 0}, {320, 0}, {320, 200}, {200, 320}, {0, 320}};
const Ring kTriangle{{0, 0}, {300, 0}, {100, 250}};
// The diagonals cross at (50, 50), which is not a corner, so slabs cut at corner heights do not
// separate the crossing.
const Ring kBowTie{{0, 0}, {100, 100}, {100, 0}, {0, 100}};

std::vector<Shape> box_shapes(const std::vector<PlanBox>& boxes) {
  std::vector<Shape> out;
  for (const PlanBox& b : boxes) {
    out.push_back(geom::shape_from_outline(rect(b.min_x, b.min_y, b.max_x, b.max_y)));
  }
  return out;
}

// Overlapping shapes count twice, so this is a true floor area only for disjoint shapes. The
// callers here just compare it with zero.
i128 total_area(const std::vector<Shape>& shapes) {
  i128 sum = 0;
  for (const Shape& s : shapes) sum += geom::shape_area(s);
  return sum;
}

// ---- rectangles ----

TEST(PlanOverlapCacheRectangles, RectilinearFloorsCutIntoBands) {
  EXPECT_EQ(floor_rectangles(room_of(rect(0, 0, 100, 50))),
            (std::vector<PlanBox>{{0, 0, 100, 50}}));
  // The cut runs at the notch height, y = 96: full width below, only the arm above. Bands come
  // lowest first, and boxes within a band from left to right.
  EXPECT_EQ(floor_rectangles(room_of(kEll)),
            (std::vector<PlanBox>{{0, 0, 320, 96}, {0, 96, 96, 320}}));
  // The hole splits the middle band; nothing is laid over the hole.
  EXPECT_EQ(floor_rectangles(room_of(rect(0, 0, 300, 300), {rect(100, 100, 200, 200)})),
            (std::vector<PlanBox>{
                {0, 0, 300, 100}, {0, 100, 100, 200}, {200, 100, 300, 200}, {0, 200, 300, 300}}));
  // Closets and doorways come after the main rings, one ring at a time.
  EXPECT_EQ(floor_rectangles(room_of(rect(0, 0, 100, 100), {}, {rect(100, 0, 150, 40)},
                                     {rect(100, 40, 110, 60)})),
            (std::vector<PlanBox>{{0, 0, 100, 100}, {100, 0, 150, 40}, {100, 40, 110, 60}}));
}

// One unsuitable ring spoils the whole room: the last two cases have a plain square as main ring
// and fail through the closet alone. A room with no corners also gives nullopt, not an empty list.
TEST(PlanOverlapCacheRectangles, NoneForSlantsAndShortRings) {
  EXPECT_EQ(floor_rectangles(room_of(kCutCorner)), std::nullopt);
  EXPECT_EQ(floor_rectangles(room_of({{0, 0}, {100, 0}})), std::nullopt);
  EXPECT_EQ(floor_rectangles(room_of({})), std::nullopt);
  EXPECT_EQ(floor_rectangles(room_of(rect(0, 0, 100, 100), {}, {{{0, 0}, {5, 5}}})), std::nullopt);
  EXPECT_EQ(floor_rectangles(room_of(rect(0, 0, 100, 100), {}, {kTriangle})), std::nullopt);
}

// ---- trapezoids ----

TEST(PlanOverlapCacheTrapezoids, OnePerSlabWithTheSlantedWallListed) {
  const auto traps = floor_trapezoids(room_of(kCutCorner));
  ASSERT_TRUE(traps.has_value());
  const Segment left{{0, 320}, {0, 0}};
  const Segment right_low{{320, 0}, {320, 200}};
  const Segment slant{{320, 200}, {200, 320}};
  // Corner heights 0, 200 and 320 give two slabs. Trapezoids keep whole walls, not pieces clipped
  // to the slab, so `left` spans 0..320 and bounds both. Walls also keep the ring's direction,
  // which is why `left` runs downward.
  EXPECT_EQ(traps->trapezoids,
            (std::vector<FloorTrapezoid>{{left, 0, 200, right_low}, {left, 200, 320, slant}}));
  EXPECT_EQ(traps->slanted, std::vector<Segment>{slant});
}

TEST(PlanOverlapCacheTrapezoids, NoneForHolesShortRingsAndCrossingRings) {
  // The same room does give rectangles, so a missing trapezoid list says nothing about the other
  // forms of the floor.
  const PlanRoom holed = room_of(rect(0, 0, 300, 300), {rect(100, 100, 200, 200)});
  EXPECT_EQ(floor_trapezoids(holed), std::nullopt);
  EXPECT_TRUE(floor_rectangles(holed).has_value());
  EXPECT_EQ(floor_trapezoids(room_of({{0, 0}, {100, 0}})), std::nullopt);
  EXPECT_EQ(floor_trapezoids(room_of(kBowTie)), std::nullopt);
  EXPECT_EQ(floor_trapezoids(room_of(rect(0, 0, 100, 100), {}, {kBowTie})), std::nullopt);
}

// ---- covers and inner rectangles ----

TEST(PlanOverlapCacheCover, RectangleHasOneCoverAndOneInnerAnInchIn) {
  const CoverAndInner c = floor_cover_and_inner(room_of(rect(0, 0, 100, 50)));
  EXPECT_EQ(c.cover, (std::vector<PlanBox>{{0, 0, 100, 50}}));
  // An inch is 16 units: 0 + 16 = 16, 100 - 16 = 84 and 50 - 16 = 34.
  EXPECT_EQ(c.inner, (std::vector<PlanBox>{{16, 16, 84, 34}}));
}

TEST(PlanOverlapCacheCover, NarrowRoomsHaveNoInnerUnder34Wide) {
  struct Case {
    std::int64_t width;
    std::size_t inner;
  };
  // Taking 16 off both sides leaves widths of 0, 1, 2 and 3. A box 1 wide is dropped like an empty
  // one, so the limit lies at 2. The height of 200 leaves plenty, so width alone decides.
  for (const Case c : {Case{32, 0}, Case{33, 0}, Case{34, 1}, Case{35, 1}}) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(floor_cover_and_inner(room_of(rect(0, 0, c.width, 200))).inner.size(), c.inner);
  }
}

TEST(PlanOverlapCacheCover, BowTieIsCoveredByOneBoxPerSlab) {
  const CoverAndInner c = floor_cover_and_inner(room_of(kBowTie));
  // A crossing ring gets no trapezoids but still needs a cover. Its corners lie only at y 0 and
  // 100, so there is one slab, and its box takes the full reach of the walls even though the floor
  // narrows to a point halfway up.
  EXPECT_EQ(c.cover, (std::vector<PlanBox>{{0, 0, 100, 100}}));
}

// The cover may be too large and the inner boxes too small, but not the reverse. Floors whose
// covers stay apart cannot overlap, while inner boxes that overlap prove that the floors do.
TEST(PlanOverlapCacheCover, CoverHoldsTheFloorAndInnerLiesInsideIt) {
  const std::vector<PlanRoom> rooms = {
      room_of(kEll),
      room_of(kCutCorner),
      room_of(kTriangle),
      room_of(rect(0, 0, 600, 400), {{{200, 100}, {400, 120}, {300, 300}}}),
      room_of({{0, 0}, {500, 37}, {613, 411}, {250, 333}, {-77, 290}}, {}, {rect(500, 37, 560, 90)},
              {{{0, 0}, {-40, -30}, {-10, -60}}}),
  };
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Shape> floor = moved_room_floor_shapes(rooms[i], 0, 0);
    const CoverAndInner c = floor_cover_and_inner(rooms[i]);
    // Floor minus cover leaves nothing when the cover holds the floor. The next check swaps the
    // roles to show that no inner box sticks out.
    EXPECT_EQ(total_area(geom::subtract_shapes(floor, box_shapes(c.cover)).value()), 0);
    EXPECT_EQ(total_area(geom::subtract_shapes(box_shapes(c.inner), floor).value()), 0);
    // An empty inner list would pass the containment check without testing anything.
    EXPECT_FALSE(c.inner.empty());
  }
}

// The arm stops at x = 96 - 16 = 80 and the strip at y = 80, both an inch from the notch walls.
// The arm comes first although it starts higher, because boxes are ordered by x range before y.
TEST(PlanOverlapCacheCover, InnerBandsJoinUpwardAndKeepAnInchFromWalls) {
  // The L's arm is cut into three bands by the lines an inch either side
  // of the notch's height; they come back as one box.
  EXPECT_EQ(floor_cover_and_inner(room_of(kEll)).inner,
            (std::vector<PlanBox>{{16, 80, 80, 304}, {16, 16, 304, 80}}));
}

// ---- entries and floors ----

TEST(PlanOverlapCacheEntry, BoundsCoverEveryRingAndNoCornersGiveNone) {
  const PlanRoom room = room_of(rect(0, 0, 100, 100), {rect(-5, 10, 20, 20)},
                                {rect(100, 0, 150, 40)}, {{{0, 0}, {0, -30}, {10, -30}}});
  const OverlapEntry entry = make_overlap_entry(room);
  // Each side comes from a different ring: -5 from the hole, which counts even where it leaves the
  // floor, -30 from the doorway, 150 from the closet and 100 from the main ring.
  EXPECT_EQ(entry.bounds, (PlanBox{-5, -30, 150, 100}));
  EXPECT_EQ(entry.room, &room);
  EXPECT_FALSE(entry.rectangles.built);
  EXPECT_FALSE(entry.floor_shapes.built);
  EXPECT_FALSE(entry.cover_and_inner.built);
  EXPECT_FALSE(entry.trapezoids.built);
  const PlanRoom empty;
  EXPECT_EQ(make_overlap_entry(empty).bounds, std::nullopt);
}

TEST(PlanOverlapCacheEntry, BuildersFillOnceAndKeep) {
  const PlanRoom room = room_of(kCutCorner);
  OverlapEntry entry = make_overlap_entry(room);
  build_trapezoids(entry);
  build_rectangles(entry);
  build_floor_shapes(entry);
  build_cover_and_inner(entry);
  EXPECT_TRUE(entry.trapezoids.built && entry.rectangles.built && entry.floor_shapes.built &&
              entry.cover_and_inner.built);
  // Built and empty are different states: this room has a slanted wall and so no rectangles, yet
  // the flag is set and nullopt is the stored answer.
  EXPECT_EQ(entry.rectangles.value, std::nullopt);
  EXPECT_EQ(entry.floor_shapes.value, moved_room_floor_shapes(room, 0, 0));
  // Spoiling the stored value reveals a rebuild. The cover stays empty, so a built value does not
  // follow later changes to the room.
  entry.cover_and_inner.value.cover.clear();
  build_cover_and_inner(entry);
  EXPECT_TRUE(entry.cover_and_inner.value.cover.empty());
}

TEST(PlanOverlapCacheFloor, ShapesInOrderMovedAndClamped) {
  const PlanRoom room = room_of(rect(0, 0, 100, 100), {{{10, 10}, {20, 10}, {20, 20}}},
                                {rect(100, 0, 150, 40)}, {rect(100, 40, 110, 60)});
  const std::vector<Shape> shapes = moved_room_floor_shapes(room, 5, -7);
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].outline, (Ring{{5, -7}, {105, -7}, {105, 93}, {5, 93}}));
  ASSERT_EQ(shapes[0].holes.size(), 1u);
  // The hole goes in turning the same way as the outline and must come out with a sum that is not
  // positive, so its corner order has to be reversed.
  EXPECT_LE(geom::shoelace_sum(shapes[0].holes[0]), 0);
  EXPECT_EQ(shapes[1].outline, (Ring{{105, -7}, {155, -7}, {155, 33}, {105, 33}}));
  EXPECT_EQ(shapes[2].outline, (Ring{{105, 33}, {115, 33}, {115, 53}, {105, 53}}));

  // Coordinates are clamped one by one, so a shape can shrink: -100 + kMax fits, 100 + kMax is
  // held at kMax, and the width drops from 200 to 100.
  EXPECT_EQ(moved_room_floor_shapes(room_of(rect(-100, 0, 100, 100)), kMax, 0)[0].outline,
            (Ring{{kMax - 100, 0}, {kMax, 0}, {kMax, 100}, {kMax - 100, 100}}));
  EXPECT_EQ(moved_room_floor_shapes(room_of(rect(-100, -50, 100, 50)), 0, kMin)[0].outline,
            (Ring{{-100, kMin}, {100, kMin}, {100, kMin + 50}, {-100, kMin + 50}}));
}

// ---- segments and rings ----

TEST(PlanOverlapCacheSegments, MeetWhenCrossingOrTouching) {
  struct Case {
    Segment s;
    Segment t;
    bool meet;
  };
  // Touching counts as meeting, at an end or along a wall. The fourth pair lies on one line with a
  // gap from 10 to 11, so being collinear is not enough.
  const Case cases[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 9}}, true},
      {{{0, 0}, {10, 0}}, {{10, 0}, {20, 5}}, true},
      {{{0, 0}, {10, 0}}, {{11, 0}, {20, 0}}, false},
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false},
      {{{kMin, kMin}, {kMax, kMax}}, {{kMin, kMax}, {kMax, kMin}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segments_meet(c.s, c.t), c.meet);
    EXPECT_EQ(segments_meet(c.t, c.s), c.meet);
  }
}

TEST(PlanOverlapCacheSegments, RingSelfCrossingSkipsNeighbours) {
  EXPECT_FALSE(ring_self_crosses(rect(0, 0, 10, 10)));
  // In a triangle each wall neighbours both others, and their shared corners must not count as
  // crossings.
  EXPECT_FALSE(ring_self_crosses(Ring{{0, 0}, {10, 0}, {5, 5}}));
  EXPECT_TRUE(ring_self_crosses(kBowTie));
  // Two squares touching at a corner, walked as one ring.
  EXPECT_TRUE(ring_self_crosses(
      Ring{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}));
  EXPECT_FALSE(ring_self_crosses(Ring{}));
}

// ---- pair grids ----

TEST(PlanOverlapCachePairGrid, StepAndBucketCountFollowTheRange) {
  const PlanRoom a = room_of(rect(0, 0, 100, 100));
  const PlanRoom b = room_of(rect(500, 0, 600, 100));
  struct Case {
    std::int64_t low;
    std::int64_t high;
    std::int64_t step;
    std::size_t buckets;
  };
  // The expected numbers fit a step of range / 32 but at least 64, with range / step + 1 buckets:
  // 6400 / 32 = 200 and 6400 / 200 + 1 = 33. A reversed range still gets one bucket.
  for (const Case c : {Case{-320, 320, 64, 11}, Case{0, 6400, 200, 33}, Case{7, 7, 64, 1},
                       Case{0, 2047, 64, 32}, Case{5, -5, 64, 1}}) {
    std::vector<OverlapEntry> moving{make_overlap_entry(a)};
    std::vector<OverlapEntry> other{make_overlap_entry(b)};
    // Each case needs a fresh slot, since a filled one is left alone.
    std::optional<PairGrid> slot;
    build_pair_grid(slot, moving, other, 0, 0, c.low, c.high);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->step, c.step);
    EXPECT_EQ(slot->buckets.size(), c.buckets);
  }
}

TEST(PlanOverlapCachePairGrid, BlocksGoToTheBucketsTheyReach) {
  const PlanRoom a = room_of(rect(0, 0, 100, 100));
  const PlanRoom b = room_of(rect(500, 300, 600, 400));
  std::vector<OverlapEntry> moving{make_overlap_entry(a)};
  std::vector<OverlapEntry> other{make_overlap_entry(b)};
  std::optional<PairGrid> slot;
  build_pair_grid(slot, moving, other, 0, 0, 0, 640);
  ASSERT_TRUE(slot.has_value());
  // The y shifts come first: 300 - 100 = 200 to 400 - 0 = 400, then x from 500 - 100 = 400 to 600
  // - 0 = 600. At the end values the rooms only touch, so the ends are excluded.
  const PairBlock block{200, 400, 400, 600};
  // Offsets 201..399 reach buckets 3 (192..255) to 6 (384..447).
  for (std::size_t k = 0; k < slot->buckets.size(); ++k) {
    SCOPED_TRACE(k);
    const bool held = k >= 3 && k <= 6;
    EXPECT_EQ(slot->buckets[k], held ? std::vector<PairBlock>{block} : std::vector<PairBlock>{});
  }
  // A filled slot stays as it is.
  slot->buckets.clear();
  build_pair_grid(slot, moving, other, 0, 0, 0, 640);
  EXPECT_TRUE(slot->buckets.empty());
}

TEST(PlanOverlapCachePairGrid, BlocksBelowGoFirstAboveGoNowhereAndPolygonsUseInner) {
  const PlanRoom a = room_of(rect(0, 0, 100, 100));
  const PlanRoom below = room_of(rect(0, -1000, 100, -900));
  const PlanRoom above = room_of(rect(0, 5000, 100, 5100));
  std::vector<OverlapEntry> moving{make_overlap_entry(a)};
  std::vector<OverlapEntry> other{make_overlap_entry(below), make_overlap_entry(above)};
  std::optional<PairGrid> low_slot;
  build_pair_grid(low_slot, moving, other, 0, 0, 0, 640);
  // This block spans y shifts -1100 to -900, below the range 0..640, yet it is filed in the first
  // bucket.
  EXPECT_EQ(low_slot->buckets[0].size(), 1u);
  std::optional<PairGrid> high_slot;
  // Index 1 picks the room above, whose shifts 4900 to 5100 lie past the last bucket.
  build_pair_grid(high_slot, moving, other, 0, 1, 0, 640);
  for (const auto& bucket : high_slot->buckets) EXPECT_TRUE(bucket.empty());

  const PlanRoom tri = room_of(kTriangle);
  std::vector<OverlapEntry> polygon{make_overlap_entry(tri)};
  std::optional<PairGrid> slot;
  build_pair_grid(slot, moving, polygon, 0, 0, -640, 640);
  // The triangle has no rectangles, so the grid build falls back on inner boxes and fills them in
  // the caller's entry as it goes.
  EXPECT_TRUE(polygon[0].cover_and_inner.built);
  std::size_t blocks = 0;
  for (const auto& bucket : slot->buckets) blocks += bucket.size();
  EXPECT_GT(blocks, 0u);
}

// ---- exact edges and sort orders ----

TEST(PlanOverlapExactEdge, RoundsDownAndUpExactly) {
  const Segment e{{0, 0}, {10, 3}};
  EXPECT_EQ(edge_x_floor(e, 1), 3);
  EXPECT_EQ(edge_x_ceil(e, 1), 4);
  EXPECT_EQ(edge_x_floor(e, 3), 10);
  EXPECT_EQ(edge_x_ceil(e, 3), 10);
  const Segment down{{0, 3}, {-10, 0}};
  // The edge is at x = -3.33 here, so rounding down must give -4; plain integer division would cut
  // it to -3.
  EXPECT_EQ(edge_x_floor(down, 2), -4);
  EXPECT_EQ(edge_x_ceil(down, 2), -3);
  // A level wall has no single x at its height, hence no answer.
  EXPECT_EQ(edge_x_floor(Segment{{0, 5}, {9, 5}}, 5), std::nullopt);
  // Past the 64-bit range along the line's continuation.
  EXPECT_EQ(edge_x_floor(Segment{{kMax - 1, 0}, {kMax, 1}}, 2), std::nullopt);
  const Segment huge{{kMin, kMin}, {kMax, kMax}};
  EXPECT_EQ(edge_x_floor(huge, 0), 0);
  // Both y and x are passed doubled, so half positions stay whole numbers: y 1 and x 0 below mean
  // height 0.5, where this edge is at 0.5, right of 0.
  EXPECT_EQ(edge_x_compare_doubled(huge, 0, 0), 0);
  EXPECT_EQ(edge_x_compare_doubled(huge, 1, 0), 1);
  EXPECT_EQ(edge_x_compare_doubled(e, 2, 6), 1);   // 3.33 > 3
  EXPECT_EQ(edge_x_compare_doubled(e, 1, 6), -1);  // 1.67 < 3
  EXPECT_EQ(edge_x_compare_doubled(e, 3, 10), 0);  // at y 1.5 the edge is at 5
}

TEST(PlanOverlapSortOrders, BandEdgesByExactMiddleTiesKeepOrder) {
  // Both cross the middle of band 0..10 at x = 5.
  const Segment a{{0, 0}, {10, 10}};
  const Segment b{{10, 0}, {0, 10}};
  EXPECT_FALSE(band_edge_order(a, b, 0, 10));
  EXPECT_FALSE(band_edge_order(b, a, 0, 10));
  // Starting from b, a shows that the sort is stable: a tie leaves the given order.
  std::vector<Segment> edges{b, a};
  sort_band_edges(edges, 0, 10);
  EXPECT_EQ(edges, (std::vector<Segment>{b, a}));
  // x at the middle 4.5 against 5, neither whole... the first is.
  const Segment c{{4, 0}, {5, 10}};
  const Segment d{{5, 10}, {5, 0}};
  EXPECT_TRUE(band_edge_order(c, d, 0, 10));
  EXPECT_FALSE(band_edge_order(d, c, 0, 10));
  // Extreme coordinates still compare exactly.
  const Segment far_left{{kMin, kMin}, {kMin + 1, kMax}};
  const Segment far_right{{kMax - 1, kMax}, {kMax, kMin}};
  EXPECT_TRUE(band_edge_order(far_left, far_right, kMin, kMax));
  EXPECT_FALSE(band_edge_order(far_right, far_left, kMin, kMax));
}

TEST(PlanOverlapSortOrders, BoxesJoinUpwardAndIntervalsMerge) {
  // The first two boxes share x 0..5 and meet at y = 10, so they join. The box at y 30 has the
  // same x range but starts above a gap, and the one ending at x = 6 differs in width.
  EXPECT_EQ(join_boxes_upward({{0, 10, 5, 20}, {0, 0, 5, 10}, {0, 20, 6, 30}, {0, 30, 5, 40}}),
            (std::vector<PlanBox>{{0, 0, 5, 20}, {0, 30, 5, 40}, {0, 20, 6, 30}}));
  EXPECT_TRUE(join_boxes_upward({}).empty());
  std::vector<Interval> points{{3, 4}, {1, 9}, {1, 2}};
  sort_points_xy(points);
  EXPECT_EQ(points, (std::vector<Interval>{{1, 2}, {1, 9}, {3, 4}}));
  // 0..5 and 5..7 share an end and merge, but 7 and 8 do not touch, even as neighbouring integers.
  EXPECT_EQ(merge_touching_intervals({{10, 12}, {0, 5}, {5, 7}, {8, 9}, {8, 20}}),
            (std::vector<Interval>{{0, 7}, {8, 20}}));
  std::vector<Interval> many;
  // Only seven different first values occur among 30 points, so the second value has to settle
  // many ties.
  for (std::int64_t i = 30; i > 0; --i) many.emplace_back(i % 7, i);
  sort_points_xy(many);
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

}  // namespace
}  // namespace plyfold::plan
