/*
 * Checks the search for doorways that sit in one wall between two rooms but do not line up.
 * plan_wall_edges lists the wall edges, door_faced_edge moves a door's span through the wall to
 * find the edge behind it, and door_facings does so for the plan's doors. From these facings come
 * the test for a matching doorway and the list of misaligned pairs. Most tests put a west room in
 * group 0 and an east room in group 1, so the references read {0, 0} and {1, 0}, with the door's
 * index added for a doorway.
 */
#include "plan/walls/doorway_review.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan::walls {
namespace {

constexpr units::Length wall = 64;  // 4 inches

// Two 10-foot rooms a wall apart, west and east, y growing downwards.
PlanRoom west_room() {
  PlanRoom room;
  room.name = "Hall";
  room.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  return room;
}

PlanRoom east_room() {
  PlanRoom room;
  room.name = "Den";
  // The west edge at 1984 is 1920 plus the 64 of the wall, so a span moved through the wall lands
  // exactly on it.
  room.outline = {{1984, 0}, {3904, 0}, {3904, 1920}, {1984, 1920}};
  return room;
}

// A door on the west room's east wall (normal into the room, -x) or on
// the east room's west wall (+x), from y0 to y1.
PlanDoor door_on(units::Length x, units::Length y0, units::Length y1, std::int64_t nx) {
  // The normal has length 1024, so nx is 1024 or -1024 for a wall that runs up and down; 0 gives a
  // door that faces nothing.
  PlanDoor door;
  door.span = PointPair{{x, y0}, {x, y1}};
  door.centre = geom::PlanPoint{x, (y0 + y1) / 2};
  door.normal = {nx, 0};
  return door;
}

Plan west_east_plan(PlanRoom west, PlanRoom east) {
  Plan plan;
  plan.wall_thickness = wall;
  plan.groups.resize(2);
  plan.groups[0].rooms = {std::move(west)};
  plan.groups[1].rooms = {std::move(east)};
  return plan;
}

// The order is the room's outline, then its closets, then the next room, and a ring ends with the
// edge back to its first corner. Here edges 0 to 3 are the west outline, 4 to 6 the closet and 7
// the first edge of the east room. The three edges of the hole are missing from the count.
TEST(DoorwayReview, WallEdgesWalkOutlinesThenClosetsButNotHoles) {
  PlanRoom west = west_room();
  west.closet_outlines = {{{0, 0}, {100, 0}, {100, 100}}};
  west.holes = {{{500, 500}, {600, 500}, {600, 600}}};
  const std::vector<WallEdge> edges = plan_wall_edges(west_east_plan(west, east_room()));
  ASSERT_EQ(edges.size(), 4u + 3u + 4u);
  EXPECT_EQ(edges[3], (WallEdge{{0, 0}, {0, 1920}, {0, 0}}));
  EXPECT_EQ(edges[6], (WallEdge{{0, 0}, {100, 100}, {0, 0}}));
  EXPECT_EQ(edges[7], (WallEdge{{1, 0}, {1984, 0}, {3904, 0}}));
}

TEST(DoorwayReview, TheFarFaceIsAWallThicknessAgainstTheNormal) {
  const Plan plan = west_east_plan(west_room(), east_room());
  const std::vector<WallEdge> edges = plan_wall_edges(plan);
  // The normal points to -x, so going against it adds the thickness: 1920 + 64 = 1984. The edge
  // found keeps the direction of its own outline, which here runs opposite to the span.
  const auto faced = door_faced_edge(edges, {0, 0}, door_on(1920, 192, 768, -1024), wall);
  ASSERT_TRUE(faced.has_value());
  EXPECT_EQ(faced->moved_span, (PointPair{{1984, 192}, {1984, 768}}));
  EXPECT_EQ(faced->edge, (PointPair{{1984, 1920}, {1984, 0}}));
  EXPECT_EQ(faced->room, (RoomRef{1, 0}));
  // A slanted normal, no span, or a thickness that lands off the wall.
  PlanDoor slanted = door_on(1920, 192, 768, -724);
  slanted.normal.y = 724;
  EXPECT_FALSE(door_faced_edge(edges, {0, 0}, slanted, wall));
  PlanDoor no_span = door_on(1920, 192, 768, -1024);
  no_span.span.reset();
  EXPECT_FALSE(door_faced_edge(edges, {0, 0}, no_span, wall));
  // A thickness of 32 puts the span at 1952, inside the wall, where no edge lies.
  EXPECT_FALSE(door_faced_edge(edges, {0, 0}, door_on(1920, 192, 768, -1024), 32));
}

// Both spans cover 192 to 768, so the two doors are the two faces of one opening and there is
// nothing to ask about.
TEST(DoorwayReview, DoorwaysAtTheSamePlaceOnBothFacesAreMatched) {
  PlanRoom west = west_room();
  PlanRoom east = east_room();
  west.doors = {door_on(1920, 192, 768, -1024)};
  east.doors = {door_on(1984, 192, 768, 1024)};
  const Plan plan = west_east_plan(west, east);
  const std::vector<DoorFacing> facings = door_facings(plan, plan_wall_edges(plan));
  ASSERT_EQ(facings.size(), 2u);
  EXPECT_TRUE(door_matched_across(facings, 0));
  EXPECT_TRUE(door_matched_across(facings, 1));
  EXPECT_TRUE(misaligned_doorway_pairs(plan).empty());
}

// The spans are 192 to 768 and 1152 to 1728, a gap of 384 sixteenths or two feet. Each door faces
// the other room's wall without meeting its door, yet the two give one pair and not one from each
// side.
TEST(DoorwayReview, TwoDoorwaysTwoFeetApartOnOneWallMakeAPair) {
  PlanRoom west = west_room();
  PlanRoom east = east_room();
  west.doors = {door_on(1920, 192, 768, -1024)};
  east.doors = {door_on(1984, 1152, 1728, 1024)};
  const Plan plan = west_east_plan(west, east);
  const std::vector<DoorwayPair> pairs = misaligned_doorway_pairs(plan);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], (DoorwayPair{{{0, 0, 0}, {1, 0, 0}}, {0, 0}, {1, 0}}));
  EXPECT_EQ(doorways_on_one_wall_text(west.name, east.name),
            "Hall and Den: two doorways on one wall. Same one?");
}

// Both spans touch y = 768 but share no length. Counting a touch as a match would hide this pair.
TEST(DoorwayReview, SpansMeetingOnlyAtAnEndAreNotMatched) {
  PlanRoom west = west_room();
  PlanRoom east = east_room();
  west.doors = {door_on(1920, 192, 768, -1024)};
  east.doors = {door_on(1984, 768, 1344, 1024)};
  EXPECT_EQ(misaligned_doorway_pairs(west_east_plan(west, east)).size(), 1u);
}

TEST(DoorwayReview, NoPartnerSlantedWallsAndStairsGiveNoPair) {
  PlanRoom west = west_room();
  west.doors = {door_on(1920, 192, 768, -1024)};
  EXPECT_TRUE(misaligned_doorway_pairs(west_east_plan(west, east_room())).empty());

  PlanRoom east = east_room();
  east.doors = {door_on(1984, 1152, 1728, 1024)};
  // A copy of the east room with its door still in place, so the stairs are the sole reason the
  // pair disappears. The case after it puts the stairs on the west side, as either room is enough
  // to rule the pair out.
  PlanRoom stairs = east;
  stairs.stairs = PlanStairs{};
  EXPECT_TRUE(misaligned_doorway_pairs(west_east_plan(west, stairs)).empty());
  PlanRoom west_stairs = west;
  west_stairs.stairs = PlanStairs{};
  EXPECT_TRUE(misaligned_doorway_pairs(west_east_plan(west_stairs, east)).empty());

  // A slanted west wall: its door faces nothing, and the east room's door
  // finds no doorway on the west room's edge.
  PlanRoom slanted = west_room();
  slanted.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  PlanDoor odd = door_on(1920, 192, 768, -724);
  odd.normal.y = 724;
  slanted.doors = {odd};
  const Plan plan = west_east_plan(slanted, east);
  const std::vector<DoorFacing> facings = door_facings(plan, plan_wall_edges(plan));
  // A door that faces nothing still has its entry, with faced left empty, so an index into the
  // facings keeps pointing at the same door.
  EXPECT_FALSE(facings[0].faced.has_value());
}

// The east door at 576 to 960 overlaps neither west door, so matching door by door would give two
// pairs. They are gathered by wall instead, and the doorways are listed by their references: west
// door 0 comes before door 1 although it lies further along y.
TEST(DoorwayReview, ThreeDoorwaysOnOneWallGiveOnePairListingEachOnce) {
  PlanRoom west = west_room();
  PlanRoom east = east_room();
  west.doors = {door_on(1920, 1344, 1728, -1024), door_on(1920, 0, 384, -1024)};
  east.doors = {door_on(1984, 576, 960, 1024)};
  const std::vector<DoorwayPair> pairs = misaligned_doorway_pairs(west_east_plan(west, east));
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].doorways, (std::vector<DoorwayRef>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
  EXPECT_EQ(pairs[0].room_a, (RoomRef{0, 0}));
  EXPECT_EQ(pairs[0].room_b, (RoomRef{1, 0}));
}

TEST(DoorwayReview, PairsComeInPlanOrderWhateverOrderTheyWereFoundIn) {
  // Three rooms in a row, west to east a, b, c. The first room's door has
  // no normal, so it faces nothing and is found only as a partner: the
  // pair of b and c is found before the pair of a and b.
  PlanRoom a = west_room();
  PlanRoom b = east_room();
  PlanRoom c;
  c.name = "Study";
  c.outline = {{3968, 0}, {5888, 0}, {5888, 1920}, {3968, 1920}};
  a.doors = {door_on(1920, 192, 768, 0)};
  // Door 0 leads to c and door 1 to a, so walking the doors in order meets the pair of b and c
  // first. The result has to be sorted afterwards to bring a and b to the front.
  b.doors = {door_on(3904, 192, 768, -1024), door_on(1984, 1152, 1728, 1024)};
  c.doors = {door_on(3968, 1152, 1728, 1024)};
  Plan plan;
  plan.wall_thickness = wall;
  plan.groups.resize(3);
  plan.groups[0].rooms = {a};
  plan.groups[1].rooms = {b};
  plan.groups[2].rooms = {c};
  const std::vector<DoorwayPair> pairs = misaligned_doorway_pairs(plan);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], (DoorwayPair{{{0, 0, 0}, {1, 0, 1}}, {0, 0}, {1, 0}}));
  EXPECT_EQ(pairs[1], (DoorwayPair{{{1, 0, 0}, {2, 0, 0}}, {1, 0}, {2, 0}}));
}

// The names go into the sentence untouched, apostrophe and digits included.
TEST(DoorwayReview, OpenFloorSentenceUsesTheNamesAsGiven) {
  EXPECT_EQ(door_on_open_floor_text("Kids' room", "Hall 2"),
            "Kids' room has a door on open floor: no wall between it and Hall 2. Open floor "
            "needs no door.");
}

}  // namespace
}  // namespace plyfold::plan::walls
