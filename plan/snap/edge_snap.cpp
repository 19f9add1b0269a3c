/*
 * Turns a pointer position into a snapped point by trying the guide line from the anchor, then
 * corners, then walls, and settling for plain rounding when none is in reach. snap_to_room_edges
 * gathers the room's edges once and hands them to the search functions, which share one pattern:
 * build a candidate, test it against the raw pointer, and let keep_nearer decide. Coordinate
 * products are taken in 128 bits or wider, and where a checked step would overflow, the code skips
 * the edge or falls back to an end of the wall.
 */
#include "plan/snap/edge_snap.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/small_edits.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;
using units::Length;

constexpr u128 u128_top = ~u128{0};

u128 manhattan(PlanPoint a, PlanPoint b) {
  const u128 dx = exact_gap(a.x, b.x);
  const u128 dy = exact_gap(a.y, b.y);
  return dx > u128_top - dy ? u128_top : dx + dy;
}

// The magnitude makes a negative reach act like the positive one. Each axis is tested alone: with
// reach 5 an offset of (5, 5) is in and (6, 0) is out.
bool in_reach(PlanPoint p, PlanPoint pointer, Length reach) {
  const u128 r = base::magnitude(reach);
  return exact_gap(p.x, pointer.x) <= r && exact_gap(p.y, pointer.y) <= r;
}

i128 dot(PlanVector a, PlanVector b) {
  return static_cast<i128>(a.x) * b.x + static_cast<i128>(a.y) * b.y;
}

PlanPoint step_along(PlanPoint from, PlanVector d, Length steps) {
  return {base::saturate_to_i64(static_cast<i128>(from.x) + static_cast<i128>(d.x) * steps),
          base::saturate_to_i64(static_cast<i128>(from.y) + static_cast<i128>(d.y) * steps)};
}

// The strict comparison leaves the earlier candidate in place when distances are equal.
void keep_nearer(std::optional<EdgeCandidate>& best, EdgeCandidate candidate) {
  if (!best || candidate.distance < best->distance) best = std::move(candidate);
}

// x1 + w·t / |w|², truncated; the start when it does not fit.
Length foot_coordinate(Length start, Length w, i128 t, i128 length) {
  const auto product = base::checked_mul128(static_cast<i128>(w), t);
  if (!product) return start;
  // The divisor is the squared wall length and must not be zero; the slanted branch ensures that,
  // as both coordinates differ there. With t equal to it, the result is exactly the wall's end.
  const i128 sum = static_cast<i128>(start) + *product / length;
  return fits_i64(sum) ? static_cast<Length>(sum) : start;
}

}  // namespace

std::vector<PointPair> shape_wall_segments(const PlanRoom& room) {
  std::vector<PointPair> segments;
  const auto add = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      // The modulo joins the last corner to the first; a ring of one point pairs it with itself
      // and adds nothing.
      const PlanPoint b = ring[(i + 1) % ring.size()];
      if (a != b) segments.push_back({a, b});
    }
  };
  add(room.outline);
  for (const Ring& hole : room.holes) add(hole);
  for (const Ring& closet : room.closet_outlines) add(closet);
  return segments;
}

// Compares squared cosines by cross-multiplying, which loses the sign, so best must already have a
// positive dot product with v. For v (10, 5), (1, 1) against (1, 0) gives 15² · 1 = 225 over 10² ·
// 2 = 200 and the diagonal wins; for v (10, 4) it is 196 against 200 and (1, 0) stays.
PlanVector best_aligned_direction(std::span<const PlanVector> rest, PlanVector best, PlanVector v) {
  for (const PlanVector& d : rest) {
    const i128 dv = dot(d, v);
    if (dv <= 0) continue;
    const i128 bv = dot(best, v);
    // (d·v)² |b|² > (b·v)² |d|²: products past 128 bits, so taken wide.
    const Wide left =
        Wide::of(dv) * Wide::of(dv) * Wide::of(static_cast<i128>(squared_length(best)));
    const Wide right = Wide::of(bv) * Wide::of(bv) * Wide::of(static_cast<i128>(squared_length(d)));
    if (compare(left, right) > 0) best = d;
  }
  return best;
}

std::optional<EdgeCandidate> nearest_corner_in_reach(std::span<const PointPair> segments,
                                                     PlanPoint pointer, Length reach,
                                                     std::optional<EdgeCandidate> best) {
  for (const PointPair& s : segments) {
    // Testing starts alone covers each corner, because in a closed ring the end of one edge starts
    // the next.
    if (!in_reach(s.start, pointer, reach)) continue;
    keep_nearer(best, {manhattan(s.start, pointer), s.start, std::nullopt});
  }
  return best;
}

std::optional<EdgeCandidate> nearest_wall_point_in_reach(std::span<const PointPair> segments,
                                                         PlanPoint pointer, PlanPoint rounded,
                                                         Length reach,
                                                         std::optional<EdgeCandidate> best) {
  for (const PointPair& s : segments) {
    PlanPoint p;
    if (s.start.x == s.end.x) {
      p = {s.start.x,
           std::clamp(rounded.y, std::min(s.start.y, s.end.y), std::max(s.start.y, s.end.y))};
    } else if (s.start.y == s.end.y) {
      p = {std::clamp(rounded.x, std::min(s.start.x, s.end.x), std::max(s.start.x, s.end.x)),
           s.start.y};
    } else {
      const PlanVector w = held_difference(s.start, s.end);
      const PlanVector to_pointer = held_difference(s.start, pointer);
      const u128 length = squared_length(w);
      // Past 2^127 the wall is too long to project exactly: its start.
      if (length > static_cast<u128>(std::numeric_limits<i128>::max())) {
        p = s.start;
      } else {
        const auto t_raw = base::checked_add128(static_cast<i128>(to_pointer.x) * w.x,
                                                static_cast<i128>(to_pointer.y) * w.y);
        const i128 limit = static_cast<i128>(length);
        // A 128-bit sum overflows only when both products have the same sign, so the sign of the x
        // product tells which end the foot lies beyond.
        const i128 t =
            t_raw ? std::clamp<i128>(*t_raw, 0, limit) : (to_pointer.x * i128{w.x} > 0 ? limit : 0);
        // For a wall from (0, 0) to (3, 4) and the pointer at (2, 2), t is 14 and length 25, so
        // the foot is (42 / 25, 56 / 25), cut to (1, 2).
        p = {foot_coordinate(s.start.x, w.x, t, limit), foot_coordinate(s.start.y, w.y, t, limit)};
      }
    }
    if (!in_reach(p, pointer, reach)) continue;
    keep_nearer(best, {manhattan(p, pointer), p, s});
  }
  return best;
}

std::optional<EdgeCandidate> guide_line_wall_crossing(std::span<const PointPair> segments,
                                                      PlanPoint anchor, PlanVector direction,
                                                      PlanPoint pointer, Length reach,
                                                      std::optional<EdgeCandidate> best) {
  for (const PointPair& e : segments) {
    const PlanVector s = held_difference(e.start, e.end);
    const i128 c = static_cast<i128>(direction.x) * s.y - static_cast<i128>(direction.y) * s.x;
    if (c == 0) continue;
    const PlanVector from_anchor = held_difference(anchor, e.start);
    // w / c is the number of steps from the anchor to the wall's line. From (0, 0) along (1, 0) to
    // a wall from (5, -2) to (5, 2), c is 4 and w is 20: 5 steps.
    const auto w = base::checked_sub128(static_cast<i128>(s.y) * from_anchor.x,
                                        static_cast<i128>(s.x) * from_anchor.y);
    if (!w) continue;
    const auto twice = base::checked_add128(*w, *w);
    if (!twice) continue;
    const auto top = base::checked_add128(*twice, c < 0 ? -c : c);
    if (!top) continue;
    const i128 t = *top / (2 * c);
    // An anchor standing on this wall meets it at step 0, which would pull the point back onto the
    // anchor.
    if (t == 0 || !fits_i64(t)) continue;
    const PlanPoint p = step_along(anchor, direction, static_cast<Length>(t));
    // The step count is whole while the true crossing may fall between steps, so one unit of slack
    // keeps crossings at a wall's very end.
    const bool in_box =
        static_cast<i128>(p.x) >= static_cast<i128>(std::min(e.start.x, e.end.x)) - 1 &&
        static_cast<i128>(p.x) <= static_cast<i128>(std::max(e.start.x, e.end.x)) + 1 &&
        static_cast<i128>(p.y) >= static_cast<i128>(std::min(e.start.y, e.end.y)) - 1 &&
        static_cast<i128>(p.y) <= static_cast<i128>(std::max(e.start.y, e.end.y)) + 1;
    if (!in_box || !in_reach(p, pointer, reach)) continue;
    keep_nearer(best, {manhattan(p, pointer), p, std::nullopt});
  }
  return best;
}

std::optional<PlanPoint> nearest_crossing(std::span<const PointPair> edges, PlanPoint anchor,
                                          PlanVector direction, PlanPoint pointer,
                                          Length tolerance) {
  const auto best = guide_line_wall_crossing(edges, anchor, direction, pointer, tolerance, {});
  if (!best) return std::nullopt;
  return best->point;
}

PointSnap snap_to_room_edges(const Plan& plan, const RoomRef& ref, Length x, Length y,
                             const std::optional<PlanPoint>& anchor, Length tolerance, bool free) {
  const PlanPoint pointer{x, y};
  const PlanPoint fallback = snap_point_whole_inches(plan, pointer, snap_x | snap_y);
  const PointSnap rounded{{}, fallback, SnapKind::none};
  if (free || ref.group >= plan.groups.size() || ref.room >= plan.groups[ref.group].rooms.size()) {
    return rounded;
  }
  const std::vector<PointPair> edges = shape_wall_segments(plan.groups[ref.group].rooms[ref.room]);

  if (anchor) {
    const PlanVector v = held_difference(*anchor, pointer);
    // best_aligned_direction needs a start with a positive dot product. None exists only when the
    // pointer is on the anchor, and the search then moves on to corners.
    const auto first = std::ranges::find_if(compass_directions,
                                            [&](const PlanVector& d) { return dot(d, v) > 0; });
    if (first != std::end(compass_directions)) {
      const std::size_t at = static_cast<std::size_t>(first - std::begin(compass_directions));
      const PlanVector d = best_aligned_direction(
          std::span<const PlanVector>(compass_directions).subspan(at + 1), *first, v);
      const i128 size = static_cast<i128>(squared_length(d));
      // Rounds to the nearest whole step, halves upward. An offset of (10, 5) along (1, 1) is 7.5
      // steps, computed as 32 / 4 = 8; the projection (8, 8) then needs a tolerance of at least 3.
      const i128 k_wide = base::div_floor(2 * dot(v, d) + size, 2 * size);
      const Length k = fits_i64(k_wide) ? static_cast<Length>(k_wide) : 0;
      const PlanPoint projected = step_along(*anchor, d, k);
      if (k != 0 && in_reach(projected, pointer, tolerance)) {
        const auto crossing = nearest_crossing(edges, *anchor, d, pointer, tolerance);
        const PlanPoint point = crossing.value_or(projected);
        return {{SnapLine{*anchor, point}}, point, crossing ? SnapKind::wall : SnapKind::anchor};
      }
    }
  }
  // Corners must come before walls: a corner is also a wall point, and the wall search could find
  // a nearer one beside it.
  if (const auto corner = nearest_corner_in_reach(edges, pointer, tolerance, {})) {
    return {{}, corner->point, SnapKind::corner};
  }
  if (const auto wall = nearest_wall_point_in_reach(edges, pointer, fallback, tolerance, {})) {
    // The edge is set here, since the wall search stores one with each candidate and started from
    // an empty best.
    return {{SnapLine{wall->edge->start, wall->edge->end}}, wall->point, SnapKind::wall};
  }
  return rounded;
}

}  // namespace plyfold::plan::snap
