/*
 * Measures how far a room runs in from a wall and, from that depth and the window's width, builds
 * the wedge of light, appended to the draw list as one fill. The wedge is drawn whole when no edge
 * of the ring holding the window's inner side cuts it; otherwise that ring is clipped by the
 * wedge's four edges in turn. Sides and crossings are judged by the signs of 128-bit cross
 * products, so rounding enters only when a meeting point is turned back into coordinates.
 */
#include "plan/draw/figures/window_light.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanPoint;

constexpr units::Length clear_depth_reach = 192000;  // 1,000 feet
constexpr units::Length deepest_light = 768;         // four feet

i128 cross(i128 ax, i128 ay, i128 bx, i128 by) { return ax * by - ay * bx; }

i128 diff(units::Length a, units::Length b) { return static_cast<i128>(a) - b; }

// (b - a) × (p - a), exact.
i128 side_of(PlanPoint a, PlanPoint b, PlanPoint p) {
  return cross(diff(b.x, a.x), diff(b.y, a.y), diff(p.x, a.x), diff(p.y, a.y));
}

int sign(i128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Both ends of each segment strictly on opposite sides of the other's line.
bool properly_cross(PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d) {
  // A zero sign makes the product zero, so segments that merely touch, share an end or lie along
  // one line do not count as crossing.
  return sign(side_of(a, b, c)) * sign(side_of(a, b, d)) < 0 &&
         sign(side_of(c, d, a)) * sign(side_of(c, d, b)) < 0;
}

// from + (to - from) × top / bottom on one axis, rounded to the nearest
// sixteenth, halves away from zero; the coordinate stays put when the
// product does not fit.
units::Length between(units::Length from, units::Length to, i128 top, i128 bottom) {
  // Both callers pass a top and bottom whose quotient lies from 0 to 1, so the result stays
  // between the two ends. From 0 to 10 with 1 / 4 gives 2.5, rounded to 3.
  i128 product = 0;
  if (__builtin_mul_overflow(diff(to, from), top, &product)) return from;
  return base::saturate_to_i64(static_cast<i128>(from) +
                               base::div_round_half_away(product, bottom));
}

// Keeps the part of the ring on the inner side of the edge e1 → e2.
std::vector<PlanPoint> clip_by_edge(const std::vector<PlanPoint>& ring, PlanPoint e1, PlanPoint e2,
                                    int s) {
  std::vector<PlanPoint> out;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint p = ring[i];
    const PlanPoint q = ring[(i + 1) % n];
    // The factor s turns the sign so that the inner side is positive whichever way the wedge runs
    // round.
    const i128 sp = side_of(e1, e2, p) * s;
    const i128 sq = side_of(e1, e2, q) * s;
    if (sp >= 0) out.push_back(p);
    // Only strictly opposite sides add a meeting point; a corner on the line was already kept
    // above and would otherwise appear twice. With sp = 3 and sq = -1 the new point lies 3/4 of
    // the way from p to q.
    if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
      out.push_back({between(p.x, q.x, sp, sp - sq), between(p.y, q.y, sp, sp - sq)});
    }
  }
  return out;
}

// The first ring of three corners or more, outline first, then the
// closets, then the further floor rings, that holds the point.
const Ring* region_holding(const PlanRoom& room, PlanPoint p) {
  const auto holds = [p](const Ring& ring) { return ring.size() >= 3 && point_in_ring(ring, p); };
  if (holds(room.outline)) return &room.outline;
  for (const std::vector<Ring>* list : {&room.closet_outlines, &room.closet_openings}) {
    for (const Ring& ring : *list) {
      if (holds(ring)) return &ring;
    }
  }
  return nullptr;
}

// The wedge cut to the region, or nothing when two corners or fewer stay.
std::optional<std::vector<PlanPoint>> cut_to(const Ring& region,
                                             const std::array<PlanPoint, 4>& wedge) {
  // The region is clipped by the wedge, not the wedge by the region: cutting edge by edge needs a
  // convex cutter, and a room with jogs is not convex.
  const int s = sign(side_of(wedge[0], wedge[1], wedge[2]));
  std::vector<PlanPoint> ring = region;
  for (std::size_t e = 0; e < 4; ++e) {
    ring = clip_by_edge(ring, wedge[e], wedge[(e + 1) % 4], s);
    if (ring.size() <= 2) return std::nullopt;
  }
  std::vector<PlanPoint> kept;
  // Rounded meeting points can fall on a neighbouring corner, so repeats are dropped, also across
  // the ring's end, before the corners are counted again.
  for (const PlanPoint& p : ring) {
    if (kept.empty() || kept.back() != p) kept.push_back(p);
  }
  while (kept.size() > 1 && kept.back() == kept.front()) kept.pop_back();
  if (kept.size() <= 2) return std::nullopt;
  return kept;
}

}  // namespace

std::optional<units::Length> wall_clear_depth(const PlanRoom& room, PlanPoint wall_start,
                                              PlanPoint wall_end, PlanVector inward) {
  const PlanVector n = unit_direction(inward.x, inward.y);
  const PlanPoint from = midpoint_of(wall_start, wall_end);
  const PlanPoint to = point_moved(from, n, clear_depth_reach);
  const std::span<const PlanPoint> ring = room.outline;
  std::optional<units::Length> best;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % ring.size()];
    if ((a == wall_start && b == wall_end) || (a == wall_end && b == wall_start)) continue;
    // from + (to - from)·t meets a + (b - a)·u: t = (a - from) × (b - a) / r.
    const i128 rx = diff(to.x, from.x);
    const i128 ry = diff(to.y, from.y);
    const i128 ex = diff(b.x, a.x);
    const i128 ey = diff(b.y, a.y);
    // With the middle at (0, 0), the line running to (0, 192000) and an edge from (-10, 100) to
    // (10, 100), r is -3840000, t_top -2000 and u_top -1920000. So t is 1/1920, a distance of 100,
    // and u is 1/2.
    const i128 r = cross(rx, ry, ex, ey);
    if (r == 0) continue;
    const i128 t_top = cross(diff(a.x, from.x), diff(a.y, from.y), ex, ey);
    const i128 u_top = cross(diff(a.x, from.x), diff(a.y, from.y), rx, ry);
    // Compares t and u with 0 and 1 without dividing. Both are quotients over r, so a negative r
    // turns every comparison round.
    const bool within = r > 0 ? (t_top >= 0 && t_top <= r && u_top >= 0 && u_top <= r)
                              : (t_top <= 0 && t_top >= r && u_top <= 0 && u_top >= r);
    if (!within) continue;
    const PlanPoint at{between(from.x, to.x, t_top, r), between(from.y, to.y, t_top, r)};
    const i128 dx = diff(at.x, from.x);
    const i128 dy = diff(at.y, from.y);
    const units::Length distance =
        static_cast<units::Length>(base::isqrt_floor(static_cast<base::u128>(dx * dx + dy * dy)));
    // A zero depth would win as the least and leave the window without any light.
    if (distance == 0) continue;
    if (!best || distance < *best) best = distance;
  }
  return best;
}

void window_light_items(const PlanRoom& room, const PlacedSpan& window, DrawList& list) {
  const PlanVector n = unit_direction(window.inward.x, window.inward.y);
  const PlanVector d = unit_direction(base::saturating_sub(window.end.x, window.start.x),
                                      base::saturating_sub(window.end.y, window.start.y));
  const units::Length w = window.width;
  // Without a measured depth the width stands in for it, and three fifths of the width then sets
  // the wedge's depth, being less than three quarters.
  const units::Length c =
      wall_clear_depth(room, window.wall_start, window.wall_end, window.inward).value_or(w);
  // A window 576 wide in a room 1920 deep gives min(432, 1152) = 432, so f is 108 and the far side
  // is 792 wide. A width of 1 gives 0 and draws nothing.
  units::Length t = std::min(base::saturating_mul(3, w) / 4, base::saturating_mul(3, c) / 5);
  if (t < 1) return;
  t = std::min(t, deepest_light);
  const units::Length f = t / 4;
  const PlanVector back{-d.x, -d.y};
  // The order matters: edge 0 is the window itself, edges 1 and 3 are the slanted sides and edge 2
  // is the far side. The crossing test and the clipping both walk the corners in this order.
  const std::array<PlanPoint, 4> wedge{window.start, window.end,
                                       point_moved(point_moved(window.end, n, t), d, f),
                                       point_moved(point_moved(window.start, n, t), back, f)};
  const PlanPoint middle = midpoint_of(window.start, window.end);
  // The window's middle lies on the wall, where the ring it belongs to could be in doubt, so the
  // point asked about is nudged inward.
  const PlanPoint probe{base::saturating_add(middle.x, n.x / 512),
                        base::saturating_add(middle.y, n.y / 512)};
  const Ring* region = region_holding(room, probe);
  const auto whole = [&] {
    list.push_back(FillItem{{wedge.begin(), wedge.end()}, class_window_light, 0});
  };
  if (!region) return whole();
  bool crossed = false;
  const std::size_t m = region->size();
  for (std::size_t i = 0; i < m && !crossed; ++i) {
    const PlanPoint a = (*region)[i];
    const PlanPoint b = (*region)[(i + 1) % m];
    // Starts at 1 because edge 0 runs along the wall, where the region's own border is expected.
    for (std::size_t e = 1; e < 4 && !crossed; ++e) {
      crossed = properly_cross(a, b, wedge[e], wedge[(e + 1) % 4]);
    }
  }
  // No proper crossing is not enough, since touching does not count as one: the far corners must
  // also lie in the region, or the wedge goes on to be cut.
  if (!crossed && point_in_ring(*region, wedge[2]) && point_in_ring(*region, wedge[3])) {
    return whole();
  }
  if (std::optional<std::vector<PlanPoint>> cut = cut_to(*region, wedge)) {
    list.push_back(FillItem{std::move(*cut), class_window_light, 0});
  }
}

}  // namespace figures
}  // namespace plyfold::plan::draw
