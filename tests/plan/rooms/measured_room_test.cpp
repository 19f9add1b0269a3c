/*
 * Tests door_width_sources, which joins a room as written in the job with the same room as solved
 * and gives the finished plan room: turned outline, walls, doors, closets, windows, names and
 * totals. Each test takes a 12'0 by 10'0 box room, changes the job, the written room or the solved
 * room, and only then builds. Saved door offsets that fit are laid first, and the other doors then
 * look for room around them and around closets. The solved values are set by hand and do not
 * follow the openings a test adds, except in the last test, which runs the solver. Lengths are 192
 * to a foot and 16 to an inch.
 */
#include "plan/rooms/measured_room.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "data/solve_fixtures.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "solve/solve_job.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using job::Axis;
using test_data::solve_corner;
using test_data::solve_mark;
using test_data::solve_opening;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// 12'0 across and 10'0 down, listed with a positive cross sum.
const Ring kBox{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};

// Section S1 with start point O and the four marks of a box room; the
// room "Bed" has corners (W, N), (E, N), (E, S), (W, S).
struct Fixture {
  job::Job job;
  // A separate copy from the one inside the job's section. Edits made here, such as new openings
  // or closets, reach the build through its room argument but do not change job.sections.
  job::Room room;
  solve::SolvedRoom solved;

  // Each saved entry is an opening's number in the written list and its distance from the wall's
  // start. The build reads the fixture without changing it, so a test can build twice and compare.
  PlanRoom built(std::vector<PlacedOffset> placed = {}) const {
    return door_width_sources(job, room, solved, placed);
  }
  std::vector<job::Opening>& openings() {
    // The list is optional in the job, so it must be made before it is dereferenced. A room whose
    // test never calls this is built without any openings list.
    if (!room.openings) room.openings.emplace();
    return *room.openings;
  }
};

// The growth directions go on the section's start point only. The solved outline is kBox for every
// direction, since turning it is the build's work.
Fixture box_fixture(job::GrowsX x = job::GrowsX::right, job::GrowsY y = job::GrowsY::down) {
  Fixture f;
  job::Section s;
  s.id = "S1";
  s.origins = {test_data::solve_origin("O", x, y)};
  s.marks = {solve_mark("W", "0'0", "O", Axis::x), solve_mark("E", "12'0", "O", Axis::x),
             solve_mark("N", "0'0", "O", Axis::y), solve_mark("S", "10'0", "O", Axis::y)};
  f.room.name = "Bed";
  f.room.corners = {solve_corner("W", "N"), solve_corner("E", "N"), solve_corner("E", "S"),
                    solve_corner("W", "S")};
  s.rooms = {f.room};
  f.job = test_data::solve_job_of({s});
  f.solved.section = "S1";
  f.solved.name = "Bed";
  // The build finds the growth directions through this name, so it has to match an origin of the
  // section for the outline to turn.
  f.solved.start_point = "O";
  f.solved.outline = kBox;
  f.solved.floor_area = 2304 * 1920;
  f.solved.outline_area = 2304 * 1920;
  f.solved.perimeter = 2 * (2304 + 1920);
  // Stands for one 3'0 opening, 576 units, whatever openings a test later adds.
  f.solved.perimeter_less_openings = 2 * (2304 + 1920) - 576;
  return f;
}

PointPair span_of(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return PointPair{{x0, y0}, {x1, y1}};
}

TEST(PlanMeasuredRoomDoors, OneDoorSitsInTheMiddleOfItsWall) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(0, 1, "3'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 1u);

  // The whole entry is compared, so a field not set here must come out at its default. The middle
  // of 2304 is 1152, and half of the 576 width on each side gives 864 to 1440. The edge run of 64
  // is the 4 inches in the words.
  PlanDoor expected;
  expected.centre = PlanPoint{1152, 0};
  expected.span = span_of(864, 0, 1440, 0);
  expected.width_words = "3'0";
  expected.edge_words = "4\" (none measured)";
  expected.source = DoorSource{"Bed", 0, 0, false, false};
  expected.wall_start = {0, 0};
  expected.wall_end = {2304, 0};
  expected.wall_length = 2304;
  expected.width = 576;
  expected.normal = {0, 1024};
  expected.edge_run = 64;
  EXPECT_EQ(room.doors[0], expected);
}

// With two doors the centres are at 2304 / 3 = 768 and twice that, 1536. Each door is 384 wide, so
// it reaches 192 to either side.
TEST(PlanMeasuredRoomDoors, TwoDoorsOnOneWallSitAtItsThirds) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(0, 1, "2'0"), solve_opening(0, 1, "2'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 2u);
  EXPECT_EQ(room.doors[0].centre, (PlanPoint{768, 0}));
  EXPECT_EQ(room.doors[0].span, span_of(576, 0, 960, 0));
  EXPECT_EQ(room.doors[1].centre, (PlanPoint{1536, 0}));
  EXPECT_EQ(room.doors[1].span, span_of(1344, 0, 1728, 0));
}

TEST(PlanMeasuredRoomDoors, AWallNamedTheOtherWayIsNotCountedButItsSpanIsTaken) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(1, 0, "3'0"), solve_opening(0, 1, "3'0"),
                  solve_opening(0, 1, "3'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 3u);
  // Alone on its wall, so in the middle, laid from corner 1 toward corner 0.
  EXPECT_EQ(room.doors[0].centre, (PlanPoint{1152, 0}));
  EXPECT_EQ(room.doors[0].span, span_of(1440, 0, 864, 0));
  // The normal follows the order in which the opening names its corners, so the reversed wall
  // turns it round as well as the span.
  EXPECT_EQ(room.doors[0].normal, (PlanVector{0, -1024}));
  // The other two would sit at a third and two thirds, both over the first:
  // each moves to the nearest free stretch beside what is taken.
  EXPECT_EQ(room.doors[1].centre, (PlanPoint{576, 0}));
  EXPECT_EQ(room.doors[1].span, span_of(288, 0, 864, 0));
  EXPECT_EQ(room.doors[2].centre, (PlanPoint{1728, 0}));
  EXPECT_EQ(room.doors[2].span, span_of(1440, 0, 2016, 0));
}

// The outline has corners 0 to 3, so a pair naming corner 4 at either end has no wall. Its opening
// is skipped, which makes door 0 come from opening 1. Saved offsets and the source go by the
// opening's number, so {1, 96} still finds its door.
TEST(PlanMeasuredRoomDoors, AnOpeningOnAMissingCornerHasNoEntry) {
  for (const job::WallPair wall : {job::WallPair{3, 4}, job::WallPair{4, 0}}) {
    Fixture f = box_fixture();
    f.openings() = {solve_opening(wall.from, wall.to, "3'0"), solve_opening(2, 3, "3'0")};
    const PlanRoom room = f.built({{1, 96}});
    ASSERT_EQ(room.doors.size(), 1u);
    EXPECT_EQ(room.doors[0].source->opening, 1u);
    EXPECT_EQ(room.doors[0].placed_offset, 96);
    EXPECT_EQ(room.doors[0].wall_start, (PlanPoint{2304, 1920}));
  }
}

// The far end may lie exactly on the wall's end: 0 + 2304 is not past 2304.
TEST(PlanMeasuredRoomDoors, AMovedDoorThatFillsItsWallSpansAllOfIt) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(0, 1, "12'0")};
  const PlanRoom room = f.built({{0, 0}});
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.doors[0].placed_offset, 0);
  EXPECT_EQ(room.doors[0].span, span_of(0, 0, 2304, 0));
  EXPECT_EQ(room.doors[0].centre, (PlanPoint{1152, 0}));
}

TEST(PlanMeasuredRoomDoors, ASavedOffsetThatNoLongerFitsIsPassedOver) {
  struct Case {
    const char* what;
    std::string width;
    units::Length offset;
    bool at_written;
  };
  // One unit is a sixteenth of an inch, so 12'0 1/16 is 2305 on a 2304 wall. An offset of 1729
  // ends a 3'0 door at 2305, one past the end; 1728 would be the last to fit. In the final case 96
  // would fit, but the opening has a measured spot.
  const std::vector<Case> cases{
      {"a sixteenth too wide", "12'0 1/16", 0, false},
      {"past the wall's end", "3'0", 1729, false},
      {"before the wall's start", "3'0", -1, false},
      {"its spot now measured", "3'0", 96, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture();
    f.openings() = {solve_opening(0, 1, c.width)};
    if (c.at_written) f.openings()[0].at = job::ref_name("E");
    const PlanRoom moved = f.built({{0, c.offset}});
    const PlanRoom never_moved = f.built();
    ASSERT_EQ(moved.doors.size(), 1u);
    EXPECT_FALSE(moved.doors[0].placed_offset.has_value());
    // Comparing the whole room shows that an offset passed over leaves no trace, neither in the
    // door nor in anything placed after it.
    EXPECT_EQ(moved, never_moved);
  }
}

TEST(PlanMeasuredRoomDoors, MovedDoorsTakeTheirStretchBeforeTheOthersArePlaced) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(0, 1, "3'0"), solve_opening(0, 1, "3'0")};
  // The second door was moved to where the first would have gone; only
  // its first saved entry counts.
  const PlanRoom room = f.built({{1, 480}, {1, 1700}});
  ASSERT_EQ(room.doors.size(), 2u);
  EXPECT_EQ(room.doors[1].placed_offset, 480);
  EXPECT_EQ(room.doors[1].span, span_of(480, 0, 1056, 0));
  EXPECT_FALSE(room.doors[0].placed_offset.has_value());
  // Its own place, centred at 768, is 480 to 1056, all of it now taken. The 480 units before that
  // are too short for a 576 door, so it goes to the far side. Doors keep the order of the written
  // openings even though the second was laid first.
  EXPECT_EQ(room.doors[0].span, span_of(1056, 0, 1632, 0));
}

TEST(PlanMeasuredRoomDoors, ADoorWithNoFreeSpotKeepsItsEntryAndTakesNothing) {
  Fixture f = box_fixture();
  f.openings() = {solve_opening(0, 1, "12'0 1/16"), solve_opening(0, 1, "2'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 2u);
  // A sixteenth wider than its wall: nowhere on it fits.
  EXPECT_FALSE(room.doors[0].centre.has_value());
  EXPECT_FALSE(room.doors[0].span.has_value());
  EXPECT_EQ(room.doors[0].wall_length, 2304);
  // The door that found no spot still counts when the wall is shared out, so this one stands at
  // two thirds, 1536 give or take 192. Counted alone it would be in the middle, at 960 to 1344.
  EXPECT_EQ(room.doors[1].span, span_of(1344, 0, 1728, 0));
}

TEST(PlanMeasuredRoomDoors, WidthWords) {
  struct Case {
    const char* what;
    std::optional<std::string> width;
    bool yours;
    std::optional<std::uint64_t> shrunk_opening;
    std::string words;
  };
  // A written width that reads is repeated as it was typed, and a shrink by the solve does not
  // alter its words. A missing or unreadable width falls back to 480 units, which is 2'6, and then
  // the words tell where that came from and whether it was shrunk.
  const std::vector<Case> cases{
      {"measured, as written", "2'8", false, std::nullopt, "2'8"},
      {"measured, another form kept byte for byte", "32\"", false, std::nullopt, "32\""},
      {"yours, another form", "32\"", true, std::nullopt, "32\" (yours)"},
      {"yours, as written", "2'8", true, std::nullopt, "2'8 (yours)"},
      {"measured, written and shrunk", "2'8", false, 0, "2'8"},
      {"no width", std::nullopt, false, std::nullopt, "2'6 (none measured)"},
      {"no width, shrunk", std::nullopt, false, 0, "2'6 (none measured, shrunk to fit)"},
      {"yours, no width", std::nullopt, true, std::nullopt, "2'6 (the door width setting)"},
      {"yours, no width, shrunk", std::nullopt, true, 0,
       "2'6 (the door width setting, shrunk to fit)"},
      {"a width that does not read", "wide", false, std::nullopt, "2'6 (none measured)"},
      {"yours, a width that does not read", "wide", true, std::nullopt,
       "2'6 (the door width setting)"},
      {"another door shrunk", std::nullopt, false, 1, "2'6 (none measured)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture();
    f.openings() = {solve_opening(0, 1, c.width)};
    f.openings()[0].yours = c.yours;
    // Present in every case, including those with a written width, to show that the written width
    // wins over an assumed one.
    f.solved.assumptions.push_back(solve::assumption::door_width_assumed{0, 480});
    // The note names an opening by number. Only number 0 exists here, so the case with 1 must
    // leave the words of door 0 alone.
    if (c.shrunk_opening)
      f.solved.assumptions.push_back(
          solve::assumption::door_width_shrunk{*c.shrunk_opening, 576, 480});
    const PlanRoom room = f.built();
    ASSERT_EQ(room.doors.size(), 1u);
    EXPECT_EQ(room.doors[0].width_words, c.words);
    EXPECT_EQ(room.doors[0].source->yours, c.yours);
  }
}

TEST(PlanMeasuredRoomDoors, EdgeWords) {
  struct Case {
    const char* what;
    bool yours;
    std::optional<std::string> to;
    // Without a value the solve holds no run for the door, which is not the same as a run of 0. In
    // the cases below a missing run gives 64, or 0 where the door leads to vp, while a given 0 is
    // flush.
    std::optional<units::Length> solved_run;  // the solve's run for door 1
    std::optional<job::Ref> edge;             // door 1's own edge
    std::optional<job::Ref> other_edge;       // door 2's, on the same wall
    std::string words;
    units::Length run;
    bool written;
  };
  using job::ref_list;
  using job::ref_name;
  // A written edge comes before the general wording. Its own edge serves only when it is a single
  // name; a list, or no edge, falls to the mark of the other door on the wall. A mark is shown by
  // its number and what it was measured to, as in 2 tile, or by its bare name when the section has
  // no such mark. The figure in front is always the run: 32 units are 2 inches.
  const std::vector<Case> cases{
      {"measured, nothing on the wall, no run", false, std::nullopt, 0, std::nullopt, std::nullopt,
       "Flush at the wall (one number on that wall)", 0, false},
      {"yours onto a hard floor", true, "vp", std::nullopt, std::nullopt, std::nullopt,
       "Flush at the wall (onto vp)", 0, false},
      {"yours, flush, nothing beyond", true, std::nullopt, 0, std::nullopt, std::nullopt,
       "Flush at the wall", 0, false},
      {"yours with a run", true, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "4\" (the doorway setting)", 64, false},
      {"measured with a run", false, std::nullopt, 96, std::nullopt, std::nullopt,
       "6\" (none measured)", 96, false},
      {"own single mark", false, std::nullopt, 32, ref_name("m1"), std::nullopt, "2\" (2 tile)", 32,
       true},
      {"a list, the other door's mark", false, std::nullopt, 32,
       ref_list({ref_name("m1"), ref_name("m2")}), ref_name("m1"),
       "2\" (2 tile, from the other door on this wall)", 32, true},
      {"own mark without a to", false, std::nullopt, 32, ref_name("m2"), std::nullopt, "2\" (3)",
       32, true},
      {"no edge of its own, the other door's mark", false, std::nullopt, 32, std::nullopt,
       ref_name("m2"), "2\" (3, from the other door on this wall)", 32, true},
      {"a mark the section lacks", false, std::nullopt, 32, ref_name("m9"), std::nullopt,
       "2\" (m9)", 32, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture();
    job::Mark m1 = solve_mark("m1", "2", "O", Axis::y);
    m1.to = "tile";
    f.job.sections[0].marks.push_back(m1);
    f.job.sections[0].marks.push_back(solve_mark("m2", "3", "O", Axis::y));
    // Both doors must be on the same wall, or the second one's edge could not be borrowed by the
    // first.
    f.openings() = {solve_opening(0, 1, "2'0"), solve_opening(0, 1, "2'0")};
    job::Opening& door = f.openings()[0];
    door.yours = c.yours;
    door.to = c.to;
    door.edge = c.edge;
    f.openings()[1].edge = c.other_edge;
    if (c.solved_run) f.solved.doorway_runs.push_back({0, *c.solved_run});
    const PlanRoom room = f.built();
    ASSERT_EQ(room.doors.size(), 2u);
    EXPECT_EQ(room.doors[0].edge_words, c.words);
    EXPECT_EQ(room.doors[0].edge_run, c.run);
    EXPECT_EQ(room.doors[0].edge_written, c.written);
    // The edge text is the door's own single name. A list gives none, and neither does a mark
    // borrowed from the other door, even where the words quote it.
    const job::Ref* own = c.edge ? &*c.edge : nullptr;
    EXPECT_EQ(room.doors[0].edge_text,
              own && own->as_name() ? std::optional<std::string>(*own->as_name()) : std::nullopt);
  }
}

TEST(PlanMeasuredRoomDoors, CopiesWhatTheOpeningCarries) {
  Fixture f = box_fixture();
  job::Opening opening = solve_opening(2, 3, "6'0");
  opening.to = "Hall";
  opening.kind = job::DoorKind::doorwall;
  opening.exterior.emplace().leads_to = "patio";
  opening.heights.emplace().molding = "quarter round";
  opening.at = job::ref_name("W");
  f.openings() = {opening};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 1u);
  const PlanDoor& door = room.doors[0];
  EXPECT_EQ(door.leads_to, "Hall");
  EXPECT_EQ(door.kind, job::DoorKind::doorwall);
  EXPECT_EQ(door.exterior, opening.exterior);
  EXPECT_EQ(door.heights, opening.heights);
  EXPECT_TRUE(door.at_measured);
  EXPECT_FALSE(door.across_wall);
  // An opening that leads to Hall does not by itself fill the neighbour fields; the build leaves
  // them empty here.
  EXPECT_FALSE(door.touching_room.has_value());
  EXPECT_FALSE(door.across_room.has_value());
  EXPECT_FALSE(door.kept_edge.has_value());
  // From (12'0, 10'0) toward (0, 10'0), pointing up into the room.
  EXPECT_EQ(door.normal, (PlanVector{0, -1024}));
  EXPECT_EQ(door.span, span_of(1728, 1920, 576, 1920));
}

// A triangle whose long wall runs 3000 across and 4000 down: its direction
// in 1/1024 units is (614, 819) after truncation, and every point along it
// is cut toward zero.
TEST(PlanMeasuredRoomDoors, ADoorOnASlantedWall) {
  Fixture f = box_fixture();
  f.solved.outline = {{0, 0}, {3000, 4000}, {0, 4000}};
  f.openings() = {solve_opening(0, 1, "3'0")};
  const PlanRoom centred = f.built();
  ASSERT_EQ(centred.doors.size(), 1u);
  const PlanDoor& door = centred.doors[0];
  EXPECT_EQ(door.wall_length, 5000);
  // The middle is taken between the two corners. Stepping 2500 along the truncated direction would
  // give 2500 * 614 / 1024 = 1499 instead of 1500. The span does step from this middle: 288 * 614
  // / 1024 is cut to 172, and 288 * 819 / 1024 to 230.
  EXPECT_EQ(door.centre, (PlanPoint{1500, 2000}));
  EXPECT_EQ(door.span, span_of(1328, 1770, 1672, 2230));
  EXPECT_EQ(door.normal, (PlanVector{-819, 614}));

  // Moved to 1000 from the wall's start: its ends and middle are worked
  // from the start corner, not from the default centre.
  const PlanRoom moved = f.built({{0, 1000}});
  ASSERT_EQ(moved.doors.size(), 1u);
  EXPECT_EQ(moved.doors[0].placed_offset, 1000);
  // The near end is 1000 * 614 / 1024 = 599 across, and the far end 1576 * 614 / 1024 = 944. The
  // centre is worked on its own at 1288, which gives 772, so it need not be the exact half of the
  // two cut ends.
  EXPECT_EQ(moved.doors[0].span, span_of(599, 799, 944, 1260));
  EXPECT_EQ(moved.doors[0].centre, (PlanPoint{772, 1030}));
}

TEST(PlanMeasuredRoomTurn, TheOutlineTurnsAsItsSectionGrows) {
  struct Case {
    const char* what;
    job::GrowsX x;
    job::GrowsY y;
    std::string start_point;
    Ring outline;
  };
  // Growing left negates x and growing up negates y, each on its own. When the solved start point
  // is not among the section's origins there are no directions to follow, and the outline stays as
  // solved although the section grows left and up.
  const std::vector<Case> cases{
      {"right and down", job::GrowsX::right, job::GrowsY::down, "O", kBox},
      {"left and up",
       job::GrowsX::left,
       job::GrowsY::up,
       "O",
       {{0, 0}, {-2304, 0}, {-2304, -1920}, {0, -1920}}},
      {"left only",
       job::GrowsX::left,
       job::GrowsY::down,
       "O",
       {{0, 0}, {-2304, 0}, {-2304, 1920}, {0, 1920}}},
      {"no such start point", job::GrowsX::left, job::GrowsY::up, "Q", kBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture(c.x, c.y);
    f.solved.start_point = c.start_point;
    f.openings() = {solve_opening(0, 1, "3'0")};
    const PlanRoom room = f.built();
    EXPECT_EQ(room.outline, c.outline);
    ASSERT_EQ(room.doors.size(), 1u);
    // Whichever way the outline turns, the normal points into the floor.
    const PlanPoint centre = *room.doors[0].centre;
    const PlanVector n = room.doors[0].normal;
    // Corners 0 and 2 are opposite in a box, so halfway between them is the middle of the floor
    // whatever the signs.
    const PlanPoint middle{base::div_trunc(c.outline[0].x + c.outline[2].x, std::int64_t{2}),
                           base::div_trunc(c.outline[0].y + c.outline[2].y, std::int64_t{2})};
    // A positive dot product means the normal points to the floor's side of the wall. The products
    // are taken in 128 bits so that they cannot overflow.
    EXPECT_GT(static_cast<base::i128>(n.x) * (middle.x - centre.x) +
                  static_cast<base::i128>(n.y) * (middle.y - centre.y),
              0);
  }
}

TEST(PlanMeasuredRoomTurn, NegatingTheMostNegativeCoordinateSaturates) {
  Fixture f = box_fixture(job::GrowsX::left, job::GrowsY::up);
  f.solved.outline = {{kMin, 0}, {0, 0}, {0, kMin}};
  const PlanRoom room = f.built();
  EXPECT_EQ(room.outline, (Ring{{kMax, 0}, {0, 0}, {0, kMax}}));
}

TEST(PlanMeasuredRoomTurn, ClosetsAndOnWallsTurnWithTheOutline) {
  Fixture f = box_fixture(job::GrowsX::left, job::GrowsY::down);
  solve::PlacedCloset closet;
  closet.outline = {{2400, 384}, {3000, 384}, {3000, 960}, {2400, 960}};
  closet.opening_corners = {{2304, 384}, {2304, 960}, {2400, 960}, {2400, 384}};
  closet.opening = solve::ClosetOpening{576, 96, 576 * 96};
  closet.floor_area = 600 * 576;
  f.solved.closets = {closet};
  // The solved closet needs a written one at the same position, or its doorway ring would not be
  // given.
  job::Closet written;
  written.wall = {1, 2};
  written.corners = {solve_corner("E", "N"), solve_corner("E", "S")};
  f.room.closets = std::vector<job::Closet>{written};
  // X runs from corner 3 to corner 4, which the box lacks. It is dropped, not wrapped round to
  // corner 0.
  f.solved.on_walls = {{"S", 2, 3, 2304}, {"X", 3, 4, 0}};
  const PlanRoom room = f.built();
  EXPECT_EQ(room.closet_outlines,
            (std::vector<Ring>{{{-2400, 384}, {-3000, 384}, {-3000, 960}, {-2400, 960}}}));
  EXPECT_EQ(room.closet_openings,
            (std::vector<Ring>{{{-2304, 384}, {-2304, 960}, {-2400, 960}, {-2400, 384}}}));
  // 9.375 square feet of closet and 1.5 of opening through the wall.
  EXPECT_EQ(room.closet_area_texts, (std::vector<std::string>{"10.88 SF"}));
  EXPECT_EQ(room.on_walls, (std::vector<PointPair>{span_of(-2304, 1920, 0, 1920)}));
  // Four walls of the room and four of the solved closet outline. The written closet lists only
  // two corners, so the count follows the solved ring.
  EXPECT_EQ(room.walls.size(), 8u);
}

TEST(PlanMeasuredRoomClosets, ADoorKeepsClearOfAClosetOpeningOnItsWall) {
  Fixture f = box_fixture();
  solve::PlacedCloset east;
  east.outline = {{2400, 384}, {3000, 384}, {3000, 960}, {2400, 960}};
  east.opening_corners = {{2304, 384}, {2304, 960}, {2400, 960}, {2400, 384}};
  solve::PlacedCloset north;  // on another wall: takes nothing of the east one
  north.outline = {{0, -600}, {600, -600}, {600, -96}, {0, -96}};
  north.opening_corners = {{0, 0}, {600, 0}, {600, -96}, {0, -96}};
  // The order must match the written closets below, because each solved closet takes its wall from
  // the written one at the same position.
  f.solved.closets = {north, east};
  job::Closet on_north;
  on_north.wall = {0, 1};
  job::Closet on_east;
  on_east.wall = {2, 1};  // named the other way round still counts
  f.room.closets = std::vector<job::Closet>{on_north, on_east};
  f.openings() = {solve_opening(1, 2, "3'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.doors[0].wall_spans, (std::vector<AlongSpan>{{384, 960}}));
  // Centred on the 1920 wall the door would cover 672 to 1248 and meet the closet's 384 to 960.
  // The 384 units before the closet are too short for 576, so it starts where the closet ends.
  EXPECT_EQ(room.doors[0].span, span_of(2304, 960, 2304, 1536));
  EXPECT_EQ(room.doors[0].centre, (PlanPoint{2304, 1248}));
  EXPECT_EQ(room.closet_openings.size(), 2u);
}

// The closet's body runs along the wall from y 700, beyond its doorway
// (y 1000..1200) but within the doorway's depth: that stretch is taken
// too. The door, asked for the middle of the wall, goes past the closet to
// y 1200..1776; with only the doorway taken it stood at y 424..1000.
TEST(PlanMeasuredRoomClosets, AClosetBodyAlongTheWallKeepsTheDoorOffItToo) {
  Fixture f = box_fixture();
  solve::PlacedCloset east;
  east.outline = {{2400, 700}, {2400, 1200}, {3000, 1200}, {3000, 700}};
  east.opening_corners = {{2304, 1000}, {2304, 1200}, {2400, 1200}, {2400, 1000}};
  f.solved.closets = {east};
  job::Closet on_east;
  on_east.wall = {1, 2};
  f.room.closets = std::vector<job::Closet>{on_east};
  f.openings() = {solve_opening(1, 2, "3'0")};
  const PlanRoom room = f.built();
  ASSERT_EQ(room.doors.size(), 1u);
  EXPECT_EQ(room.doors[0].wall_spans, (std::vector<AlongSpan>{{700, 1200}}));
  // Both sides have room. Ending at 700 would move the door 548 from its wanted start of 672,
  // while starting at 1200 moves it 528, so the far side is nearer.
  EXPECT_EQ(room.doors[0].span, span_of(2304, 1200, 2304, 1776));
}

TEST(PlanMeasuredRoomClosets, OnlyClosetsWrittenInTheJobGiveOpenings) {
  Fixture f = box_fixture();
  solve::PlacedCloset closet;
  closet.outline = {{2400, 384}, {3000, 384}, {3000, 960}, {2400, 960}};
  closet.opening_corners = {{2304, 384}, {2304, 960}, {2400, 960}, {2400, 384}};
  closet.floor_area = 36'864;
  solve::PlacedCloset no_opening = closet;
  no_opening.opening_corners.clear();
  // The first closet has no doorway ring and the third has no written partner, so only the middle
  // one gives an opening. Outlines and area texts come from the solved list alone and cover all
  // three.
  f.solved.closets = {no_opening, closet, closet};
  f.room.closets = std::vector<job::Closet>{job::Closet{}, job::Closet{}};
  const PlanRoom room = f.built();
  EXPECT_EQ(room.closet_outlines.size(), 3u);
  EXPECT_EQ(room.closet_area_texts, (std::vector<std::string>{"1.00 SF", "1.00 SF", "1.00 SF"}));
  EXPECT_EQ(room.closet_openings, (std::vector<Ring>{closet.opening_corners}));
}

TEST(PlanMeasuredRoomExtent, TruncatesTowardZeroAndDropsWhatDoesNotFit) {
  const PlanVector diagonal{724, 724};
  const std::vector<PlanPoint> near{{1, 0}, {-1, 0}, {100, 100}};
  // (1, 0) and (-1, 0) both land at 724 / 1024, less than one unit from the origin, and are cut to
  // 0; rounding down would have made the second -1. (100, 100) gives 144800 / 1024, cut to 141.
  EXPECT_EQ(extent_along_direction(near, {0, 0}, diagonal), (AlongSpan{0, 141}));
  const std::vector<PlanPoint> across{{-2048, 5}, {3072, -7}};
  EXPECT_EQ(extent_along_direction(across, {0, 0}, {1024, 0}), (AlongSpan{-2048, 3072}));
  // Measured from kMin along such a long direction, both points give quotients too large for 64
  // bits, so each counts as 0.
  const std::vector<PlanPoint> far{{kMax, kMax}, {10, 0}};
  EXPECT_EQ(extent_along_direction(far, {kMin, kMin}, {kMax, kMax}), (AlongSpan{0, 0}));
  EXPECT_EQ(extent_along_direction({}, {0, 0}, {1024, 0}), (AlongSpan{0, 0}));
  // From a start range: no point gives it back as it came, a point widens it.
  EXPECT_EQ(extent_along_direction({}, {0, 0}, {1024, 0}, AlongSpan{5, 9}), (AlongSpan{5, 9}));
  // An explicit empty start differs from no start at all: without points it stays empty instead of
  // becoming {0, 0}.
  EXPECT_EQ(extent_along_direction({}, {0, 0}, {1024, 0}, std::nullopt), std::nullopt);
  // The start range can only grow. The low end keeps -5000, which lies beyond the point at -2048,
  // and the high end moves from 0 to 3072.
  EXPECT_EQ(extent_along_direction(across, {0, 0}, {1024, 0}, AlongSpan{-5000, 0}),
            (AlongSpan{-5000, 3072}));
  // A quotient past 64 bits counts as 0 and widens the range to it.
  EXPECT_EQ(extent_along_direction(std::vector<PlanPoint>{{kMax, kMax}}, {kMin, kMin}, {kMax, kMax},
                                   AlongSpan{5, 9}),
            (AlongSpan{0, 9}));
}

TEST(PlanMeasuredRoomWalls, ChangedNumbersMarkTheWallsBehindThem) {
  struct Case {
    const char* what;
    std::vector<job::Override> overrides;
    std::vector<bool> changed;
  };
  // The flags are the room's four walls followed by the closet's two. E lies behind the walls that
  // run between W and E, N behind those between N and S. An override for another section, or one
  // whose new number cannot be read, marks nothing.
  const std::vector<Case> cases{
      {"nothing changed", {}, {false, false, false, false, false, false}},
      {"an x number", {{"S1", "E", "12'2"}}, {true, false, true, false, true, true}},
      {"a y number", {{"S1", "N", "0'1"}}, {false, true, false, true, false, false}},
      {"another section's", {{"S2", "E", "12'2"}}, {false, false, false, false, false, false}},
      {"one that does not read", {{"S1", "E", "long"}}, {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture();
    f.job.overrides = c.overrides;
    // A two-corner closet ring behind the east wall, counted past E.
    solve::PlacedCloset closet;
    closet.outline = {{2400, 384}, {3000, 384}};
    f.solved.closets = {closet};
    job::Closet written;
    written.wall = {1, 2};
    // The first corner only reaches E through the far side of its mark, yet a change to E still
    // counts. Both corners share N, so a change to N leaves the closet's walls unmarked.
    written.corners = {
        solve_corner(job::ref_through(job::ref_name("E"), job::Toward::right), job::ref_name("N")),
        solve_corner("W", "N")};
    f.room.closets = std::vector<job::Closet>{written};
    const PlanRoom room = f.built();
    // The count has to stop the test here, since the loop below indexes the walls by the expected
    // list.
    ASSERT_EQ(room.walls.size(), c.changed.size());
    for (std::size_t i = 0; i < c.changed.size(); ++i) {
      EXPECT_EQ(room.walls[i].changed, c.changed[i]) << "wall " << i;
    }
  }
}

TEST(PlanMeasuredRoomNames, SheetNameOnlyWhenItDiffers) {
  struct Case {
    const char* what;
    std::optional<std::string> named;
    std::optional<std::string> id;
    std::string sheet;
    std::string name;
    std::optional<std::string> sheet_name;
  };
  // The shown name is the given one, else the sheet's. In the first case the id LR is kept as the
  // sheet name in place of Living. Where LR is itself shown, Living is kept instead. The
  // lower-case lr is not offered as a sheet name.
  const std::vector<Case> cases{
      {"an id with capitals under another name", "Den", "LR", "Living", "Den", "LR"},
      {"shown as the sheet has it", std::nullopt, "lr", "Living", "Living", std::nullopt},
      {"the id shown, the sheet's name kept", "LR", "LR", "Living", "LR", "Living"},
      {"no id", std::nullopt, std::nullopt, "Bed", "Bed", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = box_fixture();
    f.room.named = c.named;
    f.room.id = c.id;
    f.room.name = c.sheet;
    f.solved.id = c.id;
    f.solved.name = c.sheet;
    f.openings() = {solve_opening(0, 1, "3'0")};
    const PlanRoom room = f.built();
    EXPECT_EQ(room.name, c.name);
    EXPECT_EQ(room.sheet_name, c.sheet_name);
    // The key is the id when there is one and the sheet's name otherwise, never the shown name:
    // Den is keyed by LR. Doors carry the same key, so they can be traced back to their room.
    EXPECT_EQ(room.id, c.id.value_or(c.sheet));
    EXPECT_EQ(room.doors[0].source->room_id, room.id);
  }
}

TEST(PlanMeasuredRoomTexts, LabelTotalsStartCornerAndLock) {
  Fixture f = box_fixture();
  f.job.locked = std::vector<std::string>{"Bed"};
  f.job.starts = std::vector<job::Start>{job::Start{"Bed", 2, std::nullopt}};
  const PlanRoom room = f.built();
  // 2304 * 1920 over the 36864 units in a square foot is 120.
  EXPECT_EQ(room.label, "Bed 120.00 SF");
  EXPECT_EQ(room.area_text, "120.00 SF");
  EXPECT_EQ(room.area_hundredths, 12'000);
  EXPECT_EQ(room.area, 2304 * 1920);
  EXPECT_EQ(room.perimeter_text, "44'0");
  EXPECT_EQ(room.perimeter, 2 * (2304 + 1920));
  // The perimeter of 8448 less the 576 opening is 7872, which is 41 feet of 192.
  EXPECT_EQ(room.wall_base_text, "41'0");
  EXPECT_EQ(room.wall_base, 2 * (2304 + 1920) - 576);
  EXPECT_EQ(room.doors_between, 0);
  EXPECT_EQ(room.start_corner, 2u);
  EXPECT_TRUE(room.locked);
  EXPECT_EQ(room.label_point, (PlanPoint{1152, 960}));
  EXPECT_TRUE(room.holes.empty());
  EXPECT_TRUE(room.open_walls.empty());
  EXPECT_TRUE(room.furniture.empty());
  EXPECT_FALSE(room.measured_by.has_value());
  EXPECT_FALSE(room.merge.has_value());
  EXPECT_FALSE(room.stairs.has_value());

  // Corners count from 0, so 4 is past the last corner of the box and the start is ignored. The
  // lock list now names another room, which must not lock this one.
  f.job.starts = std::vector<job::Start>{job::Start{"Bed", 4, std::nullopt}};
  f.job.locked = std::vector<std::string>{"Den"};
  const PlanRoom other = f.built();
  EXPECT_FALSE(other.start_corner.has_value());
  EXPECT_FALSE(other.locked);
}

TEST(PlanMeasuredRoomWindows, TheRoomsWindowsThatFitKeepTheirPlaceInTheList) {
  Fixture f = box_fixture();
  // Numbers are places in this whole list. Den's window and the one that does not fit still use up
  // 0 and 2, so the two kept windows are 1 and 3.
  f.job.windows = std::vector<job::PlacedWindow>{
      {"Den", 0, "1'0", "3'0"},
      {"Bed", 0, "1'0", "3'0"},
      {"Bed", 1, "9'0", "3'0"},  // runs past its 10'0 wall
      {"Bed", 2, "2'0", "4'0"},
  };
  const PlanRoom room = f.built();
  ASSERT_EQ(room.windows.size(), 2u);
  EXPECT_EQ(room.windows[0].number, 1u);
  EXPECT_EQ(room.windows[0].start, (PlanPoint{192, 0}));
  EXPECT_EQ(room.windows[1].number, 3u);
  EXPECT_EQ(room.windows[1].wall, 2u);
}

// The living room of the solver's fixtures, solved, with a door added on
// the east wall where its closet opens.
TEST(PlanMeasuredRoomSolved, TheLivingRoomFromItsNumbers) {
  job::Section section = test_data::living_room_section();
  job::Opening east = solve_opening(1, 2, "3'0");
  east.yours = true;
  // The door must be added before the section goes into the job, because the solve and the build
  // both have to see the same openings.
  section.rooms[0].openings->push_back(east);
  const job::Job job = test_data::solve_job_of({section});
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  // Stops here on a failed solve, as the lines below read the result through success().
  ASSERT_TRUE(solved.solved());
  ASSERT_EQ(solved.success()->rooms.size(), 1u);
  const solve::SolvedRoom& living = solved.success()->rooms[0];

  const PlanRoom room = door_width_sources(job, job.sections[0].rooms[0], living, {});
  EXPECT_EQ(room.id, "LR");
  EXPECT_EQ(room.name, "LR");
  EXPECT_EQ(room.sheet_name, "Living");
  EXPECT_EQ(room.outline, living.outline);
  EXPECT_EQ(room.walls.size(), 10u);
  EXPECT_FALSE(room.assumption_texts.empty());
  ASSERT_EQ(room.doors.size(), 3u);

  const PlanDoor& hall = room.doors[0];
  EXPECT_EQ(hall.width_words, "2'8");
  EXPECT_EQ(hall.edge_words, "Flush at the wall (one number on that wall)");
  EXPECT_EQ(hall.leads_to, "VP");

  const PlanDoor& dining = room.doors[1];
  EXPECT_EQ(dining.edge_text, "E1");
  EXPECT_TRUE(dining.edge_written);
  // Only the part from the first space on is compared, so the run in front of it is left open and
  // just the quoted number is checked.
  EXPECT_EQ(dining.edge_words.substr(dining.edge_words.find(' ')), " (12'6)");

  // The closet's opening takes 3'0 to 5'6 of the 12'0 east wall.
  const PlanDoor& closet_side = room.doors[2];
  EXPECT_EQ(closet_side.width_words, "3'0 (yours)");
  ASSERT_EQ(closet_side.wall_spans.size(), 1u);
  ASSERT_TRUE(closet_side.span.has_value());
  const AlongSpan taken = closet_side.wall_spans[0];
  // Measures the door's two ends down the wall from its start corner, low end first, in the same
  // terms as the closet's stretch.
  const AlongSpan door =
      extent_along_direction(std::vector<PlanPoint>{closet_side.span->start, closet_side.span->end},
                             closet_side.wall_start, {0, 1024});
  // Touching is allowed: the door may begin exactly where the closet's stretch ends, but may not
  // share any of it.
  EXPECT_TRUE(door.to <= taken.from || door.from >= taken.to);
  EXPECT_EQ(door.to - door.from, 576);
}

}  // namespace
}  // namespace plyfold::plan
