#include "app/ui/core/screen_orders.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace plyfold::app::ui {
namespace {

bool same(ImVec2 a, ImVec2 b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

TEST(ScreenOrders, PointsNearestFirstAndEqualDistancesKeepTheirOrder) {
  std::vector<ImVec2> points{{3, 0}, {0, 1}, {-1, 0}, {0, -3}, {1, 0}};
  merge_points_by_distance(points, {0, 0});
  const std::vector<ImVec2> want{{0, 1}, {-1, 0}, {1, 0}, {3, 0}, {0, -3}};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(same(points[i], want[i])) << i;
}

TEST(ScreenOrders, ANanKeyNeverBreaksTheSort) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<ImVec2> vectors;
  for (int i = 0; i < 40; ++i) {
    vectors.push_back(i % 3 == 0 ? ImVec2{nan, 0} : ImVec2{static_cast<float>(40 - i), 0});
  }
  merge_points_by_length(vectors);
  // The numbers ascend; the NaNs (positive, by the total order) come last, in
  // the order they had.
  std::size_t first_nan = 0;
  while (first_nan < vectors.size() && !std::isnan(vectors[first_nan].x)) ++first_nan;
  for (std::size_t i = 1; i < first_nan; ++i) EXPECT_LT(vectors[i - 1].x, vectors[i].x);
  for (std::size_t i = first_nan; i < vectors.size(); ++i) EXPECT_TRUE(std::isnan(vectors[i].x));
  EXPECT_EQ(vectors.size() - first_nan, 14u);
}

const std::vector<ImVec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(SpotInsidePolygon, TheFirstFittingCandidateAndTheNextCallGoesOn) {
  const std::vector<ImVec2> candidates{{2, 2}, {50, 50}, {60, 60}, {500, 500}};
  auto next = candidates.begin();
  const std::optional<Rect> first =
      first_spot_inside_polygon(next, candidates.end(), {20, 10}, square, {});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (Rect{40, 45, 60, 55}));
  EXPECT_EQ(next, candidates.begin() + 2);
  EXPECT_EQ(first_spot_inside_polygon(next, candidates.end(), {20, 10}, square, {}),
            (Rect{50, 55, 70, 65}));
  EXPECT_EQ(first_spot_inside_polygon(next, candidates.end(), {20, 10}, square, {}), std::nullopt);
  EXPECT_EQ(next, candidates.end());
}

TEST(SpotInsidePolygon, WhatEachTestRefuses) {
  // Wider than the polygon.
  EXPECT_FALSE(spot_fits_inside_polygon({50, 50}, {120, 10}, square, {}));
  // Its corners moved in are inside, but grown by 2 it touches the left edge.
  EXPECT_FALSE(spot_fits_inside_polygon({7, 50}, {10, 10}, square, {}));
  EXPECT_TRUE(spot_fits_inside_polygon({7.5f, 50}, {10, 10}, square, {}));
  // Grown by 4 it touches a box to avoid; a point further off is clear.
  const std::vector<Rect> avoid{{64, 40, 80, 60}};
  EXPECT_FALSE(spot_fits_inside_polygon({50, 50}, {20, 10}, square, avoid));
  EXPECT_TRUE(spot_fits_inside_polygon({50, 80}, {20, 10}, square, avoid));
  // An L: the box in the notch is outside.
  const std::vector<ImVec2> l_shape{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
  EXPECT_FALSE(spot_fits_inside_polygon({70, 70}, {10, 10}, l_shape, {}));
  EXPECT_TRUE(spot_fits_inside_polygon({70, 20}, {10, 10}, l_shape, {}));
}

}  // namespace
}  // namespace plyfold::app::ui
