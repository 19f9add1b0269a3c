/*
 * Whole groups of a plan are moved, either by a given shift or by arranging sections for a page,
 * and the tests check that everything tied to a group follows. A shift carries the rooms, bounds
 * and marks, then relinks the doors and refreshes the base total for the whole plan. Arranging
 * works only on plans never placed by hand, and gives the groups that share a section and start
 * point one common offset. Most expected values come from comparing with an untouched copy of the
 * plan.
 */
#include "plan/snap/group_moves.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

using namespace recompute_fixtures;

job::Job two_sections() { return job_of({row_section(), row_section("S2", "B")}); }

TEST(GroupMoves, ShiftingMovesTheGroupAndItsMarksOnceAndRefreshesTheBase) {
  // Cleared before a plan is built, so nothing remembered from an earlier test can affect it.
  clear_centre_memo();
  const Plan plan = plan_of(two_sections());
  ASSERT_FALSE(plan.groups.empty());
  std::size_t marked = 0;
  while (marked < plan.groups.size() && plan.groups[marked].marks.empty()) ++marked;
  // A group with marks is needed, or the loop over the marks below would check nothing.
  ASSERT_LT(marked, plan.groups.size());

  Plan moved = plan;
  // A planted wrong text shows that the total is written again: had it merely been kept, it would
  // still read stale.
  moved.total_base_text = "stale";
  shift_group_in_plan(moved, marked, 32, -48);
  EXPECT_NE(moved.total_base_text, "stale");
  const PlanGroup& was = plan.groups[marked];
  const PlanGroup& now = moved.groups[marked];
  EXPECT_EQ(now.bounds.min_x, was.bounds.min_x + 32);
  EXPECT_EQ(now.bounds.min_y, was.bounds.min_y - 48);
  EXPECT_EQ(now.rooms[0].outline[0].x, was.rooms[0].outline[0].x + 32);
  for (std::size_t k = 0; k < was.marks.size(); ++k) {
    const MarkDrawing& a = was.marks[k].drawing;
    const MarkDrawing& b = now.marks[k].drawing;
    EXPECT_EQ(b.first, (geom::PlanPoint{a.first.x + 32, a.first.y - 48}));
    EXPECT_EQ(b.second, (geom::PlanPoint{a.second.x + 32, a.second.y - 48}));
    EXPECT_EQ(b.third, (geom::PlanPoint{a.third.x + 32, a.third.y - 48}));
  }
  // Moved back, the door facts and the base total are the plan's again:
  // the move relinked every door and summed the base afresh.
  shift_group_in_plan(moved, marked, -32, 48);
  EXPECT_EQ(moved, plan);
}

TEST(GroupMoves, AnIndexPastTheEndStillRelinksAndRefreshes) {
  clear_centre_memo();
  const Plan plan = plan_of(two_sections());
  Plan moved = plan;
  moved.total_base_text = "stale";
  // Every door in every group is spoiled. Since the index below names no group, the plan can only
  // come out equal again if all doors are relinked and not just those of a moved group.
  for (PlanGroup& g : moved.groups) {
    for (PlanRoom& room : g.rooms) {
      for (PlanDoor& door : room.doors) door.touching_room = "nobody";
    }
  }
  shift_group_in_plan(moved, moved.groups.size(), 5, 5);
  EXPECT_EQ(moved, plan);
}

TEST(GroupMoves, OnlyPlansNeverPlacedByHandAreAutoPlaced) {
  clear_centre_memo();
  job::Job job = two_sections();
  Plan plan = plan_of(job);
  EXPECT_TRUE(sections_auto_placed(job, plan));
  // A placement that holds nothing still marks the job as placed by hand. Arranging then answers
  // false and leaves the plan untouched.
  job.placement = job::Placement{};
  EXPECT_FALSE(sections_auto_placed(job, plan));
  const Plan kept = plan;
  EXPECT_FALSE(arrange_sections_for_page(job, plan, 4, 3));
  EXPECT_EQ(plan, kept);

  // No placement is set here; the drawn rooms beside the section are enough to rule out automatic
  // placing.
  job::Job with_drawn = job_of({row_section()}, two_drawn_rooms());
  EXPECT_FALSE(sections_auto_placed(with_drawn, plan_of(with_drawn)));
}

TEST(GroupMoves, ASectionAlreadyAtItsCornerMovesNothing) {
  Plan plan;
  PlanGroup group;
  group.section_id = "S1";
  group.source_id = "A";
  group.bounds = {0, 0, 960, 960};
  plan.groups = {group};
  const Plan kept = plan;
  // The answer is true although nothing moves, so it tells that the arranging was done and not
  // that a group changed place. A plan with no groups gives false.
  EXPECT_TRUE(arrange_sections_for_page(job::Job{}, plan, 4, 3));
  EXPECT_EQ(plan.groups, kept.groups);
  EXPECT_EQ(plan.centre, kept.centre);
  Plan empty;
  EXPECT_FALSE(arrange_sections_for_page(job::Job{}, empty, 4, 3));
}

TEST(GroupMoves, TheGroupsOfOneStartPointShareOneBoxAndOneOffset) {
  clear_centre_memo();
  const job::Job job = two_sections();
  const Plan plan = plan_of(job);
  Plan arranged = plan;
  ASSERT_TRUE(arrange_sections_for_page(job, arranged, 1, 1));
  for (const char* section : {"S1", "S2"}) {
    // S1 starts from A and S2 from B, so the digit in the section's name picks the source to ask
    // for.
    const std::vector<std::size_t> members =
        groups_of_start_point(plan, section, section[1] == '1' ? "A" : "B", 0, plan.groups.size());
    ASSERT_EQ(members.size(), 3u) << section;
    const units::Length dx =
        arranged.groups[members[0]].bounds.min_x - plan.groups[members[0]].bounds.min_x;
    const units::Length dy =
        arranged.groups[members[0]].bounds.min_y - plan.groups[members[0]].bounds.min_y;
    // The offset is read from the first member and the others must match it; different offsets
    // would pull the groups of one start point apart.
    for (std::size_t m : members) {
      EXPECT_EQ(arranged.groups[m].bounds.min_x - plan.groups[m].bounds.min_x, dx);
      EXPECT_EQ(arranged.groups[m].bounds.min_y - plan.groups[m].bounds.min_y, dy);
    }
    if (section[1] == '1') {
      // The anchor's box takes the centre with it.
      EXPECT_EQ(arranged.centre, (geom::PlanPoint{plan.centre.x + dx, plan.centre.y + dy}));
    }
  }
}

TEST(GroupMoves, GroupsOfAStartPointWithinARange) {
  Plan plan;
  for (const auto& [section, source] : std::vector<std::pair<std::string, std::string>>{
           {"S1", "A"}, {"S1", "B"}, {"S1", "A"}, {"S2", "A"}, {"S1", "A"}}) {
    PlanGroup g;
    g.section_id = section;
    g.source_id = source;
    plan.groups.push_back(g);
  }
  EXPECT_EQ(groups_of_start_point(plan, "S1", "A", 0, 5), (std::vector<std::size_t>{0, 2, 4}));
  // The range takes in its first index and leaves out its last: from 1 to 4 only index 2 matches,
  // as 0 and 4 fall outside. An end of 99 is cut to the five groups, and the source is matched
  // with its letter case.
  EXPECT_EQ(groups_of_start_point(plan, "S1", "A", 1, 4), (std::vector<std::size_t>{2}));
  EXPECT_EQ(groups_of_start_point(plan, "S1", "A", 3, 99), (std::vector<std::size_t>{4}));
  EXPECT_TRUE(groups_of_start_point(plan, "S1", "a", 0, 5).empty());
}

}  // namespace
}  // namespace plyfold::plan::snap
