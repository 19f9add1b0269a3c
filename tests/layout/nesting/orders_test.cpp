/*
 * Checks the order of pieces and of sorted number lists, against lists written by hand or by
 * testing the rule pair by pair. piece_order returns indices into its input, so the treatment of
 * ties shows in the indices. The two list sorts change their argument in place and drop repeats,
 * while sort_by_job_index hands back the values without their keys. The tests share no state.
 */
#include "layout/nesting/orders.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace plyfold::layout {
namespace {

// Makes length times width too big for 64 bits: the areas 2 × kMax, 3 × kMax and 3 × kMax − 3 must
// still sort as 1, 2, 0.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

using Order = std::vector<std::size_t>;

TEST(PieceOrder, Table) {
  struct Case {
    const char* name;
    std::vector<PieceSize> sizes;  // (length, width)
    bool by_area;
    // Indices into sizes, first place first. Areas 100, 150 and 100 give {1, 2, 0}: index 1 is the
    // largest, then index 2 beats index 0 on length, 100 against 10.
    Order want;
  };
  const Case cases[] = {
      {"area order: equal areas, length 20 first", {{10, 20}, {20, 10}}, true, {1, 0}},
      {"area order: larger area first", {{10, 10}, {5, 30}, {100, 1}}, true, {1, 2, 0}},
      {"area order: equal in both keep their order", {{5, 5}, {5, 5}, {5, 5}}, true, {0, 1, 2}},
      {"area order: products past 64 bits compare exactly",
       {{kMax, 2}, {kMax, 3}, {kMax - 1, 3}},
       true,
       {1, 2, 0}},
      {"length order: longest first", {{10, 100}, {30, 1}, {20, 5}}, false, {1, 2, 0}},
      {"length order: equal lengths keep their order",
       {{5, 1}, {9, 2}, {5, 3}, {9, 4}},
       false,
       {1, 3, 0, 2}},
      {"an empty list", {}, false, {}},
      {"one piece", {{3, 4}}, true, {0}},
      {"negative lengths go last", {{-5, 1}, {0, 1}}, false, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(piece_order(c.sizes, c.by_area), c.want);
  }
}

// Equal lengths keep the input order on both the insertion path (up to 20)
// and the merge path above it.
TEST(PieceOrder, StableForShortAndLongLists) {
  for (const std::size_t n : {5U, 20U, 21U, 25U}) {
    SCOPED_TRACE(n);
    std::vector<PieceSize> sizes;
    // Lengths cycle through 0, 1, 2 to force ties: for n = 5 the lengths 0, 1, 2, 0, 1 must come
    // out as indices 2, 1, 4, 0, 3.
    for (std::size_t i = 0; i < n; ++i) sizes.push_back({static_cast<std::int64_t>(i % 3), 1});
    const Order order = piece_order(sizes, false);
    ASSERT_EQ(order.size(), n);
    for (std::size_t i = 1; i < n; ++i) {
      const auto a = sizes[order[i - 1]].length;
      const auto b = sizes[order[i]].length;
      EXPECT_GE(a, b);
      if (a == b) {
        // Comparing neighbours is enough, since equal lengths stand together once the lengths
        // descend.
        EXPECT_LT(order[i - 1], order[i]);
      }
    }
    // Every width is 1, so area equals length and both orders must agree.
    const Order by_area = piece_order(sizes, true);
    EXPECT_EQ(by_area, order);
  }
}

// Two pieces 4 × 9 and 6 × 6 (width × length) have equal areas: ties go by
// the length, so the piece of length 9 comes first, not the wider one.
TEST(PieceOrder, AreaTiesGoByLengthNotByWidth) {
  const std::vector<PieceSize> sizes{{6, 6}, {9, 4}};
  EXPECT_EQ(piece_order(sizes, true), (Order{1, 0}));
  // And there is no width order: without by_area the length decides.
  const std::vector<PieceSize> widths{{5, 1}, {5, 100}};
  EXPECT_EQ(piece_order(widths, false), (Order{0, 1}));
}

TEST(SortUniqueAscending, ShortAndLong) {
  std::vector<std::int64_t> shortlist{5, -3, 5, 0, -3};
  sort_unique_ascending(shortlist);
  EXPECT_EQ(shortlist, (std::vector<std::int64_t>{-3, 0, 5}));
  std::vector<std::int64_t> longlist;
  // 7 and 10 share no factor, so 30 steps visit each digit three times, out of order: 0, 7, 4, 1
  // and so on.
  for (int i = 0; i < 30; ++i) longlist.push_back((i * 7) % 10);
  sort_unique_ascending(longlist);
  EXPECT_EQ(longlist, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  std::vector<std::int64_t> empty;
  sort_unique_ascending(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(SortDescendingUnique, ShortAndLong) {
  std::vector<std::int64_t> values{96, 192, 96, 48, 192};
  sort_descending_unique(values);
  EXPECT_EQ(values, (std::vector<std::int64_t>{192, 96, 48}));
  std::vector<std::int64_t> longlist;
  // Repeats −1, 0, 1, 2, so the long list has a negative value as well as duplicates.
  for (int i = 0; i < 25; ++i) longlist.push_back(i % 4 - 1);
  sort_descending_unique(longlist);
  EXPECT_EQ(longlist, (std::vector<std::int64_t>{2, 1, 0, -1}));
}

TEST(SortByJobIndex, ResultsComeBackInItemOrder) {
  std::vector<std::pair<std::uint64_t, std::string>> pairs{{3, "d"}, {0, "a"}, {2, "c"}, {1, "b"}};
  EXPECT_EQ(sort_by_job_index(std::move(pairs)), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(sort_by_job_index(std::vector<std::pair<std::uint64_t, int>>{}).empty());
}

}  // namespace
}  // namespace plyfold::layout
