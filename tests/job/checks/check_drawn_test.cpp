/*
 * Checks the problems reported for drawn rooms, their doors, holes and stairs, and for the merges,
 * start corners and locked or baked lists that refer to rooms by name. Most tests build a job or
 * room with several mistakes at once and compare the complete problem list, so the order of the
 * reports is pinned as well as their content. Rooms, corners and doors are counted from zero in
 * the data, while the message texts count from one.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "job/checks/check.hpp"
#include "problem_print.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

std::vector<TextPoint> square() {
  return {{"0'0", "0'0"}, {"10'", "0'0"}, {"10'", "10'"}, {"0'0", "10'"}};
}

DrawnRoom drawn(std::string id, std::vector<TextPoint> corners = square()) {
  DrawnRoom d;
  d.id = std::move(id);
  d.corners = std::move(corners);
  return d;
}

// A flight that passes the checks by itself, with 12 steps, a tread of 0'10 and a riser of 0'7.
// Tests change one field of it or use it where stairs are not allowed.
DrawnRoom stairs(std::string id) {
  DrawnRoom d = drawn(std::move(id));
  d.flight = DrawnFlight{12,           "0'10",       "0'7",       StairStyle::waterfall,
                         std::nullopt, std::nullopt, std::nullopt};
  return d;
}

Room measured(std::optional<std::string> id, std::string name, std::size_t corners) {
  Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  // All corners carry the same references, because the tests use just the number of corners.
  r.corners = std::vector<Corner>(corners, Corner{ref_name("S"), ref_name("S")});
  return r;
}

// Section A with measured rooms R1 (5 corners) and "Den" (no id, 4 corners)
// and the flight F1.
Job base_job() {
  Job job;
  Section s;
  s.id = "A";
  s.rooms = {measured("R1", "Kitchen", 5), measured(std::nullopt, "Den", 4)};
  Flight f;
  f.id = "F1";
  s.flights = std::vector<Flight>{f};
  job.sections = {s};
  return job;
}

TEST(CheckDrawnRooms, DrawnRoomNamesAgainstAllRoomNames) {
  Job job = base_job();
  // Den clashes with the measured room without an id, and F1 with the flight. Kitchen is free to
  // use, because that measured room has the id R1 and is known by it alone. The repeated D1 is
  // reported once.
  job.drawn =
      std::vector<DrawnRoom>{drawn("Den"), drawn("D1"), drawn("D1"), drawn("Kitchen"), drawn("F1")};
  const std::vector<JobProblem> want = {
      RoomNamedTwice{"Den"},
      RoomNamedTwice{"D1"},
      RoomAndFlightName{"F1"},
  };
  EXPECT_EQ(check_drawn_rooms(job), want);
}

TEST(CheckDrawnRooms, DrawnCornerTexts) {
  struct Case {
    std::string text;
    bool reads;
  };
  // A minus sign may stand in front, with or without a space, but not at the end. A bare number
  // without a foot or inch mark does not read.
  const std::vector<Case> cases = {
      {"-12'6", true},  {"- 12'6", true}, {"12'6", true},
      {"12'6-", false}, {"", false},      {"1", false},
  };
  for (const auto& c : cases) {
    DrawnRoom d = drawn("D", {{"0'0", "0'0"}, {c.text, "0'0"}, {"0'0", "10'"}});
    const auto got = read_drawn_room(d);
    if (c.reads) {
      EXPECT_TRUE(got.empty()) << c.text;
    } else {
      // The expected error is taken from the parser itself, so this test checks that it is passed
      // on and does not fix its kind.
      const auto error = units::parse_signed_length(c.text).error();
      EXPECT_EQ(
          got, (std::vector<JobProblem>{DrawnNumberNotLength{"drawn D corner 1 x", c.text, error}}))
          << c.text;
    }
  }
  // 12'6 is 150 inches, and 16 units to the inch make 2400.
  EXPECT_EQ(units::parse_signed_length("- 12'6"), -2400);
}

TEST(CheckDrawnRooms, CornersHolesAndStairs) {
  // Two corners are one too few, and the y of the first is unreadable. Both are reported, so a
  // wrong count does not stop the texts from being read.
  DrawnRoom d = drawn("D", {{"0'0", "x"}, {"1'", "0'0"}});
  d.holes = std::vector<std::vector<TextPoint>>{
      {{"1'", "1'"}, {"2'", "1'"}, {"2'", "2'"}},
      {{"1'", "1'"}, {"2'", "y"}},
  };
  d.flight = DrawnFlight{
      0, "0'0", "7", StairStyle::waterfall, std::string("x"), std::nullopt, std::nullopt};
  // Reports follow the order corners, holes, flight. The first hole is sound and adds nothing, so
  // the hole named is number 1. The zero tread reads as a length but is refused as a tread, after
  // the texts that do not read.
  const std::vector<JobProblem> want = {
      DrawnTooFewCorners{"D", 2},
      DrawnNumberNotLength{"drawn D corner 0 y", "x", LengthError::NotALength},
      HoleTooFewCorners{"D", 1, 2},
      DrawnNumberNotLength{"drawn D hole 1 corner 1 y", "y", LengthError::NotALength},
      StairsNoSteps{"D"},
      DrawnNumberNotLength{"drawn D flight riser", "7", units::parse_length("7").error()},
      DrawnNumberNotLength{"drawn D flight top_riser", "x", LengthError::NotALength},
      StairsNoTread{"D"},
  };
  EXPECT_EQ(read_drawn_room(d), want);
  EXPECT_TRUE(read_drawn_room(drawn("T", {{"0'0", "0'0"}, {"1'", "0'0"}, {"0'0", "1'"}})).empty());

  DrawnRoom tall = stairs("T");
  // The limit lies between 99 steps, which pass, and 100, which do not.
  tall.flight->steps = 100;
  EXPECT_EQ(read_drawn_room(tall), (std::vector<JobProblem>{StairsTooManySteps{"T", 100}}));
  tall.flight->steps = 99;
  EXPECT_TRUE(read_drawn_room(tall).empty());
}

TEST(CheckDrawnRooms, Doors) {
  DrawnRoom d = drawn("D");
  // Four corners give walls 0 to 3, so the first door is on the last wall and the second is one
  // past it. The second door also has a negative distance, and both of its faults are reported.
  d.doors = std::vector<DrawnDoor>(3);
  (*d.doors)[0] = DrawnDoor{3, "1'", "3'", {}, {}, {}, {}, {}};
  (*d.doors)[1] = DrawnDoor{4, "-1'", "3'", {}, {}, {}, {}, {}};
  (*d.doors)[2] = DrawnDoor{0, "1'", "", {}, {}, {}, {}, {}};
  const std::vector<JobProblem> want = {
      DrawnDoorNoWall{"D", 1, 4, 4},
      DrawnNumberNotLength{"drawn D door 1 from_corner", "-1'", LengthError::Negative},
      DrawnNumberNotLength{"drawn D door 2 width", "", LengthError::Empty},
  };
  EXPECT_EQ(check_drawn_doors(d), want);
  EXPECT_EQ(job_problem_text(want[0]),
            "D, door 2: it's on a wall the room doesn't have (it has 4 walls).");
}

TEST(CheckDrawnRooms, Merges) {
  Job job = base_job();
  job.drawn = std::vector<DrawnRoom>{drawn("D1"), stairs("ST")};
  // D1 has corners 0 to 3, so a start at corner 4 is one too far, as is corner 5 for R1. The merge
  // called Den takes the name of a measured room and also lists the part Den twice. A part counts
  // as used twice across merges or within one.
  job.merges = std::vector<Merge>{
      Merge{"M1", "Open plan", {"R1", "D1", "Nowhere"}, MergeStart{"D1", 4}},
      Merge{"Den", "Twice", {"D1", "Den", "Den"}, MergeStart{"Kitchen", 0}},
      Merge{"M3", "Fine", {"ST"}, MergeStart{"ST", 3}},
      Merge{"M4", "Past", {"R1"}, MergeStart{"R1", 5}},
  };
  // The report on stairs in M3 comes after those on M4, so stairs are looked at once all merges
  // have had their other checks.
  const std::vector<JobProblem> want = {
      MergePartMissing{"M1", "Nowhere"},
      MergeStartCornerMissing{"M1", 4, "D1", 4},
      RoomNamedTwice{"Den"},
      PartInTwoMerges{"Den", "D1"},
      PartInTwoMerges{"Den", "Den"},
      MergeStartNotPart{"Den", "Kitchen"},
      PartInTwoMerges{"M4", "R1"},
      MergeStartCornerMissing{"M4", 5, "R1", 5},
      StairsMerged{"M3", "ST"},
  };
  EXPECT_EQ(check_drawn_rooms(job), want);
}

TEST(CheckDrawnRooms, StartCorners) {
  Job job = base_job();
  job.drawn = std::vector<DrawnRoom>{drawn("D1"), stairs("ST")};
  job.merges = std::vector<Merge>{Merge{"M", "Merged", {"Den"}, std::nullopt}};
  // The second start for Den counts as a repeat although the first is out of range. A box corner
  // is accepted for the plain drawn room D1 and for Den as a merge part, but not for the stairs or
  // for the measured R1.
  job.starts = std::vector<Start>{
      Start{"Nowhere", 0, std::nullopt},
      Start{"Den", 4, BoxCorner::lower_left},  // a merge part may start outside
      Start{"Den", 0, std::nullopt},
      Start{"D1", 1, BoxCorner::upper_left},
      Start{"ST", 0, BoxCorner::lower_right},
      Start{"R1", 2, BoxCorner::upper_right},
      Start{"Kitchen", 0, std::nullopt},  // R1 has an id, so it is not known as Kitchen
  };
  // The last field of BoxStartNotDrawn is true for the stairs ST and false for the measured room
  // R1.
  const std::vector<JobProblem> want = {
      StartRoomMissing{"Nowhere"},
      StartCornerMissing{"Den", 4, 4},
      StartSetTwice{"Den"},
      BoxStartNotDrawn{"ST", 0, true},
      BoxStartNotDrawn{"R1", 2, false},
      StartRoomMissing{"Kitchen"},
  };
  const auto got = check_drawn_rooms(job);
  EXPECT_EQ(got, want);
  EXPECT_EQ(job_problem_text(got[1]), "Den: start corner 5 but the room has 4 corners.");
}

TEST(CheckDrawnRooms, LockedAndRedrawn) {
  Job job = base_job();
  job.drawn = std::vector<DrawnRoom>{drawn("D1"), stairs("ST")};
  // Measured and drawn rooms can both be locked, so Den and the first D1 pass. The baked list
  // takes measured rooms alone, and Kitchen fails there because that room is known as R1.
  job.locked = std::vector<std::string>{"D1", "Nowhere", "Den", "D1"};
  job.baked = std::vector<std::string>{"R1", "D1", "R1", "Kitchen"};
  job.merges = std::vector<Merge>{Merge{"M", "Merged", {"ST", "R1", "Den"}, std::nullopt}};
  // Problems come in the order locked, baked, merges. R1 is a sound entry in the baked list the
  // first time, yet being there bars it from the merge.
  const std::vector<JobProblem> want = {
      LockedMissing{"Nowhere"},      LockedTwice{"D1"},
      RedrawnNotMeasured{"D1"},      RedrawnTwice{"R1"},
      RedrawnNotMeasured{"Kitchen"}, MergePartRedrawn{"M", "R1"},
      StairsMerged{"M", "ST"},
  };
  EXPECT_EQ(check_drawn_rooms(job), want);
}

TEST(CheckDrawnRooms, CornerCountLooksAtDrawnRoomsFirst) {
  Job job = base_job();
  EXPECT_EQ(room_corner_count(job, "R1"), 5u);
  EXPECT_EQ(room_corner_count(job, "Den"), 4u);
  // A measured room with an id cannot be found by its name, so there is no count, as opposed to a
  // count of zero.
  EXPECT_EQ(room_corner_count(job, "Kitchen"), std::nullopt);
  // The drawn R1 has three corners and the measured one five, so a result of 3 shows that the
  // drawn room wins.
  job.drawn = std::vector<DrawnRoom>{drawn("R1", {{"0'0", "0'0"}, {"1'", "0'0"}, {"0'0", "1'"}})};
  EXPECT_EQ(room_corner_count(job, "R1"), 3u);
}

}  // namespace
}  // namespace plyfold::job
