/*
 * Moves groups within a plan and brings the facts that depend on their position up to date.
 * arrange_sections_for_page merges the bounds of groups sharing a section and source id into one
 * box, has arrange_in_rows place the boxes, and turns each new corner into a shift for that box's
 * groups. The shifts go through shift_group_in_plan, so doors and the base total are refreshed
 * after each group moved.
 */
#include "plan/snap/group_moves.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "plan/rebuild/rows.hpp"
#include "plan/rebuild/totals.hpp"
#include "plan/rooms/doors_between.hpp"
#include "plan/rooms/place_group.hpp"

namespace plyfold::plan::snap {

namespace {

using base::saturating_add;
using base::saturating_sub;

// Each coordinate saturates at the 64-bit limits instead of wrapping.
void move_point(geom::PlanPoint& p, units::Length dx, units::Length dy) {
  p = {saturating_add(p.x, dx), saturating_add(p.y, dy)};
}

// The group and its marks' drawing points, which turn_and_move_group
// leaves to whoever moves a placed group.
void move_group_and_marks(PlanGroup& group, units::Length dx, units::Length dy) {
  turn_and_move_group(group, 0, dx, dy);
  for (PlanMark& mark : group.marks) {
    move_point(mark.drawing.first, dx, dy);
    move_point(mark.drawing.second, dx, dy);
    move_point(mark.drawing.third, dx, dy);
  }
}

struct PairBox {
  std::string_view section_id;
  std::string_view source_id;
  geom::PlanBox box;
};

}  // namespace

void shift_group_in_plan(Plan& plan, std::size_t group, units::Length dx, units::Length dy) {
  if (group < plan.groups.size()) move_group_and_marks(plan.groups[group], dx, dy);
  link_doors_between_rooms(plan.groups, plan.wall_thickness);
  refresh_total_base_text(plan);
}

bool sections_auto_placed(const job::Job& job, const Plan& plan) {
  if (job.placement) return false;
  return std::ranges::none_of(plan.groups, [](const PlanGroup& g) {
    return g.kind == PlanGroupKind::placed || g.kind == PlanGroupKind::drawn ||
           g.kind == PlanGroupKind::merged;
  });
}

bool arrange_sections_for_page(const job::Job& job, Plan& plan, std::int64_t across,
                               std::int64_t down) {
  if (!sections_auto_placed(job, plan)) return false;
  std::vector<PairBox> boxes;
  for (const PlanGroup& g : plan.groups) {
    // Boxes stand in order of first appearance, and sizes and corners are matched to them by
    // index, so this order must not change below.
    const auto seen = std::ranges::find_if(boxes, [&](const PairBox& b) {
      return b.section_id == g.section_id && b.source_id == g.source_id;
    });
    if (seen == boxes.end()) {
      boxes.push_back({g.section_id, g.source_id, g.bounds});
      continue;
    }
    geom::PlanBox& box = seen->box;
    box.min_x = std::min(box.min_x, g.bounds.min_x);
    box.min_y = std::min(box.min_y, g.bounds.min_y);
    box.max_x = std::max(box.max_x, g.bounds.max_x);
    box.max_y = std::max(box.max_y, g.bounds.max_y);
  }
  std::vector<BoxSize> sizes;
  sizes.reserve(boxes.size());
  for (const PairBox& b : boxes) {
    sizes.push_back(
        {saturating_sub(b.box.max_x, b.box.min_x), saturating_sub(b.box.max_y, b.box.min_y)});
  }
  const auto corners = arrange_in_rows(sizes, geom::PlanPoint{0, 0}, RowRatio{across, down});
  // Up to here the plan has only been read, so giving up leaves it as it was.
  if (!corners || corners->empty()) return false;
  // The views point into the groups, which the moves below never rename.
  for (std::size_t i = 0; i < boxes.size() && i < corners->size(); ++i) {
    // The shift carries the box's low corner to its new place: a corner at x 500 for a box
    // starting at x 120 gives dx 380.
    const units::Length dx = saturating_sub((*corners)[i].x, boxes[i].box.min_x);
    const units::Length dy = saturating_sub((*corners)[i].y, boxes[i].box.min_y);
    if (dx == 0 && dy == 0) continue;
    const std::vector<std::size_t> members =
        groups_of_start_point(plan, boxes[i].section_id, boxes[i].source_id, 0, plan.groups.size());
    for (std::size_t m : members) {
      if (plan.groups[m].kind == PlanGroupKind::anchor) {
        move_point(plan.centre, dx, dy);
        // The centre moves once per box; without the break, a second anchor group in it would
        // shift the centre twice.
        break;
      }
    }
    // One shift for all members keeps their places relative to each other.
    for (std::size_t m : members) shift_group_in_plan(plan, m, dx, dy);
  }
  return true;
}

std::vector<std::size_t> groups_of_start_point(const Plan& plan, std::string_view section_id,
                                               std::string_view source_id, std::size_t first,
                                               std::size_t last) {
  std::vector<std::size_t> found;
  // A last beyond the group count is cut to it, and a first at or past last finds nothing.
  for (std::size_t i = first; i < last && i < plan.groups.size(); ++i) {
    const PlanGroup& g = plan.groups[i];
    if (g.section_id == section_id && g.source_id == source_id) found.push_back(i);
  }
  return found;
}

}  // namespace plyfold::plan::snap
