/*
 * Grows one box over the group bounds and then the further boxes, falling back to the fixed empty
 * extent when neither list has an entry.
 */
#include "plan/model/extent.hpp"

#include <algorithm>
#include <optional>

namespace plyfold::plan {
inline namespace model {
namespace {

void widen(std::optional<geom::PlanBox>& box, const geom::PlanBox& by) {
  // The first box is taken whole. Starting from a zero box instead would stretch every extent to
  // the origin.
  if (!box) {
    box = by;
    return;
  }
  box->min_x = std::min(box->min_x, by.min_x);
  box->min_y = std::min(box->min_y, by.min_y);
  box->max_x = std::max(box->max_x, by.max_x);
  box->max_y = std::max(box->max_y, by.max_y);
}

}  // namespace

geom::PlanBox plan_extent(std::span<const PlanGroup> groups,
                          std::span<const geom::PlanBox> further) {
  std::optional<geom::PlanBox> box;
  for (const PlanGroup& g : groups) widen(box, g.bounds);
  for (const geom::PlanBox& b : further) widen(box, b);
  return box.value_or(empty_plan_extent);
}

geom::PlanBox rooms_extent(std::span<const PlanGroup> groups) { return plan_extent(groups, {}); }

}  // namespace model
}  // namespace plyfold::plan
