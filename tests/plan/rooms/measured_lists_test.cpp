/*
 * Tests the helpers that turn a solved room's corners, closets, openings and windows into the
 * rings, walls and taken stretches of a plan. The lists are tied together by position: closet i of
 * the job goes with closet i of the solve, and changed flag i with wall i, so many checks are
 * about counts and order. Rings are mirrored to the way the section grows before walls are cut
 * from them. Lengths are whole numbers, 192 to a foot and 16 to an inch, so 1920 is 10'0.
 */
#include "plan/rooms/measured_lists.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using job::ref_list;
using job::ref_name;
using job::ref_through;
using test_data::solve_corner;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

solve::PlacedCloset closet_of(Ring outline, Ring doorway) {
  solve::PlacedCloset closet;
  closet.outline = std::move(outline);
  closet.opening_corners = std::move(doorway);
  return closet;
}

job::Closet closet_on(std::uint64_t from, std::uint64_t to) {
  job::Closet closet;
  closet.wall = {from, to};
  return closet;
}

// One written closet against two solved ones gives one entry, and three against two give two. With
// no written closets at all there are no pairs, even though two were solved.
TEST(MeasuredLists, ClosetsPairOnlyAsFarAsTheShorterList) {
  const solve::PlacedCloset a = closet_of({{1, 2}, {3, 4}}, {{5, 6}});
  const solve::PlacedCloset b = closet_of({{7, 8}}, {});
  const std::vector<solve::PlacedCloset> two{a, b};
  const GrowthFlags plain;
  EXPECT_TRUE(closet_outlines_oriented({}, plain).empty());
  EXPECT_TRUE(closet_rings_oriented(std::nullopt, two, plain).empty());
  EXPECT_TRUE(closet_area_texts({}).empty());
  EXPECT_EQ(closet_rings_oriented(std::vector<job::Closet>{closet_on(0, 1)}, two, plain),
            (std::vector<ClosetRings>{{{{5, 6}}, {{1, 2}, {3, 4}}, {0, 1}}}));
  const std::vector<job::Closet> three{closet_on(0, 1), closet_on(1, 2), closet_on(2, 3)};
  const std::vector<ClosetRings> rings = closet_rings_oriented(three, two, plain);
  ASSERT_EQ(rings.size(), 2u);
  // An empty doorway keeps its outline but gives no doorway ring.
  EXPECT_EQ(rings[1].outline, (Ring{{7, 8}}));
  // The closet without a doorway is skipped here, so two closets give one ring. An index into this
  // list is therefore not a closet number.
  EXPECT_EQ(closet_doorway_rings(rings), (std::vector<Ring>{{{5, 6}}}));
  EXPECT_EQ(closet_outlines_oriented(two, plain).size(), 2u);
}

// Mirroring one axis reverses the way round the ring runs, while mirroring both or neither keeps
// it. A normal taken as a fixed turn from the wall's direction would point out of the room for the
// two mixed flags.
TEST(MeasuredLists, OneAxisGrowingTheOtherWayMirrorsEveryRingAndNormalsStillPointIn) {
  const Ring solved{{0, 0}, {192, 0}, {192, 96}, {0, 96}};
  for (const GrowthFlags flags :
       {GrowthFlags{true, true}, GrowthFlags{false, true}, GrowthFlags{true, false}}) {
    const Ring ring = oriented_ring(solved, flags);
    const std::vector<PlanWall> walls = room_walls(ring, {});
    ASSERT_EQ(walls.size(), 4u);
    for (const PlanWall& wall : walls) {
      // The middle of the wall moved a little along its normal lies inside.
      const PlanPoint middle{(wall.start.x + wall.end.x) / 2, (wall.start.y + wall.end.y) / 2};
      // A normal is 1024 long, so dividing by 50 moves the point 20 units in. That stays inside
      // the ring, whose shorter side is 96. Corners 0 and 2 are opposite, and min and max are
      // needed because mirroring swaps which of them is smaller.
      const PlanPoint in{middle.x + wall.inward.x / 50, middle.y + wall.inward.y / 50};
      EXPECT_TRUE(in.x > std::min(ring[0].x, ring[2].x) && in.x < std::max(ring[0].x, ring[2].x) &&
                  in.y > std::min(ring[0].y, ring[2].y) && in.y < std::max(ring[0].y, ring[2].y))
          << flags.grows_x << flags.grows_y;
    }
    EXPECT_EQ(walls[0].label, "1'0");
  }
  // The most negative coordinate has no positive counterpart of the same size, so negating it
  // stops at kMax instead of overflowing.
  EXPECT_EQ(oriented_point({kMin, 5}, {false, false}), (PlanPoint{kMax, -5}));
}

TEST(MeasuredLists, AZeroLengthWallHasNoLengthNoNormalAndNoChange) {
  // Corners 0 and 1 are the same point, so the first wall has no direction to turn into a normal.
  // Dividing by its length would be a division by zero.
  const std::vector<PlanWall> walls = room_walls(Ring{{5, 5}, {5, 5}, {100, 5}}, {});
  EXPECT_EQ(walls[0].label, "0'0");
  EXPECT_EQ(walls[0].inward, (PlanVector{0, 0}));
  job::Job job = test_data::solve_job_of({});
  job.overrides = std::vector<job::Override>{{"S1", "E", "12'2"}};
  // The first two corners carry equal references on both axes, so no number lies behind the wall
  // between them.
  const std::vector<job::Corner> corners{solve_corner("E", "N"), solve_corner("E", "N"),
                                         solve_corner("W", "N")};
  EXPECT_FALSE(walls_on_changed_numbers(job, corners, std::nullopt, "S1")[0]);
}

TEST(MeasuredLists, ARingOfOneCornerHasOneWallSoTheWallsStayInStepWithTheFlags) {
  // One wall per corner, whatever the ring: the changed flags are laid
  // onto the walls one for one.
  const Ring outline{{0, 0}, {192, 0}, {192, 96}};
  const std::vector<Ring> further{{{7, 8}}, {{0, 0}, {16, 0}, {16, 16}}};
  const std::vector<PlanWall> walls = room_walls(outline, further);
  // Three walls from the outline, one from the single corner and three from the last ring make
  // seven. The single corner's next corner is itself, so its wall starts and ends at (7, 8);
  // leaving it out would shift the flags of the walls after it.
  ASSERT_EQ(walls.size(), 7u);
  EXPECT_EQ(walls[3].label, "0'0");
  EXPECT_EQ(walls[3].start, (PlanPoint{7, 8}));
  EXPECT_EQ(walls[3].end, (PlanPoint{7, 8}));
  EXPECT_EQ(walls[3].inward, (PlanVector{0, 0}));
  EXPECT_EQ(walls[4].start, (PlanPoint{0, 0}));
  EXPECT_EQ(walls[4].end, (PlanPoint{16, 0}));
  EXPECT_TRUE(room_walls(Ring{}, {}).empty());
}

TEST(MeasuredLists, ChangedNumbers) {
  job::Section section;
  section.id = "S1";
  section.origins = {test_data::solve_origin("O")};
  section.marks = {test_data::solve_mark("W", "0'0", "O", job::Axis::x),
                   test_data::solve_mark("E", "12'0", "O", job::Axis::x),
                   test_data::solve_mark("N", "0'0", "O", job::Axis::y),
                   test_data::solve_mark("S", "10'0", "O", job::Axis::y)};
  job::Job job = test_data::solve_job_of({section});
  struct Case {
    const char* what;
    job::Corner a;
    job::Corner b;
    const char* changed_mark;
    bool changed;
  };
  // A wall depends only on the axis whose references differ between its two corners. W to E along
  // N moves when E changes, but a change to N shifts both ends alike and leaves the length as it
  // was.
  const Case cases[] = {
      // The x references differ and one names the changed mark: x decides.
      {"x differs", solve_corner("W", "N"), solve_corner("E", "N"), "E", true},
      // x differs but names nothing changed; the y references are the same.
      {"x differs, y same", solve_corner("W", "N"), solve_corner("E", "N"), "N", false},
      {"y differs", solve_corner("W", "N"), solve_corner("W", "S"), "S", true},
      {"a mark of no section's", solve_corner("W", "N"), solve_corner("Q", "N"), "Q", false},
  };
  for (const Case& c : cases) {
    job.overrides = std::vector<job::Override>{{"S1", c.changed_mark, "1'0"}};
    const std::vector<job::Corner> corners{c.a, c.b};
    EXPECT_EQ(walls_on_changed_numbers(job, corners, std::nullopt, "S1")[0], c.changed) << c.what;
  }
  // Closet corners follow the room's.
  job::Closet closet = closet_on(0, 1);
  closet.corners = {solve_corner("W", "N"), solve_corner("W", "S")};
  job.overrides = std::vector<job::Override>{{"S1", "S", "9'0"}};
  const std::vector<job::Corner> room{solve_corner("W", "N"), solve_corner("E", "N")};
  // The two room walls run between W and E along N, so a change to S misses them. The closet's
  // corners go from N to S, which marks both its wall out and its wall back.
  EXPECT_EQ(walls_on_changed_numbers(job, room, std::vector<job::Closet>{closet}, "S1"),
            (std::vector<bool>{false, false, true, true}));
}

TEST(MeasuredLists, RefValuesEqual) {
  const job::Ref e = ref_name("E");
  EXPECT_TRUE(ref_values_equal(e, ref_name("E")));
  EXPECT_FALSE(ref_values_equal(e, ref_name("W")));
  // A list holding one name is a different kind of reference from the bare name, so the two are
  // unequal.
  EXPECT_FALSE(ref_values_equal(e, ref_list({ref_name("E")})));
  EXPECT_TRUE(ref_values_equal(ref_list({e, ref_name("W")}), ref_list({e, ref_name("W")})));
  EXPECT_FALSE(ref_values_equal(ref_list({e}), ref_list({e, e})));
  EXPECT_TRUE(
      ref_values_equal(ref_through(e, job::Toward::left), ref_through(e, job::Toward::left)));
  EXPECT_FALSE(
      ref_values_equal(ref_through(e, job::Toward::left), ref_through(e, job::Toward::right)));
  // The optional distance is part of the value: the same name and side with and without 0'4
  // differ.
  EXPECT_FALSE(ref_values_equal(ref_through(e, job::Toward::left, "0'4"),
                                ref_through(e, job::Toward::left)));
  EXPECT_FALSE(ref_values_equal(ref_through(e, job::Toward::left),
                                ref_through(ref_name("W"), job::Toward::left)));
}

TEST(MeasuredLists, WindowsByTheRoomsKeyTextAndOnMarkWallsInsideTheRoom) {
  const std::vector<job::PlacedWindow> windows{
      {"Bed", 0, "1'0", "3'0"}, {"LS1", 1, "2'0", "2'6"}, {"LS1 ", 2, "0'0", "1'0"}};
  // A room with an id is keyed by it, never by its name.
  EXPECT_TRUE(measured_room_windows(windows, "LS1").size() == 1);
  // Keys must match exactly, so the entry with a trailing space stays out. The window keeps its
  // place in the whole list, 1, not its place among this room's windows.
  EXPECT_EQ(measured_room_windows(windows, "LS1")[0],
            (WindowOnRoom{"LS1", 1, 0, false, "2'0", "2'6", 1}));
  EXPECT_TRUE(measured_room_windows(std::nullopt, "LS1").empty());

  const Ring corners{{0, 0}, {10, 0}, {10, 10}};
  // Y ends on corner 3, which a three-corner ring lacks, so it is dropped. The corners go in as
  // solved and the segments come out mirrored in x.
  const std::vector<solve::OnMarkWall> on{{"X", 0, 1, 10}, {"Y", 2, 3, 10}, {"Z", 1, 2, 10}};
  EXPECT_EQ(on_mark_wall_segments(on, corners, {false, true}),
            (std::vector<PointPair>{{{0, 0}, {-10, 0}}, {{-10, 0}, {-10, 10}}}));
}

TEST(MeasuredLists, ClosetAreaTextsAddTheDoorway) {
  solve::PlacedCloset closet = closet_of({}, {});
  closet.floor_area = 256 * 144 * 10;  // 10 square feet
  // 384 by 96 is 36864 units, the same as 256 * 144, so the doorway adds exactly one square foot
  // to the ten of the floor.
  closet.opening = solve::ClosetOpening{384, 96, 384 * 96};
  solve::PlacedCloset bare = closet;
  bare.opening.reset();
  EXPECT_EQ(closet_area_texts(std::vector<solve::PlacedCloset>{closet, bare}),
            (std::vector<std::string>{"11.00 SF", "10.00 SF"}));
}

// A box room 10'0 along its first wall, openings 3'0 wide unless given.
struct Openings {
  Ring corners{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  solve::SolvedRoom solved;
  std::vector<job::Opening> openings;

  void add(std::uint64_t from, std::uint64_t to, const char* width = "3'0") {
    openings.push_back(test_data::solve_opening(from, to, width));
  }
};

TEST(OpeningPlacementOrder, HandPlacedOpeningsThatFitGoFirst) {
  struct Case {
    const char* what;
    std::vector<PlacedOffset> placed;
    std::vector<std::size_t> order;
  };
  // Each pair is an opening's number and its offset along the wall. Opening 2 is 1920 wide on a
  // 1920 wall, so it fits at 0 and fails at 1. Only the first pair for an opening is tried, so {2,
  // 1} hides the later {2, 0}. Openings that fit come in the order of their own numbers, not in
  // the order of the pairs, which is why {2, 0}, {1, 0} gives 1, 2, 0.
  const Case cases[] = {
      {"none placed", {}, {0, 1, 2}},
      {"at 0 filling the wall", {{2, 0}}, {2, 0, 1}},
      {"at 1 past the wall", {{2, 1}}, {0, 1, 2}},
      {"negative", {{1, -16}}, {0, 1, 2}},
      {"the first pair decides", {{2, 1}, {2, 0}}, {0, 1, 2}},
      {"on a missing corner", {{0, 0}}, {0, 1, 2}},
      {"two fit", {{2, 0}, {1, 0}}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    Openings o;
    o.add(3, 4);  // corner 4 of a four-corner room
    o.add(1, 2);
    o.add(0, 1, "10'0");  // as long as its wall
    EXPECT_EQ(opening_placement_order(o.openings, c.placed, o.corners, o.solved), c.order)
        << c.what;
  }
  Openings measured;
  measured.add(0, 1);
  // Once the opening has a measured spot, its saved offset no longer counts, although 0 would fit.
  measured.openings[0].at = ref_name("E");
  EXPECT_EQ(opening_placement_order(measured.openings, std::vector<PlacedOffset>{{0, 0}},
                                    measured.corners, measured.solved),
            (std::vector<std::size_t>{0}));
  EXPECT_EQ(fitting_placed_offset(std::vector<PlacedOffset>{{0, 0}}, 0, measured.openings[0],
                                  measured.corners, measured.solved),
            std::nullopt);
  EXPECT_TRUE(opening_placement_order({}, {}, measured.corners, measured.solved).empty());
}

TEST(ClosetSpansOnWall, ClosetsBlockTheirDoorwayAndTheBodyWithinItsDepth) {
  // The wall runs down x = 0 from y = 0; the closet opens off it to the
  // left, its doorway 96 deep from y 400 to 700, its body reaching from
  // y 300 to 700 within 97 of the wall and out to y 200 deeper in.
  const WallLine line{{0, 0}, {0, 1024}};
  // The doorway is 96 deep. The body corner at depth 96 widens the span from 400 down to 300,
  // while the one at depth 98 does not pull it on to 250. Corners alone are weighed: the edge
  // between those two is not cut at the limit.
  const ClosetRings closet{{{0, 400}, {0, 700}, {-96, 700}, {-96, 400}},
                           {{-96, 300}, {-97, 700}, {-600, 700}, {-600, 200}, {-98, 250}},
                           {3, 2}};
  const std::vector<ClosetRings> closets{closet};
  EXPECT_EQ(closet_spans_on_wall({2, 3}, closets, line), (std::vector<AlongSpan>{{300, 700}}));
  EXPECT_EQ(closet_spans_on_wall({3, 2}, closets, line), (std::vector<AlongSpan>{{300, 700}}));
  EXPECT_TRUE(closet_spans_on_wall({2, 1}, closets, line).empty());
  // The doorway's depth sets how far the body counts, so a closet without a doorway takes nothing,
  // even on the right wall.
  const ClosetRings no_doorway{{}, closet.outline, {2, 3}};
  EXPECT_TRUE(closet_spans_on_wall({2, 3}, std::vector<ClosetRings>{no_doorway}, line).empty());
}

TEST(TakenSpansOnWall, ClosetsFirstThenOpeningsOnTheSameWallEitherWayRound) {
  const WallLine line{{0, 0}, {1024, 0}};
  const std::vector<AlongSpan> closets{{10, 20}};
  const std::vector<PlacedOpeningSpan> placed{
      {{1, 2}, {500, 0}, {300, 0}}, {{1, 3}, {900, 0}, {800, 0}}, {{2, 1}, {40, 0}, {60, 0}}};
  // Each span is put low end first, so 500 to 300 becomes 300 to 500. The list itself is not
  // sorted by position: 40 to 60 stays after 300 to 500 because its opening comes later.
  EXPECT_EQ(taken_spans_on_wall(closets, placed, {1, 2}, line),
            (std::vector<AlongSpan>{{10, 20}, {300, 500}, {40, 60}}));
  EXPECT_EQ(taken_spans_on_wall({}, placed, {3, 1}, line), (std::vector<AlongSpan>{{800, 900}}));
}

}  // namespace
}  // namespace plyfold::plan
