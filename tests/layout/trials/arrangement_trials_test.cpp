/*
 * Checks which arrangement trials are run for a carpet, in what order, and that spreading them
 * over threads changes nothing in the result. Each test drafts rooms first, runs
 * piece_arrangement_trials on them in turn, and compares the outcome with direct nesting calls or
 * with the parallel functions. The thread counters and the replaceable processor count are shared
 * by the whole process, so counts are taken as differences and the fixture puts the replacements
 * back after each test.
 */
#include "layout/drafts/arrangement_trials.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/nesting/parallel.hpp"
#include "layout/trials/parallel_trials.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

using Switches = std::vector<std::pair<bool, bool>>;

// Reduces trials to their (try_core, stairs_option) pairs in run order, so a whole sequence can be
// compared at once without the layouts.
Switches switches_of(const std::vector<ArrangementTrial>& trials) {
  Switches out;
  for (const ArrangementTrial& t : trials) out.emplace_back(t.try_core, t.stairs_option);
  return out;
}

job::ResolvedSettings settings_with(std::uint16_t seam_pay, bool flight_share) {
  job::ResolvedSettings settings;
  settings.seam_pay_tenths = seam_pay;
  settings.flight_share = flight_share;
  return settings;
}

CarpetDraft drafted(std::uint16_t seam_pay, bool flight_share, bool with_flight = true) {
  DraftInputs in = rooms_and_flight();
  if (!with_flight) {
    // rooms_and_flight adds the flight as its last group, so pop_back removes exactly that. The
    // separate flight list has to be emptied with it, or the two inputs would disagree.
    in.plan.groups.pop_back();
    in.flights.clear();
  }
  return lay_out_rooms(in.plan, in.flights, std::nullopt, settings_with(seam_pay, flight_share),
                       true);
}

// The real starter and the system's processor count, whatever a test did.
class TrialsTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a processor count set by one test cannot reach the next.
  void TearDown() override {
    replace_thread_starter(nullptr);
    replace_processor_count(std::nullopt);
  }
};

TEST_F(TrialsTest, MainTrialsPerSeamPayAndStairs) {
  // The trials for one seam pay: first without the core, then with it. When stairs may mix with
  // the rooms, two more runs follow with both switches on; they differ in the rooms they start
  // from, not in their switches.
  const Switches off_off_on = {{false, false}, {true, false}};
  const Switches mixing = {{false, false}, {true, false}, {true, true}, {true, true}};
  struct Case {
    const char* name;
    std::uint16_t seam_pay;
    bool flight_share;
    bool with_flight;
    Switches per_pay;
    bool plain_stairs;
  };
  const Case cases[] = {
      {"seam pay 0, stairs mix", 0, true, true, mixing, true},
      {"seam pay 60, stairs mix", 60, true, true, mixing, true},
      {"seam pay 0, flight kept apart", 0, false, true, off_off_on, true},
      {"seam pay 60, flight kept apart", 60, false, true, off_off_on, true},
      {"seam pay 60, no flight", 60, true, false, off_off_on, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CarpetDraft draft = drafted(c.seam_pay, c.flight_share, c.with_flight);
    // The plain trial comes once, ahead of the blocks for each seam pay. Its stairs switch follows
    // whether there is a flight at all, so it is on even where the flight is kept apart.
    Switches want = {{true, c.plain_stairs}};
    // A seam pay of 0 gives one block; any other pay gives a block for 0 and then one for itself.
    // With pay 60 and mixing stairs that makes 1 + 2 × 4 = 9 trials.
    for (int pay = 0; pay < (c.seam_pay == 0 ? 1 : 2); ++pay) {
      want.insert(want.end(), c.per_pay.begin(), c.per_pay.end());
    }
    const PlacedTrials trials = piece_arrangement_trials(draft.rooms, draft.rules, false);
    EXPECT_EQ(switches_of(trials.main), want);
    EXPECT_TRUE(trials.movable.empty());
    for (const ArrangementTrial& t : trials.main) {
      // A trial reports its own length as the second length and does not set only_stairs, so these
      // fields say nothing yet about a comparison between trials.
      EXPECT_EQ(t.layout.second_length, t.layout.length);
      EXPECT_FALSE(t.layout.only_stairs);
      EXPECT_EQ(t.layout.rules, draft.rules);
    }
    // The plain trial is the nesting alone.
    EXPECT_EQ(trials.main[0].layout,
              nest_without_passes(draft.rooms, draft.rules, true, c.plain_stairs));
    // Seam pay v's trial without the core.
    EXPECT_EQ(trials.main[1].layout,
              nest_on_roll_timed(draft.rooms, draft.rules, false, false, 0, {}, true));
  }
}

TEST_F(TrialsTest, MovableTrials) {
  struct Case {
    const char* name;
    bool asked;
    bool flight_share;
    bool with_flight;
    Switches want;
  };
  const Case cases[] = {
      {"not asked", false, true, true, {}},
      {"asked, no stairs", true, true, false, {{true, false}}},
      {"asked, stairs kept apart", true, false, true, {{true, false}}},
      {"asked, stairs mix", true, true, true, {{true, false}, {true, true}}},
  };
  // Movable trials need to be asked for. The run with the stairs switch off then comes first, and
  // a second one with it on is added only when there is a flight that may share.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CarpetDraft draft = drafted(0, c.flight_share, c.with_flight);
    const PlacedTrials trials = piece_arrangement_trials(draft.rooms, draft.rules, c.asked);
    EXPECT_EQ(switches_of(trials.movable), c.want);
    // The list is empty when movable trials were not asked for, so index 0 may be read only behind
    // this check.
    if (!trials.movable.empty()) {
      EXPECT_EQ(trials.movable[0].layout,
                nest_with_movable_pieces(draft.rooms, draft.rules, true, false));
    }
  }
}

// Within a block, the third trial nests the rooms as given and the fourth nests the rooms of the
// shorter of the first two trials. The expected fourth layout is rebuilt here from that rule, for
// three room lists and both seam pays.
TEST_F(TrialsTest, TheStairsRerunStartsFromTheShorterTrialTiesGoingToTheOneWithoutCore) {
  const CarpetDraft draft = drafted(60, true);
  ASSERT_EQ(draft.rooms.size(), 3U);
  // The whole carpet (the core wins), the seamed room with the flight and
  // the flight alone (the two tie).
  const std::vector<std::vector<LaidRoom>> lists = {
      draft.rooms, {draft.rooms[0], draft.rooms[2]}, {draft.rooms[2]}};
  std::size_t ties = 0;
  for (const auto& rooms : lists) {
    const PlacedTrials trials = piece_arrangement_trials(rooms, draft.rules, false);
    // Must stop the test on failure, because the loop below reads up to index 5 + 3 = 8.
    ASSERT_EQ(trials.main.size(), 9U);
    // Index 0 is the plain trial, so the block for pay 0 starts at 1 and the block for pay 60 at 1
    // + 4 = 5.
    for (const std::size_t first : {std::size_t{1}, std::size_t{5}}) {
      const CarpetLayout& without_core = trials.main[first].layout;
      const CarpetLayout& with_core = trials.main[first + 1].layout;
      const std::uint16_t pay = first == 1 ? 0 : 60;
      if (with_core.length == without_core.length) ++ties;
      // The comparison is strict: at equal lengths the rooms of the trial without the core are
      // kept.
      const std::vector<LaidRoom>& kept =
          with_core.length < without_core.length ? with_core.rooms : without_core.rooms;
      EXPECT_EQ(trials.main[first + 2].layout,
                nest_on_roll_timed(rooms, draft.rules, true, true, pay, {}, true));
      EXPECT_EQ(trials.main[first + 3].layout,
                nest_on_roll_timed(kept, draft.rules, true, true, pay, {}, true));
    }
  }
  // Without at least one tie among the lists, the tie rule would go untested while everything
  // above still passed.
  EXPECT_GE(ties, 1U);
}

TEST_F(TrialsTest, OptionsInOrder) {
  const CarpetDraft mixing = drafted(60, true);
  // Each entry reads core, stairs, seam pay, movable. The plain trial and the rerun from the
  // shorter trial are not options, so a mixing block has three entries here against four trials.
  // Movable options come last and use seam pay 0 only.
  EXPECT_EQ(trial_options(mixing.rooms, mixing.rules, true),
            (std::vector<TrialOption>{{0, 0, 0, 0},
                                      {1, 0, 0, 0},
                                      {1, 1, 0, 0},
                                      {0, 0, 60, 0},
                                      {1, 0, 60, 0},
                                      {1, 1, 60, 0},
                                      {1, 0, 0, 1},
                                      {1, 1, 0, 1}}));
  const CarpetDraft apart = drafted(0, false);
  EXPECT_EQ(trial_options(apart.rooms, apart.rules, true),
            (std::vector<TrialOption>{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 1}}));
}

TEST_F(TrialsTest, ParallelTrialsEqualTheTrialsInTurnAtEveryThreadCount) {
  struct Case {
    std::uint16_t seam_pay;
    bool flight_share;
  };
  const Case cases[] = {{0, true}, {60, true}, {0, false}, {60, false}};
  for (const Case& c : cases) {
    const CarpetDraft draft = drafted(c.seam_pay, c.flight_share);
    const PlacedTrials in_turn = piece_arrangement_trials(draft.rooms, draft.rules, true);
    // 0 asks for the automatic count, which depends on the machine, so for it only the result is
    // checked and not the number of threads.
    for (const std::uint64_t threads : {0U, 1U, 4U}) {
      SCOPED_TRACE(testing::Message() << c.seam_pay << (c.flight_share ? " share" : " apart")
                                      << " threads " << threads);
      // The counters keep growing across tests and cases, so only the difference from this point
      // counts. Both kinds are added because the work may be split by option or by threshold job.
      const std::uint64_t before =
          threads_started(FanOut::trial_options) + threads_started(FanOut::threshold_jobs);
      EXPECT_EQ(piece_arrangement_trials_parallel(draft.rooms, draft.rules, threads, true),
                in_turn);
      const std::uint64_t started =
          threads_started(FanOut::trial_options) + threads_started(FanOut::threshold_jobs) - before;
      // With one thread the caller does the work itself.
      if (threads == 1) {
        EXPECT_EQ(started, 0U);
      }
      if (threads == 4) {
        EXPECT_GE(started, 1U);
      }
    }
  }
}

TEST_F(TrialsTest, OneProcessorAndTheAutomaticCountStartNoThread) {
  // Makes the automatic count resolve to one processor whatever the machine has.
  replace_processor_count(1);
  const CarpetDraft draft = drafted(60, true);
  // Read after drafting, so threads started by the draft itself would not be counted.
  const std::uint64_t before =
      threads_started(FanOut::trial_options) + threads_started(FanOut::threshold_jobs);
  EXPECT_EQ(piece_arrangement_trials_parallel(draft.rooms, draft.rules, 0, false),
            piece_arrangement_trials(draft.rooms, draft.rules, false));
  EXPECT_EQ(threads_started(FanOut::trial_options) + threads_started(FanOut::threshold_jobs),
            before);
}

TEST_F(TrialsTest, RoomListsEqualTheirTrialsInTurn) {
  const CarpetDraft sharing = drafted(60, true);
  // A draft without a flight gives the second list a different set of trials from the first.
  const CarpetDraft apart = drafted(0, false, false);
  const std::vector<std::vector<LaidRoom>> lists = {
      sharing.rooms, apart.rooms, {sharing.rooms.begin(), sharing.rooms.begin() + 1}};
  std::vector<PlacedTrials> in_turn;
  for (const auto& rooms : lists) {
    // Every list is run under the rules of the sharing draft, as arrange_room_lists takes one set
    // of rules for all its lists.
    in_turn.push_back(piece_arrangement_trials(rooms, sharing.rules, true));
  }
  for (const std::uint64_t threads : {0U, 1U, 4U}) {
    SCOPED_TRACE(threads);
    const std::uint64_t before = threads_started(FanOut::room_lists);
    EXPECT_EQ(arrange_room_lists(lists, sharing.rules, threads, true), in_turn);
    const std::uint64_t started = threads_started(FanOut::room_lists) - before;
    if (threads == 1) {
      EXPECT_EQ(started, 0U);
    }
    if (threads == 4) {
      EXPECT_EQ(started, 2U);
    }  // three lists: the caller and two threads
  }
}

TEST_F(TrialsTest, OneRoomListGoesToTheParallelTrialsAndNoneGivesNothing) {
  const CarpetDraft draft = drafted(60, true);
  const std::vector<std::vector<LaidRoom>> one = {draft.rooms};
  const std::uint64_t lists_before = threads_started(FanOut::room_lists);
  const std::uint64_t options_before = threads_started(FanOut::trial_options);
  const auto placed = arrange_room_lists(one, draft.rules, 4, false);
  ASSERT_EQ(placed.size(), 1U);
  EXPECT_EQ(placed[0], piece_arrangement_trials(draft.rooms, draft.rules, false));
  EXPECT_EQ(threads_started(FanOut::room_lists), lists_before);
  // Without movable trials there are three options for pay 0 and three for pay 60. Four workers
  // share them, and the caller is one, which leaves 3 threads to start.
  EXPECT_EQ(threads_started(FanOut::trial_options) - options_before, 3U);  // 6 options, 4 workers

  // No lists must give an empty result and start no thread, even with four allowed.
  EXPECT_TRUE(arrange_room_lists({}, draft.rules, 4, true).empty());
  EXPECT_EQ(threads_started(FanOut::room_lists), lists_before);
}

}  // namespace
}  // namespace plyfold::layout
