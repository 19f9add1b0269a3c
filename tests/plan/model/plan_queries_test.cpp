/*
 * Pins down what small helpers answer about a job, a room or a length: which placement to start
 * from, where a door fits along a wall, how a length reads in feet and inches, which mark ids a
 * reference holds, which walls belong to a hole, and how a customer is shown. The tests share no
 * state, since each builds its own input. Table-driven tests use EXPECT and stream the row's label
 * or value, so one failing row is named and the later rows still run. Where there is no answer, an
 * empty optional is expected rather than 0 or an empty string.
 */
#include "plan/model/plan_queries.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using units::Length;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// Lengths count sixteenths of an inch, so 12 * 16 = 192 makes a foot and a bare 8 in the tables
// below is half an inch.
constexpr Length inch = 16;
constexpr Length foot = 192;

// Origins keep the order of origin_ids, which matters to the tests that expect the first one to be
// picked. They all sit at 0'0, because only the ids are compared.
job::Section section_with_origins(std::string id, std::vector<std::string> origin_ids) {
  job::Section section;
  section.id = std::move(id);
  for (std::string& origin : origin_ids) {
    job::Origin o;
    o.id = std::move(origin);
    o.at = "0'0";
    section.origins.push_back(std::move(o));
  }
  return section;
}

// placement_or_default

TEST(PlanQueriesPlacementOrDefault, CopiesTheJobsPlacementWhole) {
  // The frame and all three lists are filled so that the whole-value comparison would notice a
  // part that was dropped.
  job::Job job;
  job.sections.push_back(section_with_origins("A", {"a1"}));
  job::Placement saved;
  saved.frame = job::OriginId{"A", "a1"};
  saved.origins.push_back({"B", "b1", "1'0", "-2'0", 90});
  saved.doors.push_back({"Den", 2, "3'4"});
  saved.rooms.push_back({"Hall", "0'6", "1'0", 180});
  job.placement = saved;

  job::Placement copy = placement_or_default(job);
  EXPECT_EQ(copy, saved);
  // The copy is the caller's to change.
  copy.rooms.clear();
  EXPECT_EQ(job.placement->rooms.size(), 1u);
}

// A saved placement that is empty differs from no placement at all. The job does have a start
// point, a1, so a frame filled in by mistake would show up here.
TEST(PlanQueriesPlacementOrDefault, KeepsASavedPlacementWithoutAFrameAsItIs) {
  job::Job job;
  job.sections.push_back(section_with_origins("A", {"a1"}));
  job.placement = job::Placement{};
  EXPECT_EQ(placement_or_default(job), job::Placement{});
}

// First means first in the job's own order: Upstairs comes before Basement although sorting by
// name would reverse them, and u1 comes before u2.
TEST(PlanQueriesPlacementOrDefault, FreshPlacementIsFramedOnTheFirstStartPoint) {
  job::Job job;
  job.sections.push_back(section_with_origins("Upstairs", {"u1", "u2"}));
  job.sections.push_back(section_with_origins("Basement", {"b1"}));
  const job::Placement fresh = placement_or_default(job);
  ASSERT_TRUE(fresh.frame.has_value());
  EXPECT_EQ(*fresh.frame, (job::OriginId{"Upstairs", "u1"}));
  EXPECT_TRUE(fresh.origins.empty());
  EXPECT_TRUE(fresh.doors.empty());
  EXPECT_TRUE(fresh.rooms.empty());
}

// Covers both ways to have no start point: no sections, and a section whose origin list is empty.
TEST(PlanQueriesPlacementOrDefault, JobWithoutStartPointsGetsNoFrame) {
  job::Job job;
  EXPECT_EQ(placement_or_default(job), job::Placement{});
  job.sections.push_back(section_with_origins("A", {}));
  EXPECT_EQ(placement_or_default(job), job::Placement{});
}

// wall_run_spot_for_door

struct SpotCase {
  // One door to place: asked, width and run are lengths along the wall, and taken holds the
  // stretches it may not overlap. The asked start may lie outside the allowed range. An empty spot
  // means the door fits nowhere.
  const char* what;
  Length asked;
  Length width;
  Length run;
  std::vector<AlongSpan> taken;
  std::optional<Length> spot;
};

// The allowed starts leave a margin at both ends of the run: 4 inches, or half the free length
// when that is less. A 3' door on a 10' run has 7' free, so its starts go from 0'4 to 6'8. With
// width 91 and run 100 the free length is 9 and the margin 4, so a start asked at 3 moves to 4. If
// the asked start is unusable, the nearest usable one wins, including the spots that just touch a
// taken span.
TEST(PlanQueriesWallRunSpotForDoor, PicksTheUsableCandidateNearestTheAskedStart) {
  const std::vector<SpotCase> cases = {
      {"door as wide as the run fits at 0", 0, 10 * foot, 10 * foot, {}, 0},
      {"door as wide as the run, asked elsewhere", 5 * foot, 10 * foot, 10 * foot, {}, 0},
      {"door as wide as the run against a taken span",
       0,
       10 * foot,
       10 * foot,
       {{4 * foot, 5 * foot}},
       std::nullopt},
      {"asked at 0 moves to the 4 inch margin", 0, 3 * foot, 10 * foot, {}, 4 * inch},
      {"first allowed start stays", 4 * inch, 3 * foot, 10 * foot, {}, 4 * inch},
      {"last allowed start stays",
       6 * foot + 8 * inch,
       3 * foot,
       10 * foot,
       {},
       6 * foot + 8 * inch},
      {"asked past the far end moves back to 6'8",
       7 * foot,
       3 * foot,
       10 * foot,
       {},
       6 * foot + 8 * inch},
      {"usable asked start is never moved", 3 * foot + 5, 3 * foot, 10 * foot, {}, 3 * foot + 5},
      {"blocked: 5'0 beats 4 inches and 6'8",
       3 * foot,
       3 * foot,
       10 * foot,
       {{2 * foot, 5 * foot}},
       5 * foot},
      {"door wider than the run", 0, 10 * foot + 1, 10 * foot, {}, std::nullopt},
      {"margin is half the free length when that is less", 0, 90, 100, {}, 5},
      {"odd free length halves towards zero", 3, 91, 100, {}, 4},
      {"a door may end where a span begins",
       4 * foot,
       2 * foot,
       10 * foot,
       {{6 * foot, 7 * foot}},
       4 * foot},
      {"a door may begin where a span ends",
       7 * foot,
       2 * foot,
       10 * foot,
       {{6 * foot, 7 * foot}},
       7 * foot},
      {"before the span wins when it is nearer",
       5 * foot,
       2 * foot,
       10 * foot,
       {{6 * foot, 8 * foot}},
       4 * foot},
      {"a tie between two spots goes to the smaller start",
       4 * foot,
       2 * foot,
       10 * foot,
       {{4 * foot, 6 * foot}},
       2 * foot},
      {"every spot taken", 0, 3 * foot, 10 * foot, {{0, 10 * foot}}, std::nullopt},
      {"a spot between two spans",
       0,
       2 * foot,
       10 * foot,
       {{0, 3 * foot}, {5 * foot, 10 * foot}},
       3 * foot},
  };
  for (const SpotCase& c : cases) {
    EXPECT_EQ(wall_run_spot_for_door(c.asked, c.width, c.run, c.taken), c.spot) << c.what;
  }
}

// Guards the arithmetic at the ends of the range, where a plain subtraction or a sum of start and
// width could wrap around and make an impossible door seem to fit.
TEST(PlanQueriesWallRunSpotForDoor, ExtremeLengthsNeitherOverflowNorFit) {
  // run - width overflows: no spot.
  EXPECT_EQ(wall_run_spot_for_door(0, kMin, kMax, {}), std::nullopt);
  // Far candidates and door ends saturate rather than wrap.
  EXPECT_EQ(wall_run_spot_for_door(kMax, 10, kMax, {}), kMax - 10 - 64);
  EXPECT_EQ(wall_run_spot_for_door(kMin, 10, kMax, {}), 64);
  const std::vector<AlongSpan> taken{{kMin, kMin + 5}, {kMax - 5, kMax}};
  // One span lies wholly before the run and the other covers its last 5 units, so neither touches
  // the door from 64 to 74 and only the 4 inch margin moves it.
  EXPECT_EQ(wall_run_spot_for_door(0, 10, kMax, taken), 0 + 64);
}

// length_label_whole_inches

TEST(PlanQueriesLengthLabelWholeInches, RoundsToInchesAndMarksOnlyUnderAFoot) {
  // Halves round away from zero: 24 is 1 1/2" and gives 2", while 23 gives 1". The form is chosen
  // after rounding, so 184, or 11 1/2", becomes 12 inches and is written 1'0 without an inch mark.
  // A result of zero is written 0'0 and carries no minus sign, as -7 shows.
  const struct {
    Length n;
    const char* text;
  } cases[] = {
      {0, "0'0"},
      {7, "0'0"},
      {-7, "0'0"},
      {8, "1\""},
      {-8, "-1\""},
      {23, "1\""},
      {24, "2\""},
      {-24, "-2\""},
      {183, "11\""},
      {184, "1'0"},  // 11 1/2" rounds up to a foot
      {-184, "-1'0"},
      {3064, "16'0"},  // 15'11 1/2"
      {3063, "15'11"},
      {kMax, "48038396025285290'7"},
      {kMin, "-48038396025285290'7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(length_label_whole_inches(c.n), c.text) << c.n;
  }
}

// ref_ids

TEST(PlanQueriesRefIds, CollectsMarkIdsDepthFirst) {
  using job::ref_list;
  using job::ref_name;
  using job::ref_through;
  using job::Toward;
  using Ids = std::vector<std::string>;

  // A list gives its members' ids from left to right, and a through reference gives those of the
  // reference it wraps. Repeats are kept: "a" occurs twice in the last case and is expected twice.
  EXPECT_EQ(ref_ids(ref_name("m1")), Ids{"m1"});
  EXPECT_EQ(ref_ids(ref_list({ref_name("m1"), ref_through(ref_name("m2"), Toward::left)})),
            (Ids{"m1", "m2"}));
  // The thickness text of a through reference is not an id.
  EXPECT_EQ(ref_ids(ref_through(ref_name("w"), Toward::up, "0'4 1/2")), Ids{"w"});
  EXPECT_EQ(ref_ids(ref_list({})), Ids{});
  EXPECT_EQ(ref_ids(ref_list({ref_list({ref_name("a"), ref_name("b")}),
                              ref_through(ref_list({ref_name("c"), ref_name("a")}), Toward::down),
                              ref_name("d")})),
            (Ids{"a", "b", "c", "a", "d"}));
}

// is_hole_wall

TEST(PlanQueriesIsHoleWall, MatchesExactlyAnEdgeOfAHoleEitherWayRound) {
  // Both ends must be neighbouring corners of one hole, in either order; lying along an edge is
  // not enough. The second hole has a single corner, whose next corner wraps round to itself, so
  // (900, 900) to itself counts as an edge while the corner (200, 200) to itself does not.
  PlanRoom room;
  room.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  room.holes = {{{200, 200}, {400, 200}, {400, 400}, {200, 400}}, {{900, 900}}};

  const struct {
    const char* what;
    PlanPoint from;
    PlanPoint to;
    bool hole_wall;
  } cases[] = {
      {"an edge of the hole", {200, 200}, {400, 200}, true},
      {"the same edge backwards", {400, 200}, {200, 200}, true},
      {"the closing edge", {200, 400}, {200, 200}, true},
      {"a diagonal of the hole", {200, 200}, {400, 400}, false},
      {"overlapping an edge without its ends", {250, 200}, {400, 200}, false},
      {"running past an edge's end", {200, 200}, {500, 200}, false},
      {"one unit off", {200, 200}, {400, 201}, false},
      {"a wall of the outline", {0, 0}, {1920, 0}, false},
      {"a one-point ring's edge to itself", {900, 900}, {900, 900}, true},
      {"a point that is a hole corner, alone", {200, 200}, {200, 200}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_hole_wall(room, c.from, c.to), c.hole_wall) << c.what;
  }
}

TEST(PlanQueriesIsHoleWall, RoomWithoutHolesHasNoHoleWalls) {
  PlanRoom room;
  room.outline = {{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  // Tries the outline's walls in both directions; the modulo joins the last corner back to the
  // first.
  for (std::size_t i = 0; i < room.outline.size(); ++i) {
    const PlanPoint a = room.outline[i];
    const PlanPoint b = room.outline[(i + 1) % room.outline.size()];
    EXPECT_FALSE(is_hole_wall(room, a, b));
    EXPECT_FALSE(is_hole_wall(room, b, a));
  }
  // A hole with no corners has no edges. Code that wraps an index by the ring's size must not
  // reach that step here, as it would divide by zero.
  room.holes = {{}};
  EXPECT_FALSE(is_hole_wall(room, {0, 0}, {0, 0}));
}

// customer_line

TEST(PlanQueriesCustomerLine, JoinsTheGivenPartsWithAMiddleDot) {
  // Takes the customer by value so that a case can pass a named variable or a temporary.
  const auto job_with = [](job::Customer customer) {
    job::Job job;
    job.customer = std::move(customer);
    return job;
  };
  job::Customer city_only;
  city_only.city = "  Marlow  ";
  EXPECT_EQ(customer_line(job_with(city_only)), "Marlow");

  job::Customer named;
  named.first_name = "Ada";
  named.last_name = "Quill";
  named.address = " 4 Elm Row ";
  // \xc2\xb7 is the middle dot in UTF-8. The space after it also ends the hex escape; a 4 placed
  // directly behind would be read as part of it.
  EXPECT_EQ(customer_line(job_with(named)), "Ada Quill \xc2\xb7 4 Elm Row");

  job::Customer all;
  all.name = "Quill household";
  all.address = "4 Elm Row";
  all.city = "Marlow";
  all.entry_code = "1234";
  EXPECT_EQ(customer_line(job_with(all)), "Quill household \xc2\xb7 4 Elm Row \xc2\xb7 Marlow");

  // Parts holding only spaces, tabs or line breaks count as not given, so they leave no stray
  // separators behind. With no part left there is no line at all, even though an entry code is
  // set.
  job::Customer blank;
  blank.first_name = " ";
  blank.last_name = "";
  blank.name = "\t";
  blank.address = "   ";
  blank.city = " \n";
  blank.entry_code = "1234";  // not part of the line
  EXPECT_EQ(customer_line(job_with(blank)), std::nullopt);
  EXPECT_EQ(customer_line(job_with(job::Customer{})), std::nullopt);
}

// Here the customer itself is absent, unlike the default-built customer in the test above.
TEST(PlanQueriesCustomerLine, JobWithoutACustomerHasNoLine) {
  EXPECT_EQ(customer_line(job::Job{}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan
