/*
 * Checks two ways to choose among trial layouts that trade more seams for less roll. The trial
 * helper builds a room and a flight with given seam counts, and one table runs both pickers on the
 * same trials, so each row shows where they agree or part. Both return an index into the trials as
 * given, or nothing when there are none.
 */
#include "layout/drafts/trial_pickers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// A trial of `seams` strip seams (one of them a butt seam when there are
// two or more) taking `length` of roll, with a flight of `flight_seams`
// seams beside it.
ArrangementTrial trial(std::uint64_t seams, Length length, std::uint64_t flight_seams = 0) {
  ArrangementTrial t;
  LaidRoom room = strip_room(1, {});
  for (std::uint64_t k = 0; k < seams; ++k) {
    // The second seam goes in as a butt seam, so a picker that counted strip seams alone would see
    // too few.
    if (k == 1) {
      room.butt_seams.push_back({});
    } else {
      room.seams.push_back({});
    }
  }
  LaidRoom flight = flight_room(2, {});
  flight.seams.resize(flight_seams);
  t.layout.rooms = {room, flight};
  t.layout.length = length;
  return t;
}

TEST(TrialPickers, Table) {
  struct Case {
    const char* name;
    std::vector<ArrangementTrial> trials;
    std::uint16_t seam_pay;
    std::optional<std::size_t> stepwise;
    std::optional<std::size_t> fewest;
  };
  // Seam pay is in thousandths of the length compared against, and reaching it exactly is enough;
  // at 0 the trial must still be strictly shorter. The pickers part at 1000, 940 and 900 with pay
  // 50. Stepwise accepts 940, then needs 47 off it, and 900 saves only 40, so it stays at index 1.
  // The other measures from the 1000 trial, where both qualify, and takes the shortest, index 2.
  const Case cases[] = {
      {"no trials", {}, 60, std::nullopt, std::nullopt},
      {"equal seams and length: the earlier", {trial(1, 1000), trial(1, 1000)}, 60, 0, 0},
      {"the earlier after sorting", {trial(2, 900), trial(1, 1000), trial(1, 1000)}, 500, 1, 1},
      {"seam pay 0: any shorter with more seams", {trial(1, 1000), trial(2, 999)}, 0, 1, 1},
      {"seam pay 0: equal length is no saving", {trial(1, 1000), trial(2, 1000)}, 0, 0, 0},
      {"seam pay 500: half saved", {trial(1, 1000), trial(2, 500)}, 500, 1, 1},
      {"seam pay 500: short of half", {trial(1, 1000), trial(2, 501)}, 500, 0, 0},
      {"1 at 1000, 2 at 900, pay 60", {trial(1, 1000), trial(2, 900)}, 60, 1, 1},
      {"1 at 1000, 2 at 950, 3 at 900, pay 50",
       {trial(1, 1000), trial(2, 950), trial(3, 900)},
       50,
       2,
       2},
      {"1 at 1000, 2 at 940, 3 at 900, pay 50",
       {trial(1, 1000), trial(2, 940), trial(3, 900)},
       50,
       1,
       2},
      {"fewer seams win an equal length among the qualifying",
       {trial(3, 800), trial(1, 1000), trial(2, 800)},
       0,
       2,
       2},
      // Counted, the flight's seams would make the 1000 trial the base.
      {"a flight's seams do not count", {trial(1, 990, 5), trial(2, 1000)}, 500, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pick_trial_stepwise(c.trials, c.seam_pay), c.stepwise);
    EXPECT_EQ(pick_trial_from_fewest_seams(c.trials, c.seam_pay), c.fewest);
  }
}

}  // namespace
}  // namespace plyfold::layout
