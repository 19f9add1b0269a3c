/*
 * Gathers the corners and square walls of the rooms on the plan and moves a dragged outline, point
 * or wall onto the nearest one. The three snap functions collect candidates afresh on each call
 * through collect_snap_walls, then let nearest_snap_wall pick at most one line per axis. Corners
 * and anchors enter that search as walls of no length, so one search serves them all. An axis left
 * without a line falls back to rounded_on_axis, and line_along shapes the lines to draw. Gaps are
 * compared as unsigned 128-bit values, so coordinates far apart cannot overflow the comparison.
 */
#include "plan/snap/snapping.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/snap/small_edits.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;
using units::Length;

u128 manhattan(PlanPoint a, Length x, Length y) { return exact_gap(a.x, x) + exact_gap(a.y, y); }

// The reach is a square, edges included, while manhattan ranks what lies inside it. With reach 10,
// a corner 9 away on both axes qualifies with 18 and loses to one 10 away on a single axis.
bool in_square(PlanPoint p, Length x, Length y, u128 reach) {
  return exact_gap(p.x, x) <= reach && exact_gap(p.y, y) <= reach;
}

// Start and end are both the corner itself, so line_along draws from the corner to the dragged
// item.
std::vector<SnapWall> corner_walls(std::span<const PlanPoint> corners, bool x_axis) {
  std::vector<SnapWall> walls;
  walls.reserve(corners.size());
  for (const PlanPoint& c : corners) walls.push_back({c, x_axis ? c.x : c.y, c});
  return walls;
}

// A line along the candidate on its axis, across the least to the greatest
// of the candidate's two ends and `across` on the other axis.
SnapLine line_along(const SnapWall& wall, bool x_axis, Length across) {
  // A wall at x 50 from y 0 to 100 with across 140 gives a line from (50, 0) to (50, 140); with
  // across 60 it stays 0 to 100.
  if (x_axis) {
    const Length lo = std::min({wall.start.y, wall.end.y, across});
    const Length hi = std::max({wall.start.y, wall.end.y, across});
    return {{wall.line, lo}, {wall.line, hi}};
  }
  const Length lo = std::min({wall.start.x, wall.end.x, across});
  const Length hi = std::max({wall.start.x, wall.end.x, across});
  return {{lo, wall.line}, {hi, wall.line}};
}

Length rounded_on_axis(const Plan& plan, Length value, bool x_axis) {
  // The other coordinate is a filler 0 and is dropped again on return; only the asked axis is
  // rounded.
  const PlanPoint p = x_axis ? PlanPoint{value, 0} : PlanPoint{0, value};
  const PlanPoint r = snap_point_whole_inches(plan, p, x_axis ? snap_x : snap_y);
  return x_axis ? r.x : r.y;
}

SnapCandidates placed_candidates(const Plan& plan, const std::optional<RoomRef>& leave_out) {
  return collect_snap_walls(
      plan.groups, [](std::size_t, const PlanGroup& group) { return placed_group_filter(group); },
      leave_out);
}

// The nearest anchor coordinate within reach on one axis, the first on a
// tie.
std::optional<SnapWall> nearest_anchor(std::span<const PlanPoint> anchors, bool x_axis,
                                       Length coordinate, Length reach) {
  // Anchors go in as corners with no walls beside them, so the strict comparison in
  // nearest_snap_wall keeps the first on a tie.
  return nearest_snap_wall({}, corner_walls(anchors, x_axis), coordinate, reach);
}

// Halves go away from zero, so 24 becomes 32 and -24 becomes -32.
i128 round_to_sixteen(i128 v) { return base::div_round_half_away(v, i128{16}) * 16; }

}  // namespace

SnapCandidates collect_snap_walls(std::span<const PlanGroup> groups, const GroupFilter& filter,
                                  const std::optional<RoomRef>& leave_out) {
  SnapCandidates found;
  const auto add_ring = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      // The index wraps so the closing edge counts too; a ring of one corner pairs with itself and
      // gives no wall.
      const PlanPoint b = ring[(i + 1) % ring.size()];
      found.corners.push_back(a);
      if (a.x == b.x && a.y != b.y) found.vertical.push_back({a, a.x, b});
      if (a.y == b.y && a.x != b.x) found.horizontal.push_back({a, a.y, b});
    }
  };
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (!filter(g, groups[g])) continue;
    const std::vector<PlanRoom>& rooms = groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      // The room is matched by its place in the plan, so groups must be the same list, in the same
      // order, that leave_out indexes into.
      if (leave_out && leave_out->group == g && leave_out->room == r) continue;
      const PlanRoom& room = rooms[r];
      add_ring(room.outline);
      for (const Ring& hole : room.holes) add_ring(hole);
      for (const Ring& closet : room.closet_outlines) add_ring(closet);
      for (const Ring& doorway : room.closet_openings) add_ring(doorway);
    }
  }
  return found;
}

std::optional<SnapWall> nearest_snap_wall(std::span<const SnapWall> walls,
                                          std::span<const SnapWall> corners, Length coordinate,
                                          Length reach) {
  // The magnitude is taken, so a negative reach works like the positive one.
  const u128 limit = base::magnitude(reach);
  std::optional<SnapWall> best;
  u128 best_gap = 0;
  const auto visit = [&](const SnapWall& wall) {
    const u128 d = exact_gap(wall.line, coordinate);
    if (d > limit) return;
    if (!best || d < best_gap) {
      best = wall;
      best_gap = d;
    }
  };
  for (const SnapWall& wall : walls) visit(wall);
  for (const SnapWall& corner : corners) visit(corner);
  return best;
}

OutlineSnap snap_moved_outline(const Plan& plan, const RoomRef& leave_out,
                               std::span<const PlanPoint> corners, Length dx, Length dy,
                               Length reach, const GroupFilter& filter) {
  OutlineSnap snap{{}, dx, dy, SnapKind::none};
  if (corners.empty()) return snap;
  const SnapCandidates found = collect_snap_walls(plan.groups, filter, leave_out);
  std::vector<PlanPoint> moved;
  moved.reserve(corners.size());
  for (const PlanPoint& c : corners) {
    moved.push_back({base::saturating_add(c.x, dx), base::saturating_add(c.y, dy)});
  }
  std::optional<SnapLine> lines[2];
  Length shifts[2] = {0, 0};
  // The axes are settled separately, so x may snap by one corner and y by another. For corners at
  // x 100 and 200 moved by 10, with walls at 113 and 208 and reach 5, the shifts are 3 and -2; the
  // smaller one wins and dx becomes 8.
  for (int axis = 0; axis < 2; ++axis) {
    const bool x_axis = axis == 0;
    const std::vector<SnapWall> as_walls = corner_walls(found.corners, x_axis);
    std::optional<u128> kept;
    for (const PlanPoint& c : moved) {
      const Length coordinate = x_axis ? c.x : c.y;
      const auto line = nearest_snap_wall(x_axis ? found.vertical : found.horizontal, as_walls,
                                          coordinate, reach);
      if (!line) continue;
      const Length shift = base::saturating_sub(line->line, coordinate);
      const u128 size = base::magnitude(shift);
      if (kept && size >= *kept) continue;
      kept = size;
      shifts[axis] = shift;
      lines[axis] = line_along(*line, x_axis, x_axis ? c.y : c.x);
    }
  }
  if (lines[0]) snap.dx = base::saturating_add(dx, shifts[0]);
  if (lines[1]) snap.dy = base::saturating_add(dy, shifts[1]);
  const PlanPoint first = corners.front();
  if (!lines[0]) {
    // The landing place of the first corner is rounded, not the offset itself, and the offset is
    // derived back from it. The other corners follow by the same offset, so the outline keeps its
    // shape.
    const Length at = rounded_on_axis(plan, base::saturating_add(first.x, snap.dx), true);
    snap.dx = base::saturating_sub(at, first.x);
  }
  if (!lines[1]) {
    const Length at = rounded_on_axis(plan, base::saturating_add(first.y, snap.dy), false);
    snap.dy = base::saturating_sub(at, first.y);
  }
  for (const auto& line : lines) {
    if (line) snap.lines.push_back(*line);
  }
  if (lines[0] || lines[1]) snap.kind = SnapKind::wall;
  return snap;
}

PointSnap snap_point_to_plan(const Plan& plan, const std::optional<RoomRef>& leave_out, Length x,
                             Length y, Length reach, std::span<const PlanPoint> anchors) {
  const SnapCandidates found = placed_candidates(plan, leave_out);
  const u128 limit = base::magnitude(reach);

  std::optional<PlanPoint> corner;
  u128 corner_gap = 0;
  for (const PlanPoint& c : found.corners) {
    if (!in_square(c, x, y, limit)) continue;
    const u128 d = manhattan(c, x, y);
    if (!corner || d < corner_gap) {
      corner = c;
      corner_gap = d;
    }
  }
  // A corner fixes both axes at once, so no wall, anchor or rounding is considered after it and no
  // line is drawn.
  if (corner) return {{}, *corner, SnapKind::corner};

  // Per axis: the wall line, else the anchor's coordinate.
  std::optional<SnapWall> on_axis[2];
  bool on_wall[2] = {false, false};
  for (int axis = 0; axis < 2; ++axis) {
    const bool x_axis = axis == 0;
    const Length coordinate = x_axis ? x : y;
    // No corners are passed here: another room's corner attracts only through the square test
    // above, not on one axis alone.
    on_axis[axis] =
        nearest_snap_wall(x_axis ? found.vertical : found.horizontal, {}, coordinate, reach);
    // Noted before the anchor fallback fills the same slot, since afterwards a wall and an anchor
    // look alike and the kind could not be told.
    on_wall[axis] = on_axis[axis].has_value();
    if (!on_axis[axis]) on_axis[axis] = nearest_anchor(anchors, x_axis, coordinate, reach);
  }

  // A free axis holds the raw coordinate for now; the diagonal or the rounding below replaces it.
  PlanPoint point{on_axis[0] ? on_axis[0]->line : x, on_axis[1] ? on_axis[1]->line : y};
  std::optional<SnapLine> diagonal;
  if (!anchors.empty() && (!on_axis[0] || !on_axis[1])) {
    u128 kept_gap = 0;
    for (const PlanPoint& a : anchors) {
      for (const int s : {1, -1}) {
        PlanPoint candidate;
        if (!on_axis[0] && !on_axis[1]) {
          // With both axes free, the point is projected onto the line of slope s through the
          // anchor, and the run along x is rounded to a multiple of 16. For anchor (0, 0), point
          // (100, 70) and s = 1, t is 170, half is 85, rounded 80, giving (80, 80).
          const i128 t = (static_cast<i128>(x) - a.x) + s * (static_cast<i128>(y) - a.y);
          const i128 d = round_to_sixteen(t / 2);
          candidate = {base::saturate_to_i64(a.x + d), base::saturate_to_i64(a.y + s * d)};
        } else if (on_axis[0]) {
          const Length fixed = on_axis[0]->line;
          // With x fixed, the diagonal is met where it crosses that x: for anchor (0, 0) and x 96,
          // at y 96 or -96. The next branch does the same for a fixed y.
          candidate = {fixed, base::saturate_to_i64(a.y + s * (static_cast<i128>(fixed) - a.x))};
        } else {
          const Length fixed = on_axis[1]->line;
          candidate = {base::saturate_to_i64(a.x + s * (static_cast<i128>(fixed) - a.y)), fixed};
        }
        // A candidate on the anchor itself would be a diagonal of no length; this happens when the
        // fixed axis already runs through that anchor.
        if (candidate == a || !in_square(candidate, x, y, limit)) continue;
        const u128 d = manhattan(candidate, x, y);
        if (!diagonal || d < kept_gap) {
          diagonal = SnapLine{a, candidate};
          kept_gap = d;
        }
      }
    }
  }
  if (diagonal) {
    point = diagonal->to;
  } else {
    if (!on_axis[0]) point.x = rounded_on_axis(plan, x, true);
    if (!on_axis[1]) point.y = rounded_on_axis(plan, y, false);
  }

  PointSnap snap{{}, point, SnapKind::none};
  // A wall on either axis decides the kind, even when the other axis came from an anchor or a
  // diagonal.
  if (on_wall[0] || on_wall[1]) {
    snap.kind = SnapKind::wall;
  } else if (on_axis[0] || on_axis[1] || diagonal) {
    snap.kind = SnapKind::anchor;
  }
  // The lines are built only once the point is final, so that they reach where it lands and not
  // where the pointer was.
  if (on_axis[0]) snap.lines.push_back(line_along(*on_axis[0], true, point.y));
  if (on_axis[1]) snap.lines.push_back(line_along(*on_axis[1], false, point.x));
  if (diagonal) snap.lines.push_back(*diagonal);
  return snap;
}

WallSnap snap_dragged_wall(const Plan& plan, const std::optional<RoomRef>& leave_out, Length x1,
                           Length y1, Length x2, Length y2, Length position, Length reach) {
  const SnapCandidates found = placed_candidates(plan, leave_out);
  // A wall of no length counts as upright; whatever is not upright is handled as level.
  const bool upright = x1 == x2;
  const auto wall =
      nearest_snap_wall(upright ? found.vertical : found.horizontal, {}, position, reach);
  const auto corner = nearest_snap_wall({}, corner_walls(found.corners, upright), position, reach);
  if (!wall && !corner)
    return {std::nullopt, rounded_on_axis(plan, position, upright), SnapKind::none};
  // The ends of a square wall are themselves corners on its line, so equal gaps are common; the
  // strict test reports those as a wall. When no wall was found the corner is taken, which keeps
  // the dereference below valid.
  const bool take_corner =
      corner && (!wall || exact_gap(corner->line, position) < exact_gap(wall->line, position));
  const SnapWall& chosen = take_corner ? *corner : *wall;
  // The drawn line is stretched to the middle of the dragged wall. The sum is formed in 128 bits
  // because two 64-bit coordinates can overflow when added.
  const Length middle = upright ? base::saturate_to_i64((static_cast<i128>(y1) + y2) / 2)
                                : base::saturate_to_i64((static_cast<i128>(x1) + x2) / 2);
  return {line_along(chosen, upright, middle), chosen.line,
          take_corner ? SnapKind::corner : SnapKind::wall};
}

}  // namespace plyfold::plan::snap
