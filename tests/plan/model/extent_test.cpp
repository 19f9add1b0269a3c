#include "plan/model/extent.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::plan {
namespace {

PlanGroup group_in(geom::PlanBox box) {
  PlanGroup g;
  g.bounds = box;
  return g;
}

TEST(PlanExtent, BoxesAndTheDefault) {
  EXPECT_EQ(plan_extent({}, {}), (geom::PlanBox{0, -3072, 4608, 0}));
  EXPECT_EQ(rooms_extent({}), (geom::PlanBox{0, -3072, 4608, 0}));
  const std::vector<PlanGroup> groups = {group_in({10, 20, 30, 40}), group_in({-5, 25, 12, 50})};
  const std::vector<geom::PlanBox> further = {{100, -100, 200, 0}};
  EXPECT_EQ(rooms_extent(groups), (geom::PlanBox{-5, 20, 30, 50}));
  EXPECT_EQ(plan_extent(groups, further), (geom::PlanBox{-5, -100, 200, 50}));
  // Further boxes alone start from the first of them, not from the default.
  EXPECT_EQ(plan_extent({}, further), further[0]);
}

}  // namespace
}  // namespace plyfold::plan
