/*
 * Checks how boxes are laid out in rows and how plan groups are then moved to the places found.
 * The first tests give sizes, a start and a wanted ratio to the arranging function and compare the
 * positions. The group tests go through the whole path: bounds are worked out, sizes taken from
 * them, rows chosen, and each group shifted so that its box begins at its place. A foot is 192
 * units here, and the gaps are 6' (1152) between boxes and 8' (1536) between rows.
 */
#include "plan/rebuild/rows.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/place_group.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using recompute_fixtures::foot;

// One layout to work out; expected holds one position for each size, in the same order.
struct RowsCase {
  const char* what;
  std::vector<BoxSize> sizes;
  PlanPoint start;
  std::vector<PlanPoint> expected;
};

// The expected scores follow the larger of width times 3 and height times 4 for the ratio 4 to 3,
// and the lowest wins. Two 10' by 8' boxes side by side are 26' by 8', so 78 against 32 gives 78;
// stacked they are 10' by 24', so 30 against 96 gives 96.
TEST(PlanRowsArrange, LayoutsWinByTheirScore) {
  const std::vector<RowsCase> cases{
      {"one box sits at the start", {{10 * foot, 8 * foot}}, {100, -50}, {{100, -50}}},
      {"two 10' by 8' boxes go side by side, 6' apart: 78' against 96'",
       {{10 * foot, 8 * foot}, {10 * foot, 8 * foot}},
       {0, 0},
       {{0, 0}, {16 * foot, 0}}},
      {"two long low boxes are stacked, 8' below the first row",
       {{20 * foot, 2 * foot}, {20 * foot, 2 * foot}},
       {0, 0},
       {{0, 0}, {0, 10 * foot}}},
      {"a tie keeps the narrower layout",
       // Side by side and stacked both score 6144.
       {{448, 0}, {448, 0}},
       {0, 0},
       {{0, 0}, {0, 1536}}},
      {"two in the first row, the next row 8' below its tallest box",
       {{1920, 1536}, {1920, 2000}, {1920, 1536}},
       {0, 0},
       {{0, 0}, {3072, 0}, {0, 3536}}},
      {"rows start again at the start's x, from a start off (0, 0)",
       {{1920, 1536}, {1920, 2000}, {1920, 1536}},
       {-500, 700},
       {{-500, 700}, {2572, 700}, {-500, 4236}}},
  };
  for (const RowsCase& c : cases) {
    const auto positions = arrange_in_rows(c.sizes, c.start, RowRatio{4, 3});
    ASSERT_TRUE(positions.has_value()) << c.what;
    EXPECT_EQ(*positions, c.expected) << c.what;
  }
}

TEST(PlanRowsArrange, SmallBoxesShareRowsWithWideOnes) {
  // Rows 3082 and 4992 wide lay these out alike and tie at 18432; rows
  // 6154 wide score 18462. In each row of the winner a small box and a
  // wide one fit exactly.
  const std::vector<BoxSize> sizes{{10, 10}, {1920, 1536}, {1920, 1536}, {10, 10}};
  const auto positions = arrange_in_rows(sizes, {0, 0}, RowRatio{4, 3});
  ASSERT_TRUE(positions.has_value());
  // The second box starts at 10 + 1152 = 1162, and the second row at 1536 + 1536 = 3072. The last
  // small box follows a wide one, at 1920 + 1152 = 3072.
  const std::vector<PlanPoint> expected{{0, 0}, {1162, 0}, {0, 3072}, {3072, 3072}};
  EXPECT_EQ(*positions, expected);
}

// With the ratio 1 to 4 the width counts four times and the height once. Side by side scores 26 x
// 4 = 104, stacked 10 x 4 = 40, so the same boxes that went side by side under 4 to 3 are now
// stacked.
TEST(PlanRowsArrange, TheRatioDecidesTheShape) {
  const std::vector<BoxSize> sizes{{10 * foot, 8 * foot}, {10 * foot, 8 * foot}};
  // Wanted tall and narrow: 1 across by 4 down favours stacking.
  const auto tall = arrange_in_rows(sizes, {0, 0}, RowRatio{1, 4});
  ASSERT_TRUE(tall.has_value());
  EXPECT_EQ(*tall, (std::vector<PlanPoint>{{0, 0}, {0, 16 * foot}}));
}

// No boxes give no value at all, which a caller must test for before reading positions.
TEST(PlanRowsArrange, NoBoxesGiveNothing) {
  EXPECT_EQ(arrange_in_rows({}, {0, 0}, RowRatio{4, 3}), std::nullopt);
}

// Adding a gap to the largest integer would overflow, and a wrapped sum would show as a negative
// place. Only the count, the first place and the signs are checked, as the other places are not
// exact once sums stop at the limit.
TEST(PlanRowsArrange, HugeSizesSaturate) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  const std::vector<BoxSize> sizes{{big, big}, {big, big}, {5, 5}};
  const auto positions = arrange_in_rows(sizes, {0, 0}, RowRatio{4, 3});
  ASSERT_TRUE(positions.has_value());
  ASSERT_EQ(positions->size(), 3u);
  EXPECT_EQ((*positions)[0], (PlanPoint{0, 0}));
  for (const PlanPoint p : *positions) {
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
  }
}

// Builds a group of one room; without a start the start point is hidden. The bounds come last
// because they take in the start point as well as the outline.
PlanGroup room_group(Ring outline, std::optional<PlanPoint> start) {
  PlanGroup group;
  PlanRoom room;
  room.outline = std::move(outline);
  group.rooms = {room};
  group.start_hidden = !start.has_value();
  if (start) group.start_point.at = *start;
  recompute_group_bounds(group);
  return group;
}

TEST(PlanRowsGroups, SizesCountTheStartPointUnlessHidden) {
  std::vector<PlanGroup> groups{
      room_group({{1000, -500}, {2920, -500}, {2920, 1036}, {1000, 1036}}, std::nullopt),
      room_group({{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}}, PlanPoint{-100, 0}),
      PlanGroup{},
  };
  groups[2].start_hidden = true;
  // The second group's start at -100 widens its box from 1920 to 2020. The third has neither a
  // room nor a visible start and counts as 0 by 0.
  const std::vector<BoxSize> expected{{1920, 1536}, {2020, 1536}, {0, 0}};
  EXPECT_EQ(group_sizes(groups), expected);
}

TEST(PlanRowsGroups, EachGroupsBoxStartsWhereItsRowPutIt) {
  std::vector<PlanGroup> groups{
      room_group({{1000, -500}, {2920, -500}, {2920, 1036}, {1000, 1036}}, std::nullopt),
      room_group({{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}}, PlanPoint{-100, 0}),
  };
  // A turn is set beforehand so the test can see that arranging moves a group without touching its
  // turn.
  groups[1].turn = job::QuarterTurn::deg270;
  arrange_groups_in_rows(groups);

  EXPECT_EQ(groups[0].bounds, (geom::PlanBox{0, 0, 1920, 1536}));
  EXPECT_EQ(groups[0].rooms[0].outline[0], (PlanPoint{0, 0}));
  // The second box begins at 1920 + 1152 = 3072. Its left edge is the start point at -100, so
  // everything in the group moves by 3172, and the corner at 1920 lands on 5092.
  EXPECT_EQ(groups[1].bounds, (geom::PlanBox{3072, 0, 5092, 1536}));
  EXPECT_EQ(groups[1].start_point.at, (PlanPoint{3072, 0}));
  EXPECT_EQ(groups[1].rooms[0].outline[2], (PlanPoint{3172 + 1920, 1536}));
  // Nothing is turned.
  EXPECT_EQ(groups[1].turn, job::QuarterTurn::deg270);
  EXPECT_EQ(groups[1].start_point.x_direction, (PlanVector{1, 0}));
}

TEST(PlanRowsGroups, BoundsAreWorkedOutAfreshNotReadStale) {
  std::vector<PlanGroup> groups{
      room_group({{500, 600}, {700, 600}, {700, 900}}, std::nullopt),
  };
  // Had these bounds been used, the group would move by 1 each way and its first corner would end
  // at (501, 601) instead of (0, 0).
  groups[0].bounds = {-1, -1, 1, 1};
  arrange_groups_in_rows(groups);
  EXPECT_EQ(groups[0].rooms[0].outline[0], (PlanPoint{0, 0}));
  EXPECT_EQ(groups[0].bounds, (geom::PlanBox{0, 0, 200, 300}));
}

// An empty group still takes a place in the rows, but it has no box corner to subtract, so its
// start point is shifted by the place itself: 7 becomes 3079 and 9 stays.
TEST(PlanRowsGroups, AGroupWithNothingToBoundMovesByItsPositionAlone) {
  std::vector<PlanGroup> groups{
      room_group({{0, 0}, {1920, 0}, {1920, 1536}}, std::nullopt),
      PlanGroup{},
  };
  groups[1].start_hidden = true;
  groups[1].start_point.at = {7, 9};
  arrange_groups_in_rows(groups);
  // Side by side: the empty group's place is 1920 + 1152 along.
  EXPECT_EQ(groups[1].start_point.at, (PlanPoint{3072 + 7, 9}));
}

// Covers the case where the row arrangement has no value to give: the list must come back empty.
TEST(PlanRowsGroups, NoGroupsNothingMoves) {
  std::vector<PlanGroup> none;
  arrange_groups_in_rows(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace plyfold::plan
