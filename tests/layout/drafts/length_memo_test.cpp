/*
 * Checks the table that remembers the total roll length of a nested job. nested_roll_length builds
 * a key from the rooms, the rules and two flags, answers from the table when it can, and otherwise
 * nests and keeps the sum of the cut lengths. The tests compare it with a sum taken straight from
 * nest_pieces and tell hits from misses by the counters, read as differences because nothing here
 * resets them. The tables and the bypass switch outlive a test, so the fixture resets them.
 */
#include "layout/nesting/length_memo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/arith.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

class LengthMemo : public ::testing::Test {
 protected:
  void SetUp() override {
    set_layout_memo_bypass(false);
    clear_layout_memo();
    clear_nest_memo();
  }
  // BypassNestsEveryTimeAlike ends with the bypass on, so it has to be turned off here as well.
  void TearDown() override {
    set_layout_memo_bypass(false);
    clear_layout_memo();
  }
};

// Two rooms of two pieces each.
std::vector<LaidRoom> two_rooms() {
  return {strip_room(1, {strip_piece("1.1", rect(0, 0, 1920, 1500)),
                         strip_piece("1.2", rect(0, 1500, 1920, 2100))}),
          strip_room(2, {strip_piece("2.1", rect(0, 0, 1000, 700))})};
}

// Nests directly, without asking the length table, so its result does not depend on the entry
// under test. The sum saturates instead of overflowing.
Length nested_sum(const std::vector<LaidRoom>& rooms, const LayoutRules& rules, bool try_core,
                  bool stairs_option) {
  Length sum = 0;
  for (const RollCut& cut : nest_pieces(rooms, rules, try_core, stairs_option)) {
    sum = base::saturating_add(sum, cut.length);
  }
  return sum;
}

TEST_F(LengthMemo, SameRoomsAndRulesNestOnce) {
  const std::vector<LaidRoom> rooms = two_rooms();
  const LayoutRules rules = plain_rules();
  const Length want = nested_sum(rooms, rules, true, false);
  // Read after want is worked out, so that direct nesting stays out of the differences below.
  const LayoutCounters before = layout_counters();
  EXPECT_EQ(nested_roll_length(rooms, rules, true, false), want);
  EXPECT_EQ(nested_roll_length(rooms, rules, true, false), want);
  const LayoutCounters after = layout_counters();
  // Two calls, one nesting: the first misses and stores its length, the second hits.
  EXPECT_EQ(after.nest_pieces_calls - before.nest_pieces_calls, 1U);
  EXPECT_EQ(after.nested_length_misses - before.nested_length_misses, 1U);
  EXPECT_EQ(after.nested_length_hits - before.nested_length_hits, 1U);

  // Emptied, the table nests again.
  clear_layout_memo();
  EXPECT_EQ(nested_roll_length(rooms, rules, true, false), want);
  EXPECT_EQ(layout_counters().nest_pieces_calls - after.nest_pieces_calls, 1U);
}

TEST_F(LengthMemo, TryCoreOffAndOnAreTwoKeys) {
  const std::vector<LaidRoom> rooms = two_rooms();
  MemoKey off;
  MemoKey on;
  nested_length_key(rooms, plain_rules(), false, false, off);
  nested_length_key(rooms, plain_rules(), true, false, on);
  EXPECT_NE(off, on);
  const LayoutCounters before = layout_counters();
  nested_roll_length(rooms, plain_rules(), false, false);
  nested_roll_length(rooms, plain_rules(), true, false);
  // An entry shared by the two flag settings would leave this difference at 1.
  EXPECT_EQ(layout_counters().nest_pieces_calls - before.nest_pieces_calls, 2U);
}

TEST_F(LengthMemo, KeyWords) {
  LayoutRules rules = plain_rules(384);  // usable 2256, repeat 384
  rules.half_drop = true;
  rules.gap_in_force = true;
  rules.settings.gap_across = true;
  rules.settings.gap_along = true;  // no along gap with a repeat
  rules.settings.gap_size = 32;
  rules.settings.flight_share = true;

  LaidPiece bare = flight_piece("1.1", 900, 500);
  bare.cut_length = 1152;
  LaidRoom flight = flight_room(1, {bare});
  LaidRoom room = strip_room(2, {strip_piece("2.1", rect(10, 20, 110, 220))});
  room.pieces[0].pattern_offset = 7;
  const std::vector<LaidRoom> rooms = {flight, room};

  MemoKey key;
  key.push_back(99);  // cleared first
  nested_length_key(rooms, rules, true, false, key);
  const std::uint64_t cut = static_cast<std::uint64_t>(room.pieces[0].cut_length);
  const std::uint64_t width = static_cast<std::uint64_t>(room.pieces[0].width);
  // The across gap appears as 32, while the along gap adds no second 32 because the repeat of 384
  // rules it out. The strip piece spells out its outline: 4 corners, then x and y of each in turn.
  const MemoKey want = {2256, 32, 384, 1,    1,  0,     48,  48, 0,   1,  // the rules
                        0,    0,  1,   1152, 0,  500,   255,  // the flight piece: lay 1, no shape
                        1,    1,  0,   cut,  7,  width,       // the strip piece: lay 0
                        4,    10, 20,  110,  20, 110,   220, 10, 220, 254};
  EXPECT_EQ(key, want);
}

// A job measured under one cut step must not answer for a job under
// another, though their pieces are the same.
TEST_F(LengthMemo, RulesDifferingInCutStepKeepTheirOwnLengths) {
  // 1000 is ten steps of 100 but falls between 20 and 21 steps of 48 (960 and 1008), so the step
  // matters to this piece.
  const std::vector<LaidRoom> rooms = {flight_room(1, {flight_piece("1.1", 1000, 500)})};
  LayoutRules fine = plain_rules();
  fine.settings.cut_step = 100;
  LayoutRules coarse = plain_rules();
  coarse.settings.cut_step = 48;
  const Length fine_length = nested_sum(rooms, fine, false, false);
  const Length coarse_length = nested_sum(rooms, coarse, false, false);
  // With equal lengths the checks below would pass even if both jobs shared one entry.
  ASSERT_NE(fine_length, coarse_length);
  EXPECT_EQ(nested_roll_length(rooms, fine, false, false), fine_length);
  EXPECT_EQ(nested_roll_length(rooms, coarse, false, false), coarse_length);

  // min_piece, the along gap and flight_share are in the key too.
  MemoKey base;
  nested_length_key(rooms, coarse, false, false, base);
  LayoutRules narrower = coarse;
  narrower.settings.min_piece = 16;
  LayoutRules gapped = coarse;
  gapped.gap_in_force = true;
  gapped.settings.gap_along = true;
  // Off, so that the across gap stays 0 as in base and only the along gap can tell the keys apart.
  gapped.settings.gap_across = false;
  LayoutRules apart = coarse;
  // Negated rather than set, so it differs from base whatever the fixture's default is.
  apart.settings.flight_share = !coarse.settings.flight_share;
  for (const LayoutRules& other : {narrower, gapped, apart}) {
    MemoKey key;
    nested_length_key(rooms, other, false, false, key);
    EXPECT_NE(key, base);
  }
}

TEST_F(LengthMemo, KeepReplacesAndSaysSo) {
  const MemoKey key = {1, 2, 3};
  EXPECT_EQ(find_nested_length(key), std::nullopt);
  // A false result means the key was new; true, as below, means an older length was replaced.
  EXPECT_FALSE(keep_nested_length(key, 500));
  EXPECT_EQ(find_nested_length(key), 500);
  EXPECT_TRUE(keep_nested_length(key, 600));
  EXPECT_EQ(find_nested_length(key), 600);
  clear_layout_memo();
  EXPECT_EQ(find_nested_length(key), std::nullopt);
}

TEST_F(LengthMemo, BypassNestsEveryTimeAlike) {
  const std::vector<LaidRoom> rooms = two_rooms();
  // Fills the table while the bypass is off, so a bypass that still read it would show as fewer
  // than two nestings.
  const Length with_memo = nested_roll_length(rooms, plain_rules(), true, true);
  set_layout_memo_bypass(true);
  const LayoutCounters before = layout_counters();
  EXPECT_EQ(nested_roll_length(rooms, plain_rules(), true, true), with_memo);
  EXPECT_EQ(nested_roll_length(rooms, plain_rules(), true, true), with_memo);
  EXPECT_EQ(layout_counters().nest_pieces_calls - before.nest_pieces_calls, 2U);
}

TEST_F(LengthMemo, NoRoomsTakeNoRoll) {
  EXPECT_EQ(nested_roll_length({}, plain_rules(), true, true), 0);
}

}  // namespace
}  // namespace plyfold::layout
