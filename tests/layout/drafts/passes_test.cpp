/*
 * Checks the passes that recut narrow strips and split stair flights while nesting a carpet's
 * rooms on the roll, and the memos those passes share. Small rooms are drafted from rectangles or
 * laid as flights, handed to a pass, and the returned rooms, cuts and lengths are compared with a
 * fresh nesting or with the input. Some tests also count layout measurements between two points to
 * tell whether a pass did any work at all. The memos and their bypass switches live outside the
 * tests, so they are reset around each test and wherever a count or a comparison needs a cold
 * start.
 */
#include "layout/drafts/passes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "layout/drafts/draft.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/drafts/stair_parts.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The memos and bypass switches outlive a single test, so they are reset on both sides: a test
// neither starts with results left by another nor leaves a bypass on for the next.
class NestingPasses : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Turns the three bypasses off and empties the layout and nest memos. MemosChangeNothing also
  // calls it between runs.
  static void reset() {
    set_layout_memo_bypass(false);
    set_nest_memo_bypass(false);
    set_segment_memo_bypass(false);
    clear_layout_memo();
    clear_nest_memo();
  }
};

// A room drafted along x from a rectangle `w` across the lay and `l`
// along it: one full strip and a narrow one when w passes the usable
// width.
LaidRoom drafted(std::uint64_t number, Length l, Length w, const LayoutRules& rules) {
  // Numbers start at 1: the room reference below uses number - 1 as its index, which would wrap
  // for 0.
  const plan::PlanRoom room = rect_room(std::to_string(number), 0, 0, l, w);
  return draft_room(room, {0, number - 1}, number, rules, std::nullopt, {}, lay_along_x, false);
}

// A flight of `steps` steps of 288 each, cut into parts at `width`; 6 steps run 6 * 288 = 1728
// along the roll.
LaidRoom narrow_runner(std::uint64_t number, std::uint32_t steps, Length width,
                       const LayoutRules& rules) {
  LaidRoom room = laid_flight(number, steps, 288, width);
  cut_flight_into_parts(room, std::nullopt, width, rules);
  return room;
}

TEST_F(NestingPasses, MovableStrips) {
  const LayoutRules rules = plain_rules();
  // 2832 across is one usable width of 2256 with 576 left over, which becomes the narrow strip.
  LaidRoom two = drafted(1, 4800, 2256 + 576, rules);  // a full strip and a narrow one
  ASSERT_EQ(two.strips.size(), 2U);
  ASSERT_EQ(two.narrow_strips.size(), 1U);
  LaidRoom one = drafted(2, 4800, 576, rules);  // one narrow strip alone
  ASSERT_EQ(one.strips.size(), 1U);
  ASSERT_EQ(one.narrow_strips.size(), 1U);
  // Differs from `two` only in the fixed flag, so its absence from the result is due to that flag.
  LaidRoom fixed = two;
  fixed.narrow_strips[0].fixed = true;
  const std::vector<LaidRoom> rooms = {one, two, fixed, two};
  // Pairs are {room, narrow strip}. Room 0 drops out because its narrow strip is its only strip,
  // and room 2 because its strip is fixed.
  EXPECT_EQ(movable_strips(rooms), (Pairs{{1, 0}, {3, 0}}));
  // The second argument keeps one room index. Room 0 has nothing movable, and index 9 lies past
  // the four rooms; both give an empty list.
  EXPECT_EQ(movable_strips(rooms, 3), (Pairs{{3, 0}}));
  EXPECT_EQ(movable_strips(rooms, 0), Pairs{});
  EXPECT_EQ(movable_strips(rooms, 9), Pairs{});
}

TEST_F(NestingPasses, SweepsEndWhenNothingChanges) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = {drafted(1, 4800, 2256 + 576, rules)};
  // A single listed strip takes one sweep.
  EXPECT_EQ(sweep_strip_splits(rooms, Pairs{{0, 0}}, rules, true, false), 1);

  // Strips that may not be cut change nothing: one sweep over them all.
  std::vector<LaidRoom> many;
  for (std::uint64_t n = 1; n <= 3; ++n) {
    many.push_back(drafted(n, 4800, 2256 + 576, rules));
    many.back().narrow_strips[0].max_pieces = 0;
  }
  const std::vector<LaidRoom> before = many;
  // The sweep that finds nothing to change is itself counted, hence 1 and not 0.
  EXPECT_EQ(sweep_strip_splits(many, movable_strips(many), rules, true, false), 1);
  EXPECT_EQ(many, before);
  // With no strips listed there is no sweep to count.
  EXPECT_EQ(sweep_strip_splits(many, Pairs{}, rules, true, false), 0);
}

TEST_F(NestingPasses, TheLayoutHandedBack) {
  const LayoutRules rules = plain_rules();
  const std::vector<LaidRoom> rooms = {drafted(1, 4800, 2256 + 576, rules),
                                       drafted(2, 2000, 1500, rules)};
  // Both entry points must keep the same promises about the layout they return.
  for (const bool sweeping : {false, true}) {
    SCOPED_TRACE(sweeping);
    const CarpetLayout got = sweeping ? nest_with_movable_pieces(rooms, rules, true, false)
                                      : nest_on_roll_timed(rooms, rules, true, false, 60, {}, true);
    // Nesting the returned rooms again must give the returned cuts, so a pass that changes a
    // room's strips has to hand back the cuts made from those same strips.
    EXPECT_EQ(got.cuts, nest_pieces(got.rooms, rules, true, false));
    Length sum = 0;
    for (const RollCut& cut : got.cuts) sum = base::saturating_add(sum, cut.length);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(got.length, sum);
    EXPECT_EQ(got.second_length, sum);
    EXPECT_FALSE(got.only_stairs);
    EXPECT_EQ(got.rules, rules);
    EXPECT_EQ(got.rooms.size(), 2U);
  }
  const CarpetLayout none = nest_on_roll_timed({}, rules, true, true, 60, {}, true);
  EXPECT_TRUE(none.cuts.empty());
  EXPECT_EQ(none.length, 0);
  EXPECT_TRUE(nest_with_movable_pieces({}, rules, true, true).cuts.empty());
}

TEST_F(NestingPasses, WhenFlightsAreSplit) {
  LayoutRules on = plain_rules();
  // `on` and `off` differ in flight_split alone.
  on.settings.flight_split = true;
  LayoutRules off = on;
  off.settings.flight_split = false;
  // A lone narrow runner: only the flight split pass measures anything.
  const std::vector<LaidRoom> rooms = {narrow_runner(1, 6, 576, on)};
  struct Case {
    const char* name;
    bool sweeping;
    const LayoutRules* rules;
    bool try_core;
    bool stairs_option;
    bool flights;
    bool resplit;
  };
  // A resplit is expected only where flight_split is on, the flights argument is not false, and at
  // least one of try_core and stairs_option is set.
  const Case cases[] = {
      {"timed, flight_split off", false, &off, true, true, true, false},
      {"timed, flights off", false, &on, true, true, false, false},
      {"timed, neither nesting switch", false, &on, false, false, true, false},
      {"timed, try_core", false, &on, true, false, true, true},
      {"timed, stairs_option", false, &on, false, true, true, true},
      {"movable, flight_split off", true, &off, true, true, true, false},
      {"movable, neither nesting switch", true, &on, false, false, true, false},
      {"movable, try_core", true, &on, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case cold, so that a result kept from the case before cannot stand in for a
    // measurement.
    clear_layout_memo();
    const LayoutCounters before = layout_counters();
    const CarpetLayout got =
        c.sweeping
            ? nest_with_movable_pieces(rooms, *c.rules, c.try_core, c.stairs_option)
            : nest_on_roll_timed(rooms, *c.rules, c.try_core, c.stairs_option, 60, {}, c.flights);
    EXPECT_EQ(measurements(before) > 0, c.resplit);
    // Without a resplit the rooms must come back exactly as given; with one, their splits may
    // differ.
    if (!c.resplit) {
      EXPECT_EQ(got.rooms, rooms);
    }
  }
  // Sharing cuts, the runner's halves stand side by side.
  const CarpetLayout shared = nest_on_roll_timed(rooms, on, false, true, 60, {}, true);
  EXPECT_FALSE(shared.rooms[0].stairs->splits.empty());
  // 6 * 288 = 1728 is the flight's whole run; a shorter layout means that parts of it share a
  // length of roll.
  EXPECT_LT(shared.length, 6 * 288);
}

TEST_F(NestingPasses, TheScopeLimitsTheRooms) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = {drafted(1, 6000, 2256 + 400, rules),
                                 drafted(2, 6000, 2256 + 400, rules)};
  // At most two pieces per strip keeps the list of candidates to the two counted below.
  for (LaidRoom& room : rooms) room.narrow_strips[0].max_pieces = 2;
  // None (also the one-piece list) and the even halves, per strip.
  for (const auto& [scope, want] :
       {std::pair{SplitScope{1, false}, 2U}, std::pair{SplitScope{std::nullopt, false}, 4U}}) {
    std::vector<LaidRoom> scoped = rooms;
    clear_layout_memo();
    const LayoutCounters before = layout_counters();
    split_strips_in_scope(scoped, rules, true, false, 0, scope);
    EXPECT_EQ(measurements(before), want);
    if (scope.room) {
      EXPECT_EQ(scoped[0], rooms[0]);
    }
  }
}

// Seeded carpets of rectangular rooms whose widths leave narrow strips,
// with a flight: memos change no layout.
TEST_F(NestingPasses, MemosChangeNothing) {
  // The engine's sequence is fixed by the standard but the distributions' mapping is not, so the
  // seed repeats these carpets only with the same standard library.
  constexpr std::uint32_t seed = 4'194'319;
  std::mt19937 rng(seed);
  std::uniform_int_distribution<Length> inches(12, 60);
  std::uniform_int_distribution<Length> feet(8, 26);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", carpet " << n);
    LayoutRules rules = plain_rules(n == 2 ? 384 : 0);
    std::vector<LaidRoom> rooms;
    for (std::uint64_t k = 1; k <= 2; ++k) {
      // Lengths run from 8 * 192 = 1536 to 26 * 192 = 4992. Widths pass the usable 2256 by 192 to
      // 960, so each room keeps a narrow remainder.
      rooms.push_back(drafted(k, feet(rng) * 192, 2256 + inches(rng) * 16, rules));
    }
    rooms.push_back(narrow_runner(3, 5, inches(rng) * 16, rules));
    // The second carpet leaves try_core off; stairs_option stays on for all three.
    const bool try_core = n != 1;
    const auto both = [&] {
      return std::pair{
          nest_with_movable_pieces(rooms, rules, try_core, true),
          nest_on_roll_timed(rooms, rules, try_core, true, 60, {std::nullopt, true}, true)};
    };
    // The first run starts with empty memos, the second with whatever the first left in them.
    const auto memo = both();
    const auto again = both();
    // Must come before the setters below, because reset turns the bypasses off again.
    reset();
    set_layout_memo_bypass(true);
    set_nest_memo_bypass(true);
    set_segment_memo_bypass(true);
    const auto bare = both();
    // Memos are back on and empty for the sweep below and for the next carpet.
    reset();
    EXPECT_EQ(memo, again);
    EXPECT_EQ(memo, bare);
    std::vector<LaidRoom> swept = rooms;
    const int sweeps = sweep_strip_splits(swept, movable_strips(swept), rules, try_core, true);
    // The strips are movable, so at least one sweep runs; the upper bound checks that sweeping
    // stops.
    EXPECT_GE(sweeps, 1);
    EXPECT_LE(sweeps, 4);
  }
}

}  // namespace
}  // namespace plyfold::layout
