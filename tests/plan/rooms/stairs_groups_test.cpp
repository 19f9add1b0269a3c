/*
 * Checks how a solved flight becomes a plan group holding one stairs room, by way of
 * drawn_stairs_room for drawn flights and measured_stairs_room for measured ones. The drawn tests
 * pair a job record with a solved record, both under the id S1, and lay them on a box given by the
 * test. The measured tests give no box: the group works it out from the width, the step count and
 * the placement, if there is one. Lengths are sixteenths of an inch, so 16 is an inch and 192 a
 * foot.
 */
#include <gtest/gtest.h>

#include <cstdint>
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
#include "plan/rooms/stairs.hpp"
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

// Arguments left empty stay unset on the product, and the repeat tests rely on that: with no kind
// it counts as a roll, and with no match its repeat still applies.
job::Product product_of(std::optional<std::string> name, std::optional<std::string> repeat,
                        std::optional<job::Match> match, std::optional<job::ProductKind> kind) {
  job::Product product;
  product.name = std::move(name);
  product.length_repeat = std::move(repeat);
  product.match = match;
  product.kind = kind;
  return product;
}

// --- drawn stairs --------------------------------------------------------

job::Job job_with_drawn_flight(std::string tread, std::string riser) {
  job::Job job;
  job::DrawnRoom room = drawn_room("S1", "Stairs 1");
  room.measured_by = "Ann";
  job::DrawnFlight flight;
  flight.steps = 3;
  flight.tread = std::move(tread);
  flight.riser = std::move(riser);
  flight.style = job::StairStyle::waterfall;
  room.flight = flight;
  job.drawn = std::vector{room};
  return job;
}

// The id has to stay equal to the one in job_with_drawn_flight, since the tread, riser and style
// expected below come from that drawn record.
solve::SolvedDrawnRoom solved_drawn(std::uint32_t steps) {
  solve::SolvedDrawnRoom solved;
  solved.id = "S1";
  solved.name = "Stairs 1";
  solved.measured_by = "Ann";
  solved.flight = flight_facts("S1", steps);
  // flight_facts puts the flight in section "main"; a drawn flight is in no section, and the test
  // that compares the whole flight expects the empty text to come through.
  solved.flight->section.clear();
  return solved;
}

// Three feet wide and 480 deep, which is three treads of 160. It stands off the origin, so a step
// line that forgot the box's own corner would show up as a wrong coordinate.
const std::vector<PlanPoint> drawn_box{{100, 100}, {676, 100}, {676, 580}, {100, 580}};

TEST(PlanStairsDrawn, ReadsTreadRiserAndStyleFromTheDrawnFlight) {
  job::Job job = job_with_drawn_flight("1'1", "7\"");
  job.locked = std::vector<std::string>{"S1"};
  const PlanGroup group = drawn_stairs_room(job, solved_drawn(3), drawn_box);
  EXPECT_EQ(group.kind, PlanGroupKind::drawn);
  EXPECT_EQ(group.name, "stairs S1");
  EXPECT_EQ(group.source_id, "S1");
  ASSERT_EQ(group.rooms.size(), 1u);
  const PlanRoom& room = group.rooms[0];
  EXPECT_EQ(room.name, "Stairs 1");
  EXPECT_EQ(room.measured_by, std::optional<std::string>("Ann"));
  EXPECT_TRUE(room.locked);
  ASSERT_TRUE(room.stairs.has_value());
  // 1'1 is 13 inches, and 13 x 16 = 208; the 7 inch riser is 7 x 16 = 112.
  EXPECT_EQ(room.stairs->tread, 208);
  EXPECT_EQ(room.stairs->riser, 112);
  EXPECT_EQ(room.stairs->style, job::StairStyle::waterfall);
  // Three steps have two lines between them, as the outer edges belong to the box. The first
  // stands one tread below the top edge, at 100 + 208 = 308, so the spacing follows the tread that
  // was read and not a third of the box's depth.
  ASSERT_EQ(room.stairs->step_lines.size(), 2u);
  EXPECT_EQ(room.stairs->step_lines[0], (StairLine{{100, 308}, {676, 308}}));
  EXPECT_EQ(room.stairs->flight, solved_drawn(3).flight);
}

// Tread and riser are taken as a pair: "1'1" reads well by itself, but beside a riser that does
// not read, both fall back to 10 and 8 inches (160 and 128). The style does not depend on them and
// is still the drawn one.
TEST(PlanStairsDrawn, UnreadableRiserDropsTheTreadToo) {
  const job::Job job = job_with_drawn_flight("1'1", "tall");
  const PlanGroup group = drawn_stairs_room(job, solved_drawn(3), drawn_box);
  const PlanStairs& stairs = *group.rooms[0].stairs;
  EXPECT_EQ(stairs.tread, 160);
  EXPECT_EQ(stairs.riser, 128);
  EXPECT_EQ(stairs.style, job::StairStyle::waterfall);
  EXPECT_FALSE(group.rooms[0].locked);
}

TEST(PlanStairsDrawn, NoDrawnRecordUsesDefaultsAndHollywood) {
  const job::Job job;
  const PlanGroup group = drawn_stairs_room(job, solved_drawn(3), drawn_box);
  const PlanStairs& stairs = *group.rooms[0].stairs;
  EXPECT_EQ(stairs.tread, 160);
  EXPECT_EQ(stairs.riser, 128);
  EXPECT_EQ(stairs.style, job::StairStyle::hollywood);
}

// With no facts the room still draws: the flight takes its id from the solved room and has no
// steps, which leaves no step lines and an area of zero.
TEST(PlanStairsDrawn, SolvedRecordWithoutFactsDrawsNoSteps) {
  solve::SolvedDrawnRoom solved = solved_drawn(3);
  solved.flight.reset();
  const PlanGroup group = drawn_stairs_room(job::Job{}, solved, drawn_box);
  const PlanStairs& stairs = *group.rooms[0].stairs;
  EXPECT_EQ(stairs.flight.id, "S1");
  EXPECT_EQ(stairs.flight.steps, 0u);
  EXPECT_TRUE(stairs.step_lines.empty());
  EXPECT_EQ(group.rooms[0].area_text, "0.00 SF");
}

struct ModuleCase {
  const char* what;
  job::Product product;
  units::Length expected;
};

TEST(PlanStairsDrawn, RepeatModuleComesFromARollWithAPatternRepeat) {
  // 24 inches is 24 x 16 = 384. The other three cases give 0, which stands for no repeat to round
  // up to.
  const ModuleCase cases[] = {
      {"roll with a 24-inch repeat", product_of({}, "24", {}, {}), 384},
      {"roll without a repeat", product_of({}, {}, {}, {}), 0},
      {"roll whose repeat is unmatched", product_of({}, "24", job::Match::none, {}), 0},
      {"boxed product with a repeat", product_of({}, "24", {}, job::ProductKind::boxed), 0},
  };
  for (const ModuleCase& c : cases) {
    job::Job job = job_with_drawn_flight("10\"", "8\"");
    job.layout = job::Layout{};
    // No layout entry names S1 here, so the repeat has to be found through the layout's one
    // product without a room entry pointing at it.
    job.layout->products.push_back(c.product);
    const PlanGroup group = drawn_stairs_room(job, solved_drawn(3), drawn_box);
    EXPECT_EQ(group.rooms[0].stairs->repeat_module, c.expected) << c.what;
  }
}

// --- measured stairs -----------------------------------------------------

TEST(PlanStairsMeasured, UnplacedFlightStandsAtOrigin) {
  // With no placement the centre (50, 70) must have no effect: the box starts at (0, 0). Its depth
  // is 13 steps x 160 = 2080, counted in treads and not in the 336 cut for each step.
  job::Job job = job_with_section();
  const PlanGroup group = measured_stairs_room(job, flight_facts("S1", 13), std::nullopt, {50, 70});
  EXPECT_EQ(group.kind, PlanGroupKind::unplaced);
  EXPECT_EQ(group.name, "main");
  EXPECT_EQ(group.source_id, "S1");
  ASSERT_EQ(group.rooms.size(), 1u);
  const PlanRoom& room = group.rooms[0];
  EXPECT_EQ(room.name, "S1 \u00b7 13 steps");
  EXPECT_EQ(room.outline, (Ring{{0, 0}, {576, 0}, {576, 2080}, {0, 2080}}));
  EXPECT_EQ(room.stairs->tread, 160);
  // A measured flight gets the default tread of 160 but a riser of 0, unlike a drawn flight
  // without a record, which gets 128.
  EXPECT_EQ(room.stairs->riser, 0);
  EXPECT_EQ(room.stairs->style, job::StairStyle::hollywood);
  EXPECT_EQ(room.stairs->step_lines.size(), 12u);
  EXPECT_EQ(group.start_point.at, (PlanPoint{0, 0}));
  EXPECT_EQ(group.bounds, (geom::PlanBox{0, 0, 576, 2080}));
  EXPECT_EQ(group.centre, (PlanPoint{288, 1040}));
}

TEST(PlanStairsMeasured, QuarterTurnLaysTheRunAcrossX) {
  job::Job job = job_with_section();
  job.locked = std::vector<std::string>{"S1"};
  const job::UsableRoom placed{"S1", 192, 96, job::QuarterTurn::deg90};
  const PlanPoint centre{1000, 2000};
  const PlanGroup group = measured_stairs_room(job, flight_facts("S1", 13), placed, centre);
  EXPECT_EQ(group.kind, PlanGroupKind::stairs);
  const PlanRoom& room = group.rooms[0];
  EXPECT_TRUE(room.locked);
  // 130 inches across x, 36 along y, the least corner on (cx + x, cy - y).
  const geom::PlanBox box{1192, 1904, 1192 + 2080, 1904 + 576};
  EXPECT_EQ(group.bounds, box);
  // The first corner (0, 0) turns to the top right, so the steps run left.
  EXPECT_EQ(room.outline[0], (PlanPoint{1192 + 2080, 1904}));
  EXPECT_EQ(room.outline[2], (PlanPoint{1192, 1904 + 576}));
  EXPECT_EQ(group.start_point.at, room.outline[0]);
  EXPECT_FALSE(room.stairs->run_along_y);
  // The first step line is one tread in from the edge where the flight starts. That edge is now on
  // the right, so the tread is subtracted: 3272 - 160 = 3112.
  EXPECT_EQ(room.stairs->step_lines[0].from, (PlanPoint{1192 + 2080 - 160, 1904}));
}

TEST(PlanStairsMeasured, HalfTurnKeepsTheBoxAndSwapsTheEnds) {
  const job::Job job = job_with_section();
  const job::UsableRoom none{"S1", 0, 0, job::QuarterTurn::deg0};
  const job::UsableRoom twice{"S1", 0, 0, job::QuarterTurn::deg180};
  const auto flat = measured_stairs_room(job, flight_facts("S1", 3), none, {0, 0});
  const auto half = measured_stairs_room(job, flight_facts("S1", 3), twice, {0, 0});
  // The placement fixes the least corner of the turned box, so a half turn about that box leaves
  // the bounds alone. Turning about the first corner instead would move the box to negative
  // coordinates.
  EXPECT_EQ(flat.bounds, half.bounds);
  // A half turn puts the first corner at the far corner of the box.
  EXPECT_EQ(half.rooms[0].outline[0], (PlanPoint{576, 480}));
}

TEST(PlanStairsMeasured, OneStepIsWordedInTheSingular) {
  const auto group =
      measured_stairs_room(job_with_section(), flight_facts("F2", 1), std::nullopt, {});
  EXPECT_EQ(group.rooms[0].name, "F2 \u00b7 1 step");
  EXPECT_TRUE(group.rooms[0].stairs->step_lines.empty());
}

TEST(PlanStairsMeasured, RepeatModuleLooksUpTheFlightsId) {
  job::Job job = job_with_section();
  job.layout = job::Layout{};
  // S1 has an entry naming Plush, so its repeat is 18 x 16 = 288. S2 has none, and with no_default
  // set it must end up with no product and a module of 0.
  job.layout->no_default = true;
  job.layout->products.push_back(product_of("Plush", "18", {}, {}));
  job.layout->rooms.push_back(layout_entry("S1", "Plush"));
  const auto group = measured_stairs_room(job, flight_facts("S1", 3), std::nullopt, {});
  EXPECT_EQ(group.rooms[0].stairs->repeat_module, 288);
  const auto other = measured_stairs_room(job, flight_facts("S2", 3), std::nullopt, {});
  EXPECT_EQ(other.rooms[0].stairs->repeat_module, 0);
}
}  // namespace
}  // namespace plyfold::plan
