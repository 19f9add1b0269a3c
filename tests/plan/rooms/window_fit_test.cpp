/*
 * Checks the functions that carry windows and doors over when a room's outline changes, is flipped
 * or is merged with another, along with the geometry they need: placing a span on a wall, finding
 * a point along a segment and crossing two segments. Lengths are in sixteenths of an inch, 192 to
 * the foot, and wall n runs from corner n to the next one. job_with_windows gives windows as text
 * measures in a job, and window_on gives them already placed on the plan. The last cases move
 * openings on a plan and list the stretches they take up on a wall.
 */
#include "plan/rooms/window_fit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/spans.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;
using Windows = std::optional<std::vector<job::Window>>;

const Ring box10{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};

job::Job job_with_windows(std::vector<job::Window> windows) {
  job::DrawnRoom room;
  room.id = "D1";
  room.windows = std::move(windows);
  job::Job job;
  job.drawn = std::vector<job::DrawnRoom>{room};
  return job;
}

// The point map for an outline edited in place, where old points keep their coordinates.
PlanPoint same(PlanPoint p) { return p; }

TEST(WindowsOnNewOutline, KeptMovedOrDroppedAndCounted) {
  struct Case {
    const char* name;
    std::vector<job::Window> windows;
    Ring new_outline;
    RefittedWindows want;
  };
  // Old points are looked for on the new walls, with the old wall number as a hint while the
  // corner count stays the same. The window on wall 1 runs from (1920, 384) to (1920, 960), which
  // touches no wall once the right side is at 2304: four corners keep it on wall 1, five lose it.
  // On wall 0 the same measures end at x = 960, within the new wall's 1152.
  const Case cases[] = {
      {"a box widened: the window off every wall keeps its hinted wall",
       {{1, "2'0", "3'0"}},
       {{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}},
       {Windows{{{1, "2'0", "3'0"}}}, 0}},
      {"a corner added: no hints, so it is dropped and the list is absent",
       {{1, "2'0", "3'0"}},
       {{0, 0}, {1152, 0}, {2304, 0}, {2304, 1920}, {0, 1920}},
       {std::nullopt, 1}},
      {"a corner added: a window still on a wall finds it",
       {{0, "2'0", "3'0"}},
       {{0, 0}, {1152, 0}, {2304, 0}, {2304, 1920}, {0, 1920}},
       {Windows{{{0, "2'0", "3'0"}}}, 0}},
      {"a width that does not read is dropped and counted",
       {{1, "2'0", "wide"}, {0, "1'0", "2'0"}},
       box10,
       {Windows{{{0, "1'0", "2'0"}}}, 1}},
      {"a wall number past the old corners is dropped",
       {{7, "1'0", "2'0"}},
       box10,
       {std::nullopt, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const job::Job job = job_with_windows(c.windows);
    // The second part of the result counts the windows dropped. When none is left the list is
    // nullopt, not an empty vector.
    EXPECT_EQ(windows_on_new_outline(job, "D1", box10, c.new_outline, same), c.want);
  }
  EXPECT_EQ(windows_on_new_outline(job::Job{}, "D1", box10, box10, same), RefittedWindows{});
}

TEST(WindowsOnOutline, ThePointMapOfAFlip) {
  const job::Job job = job_with_windows({{0, "1'0", "2'0"}});
  const auto mirror = [](PlanPoint p) { return PlanPoint{1920 - p.x, p.y}; };
  // Flipped left to right, new wall 0 runs from (1920, 0) to (0, 0).
  const Ring flipped{{1920, 0}, {1920, 1920}, {0, 1920}, {0, 0}};
  const RefittedWindows got = windows_on_outline(job, "D1", box10, flipped, mirror,
                                                 [](std::uint64_t) { return std::nullopt; });
  // The ends at x = 192 and 576 mirror to 1728 and 1344. Wall 3 of the flipped ring runs from (0,
  // 0) to (1920, 0), so the window now starts at 1344, which is 7'0: its near and far ends have
  // changed places.
  EXPECT_EQ(got, (RefittedWindows{Windows{{{3, "7'0", "2'0"}}}, 0}));
}

TEST(DoorsEachToOpenings, OneAtATimeLeavingOutTheListed) {
  std::vector<DoorOnOutline> records(3);
  records[0].near_end = {192, 0};
  records[0].far_end = {576, 0};
  records[0].width = 384;
  records[1] = records[0];  // the same spot: fitted alone, it still fits
  records[2].near_end = {5000, 5000};
  records[2].far_end = {5100, 5000};
  records[2].width = 100;
  // The second part lists the positions of the records that found a wall. Record 2 lies on none
  // and is left out.
  EXPECT_EQ(doors_each_to_openings(box10, records, std::vector<std::size_t>{}),
            (RefittedRecords{Windows{{{0, "1'0", "2'0"}, {0, "1'0", "2'0"}}}, {0, 1}}));
  EXPECT_EQ(doors_each_to_openings(box10, records, std::vector<std::size_t>{0, 1}),
            RefittedRecords{});
}

TEST(DrawnDoorsFromOpenings, HeldByTheirEnds) {
  PlanRoom room;
  PlacedSpan w;
  w.start = {10, 0};
  w.end = {50, 0};
  w.width = 40;
  // This number is not relied on afterwards: the record is expected with on_known_wall false and
  // just its two ends and width.
  w.wall = 3;
  room.windows = {w};
  const std::vector<DoorOnOutline> records = drawn_doors_from_openings(room);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].on_known_wall);
  EXPECT_EQ(records[0].near_end, (PlanPoint{10, 0}));
  EXPECT_EQ(records[0].far_end, (PlanPoint{50, 0}));
  EXPECT_EQ(records[0].width, 40);
}

// Builds a window from its piece of wall and its measures, always in room B. The wall number,
// inward vector and shift keep their defaults, so a test that compares whole spans has to fill in
// what the tested function sets.
PlacedSpan window_on(PlanPoint wall_start, PlanPoint wall_end, units::Length from,
                     units::Length width, std::size_t number) {
  PlacedSpan w;
  w.room = "B";
  w.number = number;
  w.wall_start = wall_start;
  w.wall_end = wall_end;
  w.from_corner = from;
  w.width = width;
  w.start = point_along_segment(wall_start, wall_end, from);
  w.end = point_along_segment(wall_start, wall_end, from + width);
  w.wall_length = point_distance_floor(wall_start, wall_end);
  return w;
}

TEST(WindowsOnMergedOutline, PartsWindowsOnTheMergedWalls) {
  // Two 10-foot rooms side by side, merged into one 20 feet wide.
  PlanRoom a;
  a.id = "A";
  a.windows = {window_on({1920, 0}, {1920, 1920}, 192, 384, 0)};  // now inside
  PlanRoom b;
  b.id = "B";
  b.windows = {window_on({1920, 0}, {3840, 0}, 384, 576, 1)};
  const Ring merged{{0, 0}, {3840, 0}, {3840, 1920}, {0, 1920}};
  const std::vector<PlacedSpan> got =
      windows_on_merged_outline(job::Job{}, "M", std::vector<PlanRoom>{a, b}, merged);
  ASSERT_EQ(got.size(), 1u);
  PlacedSpan want = b.windows[0];
  // The window keeps its from of 384 and its own piece of wall, (1920, 0) to (3840, 0), although
  // merged wall 0 starts at (0, 0). Only the wall number and the inward vector, along +y into the
  // room, are new.
  want.wall = 0;
  want.inward = {0, 1024};
  EXPECT_EQ(got[0], want);

  // A piece longer than the merged wall it lies on is cut to the shared
  // stretch, its from moved back by as much as its start moved on.
  PlanRoom long_part;
  long_part.windows = {window_on({0, 0}, {3840, 0}, 2400, 384, 2)};
  const Ring right_half{{1920, 0}, {3840, 0}, {3840, 1920}, {1920, 1920}};
  const std::vector<PlacedSpan> cut =
      windows_on_merged_outline(job::Job{}, "M", std::vector<PlanRoom>{long_part}, right_half);
  ASSERT_EQ(cut.size(), 1u);
  // The piece began at x = 0 and the shared stretch begins at 1920, so 2400 - 1920 = 480. The from
  // and the wall start have to change together, or the window would move on the plan.
  EXPECT_EQ(cut[0].from_corner, 480);
  EXPECT_EQ(cut[0].shift, 1920);
  EXPECT_EQ(cut[0].wall_start, (PlanPoint{1920, 0}));
  EXPECT_EQ(cut[0].wall_end, (PlanPoint{3840, 0}));
  EXPECT_EQ(cut[0].wall_length, 1920);
  EXPECT_EQ(cut[0].start, long_part.windows[0].start);

  // The job's own windows of the merged room come first.
  job::Job job;
  job.windows = std::vector<job::PlacedWindow>{{"X", 0, "1'0", "1'0"}, {"M", 2, "1'0", "2'0"}};
  const std::vector<PlacedSpan> own =
      windows_on_merged_outline(job, "M", std::vector<PlanRoom>{b}, merged);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].room, "M");
  // The number is the window's place in the job's whole list, where X's window is 0. B's window
  // also has number 1, so a number identifies a window only together with its room.
  EXPECT_EQ(own[0].number, 1u);
  EXPECT_FALSE(own[0].of_drawn_room);
  EXPECT_EQ(own[0].wall, 2u);
  EXPECT_EQ(own[1].number, 1u);
  EXPECT_EQ(own[1].room, "B");
}

TEST(PlaceDoorOnWall, AWindowMustFitItsWallExactly) {
  struct Case {
    const char* name;
    const char* from;
    const char* width;
    bool fits;
  };
  // The wall is 1920 long. 7'0 and 3'0 make 1344 + 576 = 1920 and fit; one sixteenth more makes
  // 1921 and is refused.
  const Case cases[] = {
      {"to the very end", "7'0", "3'0", true},
      {"a sixteenth past the end", "7'0", "3'0 1/16", false},
      {"a width of 0", "1'0", "0'0", false},
      {"a negative from", "-0'1", "1'0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpanRecord record{0, 0, c.from, c.width, "D1", 0, true};
    const auto placed = place_door_on_wall(box10, true, record);
    EXPECT_EQ(placed.has_value(), c.fits);
    if (placed) {
      EXPECT_EQ(placed->room, "D1");
      EXPECT_TRUE(placed->of_drawn_room);
    }
  }
}

TEST(PointAlongSegment, ZeroLengthAndTiesGoingUp) {
  // A segment without length has no direction and would mean dividing by 0, so the answer is its
  // start, whatever the distance.
  EXPECT_EQ(point_along_segment({5, 5}, {5, 5}, 100), (PlanPoint{5, 5}));
  // Along (1, 2), whose length rounds down to 2: x is 1/2, which goes up.
  EXPECT_EQ(point_along_segment({0, 0}, {1, 2}, 1), (PlanPoint{1, 1}));
  // Running the other way the tie still goes up, toward zero here.
  EXPECT_EQ(point_along_segment({0, 0}, {-1, -2}, 1), (PlanPoint{0, -1}));
}

TEST(SegmentIntersectionExact, EndsMeetingAndParallelRuns) {
  EXPECT_EQ(segment_intersection_exact({{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}), (PlanPoint{10, 0}));
  // Runs on one line share a stretch and not a single point, so there is no answer.
  EXPECT_EQ(segment_intersection_exact({{0, 0}, {10, 0}}, {{5, 0}, {20, 0}}), std::nullopt);
  EXPECT_EQ(segment_intersection_exact({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}), (PlanPoint{5, 5}));
  // Crossing between sixteenths, at (1.5, 0.5) and (-1.5, -0.5): each
  // coordinate is the Euclidean quotient of the exact working, whose
  // divisor is negative here, so it rounds up.
  EXPECT_EQ(segment_intersection_exact({{0, 0}, {3, 1}}, {{0, 1}, {3, 0}}), (PlanPoint{2, 1}));
  // With a divisor of -6, x = 1.5 is -9 / -6, quotient 2 and remainder 3, and x = -1.5 is 9 / -6,
  // quotient -1 and remainder 3. The remainder is never negative, which makes both round up.
  EXPECT_EQ(segment_intersection_exact({{0, 0}, {-3, -1}}, {{0, -1}, {-3, 0}}), (PlanPoint{-1, 0}));
}

TEST(MovesOnThePlan, DoorAndWindowAlongTheirWalls) {
  Plan plan;
  plan.groups.resize(1);
  PlanRoom room;
  PlanDoor door;
  door.wall_start = {0, 0};
  door.wall_end = {1920, 0};
  room.doors = {door};
  room.windows = {window_on({0, 1920}, {0, 0}, 0, 192, 0)};
  plan.groups[0].rooms = {room};
  // The last two arguments are the new from and width: the door covers 192 to 192 + 576 = 768,
  // with its centre at 480.
  move_opening_on_plan(plan, RoomRef{0, 0}, 0, 192, 576);
  const PlanDoor& moved = plan.groups[0].rooms[0].doors[0];
  EXPECT_EQ(moved.width, 576);
  EXPECT_EQ(moved.width_words, "3'0");
  EXPECT_EQ(moved.placed_offset, 192);
  EXPECT_EQ(moved.centre, (PlanPoint{480, 0}));
  EXPECT_EQ(moved.span, (PointPair{{192, 0}, {768, 0}}));
  move_window_on_plan(plan, RoomRef{0, 0}, 0, 384, 96);
  // This wall runs from y = 1920 to 0, so the measures count down: 1920 - 384 = 1536, then 96 more
  // to 1440.
  const PlacedSpan& w = plan.groups[0].rooms[0].windows[0];
  EXPECT_EQ(w.from_corner, 384);
  EXPECT_EQ(w.start, (PlanPoint{0, 1536}));
  EXPECT_EQ(w.end, (PlanPoint{0, 1440}));
  // Copied after the two moves, so that the three calls below, which name a window, a room and a
  // group that do not exist, must change nothing.
  const Plan before = plan;
  move_window_on_plan(plan, RoomRef{0, 0}, 1, 0, 10);
  move_opening_on_plan(plan, RoomRef{0, 1}, 0, 0, 10);
  move_window_on_plan(plan, RoomRef{3, 0}, 0, 0, 10);
  EXPECT_EQ(plan, before);
}

// Windows count on a wall in either direction: the one-direction rule for
// windows is not built.
TEST(SpansOnWall, WindowsCountInEitherDirection) {
  PlanRoom room;
  PlanDoor door;
  door.wall_start = {1920, 0};
  door.wall_end = {0, 0};
  door.span = PointPair{{960, 0}, {576, 0}};
  room.doors = {door};
  room.windows = {window_on({1920, 0}, {0, 0}, 192, 192, 0),  // the wall reversed
                  window_on({0, 0}, {3840, 0}, 100, 50, 1),   // a longer piece, ends on the wall
                  window_on({0, 0}, {0, 1920}, 0, 100, 2)};   // another wall
  const PointPair wall{{0, 0}, {1920, 0}};
  // The door comes first, then the windows in list order, not sorted along the wall. Pairs run
  // from low to high as measured from (0, 0), so the door's 960 to 576 becomes 576 to 960.
  EXPECT_EQ(spans_on_wall(room, wall, std::nullopt),
            (std::vector<AlongSpan>{{576, 960}, {1536, 1728}, {100, 150}}));
  EXPECT_EQ(spans_on_wall(room, wall, WindowKey{"B", 0, false}),
            (std::vector<AlongSpan>{{576, 960}, {100, 150}}));
  EXPECT_EQ(spans_on_wall(room, PointPair{{0, 0}, {0, 0}}, std::nullopt).size(), 0u);
}

}  // namespace
}  // namespace plyfold::plan
