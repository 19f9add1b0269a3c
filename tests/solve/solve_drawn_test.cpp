/*
 * Runs solve_room and solve_drawn_rooms on small hand-built rooms and compares what comes back,
 * either the solved geometry or the exact list of problems. Plan points are whole sixteenths of an
 * inch, so one foot is 192; helpers turn them into text, because a drawn room holds its measures
 * as written and the solver has to read them first. Tests start from a plain box, change one thing
 * and solve it under given settings. Problems are compared as ordered lists, and often as
 * sentences too, so both the order of reporting and the wording are fixed here. The sections build
 * up from the outline and holes, through doors and stairs, to a whole job in which ids can clash.
 */
#include "solve/solve_drawn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/crossing_fixtures.hpp"
#include "job/checks/check.hpp"
#include "job/checks/problem_print.hpp"
#include "job/checks/problems.hpp"
#include "job/settings.hpp"
#include "solve_test_util.hpp"
#include "units/length.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;
using job::JobProblem;
using Points = std::vector<PlanPoint>;
using Problems = std::vector<JobProblem>;
using test_util::box;
using test_util::texts;

// Builds a room from numeric corners by writing them out as text, so the solver's reading step is
// part of what gets tested. The default id D1 is repeated in the expected problems and sentences
// below.
job::DrawnRoom drawn(const Points& corners, const std::vector<Points>& holes = {},
                     std::string id = "D1") {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = "Den";
  room.measured_by = "pat";
  room.corners = texts(corners);
  // With no holes the field stays unset instead of holding an empty list, as in a job that never
  // mentions holes.
  if (!holes.empty()) {
    room.holes.emplace();
    for (const Points& h : holes) room.holes->push_back(texts(h));
  }
  return room;
}

// Leaves add_riser and top_riser unset; tests that need them set them afterwards.
job::DrawnFlight flight_of(std::uint32_t steps, std::string tread, std::string riser) {
  job::DrawnFlight flight;
  flight.steps = steps;
  flight.tread = std::move(tread);
  flight.riser = std::move(riser);
  return flight;
}

// Keeps the order of the problems, so a comparison also catches two sentences that have changed
// places.
std::vector<std::string> sentences(const Problems& problems) {
  std::vector<std::string> out;
  for (const JobProblem& p : problems) out.push_back(job::job_problem_text(p));
  return out;
}

// 12'0 x 10'0.
const Points den = box(0, 0, 2304, 1920);

// ---------------------------------------------------------------- outline

TEST(SolveDrawnRoom, BoxGivesItsAreaAndPerimeterEitherWayRound) {
  // The same box as den, but walked up the y axis first. The signed area changes sign with the
  // direction, so this checks that the result stays positive.
  const Points clockwise{{0, 0}, {0, 1920}, {2304, 1920}, {2304, 0}};
  for (const Points& corners : {den, clockwise}) {
    const auto solved = solve_room(drawn(corners), job::default_settings);
    ASSERT_TRUE(solved.has_value());
    // 2304 x 1920 = 4,423,680, and the perimeter is 2 x (2304 + 1920) = 8,448.
    EXPECT_EQ(solved->area, 4'423'680);
    EXPECT_EQ(solved->perimeter, 8'448);
    // The corners come back in the order drawn. Walls are numbered by their first corner, so
    // reordering them would move doors to other walls.
    EXPECT_EQ(solved->corners, corners);
    EXPECT_EQ(solved->id, "D1");
    EXPECT_EQ(solved->name, "Den");
    EXPECT_EQ(solved->measured_by, "pat");
    EXPECT_TRUE(solved->holes.empty());
    EXPECT_TRUE(solved->doors.empty());
    EXPECT_TRUE(solved->warnings.empty());
    EXPECT_EQ(solved->flight, std::nullopt);
  }
}

TEST(SolveDrawnRoom, SlantedWallsRoundEachWallOnItsOwn) {
  // Walls of 5, 5 (the 3-4-5 diagonal) and 6: area 12.
  const auto solved = solve_room(drawn({{0, 0}, {6, 0}, {3, 4}}), job::default_settings);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->area, 12);
  EXPECT_EQ(solved->perimeter, 16);
}

TEST(SolveDrawnRoom, ReaderProblemsAreTheWholeAnswer) {
  job::DrawnRoom room = drawn(den);
  room.corners[1].x = "twelve";
  const auto solved = solve_room(room, job::default_settings);
  ASSERT_FALSE(solved.has_value());
  // The solver hands on the reader's list unchanged and adds no geometry problems of its own for a
  // room it could not read.
  EXPECT_EQ(solved.error(), job::read_drawn_room(room));
  ASSERT_EQ(solved.error().size(), 1u);
  // The index is the position of the alternative within JobProblem, so adding or moving an
  // alternative ahead of this one changes the number.
  EXPECT_EQ(solved.error()[0].index(), 36u);

  // Two corners are too few even though both read.
  const auto two = solve_room(drawn({{0, 0}, {192, 0}}), job::default_settings);
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error(), (Problems{job::problem::DrawnTooFewCorners{"D1", 2}}));

  // Stairs with no steps, on a box that would otherwise be fine.
  job::DrawnRoom stairs = drawn(den);
  // Zero steps gets its own problem and is not reported as a box that fails to match the steps.
  stairs.flight = flight_of(0, "0'10", "0'8");
  const auto none = solve_room(stairs, job::default_settings);
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error(), (Problems{job::problem::StairsNoSteps{"D1"}}));
}

// One room that must be refused, with the problems in the order expected and the sentence for
// each. The name becomes part of the test's name, so it has to be unique within its suite and use
// only letters, digits and underscores.
struct RefusalCase {
  const char* name;
  Points corners;
  std::vector<Points> holes;
  Problems problems;
  std::vector<std::string> texts;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw contents. The attribute keeps compilers quiet if nothing in this unnamed namespace calls it.
[[maybe_unused]] void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Shared by two suites below, one for bad outlines and one for bad holes; their prefixes keep the
// test names apart.
class DrawnRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(DrawnRefusal, RefusesWithTheseProblems) {
  const RefusalCase& c = GetParam();
  const auto solved = solve_room(drawn(c.corners, c.holes), job::default_settings);
  ASSERT_FALSE(solved.has_value());
  EXPECT_EQ(solved.error(), c.problems);
  EXPECT_EQ(sentences(solved.error()), c.texts);
}

const std::string crossing = "D1: two of its walls cross.";
// Sentences count holes from one while the problem counts from zero, so HoleOutside{"D1", 0} reads
// as hole 1.
const std::string bad_hole_1 =
    "D1, hole 1: it isn't inside the room, or it touches a wall or another hole.";
const std::string bad_hole_2 =
    "D1, hole 2: it isn't inside the room, or it touches a wall or another hole.";
// A coordinate of 2^32 fits in 64 bits, so the corners themselves can be read; it is the product
// of two such sides that grows too large.
constexpr std::int64_t two_32 = std::int64_t{1} << 32;

// WallsCross names two walls by their end corners: in the bow tie, wall 0-1 meets wall 2-3 at (96,
// 96). The closing wall ends at corner 0, hence {2, 0} in the one-line case, where it lies back
// over both other walls. Neighbouring walls that merely share a corner are not reported, but
// neighbours that fold back over each other are, like 3-4 and 4-5 in the spike.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DrawnRefusal,
    testing::Values(
        RefusalCase{"bow_tie",
                    {{0, 0}, {192, 192}, {192, 0}, {0, 192}},
                    {},
                    {job::problem::WallsCross{"D1", 0, 1, 2, 3}},
                    {crossing}},
        // Up to the tip at (160, 320) and straight back down to (160, 240),
        // which lies on the way up.
        RefusalCase{"spike",
                    {{0, 0}, {320, 0}, {320, 160}, {160, 160}, {160, 320}, {160, 240}, {0, 160}},
                    {},
                    {job::problem::WallsCross{"D1", 3, 4, 4, 5},
                     job::problem::WallsCross{"D1", 3, 4, 5, 6}},
                    {crossing, crossing}},
        RefusalCase{"corners_on_one_line",
                    {{0, 0}, {192, 0}, {384, 0}},
                    {},
                    {job::problem::WallsCross{"D1", 0, 1, 2, 0},
                     job::problem::WallsCross{"D1", 1, 2, 2, 0}},
                    {crossing, crossing}},
        // A doubled area of 2^65 does not fit 64 bits.
        RefusalCase{"too_big",
                    box(0, 0, two_32, two_32),
                    {},
                    {job::problem::TooBigToWorkOut{"D1"}},
                    {"D1: too big to work out."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A hole must lie strictly inside, so sharing a corner or a stretch of wall is refused just like
// being outside. When two holes touch, one problem is given, for the first of them. When one lies
// within the other, the inner hole is named whichever was listed first. A hole whose own walls
// cross is also HoleOutside, not WallsCross.
INSTANTIATE_TEST_SUITE_P(
    Holes, DrawnRefusal,
    testing::Values(
        RefusalCase{"shares_a_corner_with_the_room",
                    den,
                    {box(0, 0, 192, 192)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"shares_a_stretch_of_wall",
                    den,
                    {box(384, 0, 576, 192)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"one_sixteenth_past_the_wall",
                    den,
                    {box(384, -1, 576, 192)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"outside_the_room",
                    den,
                    {box(3000, 192, 3192, 384)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"around_the_room",
                    den,
                    {box(-192, -192, 2496, 2112)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{
            "as_big_as_the_room", den, {den}, {job::problem::HoleOutside{"D1", 0}}, {bad_hole_1}},
        RefusalCase{"touches_another_hole",
                    den,
                    {box(192, 192, 384, 384), box(384, 192, 576, 384)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"inside_another_hole",
                    den,
                    {box(192, 192, 960, 960), box(384, 384, 576, 576)},
                    {job::problem::HoleOutside{"D1", 1}},
                    {bad_hole_2}},
        RefusalCase{"inside_another_hole_given_first",
                    den,
                    {box(384, 384, 576, 576), box(192, 192, 960, 960)},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}},
        RefusalCase{"walls_of_the_hole_cross",
                    den,
                    {box(192, 192, 384, 384), {{960, 960}, {1152, 1152}, {1152, 960}, {960, 1152}}},
                    {job::problem::HoleOutside{"D1", 1}},
                    {bad_hole_2}},
        RefusalCase{"hole_on_one_line",
                    den,
                    {{{192, 192}, {384, 192}, {576, 192}}},
                    {job::problem::HoleOutside{"D1", 0}},
                    {bad_hole_1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveDrawnRoom, GoodHolesComeOffTheAreaAndAddToThePerimeter) {
  // Two 2'0 squares, one drawn each way round; kept exactly as drawn.
  const Points first = box(192, 192, 576, 576);
  const Points second{{960, 960}, {960, 1344}, {1344, 1344}, {1344, 960}};
  const auto solved = solve_room(drawn(den, {first, second}), job::default_settings);
  ASSERT_TRUE(solved.has_value());
  // Each square runs from 192 to 576 or from 960 to 1344, a side of 384: 384 x 384 = 147,456 comes
  // off the area and 4 x 384 = 1,536 goes onto the perimeter. Both come off whichever way they are
  // drawn.
  EXPECT_EQ(solved->area, 4'423'680 - 2 * 147'456);
  EXPECT_EQ(solved->perimeter, 8'448 + 2 * 1'536);
  EXPECT_EQ(solved->holes, (std::vector<Points>{first, second}));
}

TEST(SolveDrawnRoom, AHoleInANotchIsOutsideTheRoom) {
  // An L: the notch is the top right quarter; a hole in it touches nothing
  // but lies outside the floor.
  const Points ell{{0, 0}, {2304, 0}, {2304, 960}, {1152, 960}, {1152, 1920}, {0, 1920}};
  // The notch covers x from 1152 to 2304 and y from 960 to 1920. The hole lies within the room's
  // overall extent and crosses no wall, so only a true inside test can refuse it.
  const auto solved = solve_room(drawn(ell, {box(1536, 1344, 1920, 1728)}), job::default_settings);
  ASSERT_FALSE(solved.has_value());
  EXPECT_EQ(solved.error(), (Problems{job::problem::HoleOutside{"D1", 0}}));
  // A hole of the same size at the same height, moved into the left leg of the L, is accepted; the
  // place alone makes the difference.
  const auto inside = solve_room(drawn(ell, {box(192, 1344, 576, 1728)}), job::default_settings);
  EXPECT_TRUE(inside.has_value());
}

// The first side is the length from corner 0 to corner 1 and the second from corner 1 to corner 2,
// so the starting direction decides their order. Stairs depend on this to tell width from depth.
TEST(BoxSides, OnlyAxisParallelBoxesOfFourCorners) {
  EXPECT_EQ(box_sides(box(0, 0, 576, 2080)), (BoxSides{576, 2080}));
  EXPECT_EQ(box_sides(Points{{0, 0}, {0, 2080}, {576, 2080}, {576, 0}}), (BoxSides{2080, 576}));
  // A real square with sides of 5, refused only because its sides are not parallel to the axes.
  EXPECT_EQ(box_sides(Points{{0, 0}, {3, 4}, {-1, 7}, {-4, 3}}), std::nullopt);  // turned
  // The fifth corner lies on the last wall and leaves the shape unchanged, yet the outline no
  // longer counts as a box.
  EXPECT_EQ(box_sides(Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}), std::nullopt);
  EXPECT_EQ(box_sides(Points{{0, 0}, {10, 0}, {10, 0}, {0, 0}}), std::nullopt);  // no depth
  // The four corners of a square, listed so that two of the sides become diagonals.
  EXPECT_EQ(box_sides(Points{{0, 0}, {10, 0}, {0, 10}, {10, 10}}), std::nullopt);
}

TEST(RingsPerimeter, SumsEveryRingOrNothing) {
  EXPECT_EQ(rings_perimeter(den, {box(192, 192, 384, 384)}), 8'448 + 768);
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  // The ring goes out along one wall and back along the other, 2 x max in total, which does not
  // fit 64 bits. The answer is then nothing, not a wrapped number.
  EXPECT_EQ(rings_perimeter(den, {Points{{0, 0}, {max, 0}}}), std::nullopt);
}

// ---------------------------------------------------------------- doors

job::DrawnDoor door_at(std::uint64_t wall, std::string from, std::string width) {
  // Sets only what places the door on its wall. The other fields keep their defaults, so a test
  // that sets one of them shows its effect alone.
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = std::move(from);
  door.width = std::move(width);
  return door;
}

// A door on wall 0 of den, which is 12'0 long, with the warning sentence expected if it does not
// fit.
struct DoorCase {
  const char* name;
  std::string from;
  std::string width;
  std::optional<std::string> warning;  // none: the door fits
};

[[maybe_unused]] void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

class DrawnDoorFit : public testing::TestWithParam<DoorCase> {};

// A door that does not fit never refuses the room: the room still solves, the door is left out of
// the result and one warning takes its place.
TEST_P(DrawnDoorFit, FitsOrWarns) {
  const DoorCase& c = GetParam();
  job::DrawnRoom room = drawn(den);
  room.doors = {door_at(0, c.from, c.width)};
  const auto solved = solve_room(room, job::default_settings);
  ASSERT_TRUE(solved.has_value());
  if (c.warning) {
    EXPECT_TRUE(solved->doors.empty());
    ASSERT_EQ(solved->warnings.size(), 1u);
    EXPECT_EQ(solved->warnings[0].index(), 53u);
    EXPECT_EQ(job::job_problem_text(solved->warnings[0]), *c.warning);
  } else {
    EXPECT_TRUE(solved->warnings.empty());
    ASSERT_EQ(solved->doors.size(), 1u);
  }
}

// Ending exactly at the corner fits: 1728 + 576 = 2304. One sixteenth more gives 2305 and warns. A
// door of no width warns as well, with the same sentence, although its end lies on the wall. In
// the last case each length still reads, since 48038396025285290 x 192 is just below 2^63, but
// their sum does not fit.
INSTANTIATE_TEST_SUITE_P(
    Wall12Foot, DrawnDoorFit,
    testing::Values(
        DoorCase{"ends_at_the_far_corner", "9'0", "3'0", std::nullopt},
        DoorCase{"at_the_start", "0'0", "3'0", std::nullopt},
        DoorCase{
            "one_sixteenth_past", "9'0 1/16", "3'0",
            "D1, door 1: runs past its wall (9'0 1/16 from the corner + 3'0 wide on a 12'0 wall)."},
        DoorCase{"an_inch_past", "9'1", "3'0",
                 "D1, door 1: runs past its wall (9'1 from the corner + 3'0 wide on a 12'0 wall)."},
        DoorCase{"no_width", "2'0", "0'0",
                 "D1, door 1: runs past its wall (2'0 from the corner + 0'0 wide on a 12'0 wall)."},
        // The end saturates rather than wrapping round to a small number.
        DoorCase{"end_past_the_largest_length", "48038396025285290'0", "48038396025285290'0",
                 "D1, door 1: runs past its wall (48038396025285290'0 from the corner + "
                 "48038396025285290'0 wide on a 12'0 wall)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnDoors, KeepTheirOwnIndexAndRecordsWhenOthersWarnOrDoNotRead) {
  job::DrawnRoom room = drawn(den);
  job::DrawnDoor far = door_at(2, "1'0", "2'6");
  far.to = "hall";
  far.into = "0'6";
  far.kind = job::DoorKind::doorwall;
  far.exterior = job::Threshold{"porch", std::nullopt, std::nullopt, std::nullopt, "metal"};
  far.heights = job::Heights{std::nullopt, std::nullopt, "base"};
  // The door ends exactly at its corner, 1728 + 192 = 1920, so it fits. The unreadable depth costs
  // the door only that one field, which comes back empty.
  job::DrawnDoor last_wall = door_at(3, "9'0", "1'0");
  last_wall.into = "deep";
  // The order matters, because the expected indices 0, 3 and 4 are positions in this list, counted
  // before any door is dropped. Door 2 names wall 9 on a room that has four.
  room.doors = {door_at(1, "9'1", "1'0"), door_at(0, "wide", "3'0"), door_at(9, "0'0", "3'0"), far,
                last_wall};

  const auto solved = solve_room(room, job::default_settings);
  ASSERT_TRUE(solved.has_value());
  // Door 0 runs past its 10'0 wall; doors 1 and 2 do not read and are left
  // to the job check.
  EXPECT_EQ(solved->warnings, (Problems{job::problem::DoorPastWall{"D1", 0, 1'744, 192, 1'920}}));
  // The numbers after the heights are the door's index as drawn, its wall, its distance from the
  // corner, its width and its doorway run. For door 3 that is 1'0 = 192 along wall 2 and 2'6 = 480
  // wide, with a depth of 0'6 = 96 in front.
  EXPECT_EQ(
      solved->doors,
      (std::vector<SolvedDrawnDoor>{
          {96, "hall", far.exterior, far.heights, 3, 2, 192, 480, 64, job::DoorKind::doorwall},
          // The last wall runs from corner 3 back to corner 0.
          {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 4, 3, 1'728, 192, 64,
           job::DoorKind::door},
      }));
}

// What is written beyond the door, whether floors meet flush, and the doorway run that must
// follow.
struct RunCase {
  const char* name;
  std::optional<std::string> to;
  bool flush;
  units::Length run;
};

[[maybe_unused]] void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DrawnDoorwayRun : public testing::TestWithParam<RunCase> {};

TEST_P(DrawnDoorwayRun, StopsAtAHardFloorOnlyWhenFlush) {
  const RunCase& c = GetParam();
  job::DrawnRoom room = drawn(den);
  room.doors = {door_at(0, "1'0", "3'0")};
  (*room.doors)[0].to = c.to;
  job::ResolvedSettings settings;
  // Differs from the built-in 64, so a run of 96 proves that the setting passed in was used.
  settings.doorway = 96;
  settings.flush = c.flush;
  const auto solved = solve_room(room, settings);
  ASSERT_TRUE(solved.has_value());
  ASSERT_EQ(solved->doors.size(), 1u);
  EXPECT_EQ(solved->doors[0].doorway_run, c.run);
  // The text is matched loosely but handed back as written, with the spaces around VP still there.
  EXPECT_EQ(solved->doors[0].to, c.to);
}

// A hard floor is recognised whatever its case and surrounding spaces, but the whole text has to
// match: "vp hall" is an ordinary room. The run drops to zero only when such a floor is met flush;
// with nothing written the full doorway is used.
INSTANTIATE_TEST_SUITE_P(Cases, DrawnDoorwayRun,
                         testing::Values(RunCase{"vp_flush", " VP ", true, 0},
                                         RunCase{"vp_not_flush", " VP ", false, 96},
                                         RunCase{"lino_flush", "Lino", true, 0},
                                         RunCase{"carpet_beyond", "bedroom", true, 96},
                                         RunCase{"code_begins_a_phrase", "vp hall", true, 96},
                                         RunCase{"nothing_written", std::nullopt, true, 96},
                                         RunCase{"nothing_written_not_flush", std::nullopt, false,
                                                 96}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnDoors, DefaultsAreTheBuiltInSettings) {
  job::DrawnRoom room = drawn(den);
  room.doors = {door_at(0, "1'0", "3'0"), door_at(1, "1'0", "3'0")};
  (*room.doors)[1].to = "cer";
  const auto solved = solve_room_with_defaults(room);
  ASSERT_TRUE(solved.has_value());
  // Compares whole results, so any field in which the shortcut and the default settings disagree
  // fails the test.
  EXPECT_EQ(solved, solve_room(room, job::ResolvedSettings{}));
  ASSERT_EQ(solved->doors.size(), 2u);
  EXPECT_EQ(solved->doors[0].doorway_run, 64);
  // Zero here shows two things at once: "cer" counts as a hard floor, and flush is on unless a
  // setting turns it off.
  EXPECT_EQ(solved->doors[1].doorway_run, 0);
}

// ---------------------------------------------------------------- stairs

// 3'0 wide and 13 treads of 10" deep; the 3'0 side first.
job::DrawnRoom stairs(std::optional<bool> add_riser = std::nullopt,
                      std::optional<std::string> top_riser = std::nullopt) {
  // A tread of 0'10 is 160, and 13 x 160 = 2080 is exactly the depth of the box. Stairs are
  // refused when the two differ, so a change to the steps, the tread or the box has to be matched
  // in the others.
  job::DrawnRoom room = drawn(box(0, 0, 576, 2080), {}, "S1");
  room.flight = flight_of(13, "0'10", "0'8");
  room.flight->add_riser = add_riser;
  room.flight->top_riser = std::move(top_riser);
  return room;
}

// Works out the expected flight from the step actually cut. With a step of 336 and no top riser
// the run is 13 x 336 = 4368 and the area 576 x 4368 = 2,515,968. The 13 x 192 x 576 term uses
// neither step nor top, so it must stay the same in every case.
SolvedFlight cut(units::Length step, units::Length top, bool add) {
  const units::Length run = 13 * step + top;
  return SolvedFlight{"", "S1", 576, step, run, 576 * run, 13 * 192 * 576, top, 13, add};
}

struct StairsCase {
  const char* name;
  job::DrawnRoom room;
  units::Length step_cut;
  SolvedFlight flight;
};

[[maybe_unused]] void PrintTo(const StairsCase& c, std::ostream* os) { *os << c.name; }

class DrawnStairs : public testing::TestWithParam<StairsCase> {};

TEST_P(DrawnStairs, CutsTheFlight) {
  job::ResolvedSettings settings;
  settings.step_cut = GetParam().step_cut;
  const auto solved = solve_room(GetParam().room, settings);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->flight, GetParam().flight);
  // The room's area remains that of the drawn box, however much longer the cut run is.
  EXPECT_EQ(solved->area, 576 * 2080);
}

// The step is the larger of tread plus riser and the step cut, so 288 stays under a cut of 280. A
// top riser of 0'7 adds 112 to the run once. Writing the top riser is enough to add it, but an
// explicit false wins over it. Asking for the riser with no height, or with a height of zero,
// keeps the flag set and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnStairs,
    testing::Values(
        // Tread 160 + riser 128 = 288, raised to the 336 cut: run 4368.
        StairsCase{"raised_to_the_step_cut", stairs(), 336, cut(336, 0, false)},
        StairsCase{"step_over_the_cut_stays", stairs(), 280, cut(288, 0, false)},
        StairsCase{"add_riser_with_top_riser", stairs(true, "0'7"), 336, cut(336, 112, true)},
        StairsCase{"top_riser_alone_adds_itself", stairs(std::nullopt, "0'7"), 336,
                   cut(336, 112, true)},
        StairsCase{"add_riser_written_false", stairs(false, "0'7"), 336, cut(336, 0, false)},
        StairsCase{"add_riser_without_top_riser", stairs(true), 336, cut(336, 0, true)},
        StairsCase{"zero_top_riser", stairs(true, "0'0"), 336, cut(336, 0, true)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnStairs, TreadsTooDeepToAddUpAreTooBig) {
  job::DrawnRoom room = stairs();
  // The tread itself still reads, but 13 of them do not fit 64 bits. The overflow is reported as
  // too big and not as a box that fails to match.
  room.flight->tread = "48038396025285290'0";
  const auto solved = solve_room(room, job::default_settings);
  ASSERT_FALSE(solved.has_value());
  EXPECT_EQ(solved.error(), (Problems{job::problem::TooBigToWorkOut{"S1"}}));
  EXPECT_EQ(sentences(solved.error()), std::vector<std::string>{"S1: too big to work out."});
}

TEST(DrawnStairs, TotalRunWithTopRiser) {
  const auto solved = solve_room(stairs(true, "0'7"), job::default_settings);
  // The optional room is tested before its flight is reached, so a refused room fails here without
  // being dereferenced.
  ASSERT_TRUE(solved.has_value() && solved->flight.has_value());
  // 13 x 336 + 112 = 4,480, which also shows that the default settings raise the step of 288 to
  // 336.
  EXPECT_EQ(solved->flight->run, 4'480);
  EXPECT_EQ(solved->flight->area, 576 * 4'480);
}

job::DrawnRoom long_side_first() {
  job::DrawnRoom room = stairs();
  // The same rectangle started up its long side. The first wall is taken as the width, so the
  // depth would be 576 instead of 2080.
  room.corners = texts({{0, 0}, {0, 2080}, {576, 2080}, {576, 0}});
  return room;
}

job::DrawnRoom stairs_with_door() {
  job::DrawnRoom room = stairs();
  // The door fits its 3'0 wall exactly, so the refusal comes from having a door at all.
  room.doors = {door_at(0, "0'0", "3'0")};
  return room;
}

job::DrawnRoom stairs_with_far_door() {
  job::DrawnRoom room = stairs();
  room.doors = {door_at(0, "9'0", "3'0")};  // runs past its wall, and still counts
  return room;
}

job::DrawnRoom stairs_with_hole() {
  job::DrawnRoom room = stairs();
  // The hole lies well inside the box and would be accepted in an ordinary room.
  room.holes = std::vector<std::vector<job::TextPoint>>{texts(box(96, 96, 192, 192))};
  return room;
}

job::DrawnRoom stairs_turned() {
  job::DrawnRoom room = stairs();
  // The extra corner sits halfway along the last wall: same shape and size, but five corners are
  // not a box.
  room.corners = texts({{0, 0}, {576, 0}, {576, 2080}, {0, 2080}, {0, 1040}});
  return room;
}

job::DrawnRoom stairs_one_step_short() {
  job::DrawnRoom room = stairs();
  // 12 x 160 = 1920, one tread short of the drawn 2080.
  room.flight->steps = 12;
  return room;
}

// Pairs a test name with a stairs room; the same single problem is expected for each of them.
class DrawnStairsRefused : public testing::TestWithParam<std::pair<const char*, job::DrawnRoom>> {};

TEST_P(DrawnStairsRefused, BoxDoesNotMatch) {
  const auto solved = solve_room(GetParam().second, job::default_settings);
  ASSERT_FALSE(solved.has_value());
  EXPECT_EQ(solved.error(), (Problems{job::problem::StairsBoxMismatch{"S1"}}));
  EXPECT_EQ(sentences(solved.error()),
            std::vector<std::string>{"Stairs S1: the box doesn't match the steps x tread."});
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawnStairsRefused,
                         testing::Values(std::pair{"long_side_first", long_side_first()},
                                         std::pair{"door", stairs_with_door()},
                                         std::pair{"door_that_does_not_fit",
                                                   stairs_with_far_door()},
                                         std::pair{"hole", stairs_with_hole()},
                                         std::pair{"five_corners", stairs_turned()},
                                         std::pair{"one_step_short", stairs_one_step_short()}),
                         [](const auto& info) { return std::string(info.param.first); });

// ---------------------------------------------------------------- whole job

job::Room measured(std::optional<std::string> id, std::string name) {
  job::Room room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

// Puts the drawn rooms next to one section with a room LR, a room known only by its name Hall, and
// a flight ST, so that drawn ids have something to clash with.
job::Job job_with(std::vector<job::DrawnRoom> rooms) {
  job::Job job;
  job::Section section;
  section.id = "S";
  section.rooms = {measured("LR", "Living room"), measured(std::nullopt, "Hall")};
  job::Flight flight;
  flight.id = "ST";
  section.flights = std::vector<job::Flight>{flight};
  job.sections = {section};
  job.drawn = std::move(rooms);
  return job;
}

std::vector<std::string> ids(const SolvedDrawnRooms& solved) {
  std::vector<std::string> out;
  for (const SolvedDrawnRoom& room : solved.rooms) out.push_back(room.id);
  return out;
}

TEST(SolveDrawnRooms, PassesOverIdsTakenByMeasuredRoomsFlightsAndEarlierDrawnRooms) {
  job::DrawnRoom second = drawn(box(0, 0, 192, 192), {}, "D1");
  // Hall is taken because that measured room has no id and its name stands in for one. Living room
  // is free, because the room of that name goes by its id LR.
  const job::Job job =
      job_with({drawn(den, {}, "D1"), second, drawn(den, {}, "LR"), drawn(den, {}, "Hall"),
                drawn(den, {}, "ST"), drawn(den, {}, "Living room")});
  const auto solved = solve_drawn_rooms(job, job::default_settings);
  EXPECT_EQ(ids(solved), (std::vector<std::string>{"D1", "Living room"}));
  // The second D1 would have an area of 192 x 192 = 36,864, so this tells which of the two was
  // kept.
  EXPECT_EQ(solved.rooms[0].area, 4'423'680);  // the first D1
  // The solver adds no problem of its own for a room it passes over; the job check has already
  // spoken for it.
  EXPECT_EQ(solved.problems, job::check_drawn_rooms(job));
}

TEST(SolveDrawnRooms, ListsTheCheckThenWarningsAndRefusalsInJobOrder) {
  job::DrawnRoom unread = drawn(den, {}, "D2");
  unread.corners[0].y = "up";
  job::DrawnRoom with_door = drawn(den, {}, "D4");
  with_door.doors = {door_at(0, "11'0", "3'0")};
  // One room for each outcome: crossing walls, an unreadable corner, a bad hole, and a door that
  // merely warns.
  const job::Job job = job_with({drawn({{0, 0}, {192, 192}, {192, 0}, {0, 192}}, {}, "D1"), unread,
                                 drawn(den, {box(0, 0, 192, 192)}, "D3"), with_door});
  const auto solved = solve_drawn_rooms(job, job::default_settings);
  // Only D4 is solved, since a warning does not keep a room out of the result.
  EXPECT_EQ(ids(solved), (std::vector<std::string>{"D4"}));

  const Problems checked = job::check_drawn_rooms(job);
  ASSERT_EQ(checked.size(), 1u);  // D2's corner, reported once
  // The check's problems come first as a block. The solver's own follow in the order of the rooms,
  // with refusals and warnings mixed, and D2 is not reported a second time.
  Problems expected = checked;
  expected.push_back(job::problem::WallsCross{"D1", 0, 1, 2, 3});
  expected.push_back(job::problem::HoleOutside{"D3", 0});
  // 11'0 is 2112, and 2112 + 576 = 2688 runs past the wall's 2304.
  expected.push_back(job::problem::DoorPastWall{"D4", 0, 2'112, 576, 2'304});
  EXPECT_EQ(solved.problems, expected);
  EXPECT_EQ(job::job_problem_text(solved.problems.back()),
            "D4, door 1: runs past its wall (11'0 from the corner + 3'0 wide on a 12'0 wall).");
}

TEST(SolveDrawnRooms, NoDrawnRoomsGiveNothing) {
  const job::Job job = job_with({});
  EXPECT_EQ(solve_drawn_rooms(job, job::default_settings), SolvedDrawnRooms{});
  // A job whose drawn list is missing must give the same empty result as one whose list is empty.
  job::Job absent = job;
  absent.drawn.reset();
  EXPECT_EQ(solve_drawn_rooms(absent, job::default_settings), SolvedDrawnRooms{});
}

TEST(SolveDrawnRooms, SettingsInForceReachTheDoors) {
  job::DrawnRoom room = drawn(den);
  room.doors = {door_at(0, "1'0", "3'0")};
  room.doors->front().to = "VP";
  job::ResolvedSettings settings;
  // With flush on, VP would bring the run to 0, and the built-in doorway is 64, so 32 can only
  // come from these settings.
  settings.flush = false;
  settings.doorway = 32;
  const auto solved = solve_drawn_rooms(job_with({room}), settings);
  ASSERT_EQ(solved.rooms.size(), 1u);
  EXPECT_EQ(solved.rooms[0].doors.at(0).doorway_run, 32);
}

// Stars of many corners, whose walls cross each other hundreds of
// thousands of times: the room is refused with a few of them named. The
// benchmark solves one of 10,000 corners.
class DrawnStar : public testing::TestWithParam<std::int64_t> {};

TEST_P(DrawnStar, NamesAtMostEightCrossings) {
  const job::DrawnRoom room = test_data::drawn_room_of(test_data::star_points(GetParam()));
  const auto solved = solve_room(room, job::default_settings);
  ASSERT_FALSE(solved.has_value());
  // Exactly eight problems come back for both sizes, so the length of the list does not grow with
  // the number of crossings. The sentences do not say which walls were picked.
  EXPECT_EQ(sentences(solved.error()), std::vector<std::string>(8, "d1: two of its walls cross."));
  const job::Job job = [&] {
    job::Job j;
    j.drawn = std::vector<job::DrawnRoom>{room};
    return j;
  }();
  // Solving the room again as part of a job must name the same eight crossings in the same order,
  // with nothing added by the job check.
  EXPECT_EQ(solve_drawn_rooms(job, job::default_settings).problems, solved.error());
}

INSTANTIATE_TEST_SUITE_P(Corners, DrawnStar, testing::Values(800, 3000),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(DrawnRoom, ManyCornersRoundRoomSolves) {
  const auto solved =
      solve_room(test_data::drawn_room_of(test_data::round_points(3000)), job::default_settings);
  ASSERT_TRUE(solved.has_value());
  // The counterpart to the stars: a large outline without crossings solves, and no corner is
  // dropped or merged on the way.
  EXPECT_EQ(solved->corners.size(), 3000u);
}

}  // namespace
}  // namespace plyfold::solve
