/*
 * Treats the groups that share a section id and a source id as one unit, and moves, keeps or
 * measures plans by those units. The keys come out in order of first appearance, and that order
 * fixes both the row layout and where a plan can be cut in two. Moving is all or nothing: one
 * group of a fixed kind, or a placement in the job, leaves the whole plan as it was.
 */
#include "report/pdf/pages/plan_split.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/rebuild/rows.hpp"
#include "plan/rooms/place_group.hpp"
#include "report/content_rows.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

using base::saturating_sub;

bool forbids_moving(plan::PlanGroupKind kind) {
  return kind == plan::PlanGroupKind::placed || kind == plan::PlanGroupKind::drawn ||
         kind == plan::PlanGroupKind::merged;
}

}  // namespace

GroupKey group_key(const plan::PlanGroup& group) { return {group.section_id, group.source_id}; }

std::vector<GroupKey> group_keys(const plan::Plan& plan) {
  std::vector<GroupKey> keys;
  for (const plan::PlanGroup& g : plan.groups) {
    GroupKey k = group_key(g);
    if (std::ranges::find(keys, k) == keys.end()) keys.push_back(std::move(k));
  }
  return keys;
}

bool job_allows_plan_split(const job::Job& job, const plan::Plan& plan) {
  if (job.placement) return false;
  return std::ranges::none_of(plan.groups,
                              [](const plan::PlanGroup& g) { return forbids_moving(g.kind); });
}

void arrange_plan_in_box(const job::Job& job, plan::Plan& plan, std::int64_t width,
                         std::int64_t height) {
  // An empty plan passes the split test, so it is turned away here; boxes[0] below needs at least
  // one unit.
  if (!job_allows_plan_split(job, plan) || plan.groups.empty()) return;
  const std::vector<GroupKey> keys = group_keys(plan);
  // Each unit's box: the union of its groups' boxes.
  std::vector<std::optional<geom::PlanBox>> boxes(keys.size());
  for (const plan::PlanGroup& g : plan.groups) {
    const auto at = std::ranges::find(keys, group_key(g)) - keys.begin();
    auto& b = boxes[static_cast<std::size_t>(at)];
    const geom::PlanBox& gb = g.bounds;
    if (!b) {
      b = gb;
    } else {
      b = geom::PlanBox{std::min(b->min_x, gb.min_x), std::min(b->min_y, gb.min_y),
                        std::max(b->max_x, gb.max_x), std::max(b->max_y, gb.max_y)};
    }
  }
  // Each key came from some group, so every box is filled by now and can be read without a check.
  geom::PlanPoint least{boxes[0]->min_x, boxes[0]->min_y};
  std::vector<plan::BoxSize> sizes;
  for (const auto& b : boxes) {
    least = {std::min(least.x, b->min_x), std::min(least.y, b->min_y)};
    sizes.push_back({saturating_sub(b->max_x, b->min_x), saturating_sub(b->max_y, b->min_y)});
  }
  const auto places = plan::arrange_in_rows(
      sizes, least,
      plan::RowRatio{std::max<std::int64_t>(width, 1), std::max<std::int64_t>(height, 1)});
  if (!places) return;
  for (plan::PlanGroup& g : plan.groups) {
    const auto at = static_cast<std::size_t>(std::ranges::find(keys, group_key(g)) - keys.begin());
    const geom::PlanPoint to = (*places)[at];
    // The boxes were taken before any move, so all groups of a unit get the same offset and keep
    // their places relative to each other. A unit whose least x is 100 and whose target is 40
    // moves by -60, taking a group at 130 to 70.
    plan::turn_and_move_group(g, 0, saturating_sub(to.x, boxes[at]->min_x),
                              saturating_sub(to.y, boxes[at]->min_y));
  }
}

plan::Plan keep_groups(const plan::Plan& plan, const std::vector<GroupKey>& keys) {
  // Only the groups are cut down; the plan's total texts still speak for the whole plan.
  plan::Plan kept = plan;
  std::erase_if(kept.groups, [&](const plan::PlanGroup& g) {
    return std::ranges::find(keys, group_key(g)) == keys.end();
  });
  return kept;
}

std::vector<base::i128> piece_area_sums(const plan::Plan& plan, const std::vector<GroupKey>& keys) {
  std::vector<base::i128> sums;
  sums.reserve(keys.size());
  for (const GroupKey& key : keys) {
    base::i128 sum = 0;
    // Each group's own box is added, not the unit's union, so overlapping boxes count twice and
    // the gaps between them not at all. A key without groups gives 0, which keeps the sums in step
    // with the keys.
    for (const plan::PlanGroup& g : plan.groups) {
      if (group_key(g) != key) continue;
      const base::i128 w = saturating_sub(g.bounds.max_x, g.bounds.min_x);
      const base::i128 h = saturating_sub(g.bounds.max_y, g.bounds.min_y);
      sum += w * h;
    }
    sums.push_back(sum);
  }
  return sums;
}

RoomTotals room_totals(const plan::Plan& plan) {
  RoomTotals totals;
  for (RoomTableRow& r : room_table_row(plan)) {
    totals.rows.push_back({std::move(r.room), std::move(r.square_feet), std::move(r.perimeter),
                           std::move(r.less_doors)});
  }
  // The totals are the plan's ready texts, not sums of the rows above.
  totals.totals = {"Total", plan.total_sf_text, plan.total_perimeter_text, plan.total_base_text};
  return totals;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
