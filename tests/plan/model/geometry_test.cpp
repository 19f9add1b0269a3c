#include "plan/model/geometry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/model/coordinate_limits.hpp"
#include "plan/model/overlap_fixtures.hpp"

namespace plyfold::plan {
namespace {

using base::i128;
using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

using test::kSquare;
const Ring kSquareHole{{60, 60}, {100, 60}, {100, 100}, {60, 100}};
const Ring kEll{{0, 0}, {320, 0}, {320, 96}, {96, 96}, {96, 320}, {0, 320}};

// ---- round_to_inch ----

TEST(PlanGeometryRoundToInch, NearestInchHalvesAwayFromZeroAndSaturates) {
  struct Case {
    std::int64_t in;
    std::int64_t out;
  };
  const Case cases[] = {
      {0, 0},
      {7, 0},
      {-7, 0},
      {8, 16},
      {-8, -16},
      {23, 16},
      {24, 32},
      {-24, -32},
      {-9, -16},
      {160, 160},
      {kMax, kMax - 15},
      {kMax - 7, kMax - 15},
      {kMax - 8, kMax - 15},
      {kMin, -(kMax - 15)},
      {kMin + 7, -(kMax - 15)},
  };
  for (const Case& c : cases) EXPECT_EQ(round_to_inch(c.in), c.out) << c.in;
}

// ---- segments_intersect ----

struct SegmentCase {
  const char* what;
  PlanPoint p1, p2, q1, q2;
  bool meet;
};

TEST(PlanGeometrySegmentsIntersect, TouchingOverlappingAndApart) {
  const SegmentCase cases[] = {
      {"proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"shared end only", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true},
      {"shared end, collinear", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true},
      {"end on the other's middle", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true},
      {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
      {"collinear, one inside the other", {0, 0}, {10, 10}, {3, 3}, {4, 4}, true},
      {"collinear with a gap", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
      {"collinear diagonal with a gap", {0, 0}, {4, 4}, {5, 5}, {9, 9}, false},
      {"parallel, not collinear", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
      {"parallel diagonals", {0, 0}, {10, 10}, {1, 0}, {11, 10}, false},
      {"boxes touch at a corner only", {0, 0}, {10, 10}, {10, 0}, {20, -10}, false},
      {"boxes overlap, segments miss", {0, 0}, {10, 10}, {6, 0}, {10, 3}, false},
      {"a point on the segment", {0, 0}, {10, 10}, {5, 5}, {5, 5}, true},
      {"a point off the segment", {0, 0}, {10, 10}, {5, 6}, {5, 6}, false},
      {"two equal points", {3, 3}, {3, 3}, {3, 3}, {3, 3}, true},
      {"full-range diagonals cross", {kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}, true},
      // The cross products here need more than 127 bits; a 128-bit product
      // would overflow, so these check that the test stays exact.
      {"full-range near miss",
       {kMin, kMin},
       {kMax, kMax},
       {kMax, kMax - 1},
       {kMax, kMax - 2},
       false},
      {"full-range tight crossing",
       {kMin, kMin},
       {kMax, kMax},
       {kMax, kMax - 1},
       {kMax - 1, kMax},
       true},
      {"full-range end touch", {kMin, kMax}, {kMax, kMin}, {kMax, kMin}, {kMax, kMax}, true},
  };
  for (const SegmentCase& c : cases) {
    EXPECT_EQ(segments_intersect(c.p1, c.p2, c.q1, c.q2), c.meet) << c.what;
    // The answer does not depend on the order of the segments or their ends.
    EXPECT_EQ(segments_intersect(c.q2, c.q1, c.p2, c.p1), c.meet) << c.what << " (swapped)";
    EXPECT_EQ(segments_intersect(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.q1.x, c.q1.y, c.q2.x, c.q2.y),
              c.meet)
        << c.what << " (coordinates)";
  }
}

// ---- point_in_ring ----

struct RingCase {
  const char* what;
  PlanPoint point;
  bool inside;
};

TEST(PlanGeometryPointInRing, EdgesAndCornersAreInside) {
  const RingCase cases[] = {
      {"middle", {80, 80}, true},
      {"on the top edge", {80, 0}, true},
      {"on the left edge", {0, 37}, true},
      {"corner", {0, 0}, true},
      {"far corner", {160, 160}, true},
      {"just outside", {161, 80}, false},
      {"below", {80, 161}, false},
      {"extension right of a corner", {200, 0}, false},
      {"extension left of a corner", {-40, 0}, false},
      {"extension below a corner", {160, 400}, false},
  };
  for (const RingCase& c : cases) EXPECT_EQ(point_in_ring(kSquare, c.point), c.inside) << c.what;
}

TEST(PlanGeometryPointInRing, ExtensionOfAnEdgeIsDecidedByParity) {
  // The L's inner edge from (320, 96) to (96, 96) carries on past its corner
  // into the floor, and the edge from (96, 96) to (96, 320) carries on past
  // its corner out of the floor; neither extension is an edge.
  const RingCase cases[] = {
      {"inner edge carried into the floor", {50, 96}, true},
      {"inner edge carried out past the end", {96, 330}, false},
      {"on the inner corner", {96, 96}, true},
      {"in the notch", {200, 200}, false},
  };
  for (const RingCase& c : cases) EXPECT_EQ(point_in_ring(kEll, c.point), c.inside) << c.what;
}

TEST(PlanGeometryPointInRing, CornerAtThePointsHeight) {
  // The diamond's left and right corners have one edge above and one below
  // the line through them: each counts once.
  const Ring diamond{{100, 0}, {200, 100}, {100, 200}, {0, 100}};
  EXPECT_FALSE(point_in_ring(diamond, {-50, 100}));
  EXPECT_TRUE(point_in_ring(diamond, {50, 100}));
  EXPECT_TRUE(point_in_ring(diamond, {199, 100}));
  EXPECT_FALSE(point_in_ring(diamond, {201, 100}));

  // The triangle's apex has both edges below the line through it: it is
  // not a crossing, so a point left of it is outside.
  const Ring triangle{{0, 100}, {100, 0}, {200, 100}};
  EXPECT_FALSE(point_in_ring(triangle, {-50, 0}));
  EXPECT_TRUE(point_in_ring(triangle, {100, 0}));

  // A notch whose tip points up into the floor: left of the tip the line is
  // still inside.
  const Ring notched{{0, 0}, {200, 0}, {200, 100}, {150, 50}, {100, 100}, {0, 100}};
  EXPECT_TRUE(point_in_ring(notched, {120, 50}));
  EXPECT_TRUE(point_in_ring(notched, {20, 50}));
  EXPECT_FALSE(point_in_ring(notched, {150, 80}));
}

TEST(PlanGeometryPointInRing, EmptyAndDegenerateRings) {
  EXPECT_FALSE(point_in_ring(Ring{}, {0, 0}));
  // A one-corner ring has one edge of no length: its corner alone is on it.
  EXPECT_TRUE(point_in_ring(Ring{{5, 5}}, {5, 5}));
  EXPECT_FALSE(point_in_ring(Ring{{5, 5}}, {5, 6}));
  // Two corners: the edge there and back; points along it are on an edge.
  EXPECT_TRUE(point_in_ring(Ring{{0, 0}, {10, 10}}, {4, 4}));
  EXPECT_FALSE(point_in_ring(Ring{{0, 0}, {10, 10}}, {4, 5}));
}

TEST(PlanGeometryPointInRing, FullRangeCoordinates) {
  const Ring huge{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
  EXPECT_TRUE(point_in_ring(huge, {0, 0}));
  EXPECT_TRUE(point_in_ring(huge, {kMax, 0}));
  const Ring wedge{{kMin, kMin}, {kMax, kMax}, {kMin, kMax}};
  // Just off the long diagonal on either side: the products need the full
  // 128 unsigned bits.
  EXPECT_TRUE(point_in_ring(wedge, {kMax - 2, kMax - 1}));
  EXPECT_FALSE(point_in_ring(wedge, {kMax - 1, kMax - 2}));
  EXPECT_TRUE(point_in_ring(wedge, {kMin + 1, kMin + 2}));
  EXPECT_FALSE(point_in_ring(wedge, {kMin + 2, kMin + 1}));
  EXPECT_TRUE(point_in_ring(wedge, {0, 0}));  // on the diagonal
  EXPECT_TRUE(point_in_ring(wedge, {0, 1}));
  EXPECT_FALSE(point_in_ring(wedge, {1, 0}));
}

TEST(PlanGeometryPointOnRingEdge, OnlyBoundaryPoints) {
  EXPECT_TRUE(point_on_ring_edge(kSquare, {0, 80}));  // the closing edge
  EXPECT_TRUE(point_on_ring_edge(kSquare, {160, 160}));
  EXPECT_FALSE(point_on_ring_edge(kSquare, {80, 80}));
  EXPECT_FALSE(point_on_ring_edge(kSquare, {200, 0}));
  EXPECT_FALSE(point_on_ring_edge(Ring{}, {0, 0}));
}

// ---- ring_cross_sum ----

TEST(PlanGeometryRingCrossSum, TwiceTheSignedAreaFromTheStart) {
  EXPECT_EQ(ring_cross_sum(kSquare, 0), 2 * 160 * 160);
  const Ring reversed{{0, 0}, {0, 160}, {160, 160}, {160, 0}};
  EXPECT_EQ(ring_cross_sum(reversed, 0), -2 * 160 * 160);
  EXPECT_EQ(ring_cross_sum(kSquare, 1000), 2 * 160 * 160 + 1000);
  // The L: 320*96 + 96*224 = 52,224 square sixteenths.
  EXPECT_EQ(ring_cross_sum(kEll, 0), 2 * 52'224);
  EXPECT_EQ(ring_cross_sum(Ring{}, 7), 7);
  EXPECT_EQ(ring_cross_sum(Ring{{kMax, kMin}}, 0), 0);
  EXPECT_EQ(ring_cross_sum(Ring{{kMax, kMin}, {kMin, kMax}}, 0), 0);
  // Moving a ring does not change its sum.
  const Ring moved{{kMax - 160, kMin}, {kMax, kMin}, {kMax, kMin + 160}, {kMax - 160, kMin + 160}};
  EXPECT_EQ(ring_cross_sum(moved, 0), 2 * 160 * 160);
}

TEST(PlanGeometryRingCrossSum, WrapsInsteadOfClamping) {
  EXPECT_EQ(ring_cross_sum(kSquare, base::i128_max), base::i128_min + (2 * 160 * 160 - 1));
  // Sums of separate rings chain through the start value.
  EXPECT_EQ(ring_cross_sum(kEll, ring_cross_sum(kSquare, 0)), 2 * 160 * 160 + 2 * 52'224);
}

// ---- unit_direction ----

TEST(PlanGeometryUnitDirection, DirectionsInTenTwentyFourths) {
  struct Case {
    std::int64_t dx, dy;
    PlanVector out;
  };
  const Case cases[] = {
      {0, 0, {0, 0}},           {10, 0, {1024, 0}},        {-7, 0, {-1024, 0}},
      {0, -5, {0, -1024}},      {1, 1, {1024, 1024}},      {3, 4, {614, 819}},
      {-30, 40, {-614, 819}},   {1000, 1000, {724, 724}},  {kMax, 0, {1024, 0}},
      {kMin, 0, {-1024, 0}},    {0, kMin, {0, -1024}},     {kMin, kMin, {-724, -724}},
      {kMax, kMax, {724, 724}}, {kMin, kMax, {-724, 724}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unit_direction(c.dx, c.dy), c.out) << c.dx << ", " << c.dy;
  }
}

// ---- interior_point ----

TEST(PlanGeometryInteriorPoint, ShapesFromTheTable) {
  EXPECT_EQ(outline_interior_point(kSquare), (PlanPoint{80, 80}));
  // Both bands of the L score 96; the lower one is wider and stays.
  EXPECT_EQ(outline_interior_point(kEll), (PlanPoint{160, 48}));
  // The bands above and below the hole score 60 alike; the first stays.
  const std::vector<Ring> holes{kSquareHole};
  EXPECT_EQ(interior_point(kSquare, holes), (PlanPoint{80, 30}));
}

TEST(PlanGeometryInteriorPoint, TallerBandAndWiderSpanWin) {
  // A wide flat band at the top scores only its height; the tall stem
  // below it wins.
  const Ring tee{{0, 0},     {1000, 0},  {1000, 10}, {600, 10},
                 {600, 510}, {400, 510}, {400, 10},  {0, 10}};
  EXPECT_EQ(outline_interior_point(tee), (PlanPoint{500, 260}));
  // Equal scores: a later, wider span replaces the earlier one.
  const Ring step{{0, 0}, {60, 0}, {60, 50}, {100, 50}, {100, 100}, {0, 100}};
  EXPECT_EQ(outline_interior_point(step), (PlanPoint{50, 75}));
  // Two spans on one line: the legs of the fork score 30 and 40, both above
  // the 10 of the bar across the top, and the right one wins.
  const Ring fork{{0, 0}, {100, 0}, {100, 110}, {60, 110}, {60, 10}, {30, 10}, {30, 110}, {0, 110}};
  EXPECT_EQ(outline_interior_point(fork), (PlanPoint{80, 60}));
}

TEST(PlanGeometryInteriorPoint, FallsBackToTheBoxCentre) {
  // Every band one sixteenth tall.
  const Ring flat{{0, 0}, {100, 0}, {100, 1}, {0, 1}};
  EXPECT_EQ(outline_interior_point(flat), (PlanPoint{50, 0}));
  const Ring stairs{{0, 0}, {100, 0}, {100, 1}, {50, 1}, {50, 2}, {0, 2}};
  EXPECT_EQ(outline_interior_point(stairs), (PlanPoint{50, 1}));
  // Tall but never wider than a sixteenth.
  const Ring sliver{{0, 0}, {1, 0}, {1, 100}, {0, 100}};
  EXPECT_EQ(outline_interior_point(sliver), (PlanPoint{0, 50}));
  // Midpoints round toward zero on both sides of it.
  const Ring negative{{-101, -1}, {-2, -1}, {-2, 0}, {-101, 0}};
  EXPECT_EQ(outline_interior_point(negative), (PlanPoint{-51, 0}));
  // Holes do not move the box centre.
  const std::vector<Ring> far_hole{{{500, 500}, {600, 500}, {600, 501}}};
  EXPECT_EQ(interior_point(flat, far_hole), (PlanPoint{50, 0}));
  EXPECT_EQ(outline_interior_point(Ring{}), (PlanPoint{0, 0}));
  EXPECT_EQ(outline_interior_point(Ring{{7, 9}}), (PlanPoint{7, 9}));
}

TEST(PlanGeometryInteriorPoint, LargeCoordinates) {
  const std::int64_t e = std::int64_t{1} << 61;
  const Ring triangle{{0, 0}, {e, 0}, {0, e}};
  const PlanPoint p = outline_interior_point(triangle);
  EXPECT_EQ(p, (PlanPoint{e / 4, e / 2}));
  EXPECT_TRUE(point_in_ring(triangle, p));
  // Edges whose differences leave 64 bits give no crossings, so the whole
  // range falls back to the box centre.
  const Ring huge{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
  EXPECT_EQ(outline_interior_point(huge), (PlanPoint{0, 0}));
}

// ---- room_floor_holds_point and floor_ring_iter ----

PlanRoom room_with_all_rings() {
  PlanRoom room;
  room.outline = kSquare;
  room.holes = {kSquareHole};
  room.closet_outlines = {{{160, 0}, {240, 0}, {240, 80}, {160, 80}}};
  room.closet_openings = {{{0, 160}, {40, 160}, {40, 180}, {0, 180}}};
  return room;
}

TEST(PlanGeometryRoomFloorHoldsPoint, HolesClosetsAndDoorways) {
  const PlanRoom room = room_with_all_rings();
  const RingCase cases[] = {
      {"open floor", {10, 10}, true},
      {"on the outline", {160, 120}, true},
      {"strictly inside the hole", {80, 80}, false},
      {"on the hole's edge", {60, 80}, true},
      {"on the hole's corner", {100, 100}, true},
      {"in a closet", {200, 40}, true},
      {"in a closet doorway", {20, 170}, true},
      {"outside everything", {300, 300}, false},
      {"beyond the doorway", {20, 181}, false},
  };
  for (const RingCase& c : cases) {
    EXPECT_EQ(room_floor_holds_point(room, c.point), c.inside) << c.what;
  }
}

TEST(PlanGeometryRoomFloorHoldsPoint, HoleCutsClosetFloorToo) {
  PlanRoom room;
  room.closet_outlines = {kSquare};
  room.holes = {kSquareHole};
  EXPECT_TRUE(room_floor_holds_point(room, {10, 10}));
  EXPECT_FALSE(room_floor_holds_point(room, {80, 80}));
  EXPECT_FALSE(room_floor_holds_point(PlanRoom{}, {0, 0}));
}

TEST(PlanGeometryFloorRingIter, OutlineThenClosetsThenDoorways) {
  PlanRoom room = room_with_all_rings();
  room.closet_outlines.push_back({{1, 1}});
  const auto rings = floor_ring_iter(room);
  ASSERT_EQ(rings.size(), 4U);
  EXPECT_EQ(rings[0].data(), room.outline.data());
  EXPECT_EQ(rings[1].data(), room.closet_outlines[0].data());
  EXPECT_EQ(rings[2].data(), room.closet_outlines[1].data());
  EXPECT_EQ(rings[3].data(), room.closet_openings[0].data());
  EXPECT_EQ(rings[3].size(), 4U);
  // Holes are not floor rings; an empty outline still comes first.
  EXPECT_EQ(floor_ring_iter(PlanRoom{}).size(), 1U);
}

// ---- offset_along_wall ----

PlanDoor door_on_wall(PlanPoint wall_start, PlanPoint wall_end, std::optional<PointPair> span) {
  PlanDoor door;
  door.wall_start = wall_start;
  door.wall_end = wall_end;
  door.span = span;
  return door;
}

TEST(PlanGeometryOffsetAlongWall, PlacedOffsetFirstThenTheNearerEnd) {
  PlanDoor placed = door_on_wall({0, 0}, {1000, 0}, PointPair{{300, 0}, {400, 0}});
  placed.placed_offset = 17;
  EXPECT_EQ(offset_along_wall(placed), 17);

  EXPECT_EQ(offset_along_wall(door_on_wall({0, 0}, {1000, 0}, PointPair{{300, 0}, {200, 0}})), 200);
  // Running the other way along the wall, from its first end.
  EXPECT_EQ(offset_along_wall(door_on_wall({1000, 50}, {0, 50}, PointPair{{300, 50}, {200, 50}})),
            700);
  // A slanted wall: (3, 4) goes as (614, 819); each projection is rounded
  // toward zero.
  EXPECT_EQ(offset_along_wall(door_on_wall({0, 0}, {300, 400}, PointPair{{60, 80}, {30, 40}})), 49);
  // An end before the wall's start projects negative.
  EXPECT_EQ(offset_along_wall(door_on_wall({0, 0}, {0, 100}, PointPair{{0, -30}, {0, 10}})), -30);
}

TEST(PlanGeometryOffsetAlongWall, NothingWithoutOffsetOrSpan) {
  EXPECT_EQ(offset_along_wall(door_on_wall({0, 0}, {1000, 0}, std::nullopt)), std::nullopt);
  // A wall of no length gives no direction, so each projection is 0.
  EXPECT_EQ(offset_along_wall(door_on_wall({5, 5}, {5, 5}, PointPair{{50, 5}, {90, 5}})), 0);
}

TEST(PlanGeometryOffsetAlongWall, ProjectionPastTheRangeCountsAsZero) {
  // Along the full diagonal the far end projects to about 1.41 * 2^63,
  // which does not fit; it counts as 0 rather than as the largest length.
  const PlanDoor door =
      door_on_wall({kMin, kMin}, {kMax, kMax}, PointPair{{kMax, kMax}, {kMin + 1024, kMin + 1024}});
  EXPECT_EQ(offset_along_wall(door), 0);
}

// ---- snapping ----

Plan plan_with(PlanPoint centre, std::vector<PlanGroup> groups) {
  Plan plan;
  plan.centre = centre;
  plan.groups = std::move(groups);
  return plan;
}

PlanGroup drawn_group(PlanGroupKind kind, Ring outline) {
  PlanGroup group;
  group.kind = kind;
  PlanRoom room;
  room.outline = std::move(outline);
  group.rooms.push_back(room);
  // A start point that must play no part for drawn and merged groups.
  group.start_point.at = {1000, 1000};
  return group;
}

TEST(PlanGeometrySnapGroupPoint, DrawnAndMergedRoomsCountFromTheirFirstCorner) {
  for (const PlanGroupKind kind : {PlanGroupKind::drawn, PlanGroupKind::merged}) {
    const Plan plan = plan_with({5, 3}, {drawn_group(kind, {{100, 200}, {300, 200}, {300, 400}})});
    // (110, 207) absolute: 105 and 204 from the centre round to 112 and 208.
    EXPECT_EQ(snap_group_point(plan, 0, {10, 7}), (PlanPoint{17, 11}));
    // Already whole inches from the centre: unchanged.
    EXPECT_EQ(snap_group_point(plan, 0, {-95, -197}), (PlanPoint{-95, -197}));
    // Halves go away from the centre on either side of it.
    EXPECT_EQ(snap_group_point(plan, 0, {-87, -189}), (PlanPoint{-79, -181}));
    EXPECT_EQ(snap_group_point(plan, 0, {-103, -205}), (PlanPoint{-111, -213}));
  }
}

TEST(PlanGeometrySnapGroupPoint, UnchangedWithoutAGroupRoomOrCorner) {
  const PlanPoint p{13, 29};
  PlanGroup roomless;
  roomless.kind = PlanGroupKind::merged;
  const Plan plan = plan_with({5, 3}, {drawn_group(PlanGroupKind::drawn, {}), roomless});
  EXPECT_EQ(snap_group_point(plan, 0, p), p);
  EXPECT_EQ(snap_group_point(plan, 1, p), p);
  EXPECT_EQ(snap_group_point(plan, 2, p), p);
  EXPECT_EQ(snap_group_point(Plan{}, 0, p), p);
}

TEST(PlanGeometrySnapGroupPoint, SectionGroupsGoThroughTheirStartPoint) {
  for (const PlanGroupKind kind : {PlanGroupKind::anchor, PlanGroupKind::placed,
                                   PlanGroupKind::unplaced, PlanGroupKind::stairs}) {
    PlanGroup group = drawn_group(kind, {{100, 200}, {300, 200}, {300, 400}});
    group.start_point.at = {40, -20};
    const Plan plan = plan_with({5, 3}, {group});
    // x: 50 - 5 = 45 rounds to 48; y: -13 - 3 = -16 is whole already.
    EXPECT_EQ(snap_group_point(plan, 0, {10, 7}), (PlanPoint{13, 7}));
    EXPECT_EQ(snap_group_point(plan, 0, {10, 7}),
              group_snap_point(plan.centre, group, {10, 7}, snap_axes_both));
  }
}

TEST(PlanGeometryGroupSnapPoint, OwnPlacementCountsFromTheOrigin) {
  PlanGroup group;
  group.start_point.at = {40, -20};
  group.own_placement = GroupPlacement{};
  group.own_placement->room_id = "r1";
  group.own_placement->saved = {100, 50};
  // 103 rounds down to 96, 59 up to 64; the plan's centre plays no part.
  EXPECT_EQ(group_snap_point({5, 3}, group, {3, 9}, snap_axes_both), (PlanPoint{-4, 14}));
  EXPECT_EQ(group_snap_point({0, 0}, group, {3, 9}, snap_axes_both), (PlanPoint{-4, 14}));
}

TEST(PlanGeometryGroupSnapPoint, AxesPickWhichCoordinatesMove) {
  PlanGroup group;
  group.start_point.at = {40, -20};
  const PlanPoint centre{5, 3};
  const PlanPoint p{10, 12};  // x 45 from the centre, y -11
  struct Case {
    std::uint16_t axes;
    PlanPoint out;
  };
  const Case cases[] = {
      {0, {10, 12}},          {snap_axis_x, {13, 12}},
      {snap_axis_y, {10, 7}}, {snap_axes_both, {13, 7}},
      {0x0002, {10, 12}},     {0x0201, {13, 12}},
      {0x01FF, {13, 7}},      {0x01FE, {10, 7}},
      {0xFFFF, {13, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(group_snap_point(centre, group, p, c.axes), c.out) << c.axes;
  }
}

TEST(PlanGeometryGroupSnapPoint, SaturatesAtTheEnds) {
  PlanGroup group;
  group.start_point.at = {kMax, kMin};
  const PlanPoint out = group_snap_point({0, 0}, group, {kMax, kMin}, snap_axes_both);
  // The absolute point clamps to the ends and rounds inward by 15; the
  // shift is taken off the point itself.
  EXPECT_EQ(out, (PlanPoint{kMax - 15, kMin + 16}));
}

// ---- distance_whole_inches ----

TEST(PlanGeometryDistanceWholeInches, RoundsHalvesUpAndCaps) {
  struct Case {
    std::int64_t dx, dy, out;
  };
  const Case cases[] = {
      {48, 64, 80},
      {7, 0, 0},
      {8, 0, 16},
      {-8, 0, 16},
      {0, -24, 32},
      {23, 0, 16},
      {0, 0, 0},
      {-48, -64, 80},
      {16, 16, 16},              // 22.6 sixteenths
      {kMax - 8, 0, kMax - 15},  // r = 2^63 - 9, the last that rounds
      {kMax - 7, 0, kMax},
      {kMin, 0, kMax},
      {kMin, kMin, kMax},
      {kMax, kMax, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(distance_whole_inches(c.dx, c.dy), c.out) << c.dx << ", " << c.dy;
  }
}

// ---- axis_extent_meets ----

TEST(PlanGeometryAxisExtentMeets, ExtentAgainstTheRange) {
  const i128 big = static_cast<i128>(1) << 100;
  const std::vector<WideRing> rings{{{10, -big}, {20, 5}}, {}, {{15, big}}};
  struct Case {
    std::uint8_t axis;
    i128 hi, lo;
    bool meets;
  };
  const Case cases[] = {
      {0, 5, 0, false},
      {0, 10, 0, true},
      {0, 30, 20, true},
      {0, 30, 21, false},
      {0, 12, 11, true},
      {0, -1, -9, false},
      {1, 0, 0, true},
      {1, -big, -big - 1, true},
      {1, -big - 1, -big - 2, false},
      {1, big + 2, big + 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(axis_extent_meets(rings, c.axis, c.hi, c.lo), c.meets)
        << int{c.axis} << " " << static_cast<long long>(c.hi) << " "
        << static_cast<long long>(c.lo);
  }
}

TEST(PlanGeometryAxisExtentMeets, NoPointsCountAsZero) {
  const std::vector<WideRing> empty_rings{{}, {}};
  for (const std::span<const WideRing> rings :
       {std::span<const WideRing>{}, std::span<const WideRing>{empty_rings}}) {
    EXPECT_TRUE(axis_extent_meets(rings, 0, 0, 0));
    EXPECT_TRUE(axis_extent_meets(rings, 1, 5, -5));
    EXPECT_FALSE(axis_extent_meets(rings, 0, 5, 1));
    EXPECT_FALSE(axis_extent_meets(rings, 1, -1, -5));
  }
}

}  // namespace
}  // namespace plyfold::plan

namespace plyfold::plan {
namespace {

geom::Shape square_at(std::int64_t x, std::int64_t y, std::int64_t side) {
  return geom::shape_from_outline(
      std::vector<geom::PlanPoint>{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

TEST(PlanGeometryShapesOverlap, OnlySharedFloorCounts) {
  struct Case {
    const char* what;
    std::vector<geom::Shape> a;
    std::vector<geom::Shape> b;
    bool overlap;
  };
  const geom::Shape ring_with_hole =
      geom::shape_with_holes(std::vector<geom::PlanPoint>{{0, 0}, {90, 0}, {90, 90}, {0, 90}},
                             std::vector<Ring>{{{30, 30}, {60, 30}, {60, 60}, {30, 60}}});
  const Case cases[] = {
      {"a corner over a corner", {square_at(0, 0, 100)}, {square_at(50, 50, 100)}, true},
      {"side by side on one wall line", {square_at(0, 0, 100)}, {square_at(100, 0, 100)}, false},
      {"meeting at a corner", {square_at(0, 0, 100)}, {square_at(100, 100, 100)}, false},
      {"apart", {square_at(0, 0, 100)}, {square_at(300, 0, 100)}, false},
      {"one inside the other", {square_at(0, 0, 100)}, {square_at(10, 10, 5)}, true},
      {"inside a hole", {ring_with_hole}, {square_at(35, 35, 10)}, false},
      {"the second of a list",
       {square_at(500, 500, 10), square_at(0, 0, 100)},
       {square_at(90, 90, 20)},
       true},
      {"nothing on one side", {}, {square_at(0, 0, 100)}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shapes_overlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(shapes_overlap(c.b, c.a), c.overlap) << c.what;
  }
}

}  // namespace
}  // namespace plyfold::plan
