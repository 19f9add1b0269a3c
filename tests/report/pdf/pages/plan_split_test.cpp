/*
 * Checks the steps behind dividing a plan over pages: whether a job lets its rooms be moved, how
 * loose groups are packed into a box, and how groups are keyed, kept and measured. The shared plan
 * has five groups but four units, because two groups have the same section and source and must
 * travel together. The last test covers the table of room totals.
 */
#include "report/pdf/pages/plan_split.hpp"

#include <gtest/gtest.h>

#include "plan/rooms/place_group.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

plan::PlanGroup group_of(std::string section, std::string source, plan::PlanRoom room,
                         plan::PlanGroupKind kind = plan::PlanGroupKind::unplaced) {
  plan::PlanGroup g;
  g.section_id = std::move(section);
  g.source_id = std::move(source);
  g.kind = kind;
  g.start_hidden = true;
  // Has to come before the room is moved into the group, and needs an outline with at least one
  // corner.
  g.start_point.at = room.outline[0];
  g.rooms.push_back(std::move(room));
  plan::recompute_group_bounds(g);
  return g;
}

// Three single-room groups and a two-room section side by side in a line.
plan::Plan four_units() {
  plan::Plan p;
  p.groups.push_back(group_of("a", "a", fixtures::rect_room("a", "A", 0, 0, 10 * ft, 10 * ft)));
  p.groups.push_back(
      group_of("s", "s1", fixtures::rect_room("s1", "S1", 20 * ft, 0, 10 * ft, 10 * ft)));
  p.groups.push_back(
      group_of("s", "s1", fixtures::rect_room("s2", "S2", 30 * ft, 0, 10 * ft, 10 * ft)));
  p.groups.push_back(
      group_of("b", "b", fixtures::rect_room("b", "B", 60 * ft, 0, 10 * ft, 10 * ft)));
  p.groups.push_back(
      group_of("c", "c", fixtures::rect_room("c", "C", 90 * ft, 0, 10 * ft, 10 * ft)));
  return p;
}

TEST(JobAllowsPlanSplit, PlacementAndKinds) {
  job::Job job;
  EXPECT_TRUE(job_allows_plan_split(job, plan::Plan{}));
  plan::Plan p = four_units();
  EXPECT_TRUE(job_allows_plan_split(job, p));
  for (const auto kind :
       {plan::PlanGroupKind::placed, plan::PlanGroupKind::drawn, plan::PlanGroupKind::merged}) {
    plan::Plan q = p;
    // One fixed group among five is enough to forbid the split for the whole plan.
    q.groups[1].kind = kind;
    EXPECT_FALSE(job_allows_plan_split(job, q));
  }
  // An empty placement counts too; what matters is that one is set.
  job.placement = job::Placement{};
  EXPECT_FALSE(job_allows_plan_split(job, p));
}

TEST(ArrangePlanInBox, UnitsInRowsSectionsTogether) {
  const job::Job job;
  plan::Plan p = four_units();
  arrange_plan_in_box(job, p, 300, 300);
  // The section's two rooms keep their relation.
  EXPECT_EQ(p.groups[2].bounds.min_x - p.groups[1].bounds.min_x, 10 * ft);
  EXPECT_EQ(p.groups[2].bounds.min_y, p.groups[1].bounds.min_y);
  // A square box puts the four units in more than one row.
  std::int64_t lowest = 0;
  // All groups start at y 0, so a top edge below that means a unit was moved to a further row.
  for (const auto& g : p.groups) lowest = std::max(lowest, g.bounds.min_y);
  EXPECT_GT(lowest, 0);
  EXPECT_EQ(p.groups[0].bounds.min_x, 0);
  // With a placement, or a drawn group, nothing moves.
  job::Job placed;
  placed.placement = job::Placement{};
  plan::Plan q = four_units();
  arrange_plan_in_box(placed, q, 300, 300);
  EXPECT_EQ(q, four_units());
  q.groups[3].kind = plan::PlanGroupKind::drawn;
  // Copied after the kind was changed, so the comparison sees only what the arranging did.
  const plan::Plan before = q;
  arrange_plan_in_box(job, q, 300, 300);
  EXPECT_EQ(q, before);
}

TEST(GroupKeys, KeepAndAreas) {
  const plan::Plan p = four_units();
  const auto keys = group_keys(p);
  // Five groups give four keys, in order of first appearance, so keys[1] stands for both rooms of
  // section "s". Keeping it together with "c" therefore leaves three groups, not two.
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[1], (GroupKey{"s", "s1"}));
  const plan::Plan kept = keep_groups(p, {keys[1], keys[3]});
  ASSERT_EQ(kept.groups.size(), 3u);
  EXPECT_EQ(kept.groups[2].source_id, "c");
  const auto areas = piece_area_sums(p, keys);
  ASSERT_EQ(areas.size(), 4u);
  // Two rooms of 10 by 10 feet under one key are added up. The product starts from the wide type
  // so that it is not computed in a narrower one.
  EXPECT_TRUE(areas[1] == base::i128{2} * (10 * ft) * (10 * ft));
}

TEST(RoomTotals, RowsThenTotal) {
  plan::Plan p = fixtures::plan_of({fixtures::rect_room("a", "Hall", 0, 0, ft, ft)});
  p.total_sf_text = "1.00";
  p.total_perimeter_text = "4'";
  p.total_base_text = "3'";
  p.flight_areas = {{"Back", "9.00 SF"}};
  const RoomTotals t = room_totals(p);
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0][0], "Hall");
  // A flight comes after the rooms and gets " stairs" added to its name. The totals row repeats
  // the plan's own texts: it stays "1.00" although the flight alone has 9.00 SF.
  EXPECT_EQ(t.rows[1][0], "Back stairs");
  EXPECT_EQ(t.totals, (std::array<std::string, 4>{"Total", "1.00", "4'", "3'"}));
}

}  // namespace
}  // namespace plyfold::report::pdf
