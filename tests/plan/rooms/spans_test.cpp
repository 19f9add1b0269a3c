#include "plan/rooms/spans.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/model/coordinate_limits.hpp"
#include "plan/rooms/door_fixtures.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// 12 feet along x, 10 feet along y; the cross sum is positive.
using test::kRoom;
const std::vector<PlanPoint> kRoomReversed{{0, 0}, {0, 1920}, {2304, 1920}, {2304, 0}};

PlanPoint same_point(PlanPoint p) { return p; }
std::optional<std::uint64_t> same_wall(std::uint64_t w) { return w; }
std::optional<std::uint64_t> no_wall(std::uint64_t) { return std::nullopt; }

TEST(DoorsOntoRing, TwoCornerRingGivesNothing) {
  const std::vector<PlanPoint> ring{{0, 0}, {2304, 0}};
  std::vector<SpanRecord> records{{0, 0, "1'", "3'"}, {1, 1, "0\"", "1\""}};
  EXPECT_TRUE(doors_onto_ring(ring, records).empty());
  EXPECT_TRUE(doors_onto_ring({}, records).empty());
}

TEST(DoorsOntoRing, KeepsThoseThatFitInOrder) {
  const std::vector<SpanRecord> records{
      {4, 0, "1'", "3'"},        // fits
      {5, 1, "abc", "3'"},       // offset does not read
      {6, 1, "1'", ""},          // width does not read
      {7, 1, "1'", "0\""},       // no width
      {8, 1, "7'", "3'1/16\""},  // one sixteenth past the wall's end
      {9, 4, "0\"", "1'"},       // no wall 4 on four corners
      {10, 1, "7'", "3'"},       // ends exactly at the corner
  };
  const auto placed = doors_onto_ring(kRoom, records);
  ASSERT_EQ(placed.size(), 2U);

  PlacedSpan first;
  first.wall = 0;
  first.from_corner = 192;
  first.width = 576;
  first.start = {192, 0};
  first.end = {768, 0};
  first.number = 4;
  first.wall_start = {0, 0};
  first.wall_end = {2304, 0};
  first.wall_length = 2304;
  first.inward = {0, 1024};
  EXPECT_EQ(placed[0], first);

  EXPECT_EQ(placed[1].number, 10U);
  EXPECT_EQ(placed[1].wall, 1U);
  EXPECT_EQ(placed[1].start, (PlanPoint{2304, 1344}));
  EXPECT_EQ(placed[1].end, (PlanPoint{2304, 1920}));
  EXPECT_EQ(placed[1].wall_length, 1920);
  EXPECT_EQ(placed[1].inward, (PlanVector{-1024, 0}));
}

TEST(DoorsOntoRing, NormalPointsIntoTheRoomEitherWayRound) {
  const auto placed = doors_onto_ring(kRoomReversed, {{0, 0, "1'", "3'"}, {1, 1, "1'", "3'"}});
  ASSERT_EQ(placed.size(), 2U);
  EXPECT_EQ(placed[0].inward, (PlanVector{1024, 0}));   // wall 0 runs down the left side
  EXPECT_EQ(placed[1].inward, (PlanVector{0, -1024}));  // wall 1 runs along the bottom
}

TEST(PlaceDoorOnWall, RefusesANegativeOffsetAndAWallPastTheRing) {
  // Texts never read negative, so the record's own offset is the one
  // checked; a wall number past the ring is refused before any corner is
  // read.
  EXPECT_FALSE(place_door_on_wall(kRoom, true, {0, 7, "0\"", "1\""}));
  EXPECT_FALSE(place_door_on_wall(kRoom, true, {0, 0, "-1\"", "1\""}));
  EXPECT_TRUE(place_door_on_wall(kRoom, true, {0, 0, "0\"", "12'"}));
}

TEST(PlaceDoorOnWall, DiagonalWallRoundsHalfUp) {
  const std::vector<PlanPoint> ring{{0, 0}, {3, 4}, {-5, 9}};
  const auto placed = place_door_on_wall(ring, true, {0, 0, "1/16\"", "1/16\""});
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->start, (PlanPoint{1, 1}));
  EXPECT_EQ(placed->end, (PlanPoint{1, 2}));  // 1.2 and 1.6
  EXPECT_EQ(placed->inward, (PlanVector{-819, 614}));
}

TEST(WindowSpanOnWall, EndsAlongTheWall) {
  const job::Window window{0, "1'", "3'"};
  const auto record = window_span_on_wall(kRoom, same_point, same_wall, window);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (FitRecord{0, "1'", "3'", {192, 0}, {768, 0}}));

  const std::vector<PlanPoint> zero_wall{{0, 0}, {0, 0}, {2304, 1920}};
  const auto on_nothing = window_span_on_wall(zero_wall, same_point, same_wall, window);
  ASSERT_TRUE(on_nothing);
  EXPECT_EQ(on_nothing->start, (PlanPoint{0, 0}));
  EXPECT_EQ(on_nothing->end, (PlanPoint{0, 0}));
}

TEST(WindowSpanOnWall, DiagonalWall) {
  const std::vector<PlanPoint> ring{{0, 0}, {3, 4}, {-5, 9}};
  const auto record = window_span_on_wall(ring, same_point, same_wall, {0, "0\"", "1/16\""});
  ASSERT_TRUE(record);
  EXPECT_EQ(record->start, (PlanPoint{0, 0}));
  EXPECT_EQ(record->end, (PlanPoint{1, 1}));  // 0.6 and 0.8
}

TEST(WindowSpanOnWall, RulesAreApplied) {
  const auto moved = [](PlanPoint p) { return PlanPoint{p.x + 10, p.y - 3}; };
  const auto record = window_span_on_wall(kRoom, moved, no_wall, {2, "2'", "1'6"});
  ASSERT_TRUE(record);
  // Wall 2 runs from (2304, 1920) back toward (0, 1920).
  EXPECT_EQ(*record, (FitRecord{std::nullopt, "2'", "1'6", {1930, 1917}, {1642, 1917}}));
}

TEST(WindowSpanOnWall, UnreadableOrOffTheRingGivesNothing) {
  const job::Window cases[] = {
      {0, "x", "3'"},
      {0, "1'", ""},
      {4, "1'", "3'"},
      {kRoom.size() + 5, "1'", "3'"},
  };
  for (const job::Window& w : cases)
    EXPECT_FALSE(window_span_on_wall(kRoom, same_point, same_wall, w)) << w.wall << w.from_corner;
}

TEST(WindowSpanOnWall, HugeWallSaturatesInsteadOfOverflowing) {
  const std::vector<PlanPoint> ring{{kMin, 0}, {kMax, 0}, {0, kMax}};
  const auto record = window_span_on_wall(ring, same_point, same_wall, {0, "1'", "1'"});
  ASSERT_TRUE(record);
  EXPECT_EQ(record->start, (PlanPoint{kMin + 192, 0}));
  EXPECT_EQ(record->end, (PlanPoint{kMin + 384, 0}));
}

TEST(SpansBackToWindows, InOrderAndAppended) {
  const std::vector<FitRecord> fitted{
      {3, "1'", "3'", {}, {}},
      {std::nullopt, "2'", "1'", {}, {}},
      {0, "0\"", "6\"", {}, {}},
  };
  const std::vector<job::Window> expected{{3, "1'", "3'"}, {0, "0\"", "6\""}};
  EXPECT_EQ(spans_back_to_windows(fitted), expected);

  std::vector<job::Window> kept{{9, "5'", "2'"}};
  append_spans_as_windows(kept, fitted);
  EXPECT_EQ(kept, (std::vector<job::Window>{{9, "5'", "2'"}, {3, "1'", "3'"}, {0, "0\"", "6\""}}));
}

PlacedSpan span_item(PointPair wall, PointPair ends) {
  PlacedSpan item;
  item.wall_start = wall.start;
  item.wall_end = wall.end;
  item.start = ends.start;
  item.end = ends.end;
  return item;
}

TEST(DoorLiesOnWall, SpanEndsAgainstTheSegment) {
  const PointPair placed{{0, 0}, {100, 0}};
  const PointPair containing{{0, 0}, {100, 0}};
  const PointPair other_wall{{0, 0}, {200, 0}};
  struct Case {
    PointPair ends;
    bool lies;
  };
  const Case cases[] = {
      {{{0, 0}, {100, 0}}, true},                                 // exactly the segment's ends
      {{{50, 0}, {101, 0}}, false},                               // one sixteenth past the end
      {{{-1, 0}, {50, 0}}, false},  {{{10, 1}, {50, 1}}, false},  // beside the line
      {{{60, 0}, {40, 0}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(door_lies_on_wall(placed, containing, span_item(other_wall, c.ends)), c.lies)
        << c.ends.start.x << "," << c.ends.end.x;
  }
  // Its own wall being the placed one, either way round, is enough.
  const PointPair reversed{placed.end, placed.start};
  EXPECT_TRUE(door_lies_on_wall(placed, containing, span_item(reversed, {{500, 7}, {600, 7}})));

  PlanDoor door;
  door.wall_start = {0, 0};
  door.wall_end = {200, 0};
  EXPECT_FALSE(door_lies_on_wall(placed, containing, door));
  door.span = PointPair{{10, 0}, {90, 0}};
  EXPECT_TRUE(door_lies_on_wall(placed, containing, door));
}

TEST(DoorSpanAlongWall, AcceptedItemsAndTheirDistances) {
  const PointPair placed{{0, 0}, {100, 0}};
  const PointPair containing{{0, 0}, {300, 0}};
  const PointPair measuring{{300, 0}, {0, 0}};

  // On another wall that lies on the containing segment: measured from
  // the measuring segment's start, lesser first.
  const auto on_line = span_item({{100, 0}, {300, 0}}, {{120, 0}, {180, 0}});
  EXPECT_EQ(door_span_along_wall(placed, containing, measuring, on_line), (AlongSpan{120, 180}));

  // Its span lies on the segment but its own wall does not.
  const auto long_wall = span_item({{100, 0}, {400, 0}}, {{120, 0}, {180, 0}});
  EXPECT_FALSE(door_span_along_wall(placed, containing, measuring, long_wall));
  EXPECT_TRUE(door_lies_on_wall(placed, containing, long_wall));

  // Its own wall is the placed wall: accepted wherever its ends are.
  const auto own = span_item({{100, 0}, {0, 0}}, {{500, 0}, {-20, 0}});
  EXPECT_EQ(door_span_along_wall(placed, containing, measuring, own), (AlongSpan{-200, 320}));

  const PointPair point{{5, 5}, {5, 5}};
  EXPECT_EQ(door_span_along_wall(placed, containing, point, own), (AlongSpan{0, 0}));

  PlanDoor door;
  door.wall_start = placed.start;
  door.wall_end = placed.end;
  EXPECT_FALSE(door_span_along_wall(placed, containing, measuring, door));
  door.span = PointPair{{40, 0}, {10, 0}};
  EXPECT_EQ(door_span_along_wall(placed, containing, measuring, door), (AlongSpan{260, 290}));
}

TEST(DoorSpanAlongWall, RoundsHalfUp) {
  // The measuring segment (0, 0) to (2, 1) has a placing length of 2.
  const PointPair wall{{0, 0}, {2, 1}};
  const auto item = span_item(wall, {{0, 1}, {0, -1}});  // dot products 1 and -1
  EXPECT_EQ(door_span_along_wall(wall, wall, wall, item), (AlongSpan{0, 1}));
  const auto farther = span_item(wall, {{1, 1}, {3, 0}});  // 3 and 6
  EXPECT_EQ(door_span_along_wall(wall, wall, wall, farther), (AlongSpan{2, 3}));
}

TEST(DoorSpanAlongWall, FarPointsSaturate) {
  const PointPair wall{{kMin, 0}, {kMax, 0}};
  const auto item = span_item(wall, {{kMin, 0}, {kMax, 0}});
  EXPECT_EQ(door_span_along_wall(wall, wall, wall, item), (AlongSpan{0, kMax}));
}

const PointPair kNoEdge{{-1, -1}, {-1, -1}};

TEST(RingCrossings, StraightAcrossTheRoom) {
  const PointPair segment{{1152, 0}, {1152, 192000}};
  const PointPair bottom{{0, 0}, {2304, 0}};
  EXPECT_EQ(first_ring_crossing(kRoom, bottom, segment, {1152, 0}), 1920);
  EXPECT_EQ(nearest_ring_crossing(kRoom, bottom, segment, {1152, 0}, 1920), 1920);
  // The door's own wall, left in, meets the line at its start: distance 0
  // never counts.
  EXPECT_EQ(first_ring_crossing(kRoom, kNoEdge, segment, {1152, 0}), 1920);
  EXPECT_EQ(nearest_ring_crossing(kRoom, kNoEdge, segment, {1152, 0}, kMax), 1920);
  // The excluded edge is skipped either way round.
  const PointPair top_reversed{{0, 1920}, {2304, 1920}};
  EXPECT_FALSE(first_ring_crossing(kRoom, top_reversed, segment, {1152, 0}));
  EXPECT_EQ(nearest_ring_crossing(kRoom, top_reversed, segment, {1152, 0}, 777), 777);
}

TEST(RingCrossings, NearestNotFirst) {
  // A C shape whose notch reaches across the line: in edge order the line
  // up from the bottom wall meets the top first, then the notch's two
  // sides, nearest last.
  const std::vector<PlanPoint> c_shape{{0, 0},    {2000, 0},    {2000, 3000}, {0, 3000},
                                       {0, 2000}, {1800, 2000}, {1800, 1000}, {0, 1000}};
  const PointPair bottom{{0, 0}, {2000, 0}};
  const PointPair segment{{1500, 0}, {1500, 192000}};
  const PlanPoint from{1500, 0};
  const auto first = first_ring_crossing(c_shape, bottom, segment, from);
  EXPECT_EQ(first, 3000);
  EXPECT_EQ(nearest_ring_crossing(c_shape, bottom, segment, from, *first), 1000);
  EXPECT_EQ(nearest_ring_crossing(c_shape, bottom, segment, from, 1999), 1000);
  EXPECT_EQ(nearest_ring_crossing(c_shape, bottom, segment, from, 500), 500);
  // Pointing out of the room meets nothing.
  const PointPair outward{{1500, 0}, {1500, -192000}};
  EXPECT_FALSE(first_ring_crossing(c_shape, bottom, outward, from));
}

TEST(RingCrossings, CrossingsOffTheGridRoundDown) {
  // The line from (0, 1) to (3, 2) meets x = 2 at y = 5/3, taken as 1.
  const std::vector<PlanPoint> ring{{-5, -5}, {2, -5}, {2, 10}, {-5, 10}};
  const PointPair segment{{0, 1}, {3, 2}};
  EXPECT_EQ(first_ring_crossing(ring, kNoEdge, segment, {-1, 1}), 3);
}

TEST(PointDistanceFloor, WholePartOfTheRoot) {
  struct Case {
    PlanPoint a;
    PlanPoint b;
    std::int64_t want;
  };
  const Case cases[] = {
      {{0, 0}, {3, 4}, 5},          {{0, 0}, {1, 1}, 1},
      {{0, 0}, {2, 2}, 2},  // 2.83
      {{5, 5}, {5, 5}, 0},          {{-3, -4}, {0, 0}, 5},
      {{kMin, 0}, {kMax, 0}, kMax}, {{kMin, kMin}, {kMax, kMax}, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(point_distance_floor(c.a, c.b), c.want) << c.b.x;
}

}  // namespace
}  // namespace plyfold::plan
