/*
 * Follows nest_candidates as it spreads pieces over the cuts of a narrow roll. A piece is set
 * beside those in a cut if the width allows, otherwise searched into the cut's free room, and
 * otherwise starts a new cut. Expected cuts hold indices into the input list, so their order shows
 * which piece was taken first. longest_fits_per_cut then tells how long a strip of a given width
 * such cuts could still take.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

class NestCuts : public ::testing::Test {
 protected:
  void SetUp() override { clear_nest_memo(); }
};

// A roll whose usable width is `usable`, with the gaps given.
LayoutRules roll_of(Length usable, Length gap_across = 0, Length gap_along = 0) {
  LayoutRules rules = plain_rules();
  rules.roll = usable;
  rules.settings.trim = 0;
  rules.gap_in_force = gap_across > 0 || gap_along > 0;
  // Both gaps share one size, so two different gaps would both come out as the larger.
  rules.settings.gap_size = std::max(gap_across, gap_along);
  rules.settings.gap_across = gap_across > 0;
  rules.settings.gap_along = gap_along > 0;
  return rules;
}

TEST_F(NestCuts, TheWiderPieceStartsAndTheOtherStandsBeside) {
  const std::vector<NestPiece> pieces{plain(60, 100), plain(80, 120)};
  // 60 × 100 covers 6000 and 80 × 120 covers 9600, so piece 1 leads. Beside it, 80 + 60 = 140 fits
  // in 144.
  const auto cuts = nest_candidates(pieces, roll_of(144), true);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].pieces, (std::vector<std::uint64_t>{1, 0}));
  EXPECT_EQ(cuts[0].positions, (std::vector<PlanPoint>{{0, 0}, {80, 0}}));
  EXPECT_EQ(cuts[0].nested, (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(cuts[0].length, 120);
  EXPECT_EQ(cuts[0].used_width, 140);
}

TEST_F(NestCuts, AGapAcrossSendsTheSecondPieceToACutOfItsOwn) {
  const std::vector<NestPiece> pieces{plain(60, 100), plain(80, 120)};
  const LayoutCounters before = layout_counters();
  const auto cuts = nest_candidates(pieces, roll_of(144, 48), true);
  ASSERT_EQ(cuts.size(), 2U);
  EXPECT_EQ(cuts[0].pieces, (std::vector<std::uint64_t>{1}));
  EXPECT_EQ(cuts[1].pieces, (std::vector<std::uint64_t>{0}));
  EXPECT_EQ(cuts[1].positions, (std::vector<PlanPoint>{{0, 0}}));
  // Beside fails (128 + 60 > 144), then the search is asked and finds none.
  EXPECT_EQ(layout_counters().nest_at_positions_calls - before.nest_at_positions_calls, 1U);
  // The failed size, width then length, stays with the cut so that it is not searched for again.
  EXPECT_EQ(cuts[0].refused, (std::vector<std::pair<Length, Length>>{{60, 100}}));
}

TEST_F(NestCuts, AnOwnCutPieceNeverStandsBesideAndItsCutTakesNoMore) {
  // 60 + 60 = 120 would fit across 144; only the flag keeps the two apart.
  const std::vector<NestPiece> pieces{plain(60, 100, true), plain(60, 90)};
  const auto cuts = nest_candidates(pieces, roll_of(144), false);
  ASSERT_EQ(cuts.size(), 2U);
  EXPECT_TRUE(cuts[0].own_cut);
  EXPECT_EQ(cuts[0].pieces, (std::vector<std::uint64_t>{0}));
  EXPECT_EQ(cuts[1].pieces, (std::vector<std::uint64_t>{1}));
  // It may still go into the free room of a cut without the flag.
  const std::vector<NestPiece> nested{plain(60, 200), plain(60, 100, true)};
  const auto into = nest_candidates(nested, roll_of(144), false);
  ASSERT_EQ(into.size(), 1U);
  EXPECT_EQ(into[0].nested, (std::vector<std::uint8_t>{0, 1}));
  // 60 rounded up to a multiple of 16. The piece is searched in rather than set beside, so
  // used_width stays 60 instead of growing to 124.
  EXPECT_EQ(into[0].positions[1], (PlanPoint{64, 0}));
  EXPECT_EQ(into[0].used_width, 60);
  EXPECT_EQ(into[0].length, 200);
}

TEST_F(NestCuts, ASizeThatJustFailedIsNotSearchedAgainUntilTheCutChanges) {
  // An L 144 wide with a notch [72, 144] × [200, 400]: room for 72 across.
  const NestPiece l{l_shape(0, 0, 144, 400), 400, 144, false};
  const NestPiece b = plain(100, 50);
  const NestPiece small = plain(48, 50);
  {
    const LayoutCounters before = layout_counters();
    const std::vector<NestPiece> pieces{l, b, b};
    const auto cuts = nest_candidates(pieces, roll_of(144), false);
    EXPECT_EQ(cuts.size(), 3U);
    // The second b adds no search, because the L's cut has already refused its size.
    EXPECT_EQ(layout_counters().nest_at_positions_calls - before.nest_at_positions_calls, 1U);
  }
  {
    clear_nest_memo();
    const LayoutCounters before = layout_counters();
    // The small piece goes into the notch, with (72, 200) rounded up to (80, 208). That empties
    // the cut's refusals, so the last b is searched for again and fails again: three searches.
    const std::vector<NestPiece> pieces{l, b, small, b};
    const auto cuts = nest_candidates(pieces, roll_of(144), false);
    ASSERT_EQ(cuts.size(), 3U);
    EXPECT_EQ(cuts[0].pieces, (std::vector<std::uint64_t>{0, 2}));
    EXPECT_EQ(cuts[0].positions[1], (PlanPoint{80, 208}));
    EXPECT_EQ(layout_counters().nest_at_positions_calls - before.nest_at_positions_calls, 3U);
  }
}

TEST_F(NestCuts, ANestedPieceLeavesLengthAndWidthAlone) {
  const NestPiece l{l_shape(0, 0, 144, 200), 200, 144, false};
  const std::vector<NestPiece> pieces{l, plain(48, 50)};
  const auto cuts = nest_candidates(pieces, roll_of(144), false);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].length, 200);
  EXPECT_EQ(cuts[0].used_width, 144);
  // The notch starts at (72, 100), which rounds up to (80, 112).
  EXPECT_EQ(cuts[0].shapes[1].shape, rect(80, 112, 128, 162));
}

TEST_F(NestCuts, PatternedCarpetKeepsNoGapAlong) {
  LayoutRules rules = roll_of(144, 0, 48);
  rules.length_repeat = 400;
  EXPECT_EQ(roll_values(rules).gap_along, 0);
  // The notch [72, 144] × [400, 800] takes a piece 64 × 400 flush with its
  // edge at y = 400, a whole repeat; a gap along would keep it out.
  const NestPiece l{l_shape(0, 0, 144, 800), 800, 144, false};
  const std::vector<NestPiece> pieces{l, plain(64, 400)};
  const auto cuts = nest_candidates(pieces, rules, false);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].positions[1], (PlanPoint{80, 400}));
  rules.length_repeat = 0;
  // Without the repeat the gap of 48 is back: the piece would start at 448 and end at 848, past
  // the cut's 800.
  EXPECT_EQ(nest_candidates(pieces, rules, false).size(), 2U);
}

TEST_F(NestCuts, EmptyAndWiderThanTheRoll) {
  EXPECT_TRUE(nest_candidates({}, roll_of(144), false).empty());
  const std::vector<NestPiece> wide{plain(200, 100), plain(10, 10)};
  const auto cuts = nest_candidates(wide, roll_of(144), false);
  // A piece wider than the roll is not dropped; it gets a cut that reports its real width.
  ASSERT_EQ(cuts.size(), 2U);
  EXPECT_EQ(cuts[0].used_width, 200);
}

TEST_F(NestCuts, LongestFitsPerCut) {
  // Cuts: (144 × 320), (100 × 320), (144 × 160), (100 × 160), (100 × 160).
  const std::vector<NestPiece> pieces{plain(144, 320), plain(100, 320), plain(144, 160),
                                      plain(100, 160), plain(100, 160)};
  const LayoutRules rules = roll_of(144);
  // Beside a piece 100 wide, a strip of 44 starts at x = 100, unrounded, and just fills 144. The
  // two cuts of 160 give a single entry.
  EXPECT_EQ(longest_fits_per_cut(pieces, rules, 44, 16), (std::vector<Length>{320, 160}));
  // Lengths round down to the step: 320 to 6 × 48 = 288, and 160 to 3 × 48 = 144.
  EXPECT_EQ(longest_fits_per_cut(pieces, rules, 44, 48), (std::vector<Length>{288, 144}));
  EXPECT_EQ(longest_fits_per_cut(pieces, rules, 44, 0), (std::vector<Length>{320, 160}));
  EXPECT_EQ(longest_fits_per_cut(pieces, rules, 44, 1), (std::vector<Length>{320, 160}));
  EXPECT_TRUE(longest_fits_per_cut(pieces, rules, 145, 16).empty());
  // With a step of 400 even 320 rounds down to 0, and a zero length is left out.
  EXPECT_TRUE(longest_fits_per_cut(pieces, rules, 44, 400).empty());
  EXPECT_TRUE(longest_fits_per_cut({}, rules, 44, 16).empty());
  // An own-cut cut takes no strip.
  const std::vector<NestPiece> own{plain(100, 320, true)};
  EXPECT_TRUE(longest_fits_per_cut(own, rules, 44, 16).empty());
}

TEST_F(NestCuts, LongestFitsFindsTheNestedRoomToo) {
  // The strip's x rounds from 72 up to 80, and 80 + 64 = 144 just fits.
  const NestPiece l{l_shape(0, 0, 144, 320), 320, 144, false};
  const std::vector<NestPiece> pieces{l};
  // The notch is 72 across and 160 along: 160 for a strip 64 wide.
  EXPECT_EQ(longest_fits_per_cut(pieces, roll_of(144), 64, 16), (std::vector<Length>{160}));
}

}  // namespace
}  // namespace plyfold::layout
