/*
 * Picks a row spacing wide enough for the drawing's scale, then has lines_across_polygon rule each
 * floor polygon with it, once for a known plank direction and twice, crosswise, for an unknown
 * one.
 */
#include "plan/draw/figures/plank_lines.hpp"

#include <algorithm>
#include <vector>

#include "base/arith.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/figures/edge_lines.hpp"
#include "plan/draw/figures/structure.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

constexpr units::Length plank_width = 128;  // 8 inches
constexpr units::Length grid_width = 192;   // one foot

}  // namespace

units::Length doubled_until(units::Length start, units::Length least) {
  // Zero would stay zero however often it is doubled, so the start is raised to 1.
  units::Length v = start < 1 ? 1 : start;
  while (v < least) {
    const units::Length next = base::saturating_add(v, v);
    // At the largest Length the saturating sum no longer grows; without this the loop would never
    // end.
    if (next == v) break;
    v = next;
  }
  return v;
}

void add_plank_lines(const PlanRoom& room, std::optional<job::Axis> direction, std::int64_t num,
                     std::int64_t den, DrawList& list) {
  const units::Length least = std::max<units::Length>(1, scale_round_up(num, den, 4));
  const bool known = direction.has_value();
  // Doubling keeps the spacing a whole number of planks: for a least of 300, 128 becomes 256, then
  // 512.
  const units::Length spacing = doubled_until(known ? plank_width : grid_width, least);
  for (const Ring& polygon : room_floor_polygons(room)) {
    if (known) {
      lines_across_polygon(polygon, direction == job::Axis::y, spacing, true, list);
    } else {
      lines_across_polygon(polygon, false, spacing, false, list);
      lines_across_polygon(polygon, true, spacing, false, list);
    }
  }
}

}  // namespace figures
}  // namespace plyfold::plan::draw
