/*
 * A pointer position is pulled to a room's corner, to a point on its walls or, when an anchor is
 * given, to one of eight directions drawn from that anchor. If nothing is in reach, or snapping is
 * off, the point is rounded to whole inches, which are multiples of 16. The later tests call the
 * helpers on their own: the wall search, the choice of direction, the list of edges and the
 * crossing search. Coordinates grow to the right and down, and the den covers 0 to 1920 both ways.
 */
#include "plan/snap/edge_snap.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/snap/snap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;
using snap_fixtures::plan_of_rooms;

constexpr RoomRef den{0, 0};

// A 10-foot room with a corner on the plan's centre.
using snap_fixtures::den_plan;

TEST(EdgeSnap, FreeOrAStaleRoomRoundsToWholeInches) {
  const Plan plan = den_plan();
  // 10 rounds up to 16 and 3 down to 0. The corner at the origin is well within 48, so only the
  // free flag or the stale reference keeps it from winning.
  const PointSnap rounded{{}, {16, 0}, SnapKind::none};
  EXPECT_EQ(snap_to_room_edges(plan, den, 10, 3, std::nullopt, 48, true), rounded);
  EXPECT_EQ(snap_to_room_edges(plan, {0, 1}, 10, 3, std::nullopt, 48, false), rounded);
  EXPECT_EQ(snap_to_room_edges(plan, {4, 0}, 10, 3, std::nullopt, 48, false), rounded);
  // Out of every reach.
  EXPECT_EQ(snap_to_room_edges(plan, den, 950, 970, std::nullopt, 48, false),
            (PointSnap{{}, {944, 976}, SnapKind::none}));
}

TEST(EdgeSnap, ACornerInReachBeatsANearerEdge) {
  // The top wall is 3 away and the corner 30 + 3 = 33, yet the corner is taken.
  const PointSnap snap = snap_to_room_edges(den_plan(), den, 30, 3, std::nullopt, 48, false);
  EXPECT_EQ(snap, (PointSnap{{}, {0, 0}, SnapKind::corner}));
  // Two corners at one Manhattan distance: the first in ring order.
  const Plan thin = plan_of_rooms({box_room("Hall", 0, 0, 20, 500)});
  // Both top corners are 10 + 3 = 13 away. The reach of -48 works as 48 here, or no corner would
  // be found.
  EXPECT_EQ(snap_to_room_edges(thin, den, 10, 3, std::nullopt, -48, false).point,
            (PlanPoint{0, 0}));
}

TEST(EdgeSnap, ALevelWallKeepsItsYAndTakesTheRoundedXClampedToItsEnds) {
  const PointSnap snap = snap_to_room_edges(den_plan(), den, 1003, 20, std::nullopt, 48, false);
  EXPECT_EQ(snap, (PointSnap{{SnapLine{{0, 0}, {1920, 0}}}, {1008, 0}, SnapKind::wall}));
  // Past the wall's end the end is the point, and only in the square reach.
  const std::vector<PointPair> wall{{{0, 0}, {1920, 0}}};
  // The pointer is 40 past the end and 20 below it. Each part is within 48, so the end is in reach
  // although the distance is 40 + 20 = 60; with a reach of 30 the 40 is too far.
  const auto end = nearest_wall_point_in_reach(wall, {1960, 20}, {1968, 16}, 48, std::nullopt);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->point, (PlanPoint{1920, 0}));
  EXPECT_EQ(end->distance, 60u);
  EXPECT_FALSE(nearest_wall_point_in_reach(wall, {1960, 20}, {1968, 16}, 30, std::nullopt));
}

TEST(EdgeSnap, OnASlantedWallTheFootIsTruncatedAndStaysWithinTheEnds) {
  PlanRoom room;
  room.id = "Nook";
  room.outline = {{0, 0}, {1000, 0}, {0, 1000}};
  const Plan plan = plan_of_rooms({room});
  const PointSnap snap = snap_to_room_edges(plan, den, 503, 504, std::nullopt, 48, false);
  // The exact foot is (499.5, 500.5). The cut is made on the step from the wall's start at (1000,
  // 0): -500.5 becomes -500 and 500.5 becomes 500, giving (500, 500). Cutting the finished
  // coordinates would give x 499.
  EXPECT_EQ(snap.point, (PlanPoint{500, 500}));
  EXPECT_EQ(snap.kind, SnapKind::wall);
  EXPECT_EQ(snap.lines, (std::vector<SnapLine>{{{1000, 0}, {0, 1000}}}));
  const std::vector<PointPair> slant{{{1000, 0}, {0, 1000}}};
  // The foot of this pointer falls before the wall's start, so the start itself is the answer.
  const auto clamped = nearest_wall_point_in_reach(slant, {1030, -40}, {1024, -48}, 100, {});
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->point, (PlanPoint{1000, 0}));
}

TEST(EdgeSnap, FromTheAnchorTheGuideLineOrItsWallCrossing) {
  const Plan plan = den_plan();
  const PlanPoint anchor{100, 100};
  const PointSnap diagonal = snap_to_room_edges(plan, den, 600, 590, anchor, 48, false);
  // The pointer is (500, 490) from the anchor. On the diagonal that is (500 + 490) / 2 = 495 each
  // way, so the point is 595 and is not rounded to inches.
  EXPECT_EQ(diagonal, (PointSnap{{SnapLine{anchor, {595, 595}}}, {595, 595}, SnapKind::anchor}));
  const PointSnap crossing = snap_to_room_edges(plan, den, 1900, 1890, anchor, 48, false);
  // The pointer's place on the diagonal is 1895, and the walls are met 25 further on at 1920,
  // within the reach of 48. The crossing then replaces the plain guide point.
  EXPECT_EQ(crossing, (PointSnap{{SnapLine{anchor, {1920, 1920}}}, {1920, 1920}, SnapKind::wall}));
  // Straight down from the anchor, onto the level wall at y 1920.
  const PointSnap down = snap_to_room_edges(plan, den, 110, 1900, anchor, 48, false);
  EXPECT_EQ(down.point, (PlanPoint{100, 1920}));
  EXPECT_EQ(down.kind, SnapKind::wall);
}

TEST(EdgeSnap, APointerOnTheAnchorHasNoDirectionAndFallsThrough) {
  const PointSnap snap =
      snap_to_room_edges(den_plan(), den, 10, 500, PlanPoint{10, 500}, 48, false);
  // The left wall is 10 away, so the anchor is dropped and an ordinary wall snap follows, with y
  // 500 rounded to 496.
  EXPECT_EQ(snap, (PointSnap{{SnapLine{{0, 1920}, {0, 0}}}, {0, 496}, SnapKind::wall}));
}

TEST(EdgeSnap, TheNearestOfTheEightDirectionsAndNoTieBetweenThem) {
  const std::span<const PlanVector> all(compass_directions);
  struct Case {
    PlanVector v;
    PlanVector want;
  };
  // The border between level and diagonal lies at a slope of about 0.4142, so 41 in 100 stays
  // level and 42 turns diagonal. The last case gives products and sums too large for 64 bits.
  for (const Case& c : std::vector<Case>{{{0, 50}, {0, 1}},
                                         {{3, 100}, {0, 1}},
                                         {{100, 41}, {1, 0}},
                                         {{100, 42}, {1, 1}},
                                         {{-7, -7}, {-1, -1}},
                                         {{INT64_MAX, INT64_MAX - 1}, {1, 1}}}) {
    // The caller starts from the first direction with a positive dot
    // product.
    std::size_t first = 0;
    // The sum needs 128 bits for the last case. The loop ends because no vector here is zero, so
    // one of the eight directions must point its way. Those skipped have no positive product and
    // are not passed on.
    while (static_cast<base::i128>(all[first].x) * c.v.x +
               static_cast<base::i128>(all[first].y) * c.v.y <=
           0) {
      ++first;
    }
    EXPECT_EQ(best_aligned_direction(all.subspan(first + 1), all[first], c.v), c.want)
        << c.v.x << "," << c.v.y;
  }
}

TEST(EdgeSnap, EdgesAreTheOutlineHolesAndClosetsNeverAZeroLengthOne) {
  PlanRoom room = box_room("Den", 0, 0, 100, 100);
  room.outline.insert(room.outline.begin(), {0, 0});  // a repeated corner
  room.holes = {{{10, 10}, {20, 10}, {20, 20}}};
  room.closet_outlines = {{{100, 0}, {150, 0}, {150, 50}}};
  room.closet_openings = {{{0, 100}, {10, 100}, {10, 110}}};
  const std::vector<PointPair> edges = shape_wall_segments(room);
  // The outline has five corners but four edges, because the repeated corner gives an edge with no
  // length. The hole and the closet add three each, and the closet opening adds none.
  EXPECT_EQ(edges.size(), 4u + 3u + 3u);
  for (const PointPair& e : edges) EXPECT_NE(e.start, e.end);
  // The closet doorway ring is floor, not wall: its corner never attracts.
  const Plan plan = plan_of_rooms({room});
  // The pointer is 2 from the opening's corner at (10, 110) but at least 10 from any real wall, so
  // with a reach of 4 only the opening could have caught it.
  EXPECT_EQ(snap_to_room_edges(plan, den, 10, 112, std::nullopt, 4, false).kind, SnapKind::none);
}

TEST(EdgeSnap, ACrossingAtTheAnchorOrOutOfReachIsNoCrossing) {
  const std::vector<PointPair> edges{{{0, -100}, {0, 100}}, {{50, -100}, {50, 100}}};
  // The line starts on the first edge, and that crossing at the anchor is skipped. The second is
  // met at x 50, 2 from the pointer at 48; from 10 it is 40 away and out of reach.
  EXPECT_EQ(nearest_crossing(edges, {0, 0}, {1, 0}, {48, 0}, 4), (PlanPoint{50, 0}));
  EXPECT_EQ(nearest_crossing(edges, {0, 0}, {1, 0}, {10, 0}, 4), std::nullopt);
  EXPECT_EQ(nearest_crossing(edges, {0, 0}, {0, 1}, {0, 50}, 100), std::nullopt);  // parallel
}

}  // namespace
}  // namespace plyfold::plan::snap
