/*
 * Solves small jobs built in code and checks what comes back: either rooms and flights, or a list
 * of problems. Most tests start from one 10'0 by 12'0 box section, change a single thing in it and
 * compare the result whole or as the words a user would read. Between them they pin the order of
 * work: the job check runs first and ends the solve if it finds anything, then problems are
 * gathered from the failing rooms. They also cover numbers near the 64-bit limit, changed marks,
 * settings, and the cap on reported crossings.
 */
#include "solve/solve_job.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "data/crossing_fixtures.hpp"
#include "data/solve_fixtures.hpp"
#include "job/checks/check.hpp"
#include "job/settings.hpp"
#include "solve/solve_words.hpp"
#include "solve/state.hpp"

namespace plyfold::solve {
namespace {

using job::Axis;
using job::ref_name;
using job::ref_through;
using job::Toward;
using test_data::solve_corner;
using test_data::solve_job_of;
using test_data::solve_mark;

// Gives an empty list for a job that solved, so a solve that wrongly succeeds shows up as a plain
// mismatch instead of a null pointer.
std::vector<std::string> problem_texts(const SolvedJob& solved) {
  std::vector<std::string> out;
  if (const SolveFailure* failure = solved.failure()) {
    for (const SolveProblem& p : failure->problems) out.push_back(solve_problem_text(p));
  }
  return out;
}

// A room from start point O, x from W to E and y from N to S.
job::Section box_section(std::string id, std::string room) {
  job::Section s;
  s.id = std::move(id);
  s.origins = {test_data::solve_origin("O")};
  // E less W is 10'0 and S less N is 12'0. N sits at 3'0, not 0'0, so the room doesn't start at
  // the origin in y. Tests change marks by position: 0 is W, 1 is E.
  s.marks = {solve_mark("W", "0'0", "O", Axis::x), solve_mark("E", "10'0", "O", Axis::x),
             solve_mark("N", "3'0", "O", Axis::y), solve_mark("S", "15'0", "O", Axis::y)};
  job::Room r;
  r.name = std::move(room);
  // Corner 0 to 1 is the 10'0 wall along N, the one the door tests below use. The room gets no id,
  // so its problems go by its name.
  r.corners = {solve_corner("W", "N"), solve_corner("E", "N"), solve_corner("E", "S"),
               solve_corner("W", "S")};
  s.rooms = {r};
  return s;
}

TEST(SolveJob, NoSectionsSolveToNothing) {
  const SolvedJob solved = solve_job(solve_job_of({}), job::default_settings);
  ASSERT_TRUE(solved.solved());
  EXPECT_TRUE(solved.success()->rooms.empty());
  EXPECT_TRUE(solved.success()->flights.empty());
}

// The empty section comes first, so it also must not stop the sections after it.
TEST(SolveJob, AnEmptySectionAddsNothing) {
  job::Section empty;
  empty.id = "S9";
  empty.origins = {test_data::solve_origin("O")};
  const SolvedJob solved =
      solve_job(solve_job_of({empty, box_section("S1", "Bed")}), job::default_settings);
  ASSERT_TRUE(solved.solved());
  ASSERT_EQ(solved.success()->rooms.size(), 1u);
  EXPECT_EQ(solved.success()->rooms[0].name, "Bed");
}

TEST(SolveJob, EveryFailingRoomIsToldFirstRoomFirst) {
  job::Section crowded = box_section("S1", "Bed");
  // Each door alone is wider than the 10'0 wall, and 12'0 + 11'0 = 23'0 is too much for it as
  // well, so this room gives three problems.
  crowded.rooms[0].openings = std::vector<job::Opening>{test_data::solve_opening(0, 1, "12'0"),
                                                        test_data::solve_opening(0, 1, "11'0")};
  // A good room between two bad ones: it adds no problem, and the third room is still worked out.
  job::Section fine = box_section("S2", "Den");
  job::Section crossed = box_section("S3", "Nook");
  // Swapping the last two corners makes the walls from 2 to 3 and from 4 to 1 both diagonals of
  // the box, and these cross in the middle.
  std::swap(crossed.rooms[0].corners[2], crossed.rooms[0].corners[3]);
  const SolvedJob solved = solve_job(solve_job_of({crowded, fine, crossed}), job::default_settings);
  EXPECT_EQ(problem_texts(solved),
            (std::vector<std::string>{
                "Bed, door 1: 12'0 wide on a 10'0 wall.", "Bed, door 2: 11'0 wide on a 10'0 wall.",
                "Bed: the doors on the wall from corner 1 to 2 add up to 23'0, more than the "
                "wall's 10'0.",
                "Nook: two walls cross (the wall from corner 2 to 3 and the wall from corner 4 to "
                "1)."}));
}

// A closet that lies off the end of its wall and reaches back past the
// far limit of the numbers: its door can't be centred, and nothing more
// precise says why.
job::Section unexplained_section(std::optional<std::string> room_id) {
  job::Section s = box_section("S1", "Den");
  s.rooms[0].id = std::move(room_id);
  // Moves the room's wall to x 50'0 to 60'0 while the closet ends at 10'0, so the two share no
  // stretch where a door could go.
  s.marks[0].value = "50'0";
  s.marks[1].value = "60'0";
  s.marks.push_back(solve_mark("CR", "10'0", "O", Axis::x));
  s.marks.push_back(solve_mark("Y0", "0'0", "O", Axis::y));
  // In sixteenths this is 2^63 - 128, which still fits 64 bits. The closet spans from there, left
  // of O, to 10'0 (1920) on the right, and that width of 2^63 + 1792 doesn't fit.
  const job::Ref far_left = ref_through(ref_name("O"), Toward::left, "48038396025285290'0");
  const job::Ref near = ref_through(ref_name("N"), Toward::up);
  job::Closet closet;
  closet.corners = {solve_corner(far_left, ref_name("Y0")), solve_corner("CR", "Y0"),
                    solve_corner(ref_name("CR"), near), solve_corner(far_left, near)};
  closet.wall = {0, 1};
  // No width or place is written for the door, so the solver has to find its spot itself.
  closet.door = job::Door{};
  s.rooms[0].closets = std::vector<job::Closet>{closet};
  return s;
}

TEST(SolveJob, ARoomThatFailsWithoutAReasonIsTooBigByItsIdOrName) {
  const job::Job by_name = solve_job_of({unexplained_section(std::nullopt)});
  // Shows that the job check passes this job, so the problem below can't be one of its own.
  ASSERT_TRUE(job::check_sections(by_name).empty());
  EXPECT_EQ(solve_job(by_name, job::default_settings),
            (SolvedJob{SolveFailure{{too_big_problem("S1", "Den")}}}));
  const job::Job by_id = solve_job_of({unexplained_section("D1")});
  EXPECT_EQ(solve_job(by_id, job::default_settings),
            (SolvedJob{SolveFailure{{too_big_problem("S1", "D1")}}}));
}

// The width fits 64 bits by itself, but multiplied by the run of 13 steps it doesn't. The box room
// is fine, yet the flight's problem fails the job.
TEST(SolveJob, AFlightThatFailsIsTooBigByItsId) {
  job::Section s = box_section("S1", "Bed");
  job::Flight flight;
  flight.id = "ST9";
  flight.width = "48038396025285290'0";
  flight.step = "1'9";
  flight.steps = 13;
  s.flights = std::vector<job::Flight>{flight};
  EXPECT_EQ(problem_texts(solve_job(solve_job_of({s}), job::default_settings)),
            (std::vector<std::string>{"ST9: too big to work out."}));
}

TEST(SolveJob, FlightsUseTheStepCutInForce) {
  job::Section s = box_section("S1", "Bed");
  job::Flight flight;
  flight.id = "ST1";
  flight.width = "3'0";
  flight.step = "0'10";
  flight.steps = 13;
  s.flights = std::vector<job::Flight>{flight};
  job::ResolvedSettings settings = job::default_settings;
  // 384 is 2'0, longer than the written 0'10 (160), so the cut replaces the step and the run
  // becomes 13 * 384 = 4992. No top riser is written, so nothing is added to it.
  settings.step_cut = 384;
  const SolvedJob solved = solve_job(solve_job_of({s}), settings);
  ASSERT_TRUE(solved.solved());
  ASSERT_EQ(solved.success()->flights.size(), 1u);
  EXPECT_EQ(solved.success()->flights[0].step, 384);
  EXPECT_EQ(solved.success()->flights[0].run, 13 * 384);
}

TEST(SolveJob, TheJobCheckComesFirstAndStopsEverything) {
  // An unreadable mark: not in the section's values, still in its axes, and
  // the job check's problem is all the solve gives.
  job::Section s = box_section("S1", "Bed");
  s.marks[1].value = "ten feet";
  const SectionMarks marks = section_marks(s, job::default_settings);
  EXPECT_FALSE(marks.mark_values.contains("E"));
  // The axis is kept for an unreadable mark, so code that looks up axes can't assume there is a
  // value to match. at() throws if the name is absent.
  EXPECT_EQ(marks.mark_axes.at("E"), Axis::x);

  const job::Job job = solve_job_of({s});
  // The expected list is the job check's own answer, each problem wrapped in the same order.
  // Comparing it whole proves the solver adds nothing after it.
  const std::vector<job::JobProblem> checked = job::check_sections(job);
  ASSERT_FALSE(checked.empty());
  std::vector<SolveProblem> wrapped;
  for (const job::JobProblem& p : checked)
    wrapped.push_back(SolveProblem{problem::FromJobCheck{p}});
  const SolvedJob solved = solve_job(job, job::default_settings);
  EXPECT_EQ(solved, (SolvedJob{SolveFailure{wrapped}}));
  EXPECT_EQ(solved.failure()->problems.front().kind(), 0u);
  EXPECT_EQ(problem_texts(solved).front(), job::job_problem_text(checked.front()));
}

TEST(SolveJob, ChangedNumbersAreSolvedWith) {
  job::Job job = solve_job_of({test_data::kitchen_section()});
  // An unreadable change leaves the 12'0 3/4 in use: still no kitchen.
  job.overrides = std::vector<job::Override>{{"S2", "X2", "twelve"}};
  EXPECT_EQ(problem_texts(solve_job(job, job::default_settings)),
            (std::vector<std::string>{"Kitchen, corner 3: the measured numbers don't meet "
                                      "left-right: 12'0 vs 12'0 3/4."}));
  // The change names section, mark and new value. With X2 at 2304 it agrees with X1, the corner
  // meets, and both rooms of that section solve.
  job.overrides = std::vector<job::Override>{{"S2", "X2", "12'0"}};
  const SolvedJob solved = solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.solved());
  EXPECT_EQ(solved.success()->rooms.size(), 2u);
  // The job itself keeps its measured number.
  EXPECT_EQ(job.sections[0].marks[1].value, "12'0 3/4");
}

TEST(SolveJob, SettingsInForceReachTheRooms) {
  job::Section s = box_section("S1", "Bed");
  s.rooms[0].openings = std::vector<job::Opening>{test_data::solve_opening(0, 1)};
  job::ResolvedSettings settings = job::default_settings;
  // Both differ from the defaults seen in an untouched solve (576 and 64), so the assumptions
  // below can't pass by using those.
  settings.door = 480;
  settings.doorway = 96;
  const SolvedJob solved = solve_job(solve_job_of({s}), settings);
  ASSERT_TRUE(solved.solved());
  EXPECT_EQ(solved.success()->rooms[0].assumptions,
            (std::vector<Assumption>{assumption::door_width_assumed{0, 480},
                                     assumption::doorway_run_assumed{0, 96}}));
}

// A measured room whose walls run to and fro across each other m times
// each way (m * m crossings): refused with eight of them named. The
// benchmark solves one of 2500 each way.
class CrossingGrid : public testing::TestWithParam<std::int64_t> {};

// Grids of 80 and 600 have 6,400 and 360,000 crossings, and both must give exactly eight problems,
// with no summary or other kind among them.
TEST_P(CrossingGrid, NamesAtMostEightCrossings) {
  const SolvedJob solved =
      solve_job(test_data::crossing_grid_job(GetParam()), job::default_settings);
  const SolveFailure* failure = solved.failure();
  ASSERT_NE(failure, nullptr);
  ASSERT_EQ(failure->problems.size(), 8u);
  for (const SolveProblem& p : failure->problems) {
    EXPECT_TRUE(std::holds_alternative<problem::WallsCross>(p.value)) << solve_problem_text(p);
  }
}

// Names each case by its m, so a failure tells which size broke.
INSTANTIATE_TEST_SUITE_P(Walls, CrossingGrid, testing::Values(80, 600),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace plyfold::solve
