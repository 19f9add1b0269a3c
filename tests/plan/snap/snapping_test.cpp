/*
 * Covers how dragged things catch on a plan: collect_snap_walls gathers square walls and corners,
 * nearest_snap_wall picks a line within reach, and three entry points are tested for a moved
 * outline, a single point and a dragged wall. Their results carry the adjusted position or shift,
 * the guide lines to draw and the kind of catch. An axis that catches nothing is rounded to whole
 * inches, multiples of 16. Coordinates here are plan coordinates, with no flip of y.
 */
#include "plan/snap/snapping.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

// Group and room indices past the end of the plans built here, so passing it leaves no room out.
constexpr RoomRef no_room{99, 99};

bool any_group(std::size_t, const PlanGroup&) { return true; }

// A 5-foot room at the centre: walls on x = 0 and 960, y = 0 and 960.
Plan one_room() { return plan_of_rooms({box_room("A", 0, 0, 960, 960)}); }

// A triangle: its corners attract, its slanted walls never do.
PlanRoom triangle(units::Length x, units::Length y) {
  PlanRoom room;
  room.id = room.name = "T";
  // The edges run by (500, 500), (-300, 100) and (-200, -600); none is level or upright, so the
  // room adds corners but no wall lines.
  room.outline = {{x, y}, {x + 500, y + 500}, {x + 200, y + 600}};
  return room;
}

TEST(Snapping, GatheringTakesSquareWallsOfTheRoomsLetThroughAndLeavesOneOut) {
  Plan plan = plan_of_rooms({box_room("A", 0, 0, 960, 960), triangle(2000, 0)});
  plan.groups[0].rooms[0].holes = {{{100, 100}, {100, 200}, {200, 200}}};
  const SnapCandidates all = collect_snap_walls(plan.groups, any_group, std::nullopt);
  // Four box corners, three of the hole and three of the triangle. The hole also adds one upright
  // and one level wall; its third edge is slanted and adds none.
  EXPECT_EQ(all.corners.size(), 4u + 3u + 3u);
  EXPECT_EQ(all.vertical.size(), 3u);  // two of the box, one of the hole
  EXPECT_EQ(all.horizontal.size(), 3u);
  // Walls come in outline order: the box's first edge is level, so its first upright wall is the
  // one at x = 960.
  EXPECT_EQ(all.vertical[0], (SnapWall{{960, 0}, 960, {960, 960}}));
  // Leaving a room out drops its hole as well, so just the triangle's corners remain.
  const SnapCandidates without = collect_snap_walls(plan.groups, any_group, RoomRef{0, 0});
  EXPECT_EQ(without.corners.size(), 3u);
  EXPECT_TRUE(without.vertical.empty());
  const SnapCandidates none =
      collect_snap_walls(plan.groups, [](std::size_t g, const PlanGroup&) { return g == 1; }, {});
  EXPECT_TRUE(none.horizontal.empty());
}

TEST(Snapping, NearestLineAWallWinsATieAndTheReachCounts) {
  const std::vector<SnapWall> walls{{{100, 0}, 100, {100, 50}}, {{80, 0}, 80, {80, 9}}};
  const std::vector<SnapWall> corners{{{90, 5}, 90, {90, 5}}, {{110, 5}, 110, {110, 5}}};
  struct Case {
    units::Length at, reach;
    std::optional<units::Length> line;
  };
  // At 95 the wall at 100 and the corner at 90 are both 5 away, and the wall wins. At 91 the
  // corner is 1 away against 9 for the wall, so it wins.
  for (const Case& c : std::vector<Case>{{95, 10, 100},  // the wall over an equally near corner
                                         {91, 10, 90},   // a strictly nearer corner
                                         {95, -5, 100},  // |reach|, and the reach itself counts
                                         {95, 4, std::nullopt},
                                         {90, 0, 90}}) {
    const auto found = nearest_snap_wall(walls, corners, c.at, c.reach);
    ASSERT_EQ(found.has_value(), c.line.has_value()) << c.at;
    if (found) {
      EXPECT_EQ(found->line, *c.line) << c.at;
    }
  }
}

TEST(Snapping, AMovedOutlineSnapsOneAxisAndRoundsTheOther) {
  const Plan plan = one_room();
  const std::vector<PlanPoint> none;
  // With no corners there is nothing to measure or round, so the shift comes back untouched, not
  // even in whole inches.
  const OutlineSnap kept = snap_moved_outline(plan, no_room, none, 7, -3, 48, any_group);
  EXPECT_EQ(kept, (OutlineSnap{{}, 7, -3, SnapKind::none}));

  // Moved one sixteenth short of the wall at x = 960.
  const std::vector<PlanPoint> box{{1000, 100}, {1500, 100}, {1500, 500}, {1000, 500}};
  const OutlineSnap snap = snap_moved_outline(plan, no_room, box, -39, 5, 1, any_group);
  EXPECT_EQ(snap.dx, -40);
  // Rounding applies to where the corner lands, not to the shift, so a dy of 5 becomes 12 and not
  // 0.
  EXPECT_EQ(snap.dy, 12);  // the first corner's y, 105, rounds to 112
  EXPECT_EQ(snap.kind, SnapKind::wall);
  EXPECT_EQ(snap.lines, (std::vector<SnapLine>{{{960, 0}, {960, 960}}}));

  // At reach 0 the corner at 961 misses the wall, yet rounds to 960 anyway. The shift equals the
  // snapped one, so kind and lines are what tell the two apart.
  const OutlineSnap free = snap_moved_outline(plan, no_room, box, -39, 5, 0, any_group);
  EXPECT_EQ(free, (OutlineSnap{{}, -40, 12, SnapKind::none}));
}

TEST(Snapping, TwoCornersAtOneDistanceFromTwoWallsTheEarlierDecides) {
  const Plan plan =
      plan_of_rooms({box_room("A", 0, 0, 960, 960), box_room("C", 3000, 0, 4000, 960)});
  // The left side is 10 right of the wall at 960 and the right side 10 left of the wall at 3000.
  // Whichever corner comes first in the outline sets the shift, hence the flipped copy below.
  const std::vector<PlanPoint> box{{970, 100}, {2990, 100}, {2990, 500}, {970, 500}};
  const OutlineSnap snap = snap_moved_outline(plan, no_room, box, 0, 0, 48, any_group);
  EXPECT_EQ(snap.dx, -10);
  const std::vector<PlanPoint> flipped{{2990, 100}, {970, 100}, {970, 500}, {2990, 500}};
  EXPECT_EQ(snap_moved_outline(plan, no_room, flipped, 0, 0, 48, any_group).dx, 10);
}

TEST(Snapping, APointTakesACornerBeforeANearerWallLine) {
  const Plan plan = one_room();
  // The wall line x = 960 is 5 away and the corner about 60, still within 64. A corner fixes both
  // axes, so it is taken first and needs no guide line.
  const PointSnap snap = snap_point_to_plan(plan, std::nullopt, 965, 900, 64, {});
  EXPECT_EQ(snap, (PointSnap{{}, {960, 960}, SnapKind::corner}));
  // Left out, the room attracts nothing and the point rounds.
  const PointSnap left_out = snap_point_to_plan(plan, RoomRef{0, 0}, 965, 900, 64, {});
  EXPECT_EQ(left_out, (PointSnap{{}, {960, 896}, SnapKind::none}));
}

TEST(Snapping, FromAnAnchorThePointRunsOnTheDiagonalInWholeInches) {
  const Plan plan;
  const std::vector<PlanPoint> anchor{{0, 0}};
  // The nearest point on the diagonal has both coordinates at (950 + 973) / 2 = 961.5, which
  // rounds to 960.
  const PointSnap snap = snap_point_to_plan(plan, std::nullopt, 950, 973, 48, anchor);
  EXPECT_EQ(snap.point, (PlanPoint{960, 960}));
  EXPECT_EQ(snap.kind, SnapKind::anchor);
  EXPECT_EQ(snap.lines, (std::vector<SnapLine>{{{0, 0}, {960, 960}}}));
  // Half an inch from the anchor the diagonal gives the anchor itself.
  const PointSnap near = snap_point_to_plan(plan, std::nullopt, 7, 7, 6, anchor);
  EXPECT_EQ(near, (PointSnap{{}, {0, 0}, SnapKind::none}));
  // The anchor's own x within reach lines the point up on x only.
  const PointSnap on_x = snap_point_to_plan(plan, std::nullopt, 20, 500, 48, anchor);
  EXPECT_EQ(on_x.point, (PlanPoint{0, 496}));
  EXPECT_EQ(on_x.kind, SnapKind::anchor);
  EXPECT_EQ(on_x.lines, (std::vector<SnapLine>{{{0, 0}, {0, 496}}}));
}

TEST(Snapping, AWallLineBeatsAnAnchorOnTheSameAxisAndDrawsToItsFarEnd) {
  const Plan plan = one_room();
  const std::vector<PlanPoint> anchor{{950, 2000}};
  // The anchor matches x exactly while the wall is 10 off, and the wall still wins. The free y,
  // 3000, is 187.5 inches and rounds up to 3008. The guide line starts at the wall end farther
  // from the point, so it spans the whole wall.
  const PointSnap snap = snap_point_to_plan(plan, std::nullopt, 950, 3000, 48, anchor);
  EXPECT_EQ(snap.point, (PlanPoint{960, 3008}));
  EXPECT_EQ(snap.kind, SnapKind::wall);
  EXPECT_EQ(snap.lines, (std::vector<SnapLine>{{{960, 0}, {960, 3008}}}));
}

TEST(Snapping, UnplacedSectionsNeverAttractAndReachZeroIsExact) {
  Plan plan = one_room();
  plan.groups[0].kind = PlanGroupKind::unplaced;
  // Both calls are well within reach of the room's wall or corner, and neither takes a filter
  // argument: skipping unplaced groups is built into them.
  EXPECT_EQ(snap_point_to_plan(plan, std::nullopt, 962, 958, 48, {}).kind, SnapKind::none);
  EXPECT_EQ(snap_dragged_wall(plan, std::nullopt, 950, 0, 950, 100, 955, 48).kind, SnapKind::none);

  const Plan placed = one_room();
  EXPECT_EQ(snap_point_to_plan(placed, std::nullopt, 960, 500, 0, {}).kind, SnapKind::wall);
  EXPECT_EQ(snap_point_to_plan(placed, std::nullopt, 961, 500, 0, {}).kind, SnapKind::none);
  EXPECT_EQ(snap_point_to_plan(placed, std::nullopt, 960, 960, 0, {}).kind, SnapKind::corner);
}

TEST(Snapping, ADraggedWallTakesTheWallOnATieAndACornerOnlyWhenNearer) {
  const Plan plan = plan_of_rooms({box_room("A", 0, 0, 960, 960), triangle(1000, 2000)});
  struct Case {
    units::Length position;
    WallSnap want;
  };
  // 980 is 20 from both the wall at 960 and the corner at 1000, so the wall wins; 1001 is 1 from
  // the corner. 1100 is 100 from the nearest corners and just rounds. A corner's guide line starts
  // at the dragged wall's middle, moved to the new position.
  const std::vector<Case> cases{
      {980, {SnapLine{{960, 0}, {960, 960}}, 960, SnapKind::wall}},
      {1001, {SnapLine{{1000, 50}, {1000, 2000}}, 1000, SnapKind::corner}},
      {1100, {std::nullopt, 1104, SnapKind::none}},
  };
  for (const Case& c : cases) {
    // An upright wall from (1020, 0) to (1020, 100): its middle is y 50.
    EXPECT_EQ(snap_dragged_wall(plan, std::nullopt, 1020, 0, 1020, 100, c.position, 48), c.want)
        << c.position;
  }
  // A level wall moves in y.
  const WallSnap level = snap_dragged_wall(plan, std::nullopt, 100, 990, 300, 990, 970, 48);
  EXPECT_EQ(level, (WallSnap{SnapLine{{0, 960}, {960, 960}}, 960, SnapKind::wall}));
}

TEST(Snapping, HugeCoordinatesSaturate) {
  const units::Length top = INT64_MAX;
  const units::Length bottom = INT64_MIN;
  const Plan plan = one_room();
  const std::vector<PlanPoint> corner{{100, 0}};
  const OutlineSnap moved = snap_moved_outline(plan, no_room, corner, top, bottom, 48, any_group);
  // The corner's x, 100 + top, must stop at top instead of wrapping negative. The margin of 200
  // leaves room for taking the 100 back off and for rounding to an inch.
  EXPECT_GT(moved.dx, top - 200);
  EXPECT_LT(moved.dy, bottom + 200);
  const std::vector<PlanPoint> anchor{{bottom, top}};
  // The diagonal from the far corner lands exactly on the far pointer
  // once both sums hold at the ends.
  const PointSnap far = snap_point_to_plan(plan, std::nullopt, top, bottom, 48, anchor);
  EXPECT_EQ(far.kind, SnapKind::anchor);
  EXPECT_EQ(far.point, (PlanPoint{top, bottom}));
  const WallSnap wall = snap_dragged_wall(plan, std::nullopt, top, bottom, top, top, top, 48);
  // The last multiple of 16 that fits is top - 15; rounding up to the next one would overflow.
  EXPECT_GT(wall.position, top - 16);
}

}  // namespace
}  // namespace plyfold::plan::snap
