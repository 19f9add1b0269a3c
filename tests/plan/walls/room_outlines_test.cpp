/*
 * Checks the records copied from a plan's rooms, the comparison of stair riser settings, and the
 * spans that doors and windows take up along a wall. The records and riser settings are compared
 * for equality, so the tests change one thing at a time and look at whether the answer flips. The
 * span tests work on hand-made rooms in whole sixteenths of an inch. There the result depends on
 * direction, rounding and which items are judged to be on the wall.
 */
#include "plan/walls/room_outlines.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/window_fit.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

// Only the start of the den's door varies, so two plans made here differ in nothing else.
job::Job three_drawn_rooms(const char* door_from) {
  std::vector<job::DrawnRoom> drawn = recompute_fixtures::two_drawn_rooms();
  drawn.push_back(recompute_fixtures::drawn_box("D3", "Hall", "40'0", "-40'0", "44'0", "-52'0"));
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = door_from;
  door.width = "3'0";
  drawn[0].doors = std::vector<job::DrawnDoor>{door};
  return recompute_fixtures::job_of({}, std::move(drawn));
}

TEST(RoomOutlineRecords, AMovedDoorChangesOnlyItsRoomsRecord) {
  const auto before = room_outline_records(recompute_fixtures::plan_of(three_drawn_rooms("2'0")));
  const auto after = room_outline_records(recompute_fixtures::plan_of(three_drawn_rooms("5'0")));
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(after.size(), 3u);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].id, after[i].id);
    // Records must be equal for each room except D1; a difference in another room would mean the
    // moved door had leaked into its record.
    EXPECT_EQ(before[i] == after[i], before[i].id != "D1") << before[i].id;
  }
  // The door's width comes off the Less doors figure in both.
  EXPECT_EQ(before[0].less_doors, after[0].less_doors);
  EXPECT_NE(before[0].door_summaries, after[0].door_summaries);
  EXPECT_EQ(before[0].walls.size(), 4u);
  EXPECT_EQ(before[0].name, "Den");
}

TEST(RoomOutlineRecords, CopyTheRoomAsThePlanHoldsIt) {
  const Plan plan = recompute_fixtures::plan_of(three_drawn_rooms("2'0"));
  const auto records = room_outline_records(plan);
  const PlanRoom& den = plan.groups[0].rooms[0];
  // The fields below are compared only once both sides are known to be the same room.
  ASSERT_EQ(records[0].id, den.id);
  EXPECT_EQ(records[0].corners, den.outline);
  EXPECT_EQ(records[0].walls, den.walls);
  EXPECT_EQ(records[0].less_doors_text, den.wall_base_text);
  EXPECT_EQ(records[0].door_summaries, (std::vector<std::string>{door_summary(den.doors[0])}));
  EXPECT_EQ(door_summary(PlanDoor{}), "none");
}

job::Section section_with_flights(std::size_t flights) {
  job::Section section = recompute_fixtures::row_section();
  std::vector<job::Flight> list;
  for (std::size_t i = 0; i < flights; ++i)
    list.push_back(recompute_fixtures::hall_flight("ST" + std::to_string(i)));
  section.flights = list;
  return section;
}

TEST(FlightRiserSettingsEqual, ComparesCountChoiceAndTopRiser) {
  job::Job job = recompute_fixtures::job_of({section_with_flights(2)});
  (*job.sections[0].flights)[1].top_riser = "0'7";
  // The settings are saved once, and each check below changes a fresh copy of the job, so a false
  // answer comes from that one change. Flights gained or lost count as well as edited ones.
  const std::vector<FlightRiser> saved = flight_risers_of(job.sections);
  EXPECT_TRUE(flight_riser_settings_equal(saved, job));

  job::Job gained = job;
  gained.sections[0].flights->push_back(recompute_fixtures::hall_flight("ST9"));
  EXPECT_FALSE(flight_riser_settings_equal(saved, gained));
  job::Job lost = job;
  lost.sections[0].flights->pop_back();
  EXPECT_FALSE(flight_riser_settings_equal(saved, lost));

  job::Job respelled = job;
  (*respelled.sections[0].flights)[1].top_riser = "0'07";  // the same length, another text
  EXPECT_FALSE(flight_riser_settings_equal(saved, respelled));
  job::Job unset = job;
  (*unset.sections[0].flights)[1].top_riser.reset();
  EXPECT_FALSE(flight_riser_settings_equal(saved, unset));
  job::Job added = job;
  (*added.sections[0].flights)[0].add_riser = true;
  EXPECT_FALSE(flight_riser_settings_equal(saved, added));
}

// A wall whose squared length, 68, has the root 8 rounded down: its end
// lies 68 / 8 = 8.5 sixteenths along it, which rounds up to 9.
TEST(SpansOnWall, HalfASixteenthRoundsUp) {
  PlanRoom room;
  PlacedSpan window;
  window.room = "B";
  window.wall_start = {0, 0};
  window.wall_end = {8, 2};
  window.start = {0, 0};
  window.end = {8, 2};
  room.windows = {window};
  // Passing no window key leaves no window out.
  EXPECT_EQ(spans_on_wall(room, PointPair{{0, 0}, {8, 2}}, std::nullopt),
            (std::vector<AlongSpan>{{0, 9}}));
}

TEST(SpansOnWall, ItemsOnTheWallByTheirOwnWallOrTheirEndsAndDoorsFirst) {
  const PointPair wall{{0, 0}, {960, 0}};
  struct Case {
    geom::PlanPoint own_start, own_end, a, b;
    bool on;
  };
  // An item whose own wall is this one, in either direction, is on it even with its ends
  // elsewhere. Otherwise both ends must lie on the wall's line and within its box, so 961 on a
  // wall ending at 960 fails, as does a y of 1.
  const Case cases[] = {
      {{0, 0}, {960, 0}, {5, 7}, {9, 9}, true},        // its own wall is this one
      {{960, 0}, {0, 0}, {5, 7}, {9, 9}, true},        // the other way round
      {{0, 9}, {960, 9}, {100, 0}, {960, 0}, true},    // both ends on the wall
      {{0, 9}, {960, 9}, {100, 0}, {961, 0}, false},   // one end past its box
      {{0, 9}, {960, 9}, {100, 0}, {300, 1}, false},   // one end off its line
      {{0, 0}, {960, 10}, {100, 1}, {300, 3}, false},  // another wall
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item_on_wall(wall, c.own_start, c.own_end, c.a, c.b), c.on) << c.b.x << " " << c.b.y;
  }
  PlanDoor door;
  door.wall_start = {0, 0};
  door.wall_end = {960, 0};
  EXPECT_FALSE(door_span_on_wall(wall, door));  // no span
  door.span = PointPair{{700, 0}, {124, 0}};
  // The span was given from 700 back to 124, but the result runs from low to high along the wall.
  EXPECT_EQ(door_span_on_wall(wall, door), (AlongSpan{124, 700}));
  EXPECT_FALSE(door_span_on_wall(PointPair{{0, 0}, {0, 960}}, door));

  // The doors come first, then the windows but the one left out.
  PlanRoom room;
  PlacedSpan kept;
  kept.room = "R";
  kept.number = 0;
  kept.wall_start = wall.start;
  kept.wall_end = wall.end;
  kept.start = {10, 0};
  kept.end = {50, 0};
  // A copy that differs in number and position, so the number alone must tell the two windows
  // apart when one is left out.
  PlacedSpan skipped = kept;
  skipped.number = 1;
  skipped.start = {60, 0};
  skipped.end = {90, 0};
  room.windows = {kept, skipped};
  room.doors = {door};
  // The window at 10 starts before the door at 124 and still comes second, so the list is not
  // sorted by position and callers cannot count on that.
  EXPECT_EQ(spans_on_wall(room, wall, WindowKey{"R", 1, false}),
            (std::vector<AlongSpan>{{124, 700}, {10, 50}}));
}

}  // namespace
}  // namespace plyfold::plan::walls
