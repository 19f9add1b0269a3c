/*
 * Ranks marks, walls and dimension numbers with comparisons that look at one field at a time and
 * go on to the next only on a tie. Items equal in every compared field are not less than each
 * other, which a sort needs. Wall references are resolved to a length on each comparison, so the
 * plan must not change during a sort.
 */
#include "plan/rooms/mark_orders.hpp"

#include <array>
#include <limits>

#include "base/arith.hpp"

namespace plyfold::plan {
inline namespace rooms {

std::uint8_t mark_kind_priority(std::uint8_t kind) {
  constexpr std::array<std::uint8_t, 8> priorities{0, 2, 0, 1, 3, 0, 0, 0};
  return kind < priorities.size() ? priorities[kind] : 0;
}

units::Length manhattan_length(geom::PlanPoint a, geom::PlanPoint b) {
  // Widening before the subtraction keeps coordinates at opposite ends of the 64-bit range from
  // overflowing, and the sum of both distances still fits in 128 bits before it is capped.
  const base::u128 dx = base::magnitude128(static_cast<base::i128>(b.x) - a.x);
  const base::u128 dy = base::magnitude128(static_cast<base::i128>(b.y) - a.y);
  constexpr base::u128 top = std::numeric_limits<units::Length>::max();
  const base::u128 sum = dx + dy;
  return static_cast<units::Length>(sum > top ? top : sum);
}

bool mark_draw_order(const MarkOrderKey& a, const MarkOrderKey& b) {
  if (a.priority != b.priority) return a.priority < b.priority;
  return a.length < b.length;
}

units::Length wall_manhattan_length(const Plan& plan, const WallRef& wall) {
  // The indices are checked from the outside in, as each list is reached through the one before. A
  // reference that fails gets length 0 and so sorts ahead of any wall that has a length.
  if (wall.group >= plan.groups.size()) return 0;
  const PlanGroup& group = plan.groups[wall.group];
  if (wall.room >= group.rooms.size()) return 0;
  const PlanRoom& room = group.rooms[wall.room];
  if (wall.wall >= room.walls.size()) return 0;
  const PlanWall& w = room.walls[wall.wall];
  return manhattan_length(w.start, w.end);
}

bool wall_length_order(const Plan& plan, const WallRef& a, const WallRef& b) {
  return wall_manhattan_length(plan, a) < wall_manhattan_length(plan, b);
}

bool dimension_gap_order(const MarkGapRecord& a, const MarkGapRecord& b) {
  if (a.gap != b.gap) return a.gap > b.gap;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.mark < b.mark;
}

bool dimension_item_order(const DimensionItem& a, const DimensionItem& b) {
  if (a.sequence != b.sequence) return a.sequence < b.sequence;
  // First numbers compare by distance, farthest first, and their gap is not looked at. With
  // sequence 1, distance 90 comes before 40; with sequence 2, a gap of 25 comes before a gap of
  // 10.
  if (a.sequence == 1) {
    if (a.distance != b.distance) return a.distance > b.distance;
  } else if (a.gap != b.gap) {
    return a.gap > b.gap;
  }
  // Decides only between later numbers with equal gaps, since first numbers that get here have
  // equal distances.
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.group != b.group) return a.group < b.group;
  return a.mark < b.mark;
}

}  // namespace rooms
}  // namespace plyfold::plan
