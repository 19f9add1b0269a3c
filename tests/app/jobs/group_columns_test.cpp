#include "app/jobs/group_columns.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::jobs {
namespace {

TEST(GroupColumns, StepColumnAndStatusWidthFollowTheWidth) {
  struct Case {
    float width;
    GroupColumns columns;
  };
  const Case cases[] = {
      {600, {196, 2, true}},      // 0.2 x 600 is raised to 140
      {720, {200, 118, true}},    // just too narrow for the status column
      {725, {201, 122, false}},   // the first wide one
      {1200, {276, 522, false}},  // 0.2 x 1200 is held at 220
  };
  for (const Case& c : cases) {
    EXPECT_EQ(group_columns(c.width), c.columns) << c.width;
  }
}

}  // namespace
}  // namespace plyfold::app::jobs
