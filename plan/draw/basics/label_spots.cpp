/*
 * Works out where a wall's length label starts and tests label boxes against rings of points. The
 * open-wall list of a room decides which side of a wall the label goes to, and also yields the
 * two-corner runs that ring_boxes_touching_label tests a label against. The public ring tests
 * share two templates, which rule a ring out by its bounds first, then try the box's corners and,
 * for touching, the ring's edges. Fitting inside a ring is the stricter test and takes its own
 * path. No state is kept between calls.
 */
#include "plan/draw/basics/label_spots.hpp"

#include <array>
#include <cstdint>
#include <limits>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

std::array<PlanPoint, 4> box_corners(const PlanBox& box) {
  return {PlanPoint{box.min_x, box.min_y},
          {box.max_x, box.min_y},
          {box.max_x, box.max_y},
          {box.min_x, box.max_y}};
}

// k·d / 1024 added to v, the quotient truncated toward zero.
units::Length moved(units::Length v, units::Length k, std::int64_t d) {
  // Multiplying before dividing keeps the fraction, and 128 bits hold the product: k = 100 and d =
  // -512 give -51200 / 1024 = -50. With k = 1 and d = -1023 the step is 0, not -1.
  const base::i128 step = static_cast<base::i128>(k) * d / 1024;
  return base::saturate_to_i64(static_cast<base::i128>(v) + step);
}

std::int64_t sign_of(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

std::vector<Ring> open_floor_runs(const PlanRoom& room) {
  std::vector<Ring> runs;
  const std::size_t n = room.outline.size();
  for (const job::OpenWall& open : room.open_walls) {
    // Also skips every entry when the outline is empty, so the remainder by n below never divides
    // by zero.
    if (open.wall >= n) continue;
    const std::size_t i = static_cast<std::size_t>(open.wall);
    // The remainder closes the outline: in a room of four corners, wall 3 runs from corner 3 back
    // to corner 0.
    runs.push_back({room.outline[i], room.outline[(i + 1) % n]});
  }
  return runs;
}

// Ends are compared exactly, so a wall whose end is one unit away from the outline's corner does
// not count as open.
bool is_open_floor_wall(const PlanRoom& room, PlanPoint a, PlanPoint b) {
  const std::size_t n = room.outline.size();
  for (const job::OpenWall& open : room.open_walls) {
    if (open.wall >= n) continue;
    const std::size_t i = static_cast<std::size_t>(open.wall);
    const PlanPoint p = room.outline[i];
    const PlanPoint q = room.outline[(i + 1) % n];
    if ((p == a && q == b) || (p == b && q == a)) return true;
  }
  return false;
}

WallLabelAnchor wall_label_anchor(const PlanRoom& room, const PlanWall& wall,
                                  units::Length half_width, units::Length half_height,
                                  units::Length extra_offset, DrawScale scale,
                                  units::Length open_floor_offset) {
  PlanVector d = unit_direction(wall.inward.x, wall.inward.y);
  units::Length open = 0;
  if (is_open_floor_wall(room, wall.start, wall.end)) {
    // Turning d round here, before any use of it, sends the offset, the half-size push and the
    // returned direction to the far side together.
    d = {base::saturating_sub(0, d.x), base::saturating_sub(0, d.y)};
    open = open_floor_offset;
  }
  const units::Length distance = base::saturating_add(
      base::saturating_add(scale_round_up(scale.num, scale.den, 4), open), extra_offset);
  // The sum of two 64-bit ends may need 65 bits; its half fits again. The half truncates toward
  // zero, so ends -3 and 0 give -1.
  const PlanPoint middle{
      static_cast<units::Length>((static_cast<base::i128>(wall.start.x) + wall.end.x) / 2),
      static_cast<units::Length>((static_cast<base::i128>(wall.start.y) + wall.end.y) / 2)};
  PlanPoint anchor{moved(middle.x, distance, d.x), moved(middle.y, distance, d.y)};
  // Only the axis with the larger part of d gets the half-size push, and a tie goes to y. With d =
  // (0, 1024) and a half height of 30, y grows by 30 and x stays.
  if (base::magnitude(d.y) < base::magnitude(d.x)) {
    anchor.x = base::saturate_to_i64(static_cast<base::i128>(anchor.x) +
                                     static_cast<base::i128>(half_width) * sign_of(d.x));
  } else {
    anchor.y = base::saturate_to_i64(static_cast<base::i128>(anchor.y) +
                                     static_cast<base::i128>(half_height) * sign_of(d.y));
  }
  return {anchor, d};
}

namespace {

// A point in or on a ring, and a ring edge meeting the box, both lie within
// the ring's bounds: a ring whose bounds the box does not meet is skipped
// without walking its edges once per corner.
template <typename Ring>
bool box_misses_bounds(const Ring& ring, const PlanBox& box) {
  // The empty test must come first, so that points_bounds is never asked for the bounds of no
  // points.
  return ring.empty() || !boxes_meet(points_bounds(ring), box);
}

template <typename Ring>
bool ring_holds_corner(const Ring& ring, const PlanBox& box) {
  for (const PlanPoint corner : box_corners(box)) {
    if (point_in_ring(ring, corner)) return true;
  }
  return false;
}

template <typename Rings>
bool corner_in(const Rings& rings, const PlanBox& box) {
  for (const auto& ring : rings) {
    if (!box_misses_bounds(ring, box) && ring_holds_corner(ring, box)) return true;
  }
  return false;
}

// Both halves are needed: a box wholly inside a ring meets no edge and is found by its corners,
// while a ring that crosses the box between its corners is found only by its edges.
template <typename Rings>
bool touches(const Rings& rings, const PlanBox& box) {
  for (const auto& ring : rings) {
    if (box_misses_bounds(ring, box)) continue;
    if (ring_holds_corner(ring, box)) return true;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (segment_meets_box(box, ring[i], ring[geom::next_corner(i, n)])) return true;
    }
  }
  return false;
}

}  // namespace

bool box_corner_in_rings(std::span<const Ring> rings, const PlanBox& box) {
  return corner_in(rings, box);
}

bool box_touches_rings(std::span<const Ring> rings, const PlanBox& box) {
  return touches(rings, box);
}

bool box_touches_rings(std::span<const std::span<const PlanPoint>> rings, const PlanBox& box) {
  return touches(rings, box);
}

bool box_fits_in_ring(std::span<const PlanPoint> ring, const PlanBox& box, units::Length margin) {
  if (ring.size() < 3) return false;
  const PlanBox grown = grow_box(box, margin);
  for (const PlanPoint corner : box_corners(grown)) {
    if (!point_in_ring(ring, corner)) return false;
  }
  // Corners alone would accept a box with a notch of the ring reaching in between them, hence the
  // edge walk. The shrink lets sides lie on edges: a grown box from 0 to 100 is tested as 1 to 99,
  // which an edge along 0 does not meet.
  const PlanBox shrunk = grow_box(grown, -1);
  // A grown box less than two units wide or high turns inside out when shrunk (0 to 1 becomes 1 to
  // 0); its corners have then already settled the answer.
  if (shrunk.max_x < shrunk.min_x || shrunk.max_y < shrunk.min_y) return true;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (segment_meets_box(shrunk, ring[i], ring[geom::next_corner(i, n)])) return false;
  }
  return true;
}

// Nothing removes duplicates: a run that two rooms both list gives its box twice.
std::vector<PlanBox> ring_boxes_touching_label(std::span<const PlanGroup> groups,
                                               const LabelItem& label) {
  std::vector<PlanBox> boxes;
  const PlanBox box = box_around(label.centre, label.half_width, label.half_height);
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const Ring& run : open_floor_runs(room)) {
        if (box_touches_rings(std::span<const Ring>(&run, 1), box)) {
          boxes.push_back(points_bounds(run));
        }
      }
    }
  }
  return boxes;
}

units::Length segment_length(const std::optional<Segment>& segment) {
  if (!segment) return 0;
  const PlanVector d = held_difference(segment->a, segment->b);
  const std::uint64_t root = base::isqrt_floor(squared_length(d));
  constexpr std::uint64_t top = std::numeric_limits<std::int64_t>::max();
  // Two 64-bit differences can give a root of up to about 1.41 · 2^63, which fits the unsigned
  // root but not a signed length, so it is capped before the cast.
  return static_cast<units::Length>(root > top ? top : root);
}

}  // namespace basics
}  // namespace plyfold::plan::draw
