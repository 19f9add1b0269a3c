/*
 * Tests check_sections on room ids, marks, corner references, openings, closets and flights.
 * section_a supplies a sound section with marks on both axes and one transition on each; the tests
 * add rooms or flights to it and break one thing or a few. The expected lists show that checking
 * goes on after a fault, so one item may give several problems, in a fixed order. Places in the
 * problems, such as "room R corner 4 x", count corners, openings and closets from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "job/checks/check.hpp"
#include "job_check_fixtures.hpp"
#include "problem_print.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

// The value and the start point are sound by default, so a test sets just the field it wants to
// break. The new mark hangs on S, which the section must have.
Mark mark(std::string id, Axis axis, bool transition = false) {
  Mark m;
  m.id = std::move(id);
  m.value = "1'";
  m.origin = "S";
  m.axis = axis;
  m.transition = transition;
  return m;
}

// Section A: start point S, marks x1 x2 (left-right), y1 y2 (up-down), the
// transitions tx (left-right) and ty (up-down).
Section section_a() {
  Section s;
  s.id = "A";
  s.origins = {Origin{"S", "0'0", GrowsX::right, GrowsY::down}};
  s.marks = {mark("x1", Axis::x), mark("x2", Axis::x),       mark("y1", Axis::y),
             mark("y2", Axis::y), mark("tx", Axis::x, true), mark("ty", Axis::y, true)};
  return s;
}

// Four corners give walls 0-1, 1-2, 2-3 and the closing wall 3-0; the wall tests below rely on
// this numbering. It serves as the outline of a room and of a closet alike.
std::vector<Corner> box() {
  return {corner("S", "S"), corner("x1", "S"), corner("x1", "y1"), corner("S", "y1")};
}

// A room without an id is called by its name in the problems, as in "room Den opening 1 width".
Room room(std::optional<std::string> id, std::string name, std::vector<Corner> corners = box()) {
  Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = std::move(corners);
  return r;
}

Job job_of(std::vector<Section> sections) {
  Job job;
  job.sections = std::move(sections);
  return job;
}

// Section A with one room R holding the given corners.
std::vector<JobProblem> check_room_corners(std::vector<Corner> corners) {
  // The fixed id R is what puts "room R" in the expected places.
  Section s = section_a();
  s.rooms = {room("R", "Room", std::move(corners))};
  return check_sections(job_of({s}));
}

TEST(CheckSections, EmptyJobHasNoProblems) {
  EXPECT_TRUE(check_job(Job{}).empty());
  EXPECT_TRUE(check_sections(job_of({section_a()})).empty());
}

TEST(CheckSections, RoomIdsAcrossSections) {
  Section a = section_a();
  Section b = section_a();
  b.id = "B";
  // Ids must differ across the whole job, but names may repeat: Kitchen and Den each occur twice
  // and only the shared R1 is reported. Rooms without an id don't clash with each other.
  a.rooms = {room("R1", "Kitchen"), room(std::nullopt, "Den")};
  b.rooms = {room("R1", "Kitchen"), room(std::nullopt, "Den")};
  EXPECT_EQ(check_sections(job_of({a, b})), std::vector<JobProblem>{RoomNamedTwice{"R1"}});
}

TEST(CheckSections, StartPointAndMarkWithOneNameMeanTheStartPoint) {
  Section s = section_a();
  // The default box uses S as an x and as a y. A start point serves both axes, so the duplicate
  // name is the sole problem when S is taken as the start point.
  s.marks.push_back(mark("S", Axis::y, true));
  // S as a corner's x would be a wrong-axis transition if it were the mark.
  s.rooms = {room("R", "Room")};
  EXPECT_EQ(check_sections(job_of({s})), (std::vector<JobProblem>{MarkNamedTwice{"A", "S"}}));
}

TEST(CheckSections, Marks) {
  Section s = section_a();
  Mark from_mark = mark("m1", Axis::x);
  // An origin has to be one of the section's start points; the id of another mark doesn't count,
  // even though it exists.
  from_mark.origin = "x1";  // a mark, not a start point
  Mark unread = mark("m2", Axis::x);
  unread.value = "12'6x";
  // One mark breaking four rules: it is both on and a transition, its filled reason is blank, and
  // neither a transition nor an on mark may be filled. The four problems must come in the order
  // listed in want.
  Mark both = mark("m3", Axis::x, true);
  both.on = true;
  both.filled = "  ";
  Mark filled_on = mark("m4", Axis::y);
  filled_on.on = true;
  // The reason is given and the mark is no transition, so being filled while on is the one fault
  // left.
  filled_on.filled = "guessed";
  Mark nowhere = mark("m5", Axis::y);
  nowhere.origin = "Q";
  s.marks.insert(s.marks.end(), {from_mark, unread, both, filled_on, nowhere});
  const std::vector<JobProblem> want = {
      MarkOriginNotStart{"A", "m1", "x1"},
      SectionNumberNotLength{"A", "mark m2 value", "12'6x", LengthError::NotALength},
      OnAndTransition{"A", "m3"},
      FilledWithoutReason{"A", "m3"},
      FilledTransition{"A", "m3"},
      FilledOnMark{"A", "m3"},
      FilledOnMark{"A", "m4"},
      MarkOriginNotStart{"A", "m5", "Q"},
  };
  EXPECT_EQ(check_sections(job_of({s})), want);
}

TEST(CheckSections, CornerReferences) {
  struct Case {
    const char* what;
    Ref x;
    Ref y;
    std::vector<JobProblem> want;
  };
  // Each case supplies a fifth corner after the four sound ones, hence "corner 4". In
  // WrongAxisMark the first axis is the mark's own and the second the one needed. A wrong axis
  // doesn't hide other faults: ty used as an x is also reported as a transition standing for a
  // wall. For a reference through a wall, the direction, the mark and the wall thickness are each
  // checked, in that order.
  const std::vector<Case> cases = {
      {"good", ref_name("x2"), ref_name("y2"), {}},
      {"up-down mark as x",
       ref_name("y2"),
       ref_name("y2"),
       {WrongAxisMark{"A", "room R corner 4 x", "y2", Axis::y, Axis::x}}},
      {"up-down transition as x",
       ref_name("ty"),
       ref_name("y2"),
       {WrongAxisMark{"A", "room R corner 4 x", "ty", Axis::y, Axis::x},
        TransitionAsWall{"A", "room R corner 4 x", "ty"}}},
      {"unknown name",
       ref_name("zz"),
       ref_name("y2"),
       {UnknownMarkName{"A", "room R corner 4 x", "zz"}}},
      {"empty list", ref_list({}), ref_name("y2"), {NoNumbersGiven{"A", "room R corner 4 x"}}},
      {"list checked item by item",
       ref_list({ref_name("x2"), ref_name("y1"), ref_name("q")}),
       ref_name("y2"),
       {WrongAxisMark{"A", "room R corner 4 x", "y1", Axis::y, Axis::x},
        UnknownMarkName{"A", "room R corner 4 x", "q"}}},
      {"through toward the other axis",
       ref_name("x2"),
       ref_through(ref_name("x1"), Toward::left, "0'4x"),
       {WrongAxisWall{"A", "room R corner 4 y", Axis::y, Toward::left},
        WrongAxisMark{"A", "room R corner 4 y", "x1", Axis::x, Axis::y},
        SectionNumberNotLength{"A", "room R corner 4 y wall", "0'4x", LengthError::NotALength}}},
      {"through along its axis",
       ref_through(ref_name("x1"), Toward::right, "0'4 1/2"),
       ref_name("y2"),
       {}},
  };
  for (const auto& c : cases) {
    std::vector<Corner> corners = box();
    corners.push_back(Corner{c.x, c.y});
    EXPECT_EQ(check_room_corners(corners), c.want) << c.what;
  }
  // Here the fault is in the last of four corners, and the sentence keeps the index counted from
  // 0, "corner 3".
  const auto texts = check_room_corners(
      {corner("S", "S"), corner("x1", "S"), corner("x1", "y1"), corner("y2", "y1")});
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(
      job_problem_text(texts[0]),
      "Section A, room R corner 3 x: y2 is a up-down number, but this needs a left-right one.");
}

TEST(CheckSections, TooFewCornersStillReadsThem) {
  // Four corners is the least a room can have. The short list is still read to its end, so the
  // unknown name in corner 2 shows up in the same run.
  const std::vector<JobProblem> want = {
      TooFewCorners{"A", "room R", 3},
      UnknownMarkName{"A", "room R corner 2 y", "nope"},
  };
  EXPECT_EQ(check_room_corners({corner("S", "S"), corner("x1", "S"), corner("x1", "nope")}), want);
}

Opening opening(std::uint64_t from, std::uint64_t to) {
  Opening o;
  o.wall = WallPair{from, to};
  return o;
}

TEST(CheckSections, OpeningWalls) {
  struct Case {
    std::uint64_t from, to;
    bool fine;
  };
  // A wall runs from a corner to the next one, and the last wall closes back to 0. So 3-0 is a
  // wall, but 1-0 runs backwards, 0-2 skips a corner and 3-4 names a corner the room doesn't have.
  // The final 4 in NotARoomWall is the room's number of corners.
  const std::vector<Case> cases = {
      {0, 1, true},  {2, 3, true},  {3, 0, true},  {3, 4, false},
      {1, 0, false}, {4, 0, false}, {0, 2, false},
  };
  for (const auto& c : cases) {
    Section s = section_a();
    s.rooms = {room("R", "Room")};
    s.rooms[0].openings = std::vector<Opening>{opening(c.from, c.to)};
    const std::vector<JobProblem> want =
        c.fine
            ? std::vector<JobProblem>{}
            : std::vector<JobProblem>{NotARoomWall{"A", "room R opening 0 wall", c.from, c.to, 4}};
    EXPECT_EQ(check_sections(job_of({s})), want) << c.from << "," << c.to;
  }
}

TEST(CheckSections, OpeningNumbersAndEdges) {
  Section s = section_a();
  s.rooms = {room(std::nullopt, "Den")};
  // Seven openings share wall 0-1, which is no problem in itself, so each index can test one
  // thing.
  std::vector<Opening> openings(7, opening(0, 1));
  openings[0].width = "3'";
  openings[0].at = ref_name("tx");  // an opening may stand at a transition
  openings[0].edge = ref_name("tx");
  openings[1].width = "3'x";
  openings[1].at = ref_name("y1");  // either axis
  // An edge must name a transition. A plain mark and a start point both exist but are refused,
  // while an unknown name gets its own problem.
  openings[2].edge = ref_name("x1");
  openings[3].edge = ref_name("S");
  openings[4].edge = ref_name("nowhere");
  // A list or a reference through a wall is refused as an edge even when the mark inside it is a
  // transition, as tx is here.
  openings[5].edge = ref_list({ref_name("tx")});
  openings[6].edge = ref_through(ref_name("tx"), Toward::left);
  s.rooms[0].openings = openings;
  const std::vector<JobProblem> want = {
      SectionNumberNotLength{"A", "room Den opening 1 width", "3'x", LengthError::NotALength},
      EdgeNotTransition{"A", "room Den opening 2 edge", "x1"},
      EdgeNotTransition{"A", "room Den opening 3 edge", "S"},
      UnknownMarkName{"A", "room Den opening 4 edge", "nowhere"},
      EdgeNotMeasured{"A", "room Den opening 5 edge"},
      EdgeNotMeasured{"A", "room Den opening 6 edge"},
  };
  EXPECT_EQ(check_sections(job_of({s})), want);
}

TEST(CheckSections, Closets) {
  Section s = section_a();
  s.rooms = {room("R", "Room")};
  Closet fine;
  fine.corners = box();
  // The wall pair refers to the room's corners, not the closet's own, and the closing wall 3-0 is
  // allowed.
  fine.wall = WallPair{3, 0};
  fine.door = Door{ref_name("x1"), ref_name("x2")};
  Closet bad;
  bad.corners = {corner("S", "S"), corner("x1", "S"), corner("x1", "y1")};
  bad.wall = WallPair{4, 0};  // the room has 4 corners, so wall 4 is not one
  // Bifold and a door given together are a problem of their own, separate from the faults in the
  // door's references.
  bad.bifold = true;
  bad.door = Door{ref_name("tx"), ref_name("y1")};  // a stub is a wall: no transitions
  Closet one_stub;
  one_stub.corners = box();
  one_stub.wall = WallPair{0, 1};
  // A door needs both stubs or neither: one alone is reported, while the empty Door of the next
  // closet passes.
  one_stub.door = Door{std::nullopt, ref_name("x1")};
  Closet neither;
  neither.corners = box();
  neither.wall = WallPair{1, 2};
  neither.door = Door{};
  s.rooms[0].closets = std::vector<Closet>{fine, bad, one_stub, neither};
  const std::vector<JobProblem> want = {
      TooFewCorners{"A", "room R closet 1", 3},
      NotARoomWall{"A", "room R closet 1 wall", 4, 0, 4},
      BifoldDoorCloset{"A", "room R closet 1"},
      TransitionAsWall{"A", "room R closet 1 door from", "tx"},
      OneDoorStub{"A", "room R closet 2"},
  };
  EXPECT_EQ(check_sections(job_of({s})), want);
}

Flight flight(std::string id, std::uint32_t steps) {
  Flight f;
  f.id = std::move(id);
  f.width = "3'";
  f.step = "0'10";
  f.steps = steps;
  return f;
}

TEST(CheckSections, FlightSteps) {
  struct Case {
    std::uint32_t steps;
    std::vector<JobProblem> want;
  };
  // From 1 to 99 steps are allowed. Zero has its own problem, without a count.
  const std::vector<Case> cases = {
      {1, {}},
      {99, {}},
      {100, {FlightTooManySteps{"A", "F", 100}}},
      {0, {FlightNoSteps{"A", "F"}}},
  };
  for (const auto& c : cases) {
    Section s = section_a();
    s.flights = std::vector<Flight>{flight("F", c.steps)};
    EXPECT_EQ(check_sections(job_of({s})), c.want) << c.steps;
  }
}

TEST(CheckSections, FlightNumbers) {
  Section s = section_a();
  Flight f = flight("F", 12);
  // The four lengths are checked in the order width, step, riser, top_riser, and each is reported.
  // For "10" and "0'7 1/3" the reason comes from units::parse_length, so those two follow the
  // parser.
  f.width = "";
  f.step = "10";
  f.riser = "0'7 1/3";
  f.top_riser = "-0'7";
  s.flights = std::vector<Flight>{f};
  const std::vector<JobProblem> want = {
      SectionNumberNotLength{"A", "flight F width", "", LengthError::Empty},
      SectionNumberNotLength{"A", "flight F step", "10", units::parse_length("10").error()},
      SectionNumberNotLength{"A", "flight F riser", "0'7 1/3",
                             units::parse_length("0'7 1/3").error()},
      SectionNumberNotLength{"A", "flight F top_riser", "-0'7", LengthError::Negative},
  };
  EXPECT_EQ(check_sections(job_of({s})), want);
}

TEST(CheckSections, FlightNamesAcrossTheJob) {
  Section a = section_a();
  Section b = section_a();
  b.id = "B";
  a.rooms = {room("St", "Stair room")};
  // Room ids and flight ids share one set of names across all sections. Section B's St therefore
  // gives two problems: it repeats the flight in A and also clashes with the room in A.
  a.flights = std::vector<Flight>{flight("St", 12)};
  b.flights = std::vector<Flight>{flight("St", 12), flight("Other", 3)};
  const std::vector<JobProblem> want = {
      RoomAndFlightName{"St"},
      FlightNamedTwice{"St"},
      RoomAndFlightName{"St"},
  };
  EXPECT_EQ(check_sections(job_of({a, b})), want);
}

TEST(CheckSections, ProblemsGoSectionBySection) {
  Section a = section_a();
  // Section A has a mark fault and a room fault, section B a mark fault. If marks were checked for
  // the whole job before rooms, B's problem would come before TooFewCorners and the test would
  // fail.
  a.marks.push_back(mark("x1", Axis::x));
  a.rooms = {room("R", "Room", {corner("S", "S")})};
  Section b = section_a();
  b.id = "B";
  b.marks[0].value = "bad";
  const std::vector<JobProblem> want = {
      MarkNamedTwice{"A", "x1"},
      TooFewCorners{"A", "room R", 1},
      SectionNumberNotLength{"B", "mark x1 value", "bad", LengthError::NotALength},
  };
  EXPECT_EQ(check_sections(job_of({a, b})), want);
}

}  // namespace
}  // namespace plyfold::job
