/*
 * Checks the geometry that places labels beside walls and tests label boxes against rooms. The
 * anchor tests follow a wall's middle outward by a distance and the label's half size, with
 * open-floor walls turning to the far side. The remaining tests cover the runs of open walls,
 * boxes against rings, and segment lengths at the edge of the integer range. Most rooms are
 * rectangles from the origin, so expected points can be worked out by hand.
 */
#include "plan/draw/basics/label_spots.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

PlanRoom rect_room(units::Length w, units::Length h) {
  PlanRoom room;
  room.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  // The walls are derived from the outline, so it must be set first. Wall i leaves corner i: 0 is
  // the bottom, 1 the right, 2 the top and 3 the left.
  room.walls = ring_walls(room.outline);
  return room;
}

PlanWall wall_of(PlanPoint a, PlanPoint b, PlanVector inward) {
  PlanWall wall;
  wall.start = a;
  wall.end = b;
  wall.inward = inward;
  return wall;
}

TEST(WallLabelAnchor, GoesBeyondTheMiddleByTheDistanceAndTheHalfSize) {
  const PlanRoom room = rect_room(100, 50);
  const WallLabelAnchor got =
      wall_label_anchor(room, wall_of({0, 0}, {100, 0}, {0, 5}), 10, 6, 0, {1, 1}, 7);
  // The inward vector is scaled to length 1024, so 0,5 counts as a direction and not as a
  // distance. From the middle 50,0 the anchor goes up 4 and then the half height 6; the last
  // argument, 7, has no effect because the room has no open walls.
  EXPECT_EQ(got.direction, (PlanVector{0, 1024}));
  EXPECT_EQ(got.anchor, (PlanPoint{50, 4 + 6}));
  // The extra offset adds to the distance; at 1/16 four drawing units are 64.
  EXPECT_EQ(wall_label_anchor(room, wall_of({0, 0}, {100, 0}, {0, 5}), 10, 6, 3, {1, 16}, 7).anchor,
            (PlanPoint{50, 64 + 3 + 6}));
  // Mostly along x: the push is the half width.
  EXPECT_EQ(wall_label_anchor(room, wall_of({0, 0}, {0, 50}, {-3, 0}), 10, 6, 0, {1, 1}, 0).anchor,
            (PlanPoint{-4 - 10, 25}));
}

TEST(WallLabelAnchor, AnOpenFloorWallTakesTheFarSideAndTheOpenFloorOffset) {
  PlanRoom room = rect_room(100, 50);
  room.open_walls.push_back({0, "Next"});
  // Either way round the wall is the run.
  for (const PlanWall& wall :
       {wall_of({0, 0}, {100, 0}, {0, 5}), wall_of({100, 0}, {0, 0}, {0, 5})}) {
    // The direction is the reverse of the wall's inward vector, and the distance grows by 7: 4 + 7
    // + 6 = 17 below the wall.
    const WallLabelAnchor got = wall_label_anchor(room, wall, 10, 6, 0, {1, 1}, 7);
    EXPECT_EQ(got.direction, (PlanVector{0, -1024}));
    EXPECT_EQ(got.anchor, (PlanPoint{50, -(4 + 7) - 6}));
  }
  // Another wall of the room ignores the open-floor offset.
  EXPECT_EQ(
      wall_label_anchor(room, wall_of({100, 50}, {0, 50}, {0, -5}), 10, 6, 0, {1, 1}, 7).anchor,
      (PlanPoint{50, 50 - 4 - 6}));
}

TEST(WallLabelAnchor, AWallAtFortyFiveDegreesMovesTheAnchorInY) {
  const PlanRoom room = rect_room(100, 100);
  const WallLabelAnchor got =
      wall_label_anchor(room, wall_of({0, 0}, {100, -100}, {5, 5}), 10, 6, 0, {1, 16}, 0);
  // With x and y equal neither axis leads, and the tie goes to y: the half height 6 is added there
  // and the half width is not used.
  ASSERT_EQ(got.direction.x, got.direction.y);
  // The step is worked out from the returned direction, so the test does not depend on how that
  // was rounded. A component of about 724 gives 64 × 724 / 1024, or 45 after dropping the
  // fraction.
  const units::Length step = 64 * got.direction.x / 1024;
  EXPECT_EQ(got.anchor, (PlanPoint{50 + step, -50 + step + 6}));
  // Halving drops the remainder toward zero.
  EXPECT_EQ(wall_label_anchor(room, wall_of({0, 0}, {-3, 0}, {0, 1}), 0, 0, 0, {1, 1}, 0).anchor,
            (PlanPoint{-1, 4}));
}

TEST(OpenFloorRuns, OneTwoCornerRunPerOpenWallOfTheOutline) {
  PlanRoom room = rect_room(100, 50);
  room.open_walls = {{3, "A"}, {1, "B"}, {9, "past the outline"}};
  // The runs keep the order of open_walls, 3 before 1, and index 9 gives none. Wall 3 wraps round
  // from the last corner to the first.
  EXPECT_EQ(open_floor_runs(room), (std::vector<Ring>{{{0, 50}, {0, 0}}, {{100, 0}, {100, 50}}}));
  // The ends are given opposite to the run's own direction and still match.
  EXPECT_TRUE(is_open_floor_wall(room, {0, 0}, {0, 50}));
  EXPECT_FALSE(is_open_floor_wall(room, {0, 0}, {100, 0}));
}

TEST(BoxTests, CornersAndEdgesAgainstRings) {
  const std::vector<Ring> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  struct Case {
    const char* name;
    PlanBox box;
    bool corner;
    bool touches;
  };
  // The third box spans the square from side to side with its four corners outside. Testing
  // corners alone would miss it, which is why the edge test exists.
  const Case cases[] = {
      {"a corner inside", {90, 90, 120, 120}, true, true},
      {"a corner on an edge", {100, 40, 120, 60}, true, true},
      {"over an edge, corners out", {-10, 40, 110, 60}, false, true},
      {"wholly outside", {120, 120, 130, 130}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box_corner_in_rings(square, c.box), c.corner);
    EXPECT_EQ(box_touches_rings(square, c.box), c.touches);
  }
  EXPECT_FALSE(box_corner_in_rings({}, {0, 0, 1, 1}));
  // A ring of one corner is one edge from it to itself.
  const std::vector<Ring> dot{{{5, 5}}};
  EXPECT_FALSE(box_corner_in_rings(dot, {0, 0, 10, 10}));
  EXPECT_TRUE(box_touches_rings(dot, {0, 0, 10, 10}));
}

TEST(BoxFitsInRing, InsideTouchingTheWallsButNotOverAnInsideCorner) {
  const Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_TRUE(box_fits_in_ring(square, {0, 0, 40, 20}, 0));
  // The margin asks for one clear unit on each side, which a box lying on two walls lacks; the
  // next box stands exactly 10 in and passes with a margin of 10.
  EXPECT_FALSE(box_fits_in_ring(square, {0, 0, 40, 20}, 1));
  EXPECT_TRUE(box_fits_in_ring(square, {10, 10, 40, 20}, 10));
  EXPECT_TRUE(box_fits_in_ring(square, {0, 0, 100, 100}, 0));
  // An L whose inside corner pokes into the box, all four box corners in it.
  const Ring notched{{0, 0}, {100, 0}, {100, 100}, {55, 100}, {50, 30}, {45, 100}, {0, 100}};
  // The notch comes down to 50,30, between the box's upper corners, so checking corners alone
  // would accept this box. The flat box that ends at y = 20 stays below the tip and fits.
  const PlanBox over{10, 10, 90, 90};
  EXPECT_TRUE(point_in_ring(notched, {90, 90}));
  EXPECT_TRUE(point_in_ring(notched, {10, 90}));
  EXPECT_FALSE(box_fits_in_ring(notched, over, 0));
  EXPECT_TRUE(box_fits_in_ring(notched, {10, 10, 90, 20}, 0));
  // A ring of two corners holds nothing, not even a point on it.
  EXPECT_FALSE(box_fits_in_ring(Ring{{0, 0}, {10, 0}}, {5, 0, 5, 0}, 0));
  // A box shrunk to nothing by the one-unit test still fits once its corners do.
  EXPECT_TRUE(box_fits_in_ring(square, {50, 50, 51, 51}, 0));
}

TEST(RingBoxesTouchingLabel, TheOpenRunsUnderTheLabel) {
  PlanGroup group;
  PlanRoom room = rect_room(100, 50);
  room.open_walls = {{0, "A"}, {2, "B"}};
  group.rooms.push_back(room);
  const std::vector<PlanGroup> groups{group};
  LabelItem label;
  label.centre = {50, 2};
  label.half_width = 10;
  label.half_height = 4;
  // The label covers y from -2 to 6 and crosses the bottom run at y = 0, but not the top one at
  // 50. The box returned is the run's own, with no height. Centred at 50,25 the label covers 21 to
  // 29 and meets neither.
  EXPECT_EQ(ring_boxes_touching_label(groups, label), (std::vector<PlanBox>{{0, 0, 100, 0}}));
  label.centre = {50, 25};
  EXPECT_TRUE(ring_boxes_touching_label(groups, label).empty());
}

TEST(SegmentLength, RoundedDownAndZeroForNone) {
  EXPECT_EQ(segment_length(Segment{{0, 0}, {3, 4}}), 5);
  EXPECT_EQ(segment_length(Segment{{0, 0}, {1, 1}}), 1);
  EXPECT_EQ(segment_length(std::nullopt), 0);
  constexpr units::Length big = INT64_MAX;
  // Each difference is twice the largest value, too wide for 64 bits, so the sum needs wider
  // arithmetic; the length is then held at the largest value.
  EXPECT_EQ(segment_length(Segment{{-big, -big}, {big, big}}), big);
}

}  // namespace
}  // namespace plyfold::plan::draw
