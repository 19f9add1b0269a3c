/*
 * Checks the box geometry that drawing relies on, from bounds, segments and grid cells up to rings
 * and whole rooms. Most meetings are closed, so touching an edge or corner counts; boxes_overlap
 * is the strict exception. Rings are tested by their edges, and whether a point lies inside is a
 * separate question that box_meets_rooms has to answer too. The tables give each case a name,
 * which SCOPED_TRACE prints when it fails.
 */
#include "plan/draw/basics/box_meets.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

TEST(PointsBounds, Table) {
  // No points give the zero box, which can't be told from the bounds of a single point at the
  // origin.
  EXPECT_EQ(points_bounds({}), (PlanBox{0, 0, 0, 0}));
  const std::vector<PlanPoint> one{{-3, 7}};
  EXPECT_EQ(points_bounds(one), (PlanBox{-3, 7, -3, 7}));
  const std::vector<PlanPoint> many{{5, -1}, {-2, 9}, {4, 4}};
  EXPECT_EQ(points_bounds(many), (PlanBox{-2, -1, 5, 9}));
}

TEST(SegmentMeetsBox, Table) {
  const PlanBox box{0, 0, 10, 10};
  struct Case {
    std::string_view name;
    PlanBox box;
    PlanPoint a, b;
    bool want;
  };
  // The diagonal from (-1, 8) to (3, 12) passes (0, 9) and so meets the box. The one from (9, 13)
  // to (13, 9) keeps x + y = 22 while the nearest corner has 20, so it misses although the
  // bounding boxes overlap.
  const Case cases[] = {
      {"wholly inside", box, {2, 2}, {8, 3}, true},
      {"touching only a corner", box, {10, 10}, {20, 30}, true},
      {"crossing with both ends outside", box, {-5, 5}, {15, 5}, true},
      {"cutting a corner off diagonally", box, {-1, 8}, {3, 12}, true},
      {"along an edge", box, {0, -5}, {0, 15}, true},
      {"a point on the edge", box, {10, 4}, {10, 4}, true},
      {"bounding boxes apart", box, {11, 0}, {20, 10}, false},
      {"boxes overlap but the line passes the corner", box, {9, 13}, {13, 9}, false},
      {"the box given in any order", {10, 10, 0, 0}, {2, 2}, {3, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(segment_meets_box(c.box, c.a, c.b), c.want);
    // Swapping the ends must not change the answer.
    EXPECT_EQ(segment_meets_box(c.box, c.b, c.a), c.want);
  }
}

TEST(CellRange, FloorDivision) {
  // Division rounds down, so -1 falls in cell -1; truncation would put it in cell 0 together with
  // the positive side.
  EXPECT_EQ(cell_range({-1, -8, 5, 7}, 4), (CellRange{-1, -2, 1, 1}));
  EXPECT_EQ(cell_range({-4, 0, 3, 4}, 4), (CellRange{-1, 0, 0, 1}));
  // A cell size of 0 is taken as 1, which leaves the coordinates unchanged.
  EXPECT_EQ(cell_range({-1, 0, 5, 2}, 0), (CellRange{-1, 0, 5, 2}));
}

TEST(CellSegmentsMeetBox, Table) {
  const PlanBox box{0, 0, 10, 10};
  EXPECT_FALSE(cell_segments_meet_box(SegmentGrid{}, {0, 0}, box));

  SegmentGrid grid;
  // Segment 0 lies clear of the box and segment 1 runs through it. Cell (0, 0) therefore needs its
  // second entry looked at after the first one misses.
  grid.segments = {{{20, 20}, {30, 30}}, {{5, -5}, {5, 15}}};
  grid.cells[{0, 0}] = {0, 1};
  grid.cells[{1, 0}] = {0};
  grid.cells[{2, 0}] = {};
  // With only two segments, index 7 has to be passed over and not read.
  grid.cells[{3, 0}] = {7};
  EXPECT_TRUE(cell_segments_meet_box(grid, {0, 0}, box));
  EXPECT_FALSE(cell_segments_meet_box(grid, {1, 0}, box));
  EXPECT_FALSE(cell_segments_meet_box(grid, {2, 0}, box)) << "an empty list";
  EXPECT_FALSE(cell_segments_meet_box(grid, {3, 0}, box)) << "an index past the segments";
  EXPECT_FALSE(cell_segments_meet_box(grid, {9, 9}, box)) << "a cell with no entry";
}

// The first corner is not repeated at the end; the edge back to it is implied.
Ring square(units::Length x, units::Length y, units::Length side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(RingsMeetBox, ChainAndDegenerateRings) {
  const Ring outline = square(0, 0, 100);
  const std::vector<Ring> more{{}, {{500, 500}}};
  const std::vector<Ring> further{square(1000, 0, 10)};
  const RingChain chain{outline, more, further};
  EXPECT_TRUE(rings_meet_box(chain, {95, 40, 105, 60})) << "the first ring";
  EXPECT_TRUE(rings_meet_box(chain, {499, 499, 501, 501})) << "a ring of one point";
  EXPECT_TRUE(rings_meet_box(chain, {1005, -5, 1006, 1})) << "the further list";
  // The box lies wholly within the square from 0 to 100 and touches none of its edges, so
  // containment alone is no meeting.
  EXPECT_FALSE(rings_meet_box(chain, {40, 40, 60, 60})) << "inside, meeting no edge";

  // The joist arrow's checks: the outline alone, then a list alone.
  EXPECT_TRUE(ring_edges_meet_box(outline, {95, 40, 105, 60}));
  EXPECT_FALSE(ring_edges_meet_box(outline, {1005, -5, 1006, 1}));
  EXPECT_TRUE(rings_edges_meet_box(further, {1005, -5, 1006, 1}));
  EXPECT_FALSE(rings_edges_meet_box(further, {95, 40, 105, 60}));

  const std::vector<PlanPoint> inside{{50, 50}};
  // This point is on the right edge of the square that starts at 1000, and an edge counts as
  // inside.
  const std::vector<PlanPoint> on_closet{{1010, 5}};
  const std::vector<PlanPoint> outside{{300, 300}, {-1, 0}};
  EXPECT_TRUE(any_point_in_rings(inside, chain));
  EXPECT_TRUE(any_point_in_rings(on_closet, chain));
  EXPECT_FALSE(any_point_in_rings(outside, chain));
}

// Room a covers 0 to 100 with a closet from 100 to 120, and room b covers 300 to 400 in a second
// group. The gap between them lets a box meet neither, one or both.
Plan two_rooms() {
  Plan plan;
  PlanRoom a;
  a.outline = square(0, 0, 100);
  a.closet_outlines = {square(100, 0, 20)};
  PlanRoom b;
  b.outline = square(300, 0, 100);
  plan.groups.resize(2);
  plan.groups[0].rooms = {a};
  plan.groups[1].rooms = {b};
  return plan;
}

TEST(BoxMeetsRooms, Table) {
  const Plan plan = two_rooms();
  struct Case {
    std::string_view name;
    bool skip;
    std::size_t group, room;
    PlanPoint centre;
    units::Length hw, hh;
    RoomHit want;
  };
  const RoomHit none{};
  const RoomHit own_a{RoomHitKind::own_room, {0, 0}};
  const RoomHit a{RoomHitKind::other_room, {0, 0}};
  const RoomHit b{RoomHitKind::other_room, {1, 0}};
  // A centre of (200, 50) with half width 150 spans 50 to 350 and reaches both rooms, so the first
  // wins unless it is skipped. The skipped room is still reported, as own_room, when no other room
  // is met. In the edge case, x runs from -7 to 3 and y from -150 to 250, so no corner is in the
  // room.
  const Case cases[] = {
      {"an edge point counts as inside", false, 0, 0, {0, 50}, 0, 0, a},
      {"a corner in the room", false, 0, 0, {-5, -5}, 6, 6, a},
      {"only an edge crossing the box", false, 0, 0, {-2, 50}, 5, 200, a},
      {"a closet ring counts", false, 0, 0, {115, 10}, 1, 1, a},
      {"the first room met wins", false, 0, 0, {200, 50}, 150, 5, a},
      {"nothing met", false, 0, 0, {200, 50}, 10, 10, none},
      {"skip: another room met first", true, 0, 0, {200, 50}, 150, 5, b},
      {"skip: only the skipped room", true, 0, 0, {50, 50}, 5, 5, own_a},
      {"skip: none met", true, 0, 0, {200, 50}, 10, 10, none},
      {"skip of a room past the plan", true, 7, 0, {200, 50}, 10, 10, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box_meets_rooms(plan, c.skip, c.group, c.room, c.centre, c.hw, c.hh), c.want);
  }
}

}  // namespace
}  // namespace plyfold::plan::draw

namespace plyfold::plan::draw {
namespace {

// Growth stops at the 64-bit limits instead of wrapping. Boxes sharing only the edge x = 10 meet
// but do not overlap.
TEST(BoxGrowth, GrowShrinkAndTheStrictAndClosedMeetings) {
  EXPECT_EQ(grow_box({0, 0, 10, 10}, 2), (geom::PlanBox{-2, -2, 12, 12}));
  EXPECT_EQ(grow_box({0, 0, 10, 10}, -1), (geom::PlanBox{1, 1, 9, 9}));
  EXPECT_EQ(grow_box({INT64_MIN, 0, INT64_MAX, 0}, 5),
            (geom::PlanBox{INT64_MIN, -5, INT64_MAX, 5}));
  EXPECT_FALSE(boxes_overlap({0, 0, 10, 10}, {10, 0, 20, 10}));
  EXPECT_TRUE(boxes_meet({0, 0, 10, 10}, {10, 0, 20, 10}));
  EXPECT_TRUE(boxes_overlap({0, 0, 10, 10}, {9, 9, 20, 20}));
  EXPECT_FALSE(boxes_meet({0, 0, 10, 10}, {11, 0, 20, 10}));
}

}  // namespace
}  // namespace plyfold::plan::draw
