#include "layout/drafts/strip_splits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;
using SplitLengths = std::vector<Length>;

class StripSplits : public ::testing::Test {
 protected:
  void SetUp() override {
    set_layout_memo_bypass(false);
    clear_layout_memo();
    clear_nest_memo();
  }
  void TearDown() override { clear_layout_memo(); }
};

TEST(EqualStripSplits, Table) {
  struct Case {
    const char* name;
    Length length;
    std::uint64_t max_pieces;
    std::vector<SplitLengths> want;
  };
  const Case cases[] = {
      {"a foot in up to three", 192, 3, {{}, {96}, {64, 128}}},
      {"no pieces", 192, 0, {}},
      {"to the nearest inch", 200, 3, {{}, {96}, {64, 128}}},
      {"positions that coincide drop", 20, 3, {{}, {16}, {16}}},
      {"a position at the end drops", 16, 2, {{}, {}}},
      {"ten feet in five",
       1920,
       5,
       {{}, {960}, {640, 1280}, {480, 960, 1440}, {384, 768, 1152, 1536}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(equal_strip_splits(c.length, c.max_pieces), c.want);
  }
}

TEST(SavingPays, Table) {
  struct Case {
    const char* name;
    Length chosen;
    Length length;
    std::uint16_t seam_pay;
    bool want;
  };
  const Case cases[] = {
      {"seam pay 60 at 9,400", 10'000, 9'400, 60, true},
      {"seam pay 60 at 9,401", 10'000, 9'401, 60, false},
      {"seam pay 0, any saving", 10'000, 9'999, 0, true},
      {"seam pay 500 needs half", 10'000, 5'000, 500, true},
      {"seam pay 500 short of half", 10'000, 5'001, 500, false},
      {"the largest lengths", std::numeric_limits<Length>::max(), 0, 500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(saving_pays(c.chosen, c.length, c.seam_pay), c.want);
  }
}

TEST(PickStripSplits, Table) {
  struct Case {
    const char* name;
    std::vector<MeasuredSplits> measured;
    std::uint16_t seam_pay;
    std::optional<SplitLengths> want;
  };
  const Case cases[] = {
      {"nothing measured", {}, 60, std::nullopt},
      {"more splits pay at 9,400", {{0, 10'000, {}}, {1, 9'400, {500}}}, 60, SplitLengths{500}},
      {"more splits do not pay at 9,401", {{0, 10'000, {}}, {1, 9'401, {500}}}, 60, SplitLengths{}},
      {"seam pay 0: any shorter wins", {{0, 10'000, {}}, {1, 9'999, {500}}}, 0, SplitLengths{500}},
      {"seam pay 0: no tie wins", {{0, 10'000, {}}, {1, 10'000, {500}}}, 0, SplitLengths{}},
      {"same splits and length: measured first",
       {{0, 9'000, {300}}, {1, 9'000, {600}}},
       0,
       SplitLengths{300}},
      {"fewest splits first, then shortest",
       {{0, 10'000, {100, 200}}, {1, 9'000, {400}}, {2, 9'500, {300}}},
       60,
       SplitLengths{400}},
      {"each step measured against the chosen one",
       {{0, 10'000, {}}, {1, 9'400, {100}}, {2, 8'800, {100, 200}}},
       60,
       SplitLengths{100, 200}},
      {"a later one that does not pay is passed over",
       {{0, 10'000, {}}, {1, 9'400, {100}}, {2, 9'000, {100, 200}}},
       60,
       SplitLengths{100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pick_strip_splits(c.measured, c.seam_pay), c.want);
  }
}

// Room 1: one narrow strip 25'0 long and 3'0 wide, laid along x. Room 2:
// a piece 10'0 long and 8'0 wide, which leaves 3'9 of its cut free beside
// it.
NarrowStrip narrow_of(Length length, Length width) {
  NarrowStrip n;
  n.strip = 1;
  n.length = length;
  n.pieces = 1;
  n.max_pieces = 5;
  n.width = width;
  n.cut_length = length;
  return n;
}

std::vector<LaidRoom> gap_fixture(const LayoutRules& rules) {
  LaidRoom host = strip_room(1, {strip_piece("1.1", rect(0, 0, 4800, 576), lay_along_x, rules)});
  host.narrow_strips = {narrow_of(4800, 576)};
  LaidRoom other =
      strip_room(2, {strip_piece("2.1", rect(0, 1000, 1920, 2536), lay_along_x, rules)});
  return {host, other};
}

TEST(GapFillingSplits, FromTheRoomBesideAnotherPiece) {
  const LayoutRules plain = plain_rules();
  // The longest fit beside the other piece is 10'0: positions 10'0 and the
  // strip less 10'0.
  EXPECT_EQ(gap_filling_splits(gap_fixture(plain), 0, 0, plain, false), (SplitLengths{1920, 2880}));

  // With a repeat of 2'0 and the strip starting 100 past its pattern
  // origin, both move by the phase: 1920 - 284 to the inch below, and
  // 4992 - 1920 + 100 to the inch above.
  const LayoutRules patterned = plain_rules(384);
  std::vector<LaidRoom> rooms = gap_fixture(patterned);
  rooms[0].pattern_origin = 100;
  EXPECT_EQ(gap_filling_splits(rooms, 0, 0, patterned, false), (SplitLengths{1632, 3184}));

  // A strip with no shape of its own: its own piece counts among the
  // others. Its cut then leaves 15'0 free beyond the other piece, and the
  // lengths less the narrow pieces' are tried too: 15'0, then 5'0.
  rooms = gap_fixture(plain);
  rooms[0].narrow_strips[0].strip = 0;
  EXPECT_EQ(gap_filling_splits(rooms, 0, 0, plain, false), (SplitLengths{2880, 1920, 960, 3840}));
}

TEST(GapFillingSplits, AtMostTwelveWithinTheButtLimits) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = gap_fixture(rules);
  // Ten pieces too wide to leave room beside them give ten narrow lengths.
  for (Length i = 1; i <= 10; ++i) {
    rooms[1].pieces.push_back(strip_piece(
        "2.x", rect(0, 3000 + i * 2000, 96 * i, 3000 + i * 2000 + 1800), lay_along_x, rules));
  }
  const SplitLengths got = gap_filling_splits(rooms, 0, 0, rules, false);
  ASSERT_EQ(got.size(), 12U);
  EXPECT_EQ(std::set<Length>(got.begin(), got.end()).size(), got.size());
  for (const Length p : got) {
    EXPECT_GE(p, rules.settings.min_butt);
    EXPECT_LE(p, 4800 - rules.settings.min_butt);
    EXPECT_EQ(p % 16, 0);
  }
  EXPECT_EQ(got.front(), 1920);
  EXPECT_EQ(got[1], 2880);
}

TEST_F(StripSplits, MaxPiecesZeroMeasuresOnlyTheCurrentSplits) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = gap_fixture(rules);
  rooms[0].narrow_strips[0].max_pieces = 0;
  set_strip_splits(rooms[0], 0, SplitLengths{2400}, rules);
  const LayoutCounters before = layout_counters();
  choose_strip_splits(rooms, 0, 0, rules, true, false, 0, false);
  const LayoutCounters after = layout_counters();
  EXPECT_EQ(after.nested_length_hits + after.nested_length_misses -
                (before.nested_length_hits + before.nested_length_misses),
            1U);
  EXPECT_EQ(rooms[0].narrow_strips[0].cuts, SplitLengths{2400});
  EXPECT_EQ(rooms[0].narrow_strips[0].pieces, 2U);
  EXPECT_EQ(rooms[0].pieces.size(), 2U);
}

TEST_F(StripSplits, EveryDistinctListMeasuredOnceAndTheChoiceApplied) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = gap_fixture(rules);
  const LayoutCounters before = layout_counters();
  // The current list (none) equals the one-piece list: five measured.
  choose_strip_splits(rooms, 0, 0, rules, true, false, 0, false);
  const LayoutCounters after = layout_counters();
  EXPECT_EQ(after.nested_length_hits + after.nested_length_misses -
                (before.nested_length_hits + before.nested_length_misses),
            5U);

  // The rooms hold the choice, cut as set_strip_splits cuts it, and it is
  // never longer than leaving the strip whole.
  std::vector<LaidRoom> whole = gap_fixture(rules);
  std::vector<LaidRoom> again = gap_fixture(rules);
  set_strip_splits(again[0], 0, rooms[0].narrow_strips[0].cuts, rules);
  EXPECT_EQ(rooms, again);
  EXPECT_LE(nested_roll_length(rooms, rules, true, false),
            nested_roll_length(whole, rules, true, false));
  // With gap filling, the split beside the other piece is tried and
  // saves roll.
  std::vector<LaidRoom> filled = gap_fixture(rules);
  choose_strip_splits(filled, 0, 0, rules, true, false, 0, true);
  EXPECT_LE(nested_roll_length(filled, rules, true, false),
            nested_roll_length(rooms, rules, true, false));
}

}  // namespace
}  // namespace plyfold::layout
