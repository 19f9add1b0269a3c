/*
 * Checks how saved positions for start points, doors and rooms are read against the job's
 * sections. read_placement returns the usable entries with their lengths in sixteenths of an inch,
 * plus a list of problems for the rest. A bad entry is reported and left out while the others are
 * still used. Problems come in a fixed order: the frame first, then start points, doors and rooms.
 * anchor_origin picks the start point that the plan is pinned to, and that one can't be moved.
 */
#include "job/checks/placement_read.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "job_check_fixtures.hpp"
#include "problem_print.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

Section section_with_origins(std::string id, std::vector<std::string> origins) {
  Section s;
  s.id = std::move(id);
  for (auto& o : origins)
    s.origins.push_back(Origin{std::move(o), "0'0", GrowsX::right, GrowsY::down});
  return s;
}

// With a count of 0 the openings stay unset rather than becoming an empty list, which covers rooms
// that have no openings at all.
Room room_with_openings(std::optional<std::string> id, std::string name, std::size_t openings) {
  Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  if (openings > 0) r.openings = std::vector<Opening>(openings);
  return r;
}

// Section A with start points S1 and S2 and rooms R1 (two openings) and
// "Den" (no id, one opening); section B with start point T1 and flight F1.
Job two_sections() {
  // The placement is present but empty, so a test fills in just the lists it needs.
  Job job;
  Section a = section_with_origins("A", {"S1", "S2"});
  a.rooms.push_back(room_with_openings("R1", "Kitchen", 2));
  a.rooms.push_back(room_with_openings(std::nullopt, "Den", 1));
  Section b = section_with_origins("B", {"T1"});
  b.rooms.push_back(room_with_openings("R2", "Hall", 0));
  Flight f;
  f.id = "F1";
  b.flights = std::vector<Flight>{f};
  job.sections = {a, b};
  job.placement = Placement{};
  return job;
}

// With no placement there is nothing to complain about either: the problem list is empty too.
TEST(PlacementRead, NoPlacementGivesFourEmptyLists) {
  Job job = two_sections();
  job.placement.reset();
  EXPECT_EQ(read_placement(job), PlacementRead{});
}

TEST(PlacementRead, NoSectionsNamesNothing) {
  Job job;
  job.placement = Placement{};
  job.placement->origins = {PlacedOrigin{"A", "S1", "1'", "1'", 0}};
  job.placement->doors = {PlacedDoor{"R1", 0, "1'"}};
  job.placement->rooms = {PlacedRoom{"R1", "1'", "1'", 0}};
  job.placement->frame = OriginId{"A", "S1"};
  EXPECT_EQ(anchor_origin(job), std::nullopt);
  // The two R1 entries look alike: the first comes from the saved door, the second from the saved
  // room.
  const std::vector<JobProblem> want = {
      SavedSectionMissing{"A", "placement frame"},
      SavedSectionMissing{"A", "placement origin S1"},
      SavedRoomMissing{"R1"},
      SavedRoomMissing{"R1"},
  };
  const PlacementRead got = read_placement(job);
  EXPECT_EQ(got.problems, want);
  EXPECT_TRUE(got.origins.empty());
  EXPECT_TRUE(got.doors.empty());
  EXPECT_TRUE(got.rooms.empty());
}

TEST(PlacementRead, FrameNamingNothingFallsBackToFirstStartPoint) {
  struct Case {
    OriginId frame;
    JobProblem problem;
  };
  const std::vector<Case> cases = {
      {{"A", "S9"}, SavedStartMissing{"S9", "placement frame", "A"}},
      {{"Z", "S1"}, SavedSectionMissing{"Z", "placement frame"}},
  };
  for (const auto& c : cases) {
    Job job = two_sections();
    job.placement->frame = c.frame;
    EXPECT_EQ(placement_problems(job), std::vector<JobProblem>{c.problem});
    // The bad frame is reported, yet the plan still gets an anchor: the first start point of the
    // first section.
    EXPECT_EQ(anchor_origin(job), (AnchorOrigin{"A", "S1"}));
  }
}

TEST(PlacementRead, FrameNamesTheAnchor) {
  Job job = two_sections();
  job.placement->frame = OriginId{"B", "T1"};
  EXPECT_EQ(anchor_origin(job), (AnchorOrigin{"B", "T1"}));
  EXPECT_TRUE(placement_problems(job).empty());
  // Without a placement the same fallback applies.
  job.placement.reset();
  EXPECT_EQ(anchor_origin(job), (AnchorOrigin{"A", "S1"}));
}

// The fallback looks at the first section alone. Section B still has T1, but it isn't taken.
TEST(PlacementRead, NoAnchorWhenFirstSectionHasNoStartPoints) {
  Job job = two_sections();
  job.sections[0].origins.clear();
  job.placement->frame = OriginId{"A", "S1"};
  EXPECT_EQ(anchor_origin(job), std::nullopt);
}

TEST(PlacementRead, StartPointsAnchorRepeatsAndMissingOnes) {
  Job job = two_sections();
  job.placement->origins = {
      PlacedOrigin{"A", "S1", "1'", "2'", 0},  // the anchor: never used
      PlacedOrigin{"A", "S2", "-1'", "0'6", 90},
      PlacedOrigin{"A", "S2", "3'", "3'", 0},  // a repeat: the first is used
      PlacedOrigin{"A", "S7", "1'", "1'", 0},  // missing, still counted as seen
      PlacedOrigin{"A", "S7", "1'", "1'", 0},
      PlacedOrigin{"B", "T1", "x", "1'", 45},
  };
  // S7 gives three problems: both entries are missing, and the second is also a repeat, because
  // ids are remembered even when they name nothing. T1 gives two, because its numbers and its turn
  // are both checked.
  const std::vector<JobProblem> want = {
      AnchorMoved{"S1", "A"},
      StartSavedTwice{"S2", "A"},
      SavedStartMissing{"S7", "placement origin S7", "A"},
      SavedStartMissing{"S7", "placement origin S7", "A"},
      StartSavedTwice{"S7", "A"},
      SavedNumberNotLength{"placement origin T1 x", "x", LengthError::NotALength},
      StartTurnNotQuarter{"T1", 45, "B"},
  };
  const PlacementRead got = read_placement(job);
  EXPECT_EQ(got.problems, want);
  // Start points may lie on the negative side: -1' is -192, and 0'6 is 6 x 16 = 96.
  EXPECT_EQ(got.origins, (std::vector<UsableOrigin>{{"A", "S2", -192, 96, QuarterTurn::deg90}}));
}

TEST(PlacementRead, Doors) {
  Job job = two_sections();
  job.placement->doors = {
      PlacedDoor{"R1", 1, "2'6"},     PlacedDoor{"R1", 1, "1'"},  // repeat
      PlacedDoor{"R1", 2, "1'"},                                  // R1 has two openings
      PlacedDoor{"Den", 0, "-1'"},    PlacedDoor{"R2", 0, "1'"},  // no openings at all
      PlacedDoor{"Kitchen", 0, "1'"},  // a room with an id is not known by its name
  };
  const PlacementRead got = read_placement(job);
  // A door's distance from its corner can't be negative, unlike a start point's position. R2 has
  // no openings, so even door 0 is missing there.
  const std::vector<JobProblem> want = {
      DoorSavedTwice{"R1", 1},
      SavedDoorMissing{"R1", 2},
      SavedNumberNotLength{"placement door Den 0 from_corner", "-1'", LengthError::Negative},
      SavedDoorMissing{"R2", 0},
      SavedRoomMissing{"Kitchen"},
  };
  EXPECT_EQ(got.problems, want);
  // The first spot saved for R1's opening 1 is kept: 2'6 is 2 x 192 + 6 x 16 = 480.
  EXPECT_EQ(got.doors, (std::vector<UsableDoor>{{"R1", 0, 0, 1, 480}}));
  // Opening index 2 is worded as door 3, since people count doors from one.
  EXPECT_EQ(job_problem_text(got.problems[1]), "R1 has no door 3.");
}

TEST(PlacementRead, Rooms) {
  Job job = two_sections();
  job.placement->rooms = {
      PlacedRoom{"R1", "1'", "-2'", 270},
      PlacedRoom{"F1", "0'1", "0'2", 0},  // a measured flight is placed like a room
      PlacedRoom{"Den", "1'", "1'", 45},
      PlacedRoom{"R1", "5'", "5'", 0},  // repeat
      PlacedRoom{"R2", "1'", "bad", 180},
      PlacedRoom{"Nowhere", "1'", "1'", 0},
  };
  const PlacementRead got = read_placement(job);
  // Problems follow the order of the saved list. A bad turn or one unreadable number drops the
  // whole entry, so Den and R2 aren't placed at all.
  const std::vector<JobProblem> want = {
      RoomTurnNotQuarter{"Den", 45},
      RoomSavedTwice{"R1"},
      SavedNumberNotLength{"placement room R2 y", "bad", LengthError::NotALength},
      SavedRoomMissing{"Nowhere"},
  };
  EXPECT_EQ(got.problems, want);
  // 1' is 192 and -2' is -384; 0'1 and 0'2 are 16 and 32.
  EXPECT_EQ(got.rooms, (std::vector<UsableRoom>{{"R1", 192, -384, QuarterTurn::deg270},
                                                {"F1", 16, 32, QuarterTurn::deg0}}));
  EXPECT_EQ(sentences(got.problems)[0], "Den: a turn of 45° isn't a quarter turn.");
}

TEST(PlacementRead, AccessorsKeepOneListEach) {
  Job job = two_sections();
  job.placement->origins = {PlacedOrigin{"B", "T1", "1'", "1'", 180}};
  job.placement->doors = {PlacedDoor{"R1", 0, "1'"}};
  // Room Q isn't in the job, so the problem list compared below isn't empty.
  job.placement->rooms = {PlacedRoom{"R2", "1'", "1'", 0}, PlacedRoom{"Q", "1'", "1'", 0}};
  const PlacementRead all = read_placement(job);
  // The single-list accessors must agree with one full read, so callers can use either.
  EXPECT_EQ(placement_problems(job), all.problems);
  EXPECT_EQ(placed_origins(job), all.origins);
  EXPECT_EQ(placed_doors(job), all.doors);
  EXPECT_EQ(placed_rooms(job), all.rooms);
  EXPECT_EQ(all.origins, (std::vector<UsableOrigin>{{"B", "T1", 192, 192, QuarterTurn::deg180}}));
}

}  // namespace
}  // namespace plyfold::job
