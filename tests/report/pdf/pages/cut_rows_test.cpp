/*
 * Checks how a roll summary becomes the rows the cut plan draws, one row for each cut, with its
 * pieces and side gaps. The hand-made fixture is converted once and its rows are compared with
 * lengths worked out by hand.
 */
#include "report/pdf/pages/cut_rows.hpp"

#include <gtest/gtest.h>

#include "cut_plan_fixtures.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(CutRowsFromRollSummary, EveryRowOfTheFixture) {
  const std::vector<CutRow> rows = cut_rows_from_roll_summary(test::cut_plan_roll());
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    std::uint64_t number;
    units::Length start, length, cut_length;
    std::size_t gaps;
    std::vector<std::string> ids;
  };
  // A row's length is the distance to the next cut's start: 24'3 - 14' = 10'3 for cut 2. The last
  // row has no next cut, so it takes 11' plus the 3" gap and ends at 35'6, not at the roll's 36'.
  const Want want[] = {
      // To the next cut's start.
      {1, 0, 14 * ft, 14 * ft, 0, {"1.1", "2.2"}},
      // The gap along runs to the next cut.
      {2, 14 * ft, 10 * ft + 48, 10 * ft, 1, {"2.1", "3.1"}},
      // The last: the cut and the gap along.
      {3, 24 * ft + 48, 11 * ft + 48, 11 * ft, 0, {"4.1"}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].number, want[i].number);
    EXPECT_EQ(rows[i].start, want[i].start);
    EXPECT_EQ(rows[i].length, want[i].length);
    EXPECT_EQ(rows[i].cut_length, want[i].cut_length);
    EXPECT_EQ(rows[i].side_gaps.size(), want[i].gaps);
    std::vector<std::string> ids;
    for (const CutPiece& p : rows[i].pieces) ids.push_back(p.id);
    EXPECT_EQ(ids, want[i].ids);
  }
  EXPECT_EQ(rows[1].side_gaps[0], (std::pair<units::Length, units::Length>{5 * ft, 5 * ft + 48}));
  const CutPiece& fill = rows[0].pieces[1];
  EXPECT_TRUE(fill.fill_cut);
  EXPECT_EQ(fill.room_text, "Closet");
  EXPECT_EQ(fill.x, 9 * ft);
  EXPECT_EQ(fill.width, 3 * ft - 32);
  EXPECT_EQ(fill.length, 4 * ft);
  EXPECT_FALSE(rows[0].pieces[0].fill_cut);
  EXPECT_EQ(rows[2].pieces[0].head_trim, 8);
}

}  // namespace
}  // namespace plyfold::report::pdf
