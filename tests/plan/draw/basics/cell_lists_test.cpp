#include "plan/draw/basics/cell_lists.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace plyfold::plan::draw {
namespace {

// Inside the flat range and outside it, a list reads back as it was
// filed, and a cell never used has none, as in one map of every cell.
TEST(CellLists, CellsInAndOutOfTheArrayReadAsOneMap) {
  for (const CellRange& flat : {CellRange{-2, -1, 3, 2}, CellRange{0, 0, -1, -1},
                                CellRange{0, 0, CellLists::max_flat, 0}}) {
    CellLists lists(flat);
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(lists.find({0, 0}), nullptr);
    const std::vector<GridCell> cells{{-2, -1}, {3, 2}, {0, 0}, {4, 2}, {-3, -1}, {100, -100}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
      lists[cells[i]].push_back(i);
      lists[cells[i]].push_back(i + 10);
    }
    EXPECT_FALSE(lists.empty());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::vector<std::size_t>* found = lists.find(cells[i]);
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(*found, (std::vector<std::size_t>{i, i + 10})) << i;
    }
    EXPECT_EQ(lists.find({1, 1}), nullptr) << "a cell of the array never used";
    EXPECT_EQ(lists.find({5, 5}), nullptr) << "a cell off the array never used";
    lists[{1, 1}];
    ASSERT_NE(lists.find({1, 1}), nullptr);
    EXPECT_TRUE(lists.find({1, 1})->empty()) << "used, with nothing filed";
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
