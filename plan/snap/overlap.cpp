/*
 * Decides whether rooms moved by an offset share floor area with other rooms. A pair goes through
 * moved_room_overlaps from cheap tests to costly ones: bounding boxes, rectangles, covers, inner
 * rectangles, trapezoids and at last the polygon intersection. Each step either answers or passes
 * the pair on, and an undecided Verdict from the trapezoids is one way of passing it on. What the
 * tests build stays in the two entries and in the caller's slot. PositionIsFree looks at blocked
 * intervals before it tests pairs, while rooms_overlap_obstacles goes from boxes straight to
 * polygons.
 */
#include "plan/snap/overlap.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/boolean.hpp"
#include "plan/model/exact_edge.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using geom::PlanBox;
using geom::Shape;
using units::Length;

constexpr Length margin = 16;

// Negating the smallest Length would overflow, so it becomes the largest instead.
Length negated(Length v) {
  return v == std::numeric_limits<Length>::min() ? std::numeric_limits<Length>::max() : -v;
}

bool any_area(std::span<const Shape> shapes) {
  return std::ranges::any_of(shapes, [](const Shape& s) { return geom::shape_area(s) != 0; });
}

// Floors too far apart for the booleans to work on together share nothing
// here, as they did before the booleans could say so.
bool any_common_area(std::span<const Shape> a, std::span<const Shape> b) {
  const geom::BooleanAnswer common = geom::intersect_shapes(a, b);
  return common && any_area(*common);
}

bool any_pair_overlaps(std::span<const PlanBox> moving, Length dx, Length dy,
                       std::span<const PlanBox> other) {
  for (const PlanBox& m : moving) {
    const PlanBox moved = moved_box(m, dx, dy);
    for (const PlanBox& o : other) {
      if (boxes_overlap_strictly(moved, o)) return true;
    }
  }
  return false;
}

// Overlapping, or less than an inch apart on both axes.
bool near(const PlanBox& p, const PlanBox& q) {
  // Saturating sums cannot wrap at the ends of Length's range. With p.max_x at 100, a q.min_x of
  // 115 is near and 116 is not, if the other three conditions hold.
  return q.min_x < saturating_add(p.max_x, margin) && p.min_x < saturating_add(q.max_x, margin) &&
         q.min_y < saturating_add(p.max_y, margin) && p.min_y < saturating_add(q.max_y, margin);
}

bool any_near_pair(std::span<const PlanBox> moving, Length dx, Length dy,
                   std::span<const PlanBox> other) {
  for (const PlanBox& m : moving) {
    const PlanBox moved = moved_box(m, dx, dy);
    for (const PlanBox& o : other) {
      if (near(moved, o)) return true;
    }
  }
  return false;
}

// A slanted edge keeps at least an inch clear of the rectangle, judged
// over the part of its height within an inch of the rectangle's.
bool edge_clear_of(const Segment& e, const PlanBox& r) {
  const Length lo = std::min(e.a.y, e.b.y);
  const Length hi = std::max(e.a.y, e.b.y);
  const Length band_low = saturating_sub(r.min_y, margin);
  const Length band_high = saturating_add(r.max_y, margin);
  if (hi <= band_low || lo >= band_high) return true;
  const Length ya = std::max(lo, band_low);
  const Length yb = std::min(hi, band_high);
  // The edge is straight, so its extreme x values within the band lie at ya and yb. Rounding down
  // for the right side and up for the left can hide clearance but not invent it. For a rectangle
  // with x from 0 to 100 and y from 0 to 50, the edge from (120, -100) to (220, 100) stands at 162
  // and 203 at the band's ends, both past 116, so it is clear.
  const auto fa = edge_x_floor(e, ya);
  const auto fb = edge_x_floor(e, yb);
  if (fa && fb && std::min(*fa, *fb) >= saturating_add(r.max_x, margin)) return true;
  const auto ca = edge_x_ceil(e, ya);
  const auto cb = edge_x_ceil(e, yb);
  return ca && cb && std::max(*ca, *cb) <= saturating_sub(r.min_x, margin);
}

enum class Verdict { apart, overlap, undecided };

// One rectangle against the trapezoids of a floor whose slanted edges all
// keep clear of it.
Verdict rectangle_against_trapezoids(const PlanBox& r, std::span<const FloorTrapezoid> traps) {
  bool undecided = false;
  for (const FloorTrapezoid& t : traps) {
    const Length u = std::max(t.low_y, r.min_y);
    const Length v = std::min(t.high_y, r.max_y);
    // Ranges that merely meet at one height share no area.
    if (u >= v) continue;
    bool left_of = true;
    bool right_of = true;
    for (const Length y : {u, v}) {
      const i128 y2 = 2 * static_cast<i128>(y);
      const int left_vs_x1 = edge_x_compare_doubled(t.left, y2, 2 * static_cast<i128>(r.max_x));
      const int right_vs_x0 = edge_x_compare_doubled(t.right, y2, 2 * static_cast<i128>(r.min_x));
      // At this height the trapezoid begins before the rectangle's right side and ends after its
      // left side, so the two share area around it.
      if (left_vs_x1 < 0 && right_vs_x0 > 0) return Verdict::overlap;
      left_of = left_of && left_vs_x1 >= 0;
      right_of = right_of && right_vs_x0 <= 0;
    }
    // The rectangle is left of the trapezoid at one height and right of it at the other, so they
    // may cross in between. The loop goes on because a later trapezoid can still prove an overlap.
    if (!left_of && !right_of) undecided = true;
  }
  return undecided ? Verdict::undecided : Verdict::apart;
}

// A rectilinear room's rectangles, already moved so that the other room
// keeps its place, against that room's trapezoids.
Verdict rectangles_against_floor(std::span<const PlanBox> rects, Length dx, Length dy,
                                 const FloorTrapezoids& floor) {
  bool undecided = false;
  for (const PlanBox& rect : rects) {
    const PlanBox r = moved_box(rect, dx, dy);
    const bool edges_clear =
        std::ranges::all_of(floor.slanted, [&r](const Segment& e) { return edge_clear_of(e, r); });
    if (!edges_clear) {
      // A slanted edge this close rules out the trapezoid test for this rectangle, but another
      // rectangle can still prove an overlap, which outranks undecided.
      undecided = true;
      continue;
    }
    const Verdict v = rectangle_against_trapezoids(r, floor.trapezoids);
    if (v == Verdict::overlap) return v;
    if (v == Verdict::undecided) undecided = true;
  }
  return undecided ? Verdict::undecided : Verdict::apart;
}

}  // namespace

std::optional<ObstacleFloor> make_obstacle_floor(const PlanRoom& room) {
  std::vector<Shape> shapes = moved_room_floor_shapes(room, 0, 0);
  const std::optional<PlanBox> bounds = geom::shapes_bounds(shapes);
  if (!bounds) return std::nullopt;
  return ObstacleFloor{std::move(shapes), &room, *bounds};
}

bool moved_room_overlaps(OverlapEntry& a, OverlapEntry& b, Length dx, Length dy,
                         MovedShapesSlot& slot, bool skip_inner) {
  if (!a.bounds || !b.bounds) return false;
  if (!boxes_overlap_strictly(moved_box(*a.bounds, dx, dy), *b.bounds)) return false;

  build_rectangles(a);
  build_rectangles(b);
  const auto& a_rects = a.rectangles.value;
  const auto& b_rects = b.rectangles.value;
  // When both floors are made of rectangles, these pairs settle the question either way.
  if (a_rects && b_rects) return any_pair_overlaps(*a_rects, dx, dy, *b_rects);

  build_cover_and_inner(a);
  build_cover_and_inner(b);
  if (!any_near_pair(a.cover_and_inner.value.cover, dx, dy, b.cover_and_inner.value.cover)) {
    return false;
  }
  if (!skip_inner &&
      any_pair_overlaps(a.cover_and_inner.value.inner, dx, dy, b.cover_and_inner.value.inner)) {
    return true;
  }

  // Exactly one floor is made of rectangles here. If the polygonal one is the moving room, the
  // rectangles take the opposite offset: moving a by 32 against b asks the same as moving b by -32
  // against a.
  if (a_rects.has_value() != b_rects.has_value()) {
    OverlapEntry& polygonal = a_rects ? b : a;
    build_trapezoids(polygonal);
    if (polygonal.trapezoids.value) {
      const Verdict v =
          a_rects ? rectangles_against_floor(*a_rects, dx, dy, *polygonal.trapezoids.value)
                  : rectangles_against_floor(*b_rects, negated(dx), negated(dy),
                                             *polygonal.trapezoids.value);
      if (v != Verdict::undecided) return v == Verdict::overlap;
    }
  }

  // A filled slot is used as it stands, with no check of the room or offset it was built for.
  if (!slot) slot = moved_room_floor_shapes(*a.room, dx, dy);
  build_floor_shapes(b);
  return any_common_area(*slot, b.floor_shapes.value);
}

bool group_overlaps_at(OverlapGroup& group, Length dx, Length dy) {
  for (OverlapEntry& m : group.moving) {
    // One slot per moving room, shared by its tests against the other rooms at this offset.
    MovedShapesSlot slot;
    for (OverlapEntry& o : group.other) {
      if (moved_room_overlaps(m, o, dx, dy, slot, false)) return true;
    }
  }
  return false;
}

bool PositionIsFree::operator()(Length x) const {
  // The first interval ending after x is the only one that can hold it.
  const auto it = std::upper_bound(blocked.begin(), blocked.end(), x,
                                   [](Length v, const Interval& iv) { return v < iv.second; });
  // Standing on an interval's end is allowed: with (0, 32) and (32, 64) blocked, x = 32 finds the
  // second interval, whose start is not below 32, and goes on to the pairs.
  if (it != blocked.end() && it->first < x) return false;
  // The slots are new on each call because x differs; pairs with the same moving index share one.
  std::vector<MovedShapesSlot> slots(context.group.moving.size());
  for (const auto& [mi, oi] : context.pairs) {
    if (moved_room_overlaps(context.group.moving[mi], context.group.other[oi], x, context.y,
                            slots[mi], true)) {
      return false;
    }
  }
  return true;
}

bool rooms_overlap_obstacles(std::span<const PlanRoom* const> rooms, Length dx, Length dy,
                             std::span<const ObstacleFloor> obstacles) {
  for (const PlanRoom* room : rooms) {
    const std::vector<Shape> floor = moved_room_floor_shapes(*room, dx, dy);
    const std::optional<PlanBox> box = geom::shapes_bounds(floor);
    if (!box) continue;
    for (const ObstacleFloor& obstacle : obstacles) {
      if (!boxes_overlap_strictly(*box, obstacle.bounds)) continue;
      if (any_common_area(floor, obstacle.shapes)) return true;
    }
  }
  return false;
}

}  // namespace plyfold::plan::snap
