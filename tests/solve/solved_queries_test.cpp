/*
 * Checks the helpers that read a solved job: the width of an opening, the words for a flight's
 * steps, the list of flights, and saved doors that no longer fit. The width tests hand in bare
 * rooms with chosen assumptions. The saved door tests first solve a two-section job, then pass its
 * rooms back together with the same job, because the door's place comes from the job and an
 * unwritten width from the solved room.
 */
#include "solve/solved_queries.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/settings.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::solve {
namespace {

using job::Axis;
using test_data::solve_corner;
using test_data::solve_mark;

// One row of the width table: what is written on the opening, what the room assumed, and the width
// that should win, in sixteenths.
struct OpeningWidthCase {
  std::string name;
  std::optional<std::string> width;
  bool double_door = false;
  std::vector<Assumption> assumptions;
  units::Length expected = 0;
};

class OpeningWidth : public ::testing::TestWithParam<OpeningWidthCase> {};

TEST_P(OpeningWidth, WrittenThenAssumedThenFixed) {
  const OpeningWidthCase& c = GetParam();
  job::Opening opening = test_data::solve_opening(0, 1, c.width);
  if (c.double_door) opening.double_door = true;
  SolvedRoom room;
  room.assumptions = c.assumptions;
  // Asks about index 1, so an assumption for index 0 must not be used.
  EXPECT_EQ(opening_width(opening, room, 1), c.expected);
}

// A written 2'8 (512) beats an assumed 528. With several assumptions, the 480 for the other
// opening is passed over and the later 500 doesn't replace 528. With none for this opening, a
// single door is 576 (3'0) and a double twice that, 1152.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningWidth,
    ::testing::Values(
        OpeningWidthCase{
            "WrittenWinsOverAssumed", "2'8", false, {assumption::door_width_assumed{1, 528}}, 512},
        OpeningWidthCase{
            "AssumedForThisOpening",
            std::nullopt,
            false,
            {assumption::door_width_assumed{0, 480}, assumption::door_width_shrunk{1, 576, 528},
             assumption::door_width_assumed{1, 528}, assumption::door_width_assumed{1, 500}},
            528},
        OpeningWidthCase{
            "UnreadableWidthIsAsBlank", "", false, {assumption::door_width_assumed{1, 528}}, 528},
        OpeningWidthCase{"BlankDoubleWithNothingAssumed",
                         std::nullopt,
                         true,
                         {assumption::door_width_assumed{0, 480}},
                         1152},
        OpeningWidthCase{"BlankSingleWithNothingAssumed", std::nullopt, false, {}, 576}),
    [](const auto& info) { return info.param.name; });

TEST(FlightStepsText, StepsAndTopRiser) {
  SolvedFlight flight;
  flight.steps = 13;
  EXPECT_EQ(flight_steps_text(flight), "13 steps");
  flight.top_riser_used = 112;
  EXPECT_EQ(flight_steps_text(flight), "13 steps + top riser 0'7");
  // A riser that isn't above zero is left out of the words; 112 before it was 7 * 16, hence 0'7.
  flight.top_riser_used = -1;
  EXPECT_EQ(flight_steps_text(flight), "13 steps");
}

job::Flight flight(std::string id, std::string width) {
  job::Flight f;
  f.id = std::move(id);
  f.width = std::move(width);
  f.step = "0'10";
  f.steps = 12;
  return f;
}

// F2's width can't be read, so it is dropped and its neighbours still come back. This differs from
// solve_job, where one failing flight fails the job. The section without flights sits between the
// other two and adds nothing.
TEST(SolvedFlights, TheFlightsThatWorkOutInSheetOrder) {
  job::Section first;
  first.id = "S1";
  first.flights =
      std::vector<job::Flight>{flight("F1", "3'0"), flight("F2", "wide"), flight("F3", "3'6")};
  job::Section second;
  second.id = "S2";
  second.flights = std::vector<job::Flight>{flight("F4", "2'6")};
  job::Section none;
  none.id = "S3";
  job::ResolvedSettings settings = job::default_settings;
  // 360 is more than the 0'10 step (160), so each of the 12 steps counts as 360 and the run is
  // 4320.
  settings.step_cut = 360;
  const auto flights = solved_flights(test_data::solve_job_of({first, none, second}), settings);
  ASSERT_EQ(flights.size(), 3u);
  EXPECT_EQ(flights[0].id, "F1");
  EXPECT_EQ(flights[1].id, "F3");
  EXPECT_EQ(flights[2].id, "F4");
  EXPECT_EQ(flights[2].section, "S2");
  EXPECT_EQ(flights[0].run, 12 * 360);
}

// Two sections: a den first, then a 10'0 by 12'0 bedroom whose east wall
// (corner 2 to 3) holds a 3'0 door.
job::Job saved_door_job(std::string from_corner) {
  job::Section den;
  den.id = "S1";
  den.origins = {test_data::solve_origin("O")};
  den.marks = {solve_mark("E", "8'0", "O", Axis::x), solve_mark("S", "8'0", "O", Axis::y)};
  job::Room room;
  room.name = "Den";
  room.corners = {solve_corner("O", "O"), solve_corner("E", "O"), solve_corner("E", "S"),
                  solve_corner("O", "S")};
  den.rooms = {room};

  job::Section bed;
  bed.id = "S2";
  bed.origins = {test_data::solve_origin("A")};
  bed.marks = {solve_mark("E", "10'0", "A", Axis::x), solve_mark("S", "12'0", "A", Axis::y)};
  // The same room object is reused. The den holds its own copy by now, so the new name, corners
  // and doors don't reach it.
  room.name = "Bed";
  room.corners = {solve_corner("A", "A"), solve_corner("E", "A"), solve_corner("E", "S"),
                  solve_corner("A", "S")};
  // The saved door is index 1, on the 12'0 wall. The 2'0 door before it and the den before the
  // bedroom make a lookup by the wrong index give a different answer.
  room.openings = std::vector<job::Opening>{test_data::solve_opening(0, 1, "2'0"),
                                            test_data::solve_opening(1, 2, "3'0")};
  bed.rooms = {room};

  job::Job job = test_data::solve_job_of({den, bed});
  job::Placement placement;
  placement.doors = {job::PlacedDoor{"Bed", 1, std::move(from_corner)}};
  job.placement = placement;
  return job;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On a failed solve
// it gives an empty list, so the null success pointer isn't followed. Passing here also shows that
// a saved door past its wall doesn't stop the solve.
std::vector<SolvedRoom> rooms_of(const job::Job& job) {
  const SolvedJob solved = solve_job(job, job::default_settings);
  EXPECT_TRUE(solved.solved());
  return solved.solved() ? solved.success()->rooms : std::vector<SolvedRoom>{};
}

// 9'1 is 1744, and 1744 + 576 = 2320 is past the 2304 wall. From 9'0 the door ends at 1728 + 576 =
// 2304 exactly, which counts as fitting.
TEST(PlacedDoorProblems, ADoorPastItsWallIsToldAndOneThatEndsAtTheCornerFits) {
  const job::Job past = saved_door_job("9'1");
  const auto problems = placed_door_problems(past, rooms_of(past));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            (job::JobProblem{job::problem::DoorPastWallMoved{"Bed", 1, 1744, 576, 2304}}));
  EXPECT_EQ(job::job_problem_text(problems[0]),
            "Bed, door 2: runs past its wall (9'1 from the corner + 3'0 wide on a 12'0 wall). "
            "It's back at its default spot.");

  const job::Job fits = saved_door_job("9'0");
  EXPECT_TRUE(placed_door_problems(fits, rooms_of(fits)).empty());
}

TEST(PlacedDoorProblems, ReadingProblemsComeFirst) {
  job::Job job = saved_door_job("9'1");
  // No room in the job is called Attic, so this saved door has nothing to belong to. The bedroom's
  // door still gets its own problem after it.
  job.placement->doors.insert(job.placement->doors.begin(), job::PlacedDoor{"Attic", 0, "1'0"});
  const auto problems = placed_door_problems(job, rooms_of(job));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], (job::JobProblem{job::problem::SavedRoomMissing{"Attic"}}));
  EXPECT_EQ(problems[1].index(), 34u);
}

TEST(PlacedDoorProblems, ADoorWithoutASolvedRoomIsPassedOver) {
  const job::Job job = saved_door_job("11'0");
  std::vector<SolvedRoom> rooms = rooms_of(job);
  ASSERT_EQ(rooms.size(), 2u);
  // Rooms come in section order, so this removes the bedroom and leaves the den. At 11'0 the door
  // would run to 2112 + 576 = 2688, well past the wall, so an empty answer means it was skipped
  // and not that it fits.
  rooms.pop_back();
  EXPECT_TRUE(placed_door_problems(job, rooms).empty());
  EXPECT_TRUE(placed_door_problems(job, {}).empty());
}

TEST(PlacedDoorProblems, AnUnwrittenWidthIsTheSolvesOwn) {
  job::Job job = saved_door_job("10'0");
  job.sections[1].rooms[0].openings->at(1).width.reset();
  job::ResolvedSettings settings = job::default_settings;
  settings.door = 384;  // a 2'0 door ends at 12'0 exactly
  const SolvedJob solved = solve_job(job, settings);
  ASSERT_TRUE(solved.solved());
  EXPECT_TRUE(placed_door_problems(job, solved.success()->rooms).empty());
  // The same job solved with the default 3'0 door: 1920 + 576 = 2496 is past 2304. The check takes
  // no settings, so the width has to come from the rooms passed in, and they must be from the
  // solve being shown.
  EXPECT_EQ(placed_door_problems(job, rooms_of(job)).size(), 1u);
}

}  // namespace
}  // namespace plyfold::solve
