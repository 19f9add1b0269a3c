#include "plan/rebuild/placing.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rooms/place_group.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using namespace recompute_fixtures;
using geom::PlanPoint;

class PlanPlacing : public ::testing::Test {
 protected:
  void SetUp() override { clear_centre_memo(); }
};

const PlanGroup* group_of(const Plan& plan, std::string_view room) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& r : group.rooms) {
      if (r.id == room) return &group;
    }
  }
  return nullptr;
}

const PlanRoom& room_of(const Plan& plan, std::string_view room) {
  const PlanGroup* group = group_of(plan, room);
  EXPECT_NE(group, nullptr) << room;
  static const PlanRoom none;
  return group ? group->rooms.front() : none;
}

PlanPoint least_corner(const PlanRoom& room) {
  std::optional<geom::PlanBox> box;
  geom::widen_box(box, room.outline);
  return box ? PlanPoint{box->min_x, box->min_y} : PlanPoint{};
}

job::Placement anchored_at(std::string section, std::string origin) {
  job::Placement placement;
  placement.frame = job::OriginId{std::move(section), std::move(origin)};
  return placement;
}

TEST_F(PlanPlacing, WithoutAPlacementEverythingGoesInRowsFromTheOrigin) {
  // The start point grows up, so the anchor's rooms lie above it and the
  // rows move them down by their depth.
  job::Section first = row_section("S1", "A");
  first.origins[0].grows_y = job::GrowsY::up;
  first.flights = std::vector<job::Flight>{hall_flight()};
  const Plan plan = plan_of(job_of({first, row_section("S2", "B")}));

  EXPECT_EQ(plan.centre, (PlanPoint{0, 2304}));
  EXPECT_EQ(least_corner(room_of(plan, "LS1")), (PlanPoint{0, 0}));
  const PlanGroup* living = group_of(plan, "LS1");
  ASSERT_NE(living, nullptr);
  EXPECT_EQ(living->start_point.at, plan.centre);
  // The second section and the flight stand in the rows, clear of the
  // first: stacked 8 feet below it (a row of three would be too wide).
  EXPECT_EQ(least_corner(room_of(plan, "LS2")), (PlanPoint{0, 2304 + 1536}));
  const PlanGroup* flight = group_of(plan, "ST1");
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->kind, PlanGroupKind::unplaced);
}

TEST_F(PlanPlacing, ASectionOfThreeRoomsGivesThreeGroups) {
  job::Job job = job_of({row_section()});
  const Plan unplaced = plan_of(job);
  ASSERT_EQ(unplaced.groups.size(), 3u);
  const bool hidden[] = {false, true, true};
  for (std::size_t g = 0; g < 3; ++g) {
    const PlanGroup& group = unplaced.groups[g];
    EXPECT_EQ(group.name, "Start A");
    EXPECT_EQ(group.section_id, "S1");
    EXPECT_EQ(group.source_id, "A");
    EXPECT_EQ(group.kind, PlanGroupKind::anchor);
    EXPECT_EQ(group.start_hidden, hidden[g]) << g;
    ASSERT_TRUE(group.own_placement.has_value());
    EXPECT_EQ(group.own_placement->room_id, group.rooms[0].id);
    EXPECT_EQ(group.bounds, group_box(group).value());
  }

  // A saved spot moves the dining room by itself, 5'0 right and 2'0 up.
  job::Placement placement = anchored_at("S1", "A");
  placement.rooms = {job::PlacedRoom{"DS1", "5'0", "2'0", 0}};
  job.placement = placement;
  const Plan placed = plan_of(job);
  EXPECT_EQ(least_corner(room_of(placed, "DS1")), (PlanPoint{1984 + 960, -384}));
  EXPECT_EQ(least_corner(room_of(placed, "LS1")), (PlanPoint{0, 0}));
  const PlanGroup* dining = group_of(placed, "DS1");
  ASSERT_NE(dining, nullptr);
  EXPECT_EQ(dining->own_placement->saved, (PlanPoint{960, -384}));
}

TEST_F(PlanPlacing, AMeasuredFlightIsPlacedByItsOwnSpot) {
  job::Section section = row_section();
  section.flights = std::vector<job::Flight>{hall_flight()};
  job::Job job = job_of({section});
  const Plan unplaced = plan_of(job);
  ASSERT_NE(group_of(unplaced, "ST1"), nullptr);
  EXPECT_EQ(group_of(unplaced, "ST1")->kind, PlanGroupKind::unplaced);

  job::Placement placement = anchored_at("S1", "A");
  placement.rooms = {job::PlacedRoom{"ST1", "40'0", "-3'0", 0}};
  job.placement = placement;
  const Plan placed = plan_of(job);
  const PlanGroup* flight = group_of(placed, "ST1");
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->kind, PlanGroupKind::stairs);
  // Its least corner lands on the spot, counted from the plan's centre with
  // y upwards; no row moves it.
  EXPECT_EQ(least_corner(flight->rooms[0]), (PlanPoint{7680, 576}));
}

// Section S2 is not placed; where it would stand in rows is below S1.
job::Job two_sections_placed() {
  job::Job job = job_of({row_section("S1", "A"), row_section("S2", "B")});
  job.placement = anchored_at("S1", "A");
  return job;
}

TEST_F(PlanPlacing, AnUnplacedSectionKeepsItsPlaceInTheRowsWhenItIsFree) {
  const Plan plan = plan_of(two_sections_placed());
  EXPECT_EQ(plan.centre, (PlanPoint{0, 0}));
  EXPECT_EQ(least_corner(room_of(plan, "LS2")), (PlanPoint{0, 3840}));
  EXPECT_EQ(group_of(plan, "LS2")->kind, PlanGroupKind::unplaced);
}

TEST_F(PlanPlacing, AnUnplacedSectionThatWouldLandOnAPlacedRoomGoesToTheRight) {
  job::Job job = two_sections_placed();
  // The kitchen moved down onto the spot where S2's kitchen would stand.
  job.placement->rooms = {job::PlacedRoom{"KS1", "0'0", "-20'0", 0}};
  const Plan plan = plan_of(job);
  EXPECT_EQ(least_corner(room_of(plan, "KS1")), (PlanPoint{3968, 3840}));
  // 6 feet right of everything placed, level with its top.
  EXPECT_EQ(least_corner(room_of(plan, "LS2")), (PlanPoint{5888 + 1152, 0}));
  EXPECT_EQ(least_corner(room_of(plan, "KS2")), (PlanPoint{5888 + 1152 + 3968, 0}));
}

TEST_F(PlanPlacing, AnUnplacedSectionIsSizedFromItsRoomsNotFromItsBounds) {
  // S2 grows left and up: its rooms lie left of and above its start point,
  // so its box does not start at (0, 0) before it is placed.
  job::Job job = two_sections_placed();
  job.sections[1].origins[0].grows_x = job::GrowsX::left;
  job.sections[1].origins[0].grows_y = job::GrowsY::up;
  const Plan plan = plan_of(job);
  // The kitchen, the westmost room, takes the row's corner.
  EXPECT_EQ(least_corner(room_of(plan, "KS2")), (PlanPoint{0, 3840}));
  EXPECT_EQ(least_corner(room_of(plan, "LS2")), (PlanPoint{3968, 3840}));
}

TEST_F(PlanPlacing, APlacedSectionTurnsWithItsMarks) {
  job::Job job = two_sections_placed();
  job.placement->origins = {placed_origin("S2", "B", "50'0", "0'0", 90)};
  const Plan plan = plan_of(job);
  const PlanGroup* living = group_of(plan, "LS2");
  ASSERT_NE(living, nullptr);
  EXPECT_EQ(living->kind, PlanGroupKind::placed);
  // Turned a quarter about its start point, which lands 50'0 right: the
  // east wall now runs across at y = 10'0.
  const PlanRoom& room = living->rooms[0];
  EXPECT_EQ(room.outline[1], (PlanPoint{9600, 1920}));
  EXPECT_EQ(room.outline[2], (PlanPoint{9600 - 2304, 1920}));
  const PlanMark* x1 = nullptr;
  for (const PlanMark& mark : living->marks) {
    if (mark.id == "X1") x1 = &mark;
  }
  ASSERT_NE(x1, nullptr);
  EXPECT_EQ(x1->axis, job::Axis::y);
  EXPECT_EQ(x1->coordinate, 1920);
  // Still found on its wall.
  EXPECT_EQ(x1->drawing.kind, 1);
  EXPECT_EQ(x1->drawing.first, room.outline[1]);
  EXPECT_EQ(x1->drawing.second, room.outline[2]);
}

TEST_F(PlanPlacing, AChangedNumberDoesNotMoveTheCentre) {
  job::Job job = two_sections_placed();
  job.sections[0].origins[0].grows_y = job::GrowsY::up;
  const Plan before = plan_of(job);
  EXPECT_EQ(before.centre, (PlanPoint{0, 2304}));
  // A foot deeper: the rooms reach higher, but the plan stays put.
  job.overrides = std::vector<job::Override>{{"S1", "Y1", "13'0"}};
  const Plan after = plan_of(job);
  EXPECT_EQ(after.centre, before.centre);
  EXPECT_EQ(least_corner(room_of(after, "LS1")), (PlanPoint{0, 2304 - 2496}));
  // The memo answers the same as working it out afresh.
  EXPECT_EQ(plan_of(job), after);
}

TEST_F(PlanPlacing, RoomsOfASectionTheSolveDoesNotMatchAreLeftOut) {
  const job::Job job = job_of({row_section("S1", "A"), row_section("S2", "B")});
  // Solved before the kitchen of S1 was added: one room fewer.
  job::Job older = job;
  older.sections[0].rooms.pop_back();
  const solve::SolveSuccess stale = solved_of(older);
  ASSERT_EQ(stale.rooms.size(), 5u);

  const Plan plan = recompute_plan(job, stale, std::nullopt, job::default_settings);
  EXPECT_EQ(group_of(plan, "LS1"), nullptr);
  EXPECT_EQ(group_of(plan, "KS1"), nullptr);
  // S2's rooms keep their own shapes and places: paired by position, the
  // kitchen of S1 would have taken S2's living room and S2's kitchen would
  // be missing.
  const PlanRoom& living = room_of(plan, "LS2");
  const PlanRoom& kitchen = room_of(plan, "KS2");
  EXPECT_EQ(living.name, "Front room");
  EXPECT_EQ(least_corner(room_of(plan, "DS2")).x - least_corner(living).x, 1984);
  EXPECT_EQ(least_corner(kitchen).x - least_corner(living).x, 3968);
}

// Jobs of two sections with numbers, growth, turns and changed numbers
// drawn from one seed.
job::Job seeded_job(std::mt19937& random) {
  std::uniform_int_distribution<int> feet(8, 16);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> turn(0, 3);
  job::Job job = job_of({row_section("S1", "A"), row_section("S2", "B")});
  for (job::Section& section : job.sections) {
    section.marks[5].value = std::to_string(feet(random)) + "'0";
    if (coin(random)) section.origins[0].grows_x = job::GrowsX::left;
    if (coin(random)) section.origins[0].grows_y = job::GrowsY::up;
  }
  if (coin(random)) {
    job::Placement placement = anchored_at("S1", "A");
    if (coin(random)) {
      placement.origins = {placed_origin("S2", "B", std::to_string(feet(random) * 3) + "'0",
                                         "-" + std::to_string(feet(random)) + "'0",
                                         static_cast<std::uint16_t>(turn(random) * 90))};
    }
    job.placement = placement;
  }
  if (coin(random)) {
    job.overrides = std::vector<job::Override>{{"S1", "Y1", std::to_string(feet(random)) + "'6"}};
  }
  return job;
}

TEST_F(PlanPlacing, TheMemoGivesTheSamePlansAsNoMemo) {
  constexpr unsigned seed = 20261216;
  std::mt19937 random(seed);
  for (int i = 0; i < 24; ++i) {
    const job::Job job = seeded_job(random);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", job " << i);
    const solve::SolveSuccess solved = solved_of(job);
    const Plan warm = recompute_plan(job, solved, std::nullopt, job::default_settings);
    const Plan again = recompute_plan(job, solved, std::nullopt, job::default_settings);
    clear_centre_memo();
    const Plan cold = recompute_plan(job, solved, std::nullopt, job::default_settings);
    EXPECT_EQ(warm, cold);
    EXPECT_EQ(again, cold);
  }
}

}  // namespace
}  // namespace plyfold::plan
