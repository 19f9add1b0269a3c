/*
 * Checks how an outline changes when one of its walls is dragged, and the corner tests and flips
 * that go with it. Wall i runs from corner i to the next, and lengths are in sixteenths of an
 * inch. move_wall shifts the two ends and keeps the number of corners, while move_wall_outline may
 * add or join corners and records how old and new ones match. drag_wall_outline adds a snap that
 * closes slivers. Input that can't be worked out gives back the unmoved wall.
 */
#include "plan/walls/wall_moves.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;
using Origins = std::vector<std::optional<std::uint64_t>>;
using Map = std::vector<std::uint64_t>;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// 10'0 across, 12'0 down.
const Ring tall_box{{0, 0}, {1920, 0}, {1920, 2304}, {0, 2304}};
// The same box with a corner in the middle of its top side.
const Ring mid_top{{0, 0}, {960, 0}, {1920, 0}, {1920, 2304}, {0, 2304}};
// An L: in at (500, 500) from the top right.
const Ring l_room{{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}};

TEST(MoveWallOutline, TheBoxWallAndItsTwoCorners) {
  // Wall 1 is vertical, so only dx counts and the 77 is dropped: both ends go from x 1920 to 2304.
  const WallMove m = move_wall_outline(tall_box, 1, 384, 77);
  EXPECT_EQ(m.outline, (Ring{{0, 0}, {2304, 0}, {2304, 2304}, {0, 2304}}));
  EXPECT_EQ(m.origins, (Origins{0, 1, 2, 3}));
  EXPECT_EQ(m.corner_map, (Map{0, 1, 2, 3}));
  EXPECT_EQ(m.moved_wall, 1u);
  EXPECT_TRUE(wall_move_keeps_corners(m));
  const auto drag = drag_wall_outline(tall_box, 1, 384, 0, 48);
  ASSERT_TRUE(drag);
  EXPECT_EQ(*drag, (WallDrag{384, 0, move_wall_outline(tall_box, 1, 384, 0)}));
}

TEST(MoveWallOutline, ANeighbourRunningStraightOnKeepsItsCorner) {
  // Wall 0 runs straight on into wall 1, so moving their shared corner would slant wall 0. The
  // corner at (960, 0) stays and a second one at (960, -192) carries the moved end.
  const WallMove m = move_wall_outline(mid_top, 1, 55, -192);
  EXPECT_EQ(m.outline,
            (Ring{{0, 0}, {960, 0}, {960, -192}, {1920, -192}, {1920, 2304}, {0, 2304}}));
  // The two lists are not plain inverses here. In origins the moved corner, index 2, carries the
  // old number 1 and the one left behind has none, while corner_map sends old corner 1 to the one
  // left behind, index 1.
  EXPECT_EQ(m.origins, (Origins{0, std::nullopt, 1, 2, 3, 4}));
  EXPECT_EQ(m.corner_map, (Map{0, 1, 3, 4, 5}));
  EXPECT_EQ(m.moved_wall, 2u);
  EXPECT_FALSE(wall_move_keeps_corners(m));
  EXPECT_EQ(find_tagged_index(m.origins, 1), 2u);
  EXPECT_EQ(find_tagged_index_ref(m.origins, 9), std::nullopt);
}

TEST(MoveWallOutline, AnEndLandingOnTheNextCornerBecomesOneCorner) {
  const WallMove m = move_wall_outline(l_room, 1, -500, 0);
  EXPECT_EQ(m.outline, (Ring{{0, 0}, {500, 0}, {500, 500}, {500, 1000}, {0, 1000}}));
  EXPECT_EQ(m.origins, (Origins{0, 1, 3, 4, 5}));
  // Old corner 2 lands on corner 3 at (500, 500). Both map to new index 2, and origins keeps only
  // the 3.
  EXPECT_EQ(m.corner_map, (Map{0, 1, 2, 2, 3, 4}));
  EXPECT_EQ(m.moved_wall, 1u);
}

TEST(MoveWallOutline, CornerZeroStaysFirstWhenTheLastWallMoves) {
  // Wall 3 runs from corner 3 back to corner 0, whose neighbour (corner 1)
  // runs straight on: corner 0 stays, the moved end is put in before it,
  // and the list turns so that corner 0 is still first.
  const Ring ring{{0, 0}, {0, -960}, {1920, -960}, {1920, 960}, {0, 960}};
  const WallMove m = move_wall_outline(ring, 4, -96, 0);
  EXPECT_EQ(m.outline.front(), (PlanPoint{0, 0}));
  EXPECT_EQ(m.corner_map[0], 0u);
  // Corner 4 slides along the bottom wall to (-96, 960) and the one added corner is (-96, 0), so
  // five corners become six.
  EXPECT_EQ(m.outline.size(), 6u);
}

TEST(MoveWallOutline, WhatCannotBeWorkedOutIsTheUnmovedWall) {
  EXPECT_EQ(move_wall_outline(tall_box, 4, 10, 10), unmoved_wall(tall_box, 4));
  EXPECT_EQ(move_wall_outline(tall_box, 1, 0, 50), unmoved_wall(tall_box, 1));  // no move across it
  // Two corners make no ring.
  EXPECT_EQ(move_wall_outline(Ring{{0, 0}, {5, 0}}, 0, 0, 5),
            unmoved_wall(Ring{{0, 0}, {5, 0}}, 0));
  const Ring at_the_end{{kMax - 5, 0}, {kMax - 5, 100}, {0, 100}};
  // kMax - 5 + 10 would pass the end of the range, so the whole move is dropped instead of being
  // cut short.
  EXPECT_EQ(move_wall_outline(at_the_end, 0, 10, 0), unmoved_wall(at_the_end, 0));
  const Ring no_length{{0, 0}, {0, 0}, {100, 100}};
  // A wall of no length has no direction, so there is no sideways to move it.
  EXPECT_EQ(move_wall_outline(no_length, 0, 10, 0), unmoved_wall(no_length, 0));
}

TEST(MoveWall, TheSidewaysPartOfTheOffset) {
  struct Case {
    const char* name;
    Ring corners;
    std::uint64_t wall;
    std::int64_t dx;
    std::int64_t dy;
    Ring want;
  };
  // The part of the offset along the wall is taken away and the rest is rounded, halves away from
  // zero. For the 45-degree wall, (-17, 0) leaves (-8.5, 8.5), which becomes (-9, 9).
  const Case cases[] = {
      {"a 45-degree wall dragged (16, 0) moves (8, -8)",
       {{0, 0}, {160, 160}, {0, 320}},
       0,
       16,
       0,
       {{8, -8}, {168, 152}, {0, 320}}},
      {"halves away from zero, pushed the other way",
       {{0, 0}, {160, 160}, {0, 320}},
       0,
       -17,
       0,
       {{-9, 9}, {151, 169}, {0, 320}}},
      {"a vertical wall takes dx only",
       tall_box,
       1,
       10,
       99,
       {{0, 0}, {1930, 0}, {1930, 2304}, {0, 2304}}},
      {"a horizontal wall takes dy only",
       tall_box,
       0,
       99,
       -10,
       {{0, -10}, {1920, -10}, {1920, 2304}, {0, 2304}}},
      {"a corner past the range: no move",
       {{kMax - 5, 0}, {kMax - 5, 100}, {0, 100}},
       0,
       10,
       0,
       {{kMax - 5, 0}, {kMax - 5, 100}, {0, 100}}},
      {"products past 128 bits: no move",
       {{kMin, kMin}, {kMax, kMax - 1}, {0, 0}},
       0,
       kMax,
       kMin,
       {{kMin, kMin}, {kMax, kMax - 1}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WallMove m = move_wall(c.corners, c.wall, c.dx, c.dy);
    EXPECT_EQ(m.outline, c.want);
    // Holds for the refused moves as well, since the unmoved wall keeps its corners too.
    EXPECT_TRUE(wall_move_keeps_corners(m));
  }
}

TEST(CornerInLine, StraightRunsFoldsAndTheEnds) {
  EXPECT_EQ(corner_in_line({0, 0}, {5, 0}, {10, 0}), true);
  EXPECT_EQ(corner_in_line({0, 0}, {10, 0}, {5, 0}), false);    // folds back
  EXPECT_EQ(corner_in_line({0, 0}, {0, 0}, {10, 0}), false);    // repeated point
  EXPECT_EQ(corner_in_line({0, 0}, {100, 1}, {200, 0}), true);  // within a sixteenth
  EXPECT_EQ(corner_in_line({0, 0}, {100, 2}, {200, 0}), false);
  EXPECT_EQ(corner_in_line({0, 0}, {1, 0}, {0, 0}), false);
  // No answer is kept apart from false: the coordinates are too far apart for the test to be
  // worked out.
  EXPECT_EQ(corner_in_line({kMin, kMin}, {kMax, kMin}, {kMax, kMax}), std::nullopt);
}

TEST(HasDegenerateCorner, RepeatsAndFoldsBack) {
  EXPECT_FALSE(has_degenerate_corner(tall_box));
  EXPECT_FALSE(has_degenerate_corner(mid_top));  // straight on is sound
  EXPECT_TRUE(has_degenerate_corner(Ring{{0, 0}, {10, 0}, {10, 0}, {0, 10}}));
  EXPECT_TRUE(has_degenerate_corner(Ring{{0, 0}, {10, 0}, {5, 0}, {5, 10}}));
  // The same three corners for which corner_in_line has no answer; here that counts as not
  // degenerate.
  EXPECT_FALSE(has_degenerate_corner(Ring{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}}));
}

TEST(DragWallOutline, TheSliverSnap) {
  struct Case {
    const char* name;
    Ring corners;
    std::uint64_t wall;
    std::int64_t dx;
    std::int64_t reach;
    std::int64_t want_dx;
  };
  // In the first case wall 1 goes from x 1000 to 532, leaving 32 of wall 2 before (500, 500). That
  // is under the reach of 48, so the drag becomes -500. In the third the next wall grows from 10
  // to 30, still under 48, but a wall that grows is left alone.
  const Case cases[] = {
      {"a 2-inch sliver with a reach of 3 inches closes", l_room, 1, -468, 48, -500},
      {"a reach of 100 counts as 48: a wall of 50 stays", l_room, 1, -450, 100, -450},
      {"a neighbour that gets longer never snaps",
       {{0, 0}, {1000, 0}, {1000, 500}, {990, 500}, {990, 1000}, {0, 1000}},
       1,
       20,
       48,
       20},
      {"no reach, no snap", l_room, 1, -468, 0, -468},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto drag = drag_wall_outline(c.corners, c.wall, c.dx, 0, c.reach);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->dx, c.want_dx);
    EXPECT_EQ(drag->dy, 0);
    // A snapped drag gives just what a plain move by the snapped offset gives.
    EXPECT_EQ(drag->move, move_wall_outline(c.corners, c.wall, c.want_dx, 0));
  }
  // The snap itself: the wall after the moved one, as far as its far end.
  const WallMove m = move_wall_outline(l_room, 1, -468, 0);
  EXPECT_EQ(short_wall_snap(l_room, m, 48), (PlanVector{-32, 0}));
  // The sliver is 32 long, and a reach of exactly 32 doesn't take it: it has to be shorter than
  // the reach.
  EXPECT_EQ(short_wall_snap(l_room, m, 32), std::nullopt);
}

TEST(FlipCorners, MirroredReversedAndBackAgain) {
  const Ring r{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  const geom::PlanBox b = corner_bounds(r);
  EXPECT_EQ(b, (geom::PlanBox{0, 0, 10, 5}));
  const Ring lr = flip_corners(r, b, FlipDirection::left_to_right);
  // x becomes 0 + 10 - x. Mirroring alone would turn the ring the other way round, so the corners
  // after the first are put in reverse order; the first stays first.
  EXPECT_EQ(lr, (Ring{{10, 0}, {10, 5}, {0, 5}, {0, 0}}));
  EXPECT_EQ(flip_corners(lr, corner_bounds(lr), FlipDirection::left_to_right), r);
  EXPECT_EQ(flip_corners(r, b, FlipDirection::top_to_bottom),
            (Ring{{0, 5}, {0, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(corner_bounds(Ring{}), geom::PlanBox{});
  // The mirror of 0 is kMin + kMax - 0 = -1. The sum of the two sides stays in range, though the
  // width of this box would not.
  EXPECT_EQ(flip_corners(Ring{{kMin, 0}, {kMax, 0}, {0, 1}}, geom::PlanBox{kMin, 0, kMax, 1},
                         FlipDirection::left_to_right),
            (Ring{{kMax, 0}, {-1, 1}, {kMin, 0}}));
}

}  // namespace
}  // namespace plyfold::plan::walls
