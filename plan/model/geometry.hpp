#pragma once
// The exact integer geometry the plan, the wall tools, picking, the mark
// layout and both painters share. No question here is ever settled with
// floating point: products of coordinate differences are taken whole, and
// every other step either saturates at the 64-bit ends or leaves a value
// out by a stated rule, so each function answers for every input.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/point.hpp"
#include "geom/predicates.hpp"
#include "geom/shape.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// to - from on each axis, held at the 64-bit ends so that every product of
// two such differences stays inside 128 bits.
inline PlanVector held_difference(geom::PlanPoint from, geom::PlanPoint to) {
  return {base::saturating_sub(to.x, from.x), base::saturating_sub(to.y, from.y)};
}

// dx² + dy², exact: each square is at most 2^126, so the sum cannot wrap.
inline base::u128 squared_length(PlanVector d) {
  const base::u128 mx = base::magnitude(d.x);
  const base::u128 my = base::magnitude(d.y);
  return mx * mx + my * my;
}

// Whether an exact 128-bit result can be stored back in 64 bits.
constexpr bool fits_i64(base::i128 v) {
  return v >= std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

// v sixteenths to the nearest whole inch, halves away from zero (8 gives
// 16, -8 gives -16). Saturates at ±(2^63 - 16), the largest multiples of
// 16 that fit, so both ends have the same magnitude.
units::Length round_to_inch(units::Length v);

// Halfway between a and b, halved toward zero; exact for every pair (the
// sum takes 65 bits).
std::int64_t midpoint_toward_zero(std::int64_t a, std::int64_t b);
geom::PlanPoint midpoint_toward_zero(geom::PlanPoint a, geom::PlanPoint b);

// The exact predicates (segments meeting, a point in a ring or on a
// segment) live in geom/predicates.hpp; the plan's code names them here.
using geom::point_in_ring;
using geom::point_on_segment;
using geom::segments_intersect;

// Whether the point lies on an edge of the ring, the closing edge included.
bool point_on_ring_edge(std::span<const geom::PlanPoint> ring, geom::PlanPoint point);

// start plus the shoelace sum of the ring: twice its signed area in square
// sixteenths, positive for the turning order of shape outlines. The ring's
// own sum is geom::shoelace_sum (clamped on rings far past any plan); adding
// it to start wraps in 128 bits, so sums of several rings can be chained.
base::i128 ring_cross_sum(std::span<const geom::PlanPoint> ring, base::i128 start);

// The direction of (dx, dy) in 1/1024 units, (0, 0) for a zero vector. The
// length is rounded down before dividing, so short vectors come out a little
// long ((1, 1) gives (1024, 1024)): a direction, never an exact unit.
PlanVector unit_direction(std::int64_t dx, std::int64_t dy);

// A point well inside the shape, for a label: on the middle line of a band
// between neighbouring corner heights, the middle of the span inside the
// shape whose lesser of band height and span width is largest (ties go to
// the wider span, then to the lower band and the span further left). The
// box centre of the outline when no band is more than a sixteenth tall or
// no span more than a sixteenth wide; (0, 0) for an empty outline.
geom::PlanPoint interior_point(std::span<const geom::PlanPoint> outline,
                               std::span<const Ring> holes);
geom::PlanPoint outline_interior_point(std::span<const geom::PlanPoint> outline);

// Whether the point is on the room's floor: inside its outline, a closet or
// a closet doorway, and not strictly inside a hole (a hole's edge is still
// floor).
bool room_floor_holds_point(const PlanRoom& room, geom::PlanPoint point);

// The room's floor rings in order: the outline, each closet's outline, then
// each closet doorway ring. The views live as long as the room.
std::vector<std::span<const geom::PlanPoint>> floor_ring_iter(const PlanRoom& room);

// Calls f with each floor ring in the order above, allocating nothing, for
// the loops of picking and painting.
template <typename F>
void for_each_floor_ring(const PlanRoom& room, F&& f) {
  f(std::span<const geom::PlanPoint>(room.outline));
  for (const Ring& closet : room.closet_outlines) f(std::span<const geom::PlanPoint>(closet));
  for (const Ring& doorway : room.closet_openings) f(std::span<const geom::PlanPoint>(doorway));
}

// How far along its wall from the wall's first end the door stands: its
// placed offset when it has one, else the nearer of its two ends projected
// onto the wall; nothing for a door with neither.
std::optional<units::Length> offset_along_wall(const PlanDoor& door);

// Which coordinates group_snap_point moves: the low byte's bit 0 asks for
// x, a high byte of exactly 1 asks for y.
inline constexpr std::uint16_t snap_axis_x = 0x0001;
inline constexpr std::uint16_t snap_axis_y = 0x0100;
inline constexpr std::uint16_t snap_axes_both = snap_axis_x | snap_axis_y;

// A point of group `group` moved onto whole inches counted from the plan's
// centre. Drawn and merged rooms keep their points relative to their first
// outline corner, so that corner is added before rounding and taken off
// after. A group index past the end leaves the point as it is.
geom::PlanPoint snap_group_point(const Plan& plan, std::size_t group, geom::PlanPoint point);

// The asked coordinates of a group's point moved onto whole inches. A room
// placed by itself counts from the plan's absolute origin with its saved
// position as the offset; any other group counts from the plan's centre
// with its start point as the offset.
geom::PlanPoint group_snap_point(geom::PlanPoint plan_centre, const PlanGroup& group,
                                 geom::PlanPoint point, std::uint16_t axes);

// The length of (dx, dy) to the nearest whole inch, halves up; 2^63 - 1
// for lengths whose rounding would not fit.
units::Length distance_whole_inches(std::int64_t dx, std::int64_t dy);

// A point whose coordinates may need more than 64 bits: a ring corner moved
// by an exact 128-bit offset.
struct WidePoint {
  base::i128 x = 0;
  base::i128 y = 0;

  bool operator==(const WidePoint&) const = default;
};
using WideRing = std::vector<WidePoint>;

// a.x b.y - a.y b.x and a.x b.x + a.y b.y exactly; nothing past 128 bits.
std::optional<base::i128> checked_cross(WidePoint a, WidePoint b);
std::optional<base::i128> checked_dot(WidePoint a, WidePoint b);

// Whether the extent of every ring point on one axis (0 x, 1 y) meets
// [lo, hi]; with no points the extent is the single value 0. A box
// prefilter before exact tests.
bool axis_extent_meets(std::span<const WideRing> rings, std::uint8_t axis, base::i128 hi,
                       base::i128 lo);

// Whether the two lists of shapes share floor: their exact intersection
// has a piece of positive area. Shapes that only touch along an edge or at
// a corner do not overlap; an empty list overlaps nothing.
bool shapes_overlap(std::span<const geom::Shape> a, std::span<const geom::Shape> b);

}  // namespace model
}  // namespace plyfold::plan
