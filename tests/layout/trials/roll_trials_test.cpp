/*
 * Checks how cut_draft_onto_roll turns a draft into trials: which lay combinations it places, in
 * what order, and which it picks. The expected values are mostly measured rather than fixed: the
 * tests run piece_arrangement_trials or try_lay_choice alone and compare their trials and nesting
 * counts with those of the full call. Up to four free rooms the combinations are enumerated, while
 * with five the rooms are flipped one at a time, and the cases sit on both sides of that border.
 * Thread settings and memo bypasses may change the work done but not the result.
 */
#include "layout/trials/roll_trials.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "layout/drafts/arrangement_trials.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// The inputs stay beside the draft because cut_draft_onto_roll needs the plan the draft was made
// from.
struct Drafted {
  DraftInputs in;
  CarpetDraft draft;
};

// Drafts the given number of free rooms, with a flight on request. The seam pay is in tenths, so
// 60 stands for 6; everything else keeps the default settings.
Drafted free_drafted(std::size_t free, bool flight = false, std::uint16_t seam_pay = 0) {
  Drafted d{free_rooms(free, flight), {}};
  job::ResolvedSettings settings;
  settings.seam_pay_tenths = seam_pay;
  d.draft = lay_out_rooms(d.in.plan, d.in.flights, std::nullopt, settings, false);
  return d;
}

// Gives one lay byte per free room, in the order of the draft's other_lay_rooms, so byte k belongs
// to bit k of a combination mask.
std::vector<std::uint8_t> lays_of(const CarpetLayout& layout, const CarpetDraft& draft) {
  return lays_of_other_lay_rooms(draft.other_lay_rooms, layout.rooms);
}

// The nestings the calling thread runs in `run`.
template <typename Run>
std::uint64_t nestings(const Run& run) {
  // The counter keeps running, so only the difference belongs to this run. Nestings done on other
  // threads are not in it, which is why the counted calls use thread setting 1.
  const std::uint64_t before = layout_counters().nest_pieces_calls;
  run();
  return layout_counters().nest_pieces_calls - before;
}

// With nothing to flip there is one combination, the draft itself. Its main trials must open the
// list in their own order, and stepwise_count is one higher for the re-nested pick.
TEST(RollTrials, NoFreeRoomsPlaceTheDraftsOwnLays) {
  const Drafted d = free_drafted(0, true);
  ASSERT_TRUE(d.draft.other_lay_rooms.empty());
  const RollTrials out = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, false);
  const PlacedTrials own = piece_arrangement_trials(d.draft.rooms, d.draft.rules, false);
  // Strictly greater, because the re-nested pick follows the draft's main trials; this also keeps
  // the indexing below in range.
  ASSERT_GT(out.trials.size(), own.main.size());
  for (std::size_t i = 0; i < own.main.size(); ++i) EXPECT_EQ(out.trials[i], own.main[i]);
  EXPECT_EQ(out.stepwise_count, own.main.size() + 1);
  EXPECT_FALSE(out.main);
}

// Sixteen masks with three trials each make 48, and the re-nested pick brings stepwise_count to
// 49. Mask 0 is the draft as it stands.
TEST(RollTrials, FourFreeRoomsPlaceSixteenCombinationsInMaskOrder) {
  const Drafted d = free_drafted(4);
  ASSERT_EQ(d.draft.other_lay_rooms.size(), 4U);
  const RollTrials out = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, false);
  const std::vector<std::uint8_t> initial =
      lays_of_other_lay_rooms(d.draft.other_lay_rooms, d.draft.rooms);
  const std::size_t per_list = 3;  // plain, then seam pay 0 without and with the core
  ASSERT_GE(out.trials.size(), 16 * per_list);
  for (std::uint64_t m = 0; m < 16; ++m) {
    SCOPED_TRACE(m);
    std::vector<std::uint8_t> want = initial;
    for (std::size_t k = 0; k < 4; ++k) {
      // A set bit turns that room away from its drafted lay. Mask 5 is binary 0101, so rooms 0 and
      // 2 are turned and its trials sit at 15, 16 and 17.
      if ((m >> k) & 1U) want[k] ^= 1U;
    }
    for (std::size_t t = 0; t < per_list; ++t) {
      EXPECT_EQ(lays_of(out.trials[m * per_list + t].layout, d.draft), want);
    }
  }
  EXPECT_EQ(out.stepwise_count, 16 * per_list + 1);
}

// Measures one placement of the draft and one try of a lay choice, then explains the nesting count
// of the whole call as a sum of those two units. A full enumeration of five rooms would need 32
// placements and break the sum.
TEST(RollTrials, FiveFreeRoomsAreFlippedNotEnumerated) {
  const Drafted d = free_drafted(5);
  ASSERT_EQ(d.draft.other_lay_rooms.size(), 5U);
  PlacedTrials own;
  const std::uint64_t placement =
      nestings([&] { own = piece_arrangement_trials(d.draft.rooms, d.draft.rules, false); });
  const std::uint64_t one_try = nestings([&] {
    try_lay_choice(d.in.plan, d.draft.rooms, d.draft.other_lay_rooms, d.draft.rules, std::nullopt,
                   lays_of_other_lay_rooms(d.draft.other_lay_rooms, d.draft.rooms), d.draft.rooms,
                   false, 0);
  });
  RollTrials out;
  const std::uint64_t all =
      nestings([&] { out = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, false); });
  for (std::size_t i = 0; i < own.main.size(); ++i) EXPECT_EQ(out.trials[i], own.main[i]);
  // The draft's own placement, at most one more for a better choice, and
  // the re-nested pick: far fewer than 32 combinations would give.
  const bool placed_again = out.stepwise_count == 2 * own.main.size() + 1;
  // The count is one set of main trials plus the pick, or two sets plus the pick when a better
  // choice was found and placed as well.
  EXPECT_TRUE(placed_again || out.stepwise_count == own.main.size() + 1);
  // Besides the placements and the two re-nested picks: the try of the
  // current choice and each free room flipped once in each of one or two
  // passes.
  const std::uint64_t flips = all - (placed_again ? 2 : 1) * placement - 2 - one_try;
  // Five tries mean one pass over the rooms and ten mean two. The subtraction is unsigned, so a
  // call that nested less than expected wraps to a huge number and fails here too.
  EXPECT_TRUE(flips == 5 * one_try || flips == 10 * one_try) << flips;
}

TEST(RollTrials, AFlipOfTheSameLengthIsNotTakenSoOnePassEndsTheSearch) {
  // Five equal squares: either lay of any of them takes the same roll, so
  // no flip is shorter than the best and the first pass ends the search.
  Drafted d;
  for (Length i = 0; i < 5; ++i) {
    // Squares of 6 feet placed 10 feet apart, which leaves 4 feet between neighbours: the second
    // runs from 10 to 16 feet.
    d.in.plan.groups.push_back(group_with(rect_room("r" + std::to_string(i + 1), i * 10 * foot, 0,
                                                    i * 10 * foot + 6 * foot, 6 * foot)));
  }
  d.draft = lay_out_rooms(d.in.plan, {}, std::nullopt, {}, false);
  ASSERT_EQ(d.draft.other_lay_rooms.size(), 5U);
  const LayChoice own = lays_of_other_lay_rooms(d.draft.other_lay_rooms, d.draft.rooms);
  PlacedTrials placed;
  const std::uint64_t placement =
      nestings([&] { placed = piece_arrangement_trials(d.draft.rooms, d.draft.rules, false); });
  const std::uint64_t one_try = nestings([&] {
    try_lay_choice(d.in.plan, d.draft.rooms, d.draft.other_lay_rooms, d.draft.rules, std::nullopt,
                   own, d.draft.rooms, false, 0);
  });
  RollTrials out;
  const std::uint64_t all =
      nestings([&] { out = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, false); });
  // The placement, the try of the current choice, one flip per room in a
  // single pass, and the two re-nested picks; no second placement.
  EXPECT_EQ(all, placement + (1 + 5) * one_try + 2);
  EXPECT_EQ(out.stepwise_count, placed.main.size() + 1);
  // The rooms must still lie as drafted, since no flip was taken.
  EXPECT_EQ(lays_of(out.final_pick, d.draft), own);
}

// An empty draft has no trials to choose from, so both picks must equal the plain nesting, with
// second_length equal to length. The main flag is carried through to the result.
TEST(RollTrials, ADraftWithoutRoomsFallsBackToThePlainNesting) {
  CarpetDraft draft;
  const RollTrials out = cut_draft_onto_roll(plan::Plan{}, draft, std::nullopt, 1, true);
  const CarpetLayout plain = nest_without_passes({}, draft.rules, true, false);
  EXPECT_EQ(out.stepwise_pick, plain);
  EXPECT_EQ(out.final_pick, plain);
  EXPECT_EQ(out.final_pick.second_length, out.final_pick.length);
  EXPECT_TRUE(out.main);
}

// Checks the two halves of trying a choice: the lays passed in come back in the layout, and only
// rooms whose lay differs from the base are exchanged.
TEST(RollTrials, TryLayChoiceKeepsTheBaseWhereTheLaysStay) {
  const Drafted d = free_drafted(2);
  const std::vector<std::uint8_t> own =
      lays_of_other_lay_rooms(d.draft.other_lay_rooms, d.draft.rooms);
  const auto [length, layout] =
      try_lay_choice(d.in.plan, d.draft.rooms, d.draft.other_lay_rooms, d.draft.rules, std::nullopt,
                     own, d.draft.rooms, false, 0);
  EXPECT_EQ(layout.rooms.size(), d.draft.rooms.size());
  EXPECT_EQ(length, layout.length);
  EXPECT_EQ(lays_of(layout, d.draft), own);
  // Flipping the first room lays it the other way; the second stays.
  std::vector<std::uint8_t> flipped = own;
  // The lays are 0 and 1, so the exclusive or swaps one for the other.
  flipped[0] ^= 1U;
  const auto rooms = rooms_for_lay_choice(d.in.plan, d.draft.rooms, d.draft.other_lay_rooms,
                                          flipped, d.draft.rules, std::nullopt);
  // Each entry of other_lay_rooms pairs a place in the draft's rooms with the room laid the other
  // way. The flipped one must come from the entry, the unflipped one from the draft.
  EXPECT_EQ(rooms[d.draft.other_lay_rooms[0].index], d.draft.other_lay_rooms[0].room);
  EXPECT_EQ(rooms[d.draft.other_lay_rooms[1].index],
            d.draft.rooms[d.draft.other_lay_rooms[1].index]);
}

// The cases cover no free rooms, four that are enumerated and six that are flipped. The run at
// setting 1 is the reference, and the automatic setting 0 and a fixed 4 must equal it in the whole
// result, trial order included.
TEST(RollTrials, EqualAtEveryThreadCount) {
  struct Case {
    std::size_t free;
    bool flight;
  };
  const Case cases[] = {{0, true}, {4, false}, {6, true}};
  for (const Case& c : cases) {
    const Drafted d = free_drafted(c.free, c.flight, 60);
    const RollTrials in_turn = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, true);
    for (const std::uint64_t threads : {0U, 4U}) {
      SCOPED_TRACE(testing::Message() << c.free << " free, threads " << threads);
      EXPECT_EQ(cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, threads, true), in_turn);
    }
  }
}

// Moved strips still match, so the first list gives 1. In the second list one variant with another
// lay is enough for 0. The third room has no strips and neither has its variant, which gives 1.
TEST(RollTrials, RoomsMatchingShifts) {
  LaidRoom plain = strip_room(1, {strip_piece("1.1", rect(0, 0, 960, 960))});
  plain.strips = {rect(0, 0, 960, 960)};
  LaidRoom moved = plain;
  moved.strips = {rect(0, 0, 960, 900)};
  LaidRoom turned = plain;
  turned.lay = lay_along_y;
  LaidRoom bare = plain;
  bare.strips.clear();
  const std::vector<LaidRoom> rooms = {plain, plain, bare, plain};
  const std::vector<std::vector<LaidRoom>> shifted = {{moved, plain}, {moved, turned}, {bare}};
  // The fourth room has no variant list: it is left out.
  EXPECT_EQ(rooms_matching_shifts(rooms, shifted), (std::vector<std::uint8_t>{1, 0, 1}));
}

// Memos may save work but must not alter a result. The bypass switches belong to no object and
// outlast the test, so both are turned off again before the comparison.
TEST(RollTrials, EqualWithTheMemosBypassed) {
  const Drafted d = free_drafted(4, true, 60);
  const RollTrials with_memos = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, true);
  set_layout_memo_bypass(true);
  set_nest_memo_bypass(true);
  const RollTrials without = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, true);
  set_layout_memo_bypass(false);
  set_nest_memo_bypass(false);
  EXPECT_EQ(without, with_memos);
}

TEST(RollTrials, AShiftLayPlacesTheShiftedListAfterEveryOtherTrial) {
  for (const bool main : {true, false}) {
    SCOPED_TRACE(main);
    Drafted d = free_drafted(1);
    // A copy of the drafted room with the same lay and a new name, so the trials that use the
    // variant can be recognised in the list.
    LaidRoom variant = d.draft.rooms[0];
    variant.name = "shifted";
    d.draft.shifted[0] = {variant};
    d.draft.shift_lays[0] = {variant.lay};
    const RollTrials out = cut_draft_onto_roll(d.in.plan, d.draft, std::nullopt, 1, main);
    // Starts one past the end, so with no shifted trial the order check would hold by itself; the
    // minimum count of 3 rules that case out.
    std::size_t first_shifted = out.trials.size();
    std::size_t shifted = 0;
    for (std::size_t i = 0; i < out.trials.size(); ++i) {
      if (out.trials[i].layout.rooms[0].name != "shifted") continue;
      first_shifted = std::min(first_shifted, i);
      ++shifted;
    }
    if (!main) {
      EXPECT_EQ(shifted, 0U);
      continue;
    }
    // Only the combination keeping the room's own lay marks it: one list,
    // its main and movable trials, after the stepwise pick's trials.
    EXPECT_GE(shifted, 3U);
    EXPECT_GE(first_shifted, out.stepwise_count);
  }
}

}  // namespace
}  // namespace plyfold::layout
