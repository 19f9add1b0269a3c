/*
 * Turns doors into bars and polygons into plank hatching, and tests labels against the carpet-off
 * list. A door goes through doorway_bar into a DoorwayBar, which add_edge_line shifts and appends.
 * The hatching is a scanline fill: a row's crossings with the polygon are sorted and paired into
 * pieces, and inside_at applies the same crossing rule to the end joints. With swap, corners are
 * read with x and y exchanged, so the row code works along x alone and append_line exchanges them
 * back.
 */
#include "plan/draw/figures/edge_lines.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using geom::PlanPoint;

units::Length moved(units::Length v, units::Length k, std::int64_t d) {
  return base::saturate_to_i64(static_cast<base::i128>(v) + static_cast<base::i128>(k) * d / 1024);
}

PlanPoint read(PlanPoint p, bool swap) { return swap ? PlanPoint{p.y, p.x} : p; }

// Where the edge p-q crosses the line at height y, when exactly one of its
// ends is at or below the line.
std::optional<units::Length> crossing(PlanPoint p, PlanPoint q, units::Length y) {
  // An end on the line counts as below it, so a corner on a row counts once where the outline
  // passes through and zero or two times where it only touches. This also drops level edges, so dy
  // is never zero. From (0, 0) to (10, 4), y = 2 gives 0 + 10 · 2 / 4 = 5.
  if ((p.y <= y) == (q.y <= y)) return std::nullopt;
  const base::i128 dx = base::saturating_sub(q.x, p.x);
  const base::i128 dy = base::saturating_sub(q.y, p.y);
  const base::i128 up = base::saturating_sub(y, p.y);
  return base::saturate_to_i64(static_cast<base::i128>(p.x) + dx * up / dy);
}

std::vector<units::Length> crossings(std::span<const PlanPoint> corners, bool swap,
                                     units::Length y) {
  std::vector<units::Length> xs;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (const auto x = crossing(read(corners[i], swap), read(corners[(i + 1) % n], swap), y)) {
      xs.push_back(*x);
    }
  }
  // A closed outline crosses a row an even number of times, so sorted neighbours pair up as entry
  // and exit.
  stable_sort_small(xs, [](units::Length a, units::Length b) { return a < b; });
  return xs;
}

bool inside_at(std::span<const PlanPoint> corners, bool swap, PlanPoint point) {
  std::size_t count = 0;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = crossing(read(corners[i], swap), read(corners[(i + 1) % n], swap), point.y);
    // Casts a ray toward greater x. A crossing exactly at the point is not counted, so a point on
    // a left edge is inside and one on a right edge is outside.
    if (x && *x > point.x) ++count;
  }
  return count % 2 == 1;
}

void append_line(PlanPoint a, PlanPoint b, bool swap, DrawList& list) {
  list.push_back(LineItem{read(a, swap), read(b, swap), class_plank, 0});
}

}  // namespace

std::optional<DoorwayBar> doorway_bar(const PlanDoor& door) {
  if (!door.span || door.kind != job::DoorKind::door) return std::nullopt;
  DoorwayBar bar;
  bar.ends = *door.span;
  bar.direction = door.normal;
  bar.bar_class = door.edge_run > 0 ? class_doorway_bar_dashed : class_doorway_bar_solid;
  return bar;
}

void add_edge_line(const std::optional<DoorwayBar>& bar, units::Length edge_width, DrawList& list) {
  if (!bar || bar->suppressed) return;
  const PlanVector d = unit_direction(bar->direction.x, bar->direction.y);
  // The width is halved before the move, so an odd width loses its remainder: 5 moves the bar by
  // 2.
  const units::Length k = -(edge_width / 2);
  const PlanPoint a{moved(bar->ends.start.x, k, d.x), moved(bar->ends.start.y, k, d.y)};
  const PlanPoint b{moved(bar->ends.end.x, k, d.x), moved(bar->ends.end.y, k, d.y)};
  list.push_back(LineItem{a, b, bar->bar_class, bar->shade});
}

void add_edge_line(const PlanDoor& door, units::Length edge_width, DrawList& list) {
  // doorway_bar leaves suppressed and shade at their defaults, so this overload draws a plain bar;
  // a caller wanting either must build the DoorwayBar itself.
  add_edge_line(doorway_bar(door), edge_width, list);
}

void lines_across_polygon(std::span<const PlanPoint> corners, bool swap, units::Length spacing,
                          bool cross_lines, DrawList& list) {
  if (corners.size() < 3 || spacing < 1) return;
  units::Length low = std::numeric_limits<units::Length>::max();
  units::Length high = std::numeric_limits<units::Length>::min();
  for (const PlanPoint corner : corners) {
    const PlanPoint p = read(corner, swap);
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  constexpr units::Length joint_step = 768;  // 4 feet between end joints
  constexpr units::Length stagger_step = 256;
  // The first multiple strictly above low: with a spacing of 96, both 96 and 100 start at 192, and
  // -10 starts at 0.
  units::Length y =
      base::saturating_mul(base::saturating_add(base::div_floor(low, spacing), 1), spacing);
  while (y < high) {
    const std::vector<units::Length> xs = crossings(corners, swap, y);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const units::Length first = xs[i];
      const units::Length second = xs[i + 1];
      if (first >= second) continue;
      append_line({first, y}, {second, y}, swap, list);
      if (!cross_lines) continue;
      // The row's index picks 0, 256 or 512. Floor division and the Euclidean remainder keep the
      // pattern unbroken through negative y.
      const units::Length stagger = stagger_step * base::rem_euclid(base::div_floor(y, spacing), 3);
      // Picks the first joint strictly past the piece's start. With a stagger of 256, first = 1000
      // gives n = 1 and x = 1024, while first = 1024 gives n = 2 and x = 1792.
      const base::i128 n =
          base::div_floor(static_cast<base::i128>(first) - stagger, base::i128{joint_step}) + 1;
      const units::Length far_y = base::saturating_add(y, spacing);
      for (base::i128 x = n * joint_step + stagger; x < second; x += joint_step) {
        const auto at = static_cast<units::Length>(x);
        if (inside_at(corners, swap, {at, far_y})) append_line({at, y}, {at, far_y}, swap, list);
      }
    }
    const units::Length next = base::saturating_add(y, spacing);
    if (next == y) break;
    y = next;
  }
}

bool label_names_carpet_off_room(const Plan& plan, const PlanDrawItem& item) {
  const auto* label = std::get_if<LabelItem>(&item);
  if (!label || label->subject.code != subject_room_name) return false;
  const std::uint64_t group = label->subject.payload[0];
  const std::uint64_t room = label->subject.payload[1];
  // The payload holds positions in the plan, so both are checked before indexing; a label that
  // points past the plan simply answers false.
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return false;
  const std::string& id = plan.groups[group].rooms[room].id;
  return std::find(plan.carpet_off.begin(), plan.carpet_off.end(), id) != plan.carpet_off.end();
}

}  // namespace figures
}  // namespace plyfold::plan::draw
