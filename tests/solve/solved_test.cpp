/*
 * Checks that the records holding a solver's result compare by value and that a job carries either
 * a success or a failure. One hand-filled room is the model for the comparison tests and the
 * content of the successful job. Nothing is solved here, so its figures only have to agree with
 * one another.
 */
#include "solve/solved.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::solve {
namespace {

SolvedRoom hall_with_closet() {
  SolvedRoom room;
  room.section = "S";
  room.name = "Hall";
  room.start_point = "A";
  room.outline = {{0, 0}, {1920, 0}, {1920, 2304}, {0, 2304}};
  PlacedCloset closet;
  // 448 wide and 64 deep: the opening fills the gap between the hall's edge at y 2304 and the
  // closet's near edge at y 2368.
  closet.opening = ClosetOpening{448, 64, 448 * 64};
  closet.outline = {{0, 2368}, {576, 2368}, {576, 2752}, {0, 2752}};
  closet.opening_corners = {{64, 2304}, {512, 2304}, {512, 2368}, {64, 2368}};
  closet.floor_area = 576 * 384;
  room.closets = {closet};
  room.on_walls = {{"N1", 0, 1, 1920}};
  room.doorway_runs = {{0, 64}};
  room.assumptions = {assumption::door_width_assumed{0, 576}};
  room.id = "R1";
  room.outline_area = 1920 * 2304;
  room.floor_area = room.outline_area + closet.floor_area + 448 * 64;
  room.perimeter = 2 * (1920 + 2304);
  room.perimeter_less_openings = room.perimeter - 576;
  return room;
}

// Each copy differs from the room in one place, nested and optional fields included. A field left
// out of the comparison would leave its copy equal and fail the loop.
TEST(SolvedRecords, CopiesAreEqualAndEveryFieldCounts) {
  const SolvedRoom room = hall_with_closet();
  EXPECT_EQ(SolvedRoom(room), room);
  std::vector<SolvedRoom> changed(9, room);
  changed[0].start_point.clear();
  changed[1].closets[0].opening.reset();
  changed[2].closets[0].opening_corners[3].y += 1;
  changed[3].on_walls[0].length -= 1;
  changed[4].doorway_runs[0].run = 0;
  changed[5].assumptions[0] = assumption::door_width_assumed{0, 577};
  changed[6].id.reset();
  changed[7].perimeter_less_openings += 1;
  changed[8].closets[0].floor_area = 0;
  for (const auto& other : changed) EXPECT_NE(other, room);
}

TEST(SolvedRecords, FlightsCompareFieldByField) {
  // The figures fit together: 13 times 336 is 4368, and 4368 times 576 is 2'515'968.
  const SolvedFlight flight{"S", "F1", 576, 336, 4368, 2'515'968, 1'437'696, 0, 13, false};
  SolvedFlight other = flight;
  EXPECT_EQ(other, flight);
  other.add_riser = true;
  EXPECT_NE(other, flight);
}

TEST(SolvedJob, EitherEverythingOrOnlyProblems) {
  SolvedJob solved{SolveSuccess{{hall_with_closet()}, {}}};
  EXPECT_TRUE(solved.solved());
  // An assertion, since the checks below dereference the pointer.
  ASSERT_NE(solved.success(), nullptr);
  EXPECT_EQ(solved.failure(), nullptr);
  EXPECT_EQ(solved.success()->rooms.size(), 1u);

  SolvedJob failed{SolveFailure{{too_big_problem("S", "Hall")}}};
  EXPECT_FALSE(failed.solved());
  EXPECT_EQ(failed.success(), nullptr);
  ASSERT_NE(failed.failure(), nullptr);
  EXPECT_EQ(failed.failure()->problems.size(), 1u);
  EXPECT_NE(solved, failed);
  EXPECT_EQ(SolvedJob(failed), failed);
}

}  // namespace
}  // namespace plyfold::solve
