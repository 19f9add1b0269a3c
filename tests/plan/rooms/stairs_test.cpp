/*
 * Checks the parts that stairs rooms are built from: free numbers for new stairs, the step lines
 * and arrow of a box, wall labels, the solved room, and the step-cut texts. A box is four corners
 * in order, where the edge from the first to the second is the first step's edge and the way from
 * the second to the third is the run. plan_stairs_of_box turns that into a PlanStairs, which
 * stairs_solved_room then wraps in a room and the text functions read. Lengths are sixteenths of
 * an inch, and extreme values are expected to saturate, not wrap.
 */
#include "plan/rooms/stairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/checks/placement_read.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solved.hpp"
#include "stairs_fixtures.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using stairs_fixtures::drawn_room;
using stairs_fixtures::flight_facts;
using stairs_fixtures::job_with_section;
using stairs_fixtures::layout_entry;

// A room without an id is keyed by its name, while named is the text shown in place of the name.
// The id tests need all three, since each can take a number.
job::Room measured_room(std::optional<std::string> id, std::string name,
                        std::optional<std::string> named) {
  job::Room room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.named = std::move(named);
  return room;
}

job::Flight flight_of(std::string id) {
  job::Flight flight;
  flight.id = std::move(id);
  return flight;
}

// --- ids and names -------------------------------------------------------

struct IdCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture; whatever a case needs
  // has to be built inside its own body.
  void (*set_up)(job::Job&);
  std::uint64_t expected;
};

// The answer is the lowest number from 1 up for which both the id "S" and the name "Stairs" with
// that number are free. One clash in either form rules the number out for both. The comparison is
// exact, so "s1" and "stairs 1" leave 1 free.
TEST(PlanStairsIds, NextStairsIdSkipsEveryTakenIdAndName) {
  const IdCase cases[] = {
      {"empty job", [](job::Job&) {}, 1},
      {"drawn room id S1", [](job::Job& j) { j.drawn = std::vector{drawn_room("S1", "Hall")}; }, 2},
      {"drawn room named S1", [](job::Job& j) { j.drawn = std::vector{drawn_room("D1", "S1")}; },
       2},
      {"drawn room named Stairs 1",
       [](job::Job& j) { j.drawn = std::vector{drawn_room("D1", "Stairs 1")}; }, 2},
      {"merge id S1",
       [](job::Job& j) {
         j.merges = std::vector{job::Merge{"S1", "Big", {}, std::nullopt}};
       },
       2},
      {"merge named Stairs 1",
       [](job::Job& j) {
         j.merges = std::vector{job::Merge{"M1", "Stairs 1", {}, std::nullopt}};
       },
       2},
      {"layout entry for S1",
       [](job::Job& j) {
         j.layout = job::Layout{};
         // The entry alone reserves S1, although no room or flight in this job has that id.
         j.layout->rooms.push_back(layout_entry("S1", std::nullopt));
       },
       2},
      {"measured room id S1",
       [](job::Job& j) { j.sections[0].rooms.push_back(measured_room("S1", "den", {})); }, 2},
      {"measured room keyed by name S1",
       [](job::Job& j) { j.sections[0].rooms.push_back(measured_room({}, "S1", {})); }, 2},
      {"measured room shown as Stairs 1",
       [](job::Job& j) { j.sections[0].rooms.push_back(measured_room("r1", "den", "Stairs 1")); },
       2},
      {"measured flight S1",
       [](job::Job& j) { j.sections[0].flights = std::vector{flight_of("S1")}; }, 2},
      {"S1 and S2 taken in different ways",
       [](job::Job& j) {
         // Each number is taken in its own way: 1 by a drawn id, 2 by a measured flight, 3 by a
         // drawn name. The search has to pass all three in a row to reach 4.
         j.sections[0].flights = std::vector{flight_of("S2")};
         j.drawn = std::vector{drawn_room("S1", "Stairs 3")};
       },
       4},
      {"a name that only looks alike",
       [](job::Job& j) { j.drawn = std::vector{drawn_room("s1", "stairs 1")}; }, 1},
  };
  for (const IdCase& c : cases) {
    // A new job for each case keeps one case's ids from taking numbers in the next. It comes with
    // one section because several set_up functions write to sections[0].
    job::Job job = job_with_section();
    c.set_up(job);
    EXPECT_EQ(next_stairs_id(job), c.expected) << c.what;
  }
}

TEST(PlanStairsIds, IdAndNameComeFromOneNumber) {
  EXPECT_EQ(stairs_id_text(12), "S12");
  EXPECT_EQ(stairs_name_text(12), "Stairs 12");
}

// --- the drawing of a box ------------------------------------------------

TEST(PlanStairsBox, ThreeStepsDownY) {
  const std::vector<PlanPoint> box{{0, 0}, {576, 0}, {576, 480}, {0, 480}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 3), 160, 128, job::StairStyle::waterfall);
  EXPECT_EQ(stairs.flight, flight_facts("S1", 3));
  ASSERT_EQ(stairs.step_lines.size(), 2u);
  // Each line is the first edge moved down the run by a whole number of treads, so the two stand
  // at 160 and 320; the far edge at 480 is the box's own.
  EXPECT_EQ(stairs.step_lines[0], (StairLine{{0, 160}, {576, 160}}));
  EXPECT_EQ(stairs.step_lines[1], (StairLine{{0, 320}, {576, 320}}));
  // inset min(480 / 4, 160 / 2) = 80; head min((480 - 160) / 3, 576 / 4) = 106
  EXPECT_EQ(stairs.arrow.shaft, (StairLine{{288, 80}, {288, 400}}));
  // Both barbs start at the shaft's end and go back 106 along the run, to 400 - 106 = 294, and 106
  // to the side, to 288 + 106 and 288 - 106. The first barb is the one on the second corner's
  // side.
  EXPECT_EQ(stairs.arrow.first_barb, (StairLine{{288, 400}, {394, 294}}));
  EXPECT_EQ(stairs.arrow.second_barb, (StairLine{{288, 400}, {182, 294}}));
  EXPECT_EQ(stairs.tread, 160);
  EXPECT_EQ(stairs.riser, 128);
  EXPECT_EQ(stairs.cut_step, 48);
  // plan_stairs_of_box is given no product, so it leaves the repeat at 0.
  EXPECT_EQ(stairs.repeat_module, 0);
  EXPECT_EQ(stairs.style, job::StairStyle::waterfall);
  EXPECT_TRUE(stairs.run_along_y);
}

TEST(PlanStairsBox, RunAlongXGoingLeft) {
  // The first step's edge runs down the right side; the steps go left.
  const std::vector<PlanPoint> box{{480, 0}, {480, 576}, {0, 576}, {0, 0}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 3), 160, 0, job::StairStyle::hollywood);
  ASSERT_EQ(stairs.step_lines.size(), 2u);
  EXPECT_EQ(stairs.step_lines[0], (StairLine{{320, 0}, {320, 576}}));
  EXPECT_EQ(stairs.arrow.shaft, (StairLine{{400, 288}, {80, 288}}));
  // The side of the first barb follows the box and not the page: the first edge runs toward
  // greater y here, so this barb ends at 288 + 106 = 394 while both go back right, to 80 + 106 =
  // 186.
  EXPECT_EQ(stairs.arrow.first_barb, (StairLine{{80, 288}, {186, 394}}));
  EXPECT_EQ(stairs.arrow.second_barb, (StairLine{{80, 288}, {186, 182}}));
  EXPECT_FALSE(stairs.run_along_y);
}

TEST(PlanStairsBox, OneStepHasNoStepLines) {
  const std::vector<PlanPoint> box{{0, 0}, {576, 0}, {576, 160}, {0, 160}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 1), 160, 128, job::StairStyle::hollywood);
  EXPECT_TRUE(stairs.step_lines.empty());
}

TEST(PlanStairsBox, NoRunGivesInsetZeroHeadOneAndAShaftOfNoLength) {
  const std::vector<PlanPoint> box{{0, 0}, {576, 0}, {576, 0}, {0, 0}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 0), 160, 128, job::StairStyle::hollywood);
  // The step count is unsigned, so taking one from 0 to count the lines would wrap to a huge
  // number; no steps must give no lines.
  EXPECT_TRUE(stairs.step_lines.empty());
  EXPECT_EQ(stairs.arrow.shaft, (StairLine{{288, 0}, {288, 0}}));
  // No direction down the steps: the barbs stand one unit either side.
  EXPECT_EQ(stairs.arrow.first_barb, (StairLine{{288, 0}, {289, 0}}));
  EXPECT_EQ(stairs.arrow.second_barb, (StairLine{{288, 0}, {287, 0}}));
}

TEST(PlanStairsBox, MissingCornersCountAsOrigin) {
  const std::vector<PlanPoint> two{{0, 0}, {576, 0}};
  const PlanStairs stairs =
      plan_stairs_of_box(two, flight_facts("S1", 2), 160, 128, job::StairStyle::hollywood);
  // c3 = c4 = (0, 0): the run goes left along x from c2.
  ASSERT_EQ(stairs.step_lines.size(), 1u);
  // The first edge, (0, 0) to (576, 0), moves 160 to the left as a whole. Here that puts the line
  // on top of the edge itself, since the run has no y part.
  EXPECT_EQ(stairs.step_lines[0], (StairLine{{-160, 0}, {416, 0}}));
  EXPECT_FALSE(stairs.run_along_y);
}

TEST(PlanStairsBox, HugeCoordinatesSaturate) {
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  constexpr units::Length bottom = std::numeric_limits<units::Length>::min();
  const std::vector<PlanPoint> box{{bottom, 0}, {top, 0}, {top, top}, {bottom, top}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 3), top, 128, job::StairStyle::hollywood);
  ASSERT_EQ(stairs.step_lines.size(), 2u);
  // Two treads of the largest length do not fit, so y is held at the maximum and does not wrap to
  // a negative value. The x is the corner's own and stays at the minimum.
  EXPECT_EQ(stairs.step_lines[1].from, (PlanPoint{bottom, top}));
  // The exact middle of the top edge, not half of a saturated sum.
  EXPECT_EQ(stairs.arrow.shaft.from.x, 0);
}

// --- walls and the plan room ---------------------------------------------

TEST(PlanStairsRoom, WallLabelsSkipRepeatedCornersAndPointInward) {
  const std::vector<PlanPoint> ring{{0, 0}, {192, 0}, {192, 0}, {192, 96}, {0, 96}};
  const auto walls = ring_wall_labels(ring, true);
  // Five corners give four walls: the repeated (192, 0) makes a wall of no length, which is left
  // out, and the wall from the last corner back to the first is counted.
  ASSERT_EQ(walls.size(), 4u);
  EXPECT_EQ(walls[0].label, "1'0");
  // The inward vector is the wall turned a quarter and keeps the wall's length: (192, 0) gives (0,
  // 192), and (0, 96) gives (-96, 0). It is not scaled to a unit, so readers can use its direction
  // but not its size.
  EXPECT_EQ(walls[0].inward, (PlanVector{0, 192}));
  EXPECT_EQ(walls[1].start, (PlanPoint{192, 0}));
  EXPECT_EQ(walls[1].label, "0'6");
  EXPECT_EQ(walls[1].inward, (PlanVector{-96, 0}));
  EXPECT_FALSE(walls[1].changed);
  const auto other_way = ring_wall_labels(ring, false);
  // The flag tells which way round the ring goes. The function takes it as given, so the wrong
  // flag turns the vectors outward.
  EXPECT_EQ(other_way[0].inward, (PlanVector{0, -192}));
  EXPECT_TRUE(ring_wall_labels(std::vector<PlanPoint>{{5, 5}}, true).empty());
}

TEST(PlanStairsRoom, WallTooLongToMeasureIsLabelledQuestionMark) {
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  constexpr units::Length bottom = std::numeric_limits<units::Length>::min();
  const std::vector<PlanPoint> ring{{bottom, bottom}, {top, top}};
  const auto walls = ring_wall_labels(ring, true);
  // Two corners make two walls, one out and one back. Each spans the whole range in both x and y,
  // so its length is about 1.4 times that range and fits no length value.
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].label, "?");
}

TEST(PlanStairsRoom, SolvedRoomHoldsOnlyTheFlight) {
  const std::vector<PlanPoint> box{{0, 0}, {576, 0}, {576, 480}, {0, 480}};
  const PlanStairs stairs =
      plan_stairs_of_box(box, flight_facts("S1", 3), 160, 128, job::StairStyle::hollywood);
  const PlanRoom room = stairs_solved_room("S1", "Stairs 1", stairs, box, true);
  EXPECT_EQ(room.id, "S1");
  EXPECT_EQ(room.name, "Stairs 1");
  // 576 x 192 x 3 square sixteenths is 9 SF.
  EXPECT_EQ(room.area, 331'776);
  // The area comes from foot_area, at 12 inches a step, and not from the flight's area: 331776 /
  // (192 x 192) = 9, where 580608 would give 15.75.
  EXPECT_EQ(room.area_text, "9.00 SF");
  EXPECT_EQ(room.area_hundredths, 900);
  EXPECT_EQ(room.label, "Stairs 1 9.00 SF");
  EXPECT_EQ(room.outline, box);
  EXPECT_EQ(room.label_point, (PlanPoint{288, 240}));
  ASSERT_EQ(room.walls.size(), 4u);
  EXPECT_EQ(room.walls[0].inward, (PlanVector{0, 576}));
  EXPECT_EQ(room.walls[1].label, "2'6");
  ASSERT_TRUE(room.stairs.has_value());
  EXPECT_EQ(*room.stairs, stairs);
  EXPECT_TRUE(room.locked);
  // Who measured the room is not among the arguments, so it is empty at this point; a drawn
  // flight's group does carry it.
  EXPECT_FALSE(room.measured_by.has_value());
  EXPECT_FALSE(room.merge.has_value());
  EXPECT_TRUE(room.doors.empty());
  EXPECT_TRUE(room.holes.empty());
  EXPECT_TRUE(room.windows.empty());
  EXPECT_TRUE(room.closet_outlines.empty());
  EXPECT_TRUE(room.assumption_texts.empty());
  EXPECT_EQ(room_kind(room), RoomKind::stairs);
}
// --- step-cut texts ------------------------------------------------------

TEST(PlanStairsTexts, ShortLengthText) {
  // Lengths round to whole inches, with halves going away from zero: 7 gives 0 and 8 gives 1, and
  // -8 gives -1. Rounding comes before the choice of feet or inches, so 184, which is 11.5 inches,
  // becomes 12 and reads 1'0 and not 12".
  const struct {
    units::Length length;
    const char* text;
  } cases[] = {
      {144, "9\""}, {-48, "-3\""}, {0, "0\""},    {7, "0\""},     {-8, "-1\""},
      {8, "1\""},   {184, "1'0"},  {176, "11\""}, {-184, "-1'0"}, {336, "1'9"},
  };
  for (const auto& c : cases) EXPECT_EQ(short_length_text(c.length), c.text) << c.length;
}

PlanStairs cut_stairs(units::Length tread, units::Length riser, units::Length each_step) {
  PlanStairs stairs;
  stairs.tread = tread;
  stairs.riser = riser;
  stairs.flight.step = each_step;
  return stairs;
}

TEST(PlanStairsTexts, StepCutTextSaysUnderBelowTwentyOneInches) {
  EXPECT_EQ(step_cut_text(cut_stairs(160, 128, 336)),
            "10\" + 8\" = 1'6, under 1'9: each step cuts at 1'9.");
  // 208 + 128 = 336 is exactly 21 inches, and the "under" wording must not appear at the limit
  // itself, just below it.
  EXPECT_EQ(step_cut_text(cut_stairs(208, 128, 336)), "1'1 + 8\" = 1'9: each step cuts at 1'9.");
  // The threshold is fixed; a larger step-cut setting only shows in e.
  EXPECT_EQ(step_cut_text(cut_stairs(160, 128, 384)),
            "10\" + 8\" = 1'6, under 1'9: each step cuts at 2'0.");
}

TEST(PlanStairsTexts, StepCutSizeRoundsToTheRepeatOrToThreeInches) {
  PlanStairs stairs;
  stairs.flight.width = 576;
  // The run rounds up, never down, so the piece is long enough: 4370 / 48 is just over 91, and 92
  // x 48 = 4416 is 23'0.
  stairs.flight.run = 4370;  // a little over 22'9
  EXPECT_EQ(step_cut_size_text(stairs), "3'0 x 23'0");
  stairs.flight.run = 4368;  // already a multiple of 3 inches
  EXPECT_EQ(step_cut_size_text(stairs), "3'0 x 22'9");
  // With a repeat set, it takes the place of the 3 inch step: 4368 / 384 is 11.375, so 12 repeats
  // make 4608, or 24'0. The module stays set for the two checks that follow.
  stairs.repeat_module = 384;
  EXPECT_EQ(step_cut_size_text(stairs), "3'0 x 24'0");
  stairs.flight.run = -20;  // counts as nothing under a repeat
  EXPECT_EQ(step_cut_size_text(stairs), "3'0 x 0'0");
  // No multiple of 384 lies between this run and the largest length, so rounding up would
  // overflow; the result is held at the maximum.
  stairs.flight.run = std::numeric_limits<units::Length>::max() - 3;
  EXPECT_EQ(step_cut_size_text(stairs),
            "3'0 x " + units::length_text_whole_inches(std::numeric_limits<units::Length>::max()));
}

}  // namespace
}  // namespace plyfold::plan
