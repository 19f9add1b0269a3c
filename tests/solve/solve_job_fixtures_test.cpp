// Measure sheets as they come in from site, solved whole. Every number
// expected here was worked out by hand from the sheet (see the comments in
// data/solve_fixtures.hpp for what was measured).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/settings.hpp"
#include "solve/assumption.hpp"
#include "solve/solve_job.hpp"
#include "solve/solve_words.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::solve {
namespace {

using geom::PlanPoint;

// The L: 14'0 x 12'0 and 8'0 x 6'0, 7,962,624 square sixteenths (168 SF
// plus 48 SF); walls 2688, 2304, 1152, 1152, 1536 and 3456 long.
SolvedRoom living_room() {
  SolvedRoom r;
  r.section = "S1";
  r.name = "Living";
  r.start_point = "A";
  // Points run in order round the L and the last joins back to the first, so the 3456 wall isn't
  // written out. A foot is 192 units, which makes 14'0 come to 14 * 192 = 2688.
  r.outline = {{0, 0}, {2688, 0}, {2688, 2304}, {1536, 2304}, {1536, 3456}, {0, 3456}};
  PlacedCloset closet;
  // The door from 3'0 to 5'6 through the 4" east wall, x 14'0 to 14'4.
  closet.opening = ClosetOpening{480, 64, 30'720};
  // Starts at 2752, the far face of the 64-thick wall (2688 + 64), and measures 384 by 960, or 2'0
  // by 5'0. The opening's corners below fill the gap between the two outlines.
  closet.outline = {{2752, 384}, {3136, 384}, {3136, 1344}, {2752, 1344}};
  closet.opening_corners = {{2688, 576}, {2688, 1056}, {2752, 1056}, {2752, 576}};
  closet.floor_area = 384 * 960;
  r.closets = {closet};
  // Flush against the vinyl; 6" past the wall line to the 12'6 strip.
  r.doorway_runs = {{0, 0}, {1, 96}};
  // Order counts, because rooms are compared whole and the words are checked as a list. Openings
  // are numbered from 0 here and from 1 in the words, so index 1 reads as "Door 2".
  r.assumptions = {assumption::wall_thickness{"X1", 64, job::Axis::x},
                   assumption::flush_at_wall{"VP", 0}, assumption::door_width_assumed{1, 576},
                   assumption::approx_mark_used{"X2"}};
  r.id = "LR";
  r.outline_area = 7'962'624;
  // The L, the closet (384 * 960) and the strip of floor in the closet's opening (480 * 64) add up
  // to 8,361,984.
  r.floor_area = 7'962'624 + 368'640 + 30'720;
  // The six walls of the L and nothing else: the closet's walls aren't added, and its opening
  // isn't taken off in the line below either.
  r.perimeter = 12'288;
  // Less the 2'8 door on its 8'0 wall and the 3'0 door on its 6'0 wall.
  r.perimeter_less_openings = 12'288 - 512 - 576;
  return r;
}

SolvedRoom hall() {
  SolvedRoom r;
  r.section = "S3";
  r.name = "Hall";
  r.start_point = "H";
  r.outline = {{0, 0}, {672, 0}, {672, 2304}, {0, 2304}};
  // The 672 is also the length of the wall between outline points 2 and 3, counted from 0.
  r.on_walls = {{"Y1", 2, 3, 672}};
  r.doorway_runs = {{0, 64}};
  r.assumptions = {assumption::door_width_assumed{0, 576}, assumption::doorway_run_assumed{0, 64}};
  r.outline_area = 672 * 2304;
  // With no closet there is nothing to add, so floor and outline areas are equal.
  r.floor_area = 672 * 2304;
  r.perimeter = 5952;
  r.perimeter_less_openings = 5952 - 576;
  return r;
}

// 13 steps cut at 1'9 (the 10" treads are shorter) plus the 7 1/2" riser.
SolvedFlight solved_stairs() {
  // The run is 13 * 336 + 120 = 4488, and that times the 576 width gives 2,585,088. The 120 is the
  // riser in sixteenths of an inch: 7 1/2 * 16.
  return SolvedFlight{"S3", "ST1", 576, 336, 4488, 2'585'088, 1'437'696, 120, 13, true};
}

// Keeps the order of the room's assumptions, so a test can compare the whole list. The section
// goes along because an assumption holds mark names but not the section they belong to.
std::vector<std::string> words_of(const job::Job& job, const SolvedRoom& room) {
  std::vector<std::string> out;
  for (const Assumption& a : room.assumptions)
    out.push_back(assumption_texts(job, room.section, a));
  return out;
}

TEST(MeasuredJobs, LivingRoomWithAClosetAndTwoDoors) {
  const job::Job job = test_data::solve_job_of({test_data::living_room_section()});
  const SolvedJob solved = solve_job(job, job::default_settings);
  // The text after << is worked out just when the assertion fails, so failure() isn't followed on
  // a good solve.
  ASSERT_TRUE(solved.solved()) << solve_problem_text(solved.failure()->problems.front());
  ASSERT_EQ(solved.success()->rooms.size(), 1u);
  EXPECT_EQ(solved.success()->rooms[0], living_room());
  EXPECT_TRUE(solved.success()->flights.empty());
  EXPECT_EQ(words_of(job, solved.success()->rooms[0]),
            (std::vector<std::string>{
                "Wall behind 14'0: 4\" thick, assumed",
                "Door 1 (VP): carpet stops flush at the wall (one number on that wall)",
                "Door 2: 3'0 wide, assumed (no width measured)",
                "8'0 is an estimate (ISH): check it on site"}));
  // Widths are asked for with the measured opening and the room written out above. Door 1 has its
  // own 2'8 (512); door 2 has none, so its 576 comes from the assumption for index 1.
  const job::Room& room = job.sections[0].rooms[0];
  EXPECT_EQ(opening_width((*room.openings)[0], living_room(), 0), 512);
  EXPECT_EQ(opening_width((*room.openings)[1], living_room(), 1), 576);
}

TEST(MeasuredJobs, KitchenWhoseNumbersDisagreeByThreeQuarters) {
  const job::Job job = test_data::solve_job_of({test_data::kitchen_section()});
  const SolvedJob solved = solve_job(job, job::default_settings);
  ASSERT_FALSE(solved.solved());
  const auto& problems = solved.failure()->problems;
  ASSERT_EQ(problems.size(), 1u);
  // Both marks are named with their own values: 12'0 is 2304, and 3/4" more is 12 sixteenths, so
  // 2316. Corner index 2 is told as corner 3.
  EXPECT_EQ(problems[0], (SolveProblem{problem::CornerMismatch{
                             "S2", "Kitchen", 2, job::Axis::x, {{"X1", 2304}, {"X2", 2316}}}}));
  EXPECT_EQ(solve_problem_text(problems[0]),
            "Kitchen, corner 3: the measured numbers don't meet left-right: 12'0 vs 12'0 3/4.");
  // The built-in settings change nothing here.
  EXPECT_EQ(solve_job(job, job::ResolvedSettings{}), solved);
}

TEST(MeasuredJobs, HallWithStairs) {
  const job::Job job = test_data::solve_job_of({test_data::hall_section()});
  const SolvedJob solved = solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.solved());
  EXPECT_EQ(solved.success()->rooms, std::vector<SolvedRoom>{hall()});
  EXPECT_EQ(solved.success()->flights, std::vector<SolvedFlight>{solved_stairs()});
  EXPECT_EQ(
      words_of(job, hall()),
      (std::vector<std::string>{"Door 1: 3'0 wide, assumed (no width measured)",
                                "Door 1: carpet runs 4\" into the doorway (no edge written)"}));
  EXPECT_EQ(flight_steps_text(solved_stairs()), "13 steps + top riser 0'7 1/2");
  // The flights can also be had without the rooms, and must match those of the full solve.
  EXPECT_EQ(solved_flights(job, job::default_settings), std::vector<SolvedFlight>{solved_stairs()});
}

TEST(MeasuredJobs, TheWholeHouse) {
  const job::Job house =
      test_data::solve_job_of({test_data::living_room_section(), test_data::hall_section()});
  EXPECT_EQ(solve_job(house, job::default_settings),
            (SolvedJob{SolveSuccess{{living_room(), hall()}, {solved_stairs()}}}));

  // With the kitchen in, only the kitchen's problem comes back.
  const job::Job with_kitchen = test_data::solve_job_of(
      {test_data::living_room_section(), test_data::kitchen_section(), test_data::hall_section()});
  // One bad room costs the whole result: the living room and hall would solve, yet the answer
  // holds problems and no rooms.
  const SolvedJob solved = solve_job(with_kitchen, job::default_settings);
  ASSERT_FALSE(solved.solved());
  ASSERT_EQ(solved.failure()->problems.size(), 1u);
  EXPECT_EQ(solved.failure()->problems[0].kind(), 1u);
}

TEST(MeasuredJobs, ThirtyRoomsSolveLikeOne) {
  const job::Job job = test_data::many_rooms_job(30);
  const SolvedJob solved = solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.solved());
  ASSERT_EQ(solved.success()->rooms.size(), 30u);
  // Three fields tell the last room from the first. Everything else, areas and assumptions
  // included, has to come out the same, so nothing may leak from one section into the next.
  SolvedRoom last = living_room();
  last.section = "S30";
  last.name = "Room 30";
  last.id = "R30";
  EXPECT_EQ(solved.success()->rooms.back(), last);
}

}  // namespace
}  // namespace plyfold::solve
