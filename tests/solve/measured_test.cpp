/*
 * Builds one small bedroom in memory, changes it case by case, solves it and compares the outcome
 * with worked numbers and full message texts. The path is the same nearly throughout: bed_section
 * makes the section, a case edits its marks, corners, openings or closets, and solve returns
 * either the solved room with its assumption texts or the problem texts. The closet door table
 * instead calls the reading steps directly, before a closet is placed. Expected lengths are in
 * sixteenths of an inch, so 1'0 is 192 and the plain room is 1920 by 2304.
 */
#include "solve/measured.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "solve/assumption.hpp"
#include "solve/measured_parts.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::solve {
namespace {

using job::Axis;
using job::ref_list;
using job::ref_name;
using job::ref_through;
using job::Toward;
using test_data::solve_corner;
using test_data::solve_mark;
using test_data::solve_opening;

// A bedroom measured from start point A: west wall at W, east wall at E,
// north wall at 3'0 (N) and south wall at 15'0 (S). CL and CR are a
// closet's sides, ED a carpet edge strip; B is a second start point.
job::Section bed_section(std::string west = "0'0", std::string east = "10'0") {
  // West and east are parameters because many cases depend on the length of the north wall. The
  // other marks are changed afterwards through mark_of.
  job::Section s;
  s.id = "S";
  s.origins = {test_data::solve_origin("A"), test_data::solve_origin("B")};
  // The order matters: OnMarkWallsAreSortedByCorner reaches N and S by index 3 and 5. E2 disagrees
  // with E by 3/4", while N2 repeats N's value under another id. YB is the one mark counted from
  // B, and no corner uses it here, so the plain room has a single start point.
  s.marks = {solve_mark("W", west, "A", Axis::x),        solve_mark("E", east, "A", Axis::x),
             solve_mark("E2", "10'0 3/4", "A", Axis::x), solve_mark("N", "3'0", "A", Axis::y),
             solve_mark("N2", "3'0", "A", Axis::y),      solve_mark("S", "15'0", "A", Axis::y),
             solve_mark("Y0", "0'0", "A", Axis::y),      solve_mark("CL", "2'0", "A", Axis::x),
             solve_mark("CR", "5'0", "A", Axis::x),      solve_mark("ED", "3'0", "A", Axis::y),
             solve_mark("YB", "0'0", "B", Axis::y)};
  job::Room bed;
  bed.name = "Bed";
  // Corners run north-west, north-east, south-east, south-west, with y growing southward. Code
  // counts them from 0 and messages from 1, so the north wall is 0 to 1 in an opening but "corner
  // 1 to 2" in a text.
  bed.corners = {solve_corner("W", "N"), solve_corner("E", "N"), solve_corner("E", "S"),
                 solve_corner("W", "S")};
  s.rooms = {bed};
  return s;
}

// Returns a reference into s.marks, so it must not be kept across a change to that vector's size.
job::Mark& mark_of(job::Section& s, const std::string& id) {
  for (job::Mark& m : s.marks) {
    if (m.id == id) return m;
  }
  // ADD_FAILURE marks the test failed but carries on, which a function returning a reference
  // needs. The first mark is then handed back, so the list must not be empty.
  ADD_FAILURE() << "no mark " << id;
  return s.marks.front();
}

// A closet behind the north wall from CL to CR, reaching back to y 0.
job::Closet north_closet(bool bifold, std::optional<job::Door> door) {
  // The near side is not measured: it is N's 3'0 taken through the wall northward. With the
  // assumed 4" thickness that gives 576 - 64 = 512, which is why these closets also produce the
  // "Wall behind 3'0" assumption.
  const job::Ref near = ref_through(ref_name("N"), Toward::up);
  job::Closet c;
  c.corners = {solve_corner("CL", "Y0"), solve_corner("CR", "Y0"),
               solve_corner(ref_name("CR"), near), solve_corner(ref_name("CL"), near)};
  // These are indices of the room's corners, not the closet's: the closet opens onto the north
  // wall.
  c.wall = {0, 1};
  c.bifold = bifold;
  // No door and an empty Door are different inputs. With bifold false, nullopt is refused as
  // neither kind of closet, while Door{} is a door closet whose sides get assumed.
  c.door = std::move(door);
  return c;
}

// The outcome of one solve with its messages already turned into text. At most one of the two
// lists is filled: problems when room holds an error, assumptions when it holds a room.
struct Solved {
  std::expected<SolvedRoom, Problems> room;
  std::vector<std::string> problem_texts;
  std::vector<std::string> assumption_texts;
};

// Solves the section's first room only, with the default settings, so the section needs at least
// one room.
Solved solve(const job::Section& section) {
  const SectionMarks marks = section_marks(section, job::default_settings);
  Solved out{solve_measured_room(section, section.rooms.front(), marks), {}, {}};
  if (!out.room) {
    for (const SolveProblem& p : out.room.error())
      out.problem_texts.push_back(solve_problem_text(p));
    // Leaves before the assumptions are read, since there is no room to take them from. A refused
    // case therefore expects an empty assumption list.
    return out;
  }
  // The assumption texts are made from a whole job and a section id, so the section is wrapped in
  // a job first.
  const job::Job job = test_data::solve_job_of({section});
  for (const Assumption& a : out.room->assumptions)
    out.assumption_texts.push_back(solve::assumption_texts(job, section.id, a));
  return out;
}

// Widths of openings on the north wall, or the problems they raise.
struct WidthCase {
  std::string name;
  std::string east;
  std::vector<job::Opening> openings;
  std::vector<std::string> assumptions;
  std::vector<std::string> problems;
};

// An opening on the north wall. Without a width it counts as not measured, and the solver has to
// assume one.
job::Opening north(std::optional<std::string> width = std::nullopt) {
  return solve_opening(0, 1, std::move(width));
}

// Its width stays unwritten, so the solver starts from 6'0 for a double door instead of 3'0 for a
// single one.
job::Opening north_double() {
  job::Opening o = north();
  o.double_door = true;
  return o;
}

// The width is written, so the only assumption left to see is how far the carpet runs, which
// depends on the word in to.
job::Opening north_to(std::string to) {
  job::Opening o = north("2'6");
  o.to = std::move(to);
  return o;
}

class OpeningWidths : public ::testing::TestWithParam<WidthCase> {};

// Both lists are compared in full and in order, so an extra message fails a case as much as a
// missing one. On the 5'0 wall, for example, the 6'0 double door must report its final width, then
// the shrinking, then the carpet run.
TEST_P(OpeningWidths, AreWrittenAssumedOrRefused) {
  const WidthCase& c = GetParam();
  job::Section s = bed_section("0'0", c.east);
  s.rooms[0].openings = c.openings;
  const Solved solved = solve(s);
  EXPECT_EQ(solved.problem_texts, c.problems);
  EXPECT_EQ(solved.assumption_texts, c.assumptions);
}

// A plain character pointer, so it can't be added to a string literal: the tables wrap the "Door
// n: " part in std::string first.
const char* const run4 = "carpet runs 4\" into the doorway (no edge written)";

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningWidths,
    ::testing::Values(
        WidthCase{"UnwrittenDoubleDoor",
                  "10'0",
                  {north_double()},
                  {"Door 1: 6'0 wide, assumed (no width measured)", std::string("Door 1: ") + run4},
                  {}},
        WidthCase{"DoubleDoorOnAShortWall",
                  "5'0",
                  {north_double()},
                  {"Door 1: 5'0 wide, assumed (no width measured)",
                   "Door 1: 6'0 made 5'0 to fit its wall", std::string("Door 1: ") + run4},
                  {}},
        WidthCase{"HardFloorBeyond",
                  "10'0",
                  {north_to(" cer ")},
                  {"Door 1 (cer): carpet stops flush at the wall (one number on that wall)"},
                  {}},
        WidthCase{"WordThatOnlyBeginsWithACode",
                  "10'0",
                  {north_to("vp plank")},
                  {std::string("Door 1: ") + run4},
                  {}},
        WidthCase{"TwoWrittenOverfillTheWall",
                  "10'0",
                  {north("6'0"), north("5'0")},
                  {},
                  {"Bed: the doors on the wall from corner 1 to 2 add up to 11'0, more than the "
                   "wall's 10'0."}}),
    [](const auto& info) { return info.param.name; });

// Every edge case of a measured room in one table: how the sheet is
// changed from the plain bedroom, and what the room then solves to (its
// assumptions, doorway runs, the first closet's opening and the on-mark
// walls) or the problems that stop it, in order.
struct RoomCase {
  // Becomes part of the test's name, where gtest takes only letters, digits and underscores and
  // wants no repeats. Hence 2_6 for 2'6.
  std::string name;
  // Runs on a fresh bed_section, so no case sees another's changes.
  std::function<void(job::Section&)> change;
  std::vector<std::string> problems = {};
  std::vector<std::string> assumptions = {};
  // This and the two fields below are checked only when given. Left at nullopt they say nothing
  // about the room, whereas an empty vector would demand that there be none.
  std::optional<std::vector<DoorwayRun>> runs = std::nullopt;
  std::optional<std::vector<geom::PlanPoint>> closet_opening = std::nullopt;
  std::optional<std::vector<OnMarkWall>> on_walls = std::nullopt;
};

// Each row of the table is one test, and the rows share no state.
class MeasuredRoomEdgeCases : public ::testing::TestWithParam<RoomCase> {};

TEST_P(MeasuredRoomEdgeCases, SolveAsWorkedOutByHand) {
  const RoomCase& c = GetParam();
  job::Section s = bed_section();
  c.change(s);
  const Solved solved = solve(s);
  EXPECT_EQ(solved.problem_texts, c.problems);
  // A case that expects problems has no room to look at, so it ends here. When none are expected
  // but the solve fails, the ASSERT below stops the test before the room is read.
  if (!c.problems.empty()) return;
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_EQ(solved.assumption_texts, c.assumptions);
  if (c.runs) {
    EXPECT_EQ(solved.room->doorway_runs, *c.runs);
  }
  if (c.closet_opening) {
    // The size is asserted, not just expected, because the next line indexes the first closet.
    ASSERT_EQ(solved.room->closets.size(), 1u);
    EXPECT_EQ(solved.room->closets[0].opening_corners, *c.closet_opening);
  }
  if (c.on_walls) {
    EXPECT_EQ(solved.room->on_walls, *c.on_walls);
  }
}

// Moves the closet's sides and puts that one closet on the north wall. Without a door it is a
// bifold closet, with one it is a door closet.
void closet_from_to(job::Section& s, std::string left, std::string right,
                    std::optional<job::Door> door) {
  mark_of(s, "CL").value = std::move(left);
  mark_of(s, "CR").value = std::move(right);
  // Moving from an optional leaves it engaged, so !door gives the same answer whichever argument
  // is evaluated first.
  s.rooms[0].closets = std::vector<job::Closet>{north_closet(!door, std::move(door))};
}

// The north wall's openings.
void openings(job::Section& s, std::vector<job::Opening> list) { s.rooms[0].openings = list; }

// The four corners of an opening through the north wall, from x low to x high. 576 is the room's
// face at 3'0 and 512 the closet's face behind the assumed 4" wall. The order is the room side
// from west to east, then back along the closet side, and the comparison depends on it.
std::vector<geom::PlanPoint> north_opening(units::Length low, units::Length high) {
  return {{low, 576}, {high, 576}, {high, 512}, {low, 512}};
}

const std::string wall_assumed = "Wall behind 3'0: 4\" thick, assumed";
const std::string closet_centred =
    "Closet 1: door 3'0 wide, centred, assumed (no door numbers measured)";
const std::string kind22 =
    "Bed, closet 1: neither bifold nor a door closet; how to draw it isn't ruled yet.";
const std::string assumed_3_0 = " 3'0 wide, assumed (no width measured)";

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredRoomEdgeCases,
    ::testing::Values(
        RoomCase{"NeitherBifoldNorDoorComesFirst",
                 [](job::Section& s) {
                   // Corner 2 now has two numbers that disagree by 3/4". The closet's kind is
                   // still reported first, ahead of the room's own corners.
                   s.rooms[0].corners[1].x = ref_list({ref_name("E"), ref_name("E2")});
                   s.rooms[0].closets = std::vector<job::Closet>{north_closet(false, std::nullopt)};
                 },
                 {kind22,
                  "Bed, corner 2: the measured numbers don't meet left-right: 10'0 vs 10'0 3/4."}},
        RoomCase{"BifoldWithoutDoorNumbers",
                 [](job::Section& s) { closet_from_to(s, "2'0", "5'0", std::nullopt); },
                 {}, {wall_assumed}, std::nullopt, north_opening(448, 896)},
        // 5'0 of closet on the wall: a 3'0 door 1'0 in from each side.
        RoomCase{"OnlyFromGivenIsCentred",
                 [](job::Section& s) {
                   // One written side is not enough to place the door, so CL's 2'0 is not used as
                   // its edge: the door is centred from 576 to 1152, not started at 384.
                   closet_from_to(s, "2'0", "7'0", job::Door{ref_name("CL"), std::nullopt});
                 },
                 {}, {wall_assumed, closet_centred}, std::nullopt, north_opening(576, 1152)},
        // A 10'0 closet behind an 8'0 wall from 1'0 to 9'0: cut to the wall.
        RoomCase{"ClosetWiderThanTheWall",
                 [](job::Section& s) {
                   mark_of(s, "W").value = "1'0";
                   mark_of(s, "E").value = "9'0";
                   closet_from_to(s, "0'0", "10'0", job::Door{});
                 },
                 {}, {wall_assumed, closet_centred}, std::nullopt, north_opening(672, 1248)},
        // Off the wall's end the closet's own range is used, 11'0 to 14'0;
        // that door then lies past the wall.
        RoomCase{"ClosetThatMissesTheWall",
                 [](job::Section& s) { closet_from_to(s, "11'0", "14'0", job::Door{}); },
                 {"Bed, closet 1: its opening runs past the end of the room's wall."}},
        RoomCase{"StretchOf2_6TakesItAll",
                 [](job::Section& s) { closet_from_to(s, "2'0", "4'6", job::Door{}); },
                 {},
                 {wall_assumed,
                  "Closet 1: door 2'6 wide, all of its wall, assumed (no door numbers measured)"},
                 std::nullopt, north_opening(384, 864)},
        RoomCase{"StretchOf4_0StartsSixInchesIn",
                 [](job::Section& s) { closet_from_to(s, "2'0", "6'0", job::Door{}); },
                 {}, {wall_assumed, closet_centred}, std::nullopt, north_opening(480, 1056)},
        RoomCase{"OneDoorSideOnTheWrongAxis",
                 [](job::Section& s) {
                   // CL runs left-right as a north wall door needs, so only S, an up-down number,
                   // is reported.
                   closet_from_to(s, "2'0", "5'0", job::Door{ref_name("CL"), ref_name("S")});
                 },
                 {"Bed, closet 1: the door's to side uses a number on the wrong axis."}},
        RoomCase{"BothDoorSidesOnTheWrongAxis",
                 [](job::Section& s) {
                   closet_from_to(s, "2'0", "5'0", job::Door{ref_name("N"), ref_name("S")});
                 },
                 {"Bed, closet 1: the door's from side uses a number on the wrong axis.",
                  "Bed, closet 1: the door's to side uses a number on the wrong axis."}},
        RoomCase{"StartPointsInByteOrder",
                 [](job::Section& s) {
                   // Listed as b, B, A but reported as A, B, b: capitals sort before small letters
                   // in byte order, whatever order the section declares them in.
                   s.origins = {test_data::solve_origin("b"), test_data::solve_origin("B"),
                                test_data::solve_origin("A")};
                   // S now counts from b and N from B, while W and E stay with A, so the room's
                   // four corners bring in three start points.
                   mark_of(s, "S").origin = "b";
                   mark_of(s, "N").origin = "B";
                 },
                 {"Bed: its numbers count from more than one start point (A, B, b)."}},
        // Closet 1 neither kind; closet 2's corner numbers disagree and its
        // from side runs up-down; closet 3's to side too, counted from B.
        RoomCase{"ProblemOrder",
                 [](job::Section& s) {
                   // The order expected below is the missing kind, then closet 2's corner numbers
                   // before its door side, then closet 3's door side, and the start points last. A
                   // bad corner in closet 2 does not hide its bad door side.
                   job::Closet second =
                       north_closet(false, job::Door{ref_name("N"), ref_name("CR")});
                   second.corners[0].x = ref_list({ref_name("CL"), ref_name("CR")});
                   job::Closet third =
                       north_closet(false, job::Door{ref_name("CL"), ref_name("S")});
                   // YB reads 0'0 just as Y0 does, so the only thing that changes is the start
                   // point it is counted from.
                   third.corners[0].y = ref_name("YB");
                   s.rooms[0].closets = std::vector<job::Closet>{
                       north_closet(false, std::nullopt), second, third};
                 },
                 {kind22,
                  "Closet 2: Bed, corner 1: the measured numbers don't meet left-right: 2'0 vs "
                  "5'0.",
                  "Bed, closet 2: the door's from side uses a number on the wrong axis.",
                  "Bed, closet 3: the door's to side uses a number on the wrong axis.",
                  "Bed: its numbers count from more than one start point (A, B)."}},
        // (10'0 - 2'6) / 2 = 3'9 is more than a door: 3'0 each, not shrunk.
        RoomCase{"TwoUnwrittenBesideA2_6",
                 [](job::Section& s) { openings(s, {north("2'6"), north(), north()}); },
                 {},
                 {std::string("Door 1: ") + run4, "Door 2:" + assumed_3_0,
                  std::string("Door 2: ") + run4, "Door 3:" + assumed_3_0,
                  std::string("Door 3: ") + run4},
                 std::vector<DoorwayRun>{{0, 64}, {1, 64}, {2, 64}}},
        // 8'0 / 3 = 2'8 (512) each, shrunk from the 3'0 setting.
        RoomCase{"ThreeUnwrittenOnAn8_0Wall",
                 [](job::Section& s) {
                   mark_of(s, "E").value = "8'0";
                   openings(s, {north(), north(), north()});
                 },
                 {},
                 {"Door 1: 2'8 wide, assumed (no width measured)",
                  "Door 1: 3'0 made 2'8 to fit its wall", std::string("Door 1: ") + run4,
                  "Door 2: 2'8 wide, assumed (no width measured)",
                  "Door 2: 3'0 made 2'8 to fit its wall", std::string("Door 2: ") + run4,
                  "Door 3: 2'8 wide, assumed (no width measured)",
                  "Door 3: 3'0 made 2'8 to fit its wall", std::string("Door 3: ") + run4}},
        // One over-wide door is told once, never also as a crowded wall.
        RoomCase{"WrittenWiderThanItsWall",
                 [](job::Section& s) { openings(s, {north("10'6")}); },
                 {"Bed, door 1: 10'6 wide on a 10'0 wall."}},
        RoomCase{"CarpetEdgeInsideTheRoom",
                 [](job::Section& s) {
                   // One sixteenth south of the wall line is the smallest step into the room at
                   // this unit, and it is already refused. The next case puts the edge exactly on
                   // the line and is accepted.
                   mark_of(s, "ED").value = "3'0 1/16";
                   job::Opening door = north("3'0");
                   door.edge = ref_name("ED");
                   openings(s, {door});
                 },
                 {"Bed, door 1: the carpet edge is inside the room; it must be on the wall or "
                  "past it."}},
        RoomCase{"CarpetEdgeOnTheWallLine",
                 [](job::Section& s) {
                   // ED is 3'0, the same as N, so the run is 576 - 576 = 0. The edge is written,
                   // so a zero run brings no assumption with it.
                   job::Opening door = north("3'0");
                   door.edge = ref_name("ED");
                   openings(s, {door});
                 },
                 {}, {}, std::vector<DoorwayRun>{{0, 0}}},
        RoomCase{"OnMarkNoCornerUses",
                 [](job::Section& s) {
                   // No corner uses Y0, so its on mark is passed over without a problem. N holds
                   // both ends of the north wall and gives the one entry, 1920 long.
                   mark_of(s, "Y0").on = true;
                   mark_of(s, "N").on = true;
                 },
                 {}, {}, std::nullopt, std::nullopt,
                 std::vector<OnMarkWall>{{"N", 0, 1, 1920}}},
        RoomCase{"OnMarkNotOnAWholeWall",
                 [](job::Section& s) {
                   // N2 equals N, so corner 2's numbers meet and the corner itself is fine. But N2
                   // is used at that one end of the north wall and not at corner 1, so its on mark
                   // covers no whole wall.
                   mark_of(s, "N2").on = true;
                   s.rooms[0].corners[1].y = ref_list({ref_name("N"), ref_name("N2")});
                 },
                 {"Bed: the on mark N2 isn't on a whole wall."}}),
    [](const auto& info) { return info.param.name; });

// A plain TEST beside the table of the same name: this one runs as OpeningWidths, the table as
// Cases/OpeningWidths, which matters when filtering tests.
TEST(OpeningWidths, AssumedWidthsComeOffThePerimeter) {
  job::Section s = bed_section("0'0", "8'0");
  s.rooms[0].openings = std::vector<job::Opening>{north(), north(), north()};
  const Solved solved = solve(s);
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_EQ(solved.room->doorway_runs, (std::vector<DoorwayRun>{{0, 64}, {1, 64}, {2, 64}}));
  // All of the north wall's 8'0 is taken off the perimeter.
  EXPECT_EQ(solved.room->perimeter, 2 * (1536 + 2304));
  // The widths taken off are the shrunk ones: 3 x 512 = 1536. Three doors at the unshrunk 576
  // would take off 1728, more than the wall has.
  EXPECT_EQ(solved.room->perimeter_less_openings, 2 * (1536 + 2304) - 1536);
}

TEST(OpeningWidths, UnwrittenWidthsShareOutTheWall) {
  // A single and a double door on a 5'0 wall: 2'6 each, the whole wall.
  job::Section s = bed_section("0'0", "5'0");
  // The wall is shared equally, not in proportion to 3'0 and 6'0: 960 / 2 = 480 each, and together
  // they take off the full 960.
  s.rooms[0].openings = std::vector<job::Opening>{north(), north_double()};
  const Solved solved = solve(s);
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_EQ(solved.room->perimeter_less_openings, solved.room->perimeter - 960);
}

// Carpet edges on the north wall (y = 3'0), the room lying south of it,
// or on the east wall (x = 10'0), the room lying west of it.
struct EdgeCase {
  std::string name;
  std::string edge_value;
  Axis edge_axis;
  // Left out for the refused cases. When given, the test also requires that no assumption was
  // made, since a written edge replaces the assumed 4" run.
  std::optional<std::vector<DoorwayRun>> runs;
  std::vector<std::string> problems;
  // Index of the wall's first corner: 0 is the north wall, 1 the east. The test takes the next
  // index as the second corner without wrapping round, so the west wall, from corner 3 back to 0,
  // can't be given here.
  std::uint64_t wall = 0;
};

class CarpetEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CarpetEdges, GiveTheRunOrAProblem) {
  const EdgeCase& c = GetParam();
  job::Section s = bed_section();
  // Value and axis are changed together because the edge has to cross the wall: an up-down number
  // for the north wall, a left-right one for the east. Past the wall means smaller on the north
  // and larger on the east, so 2'6 gives 576 - 480 = 96 and 10'6 gives 2016 - 1920 = 96.
  mark_of(s, "ED").value = c.edge_value;
  mark_of(s, "ED").axis = c.edge_axis;
  job::Opening door = solve_opening(c.wall, c.wall + 1, "3'0");
  door.edge = ref_name("ED");
  s.rooms[0].openings = std::vector<job::Opening>{door};
  const Solved solved = solve(s);
  EXPECT_EQ(solved.problem_texts, c.problems);
  if (c.runs) {
    ASSERT_TRUE(solved.room.has_value());
    EXPECT_EQ(solved.room->doorway_runs, *c.runs);
    EXPECT_TRUE(solved.assumption_texts.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarpetEdges,
    ::testing::Values(
        EdgeCase{"PastTheWall", "2'6", Axis::y, std::vector<DoorwayRun>{{0, 96}}, {}},
        EdgeCase{"AlongTheWall",
                 "4'0",
                 Axis::x,
                 std::nullopt,
                 {"Bed, door 1: the carpet edge number runs along the wall, not across it."}},
        EdgeCase{"PastTheEastWall", "10'6", Axis::x, std::vector<DoorwayRun>{{0, 96}}, {}, 1},
        EdgeCase{"InsideTheEastWall",
                 "9'6",
                 Axis::x,
                 std::nullopt,
                 {"Bed, door 1: the carpet edge is inside the room; it must be on the wall or "
                  "past it."},
                 1},
        EdgeCase{"AlongTheEastWall",
                 "4'0",
                 Axis::y,
                 std::nullopt,
                 {"Bed, door 1: the carpet edge number runs along the wall, not across it."},
                 1}),
    [](const auto& info) { return info.param.name; });

TEST(CarpetEdges, AnOpeningTakesTheEdgeOfAnotherOnItsWall) {
  job::Section s = bed_section();
  mark_of(s, "ED").value = "2'6";
  job::Opening listed = north("3'0");
  // One opening names ED in a list of one, the other names it directly. Both must give the same
  // run, 576 - 480 = 96.
  listed.edge = ref_list({ref_name("ED")});
  job::Opening single = north("3'0");
  single.edge = ref_name("ED");
  s.rooms[0].openings = std::vector<job::Opening>{listed, single};
  const Solved solved = solve(s);
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_EQ(solved.room->doorway_runs, (std::vector<DoorwayRun>{{0, 96}, {1, 96}}));
}

TEST(CarpetEdges, OnAnAngledWall) {
  job::Section s = bed_section();
  // Raising corner 2 to y 0 makes the north wall slope from (0, 576) to (1920, 0), so a single x
  // or y number can no longer tell how far past it the carpet runs.
  s.rooms[0].corners[1] = solve_corner("E", "Y0");
  job::Opening door = north("3'0");
  door.edge = ref_name("ED");
  s.rooms[0].openings = std::vector<job::Opening>{door};
  EXPECT_EQ(solve(s).problem_texts,
            (std::vector<std::string>{
                "Bed, door 1: a carpet edge on an angled wall isn't worked out yet."}));
}

TEST(MeasuredClosets, BifoldWithoutDoorNumbersIsPlacedWithNoDoor) {
  job::Section s = bed_section();
  s.rooms[0].closets = std::vector<job::Closet>{north_closet(true, std::nullopt)};
  const Solved solved = solve(s);
  ASSERT_TRUE(solved.room.has_value());
  ASSERT_EQ(solved.room->closets.size(), 1u);
  const PlacedCloset& closet = solved.room->closets[0];
  // The closet is 384 to 960 wide and its opening stays 64 clear of each side, 448 to 896. That
  // makes it 448 wide, 64 deep through the wall, with the product as its area.
  EXPECT_EQ(closet.opening, (ClosetOpening{448, 64, 448 * 64}));
  EXPECT_EQ(closet.floor_area, 576 * 512);
  EXPECT_EQ(solved.room->outline_area, 1920 * 2304);
  // Three separate floors are added: the room, the closet behind the wall, and the strip of
  // opening through the wall that joins them.
  EXPECT_EQ(solved.room->floor_area, 1920 * 2304 + 576 * 512 + 448 * 64);
  EXPECT_EQ(solved.assumption_texts,
            (std::vector<std::string>{"Wall behind 3'0: 4\" thick, assumed"}));
}

// The door of a closet with no door numbers, as read before the closet
// is placed: centred on the closet's stretch of the north wall.
struct CentredCase {
  std::string name;
  std::string west, east, left, right;
  // Where the door starts and ends along the wall, counted from the start point and not from the
  // closet's side.
  ClosetDoorSpan span;
  // The last value is true just in the row where the door takes its whole stretch, 2'6 or 480. The
  // middle one is the door's width.
  assumption::closet_door_centred assumed;
};

class CentredClosetDoor : public ::testing::TestWithParam<CentredCase> {};

// A 3'0 door is centred on the stretch: from 384 to 1152 the middle is 768, so it spans 480 to
// 1056. MissesTheWall still gets a span at this step; the refusal seen in ClosetThatMissesTheWall
// comes when the whole room is solved.
TEST_P(CentredClosetDoor, TakesTheStretchOfWall) {
  const CentredCase& c = GetParam();
  job::Section s = bed_section(c.west, c.east);
  mark_of(s, "CL").value = c.left;
  mark_of(s, "CR").value = c.right;
  // Only the from side is written: the door is assumed all the same.
  s.rooms[0].closets =
      std::vector<job::Closet>{north_closet(false, job::Door{ref_name("CL"), std::nullopt})};
  const SectionMarks marks = section_marks(s, job::default_settings);
  RoomSolveState state = room_solve_state(s, s.rooms[0], marks);
  // The room's corners are read first because read_closets takes the outline, which it needs to
  // know the stretch of wall the closet has.
  const auto outline = measured::read_corners(state, s.rooms[0].corners);
  ASSERT_TRUE(outline.has_value());
  Problems list;
  const auto closets = measured::read_closets(state, s.rooms[0], outline, list);
  // Problems could land in either place, the list passed in or the state itself, so both are
  // checked.
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(state.problems.empty());
  ASSERT_EQ(closets.size(), 1u);
  EXPECT_TRUE(closets[0].door_worked_out);
  EXPECT_EQ(closets[0].door, c.span);
  ASSERT_EQ(state.assumptions.size(), 2u);  // the wall behind N, then the door
  EXPECT_EQ(state.assumptions[1], Assumption{c.assumed});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentredClosetDoor,
    ::testing::Values(
        CentredCase{"FiveFootCloset", "0'0", "10'0", "2'0", "7'0", {576, 1152}, {0, 576, false}},
        CentredCase{"FourFootStretch", "0'0", "10'0", "2'0", "6'0", {480, 1056}, {0, 576, false}},
        CentredCase{"TwoSixStretch", "0'0", "10'0", "2'0", "4'6", {384, 864}, {0, 480, true}},
        CentredCase{"WiderThanTheWall", "1'0", "9'0", "0'0", "10'0", {672, 1248}, {0, 576, false}},
        CentredCase{"MissesTheWall", "0'0", "10'0", "11'0", "14'0", {2112, 2688}, {0, 576, false}}),
    [](const auto& info) { return info.param.name; });

// The plain room as a base line: 10'0 by 12'0, with its outline in corner order and its floor
// equal to its outline because there are no closets.
TEST(MeasuredRoom, WithoutOpeningsNothingComesOffThePerimeter) {
  const Solved solved = solve(bed_section());
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_TRUE(solved.room->doorway_runs.empty());
  EXPECT_EQ(solved.room->outline,
            (std::vector<geom::PlanPoint>{{0, 576}, {1920, 576}, {1920, 2880}, {0, 2880}}));
  EXPECT_EQ(solved.room->outline_area, 1920 * 2304);
  EXPECT_EQ(solved.room->floor_area, 1920 * 2304);
  EXPECT_EQ(solved.room->perimeter, 2 * (1920 + 2304));
  EXPECT_EQ(solved.room->perimeter_less_openings, solved.room->perimeter);
  EXPECT_EQ(solved.room->start_point, "A");
}

TEST(MeasuredRoom, OnMarkWallsAreSortedByCorner) {
  // S is the south wall (corners 2 and 3) and is listed first; N the north.
  job::Section s = bed_section();
  // Index 5 is S and 3 is N. The swap comes after both are switched on, so S stands before N in
  // the list and the expected order can only come from the corners.
  s.marks[5].on = true;
  s.marks[3].on = true;
  std::swap(s.marks[3], s.marks[5]);
  const Solved solved = solve(s);
  ASSERT_TRUE(solved.room.has_value());
  EXPECT_EQ(solved.room->on_walls, (std::vector<OnMarkWall>{{"N", 0, 1, 1920}, {"S", 2, 3, 1920}}));
}

// E is both filled in and approximate and gets a line for each. These lines follow the door's, and
// they go by the marks' order in the section, so E's two come before S's.
TEST(MeasuredRoom, FilledAndApproximateMarksComeLast) {
  job::Section s = bed_section();
  mark_of(s, "E").filled = "tape too short";
  mark_of(s, "E").approx = true;
  mark_of(s, "S").approx = true;
  s.rooms[0].openings = std::vector<job::Opening>{north()};
  EXPECT_EQ(solve(s).assumption_texts,
            (std::vector<std::string>{"Door 1: 3'0 wide, assumed (no width measured)",
                                      std::string("Door 1: ") + run4,
                                      "10'0 filled in by you, not measured: tape too short",
                                      "10'0 is an estimate (ISH): check it on site",
                                      "15'0 is an estimate (ISH): check it on site"}));
}

TEST(MeasuredRoom, ClosetsThatOverlapEachOther) {
  job::Section s = bed_section();
  // Two identical closets in the same place, each acceptable by itself, so the overlap is the one
  // problem.
  s.rooms[0].closets =
      std::vector<job::Closet>{north_closet(true, std::nullopt), north_closet(true, std::nullopt)};
  EXPECT_EQ(solve(s).problem_texts,
            (std::vector<std::string>{
                "Bed, closets 1 and 2: they overlap, so their floor would count twice."}));
}

TEST(MeasuredRoom, WallsThatCross) {
  job::Section s = bed_section();
  // With the south corners swapped, the walls from corner 2 to 3 and from corner 4 to 1 become the
  // room's two diagonals, which cross in the middle.
  std::swap(s.rooms[0].corners[2], s.rooms[0].corners[3]);
  EXPECT_EQ(solve(s).problem_texts,
            (std::vector<std::string>{
                "Bed: two walls cross (the wall from corner 2 to 3 and the wall from corner 4 to "
                "1)."}));
}

TEST(MeasuredRoom, TooBigThroughAWall) {
  job::Section s = bed_section();
  // At 192 to the foot this is 9223372036854775680, just 127 under the largest signed 64-bit
  // number. The mark alone still fits; going through a 1'0 wall adds 192 and passes the limit.
  mark_of(s, "E").value = "48038396025285290'0";
  s.rooms[0].corners[1].x = ref_through(ref_name("E"), Toward::right, "1'0");
  s.rooms[0].corners[2].x = ref_through(ref_name("E"), Toward::right, "1'0");
  const Solved solved = solve(s);
  ASSERT_FALSE(solved.room.has_value());
  // Both east corners go through that wall, and the same problem is expected twice, not merged
  // into one.
  EXPECT_EQ(solved.room.error(),
            (Problems{too_big_problem("S", "Bed"), too_big_problem("S", "Bed")}));
}

}  // namespace
}  // namespace plyfold::solve
