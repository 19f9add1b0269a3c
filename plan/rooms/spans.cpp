/*
 * Places doors and windows, given as a wall number, a distance from the corner and a width, onto
 * the walls of a ring, and measures placed spans against other walls. Job windows become span
 * records, and doors_onto_ring turns the records that fit into placed spans with end points and an
 * inward vector. Windows can also go through window_span_on_wall, which keeps their length texts
 * so that they can be written back as job windows unchanged. The wall queries first decide whether
 * a span belongs to a wall and then project its ends onto a measuring segment. The ring queries
 * share one walk over the edges, built on an exact segment crossing.
 */
#include "plan/rooms/spans.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rooms/doors.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

constexpr i128 kI64Max = std::numeric_limits<std::int64_t>::max();

// The length spans are placed by: the root rounded down, so a span
// measured along a wall never reaches past where it was placed.
i128 placing_length(PlanVector d) { return base::isqrt_floor(squared_length(d)); }

// numerator / length to the nearest whole unit, ties going up, without
// forming 2 * numerator (which could leave 128 bits).
i128 half_up_share(i128 numerator, i128 length) {
  // The length must be above zero. With floor division the remainder is never negative, so one
  // test serves both signs: 7 / 2 has quotient 3 and remainder 1 and gives 4, while -7 / 2 has
  // quotient -4 and remainder 1 and gives -3.
  const i128 quotient = base::div_floor(numerator, length);
  const i128 remainder = base::rem_euclid(numerator, length);
  return 2 * remainder >= length ? quotient + 1 : quotient;
}

bool same_segment(const PointPair& a, const PointPair& b) {
  return (a.start == b.start && a.end == b.end) || (a.start == b.end && a.end == b.start);
}

// Both ends count as on the segment. The range test is needed beside the line test, because a
// point can be on the endless line and still lie beyond an end.
bool on_segment(const PointPair& segment, PlanPoint p) {
  const auto [lo_x, hi_x] = std::minmax(segment.start.x, segment.end.x);
  const auto [lo_y, hi_y] = std::minmax(segment.start.y, segment.end.y);
  return p.x >= lo_x && p.x <= hi_x && p.y >= lo_y && p.y <= hi_y &&
         lies_on_line(segment.start, segment.end, p);
}

std::optional<i128> checked_mul(i128 a, i128 b) {
  // Differences of 64-bit coordinates take up to 65 bits, so a product of two can leave 128 bits;
  // the overflow is reported as no value instead of being undefined.
  i128 out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
  return out;
}

std::optional<i128> checked_cross(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto left = checked_mul(ax, by);
  const auto right = checked_mul(ay, bx);
  if (!left || !right) return std::nullopt;
  i128 out = 0;
  if (__builtin_sub_overflow(*left, *right, &out)) return std::nullopt;
  return out;
}

// The distance of p along the measuring segment, the dot product over the
// segment's placing length rounded half up, held at the 64-bit bounds.
units::Length distance_along(const PointPair& measuring, i128 length, PlanPoint p) {
  // Both vectors start at the measuring segment's start, so a point behind it gives a negative
  // distance, and nothing is cut off at the far end. Along (0, 0) to (3, 4), of length 5, the
  // point (0, 2) has dot product 8, and 8 / 5 rounds to 2.
  const PlanVector d = held_difference(measuring.start, measuring.end);
  const PlanVector v = held_difference(measuring.start, p);
  const i128 along_x = static_cast<i128>(v.x) * d.x;
  const i128 along_y = static_cast<i128>(v.y) * d.y;
  i128 dot = 0;
  // Only two products of -2^63 * -2^63 overflow, by one unit.
  if (__builtin_add_overflow(along_x, along_y, &dot)) dot = base::i128_max;
  return base::saturate_to_i64(half_up_share(dot, length));
}

std::optional<AlongSpan> span_along(const PointPair& placed_wall, const PointPair& containing,
                                    const PointPair& measuring, const PointPair& own_wall,
                                    const PointPair& ends) {
  // A span counts when its own wall is the placed wall, in either direction, or when both its ends
  // and its whole wall lie on the containing segment.
  const bool accepted =
      same_segment(own_wall, placed_wall) ||
      (on_segment(containing, ends.start) && on_segment(containing, ends.end) &&
       on_segment(containing, own_wall.start) && on_segment(containing, own_wall.end));
  if (!accepted) return std::nullopt;
  const i128 length = placing_length(held_difference(measuring.start, measuring.end));
  // A measuring segment without length would mean dividing by zero. The span was accepted all the
  // same, so the answer is an empty stretch and not nothing, which stands for a span that does not
  // belong.
  if (length == 0) return AlongSpan{0, 0};
  const units::Length a = distance_along(measuring, length, ends.start);
  const units::Length b = distance_along(measuring, length, ends.end);
  // The span may run against the measuring direction, so the ends are put in order: ends at 7 and
  // 3 give 3 to 7.
  return AlongSpan{std::min(a, b), std::max(a, b)};
}

bool lies_on(const PointPair& placed_wall, const PointPair& containing, const PointPair& own_wall,
             const std::optional<PointPair>& ends) {
  if (same_segment(own_wall, placed_wall)) return true;
  // Looser than the test in span_along: the span's ends must lie on the containing segment, but
  // its own wall need not. Without a span, only the match of walls can accept the door.
  return ends && on_segment(containing, ends->start) && on_segment(containing, ends->end);
}

// Each distance greater than zero from `from` to a crossing, in edge order.
template <typename Visit>
void each_ring_crossing(std::span<const PlanPoint> ring, const PointPair& excluded,
                        const PointPair& segment, PlanPoint from, Visit visit) {
  // The remainder closes the ring, pairing the last corner with the first. An edge parallel to the
  // segment yields no crossing, even when it lies along it, though its neighbours may still meet
  // the segment at the corners.
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PointPair edge{ring[i], ring[(i + 1) % ring.size()]};
    if (same_segment(edge, excluded)) continue;
    const auto crossing = segment_intersection_exact(segment, edge);
    if (!crossing) continue;
    const std::int64_t distance = point_distance_floor(from, *crossing);
    // The distance is 0 only when the crossing lands on `from` itself, so a segment does not
    // report its own starting point. The visitor returns false to end the walk.
    if (distance > 0 && !visit(distance)) return;
  }
}

}  // namespace

// Where segment a-b crosses segment c-d, touching at an end included;
// nothing when they are parallel, and nothing when the exact working would
// leave 128 bits (segments far past any plan).
std::optional<PlanPoint> segment_intersection_exact(const PointPair& first,
                                                    const PointPair& second) {
  // Solves first.start + t * r = second.start + u * s, with q leading from the first start to the
  // second. Then t is tn / den and u is un / den, kept as whole numbers until the crossing is
  // known to exist.
  const i128 rx = static_cast<i128>(first.end.x) - first.start.x;
  const i128 ry = static_cast<i128>(first.end.y) - first.start.y;
  const i128 sx = static_cast<i128>(second.end.x) - second.start.x;
  const i128 sy = static_cast<i128>(second.end.y) - second.start.y;
  const i128 qx = static_cast<i128>(second.start.x) - first.start.x;
  const i128 qy = static_cast<i128>(second.start.y) - first.start.y;
  const auto den = checked_cross(rx, ry, sx, sy);
  const auto tn = checked_cross(qx, qy, sx, sy);
  const auto un = checked_cross(qx, qy, rx, ry);
  if (!den || !tn || !un || *den == 0) return std::nullopt;
  // Tests that the fraction v / den lies from 0 to 1 without dividing; den can have either sign,
  // so the range is turned round when it is negative.
  const auto within = [&](i128 v) { return *den > 0 ? v >= 0 && v <= *den : v <= 0 && v >= *den; };
  if (!within(*tn) || !within(*un)) return std::nullopt;
  // a + r * tn / den, the quotient taken with a remainder never negative.
  const auto coordinate = [&](std::int64_t origin, i128 r) -> std::optional<std::int64_t> {
    const auto product = checked_mul(r, *tn);
    if (!product) return std::nullopt;
    // For (0, 0)-(4, 4) and (0, 3)-(3, 0), den is -24 and tn is -9. Then x is -36 / -24 = 1.5, and
    // keeping the remainder at 12 makes the quotient 2. With a positive den the quotient rounds
    // down instead.
    const i128 value = origin + base::div_euclid(*product, *den);
    if (!fits_i64(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  };
  const auto x = coordinate(first.start.x, rx);
  const auto y = coordinate(first.start.y, ry);
  if (!x || !y) return std::nullopt;
  return PlanPoint{*x, *y};
}

// A window of the job's drawn room carries no room id and is marked as such by the last field; the
// overload for placed windows takes the id along and sets the mark to false. The fields are filled
// by position, so their order in SpanRecord matters.
SpanRecord span_record_of(const job::Window& window, std::size_t number) {
  SpanRecord record{number, window.wall, window.from_corner, window.width, {}, 0, true};
  return record;
}

SpanRecord span_record_of(const job::PlacedWindow& window, std::size_t number) {
  SpanRecord record{number, window.wall, window.from_corner, window.width, window.room, 0, false};
  return record;
}

std::optional<PlacedSpan> place_door_on_wall(std::span<const PlanPoint> ring, bool positive_sense,
                                             SpanRecord record) {
  const auto from = units::parse_length(record.from_corner);
  const auto width = units::parse_length(record.width);
  // The wall number is checked against the ring before it is narrowed to an index, and an empty
  // ring fails here too, ahead of the remainder below.
  if (!from || !width || record.wall >= ring.size()) return std::nullopt;
  if (*from < 0 || *width <= 0) return std::nullopt;
  const auto far = base::checked_add(*from, *width);
  const std::size_t wall = static_cast<std::size_t>(record.wall);
  const PlanPoint start = ring[wall];
  const PlanPoint end = ring[(wall + 1) % ring.size()];
  // A length that cannot be measured counts as 0. The span ends at 1 or more by now, so the next
  // test turns it away.
  const units::Length wall_length =
      solve::point_distance(start.x, start.y, end.x, end.y).value_or(0);
  // A span that does not fit is refused, never shortened. On a wall of 100 units, one from 80 with
  // width 20 ends exactly at the corner and is kept; width 21 is not.
  if (!far || *far > wall_length) return std::nullopt;

  const PlanVector d = held_difference(start, end);
  const PlanVector u = unit_direction(d.x, d.y);
  PlacedSpan placed;
  placed.wall = wall;
  placed.from_corner = *from;
  placed.width = *width;
  placed.start = point_along_segment(start, end, *from);
  placed.end = point_along_segment(start, end, *far);
  placed.number = record.number;
  placed.room = record.room;
  placed.shift = record.shift;
  placed.of_drawn_room = record.of_drawn_room;
  placed.wall_start = start;
  placed.wall_end = end;
  placed.wall_length = wall_length;
  // The wall's direction turned a quarter towards the inside, which side that is depending on how
  // the ring is wound. For (0, 0), (10, 0), (10, 10), (0, 10) the sum is positive, and the first
  // wall, running along +x, gets an inward vector along +y.
  placed.inward = positive_sense ? PlanVector{base::saturating_sub(0, u.y), u.x}
                                 : PlanVector{u.y, base::saturating_sub(0, u.x)};
  return placed;
}

std::vector<PlacedSpan> doors_onto_ring(std::span<const PlanPoint> ring,
                                        std::vector<SpanRecord> records) {
  std::vector<PlacedSpan> placed;
  if (ring.size() < 3) return placed;
  const bool positive_sense = geom::shoelace_sum(ring) > 0;
  for (SpanRecord& record : records) {
    // A record that cannot be placed is left out without a notice, so the result can be shorter
    // than the input and positions need not match. The number kept in each span ties it back to
    // its record.
    if (auto span = place_door_on_wall(ring, positive_sense, std::move(record)))
      placed.push_back(std::move(*span));
  }
  return placed;
}

std::optional<FitRecord> window_span_on_wall(std::span<const PlanPoint> ring,
                                             const PointRule& point_rule,
                                             const WallNamingRule& wall_naming,
                                             const job::Window& window) {
  const auto from = units::parse_length(window.from_corner);
  const auto width = units::parse_length(window.width);
  if (!from || !width || window.wall >= ring.size()) return std::nullopt;
  const std::size_t wall = static_cast<std::size_t>(window.wall);
  const PlanPoint corner = ring[wall];
  const PlanPoint next = ring[(wall + 1) % ring.size()];
  FitRecord record;
  record.wall = wall_naming(window.wall);
  record.from_corner = window.from_corner;
  record.width = window.width;
  // Unlike place_door_on_wall, this does not check the span against the wall's length or refuse a
  // negative start. The point rule is applied after the point has been found on the ring as given,
  // so it has no effect on the measuring.
  record.start = point_rule(point_along_segment(corner, next, *from));
  record.end = point_rule(point_along_segment(corner, next, base::saturating_add(*from, *width)));
  return record;
}

std::vector<job::Window> spans_back_to_windows(std::span<const FitRecord> fitted) {
  std::vector<job::Window> windows;
  append_spans_as_windows(windows, fitted);
  return windows;
}

void append_spans_as_windows(std::vector<job::Window>& windows, std::span<const FitRecord> fitted) {
  for (const FitRecord& record : fitted) {
    // A record whose wall got no name has no wall to be written back to and is skipped. The others
    // return with their length texts; the fitted points are not used.
    if (!record.wall) continue;
    windows.push_back({*record.wall, record.from_corner, record.width});
  }
}

std::optional<AlongSpan> door_span_along_wall(const PointPair& placed_wall,
                                              const PointPair& containing,
                                              const PointPair& measuring, const PlanDoor& door) {
  if (!door.span) return std::nullopt;
  return span_along(placed_wall, containing, measuring, {door.wall_start, door.wall_end},
                    *door.span);
}

std::optional<AlongSpan> door_span_along_wall(const PointPair& placed_wall,
                                              const PointPair& containing,
                                              const PointPair& measuring, const PlacedSpan& span) {
  return span_along(placed_wall, containing, measuring, {span.wall_start, span.wall_end},
                    {span.start, span.end});
}

bool door_lies_on_wall(const PointPair& placed_wall, const PointPair& containing,
                       const PlanDoor& door) {
  return lies_on(placed_wall, containing, {door.wall_start, door.wall_end}, door.span);
}

bool door_lies_on_wall(const PointPair& placed_wall, const PointPair& containing,
                       const PlacedSpan& span) {
  return lies_on(placed_wall, containing, {span.wall_start, span.wall_end},
                 PointPair{span.start, span.end});
}

// Gives back `bound` when no crossing lies nearer, so the answer never exceeds it. With a bound of
// 50, crossings at 70 and 30 give 30, and one at 70 alone gives 50.
units::Length nearest_ring_crossing(std::span<const PlanPoint> ring, const PointPair& excluded,
                                    const PointPair& segment, PlanPoint from, units::Length bound) {
  units::Length nearest = bound;
  each_ring_crossing(ring, excluded, segment, from, [&](std::int64_t distance) {
    if (distance <= bound) nearest = std::min(nearest, distance);
    return true;
  });
  return nearest;
}

// First in edge order, not nearest: crossings met at 70 and then at 30 give 70. The walk stops
// there, and nothing is returned when no edge is crossed.
std::optional<units::Length> first_ring_crossing(std::span<const PlanPoint> ring,
                                                 const PointPair& excluded,
                                                 const PointPair& segment, PlanPoint from) {
  std::optional<units::Length> first;
  each_ring_crossing(ring, excluded, segment, from, [&](std::int64_t distance) {
    first = distance;
    return false;
  });
  return first;
}

std::int64_t point_distance_floor(PlanPoint a, PlanPoint b) {
  // Rounded down, so (0, 0) to (1, 1) measures 1. Two differences at the 64-bit ends can have a
  // root above the greatest signed value, hence the cap before the cast.
  const u128 root = base::isqrt_floor(squared_length(held_difference(a, b)));
  return static_cast<std::int64_t>(std::min<u128>(root, static_cast<u128>(kI64Max)));
}

}  // namespace rooms
}  // namespace plyfold::plan
