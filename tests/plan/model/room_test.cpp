/*
 * Checks how rings of corners become walls, how a room's kind follows from the parts it holds, and
 * that comparing two rooms reaches into their nested records. Coordinates count sixteenths of an
 * inch, so 192 is one foot. The sign of a ring's cross sum decides to which side ring_walls points
 * its inward vectors, and room_walls gives the same result ring by ring for an outline and the
 * rings within it. The equality test starts from sample_room, whose optional parts must be filled
 * because the later changes write straight into them.
 */
#include "plan/model/room.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "geom/shape.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/door.hpp"
#include "plan/model/merge_parts.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// 10' by 8', listed with a positive cross sum.
const Ring positive_box{{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}};
// The same four corners walked the other way round, so the cross sum turns negative while the area
// stays the same.
const Ring negative_box{{0, 0}, {0, 1536}, {1920, 1536}, {1920, 0}};

// With a positive sum an edge (dx, dy) gets the inward vector (-dy, dx), as long as the edge
// itself. The second wall has dx 0 and dy 1536, which gives (-1536, 0), pointing back into the
// box. The last wall joins the last corner to the first.
TEST(RingWalls, LabelsEndsAndInwardOfAPositiveRing) {
  const std::vector<PlanWall> walls = ring_walls(positive_box);
  ASSERT_EQ(walls.size(), 4u);
  const std::vector<PlanWall> expected{
      {"10'0", {0, 0}, {1920, 0}, {0, 1920}, false},
      {"8'0", {1920, 0}, {1920, 1536}, {-1536, 0}, false},
      {"10'0", {1920, 1536}, {0, 1536}, {0, -1920}, false},
      {"8'0", {0, 1536}, {0, 0}, {1536, 0}, false},
  };
  EXPECT_EQ(walls, expected);
}

TEST(RingWalls, InwardTurnsTheOtherWayWhenTheSumIsNotPositive) {
  const std::vector<PlanWall> walls = ring_walls(negative_box);
  ASSERT_EQ(walls.size(), 4u);
  // (0,0)->(0,1536): (dy, -dx) = (1536, 0), into the box again.
  EXPECT_EQ(walls[0].inward, (PlanVector{1536, 0}));
  EXPECT_EQ(walls[1].inward, (PlanVector{0, -1920}));
  EXPECT_EQ(walls[2].inward, (PlanVector{-1536, 0}));
  EXPECT_EQ(walls[3].inward, (PlanVector{0, 1920}));

  // A ring of no area counts as not positive.
  const Ring flat{{0, 0}, {32, 0}, {64, 0}};
  // The first edge has dx 32 and dy 0, so (dy, -dx) gives (0, -32); the positive form would have
  // given (0, 32).
  const auto flat_walls = ring_walls(flat);
  ASSERT_EQ(flat_walls.size(), 3u);
  EXPECT_EQ(flat_walls[0].inward, (PlanVector{0, -32}));
}

// A label is the straight-line length in whole inches, shown as feet and inches. 1928 / 16 is
// 120.5 inches, which rounds up to 121, or 10'1, while 1927 stays at 120. The slanted edge (3, 4)
// is 5 sixteenths long, under half an inch, so it reads 0'0.
TEST(RingWalls, RoundsLabelsToWholeInchesAndGivesQuestionMarkBeyondReach) {
  struct Case {
    PlanPoint start, end;
    const char* label;
  };
  const Case cases[] = {
      {{0, 0}, {1927, 0}, "10'0"},  // 7/16 rounds down
      {{0, 0}, {1928, 0}, "10'1"},  // half an inch rounds up
      {{0, 0}, {3, 4}, "0'0"},      // 5 sixteenths
      {{0, 0}, {kMax, kMax}, "?"},  // longer than a length holds
      {{kMin, 0}, {kMax, 0}, "?"},
  };
  for (const Case& c : cases) {
    // Two corners give two walls, there and back, and only the first one's label is compared.
    const Ring two{c.start, c.end};
    const auto walls = ring_walls(two);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].label, c.label) << c.end.x;
  }
}

TEST(RingWalls, EdgeVectorsSaturateInsteadOfWrapping) {
  // The edge from kMin to kMax along x does not fit 64 bits; neither does
  // negating the most negative difference.
  const Ring ring{{kMin, 0}, {kMax, 0}, {kMax, kMax}};
  const auto walls = ring_walls(ring);
  ASSERT_EQ(walls.size(), 3u);
  // The expected vectors below use the form for a positive sum, so the sign is settled first;
  // otherwise a failure could come from the ring's direction and not from saturation.
  ASSERT_GT(geom::shoelace_sum(ring), 0);
  EXPECT_EQ(walls[0].inward, (PlanVector{0, kMax}));  // dx saturates to kMax
  EXPECT_EQ(walls[1].inward, (PlanVector{-kMax, 0}));
  // Back from (kMax, kMax) to (kMin, 0): dx saturates to kMin, dy = -kMax.
  EXPECT_EQ(walls[2].inward, (PlanVector{kMax, kMin}));

  const Ring down{{0, kMax}, {0, kMin}, {16, 0}};
  ASSERT_GT(geom::shoelace_sum(down), 0);
  // dy saturates to kMin, and its negation to kMax rather than wrapping.
  EXPECT_EQ(ring_walls(down)[0].inward, (PlanVector{kMax, 0}));
}

// A lone corner is its own next corner, so the closing edge starts and ends there and its inward
// vector is zero.
TEST(RingWalls, NoCornersGiveNoWallsAndALoneCornerAWallOfNoLength) {
  EXPECT_TRUE(ring_walls(Ring{}).empty());
  const std::vector<PlanWall> lone = ring_walls(Ring{{5, 5}});
  ASSERT_EQ(lone.size(), 1u);
  EXPECT_EQ(lone[0].start, (geom::PlanPoint{5, 5}));
  EXPECT_EQ(lone[0].end, (geom::PlanPoint{5, 5}));
  EXPECT_EQ(lone[0].inward, (PlanVector{0, 0}));
}

TEST(RoomWalls, OutlineFirstThenEachRingPointingIntoItsOwnRing) {
  // A hole drawn the other way round from the outline still gets walls that
  // point into the hole, since each ring's own sum decides.
  const std::vector<Ring> rings{
      {{192, 192}, {192, 384}, {384, 384}, {384, 192}},
      {{576, 576}, {768, 576}, {768, 768}},
  };
  // Walls come in ring order: 0 to 3 belong to the outline, 4 to 7 to the first ring and 8 to 10
  // to the triangle. The first ring has a negative sum and the triangle a positive one, so their
  // inward vectors come from different forms.
  const auto walls = room_walls(positive_box, rings);
  ASSERT_EQ(walls.size(), 4u + 4u + 3u);
  EXPECT_EQ(walls[0].start, (PlanPoint{0, 0}));
  EXPECT_EQ(walls[4].start, (PlanPoint{192, 192}));
  EXPECT_EQ(walls[4].inward, (PlanVector{192, 0}));  // into the hole, +x
  EXPECT_EQ(walls[8].start, (PlanPoint{576, 576}));
  EXPECT_EQ(walls[8].inward, (PlanVector{0, 192}));
  EXPECT_EQ(walls[10].end, (PlanPoint{576, 576}));  // closes its own ring
}

// The presence of a part decides, not its content: a default PlanStairs is enough for stairs, and
// it wins whether or not the room was drawn.
TEST(RoomKind, MergeThenStairsThenDrawingDecide) {
  PlanRoom measured;
  EXPECT_EQ(room_kind(measured), RoomKind::measured);

  PlanRoom drawn;
  drawn.measured_by = "";  // present though empty is still a drawing
  EXPECT_EQ(room_kind(drawn), RoomKind::drawn);

  PlanRoom drawn_stairs = drawn;
  drawn_stairs.stairs = PlanStairs{};
  EXPECT_EQ(room_kind(drawn_stairs), RoomKind::stairs);

  PlanRoom measured_stairs;
  measured_stairs.stairs = PlanStairs{};
  EXPECT_EQ(room_kind(measured_stairs), RoomKind::stairs);

  PlanRoom merged;
  // The merge has a measured_by of its own, apart from the room's. Setting the room's as well,
  // which alone would mean drawn, leaves the kind merged.
  merged.merge = MergeComposition{};
  merged.merge->parts = {"D1", "D2"};
  merged.merge->measured_by = "Tape";
  EXPECT_EQ(room_kind(merged), RoomKind::merged);
  merged.measured_by = "Tape";
  EXPECT_EQ(room_kind(merged), RoomKind::merged);
}

TEST(PlanRecords, BuiltDefaultsOfTheCrossRoomFieldsAreClear) {
  const PlanDoor door;
  EXPECT_EQ(door.kind, job::DoorKind::door);
  EXPECT_FALSE(door.across_wall);
  EXPECT_FALSE(door.touching_room.has_value());
  EXPECT_FALSE(door.across_room.has_value());
  EXPECT_FALSE(door.kept_edge.has_value());
  EXPECT_EQ(PlanRoom{}.doors_between, 0);
  EXPECT_EQ(DoorSource{}.offset_base, 0);
  EXPECT_EQ(PlanStairs{}.cut_step, 48);
}

// Builds a new room on each call, with the door's source, kept edge, span and threshold, the merge
// and the stairs all present. Take one out and the changes below would reach through an empty
// optional, which is undefined behaviour. The sheet name stays unset, since the last check needs
// it absent.
PlanRoom sample_room() {
  PlanRoom room;
  room.id = "R1";
  room.name = "Kitchen";
  room.outline = positive_box;
  room.walls = ring_walls(positive_box);
  PlanDoor door;
  door.source = DoorSource{"R1", 0, 0, false, true};
  // 64 sixteenths are the 4 inches that the words speak of.
  door.kept_edge = KeptEdge{64, "4\" (from Settings)"};
  door.span = PointPair{{96, 0}, {672, 0}};
  door.exterior = job::Threshold{};
  room.doors.push_back(door);
  // The numbers agree with each other: wall 1 starts at (1920, 0), so 192 along it is y 192, and
  // 576 more is y 768.
  room.windows.push_back(PlacedSpan{1, 192, 576, {1920, 192}, {1920, 768}});
  PlanFurniture sofa;
  sofa.ref = FurnitureRef{"R1", 2, false};
  sofa.piece.name = "Sofa";
  room.furniture.push_back(sofa);
  room.merge = MergeComposition{};
  room.merge->parts = {"D1"};
  room.merge->part_groups = {3};
  room.merge->measured_by = "Tape";
  PlanStairs stairs;
  stairs.flight.steps = 13;
  stairs.step_lines.push_back(StairLine{{0, 160}, {576, 160}});
  room.stairs = stairs;
  return room;
}

TEST(PlanRecords, EqualityLooksIntoEveryNestedPart) {
  const PlanRoom base = sample_room();
  // Two rooms built separately must be equal first, or every check below would pass without
  // proving anything.
  EXPECT_EQ(base, sample_room());

  // Changes one thing in a fresh copy and tells whether the copy now differs. Each change must
  // write a value the sample doesn't already hold, or the check fails even though the comparison
  // works.
  auto differs = [&](auto change) {
    PlanRoom other = base;
    change(other);
    return !(other == base);
  };
  EXPECT_TRUE(differs([](PlanRoom& r) { r.walls[2].changed = true; }));
  // This wall's inward vector is (-1536, 0), so y goes from 0 to 1 and nothing else moves.
  EXPECT_TRUE(differs([](PlanRoom& r) { r.walls[1].inward.y = 1; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].source->offset_base = 16; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].source->yours = false; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].kept_edge->words = "Flush"; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].span->end.x = 673; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].exterior->transition = "T-mold"; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors[0].kind = job::DoorKind::doorwall; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.windows[0].end.y = 769; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.furniture[0].ref.own_list = true; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.furniture[0].piece.turned = true; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.merge->part_groups[0] = 4; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.merge->measured_by.clear(); }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.stairs->flight.steps = 12; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.stairs->run_along_y = true; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.stairs->step_lines[0].to.y = 161; }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.open_walls.push_back({0, "R2"}); }));
  EXPECT_TRUE(differs([](PlanRoom& r) { r.doors_between = 16; }));
  // An absent part and a present empty one are different rooms.
  EXPECT_TRUE(differs([](PlanRoom& r) { r.sheet_name = ""; }));
}

}  // namespace
}  // namespace plyfold::plan
