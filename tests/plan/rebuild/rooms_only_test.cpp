#include "plan/model/rooms_only.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

// The listed rooms keep their groups and places, so the references of the
// whole plan name them still; the other groups hold nothing.
TEST(PlanOfRooms, OnlyTheListedRoomsWhereTheyWere) {
  const job::Job job = recompute_fixtures::job_of({recompute_fixtures::row_section()},
                                                  recompute_fixtures::two_drawn_rooms());
  const Plan plan = recompute_fixtures::plan_of(job);
  ASSERT_GE(plan.groups.size(), 3u);
  const std::vector<RoomRef> refs{{1, 0}, {plan.groups.size() - 1, 0}, {0, 7}, {99, 0}};
  const Plan only = plan_of_rooms(plan, refs);
  ASSERT_EQ(only.groups.size(), plan.groups.size());
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const bool kept = g == 1 || g + 1 == plan.groups.size();
    if (kept) {
      EXPECT_EQ(only.groups[g], plan.groups[g]) << g;
    } else {
      EXPECT_TRUE(only.groups[g].rooms.empty()) << g;
      EXPECT_TRUE(only.groups[g].marks.empty()) << g;
      EXPECT_TRUE(only.groups[g].start_marks.empty()) << g;
    }
  }
  EXPECT_EQ(only.wall_thickness, plan.wall_thickness);
  EXPECT_EQ(only.carpet_off, plan.carpet_off);
}

}  // namespace
}  // namespace plyfold::plan
