/*
 * Checks how a stair flight is cut into carpet pieces: how even a set of splits is, which splits
 * are tried and in what order, which one is chosen, and which outline a flight has. The first two
 * are plain tables over step counts. The choosing tests build laid rooms with cut_flight, let
 * choose_flight_splits rewrite them in place, then compare the rooms, the roll length or the
 * number of length measurements. Those tests run on the fixture, because the memos behind the
 * measurements outlive a single test.
 */
#include "layout/drafts/flight_splits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;
using Splits = std::vector<std::uint32_t>;

class FlightSplits : public ::testing::Test {
 protected:
  // Starts with the memos in use and both empty, so no length worked out by an earlier test
  // carries over into this one.
  void SetUp() override {
    set_layout_memo_bypass(false);
    clear_layout_memo();
    clear_nest_memo();
  }
  void TearDown() override { clear_layout_memo(); }
};

// The wanted pair is the number of splits, then the longest part less the shortest in steps.
// Splitting 5 steps after step 1 leaves parts of 1 and 4, hence {1, 3}; after steps 1 and 3 it
// leaves 1, 2 and 2, hence {2, 1}.
TEST(FlightSplitBalance, Table) {
  struct Case {
    const char* name;
    std::uint32_t steps;
    Splits splits;
    std::pair<std::size_t, std::int64_t> want;
  };
  const Case cases[] = {
      {"no split", 5, {}, {0, 0}},          {"one even split", 6, {3}, {1, 0}},
      {"one uneven split", 5, {1}, {1, 3}}, {"two splits", 5, {1, 3}, {2, 1}},
      {"no steps", 0, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flight_split_balance(c.steps, c.splits), c.want);
  }
}

// Order matters here: fewer splits come first, then the more even ones, then the lower step
// numbers. For 5 steps, {2} (2 and 3) precedes {1} (1 and 4), and {2, 4} (2, 2, 1) precedes {1, 2}
// (1, 1, 3). The empty split is listed only when the flight is split now.
TEST(FlightSplitCandidates, Table) {
  struct Case {
    const char* name;
    std::uint32_t steps;
    std::uint64_t most_parts;
    Splits current;
    std::vector<Splits> want;
  };
  const Case cases[] = {
      {"5 steps in up to 3 parts",
       5,
       3,
       {},
       {{2}, {3}, {1}, {4}, {1, 3}, {2, 3}, {2, 4}, {1, 2}, {1, 4}, {3, 4}}},
      {"split now: no split first", 3, 2, {1}, {{}, {1}, {2}}},
      {"one step", 1, 3, {}, {}},
      {"one part", 5, 1, {}, {}},
      {"one part, split now", 5, 1, {2}, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flight_split_candidates(c.steps, c.most_parts, c.current), c.want);
  }
}

// A laid flight of `steps` 18-inch steps, `width` wide, cut at its splits.
LaidRoom cut_flight(std::uint32_t steps, Length width, Splits splits, const LayoutRules& rules) {
  // 288 is 18 inches at 16 units to the inch. The room comes back with step lines but no pieces;
  // the next call fills them in, and with no outline passed they carry no shape.
  LaidRoom room = laid_flight(1, steps, 288, width, std::move(splits));
  cut_flight_into_parts(room, std::nullopt, width, rules);
  return room;
}

TEST_F(FlightSplits, SamePieceLengthsAreMeasuredOnce) {
  const LayoutRules rules = plain_rules();
  std::vector<LaidRoom> rooms = {cut_flight(5, 1200, {}, rules)};
  const LayoutCounters before = layout_counters();
  // Splitting at 3 gives 3 and 2 steps, the same lengths as splitting at 2. The count includes
  // memo hits, so 5 means the repeats are not even looked up.
  choose_flight_splits(rooms, rules, true, true);
  // None, (2), (1), (1, 3) and (1, 2): the other candidates repeat one of
  // their piece lengths.
  EXPECT_EQ(measurements(before), 5U);
}

TEST_F(FlightSplits, TiesKeepTheSplitInUse) {
  // Pieces too wide to stand side by side take the same roll however the
  // flight is split.
  const LayoutRules rules = plain_rules();
  // Two pieces 1200 wide need 2400, more than the 2304 roll, so they can only lie end to end.
  for (const Splits& current : {Splits{}, Splits{2}, Splits{1, 4}}) {
    SCOPED_TRACE(current.size());
    std::vector<LaidRoom> rooms = {cut_flight(5, 1200, current, rules)};
    choose_flight_splits(rooms, rules, true, true);
    EXPECT_EQ(rooms[0].stairs->splits, current);
    EXPECT_EQ(rooms, (std::vector<LaidRoom>{cut_flight(5, 1200, current, rules)}));
  }
}

TEST_F(FlightSplits, ANarrowRunnerIsSplitWhereItTakesLessRoll) {
  LayoutRules rules = plain_rules();
  rules.settings.flight_share = true;
  std::vector<LaidRoom> rooms = {cut_flight(6, 576, {}, rules)};
  // Taken before the choice, which changes the rooms in place. Uncut, the flight is one piece of 6
  // × 288 = 1728; at 576 wide, its parts can lie side by side.
  const Length whole = nested_roll_length(rooms, rules, true, true);
  choose_flight_splits(rooms, rules, true, true);
  ASSERT_FALSE(rooms[0].stairs->splits.empty());
  EXPECT_LT(nested_roll_length(rooms, rules, true, true), whole);
  EXPECT_EQ(rooms[0].pieces.size(), rooms[0].stairs->splits.size() + 1);
  // The pieces are rebuilt on the flight's outline between its first and
  // last step lines.
  for (const LaidPiece& piece : rooms[0].pieces) EXPECT_TRUE(piece.shape.has_value());
}

TEST_F(FlightSplits, KeptSplitsAndRoomsWithoutStairsAreLeftAlone) {
  const LayoutRules rules = plain_rules();
  LaidRoom kept = cut_flight(6, 576, {}, rules);
  kept.stairs->split_kept = true;
  const LaidRoom strips = strip_room(2, {strip_piece("2.1", rect(0, 0, 960, 960))});
  std::vector<LaidRoom> rooms = {kept, strips};
  const LayoutCounters before = layout_counters();
  choose_flight_splits(rooms, rules, true, true);
  // Zero hits and misses: neither room gets as far as having a candidate measured.
  EXPECT_EQ(measurements(before), 0U);
  EXPECT_EQ(rooms, (std::vector<LaidRoom>{kept, strips}));
}

TEST(FlightOutline, Table) {
  const LayoutRules rules = plain_rules();
  LaidRoom whole = cut_flight(4, 576, {}, rules);
  whole.pieces[0].shape = rect(0, 0, 576, 1152);
  // A spot away from the middle (288, 576) shows that an unsplit flight returns its piece's own
  // spot, not a computed one.
  whole.pieces[0].spot = PlanPoint{1, 2};
  const auto from_piece = flight_outline(whole);
  ASSERT_TRUE(from_piece);
  EXPECT_EQ(from_piece->shape, rect(0, 0, 576, 1152));
  EXPECT_EQ(from_piece->spot, (PlanPoint{1, 2}));

  // Split: the shape between the first and last step lines, its spot
  // halfway along the diagonal, halves toward zero.
  LaidRoom split = cut_flight(3, 575, {1}, rules);
  const auto from_lines = flight_outline(split);
  ASSERT_TRUE(from_lines);
  EXPECT_EQ(from_lines->shape, rect(0, 0, 575, 864));
  // Half of 575 is 287.5, cut to 287; 3 steps of 288 run 864, half of which is 432.
  EXPECT_EQ(from_lines->spot, (PlanPoint{287, 432}));

  // A piece without a shape gives none.
  EXPECT_EQ(flight_outline(cut_flight(4, 576, {}, rules)), std::nullopt);
}

}  // namespace
}  // namespace plyfold::layout
