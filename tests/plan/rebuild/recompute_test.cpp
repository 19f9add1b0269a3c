/*
 * Checks what a plan holds once it is recomputed from a job, a solve and the settings: grouped
 * rooms, marks, totals, stairs rows and the lists of carpet-off and hard-surface areas. Many tests
 * take a small fixture job, change its layout, drawn rooms or settings and pass it to plan_of,
 * which solves it and then recomputes. Tests that pick a merge, or use the solve of another job,
 * call recompute_plan themselves. Lengths are whole sixteenths of an inch, so a foot is 192, and
 * areas are whole hundredths of a square foot, so 12000 is 120.00.
 */
#include "plan/rebuild/recompute.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/section_groups.hpp"
#include "plan/rebuild/totals.hpp"
#include "plan/rooms/doors_between.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using namespace recompute_fixtures;

class PlanRecompute : public ::testing::Test {
 protected:
  // The memo lives outside the job and the plan, so it would carry over from one test to the next
  // in the same run. Clearing it first keeps a result from depending on the order of the tests.
  void SetUp() override { clear_centre_memo(); }
};

// Walks the groups in order and the rooms within them without sorting, so comparing the result
// with a list checks the plan's order as well as its contents.
std::vector<std::string> room_ids(const Plan& plan) {
  std::vector<std::string> ids;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) ids.push_back(room.id);
  }
  return ids;
}

// The job has rooms LS1, DS1 and KS1 and the measured flight ST1. The flights list is filled here
// because a test below reaches into it without checking that it is set.
job::Job section_and_flight() {
  job::Section section = row_section();
  section.flights = std::vector<job::Flight>{hall_flight()};
  return job_of({section});
}

// The solve handed in is a default one with nothing in it. The plan must still come out complete,
// with its texts worded for zero and not left blank.
TEST_F(PlanRecompute, AnEmptyJobGivesAnEmptyPlan) {
  const Plan plan = recompute_plan(job::Job{}, {}, std::nullopt, job::default_settings);
  EXPECT_TRUE(plan.groups.empty());
  EXPECT_TRUE(plan.plan_problems.empty());
  EXPECT_TRUE(plan.drawn_problems.empty());
  EXPECT_TRUE(plan.merge_results.empty());
  EXPECT_TRUE(plan.stairs_rows.empty());
  EXPECT_TRUE(plan.flight_areas.empty());
  EXPECT_TRUE(plan.carpet_off.empty());
  EXPECT_TRUE(plan.hard_surface.empty());
  EXPECT_TRUE(plan.numbered.empty());
  EXPECT_TRUE(plan.extra_rows.empty());
  EXPECT_FALSE(plan.focus_merge.has_value());
  EXPECT_EQ(plan.total_sf_text, "0.00");
  EXPECT_EQ(plan.total_perimeter_text, "0'0");
  EXPECT_EQ(plan.total_base_text, "0'0");
  EXPECT_EQ(plan.carpeted_sf, 0);
  EXPECT_EQ(plan.carpet_off_sf, 0);
  EXPECT_EQ(plan.centre, (geom::PlanPoint{0, 0}));
  // 64 sixteenths are 4 inches, the same as the gap between the fixture's rooms, from 10'0 to
  // 10'4.
  EXPECT_EQ(plan.wall_thickness, 64);
  EXPECT_TRUE(plan.carpet_on);
}

TEST_F(PlanRecompute, TheSectionsRoomsAndTheirTotals) {
  const Plan plan = plan_of(job_of({row_section()}));
  EXPECT_EQ(room_ids(plan), (std::vector<std::string>{"LS1", "DS1", "KS1"}));
  // Three rooms of 10'0 by 12'0: 120 square feet and 44'0 of wall each; the
  // 3'0 door between the first two comes off both rooms' wall base.
  EXPECT_EQ(plan.total_sf_text, "360.00");
  EXPECT_EQ(plan.total_perimeter_text, "132'0");
  EXPECT_EQ(plan.total_base_text, "126'0");
  // With no layout nothing takes a room off carpet, so the whole 360.00 square feet count as
  // carpeted.
  EXPECT_EQ(plan.carpeted_sf, 36000);
  EXPECT_TRUE(plan.plan_problems.empty());
}

struct NumberedCase {
  const char* what;
  std::vector<job::Product> products;
  std::vector<job::RoomLayout> rooms;
  // Room id and product number. The number is the product's place in the whole list counted from
  // zero, not its place within its kind: Tile is the third product but the second hard surface,
  // and gives 2.
  std::vector<std::pair<std::string, std::size_t>> numbered;
};

// A room on the first product of its kind gets no number, so LS1 on Oak is missing from the third
// case although Oak stands at place 1 in the list. Rooms without a layout entry get none either.
TEST_F(PlanRecompute, ProductNumbersOfRoomsNotOnTheFirstProductOfItsKind) {
  using job::ProductKind;
  const auto on = [](std::string room, std::string product) {
    job::RoomLayout entry = room_layout(std::move(room));
    entry.product = std::move(product);
    return entry;
  };
  // The kitchen names the second carpet but has its carpet turned off, so it must stay out of the
  // numbers while the dining room on the same product is in them.
  job::RoomLayout off = on("KS1", "Grey");
  off.carpet = false;
  const NumberedCase cases[] = {
      {"one product numbers nothing",
       {product("Beige", ProductKind::roll)},
       {on("DS1", "Beige")},
       {}},
      {"two carpets: only the carpeted rooms on the second",
       {product("Beige", ProductKind::roll), product("Grey", ProductKind::roll)},
       {on("DS1", "Grey"), off},
       {{"DS1", 1}}},
      {"hard surfaces after the first of theirs",
       {product("Beige", ProductKind::roll), product("Oak", ProductKind::boxed),
        product("Tile", ProductKind::boxed)},
       {on("LS1", "Oak"), on("DS1", "Tile"), on("ST1", "Tile")},
       {{"DS1", 2}, {"ST1", 2}}},
  };
  for (const NumberedCase& c : cases) {
    job::Job job = section_and_flight();
    job::Layout layout;
    layout.products = c.products;
    layout.rooms = c.rooms;
    job.layout = layout;
    // The whole list is compared, so an extra room or another order fails the case too.
    EXPECT_EQ(plan_of(job).numbered, c.numbered) << c.what;
  }
}

// Three states are told apart: no layout and a layout that says nothing about carpet both leave it
// on, and only an explicit false turns it off.
TEST_F(PlanRecompute, TheCarpetSwitchOfTheLayout) {
  job::Job job = section_and_flight();
  EXPECT_TRUE(plan_of(job).carpet_on);
  job.layout = job::Layout{};
  EXPECT_TRUE(plan_of(job).carpet_on);
  job.layout->carpet = false;
  const Plan off = plan_of(job);
  EXPECT_FALSE(off.carpet_on);
  // With no carpet at all every room and the flight are listed.
  EXPECT_EQ(off.carpet_off, (std::vector<std::string>{"LS1", "DS1", "KS1", "ST1"}));
  // All 399.00 square feet, the rooms' 360 and the flight's 39, are now carpet-off, which leaves
  // nothing carpeted.
  EXPECT_EQ(off.carpeted_sf, 0);
}

TEST_F(PlanRecompute, AMeasuredFlightWithoutCarpetIsListedAfterTheRooms) {
  job::Job job = section_and_flight();
  job::Layout layout;
  job::RoomLayout flight = room_layout("ST1");
  flight.carpet = false;
  job::RoomLayout kitchen = room_layout("KS1");
  kitchen.carpet = false;
  // The flight is put before the kitchen on purpose: the list expected below has the room first,
  // so its order can't come from the layout's entries.
  layout.rooms = {flight, kitchen};
  job.layout = layout;
  const Plan plan = plan_of(job);
  EXPECT_EQ(plan.carpet_off, (std::vector<std::string>{"KS1", "ST1"}));
  // The kitchen's 120 square feet and the flight's 39 (13 steps of a foot,
  // 3'0 wide).
  EXPECT_EQ(plan.carpet_off_sf, 12000 + 3900);
  EXPECT_EQ(plan.total_sf_text, "399.00");
  // What is left is 240.00 square feet, the living and dining rooms at 120 each.
  EXPECT_EQ(plan.carpeted_sf, 39900 - 15900);
  // The flight is no room of the totals.
  EXPECT_EQ(plan.total_perimeter_text, "132'0");
  EXPECT_EQ(plan.total_base_text, "126'0");
}

// The negative cases guard the sign: -5 / 100 is 0 in whole numbers, so a sign taken from the
// whole part would be lost. The smallest 64-bit value is there because its positive counterpart
// does not fit the type, so it can't simply be negated.
TEST_F(PlanRecompute, HundredthsAreWordedWithTwoDigits) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0.00"},
      {5, "0.05"},
      {1234, "12.34"},
      {100, "1.00"},
      {-5, "-0.05"},
      {-1234, "-12.34"},
      {std::numeric_limits<std::int64_t>::max(), "92233720368547758.07"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const auto& [hundredths, text] : cases) EXPECT_EQ(hundredths_text(hundredths), text);
}

TEST_F(PlanRecompute, StairsRowsAndTheFlightsAreas) {
  job::Job job = section_and_flight();
  job.drawn = std::vector<job::DrawnRoom>{drawn_stairs()};
  const Plan plan = plan_of(job);
  // The measured flight: 13 steps cut at the 21-inch step cut, 3'0 wide, so
  // 3'0 by 13 x 1'9 = 22'9 is 68.25 square feet. The drawn flight: 12 steps
  // of 10 + 7 inches, 17 inches each under the 21-inch threshold.
  EXPECT_EQ(plan.stairs_rows, (std::vector<std::string>{
                                  "ST1: width 3'0, 13 steps, cut 3'0 x 1'9 = 68.25 SF",
                                  "Back stairs: width 3'0, 12 steps, cut 3'0 x 21'0 = 63.00 SF"}));
  // Only the measured flight has an entry here; the drawn one is counted through its plan room. A
  // step counts as a foot deep whatever its tread: 13 x 1'0 x 3'0 is 39, and the drawn flight's 12
  // steps give 36, where 10-inch treads would give 30.
  EXPECT_EQ(plan.flight_areas,
            (std::vector<std::pair<std::string, std::string>>{{"ST1", "39.00 SF"}}));
  // The rooms, the drawn flight's 36 square feet of steps and the measured
  // flight's 39.
  EXPECT_EQ(plan.total_sf_text, "435.00");
  // Flights have no walls to count: the rooms' 3 x 44'0 and their base less
  // the door between the first two.
  EXPECT_EQ(plan.total_perimeter_text, "132'0");
  EXPECT_EQ(plan.total_base_text, "126'0");
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      // Plain rooms carry no stairs, so the optional is tested before it is read.
      if (room.stairs) {
        EXPECT_EQ(room.stairs->cut_step, job::default_settings.cut_step) << room.id;
      }
    }
  }
}

TEST_F(PlanRecompute, TheCutStepRoundsTheMeasuredFlightsStep) {
  job::Job job = section_and_flight();
  job.sections[0].flights->front().step = "1'10";
  job::ResolvedSettings settings = job::default_settings;
  // 96 sixteenths are 6 inches.
  settings.cut_step = 96;
  const Plan plan = plan_of(job, settings);
  // 1'10 is 22 inches, up to the next 6 inches: 2'0. The cut area uses the
  // flight's own step.
  ASSERT_FALSE(plan.stairs_rows.empty());
  // The text shows the rounded 2'0, but the area comes from the typed 22 inches: 13 x 22 is 286
  // inches, or 23'10, and by 3'0 that is 71.50. With the rounded step it would be 78.00.
  EXPECT_EQ(plan.stairs_rows[0], "ST1: width 3'0, 13 steps, cut 3'0 x 2'0 = 71.50 SF");
}

TEST_F(PlanRecompute, HardSurfaceListsRoomsThenFlights) {
  using job::ProductKind;
  job::Job job = section_and_flight();
  job::Layout layout;
  layout.products = {product("Beige", ProductKind::roll), product("Oak", ProductKind::boxed)};
  job::RoomLayout dining = room_layout("DS1");
  dining.product = "Oak";
  job::RoomLayout flight = room_layout("ST1");
  flight.product = "Oak";
  flight.lay = job::Axis::y;
  // Again the flight goes in first, so that rooms before flights in the result is the plan's own
  // order. It also makes rooms[0] the flight's entry, which the steps at the end of the test
  // change and erase.
  layout.rooms = {flight, dining};
  job.layout = layout;

  const Plan plan = plan_of(job);
  ASSERT_EQ(plan.hard_surface.size(), 2u);
  EXPECT_EQ(plan.hard_surface[0].room_id, "DS1");
  EXPECT_EQ(plan.hard_surface[0].area_hundredths, 12000);
  EXPECT_EQ(plan.hard_surface[1], (HardSurfaceEntry{"ST1", "ST1", true, 13, 1, 0, 0, false,
                                                    job::Axis::y, std::nullopt, 255}));
  // Hard surface gets no carpet.
  EXPECT_EQ(plan.carpet_off, (std::vector<std::string>{"DS1", "ST1"}));

  // A flight with no lay direction typed must report none, and not fall back to an axis.
  job.layout->rooms[0].lay.reset();
  EXPECT_EQ(plan_of(job).hard_surface[1].lay_direction, std::nullopt);
  // Without its entry the flight is back on the first product, a carpet, so only the dining room
  // remains on hard surface.
  job.layout->rooms.erase(job.layout->rooms.begin());
  EXPECT_EQ(plan_of(job).hard_surface.size(), 1u);
}

// The same rooms are tried with the second section left unplaced and then placed and turned by 90,
// since neither the grouping nor the door links may depend on a placement.
TEST_F(PlanRecompute, EveryGroupHoldsOneRoomAndLinkingAgainChangesNothing) {
  job::Job unplaced = section_and_flight();
  unplaced.sections.push_back(row_section("S2", "B"));
  unplaced.drawn = two_drawn_rooms();
  job::Job placed = unplaced;
  job::Placement placement;
  placement.frame = job::OriginId{"S1", "A"};
  placement.origins = {placed_origin("S2", "B", "0'0", "-20'0", 90)};
  placed.placement = placement;
  for (const job::Job& job : {unplaced, placed}) {
    const Plan plan = plan_of(job);
    // Four groups from S1, its three rooms and the flight, three from S2 and two drawn rooms.
    ASSERT_EQ(plan.groups.size(), 9u);
    for (const PlanGroup& group : plan.groups) EXPECT_EQ(group.rooms.size(), 1u) << group.name;
    std::vector<PlanGroup> again = plan.groups;
    // The plan's groups were already linked when it was built, so a second pass over a copy must
    // leave it equal. Links added twice would show up here.
    link_doors_between_rooms(again, plan.wall_thickness);
    EXPECT_EQ(again, plan.groups);
  }
}

TEST_F(PlanRecompute, DrawnRoomsThatDoNotSolveAreListed) {
  std::vector<job::DrawnRoom> drawn = two_drawn_rooms();
  // Breaks one corner of the study, D2. That room alone drops out; the den and the measured rooms
  // must stay.
  drawn[1].corners[2].x = "nowhere";
  const Plan plan = plan_of(job_of({row_section()}, drawn));
  EXPECT_EQ(room_ids(plan), (std::vector<std::string>{"LS1", "DS1", "KS1", "D1"}));
  EXPECT_FALSE(plan.drawn_problems.empty());
}

TEST_F(PlanRecompute, TheFocusMergeUnitesItsParts) {
  job::Job job = job_of({}, two_drawn_rooms());
  job.merges = std::vector<job::Merge>{job::Merge{"M1", "Both", {"D1", "D2"}, std::nullopt}};
  const solve::SolveSuccess solved = solved_of(job);
  EXPECT_FALSE(recompute_plan(job, solved, std::nullopt, job::default_settings).focus_merge);
  // An id that matches no merge gives no focus merge, just like passing none at all.
  EXPECT_FALSE(recompute_plan(job, solved, "M9", job::default_settings).focus_merge);
  const Plan plan = recompute_plan(job, solved, "M1", job::default_settings);
  ASSERT_TRUE(plan.focus_merge.has_value());
  EXPECT_EQ(plan.focus_merge->merge_id, "M1");
  EXPECT_EQ(plan.focus_merge->name, "Both");
  EXPECT_EQ(plan.focus_merge->part_ids, (std::vector<std::string>{"D1", "D2"}));
  // The den and the study stand apart: they do not unite, so no outline.
  EXPECT_TRUE(plan.focus_merge->floor.empty());
}

struct MarkCase {
  const char* what;
  job::Mark mark;
  std::optional<std::string> text;  // none: left out
  std::int64_t coordinate;
  // The numbers are not a ranking. When several things hold for one mark, the cases give this
  // order: changed 5, filled in 4, transition 1, on a wall 2, about 3, and 0 when none applies. So
  // a mark both on a wall and about is 2, not 3.
  std::uint8_t mark_class;
};

// The id is fixed at M1, which the override at the end of the marks test relies on to find its
// mark.
job::Mark mark_of(std::string value, job::Axis axis = job::Axis::x, std::string origin = "A") {
  return test_data::solve_mark("M1", std::move(value), std::move(origin), axis);
}

TEST_F(PlanRecompute, MeasuredMarksAsThePlanShowsThem) {
  std::vector<MarkCase> cases;
  cases.push_back({"as typed", mark_of("10'0 1/4"), "10'0 1/4", 1924, 0});
  job::Mark filled = mark_of("10'0 1/4");
  filled.filled = "from the other room";
  // Only the text drops the quarter inch. The coordinate keeps it: 120 1/4 inches x 16 is 1924,
  // where 10'0 alone would be 1920.
  cases.push_back({"filled in: whole inches", filled, "10'0", 1924, 4});
  job::Mark about = mark_of("8'0");
  about.approx = true;
  cases.push_back({"about", about, "8'0 ISH", 1536, 3});
  job::Mark on_wall = about;
  on_wall.on = true;
  cases.push_back({"on a wall and about", on_wall, "8'0 on ISH", 1536, 2});
  job::Mark edge = mark_of("12'6", job::Axis::y);
  edge.transition = true;
  edge.to = "VP";
  edge.on = true;
  cases.push_back({"a transition to vinyl", edge, "12'6 VP on", 2400, 1});
  job::Mark filled_edge = edge;
  filled_edge.filled = "";
  cases.push_back({"filled wins over transition", filled_edge, "12'6 VP on", 2400, 4});
  // Start point B grows left and up, so a typed 2'0, 384 sixteenths, lands on the negative side of
  // both axes.
  cases.push_back({"growing left", mark_of("2'0", job::Axis::x, "B"), "2'0", -384, 0});
  cases.push_back({"growing up", mark_of("2'0", job::Axis::y, "B"), "2'0", -384, 0});
  cases.push_back(
      {"an unknown start point grows", mark_of("2'0", job::Axis::y, "Z"), "2'0", 384, 0});
  // A value that can't be read gives no mark at all, so the coordinate and class of this row are
  // never compared.
  cases.push_back({"not a length", mark_of("ten feet"), std::nullopt, 0, 0});

  job::Job job;
  job::Section section;
  section.id = "S1";
  section.origins = {test_data::solve_origin("A"),
                     test_data::solve_origin("B", job::GrowsX::left, job::GrowsY::up)};
  for (const MarkCase& c : cases) {
    const std::optional<PlanMark> mark = measured_plan_mark(job, section, c.mark);
    ASSERT_EQ(mark.has_value(), c.text.has_value()) << c.what;
    if (!mark) continue;
    const std::string letter = c.mark.axis == job::Axis::x ? "X " : "Y ";
    EXPECT_EQ(mark->id, "M1") << c.what;
    EXPECT_EQ(mark->value, *c.text) << c.what;
    EXPECT_EQ(mark->label, letter + *c.text) << c.what;
    EXPECT_EQ(mark->coordinate, c.coordinate) << c.what;
    EXPECT_EQ(mark->axis, c.mark.axis) << c.what;
    EXPECT_EQ(mark->mark_class, c.mark_class) << c.what;
    // A mark made on its own is not tied to a room yet; its place on a wall is checked in a later
    // test, on a full plan.
    EXPECT_FALSE(mark->room_index.has_value()) << c.what;
    EXPECT_FALSE(mark->drawing.start_mark) << c.what;
  }

  // A changed number outranks every other class.
  job.overrides = std::vector<job::Override>{{"S1", "M1", "9'0"}};
  // The override names section S1 and mark M1, so it applies to this mark, which was class 4 in
  // the table.
  EXPECT_EQ(measured_plan_mark(job, section, filled)->mark_class, 5);
}

TEST_F(PlanRecompute, AMarkThatDoesNotReadIsLeftOutAndTheOthersStay) {
  // Such a job does not solve; the plan is built from its last good solve.
  const job::Job good = job_of({row_section()});
  job::Job job = good;
  job.sections[0].marks.push_back(mark_of("ten feet"));
  // mark_of gives the id M1, so the bad mark gets one of its own that would stand out in the list
  // below.
  job.sections[0].marks.back().id = "X9";
  const Plan plan = recompute_plan(job, solved_of(good), std::nullopt, job::default_settings);
  std::vector<std::string> ids;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanMark& mark : group.marks) ids.push_back(mark.id);
  }
  // Each mark goes with the room it stands on; Y1 is on the first room's
  // south wall, the first of three equal ones.
  EXPECT_EQ(ids, (std::vector<std::string>{"X1", "Y1", "X2", "X3", "X4", "X5"}));
}

TEST_F(PlanRecompute, MarksArePlacedOnTheirRooms) {
  const Plan plan = plan_of(job_of({row_section()}));
  ASSERT_FALSE(plan.groups.empty());
  const PlanGroup& living = plan.groups[0];
  // X1 and Y1, the marks on the living room's walls.
  ASSERT_EQ(living.marks.size(), 2u);
  const MarkDrawing& x1 = living.marks[0].drawing;
  // X1 at 10'0 stands on the living room's east wall.
  EXPECT_EQ(x1.kind, 1);
  EXPECT_EQ(x1.first, (geom::PlanPoint{1920, 0}));
  // The wall runs from the north end at 0 to 12'0, 2304 sixteenths, and the third point is its
  // middle, 1152.
  EXPECT_EQ(x1.second, (geom::PlanPoint{1920, 2304}));
  EXPECT_EQ(x1.third, (geom::PlanPoint{1920, 1152}));
  EXPECT_FALSE(x1.fell_back);
  EXPECT_FALSE(x1.door.has_value());
}

}  // namespace
}  // namespace plyfold::plan
