/*
 * Checks the run, areas and riser that solve_flight works out for a flight of 13 steps, and the
 * inputs for which it gives no result. The table's rows hold lengths as text, the test copies them
 * into a job::Flight, and thirteen builds the expected result from plain numbers. A separate test
 * goes to the edge of the 64-bit range.
 */
#include "solve/flight.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/settings.hpp"

namespace plyfold::solve {
namespace {

struct FlightCase {
  std::string name;
  std::string width = "3'0";
  std::string step = "1'9";
  std::optional<std::string> riser;
  std::optional<std::string> top_riser;
  std::optional<bool> add_riser;
  std::optional<SolvedFlight> solved;
};

// 13 steps, 3'0 wide, cut at the default 1'9 a step.
SolvedFlight thirteen(units::Length step, units::Length riser, bool add) {
  // The riser is added once, not per step: 13 x 336 + 112 = 4480 for a 7" riser. It enlarges the
  // run and the area, but the foot area stays at 1,437,696.
  const units::Length run = 13 * step + riser;
  return SolvedFlight{"S", "ST", 576, step, run, 576 * run, 1'437'696, riser, 13, add};
}

class SolveFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(SolveFlight, WorksOutTheRun) {
  const FlightCase& c = GetParam();
  job::Flight flight;
  flight.id = "ST";
  flight.width = c.width;
  flight.step = c.step;
  flight.steps = 13;
  flight.riser = c.riser;
  flight.top_riser = c.top_riser;
  flight.add_riser = c.add_riser;
  // The step cut is the shortest length a step is given: 0'10 is 160 and becomes 336, while 1'11
  // is 368 and stays.
  EXPECT_EQ(solve_flight("S", flight, job::default_settings.step_cut), c.solved);
}

// In sixteenths this is 9,223,372,036,854,775,680, which still fits 64 bits with 127 to spare. It
// is the multiplication by the run or by the 13 steps that goes over.
const std::string huge = "48038396025285290'0";

// When add_riser is not given, a written riser or top riser turns it on. A riser that does not
// read counts as 0 and does not fall back to the top riser.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveFlight,
    ::testing::Values(
        // run 4368, area 2,515,968, foot area 576 x 13 x 192 = 1,437,696.
        FlightCase{"NoRiserAllowance", "3'0", "1'9", {}, {}, {}, thirteen(336, 0, false)},
        FlightCase{
            "ShortStepIsCutAtTheStepCut", "3'0", "0'10", {}, {}, {}, thirteen(336, 0, false)},
        FlightCase{"LongStepKeepsItsLength", "3'0", "1'11", {}, {}, {}, thirteen(368, 0, false)},
        FlightCase{
            "TopRiserAloneAddsItself", "3'0", "1'9", {}, "0'7", {}, thirteen(336, 112, true)},
        FlightCase{
            "RiserBeforeTopRiser", "3'0", "1'9", "0'7 1/2", "0'7", {}, thirteen(336, 120, true)},
        FlightCase{"AddRiserWrittenFalse", "3'0", "1'9", "0'7", {}, false, thirteen(336, 0, false)},
        FlightCase{
            "RiserThatDoesNotRead", "3'0", "1'9", "seven", "0'7", {}, thirteen(336, 0, true)},
        FlightCase{"AddRiserWithoutAHeight", "3'0", "1'9", {}, {}, true, thirteen(336, 0, true)},
        FlightCase{"WidthThatDoesNotRead", "wide", "1'9", {}, {}, {}, std::nullopt},
        FlightCase{"StepThatDoesNotRead", "3'0", "", {}, {}, {}, std::nullopt},
        FlightCase{"AreaTooBig", huge, "1'9", {}, {}, {}, std::nullopt},
        FlightCase{"RunTooBig", "3'0", huge, {}, {}, {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(SolveFlight, RunWithTheRiserMustFitToo) {
  // 13 steps of 709,490,156,681,136,600 sixteenths come just under the
  // limit; the 7" riser then tips the run over it.
  job::Flight flight;
  flight.id = "ST";
  // A width of one sixteenth keeps the area equal to the run, so the area cannot be what overflows
  // first.
  flight.width = "0'0 1/16";
  flight.step = "3695261232714253'1 1/2";
  flight.steps = 13;
  flight.top_riser = "0'7";
  flight.add_riser = false;
  // The 13 steps make 9,223,372,036,854,775,800, only 7 below the limit, and solving without the
  // riser shows that this much still fits. The riser adds 112.
  ASSERT_TRUE(solve_flight("S", flight, 336).has_value());
  flight.add_riser = true;
  EXPECT_EQ(solve_flight("S", flight, 336), std::nullopt);
}

}  // namespace
}  // namespace plyfold::solve
