#include "plan/model/transforms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/overlap_fixtures.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using units::Length;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

using test::kSquare;

// A room with one ring of each kind, each telling apart where it went.
PlanRoom room_with_every_ring() {
  PlanRoom room;
  room.outline = {{1, 0}, {10, 0}, {10, 10}};
  room.closet_outlines = {{{20, 5}}, {{30, -4}, {31, 2}}};
  room.closet_openings = {{{-6, 40}}};
  room.holes = {{{3, 3}, {4, 3}, {4, 4}}};
  return room;
}

// ---- turning and moving ----

TEST(PlanTransformsTurn, QuarterTurnsClockwiseOnTheScreen) {
  struct Case {
    unsigned turns;
    PlanPoint out;
  };
  const Case cases[] = {
      {0, {3, 5}}, {1, {-5, 3}}, {2, {-3, -5}}, {3, {5, -3}}, {4, {3, 5}}, {7, {5, -3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarter_turn(PlanPoint{3, 5}, c.turns), c.out) << c.turns;
    EXPECT_EQ(quarter_turn(PlanVector{3, 5}, c.turns), (PlanVector{c.out.x, c.out.y})) << c.turns;
  }
  // Negating the most negative value gives the most positive one.
  EXPECT_EQ(quarter_turn(PlanPoint{kMin, kMin}, 2), (PlanPoint{kMax, kMax}));
  EXPECT_EQ(turn_move_point({kMax, 0}, 1, {0, kMax}), (PlanPoint{0, kMax}));
}

TEST(PlanTransformsTurn, RoomRingsTurnThenMoveAndHolesStay) {
  struct Case {
    unsigned turns;
    PlanPoint first_corner;  // (1, 0) turned, then moved by (100, 200)
  };
  // One turn takes (1, 0) to (0, 1) before the offset is added; four turns
  // are none.
  const Case cases[] = {
      {0, {101, 200}}, {1, {100, 201}}, {2, {99, 200}}, {3, {100, 199}}, {4, {101, 200}},
  };
  for (const Case& c : cases) {
    const PlanRoom before = room_with_every_ring();
    PlanRoom room = before;
    turn_move_room_points(room, c.turns, {100, 200});
    EXPECT_EQ(room.outline.front(), c.first_corner) << c.turns;
    for (std::size_t i = 0; i < before.outline.size(); ++i) {
      EXPECT_EQ(room.outline[i], turn_move_point(before.outline[i], c.turns, {100, 200}));
    }
    EXPECT_EQ(room.closet_outlines[0][0], turn_move_point({20, 5}, c.turns, {100, 200}));
    EXPECT_EQ(room.closet_outlines[1][1], turn_move_point({31, 2}, c.turns, {100, 200}));
    EXPECT_EQ(room.closet_openings[0][0], turn_move_point({-6, 40}, c.turns, {100, 200}));
    // The holes and everything else belong to the caller.
    EXPECT_EQ(room.holes, before.holes);
    EXPECT_EQ(room.closet_outlines[1].size(), 2U);
  }
}

TEST(PlanTransformsTurn, QuarterTurnAboutACentre) {
  const std::vector<Ring> rings{{{10, 0}, {12, 3}}, {}, {{5, 5}}};
  const std::vector<Ring> turned = quarter_turn_point_lists(rings, {5, 5});
  // (x, y) becomes (cx - (y - cy), cy + (x - cx)).
  const std::vector<Ring> expected{{{10, 10}, {7, 12}}, {}, {{5, 5}}};
  EXPECT_EQ(turned, expected);
  // Four quarter turns bring every point back.
  std::vector<Ring> again = rings;
  for (int i = 0; i < 4; ++i) again = quarter_turn_point_lists(again, {5, 5});
  EXPECT_EQ(again, rings);
  EXPECT_TRUE(quarter_turn_point_lists({}, {5, 5}).empty());
}

TEST(PlanTransformsMove, MovesEveryPointSaturating) {
  const std::vector<Ring> rings{{{1, 2}, {kMax - 1, kMin + 1}}, {}};
  const std::vector<Ring> expected{{{11, -8}, {kMax, kMin}}, {}};
  EXPECT_EQ(move_point_lists(rings, {10, -10}), expected);
}

// ---- drawn rooms' numbers ----

TEST(PlanTransformsDrawn, DrawnPointsCountYUpwards) {
  const std::vector<Ring> drawn{{{0, 192}}};
  // One foot up the screen.
  EXPECT_EQ(drawn_points_to_plan(drawn, {0, 0}), (std::vector<Ring>{{{0, -192}}}));
  const std::vector<Ring> two{{{0, 0}, {32, 16}}, {{-5, -7}}};
  const std::vector<Ring> placed{{{100, 50}, {132, 34}}, {{95, 57}}};
  EXPECT_EQ(drawn_points_to_plan(two, {100, 50}), placed);
  // -y of the most negative value saturates too.
  EXPECT_EQ(drawn_points_to_plan(std::vector<Ring>{{{0, kMin}}}, {0, 0}),
            (std::vector<Ring>{{{0, kMax}}}));
}

TEST(PlanTransformsDrawn, PlanPointsToCornerTextsFromTheCentre) {
  Plan plan;
  plan.centre = {160, 320};
  const std::vector<PlanPoint> points{{160, 320}, {160, 512}, {360, 128}};
  const std::vector<job::TextPoint> corners = plan_point_to_drawn_corner(points, plan);
  ASSERT_EQ(corners.size(), 3U);
  EXPECT_EQ(corners[0], (job::TextPoint{units::length_text(0), units::length_text(0)}));
  // A foot below the centre on the screen is a foot down in the drawing.
  EXPECT_EQ(corners[1], (job::TextPoint{units::length_text(0), "-1'0"}));
  EXPECT_EQ(corners[2], (job::TextPoint{units::length_text(200), "1'0"}));
  // Texts carry no inch mark.
  for (const job::TextPoint& c : corners) EXPECT_EQ(c.x.find('"'), std::string::npos);
  EXPECT_TRUE(plan_point_to_drawn_corner({}, plan).empty());
}

TEST(PlanTransformsDrawn, CornerTextsNeverHoldTheMostNegativeValueAndReadBack) {
  Plan plan;
  plan.centre = {0, -1};
  // x - 0 is the most negative value; -1 - kMax saturates to it too.
  const std::vector<PlanPoint> points{{kMin, kMax}, {kMin + 1, 5}, {7, -9}};
  const std::vector<job::TextPoint> corners = plan_point_to_drawn_corner(points, plan);
  ASSERT_EQ(corners.size(), 3U);
  EXPECT_EQ(corners[0], (job::TextPoint{units::length_text(-kMax), units::length_text(-kMax)}));
  job::DrawnRoom room;
  room.corners = corners;
  const std::optional<std::vector<PlanPoint>> read = job::drawn_corner_points(room);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (std::vector<PlanPoint>{{-kMax, -kMax}, {kMin + 1, -6}, {7, 8}}));
  // The value left out is the one the reader refuses.
  room.corners = {{units::length_text(kMin), "0"}};
  EXPECT_FALSE(job::drawn_corner_points(room));
  // Back on the plan the points stand where they were, but for the
  // saturated ones.
  EXPECT_EQ(drawn_points_to_plan(std::vector<Ring>{*read}, plan.centre),
            (std::vector<Ring>{{{-kMax, kMax - 1}, {kMin + 1, 5}, {7, -9}}}));
}

TEST(PlanTransformsDrawn, DrawnHolesComeOntoThePlanAboutTheCentre) {
  job::DrawnRoom room;
  room.id = "D1";
  room.corners = {{"0", "0"}, {"10'0", "0"}, {"10'0", "10'0"}};
  room.holes =
      std::vector<std::vector<job::TextPoint>>{{{"1'0", "1'0"}, {"2'0", "1'0"}, {"2'0", "2'0"}}};
  job::Job job;
  job.drawn = std::vector<job::DrawnRoom>{room};
  Plan plan;
  plan.centre = {1000, 2000};
  EXPECT_EQ(drawn_holes_on_plan(job, plan, "D1"),
            (std::vector<Ring>{{{1192, 1808}, {1384, 1808}, {1384, 1616}}}));
  EXPECT_TRUE(drawn_holes_on_plan(job, plan, "D2").empty());
  // No holes, or a text that does not read: nothing.
  (*job.drawn)[0].holes.reset();
  EXPECT_TRUE(drawn_holes_on_plan(job, plan, "D1").empty());
  (*job.drawn)[0].holes = std::vector<std::vector<job::TextPoint>>{{{"x", "1'0"}}};
  EXPECT_TRUE(drawn_holes_on_plan(job, plan, "D1").empty());
  EXPECT_TRUE(drawn_holes_on_plan(job::Job{}, plan, "D1").empty());
}

// ---- mirroring ----

TEST(PlanTransformsMirror, AcrossTheMiddleLine) {
  struct Case {
    PlanPoint a, b;
    bool across_y;
    PlanPoint in, out;
  };
  const Case cases[] = {
      {{0, 0}, {160, 0}, false, {10, 5}, {150, 5}},
      {{0, 0}, {160, 0}, true, {10, 5}, {10, -5}},
      {{0, 0}, {160, 80}, true, {10, 5}, {10, 75}},
      {{-20, 4}, {20, 8}, false, {-20, 100}, {20, 100}},
      // The sum saturates first, then the difference.
      {{kMax, 0}, {kMax, 0}, false, {1, 7}, {kMax - 1, 7}},
      {{0, kMin}, {0, kMin}, true, {3, 1}, {3, kMin}},
  };
  for (const Case& c : cases) {
    const auto mirror = mirror_point_across(c.a, c.b, c.across_y);
    EXPECT_EQ(mirror(c.in), c.out) << c.in.x << ", " << c.in.y;
  }
  // Twice across the same line is where it started.
  const auto mirror = mirror_point_across({3, 9}, {40, 21}, false);
  EXPECT_EQ(mirror(mirror({17, 6})), (PlanPoint{17, 6}));
}

// ---- shapes ----

TEST(PlanTransformsShapes, OneShapePerRingFirstListFirst) {
  const Ring clockwise{{0, 0}, {0, 160}, {160, 160}, {160, 0}};
  const std::vector<Ring> first{clockwise};
  const std::vector<Ring> second{kSquare, {{500, 500}, {510, 500}, {500, 510}}};
  const std::vector<geom::Shape> shapes = outlines_to_shapes(first, second);
  ASSERT_EQ(shapes.size(), 3U);
  for (const geom::Shape& s : shapes) {
    EXPECT_GT(geom::shoelace_sum(s.outline), 0);
    EXPECT_TRUE(s.holes.empty());
  }
  EXPECT_EQ(shapes[0], geom::shape_from_outline(clockwise));
  EXPECT_EQ(shapes[1].outline, kSquare);
  EXPECT_EQ(shapes[2], geom::shape_from_outline(second[1]));
  EXPECT_TRUE(outlines_to_shapes({}, {}).empty());
}

TEST(PlanTransformsShapes, MovedBeforeMakingShapes) {
  const std::vector<Ring> first{kSquare};
  const std::vector<Ring> second{{{0, 0}, {0, 10}, {10, 0}}};
  const std::vector<geom::Shape> shapes = moved_outlines_to_shapes(first, second, {5, -5});
  ASSERT_EQ(shapes.size(), 2U);
  EXPECT_EQ(shapes[0], geom::shape_from_outline(move_point_lists(first, {5, -5})[0]));
  EXPECT_EQ(shapes[1], geom::shape_from_outline(Ring{{5, -5}, {5, 5}, {15, -5}}));
}

// ---- boxes ----

Plan plan_of_rooms(std::vector<std::vector<PlanRoom>> groups) {
  Plan plan;
  for (auto& rooms : groups) {
    PlanGroup group;
    group.rooms = std::move(rooms);
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

TEST(PlanTransformsBoxes, RoomRingsBoxSkipsRefsThatNameNoRoom) {
  PlanRoom closet_only;
  closet_only.closet_outlines = {{}, {{7, 8}, {9, -1}}};
  closet_only.closet_openings = {{{-3, 50}}};
  PlanRoom doorway_only;
  doorway_only.closet_openings = {{}, {{4, 4}}};
  PlanRoom with_hole;
  with_hole.outline = kSquare;
  with_hole.holes = {{{-500, -500}, {900, 900}}};
  const Plan plan = plan_of_rooms(
      {{room_with_every_ring(), PlanRoom{}}, {closet_only}, {doorway_only, with_hole}});
  const std::vector<RoomRef> refs{
      {0, 0}, {0, 2},  // room index equal to the group's room count
      {0, 1}, {3, 0},  // group index past the end
      {1, 0}, {2, 0}, {2, 1},
  };
  const std::vector<PlanBox> boxes = room_rings_box(plan, refs);
  const std::vector<PlanBox> expected{
      {-6, -4, 31, 40},  // outline, both closets and the doorway ring
      {0, 0, 0, 0},      // a valid room with empty rings
      {-3, -1, 9, 50},   // empty outline: starts at the first non-empty closet
      {4, 4, 4, 4},      // only a doorway ring
      {0, 0, 160, 160},  // holes play no part
  };
  EXPECT_EQ(boxes, expected);
  EXPECT_TRUE(room_rings_box(plan, {}).empty());
}

TEST(PlanTransformsBoxes, OutlineBoxesOnePerRef) {
  PlanRoom closet_only;
  closet_only.closet_outlines = {{{7, 8}}};
  const Plan plan = plan_of_rooms({{room_with_every_ring(), closet_only}});
  const std::vector<RoomRef> refs{{0, 1}, {0, 0}, {0, 1}};
  const std::vector<PlanBox> expected{{0, 0, 0, 0}, {1, 0, 10, 10}, {0, 0, 0, 0}};
  EXPECT_EQ(room_outline_boxes(plan, refs), expected);
}

// ---- rings meeting a box ----

TEST(PlanTransformsMeetBox, RingAgainstBox) {
  struct Case {
    const char* what;
    PlanBox box;
    bool meets;
  };
  const Case cases[] = {
      {"corner inside", {150, 150, 200, 200}, true},
      {"box inside the ring", {40, 40, 60, 60}, true},
      {"a box corner inside the ring", {-10, 70, 10, 90}, true},
      {"edges crossing, no corner in either", {-10, 70, 300, 90}, true},
      {"touching an edge", {160, 20, 170, 30}, true},
      {"touching a corner", {-10, -10, 0, 0}, true},
      {"apart", {161, 0, 200, 20}, false},
      {"a point box on the edge", {80, 0, 80, 0}, true},
      {"a point box outside", {80, -1, 80, -1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ring_meets_box(kSquare, c.box), c.meets) << c.what;
  EXPECT_FALSE(ring_meets_box(Ring{}, {-10, -10, 10, 10}));
  // A thin diagonal ring that passes through the box between its corners.
  const Ring sliver{{-100, 0}, {0, -100}, {1, -100}, {-99, 0}};
  EXPECT_TRUE(ring_meets_box(sliver, {-60, -60, -40, -40}));
  EXPECT_FALSE(ring_meets_box(sliver, {-20, -20, -10, -10}));
}

TEST(PlanTransformsMeetBox, RoomRingsButNotHoles) {
  PlanRoom room;
  room.outline = kSquare;
  room.closet_outlines = {{{300, 0}, {400, 0}, {400, 100}, {300, 100}}};
  room.closet_openings = {{{0, 200}, {40, 200}, {40, 220}, {0, 220}}};
  room.holes = {{{1000, 1000}, {1100, 1000}, {1100, 1100}, {1000, 1100}}};
  EXPECT_TRUE(room_rings_meet_box(room, {10, 10, 20, 20}));
  EXPECT_TRUE(room_rings_meet_box(room, {350, 50, 360, 60}));
  EXPECT_TRUE(room_rings_meet_box(room, {10, 205, 20, 210}));
  EXPECT_FALSE(room_rings_meet_box(room, {1040, 1040, 1060, 1060}));
  EXPECT_FALSE(room_rings_meet_box(room, {200, 200, 250, 250}));
  EXPECT_FALSE(room_rings_meet_box(PlanRoom{}, {0, 0, 10, 10}));
}

// ---- edges and crossings ----

TEST(PlanTransformsEdges, PairsWrapToTheFirstCorner) {
  const std::vector<PointPair> all = ring_edge_pairs(kSquare, 0, 4);
  const std::vector<PointPair> expected{
      {{0, 0}, {160, 0}}, {{160, 0}, {160, 160}}, {{160, 160}, {0, 160}}, {{0, 160}, {0, 0}}};
  EXPECT_EQ(all, expected);
  EXPECT_EQ(ring_edge_pairs(kSquare, 3, 4), (std::vector<PointPair>{{{0, 160}, {0, 0}}}));
  EXPECT_EQ(ring_edge_pairs(kSquare, 1, 3),
            (std::vector<PointPair>(all.begin() + 1, all.begin() + 3)));
  EXPECT_TRUE(ring_edge_pairs(kSquare, 2, 2).empty());
  // One corner: one edge of no length.
  EXPECT_EQ(ring_edge_pairs(Ring{{5, 6}}, 0, 1), (std::vector<PointPair>{{{5, 6}, {5, 6}}}));
}

TEST(PlanTransformsCrossings, OutlineFirstThenHolesUnsorted) {
  const Ring outline{{0, 0}, {200, 0}, {200, 100}, {0, 100}};
  const std::vector<Ring> holes{{{150, 20}, {180, 20}, {180, 80}, {150, 80}},
                                {{20, 20}, {50, 20}, {50, 80}, {20, 80}}};
  // Ring order, each ring from its first edge: right then left of each.
  EXPECT_EQ(ring_crossings_at_y(outline, holes, 50),
            (std::vector<Length>{200, 0, 180, 150, 50, 20}));
  // Only edges reaching strictly above and below count: a line through
  // corners crosses nothing.
  EXPECT_TRUE(ring_crossings_at_y(outline, holes, 0).empty());
  EXPECT_EQ(ring_crossings_at_y(outline, holes, 20), (std::vector<Length>{200, 0}));
  EXPECT_TRUE(ring_crossings_at_y(outline, holes, 150).empty());
  EXPECT_TRUE(ring_crossings_at_y(Ring{}, {}, 5).empty());
}

TEST(PlanTransformsCrossings, RoundsTowardZeroAndLeavesOutWideEdges) {
  // x = a.x + ((y - a.y) * (b.x - a.x)) / (b.y - a.y), the quotient
  // truncated: 10 + (1 * -7) / 3 = 8, and -20 + (-2 * 20) / -3 = -7, which
  // is rounded from the edge's first corner, not toward zero (-6.67).
  const Ring slants{{10, 0}, {3, 3}, {-20, 3}, {0, 0}};
  EXPECT_EQ(ring_crossings_at_y(slants, {}, 1), (std::vector<Length>{8, -7}));
  // An edge whose run does not fit 64 bits gives nothing; the other edges
  // still count.
  const Ring wide{{kMin, 0}, {kMax, 10}, {0, 10}, {0, 0}};
  EXPECT_EQ(ring_crossings_at_y(wide, {}, 5), (std::vector<Length>{0}));
}

TEST(PlanTransformsCrossings, InteriorPointSortsTheSameCrossings) {
  // The L-shape's lower band: its crossings at the band's middle line,
  // sorted, give the label point's span.
  const Ring ell{{0, 0}, {320, 0}, {320, 96}, {96, 96}, {96, 320}, {0, 320}};
  std::vector<Length> xs = ring_crossings_at_y(ell, {}, 48);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<Length>{0, 320}));
  EXPECT_EQ(outline_interior_point(ell), (PlanPoint{160, 48}));
}

// ---- line-up filter ----

TEST(PlanTransformsLineUp, DraggedGroupsPassOnlyAsTheGivenPlacedOne) {
  PlanGroup placed;
  placed.kind = PlanGroupKind::placed;
  PlanGroup unplaced;
  unplaced.kind = PlanGroupKind::unplaced;
  struct Case {
    bool allow_unplaced;
    std::size_t index;
    const PlanGroup* group;
    bool passes;
  };
  const Case cases[] = {
      {false, 2, &placed, true},                                // the given dragged group
      {false, 2, &unplaced, false},                             // ... but not while unplaced
      {true, 2, &unplaced, false},                              // the flag does not let it through
      {true, 4, &placed, false},                                // another dragged group
      {false, 4, &placed, false},   {false, 0, &placed, true},  // not dragged
      {false, 0, &unplaced, false}, {true, 0, &unplaced, true},
  };
  for (const Case& c : cases) {
    const auto filter = line_up_group_filter({4, 2}, 2, c.allow_unplaced);
    EXPECT_EQ(filter(c.index, *c.group), c.passes)
        << c.index << " " << c.allow_unplaced << " " << static_cast<int>(c.group->kind);
  }
  for (const PlanGroupKind kind : {PlanGroupKind::anchor, PlanGroupKind::drawn,
                                   PlanGroupKind::merged, PlanGroupKind::stairs}) {
    PlanGroup group;
    group.kind = kind;
    EXPECT_TRUE(line_up_group_filter({1}, 1, false)(1, group));
    EXPECT_TRUE(line_up_group_filter({1}, 1, false)(0, group));
  }
}

}  // namespace
}  // namespace plyfold::plan
