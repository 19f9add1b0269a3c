/*
 * Checks BoxGrid against a direct boxes_meet test on random boxes, over several cell sizes, and
 * then at the limits of 64-bit coordinates. Boxes are known by the order they were added, and that
 * index is what the grid hands to the callback. The fixed seed makes each run use the same boxes.
 */
#include "plan/draw/basics/box_grid.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;

TEST(BoxGrid, ListsEveryBoxSharingAPointWithTheOneLookedAt) {
  std::mt19937_64 rng(209);
  // The remainder is shifted by half the range, so 2000 gives values from -1000 to 999.
  const auto any_of = [](std::int64_t range) {
    return
        [range](std::mt19937_64& r) { return static_cast<std::int64_t>(r() % range) - range / 2; };
  };
  for (const std::int64_t cell : {1, 7, 64, 1000}) {
    BoxGrid grid(cell);
    std::vector<PlanBox> boxes;
    const auto at = any_of(2000);
    for (int i = 0; i < 300; ++i) {
      const std::int64_t x = at(rng);
      const std::int64_t y = at(rng);
      // Mostly small, some spanning very many cells, a few upside down.
      const std::int64_t w = i % 50 == 0 ? 5000 : static_cast<std::int64_t>(rng() % 90);
      const std::int64_t h = i % 77 == 0 ? -5 : static_cast<std::int64_t>(rng() % 90);
      boxes.push_back({x, y, x + w, y + h});
      grid.add(boxes.back());
    }
    ASSERT_EQ(grid.size(), boxes.size());
    for (int q = 0; q < 300; ++q) {
      const std::int64_t x = at(rng);
      const std::int64_t y = at(rng);
      const std::int64_t s = q % 40 == 0 ? 100'000 : static_cast<std::int64_t>(rng() % 120);
      const PlanBox look{x, y, x + s, y + s};
      for (std::size_t target = 0; target < boxes.size(); target += 37) {
        const bool expected = boxes_meet(boxes[target], look);
        bool found = false;
        grid.any(look, [&](std::size_t i) {
          found = found || i == target;
          return false;
        });
        // Only a missed box is an error; the grid may also list boxes that do not meet the one
        // looked at.
        if (expected) {
          EXPECT_TRUE(found) << cell << " " << q << " " << target;
        }
      }
    }
  }
  // The far ends of the range.
  BoxGrid grid(16);
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  grid.add({bottom, bottom, bottom + 10, bottom + 10});
  grid.add({top - 10, top - 10, top, top});
  int seen = 0;
  grid.any({bottom, bottom, top, top}, [&](std::size_t) { return ++seen, false; });
  // At least two, so a box reported more than once is accepted.
  EXPECT_GE(seen, 2);
  // A callback returning true makes any() return true.
  EXPECT_TRUE(grid.any({top - 1, top - 1, top, top}, [](std::size_t i) { return i == 1; }));
}

}  // namespace
}  // namespace plyfold::plan::draw
