/*
 * Checks that the staged test for whether a moved room shares floor area with another gives the
 * same answer as a plain polygon intersection, and that it stops at a cheap stage when that one
 * can decide. Each room is wrapped in an entry whose derived shapes are built on demand; the tests
 * read the built flags, and whether the slot holds a value, to see how far a query went. The later
 * tests run the same question over groups, along a row of x positions and against fixed obstacle
 * floors. Walls or corners that merely touch do not count as overlap.
 */
#include "plan/snap/overlap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geom/boolean.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/overlap_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanBox;
using geom::Shape;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;
// Lengths are in sixteenths of an inch, 12 * 16 to the foot, so an offset of 1 is the smallest
// possible push.
constexpr std::int64_t kFoot = 192;

using test::rect;
using test::room_of;

// What every tier must agree with: a piece of non-zero area in the
// intersection of the two floors.
bool exact_overlap(const PlanRoom& a, const PlanRoom& b, std::int64_t dx, std::int64_t dy) {
  // Only a moves; b stays at offset zero, so dx and dy are the position of a relative to b.
  const std::vector<Shape> pieces =
      geom::intersect_shapes(moved_room_floor_shapes(a, dx, dy), moved_room_floor_shapes(b, 0, 0))
          .value();
  // A piece with no area is passed over, so floors that share only an edge or a point give false.
  for (const Shape& s : pieces) {
    if (geom::shape_area(s) != 0) return true;
  }
  return false;
}

// Builds new entries and a new slot on every call, so no shape cached by one expectation can
// affect the next. Tests that look at the built flags or the slot keep their own instead.
bool overlaps(const PlanRoom& a, const PlanRoom& b, std::int64_t dx, std::int64_t dy,
              bool skip_inner = false) {
  OverlapEntry ea = make_overlap_entry(a);
  OverlapEntry eb = make_overlap_entry(b);
  MovedShapesSlot slot;
  return moved_room_overlaps(ea, eb, dx, dy, slot, skip_inner);
}

// Ten-foot squares, 1920 a side, sharing the wall at x 1920. They are namespace constants because
// obstacle floors keep a pointer to their room.
const PlanRoom kTen = room_of(rect(0, 0, 10 * kFoot, 10 * kFoot));
const PlanRoom kTenRight = room_of(rect(10 * kFoot, 0, 20 * kFoot, 10 * kFoot));

TEST(PlanOverlap, SquaresSharingAWallOverlapOnlyWhenPushedIn) {
  EXPECT_FALSE(overlaps(kTen, kTenRight, 0, 0));
  EXPECT_TRUE(overlaps(kTen, kTenRight, 1, 0));
  EXPECT_FALSE(overlaps(kTen, kTenRight, -1, 0));
  // Pushed in by 1 along x but moved down a full 1920, the square now only shares a stretch of
  // horizontal wall.
  EXPECT_FALSE(overlaps(kTen, kTenRight, 1, 10 * kFoot));
  // Touching at one corner only.
  EXPECT_FALSE(overlaps(kTen, kTenRight, 0, 10 * kFoot));
  EXPECT_FALSE(overlaps(kTen, kTenRight, 0, -10 * kFoot));
}

TEST(PlanOverlap, RoomWithoutCornersOverlapsNothing) {
  const PlanRoom empty;
  EXPECT_FALSE(overlaps(empty, kTen, 0, 0));
  EXPECT_FALSE(overlaps(kTen, empty, 0, 0));
  std::vector<const PlanRoom*> rooms{&empty};
  // The dereference relies on kTen having corners: a room without any yields nullopt, as checked
  // below.
  const std::vector<ObstacleFloor> obstacles{*make_obstacle_floor(kTen)};
  EXPECT_FALSE(rooms_overlap_obstacles(rooms, 0, 0, obstacles));
  EXPECT_EQ(make_obstacle_floor(empty), std::nullopt);
}

TEST(PlanOverlap, RectilinearRoomsAreDecidedByRectanglesAlone) {
  const PlanRoom ell = room_of({{0, 0}, {320, 0}, {320, 96}, {96, 96}, {96, 320}, {0, 320}});
  const PlanRoom notch = room_of(rect(100, 100, 300, 300));
  OverlapEntry a = make_overlap_entry(ell);
  OverlapEntry b = make_overlap_entry(notch);
  MovedShapesSlot slot;
  EXPECT_FALSE(moved_room_overlaps(a, b, 0, 0, slot, false));
  // The ell's arm is 96 deep and the notch room starts at y 100. Moved by 5 the arm reaches y 101,
  // so the two share a strip 1 deep.
  EXPECT_TRUE(moved_room_overlaps(a, b, 0, 5, slot, false));
  // An empty slot and unbuilt covers and floor shapes show that the rectangles alone gave both
  // answers, the yes as well as the no.
  EXPECT_FALSE(slot.has_value());
  EXPECT_FALSE(a.cover_and_inner.built);
  EXPECT_FALSE(b.floor_shapes.built);
}

TEST(PlanOverlap, CoversFarApartAnswerBeforeAnyPolygonWork) {
  // A slanted room with a deep notch: its box overlaps the square's, but
  // its cover keeps more than an inch away from the square.
  const PlanRoom notched = room_of({{0, 0}, {300, 0}, {300, 100}, {100, 100}, {0, 300}});
  const PlanRoom square = room_of(rect(150, 150, 300, 300));
  OverlapEntry a = make_overlap_entry(notched);
  OverlapEntry b = make_overlap_entry(square);
  MovedShapesSlot slot;
  EXPECT_FALSE(moved_room_overlaps(a, b, 0, 0, slot, false));
  // The built cover shows which stage answered; trapezoids still unbuilt and an empty slot show
  // that nothing after it ran.
  EXPECT_TRUE(a.cover_and_inner.built);
  EXPECT_FALSE(a.trapezoids.built);
  EXPECT_FALSE(slot.has_value());
  EXPECT_FALSE(exact_overlap(notched, square, 0, 0));
}

// A rectangle against a room with one slanted wall: where the wall keeps
// clear the trapezoids answer without the booleans; where it does not, the
// booleans do. Either way the answer is the exact one.
TEST(PlanOverlap, RectangleAgainstSlantedRoomUsesTrapezoidsOrExactTest) {
  const PlanRoom cut = room_of({{0, 0}, {320, 0}, {320, 200}, {200, 320}, {0, 320}});
  const PlanRoom square = room_of(rect(0, 0, 50, 50));
  struct Case {
    std::int64_t dx;
    std::int64_t dy;
    bool overlap;
    bool exact_tier;
  };
  // The slanted wall lies on x + y = 520. At (290, 240) the square's nearest corner sums to 530,
  // clear by about 7 units, and at (250, 250) to 500, inside. Both are close enough to the slant
  // to need the exact stage.
  const Case cases[] = {
      {320, 100, false, false},  // beside the upright wall, far below the slant
      {100, 100, true, false},   // the inner tier is skipped; the trapezoids answer
      {290, 240, false, true},   // just beyond the slanted wall: too near to clear
      {250, 250, true, true},   {-50, 100, false, false}, {-49, 100, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    for (const bool moving_is_square : {true, false}) {
      const PlanRoom& a = moving_is_square ? square : cut;
      const PlanRoom& b = moving_is_square ? cut : square;
      // Moving the cut room by the negated offset gives the same relative position, so both the
      // answer and the stage that gives it must stay the same.
      const std::int64_t dx = moving_is_square ? c.dx : -c.dx;
      const std::int64_t dy = moving_is_square ? c.dy : -c.dy;
      OverlapEntry ea = make_overlap_entry(a);
      OverlapEntry eb = make_overlap_entry(b);
      MovedShapesSlot slot;
      // The inner stage is skipped here so that the deep overlap at (100, 100) has to be settled
      // by the trapezoids.
      EXPECT_EQ(moved_room_overlaps(ea, eb, dx, dy, slot, true), c.overlap);
      EXPECT_EQ(exact_overlap(a, b, dx, dy), c.overlap);
      EXPECT_EQ(slot.has_value(), c.exact_tier);
    }
  }
}

// Every tier against the plain intersection, over a grid of offsets, both
// ways round and with and without the inner tier.
TEST(PlanOverlap, AgreesWithTheExactTestEverywhere) {
  // The shapes include a hole, a self-crossing outline and added floor pieces beside the main
  // outline, as well as plain, rectilinear and slanted rooms.
  const std::vector<PlanRoom> rooms = {
      room_of(rect(0, 0, 200, 150)),
      room_of({{0, 0}, {320, 0}, {320, 96}, {96, 96}, {96, 320}, {0, 320}}),
      room_of({{0, 0}, {320, 0}, {320, 200}, {200, 320}, {0, 320}}),
      room_of({{0, 0}, {300, 0}, {100, 250}}),
      room_of(rect(0, 0, 300, 300), {rect(100, 100, 200, 200)}),
      room_of(rect(0, 0, 200, 200), {}, {rect(200, 20, 260, 80)}, {rect(190, 40, 200, 60)}),
      room_of({{0, 0}, {100, 100}, {100, 0}, {0, 100}}),
      room_of({{0, 0}, {250, 37}, {313, 211}, {50, 133}}, {}, {{{250, 37}, {300, 20}, {313, 80}}}),
  };
  // Offsets that line walls up exactly, a sixteenth either side, and
  // between.
  const std::int64_t kOffsets[] = {-300, -200, -150, -50, -1, 0, 1, 50, 100, 200, 300};
  int tested = 0;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (std::size_t j = 0; j < rooms.size(); ++j) {
      // The entries live through all offsets of a pair, so shapes cached at one offset must still
      // give right answers at the next. Even a room paired with itself gets two separate entries.
      OverlapEntry a = make_overlap_entry(rooms[i]);
      OverlapEntry b = make_overlap_entry(rooms[j]);
      for (const std::int64_t dy : kOffsets) {
        for (const std::int64_t dx : kOffsets) {
          const bool want = exact_overlap(rooms[i], rooms[j], dx, dy);
          for (const bool skip : {false, true}) {
            // The slot is new for each query, unlike the entries, so shapes moved for one offset
            // are not carried into another.
            MovedShapesSlot slot;
            ASSERT_EQ(moved_room_overlaps(a, b, dx, dy, slot, skip), want)
                << i << " on " << j << " at " << dx << ", " << dy << " skip " << skip;
            ++tested;
          }
        }
      }
    }
  }
  EXPECT_GT(tested, 0);
}

TEST(PlanOverlap, HugeOffsetsClampInsteadOfWrapping) {
  // This room ends exactly at the coordinate limit. Moving kTen by kMax puts its first corner on
  // the limit and the rest past it, where a wrapped sum could land on real floor.
  const PlanRoom far = room_of(rect(kMax - 100, kMax - 100, kMax, kMax));
  EXPECT_FALSE(overlaps(kTen, far, kMax, kMax));
  EXPECT_FALSE(overlaps(kTen, far, kMin, kMin));
  EXPECT_FALSE(overlaps(far, kTen, kMax, kMax));
  // The slanted wall takes the same limits through a room that is not made of rectangles.
  const PlanRoom tri = room_of({{0, 0}, {300, 0}, {0, 300}});
  EXPECT_FALSE(overlaps(tri, far, kMax, kMax));
  EXPECT_FALSE(overlaps(far, tri, kMin, kMin));
}

TEST(PlanOverlap, GroupOverlapNeedsBothLists) {
  OverlapGroup group;
  EXPECT_FALSE(group_overlaps_at(group, 0, 0));
  group.moving.push_back(make_overlap_entry(kTen));
  EXPECT_FALSE(group_overlaps_at(group, 0, 0));
  group.other.push_back(make_overlap_entry(kTenRight));
  EXPECT_FALSE(group_overlaps_at(group, 0, 0));
  EXPECT_TRUE(group_overlaps_at(group, 16, 0));
  // The offset is the one that has just overlapped, so the false below can only come from the
  // empty moving list.
  group.moving.clear();
  EXPECT_FALSE(group_overlaps_at(group, 16, 0));
}

TEST(PlanOverlap, GroupTriesEveryMovingRoomAgainstEveryOther) {
  const PlanRoom far = room_of(rect(5000, 5000, 5100, 5100));
  const PlanRoom farther = room_of(rect(9000, 9000, 9100, 9100));
  OverlapGroup group;
  // The one overlapping pair is second in both lists, so a loop that stopped after the first room
  // of either would miss it.
  group.moving = {make_overlap_entry(far), make_overlap_entry(kTen)};
  group.other = {make_overlap_entry(farther), make_overlap_entry(kTenRight)};
  EXPECT_TRUE(group_overlaps_at(group, 1, 0));
  EXPECT_FALSE(group_overlaps_at(group, 0, 0));
}

TEST(PlanOverlap, PositionIsFreeSkipsBlockedIntervalsAndTestsTheRest) {
  const PlanRoom tri = room_of({{0, 0}, {300, 0}, {0, 300}});
  // The triangle's slanted wall reaches the square's corner at x = 200.
  const PlanRoom wall = room_of(rect(250, 250, 400, 400));
  const std::int64_t y = 0;
  const std::vector<EntryPair> pairs{{0, 0}};
  struct Case {
    std::int64_t x;
    bool free;
    bool tested;
  };
  // The triangle overlaps the square once x passes 200. At 150 the floors are in fact clear, yet
  // the answer is not free, because the blocked interval is taken at its word. Interval ends are
  // not blocked: 100, 200, 240 and 260 all go on to the real test.
  for (const Case c : {Case{150, false, false}, Case{250, false, false}, Case{100, true, true},
                       Case{200, true, true}, Case{0, true, true}, Case{240, false, true},
                       Case{260, false, true}, Case{300, false, true}}) {
    SCOPED_TRACE(c.x);
    // A new group for each case is needed because a built flag stays set once a test has run.
    OverlapGroup group;
    group.moving = {make_overlap_entry(tri)};
    group.other = {make_overlap_entry(wall)};
    const PositionIsFree is_free{{{100, 200}, {240, 260}}, {y, group, pairs}};
    EXPECT_EQ(is_free(c.x), c.free);
    // Rectangles get built only when the floors are really tested, so the flag tells an interval
    // answer from a tested one.
    EXPECT_EQ(group.moving[0].rectangles.built, c.tested);
  }
}

TEST(PlanOverlap, ObstaclesNeedStrictBoxOverlapAndAreaInCommon) {
  const PlanRoom tri = room_of({{0, 0}, {300, 0}, {0, 300}});
  const PlanRoom island = room_of(rect(250, 2500, 400, 2650));
  const std::vector<ObstacleFloor> obstacles{*make_obstacle_floor(kTenRight),
                                             *make_obstacle_floor(island)};
  EXPECT_EQ(obstacles[1].bounds, (PlanBox{250, 2500, 400, 2650}));
  // The obstacle points at the caller's room and does not copy it, so the room must outlive the
  // obstacle list.
  EXPECT_EQ(obstacles[1].room, &island);
  const std::vector<const PlanRoom*> just_ten{&kTen};
  EXPECT_FALSE(rooms_overlap_obstacles(just_ten, 0, 0, obstacles));
  EXPECT_TRUE(rooms_overlap_obstacles(just_ten, 1, 0, obstacles));
  // Moved down 600, kTen ends at y 2520 and covers the island's top 20, so the second obstacle is
  // the one that is hit.
  EXPECT_TRUE(rooms_overlap_obstacles(just_ten, 0, 600, obstacles));
  const PlanRoom empty;
  // The cornerless room comes first to show that it is passed over and the triangle after it is
  // still tried.
  const std::vector<const PlanRoom*> both{&empty, &tri};
  // Boxes overlap; the slanted wall misses, then touches, then cuts in.
  EXPECT_FALSE(rooms_overlap_obstacles(both, 0, 2350, obstacles));
  // The island's corner (250, 2500) is at (150, 150) in the triangle's own coordinates, exactly on
  // the slant x + y = 300. At 150 it is at (100, 150), inside by 50.
  EXPECT_FALSE(rooms_overlap_obstacles(both, 100, 2350, obstacles));
  EXPECT_TRUE(rooms_overlap_obstacles(both, 150, 2350, obstacles));
  EXPECT_FALSE(rooms_overlap_obstacles(both, 150, 2350, {}));
  EXPECT_FALSE(rooms_overlap_obstacles({}, 0, 0, obstacles));
}

}  // namespace
}  // namespace plyfold::plan::snap
