#include "layout/nesting/driver.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "geom/shape.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

class Driver : public ::testing::Test {
 protected:
  void SetUp() override { clear_nest_memo(); }
};

// A roll 2304 wide with 48 of trim (usable 2256), no gaps unless asked.
LayoutRules gapped_rules(Length gap_across = 0, Length gap_along = 0) {
  LayoutRules rules = plain_rules();
  rules.gap_in_force = gap_across > 0 || gap_along > 0;
  rules.settings.gap_size = std::max(gap_across, gap_along);
  rules.settings.gap_across = gap_across > 0;
  rules.settings.gap_along = gap_along > 0;
  return rules;
}

// A piece with only the numbers the driver reads.
LaidPiece sized(Length cut_length, Length width) {
  LaidPiece piece;
  piece.name = "1.1";
  piece.length = cut_length;
  piece.cut_length = cut_length;
  piece.width = width;
  return piece;
}

TEST_F(Driver, LanesShareTheUsableWidthExactly) {
  const std::vector<PieceSize> sizes{{500, 960}, {400, 1296}};
  const auto lanes = lanes_first_fit(sizes, {}, gapped_rules(), false);
  ASSERT_EQ(lanes.size(), 1U);
  EXPECT_EQ(lanes[0].pieces, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(lanes[0].across, (std::vector<Length>{0, 960}));
  EXPECT_EQ(lanes[0].along, (std::vector<Length>{0, 0}));
  EXPECT_EQ(lanes[0].nested, (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(lanes[0].length, 500);
  const auto apart = lanes_first_fit(sizes, {}, gapped_rules(48), false);
  ASSERT_EQ(apart.size(), 2U);
  EXPECT_EQ(apart[1].pieces, (std::vector<std::size_t>{1}));
}

TEST_F(Driver, AFlaggedPieceKeepsALaneToItself) {
  const std::vector<PieceSize> sizes{{500, 100}, {400, 100}, {300, 100}};
  const std::vector<std::uint8_t> flags{0, 1};
  const auto lanes = lanes_first_fit(sizes, flags, gapped_rules(), false);
  ASSERT_EQ(lanes.size(), 2U);
  EXPECT_EQ(lanes[0].pieces, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(lanes[1].pieces, (std::vector<std::size_t>{1}));
  // A piece wider than the roll is alone in its lane too.
  const std::vector<PieceSize> wide{{500, 3000}, {400, 100}};
  EXPECT_EQ(lanes_first_fit(wide, {}, gapped_rules(), false).size(), 2U);
}

TEST_F(Driver, TheGapAlongIsAddedOnlyWithoutARepeat) {
  const std::vector<PieceSize> sizes{{500, 100}};
  EXPECT_EQ(lanes_first_fit(sizes, {}, gapped_rules(0, 48), false)[0].length, 548);
  LayoutRules patterned = gapped_rules(0, 48);
  patterned.length_repeat = 384;
  EXPECT_EQ(lanes_first_fit(sizes, {}, patterned, false)[0].length, 500);
}

TEST_F(Driver, CutsAreRoundedToTheStepOnlyWithoutARepeat) {
  const std::vector<LaidRoom> rooms{strip_room(1, {sized(100, 500)})};
  const auto plain = nest_pieces(rooms, gapped_rules(), false, false);
  ASSERT_EQ(plain.size(), 1U);
  EXPECT_EQ(plain[0].length, 144);
  LayoutRules patterned = gapped_rules(0, 48);
  patterned.length_repeat = 384;
  const auto kept = nest_pieces(rooms, patterned, false, false);
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept[0].length, 100);
}

TEST_F(Driver, TheNestListTakesPiecesAtLeastTheNarrowestWide) {
  const std::vector<LaidRoom> rooms{
      strip_room(1, {sized(300, 48), sized(300, 47), sized(300, 2000)})};
  const auto cuts = nest_pieces(rooms, gapped_rules(), false, false);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 0}, {0, 2}}));
  EXPECT_TRUE(nest_pieces({}, gapped_rules(), true, true).empty());
  const std::vector<LaidRoom> slivers{strip_room(1, {sized(300, 10)})};
  EXPECT_TRUE(nest_pieces(slivers, gapped_rules(), true, true).empty());
}

TEST_F(Driver, StartsAreTheRunningSumOfRoundedLengths) {
  const std::vector<LaidRoom> rooms{strip_room(1, {sized(100, 2000), sized(250, 2000)}),
                                    strip_room(2, {sized(60, 2000)})};
  const auto cuts = nest_pieces(rooms, gapped_rules(), false, false);
  ASSERT_EQ(cuts.size(), 3U);
  EXPECT_EQ(cuts[0].start, 0);
  EXPECT_EQ(cuts[0].length, 288);
  EXPECT_EQ(cuts[1].start, 288);
  EXPECT_EQ(cuts[1].length, 144);
  EXPECT_EQ(cuts[2].start, 432);
  EXPECT_EQ(cuts[2].length, 96);
  EXPECT_EQ(cuts[2].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 0}}));
}

TEST_F(Driver, FlightsKeepApartUnlessTheyMayShare) {
  const std::vector<LaidRoom> rooms{strip_room(1, {sized(480, 1000)}),
                                    flight_room(2, {flight_piece("2.1", 480, 576)})};
  LayoutRules rules = gapped_rules();
  // Kept apart: two lanes, the flight alone in its own.
  const auto apart = nest_pieces(rooms, rules, false, false);
  ASSERT_EQ(apart.size(), 2U);
  EXPECT_EQ(apart[1].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 0}}));
  // May mix: one lane side by side.
  const auto mixed = nest_pieces(rooms, rules, false, true);
  ASSERT_EQ(mixed.size(), 1U);
  EXPECT_EQ(mixed[0].across, (std::vector<Length>{0, 1000}));
  // flight_share off: only the two options that keep flights apart.
  rules.settings.flight_share = false;
  EXPECT_EQ(nest_pieces(rooms, rules, false, true), apart);
  // The core never sets a kept-apart flight beside others, but nests it
  // into the free room of a cut as its rectangle.
  const auto core = nest_pieces(rooms, rules, true, false);
  ASSERT_EQ(core.size(), 1U);
  EXPECT_EQ(core[0].nested, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_EQ(core[0].across, (std::vector<Length>{0, 1008}));
  // No flight at all: nothing to mix.
  const std::vector<LaidRoom> strips{strip_room(1, {sized(480, 1000)}),
                                     strip_room(2, {sized(480, 576)})};
  EXPECT_EQ(nest_pieces(strips, gapped_rules(), false, true).size(), 1U);
}

TEST_F(Driver, EqualSumsKeepTheEarlierOption) {
  // Length order puts the long thin piece first, area order the other one:
  // both fill one lane of 100, so the first option's order stands.
  const std::vector<LaidRoom> rooms{strip_room(1, {sized(100, 50), sized(50, 1000)})};
  const auto cuts = nest_pieces(rooms, gapped_rules(), true, false);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 0}, {0, 1}}));
}

TEST_F(Driver, LanesWinATieWithTheCore) {
  // The core nests the 64-wide piece into the L's notch and starts a cut
  // for the 80-wide one; the lanes put both side by side in a second lane.
  // Both take 300 + 100 of roll, so the lanes stand.
  LayoutRules rules = plain_rules();
  rules.roll = 144;
  rules.settings.trim = 0;
  rules.settings.cut_step = 1;
  rules.settings.min_piece = 0;
  LaidPiece l = strip_piece("1.1", l_shape(0, 0, 300, 144), lay_along_x, rules);
  ASSERT_EQ(l.cut_length, 300);
  ASSERT_EQ(l.width, 144);
  const std::vector<LaidRoom> rooms{strip_room(1, {l, sized(100, 64), sized(100, 80)})};
  const auto cuts = nest_pieces(rooms, rules, true, false);
  ASSERT_EQ(cuts.size(), 2U);
  EXPECT_EQ(cuts[1].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 1}, {0, 2}}));
  EXPECT_EQ(cuts[1].nested, (std::vector<std::uint8_t>{0, 0}));
  // With the third piece gone, the core saves roll and wins.
  const std::vector<LaidRoom> two{strip_room(1, {l, sized(100, 64)})};
  const auto nested = nest_pieces(two, rules, true, false);
  ASSERT_EQ(nested.size(), 1U);
  EXPECT_EQ(nested[0].nested, (std::vector<std::uint8_t>{0, 1}));
}

// The core sets a flight piece down as its whole rectangle, even with a
// shape and in the options that mix flights: a piece that would fit the
// notch of that shape gets a cut of its own. The same L as a strip piece
// takes it.
TEST_F(Driver, TheCoreGivesAFlightPieceNoShape) {
  LayoutRules rules = plain_rules();
  rules.roll = 144;
  rules.settings.trim = 0;
  rules.settings.cut_step = 1;
  rules.settings.min_piece = 0;
  rules.settings.flight_share = true;
  // 144 across, 300 along y (lay 1), its notch [72, 144] × [150, 300].
  const Shape l = l_shape(0, 0, 144, 300);
  LaidPiece flight = flight_piece("1.1", 300, 144);
  flight.shape = l;
  const LaidPiece strip = strip_piece("1.1", l, lay_along_y, rules);
  ASSERT_EQ(strip.cut_length, 300);
  ASSERT_EQ(strip.width, 144);

  const std::vector<LaidRoom> stairs{flight_room(1, {flight}), strip_room(2, {sized(100, 64)})};
  const auto apart = nest_pieces(stairs, rules, true, true);
  ASSERT_EQ(apart.size(), 2U);
  EXPECT_EQ(apart[1].pieces, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 0}}));

  const std::vector<LaidRoom> floor{strip_room(1, {strip}, lay_along_y),
                                    strip_room(2, {sized(100, 64)})};
  const auto nested = nest_pieces(floor, rules, true, true);
  ASSERT_EQ(nested.size(), 1U);
  EXPECT_EQ(nested[0].nested, (std::vector<std::uint8_t>{0, 1}));
}

TEST_F(Driver, TheLengthAloneIsTheSumOfTheCutsLengths) {
  // An L-shaped floor leaves room the core nests a small piece into; the
  // flight keeps apart unless it may share; a sliver is left out; gaps and
  // a repeat change the lengths and the rounding.
  const Shape ell = geom::shape_from_outline(
      std::vector<PlanPoint>{{0, 0}, {1600, 0}, {1600, 400}, {800, 400}, {800, 1200}, {0, 1200}});
  const std::vector<LaidRoom> rooms{
      strip_room(1, {strip_piece("1.1", ell), sized(90, 8)}),
      strip_room(2, {sized(300, 500), sized(700, 1100), sized(250, 2256)}),
      flight_room(3, {flight_piece("3.1", 480, 576)})};
  LayoutRules repeat = gapped_rules();
  repeat.length_repeat = 288;
  struct Case {
    const char* name;
    LayoutRules rules;
  };
  const Case cases[] = {
      {"plain", gapped_rules()}, {"gaps", gapped_rules(16, 24)}, {"a repeat", repeat}};
  for (const Case& c : cases) {
    for (const bool core : {false, true}) {
      for (const bool stairs : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.name << " core " << core << " stairs " << stairs);
        Length sum = 0;
        for (const RollCut& cut : nest_pieces(rooms, c.rules, core, stairs)) sum += cut.length;
        EXPECT_EQ(nest_pieces_length(rooms, c.rules, core, stairs), sum);
      }
    }
  }
  EXPECT_EQ(nest_pieces_length({}, gapped_rules(), true, true), 0);
}

TEST_F(Driver, CountsItsCalls) {
  const LayoutCounters before = layout_counters();
  nest_pieces({}, gapped_rules(), false, false);
  nest_pieces({}, gapped_rules(), true, false);
  EXPECT_EQ(layout_counters().nest_pieces_calls - before.nest_pieces_calls, 2U);
}

}  // namespace
}  // namespace plyfold::layout
