/*
 * Pins down the comparators that decide in which order marks, walls and dimensions are handled.
 * Most tests hand a shuffled list and one comparator to stable_sort_small and compare the whole
 * result, so ties are checked along with the main order. The keys come from mark_kind_priority and
 * the two Manhattan length functions, which are also tested directly.
 */
#include "plan/rooms/mark_orders.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan {
namespace {

TEST(MarkKindPriority, TheTableAndCodesPastIt) {
  const std::vector<std::uint8_t> want{0, 2, 0, 1, 3, 0, 0, 0, 0};
  for (std::uint8_t kind = 0; kind < want.size(); ++kind) {
    // Printed as an int because a std::uint8_t would go to the stream as a character.
    EXPECT_EQ(mark_kind_priority(kind), want[kind]) << int{kind};
  }
  EXPECT_EQ(mark_kind_priority(255), 0);
}

TEST(MarkDrawOrder, PriorityThenShorterLinesAndTiesKeepTheirOrder) {
  struct Item {
    MarkOrderKey key;
    int id;
  };
  // The ids are not part of the key and only record the input position. Items 5, 2 and 3 have
  // priority 0 and lengths 20, 90 and 90, so 5 leads and the tied 2 and 3 keep their order. Items
  // 4, 1 and 0 follow with priorities 1, 2 and 3, although item 0 has the shortest line.
  std::vector<Item> items{{{mark_kind_priority(4), 1}, 0},  {{mark_kind_priority(1), 50}, 1},
                          {{mark_kind_priority(0), 90}, 2}, {{mark_kind_priority(2), 90}, 3},
                          {{mark_kind_priority(3), 10}, 4}, {{0, 20}, 5}};
  stable_sort_small(items,
                    [](const Item& a, const Item& b) { return mark_draw_order(a.key, b.key); });
  std::vector<int> order;
  for (const Item& i : items) order.push_back(i.id);
  EXPECT_EQ(order, (std::vector<int>{5, 2, 3, 4, 1, 0}));
}

TEST(ManhattanLength, SumsAndHoldsAtTheTop) {
  EXPECT_EQ(manhattan_length({0, 0}, {3, -4}), 7);
  // The true distance is about twice what std::int64_t can hold, so the result stops at the
  // maximum instead of wrapping to a small or negative length.
  EXPECT_EQ(manhattan_length({INT64_MIN, 0}, {INT64_MAX, 0}), INT64_MAX);
}

TEST(WallLengthOrder, ShortestWallFirstAndAnUnknownWallCountsZero) {
  Plan plan;
  PlanGroup group;
  PlanRoom room;
  room.outline = {{0, 0}, {300, 0}, {300, 100}, {0, 100}};
  room.walls = ring_walls(room.outline);
  group.rooms.push_back(room);
  plan.groups.push_back(group);
  // The numbers are group, room and wall. The outline gives walls 300, 100, 300 and 100 long; wall
  // 9 and group 1 do not exist, so both count as 0 and sort to the front in input order.
  std::vector<WallRef> walls{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 9}, {1, 0, 0}};
  EXPECT_EQ(wall_manhattan_length(plan, {0, 0, 0}), 300);
  EXPECT_EQ(wall_manhattan_length(plan, {0, 1, 0}), 0);
  stable_sort_small(
      walls, [&](const WallRef& a, const WallRef& b) { return wall_length_order(plan, a, b); });
  EXPECT_EQ(walls, (std::vector<WallRef>{
                       {0, 0, 9}, {1, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 0}, {0, 0, 2}}));
}

TEST(DimensionGapOrder, WidestGapThenNearerThenLowerMark) {
  // The gap is the last number and the distance the middle one. Mark 2 has a gap of 24 and goes
  // last; the others share 48 and sort by distance, with 3 before 4 at 40.
  std::vector<MarkGapRecord> gaps{{0, 48, 48}, {1, 96, 48}, {2, 120, 24}, {3, 40, 48}, {4, 40, 48}};
  stable_sort_small(gaps, dimension_gap_order);
  EXPECT_EQ(gaps, (std::vector<MarkGapRecord>{
                      {3, 40, 48}, {4, 40, 48}, {0, 48, 48}, {1, 96, 48}, {2, 120, 24}}));
}

TEST(DimensionItemOrder, FirstItemsByDistanceThenLaterOnesByGap) {
  // The leading number sorts first. Among the 1s, distance 300 goes before 120; among the 2s, gap
  // 60 goes before 48. In both remaining ties the item with a fourth value of 0 overtakes one with
  // 1 that stood earlier in the input, so the comparator settles them, not stability.
  std::vector<DimensionItem> items{
      {2, 48, 48, 0, 1}, {1, 120, 24, 0, 0}, {1, 300, 100, 1, 5}, {2, 96, 60, 1, 6},
      {3, 96, 48, 0, 2}, {2, 40, 60, 0, 7},  {1, 300, 10, 0, 9},
  };
  stable_sort_small(items, dimension_item_order);
  EXPECT_EQ(items, (std::vector<DimensionItem>{{1, 300, 10, 0, 9},
                                               {1, 300, 100, 1, 5},
                                               {1, 120, 24, 0, 0},
                                               {2, 40, 60, 0, 7},
                                               {2, 96, 60, 1, 6},
                                               {2, 48, 48, 0, 1},
                                               {3, 96, 48, 0, 2}}));
  std::vector<DimensionItem> empty;
  stable_sort_small(empty, dimension_item_order);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace plyfold::plan
