/*
 * Turns the plan's rooms into a snapping set and answers questions about points against it.
 * wall_snap_set moves the rings into a frame centred on the plan with y reversed, gives their
 * edges an outward offset of the wall thickness, and unites floor, wall bands and corner wedges
 * into a footprint. The point queries rest on one even-odd test, region_over, which can also
 * answer that it cannot tell; the room queries then treat the point as held by the room.
 * Arithmetic saturates, is checked or runs in 128 bits and wider, so callers must keep the ranges
 * the helpers rely on. The functions at the end work on the plan itself, through room references.
 */
#include "plan/snap/snap_set.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "geom/boolean.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/room_refs.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using base::u128;
using geom::PlanPoint;

constexpr std::int64_t i64_top = std::numeric_limits<std::int64_t>::max();

// b - a held within ±(2^63 - 1), so that the sum or difference of two
// products of such values stays inside 128 bits.
std::int64_t held(std::int64_t b, std::int64_t a) {
  // Saturation alone could leave -2^63, whose negation does not fit; raising it to -(2^63 - 1)
  // lets wall_run_of_edge negate a held value freely.
  return std::clamp(saturating_sub(b, a), -i64_top, i64_top);
}

PlanPoint moved(PlanPoint p, PlanVector v) {
  return {saturating_add(p.x, v.x), saturating_add(p.y, v.y)};
}

// At most 2^127 for any two 64-bit inputs, since a magnitude is at most 2^63. That is also the
// largest divisor wide_divide accepts.
u128 squared(std::int64_t dx, std::int64_t dy) {
  const u128 mx = base::magnitude(dx);
  const u128 my = base::magnitude(dy);
  return mx * mx + my * my;
}

u128 squared_distance(PlanPoint a, PlanPoint b) { return squared(held(b.x, a.x), held(b.y, a.y)); }

i128 cross_of(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
  return static_cast<i128>(ax) * by - static_cast<i128>(ay) * bx;
}

bool positive_ring(std::span<const PlanPoint> ring) { return geom::shoelace_sum(ring) > 0; }

struct WideQuotient {
  u128 quotient = 0;  // held at the largest u128
  u128 remainder = 0;
};

// num / den for 0 <= num < 2^255 and 0 < den <= 2^127: bit by bit, the
// remainder never passing 2^128.
WideQuotient wide_divide(const Wide& num, u128 den) {
  u128 quotient = 0;
  u128 rem = 0;
  bool over = false;
  for (int bit = 255; bit >= 0; --bit) {
    // Long division in base 2. The remainder is below den, so at most 2^127 - 1, and doubling it
    // and adding a bit still fits. For 7 / 2 the last three bits give the quotient bits 0, 1, 1
    // and leave remainder 1.
    rem = (rem << 1) | ((num.limb[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1u);
    const bool take = rem >= den;
    if (take) rem -= den;
    // Looks at the top bit before the shift drops it. The quotient is then reported as the largest
    // value, while the remainder stays exact.
    if (quotient >> 127) over = true;
    quotient = (quotient << 1) | (take ? 1u : 0u);
  }
  return {over ? ~u128{0} : quotient, rem};
}

Wide wide_of_u(u128 v) {
  Wide w;
  w.limb[0] = static_cast<std::uint64_t>(v);
  w.limb[1] = static_cast<std::uint64_t>(v >> 64);
  return w;
}

// |offset| = the thickness along a normal component, rounded half up in
// magnitude: the largest r with (2r - 1)^2 * (nx^2 + ny^2) <= 4 t^2 nc^2.
std::int64_t scaled_component(std::int64_t t, std::int64_t nc, u128 length_squared) {
  // Comparing squares avoids a square root. For t = 5 and the normal (3, 4), the component 3 has
  // the right side 4 * 25 * 9 = 900; r = 3 gives 25 * 25 = 625 and fits, r = 4 gives 49 * 25 =
  // 1225 and does not, so the answer is 3. t must be at least 1, and both sides stay below 2^255.
  if (nc == 0) return 0;
  const Wide tn = wide_of_u(static_cast<u128>(t) * base::magnitude(nc));
  const Wide right = wide_of_u(4) * tn * tn;
  const Wide s = wide_of_u(length_squared);
  const auto fits = [&](std::uint64_t r) {
    if (r == 0) return true;
    const Wide odd = wide_of_u(u128{2} * r - 1);
    return compare(odd * odd * s, right) <= 0;
  };
  std::uint64_t lo = 0;
  std::uint64_t hi = static_cast<std::uint64_t>(t);
  while (lo < hi) {
    // The middle is rounded up because a fitting mid becomes lo: rounded down, lo = 3 and hi = 4
    // would give 3 again and the loop would not end.
    const std::uint64_t mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  const auto size = static_cast<std::int64_t>(lo);
  return nc < 0 ? -size : size;
}

// Where the lines through p1 along d1 and p2 along d2 meet, each
// coordinate rounded to the nearest sixteenth, halves away from zero;
// nothing for parallel lines or a point past 128 bits.
std::optional<PlanPoint> lines_meet(PlanPoint p1, PlanVector d1, PlanPoint p2, PlanVector d2) {
  // The meeting point is p1 + (num / den) d1. For p1 = (0, 0), d1 = (4, 0), p2 = (6, -3) and d2 =
  // (0, 2), den is 8 and num is 12, so x = 12 * 4 / 8 = 6 and y = 0.
  const i128 den = cross_of(d1.x, d1.y, d2.x, d2.y);
  if (den == 0) return std::nullopt;
  const i128 num = cross_of(held(p2.x, p1.x), held(p2.y, p1.y), d2.x, d2.y);
  // start + part / den, the whole coordinate rounded: rounding the step
  // alone would take a half towards the start instead of away from zero.
  const auto along = [&](std::int64_t start, std::int64_t d) -> std::optional<std::int64_t> {
    const auto part = base::checked_mul128(num, d);
    if (!part) return std::nullopt;
    const auto whole = base::checked_add128(static_cast<i128>(start), *part / den);
    // Rounding moves it by one at most: farther out it cannot come back.
    if (!whole || base::magnitude128(*whole) > (u128{1} << 63)) return std::nullopt;
    const i128 rest = *part % den;
    i128 coordinate = *whole;
    if (rest != 0) {
      const int toward = (rest < 0) == (den < 0) ? 1 : -1;  // the sign of rest / den
      const u128 twice = base::magnitude128(rest) * 2;
      const u128 size = base::magnitude128(den);
      // On a tie, the sign of twice the exact coordinate decides. 0 + 5/2 has whole 2 and rest 1,
      // and 2 * 2 + 1 > 0 moves it up to 3; -5 + 5/2 has whole -3, and 2 * -3 + 1 < 0 leaves it at
      // -3, so both halves go away from zero.
      const bool up = twice > size || (twice == size && 2 * coordinate + toward > 0);
      const bool down = twice > size || (twice == size && 2 * coordinate + toward < 0);
      if (toward > 0 && up) coordinate += 1;
      if (toward < 0 && down) coordinate -= 1;
    }
    if (!fits_i64(coordinate)) return std::nullopt;
    return static_cast<std::int64_t>(coordinate);
  };
  const auto x = along(p1.x, d1.x);
  const auto y = along(p1.y, d1.y);
  if (!x || !y) return std::nullopt;
  return PlanPoint{*x, *y};
}

PlanVector edge_of(const WallRun& w) {
  return {held(w.wall_end.x, w.wall_start.x), held(w.wall_end.y, w.wall_start.y)};
}

// Where an edge lies against the tested point, its ends given relative to
// that point.
enum class EdgeSide : std::uint8_t { none, flips, on_edge, cannot_tell };

EdgeSide edge_side(i128 ax, i128 ay, i128 bx, i128 by) {
  const auto c1 = base::checked_mul128(ax, by);
  const auto c2 = base::checked_mul128(ay, bx);
  if (!c1 || !c2) return EdgeSide::cannot_tell;
  const auto c = base::checked_sub128(*c1, *c2);
  if (!c) return EdgeSide::cannot_tell;
  // A zero cross product puts the point on the edge's line, and the two range checks put it
  // between the ends. This must come before the crossing rule, which skips level edges.
  if (*c == 0 && std::min(ax, bx) <= 0 && std::max(ax, bx) >= 0 && std::min(ay, by) <= 0 &&
      std::max(ay, by) >= 0) {
    return EdgeSide::on_edge;
  }
  // A corner level with the point counts as below it, so a ray through a shared corner is not
  // counted twice: with corners at y = -1, 0 and 1, the first edge gives none and the second may
  // flip.
  if ((ay > 0) == (by > 0)) return EdgeSide::none;
  // The crossing lies right of the point when the cross product has the
  // sign of by - ay.
  const bool right = by > ay ? *c > 0 : *c < 0;
  return right ? EdgeSide::flips : EdgeSide::none;
}

// The even-odd rule over every ring that for_each_ring hands on, each
// corner made relative to the tested point by `relative` (nothing when it
// does not fit).
template <typename ForEachRing, typename Relative>
RegionAnswer region_over(ForEachRing&& for_each_ring, Relative&& relative) {
  bool inside = false;
  bool unsure = false;
  bool on_edge = false;
  for_each_ring([&](const auto& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n && !on_edge; ++i) {
      const std::optional<WidePoint> a = relative(ring[i]);
      const std::optional<WidePoint> b = relative(ring[(i + 1) % n]);
      if (!a || !b) {
        unsure = true;
        // Carries on after a corner that does not fit, because a later edge may still show that
        // the point lies on it, and that answer outranks the doubt.
        continue;
      }
      const EdgeSide side = edge_side(a->x, a->y, b->x, b->y);
      if (side == EdgeSide::on_edge) on_edge = true;
      if (side == EdgeSide::cannot_tell) unsure = true;
      if (side == EdgeSide::flips) inside = !inside;
    }
  });
  // The order matters: an edge hit is certain whatever the other edges gave, while one edge in
  // doubt makes the parity in `inside` worthless.
  if (on_edge) return RegionAnswer::outside;
  if (unsure) return RegionAnswer::cannot_tell;
  return inside ? RegionAnswer::inside : RegionAnswer::outside;
}

auto relative_to(PlanPoint point) {
  return [point](PlanPoint c) -> std::optional<WidePoint> {
    return WidePoint{static_cast<i128>(c.x) - point.x, static_cast<i128>(c.y) - point.y};
  };
}

// Counts cannot_tell as held, so a snap is not placed at a point that might lie in a room.
bool holds(RegionAnswer answer) { return answer != RegionAnswer::outside; }

// The pointer goes into the plan's own vectors, so it lasts only while those are left unchanged. A
// reference past either list gives null.
const PlanRoom* plan_room(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

// The nearest multiple of the step, halves up, for 0 <= v.
std::int64_t round_to_step(std::int64_t v, std::int64_t step) {
  if (step <= 1) return v;
  const u128 size = static_cast<u128>(v);
  const u128 unit = static_cast<u128>(step);
  // Adds half a step before the division drops the fraction: with step 16, 24 gives (48 + 16) / 32
  // = 2 steps, so 32, and 23 gives 62 / 32 = 1 step, so 16. Working in 128 bits keeps the doubling
  // from overflowing.
  const u128 multiple = (2 * size + unit) / (2 * unit) * unit;
  return multiple > static_cast<u128>(i64_top) ? i64_top : static_cast<std::int64_t>(multiple);
}

}  // namespace

PlanPoint to_snap_frame(PlanPoint centre, PlanPoint plan_point) {
  return {saturating_sub(plan_point.x, centre.x), saturating_sub(centre.y, plan_point.y)};
}

// Undoes to_snap_frame as long as neither call saturates: with the centre (100, 100), the plan
// point (110, 90) becomes (10, 10) and comes back as (110, 90).
PlanPoint from_snap_frame(PlanPoint centre, PlanPoint snap_point) {
  return {saturating_add(snap_point.x, centre.x), saturating_sub(centre.y, snap_point.y)};
}

// Rooms enter the set in plan order, across the groups, and the queries that take the first match
// settle ties by that order.
std::vector<SnapRoom> wall_snap_set(const Plan& plan, units::Length thickness) {
  std::vector<SnapRoom> set;
  const units::Length t = std::max<units::Length>(thickness, 0);
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      SnapRoom snap;
      snap.id = room.id;
      snap.name = room.name;
      snap.is_flight = room.stairs.has_value();
      // A flight keeps its rings and so a footprint, but gets neither wall runs nor thickness, so
      // it can hold a point yet offers no face to snap to.
      snap.thickness = snap.is_flight ? 0 : t;
      std::vector<std::vector<WallRun>> walled;
      const auto add_ring = [&](const Ring& ring, bool walls) {
        if (ring.size() < 3) return;
        Ring framed;
        framed.reserve(ring.size());
        for (const PlanPoint& p : ring) framed.push_back(to_snap_frame(plan.centre, p));
        if (walls && !snap.is_flight) {
          // The runs are kept twice: per ring for room_footprint, which needs the wall before each
          // one in the same ring, and in one flat list for the queries. This has to come before
          // `framed` is moved away.
          walled.push_back(wall_runs_of_outline(framed, snap.thickness));
          snap.walls.insert(snap.walls.end(), walled.back().begin(), walled.back().end());
        }
        snap.rings.push_back(std::move(framed));
      };
      add_ring(room.outline, true);
      for (const Ring& closet : room.closet_outlines) add_ring(closet, true);
      // Doorways add floor to the footprint but have no walls of their own.
      for (const Ring& doorway : room.closet_openings) add_ring(doorway, false);
      snap.footprint = room_footprint(snap.rings, walled, snap.thickness);
      set.push_back(std::move(snap));
    }
  }
  return set;
}

// The ring's turning sense is worked out once for all edges. Edges of no length give no run, so
// the list can be shorter than the ring and its indices need not match the corners.
std::vector<WallRun> wall_runs_of_outline(std::span<const PlanPoint> ring,
                                          units::Length thickness) {
  std::vector<WallRun> runs;
  const bool positive = positive_ring(ring);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (auto run = wall_run_of_edge(ring, positive, thickness, i)) runs.push_back(*run);
  }
  return runs;
}

std::optional<WallRun> wall_run_of_edge(std::span<const PlanPoint> ring, bool positive,
                                        units::Length thickness, std::size_t index) {
  const std::size_t n = ring.size();
  if (index >= n) return std::nullopt;
  const PlanPoint a = ring[index];
  const PlanPoint b = ring[(index + 1) % n];
  if (a == b) return std::nullopt;
  WallRun run{a, b, {0, 0}};
  // Without thickness the face lies on the edge itself, so the run keeps a zero offset.
  if (thickness < 1) return run;
  const std::int64_t dx = held(b.x, a.x);
  const std::int64_t dy = held(b.y, a.y);
  // Outward: (dy, -dx) for a positive ring, (-dy, dx) otherwise.
  const std::int64_t nx = positive ? dy : -dy;
  // For the positive square (0, 0), (10, 0), (10, 10), (0, 10), the first edge has dx = 10 and dy
  // = 0, so the normal is (0, -10), away from the floor; a thickness of 4 gives the offset (0,
  // -4).
  const std::int64_t ny = positive ? -dx : dx;
  const u128 length_squared = squared(nx, ny);
  run.offset = {scaled_component(thickness, nx, length_squared),
                scaled_component(thickness, ny, length_squared)};
  return run;
}

std::vector<geom::Shape> room_footprint(std::span<const Ring> rings,
                                        std::span<const std::vector<WallRun>> walls,
                                        units::Length thickness) {
  std::vector<geom::Shape> pieces;
  for (const Ring& ring : rings) pieces.push_back(geom::shape_from_outline(ring));
  if (thickness > 0) {
    for (const std::vector<WallRun>& list : walls) {
      Ring starts;
      // The sense is taken from the runs' starts, so that it belongs to the same list of corners
      // as the turns compared with it below.
      for (const WallRun& w : list) starts.push_back(w.wall_start);
      const i128 sum = geom::shoelace_sum(starts);
      const int s = (sum > 0) - (sum < 0);
      for (std::size_t i = 0; i < list.size(); ++i) {
        const WallRun& w = list[i];
        const Ring quad{w.wall_start, w.wall_end, moved(w.wall_end, w.offset),
                        moved(w.wall_start, w.offset)};
        pieces.push_back(geom::shape_from_outline(quad));
        const WallRun& prev = list[(i + list.size() - 1) % list.size()];
        const PlanVector d1 = edge_of(prev);
        const PlanVector d2 = edge_of(w);
        const i128 turn = cross_of(d1.x, d1.y, d2.x, d2.y);
        const int turn_sign = (turn > 0) - (turn < 0);
        // Only where the walls turn the same way as the ring do their bands part and leave a gap
        // at the corner. At a turn the other way the bands overlap, and on a straight line they
        // join.
        if (turn_sign == 0 || turn_sign != s) continue;
        const PlanPoint prev_face_end = moved(prev.wall_end, prev.offset);
        const PlanPoint face_start = moved(w.wall_start, w.offset);
        // The wedge runs out to where the two faces meet. On a square with walls 4 thick, the
        // corner (10, 0) has the faces ending at (10, -4) and starting at (14, 0); they meet at
        // (14, -4), which squares off the corner.
        const auto meet = lines_meet(prev_face_end, d1, face_start, d2);
        // Faces with no meeting point that fits leave the corner without a wedge; the two bands
        // are already in the list.
        if (!meet) continue;
        const Ring wedge{w.wall_start, prev_face_end, *meet, face_start};
        pieces.push_back(geom::shape_from_outline(wedge));
      }
    }
  }
  if (pieces.empty()) return pieces;
  // Shapes too far out for the clipper stay as separate pieces; the region
  // test reads them together all the same.
  geom::BooleanAnswer united = geom::union_shapes(pieces);
  if (!united) return pieces;
  return std::move(*united);
}

RegionAnswer region_test(std::span<const Ring> rings, PlanPoint point) {
  return region_over(
      [&](auto&& f) {
        for (const Ring& ring : rings) f(ring);
      },
      relative_to(point));
}

RegionAnswer region_test(std::span<const geom::Shape> shapes, PlanPoint point) {
  return region_over(
      [&](auto&& f) {
        for (const geom::Shape& shape : shapes) {
          f(shape.outline);
          for (const Ring& hole : shape.holes) f(hole);
        }
      },
      relative_to(point));
}

// Tests the point (num / den) d without dividing: corners are multiplied by den and num * d is
// taken away. A positive den scales the whole picture and changes no sign. For d = (10, 0) at 3/5,
// the corner (4, 2) becomes (20 - 30, 10 - 0) = (-10, 10), five times the true (-2, 2).
RegionAnswer region_test(std::span<const WideRing> rings, WidePoint d, i128 num, i128 den) {
  const auto px = base::checked_mul128(num, d.x);
  const auto py = base::checked_mul128(num, d.y);
  if (!px || !py || den <= 0) return RegionAnswer::cannot_tell;
  return region_over(
      [&](auto&& f) {
        for (const WideRing& ring : rings) f(ring);
      },
      [&](WidePoint c) -> std::optional<WidePoint> {
        const auto cx = base::checked_mul128(c.x, den);
        const auto cy = base::checked_mul128(c.y, den);
        if (!cx || !cy) return std::nullopt;
        const auto x = base::checked_sub128(*cx, *px);
        const auto y = base::checked_sub128(*cy, *py);
        if (!x || !y) return std::nullopt;
        return WidePoint{*x, *y};
      });
}

// The first room in set order whose footprint holds the point wins, even if a later one holds it
// too. A point on the footprint's edge is not held.
std::optional<ContainingRoom> room_containing_point(std::span<const SnapRoom> set,
                                                    PlanPoint point) {
  for (const SnapRoom& room : set) {
    if (!holds(region_test(room.footprint, point))) continue;
    bool in_ring = false;
    for (const Ring& ring : room.rings) {
      // Rings are tested one at a time, because under the even-odd rule two overlapping rings
      // tested together would cancel out. False here means that the point is in the footprint but
      // in none of the room's rings, as within a wall.
      if (holds(region_test(std::span<const Ring>(&ring, 1), point))) {
        in_ring = true;
        break;
      }
    }
    return ContainingRoom{room.name, room.thickness, in_ring};
  }
  return std::nullopt;
}

std::optional<RoomOnWall> point_on_room_wall(std::span<const SnapRoom> set, PlanPoint point) {
  // A point within any room's footprint is ruled out first, so a face covered by a neighbouring
  // room gives no match.
  if (room_containing_point(set, point)) return std::nullopt;
  for (const SnapRoom& room : set) {
    if (room.is_flight) continue;
    for (const WallRun& w : room.walls) {
      const PlanPoint s = moved(w.wall_start, w.offset);
      const PlanPoint e = moved(w.wall_end, w.offset);
      if (!point_on_segment(s, e, point)) continue;
      const units::Length to_start = distance_whole_inches(held(s.x, point.x), held(s.y, point.y));
      const units::Length to_end = distance_whole_inches(held(e.x, point.x), held(e.y, point.y));
      // The nearer corner is reported first; equal distances keep the wall's start. The corners
      // handed back are those of the inner edge, although the distances are measured to the face.
      const bool end_first = to_end < to_start;
      return RoomOnWall{room.id,
                        room.name,
                        end_first ? w.wall_end : w.wall_start,
                        end_first ? w.wall_start : w.wall_end,
                        room.thickness,
                        w.offset,
                        point};
    }
  }
  return std::nullopt;
}

std::optional<WallFaceSnap> nearest_wall_face_snap(std::span<const SnapRoom> set, PlanPoint point,
                                                   units::Length reach, units::Length step) {
  const u128 reach_size = base::magnitude(reach);
  const u128 reach_squared = reach_size * reach_size;
  std::optional<WallFaceSnap> best;
  u128 best_distance = 0;
  for (const SnapRoom& room : set) {
    if (room.is_flight) continue;
    for (const WallRun& w : room.walls) {
      const PlanPoint s = moved(w.wall_start, w.offset);
      const PlanPoint e = moved(w.wall_end, w.offset);
      const std::int64_t ex = held(e.x, s.x);
      const std::int64_t ey = held(e.y, s.y);
      const std::int64_t wx = held(point.x, s.x);
      const std::int64_t wy = held(point.y, s.y);
      const u128 length_squared = squared(ex, ey);
      if (length_squared == 0) continue;
      // t / length_squared is how far along the face the point projects: 0 or less lies before s,
      // 1 or more past e, and there the distance is taken to that end.
      const i128 t = static_cast<i128>(wx) * ex + static_cast<i128>(wy) * ey;
      u128 distance = 0;
      if (t <= 0) {
        distance = squared(wx, wy);
      } else if (static_cast<u128>(t) >= length_squared) {
        distance = squared_distance(e, point);
      } else {
        const i128 c = cross_of(wx, wy, ex, ey);
        // The squared distance to the line is cross^2 / length^2, rounded down. The square can
        // need more than 128 bits, hence Wide. For a face from (0, 0) to (10, 0) and the point (3,
        // 4), it is 1600 / 100 = 16.
        distance = wide_divide(Wide::of(c) * Wide::of(c), length_squared).quotient;
      }
      if (distance > reach_squared) continue;
      // Faces are ranked by the distance from the point itself, not from the snapped place, and a
      // tie keeps the earlier wall.
      if (best && distance >= best_distance) continue;

      const u128 f = t <= 0 ? 0 : std::min(static_cast<u128>(t), length_squared);
      const bool from_end = squared_distance(e, point) < squared_distance(s, point);
      PlanPoint snapped;
      // On a level or upright face, the place is rounded to a multiple of the step counted from
      // the nearer corner. With length 100 and step 16, 37 along goes to 32, while 70 along is 30
      // from the end, which rounds to 32 and lands at 68.
      if (ex == 0 || ey == 0) {
        const std::int64_t len = std::max(std::abs(ex), std::abs(ey));
        const auto along_from_start = static_cast<std::int64_t>(f / static_cast<u128>(len));
        std::int64_t along = from_end ? len - along_from_start : along_from_start;
        along = std::clamp<std::int64_t>(round_to_step(along, step), 0, len);
        const std::int64_t ux = (ex > 0) - (ex < 0);
        const std::int64_t uy = (ey > 0) - (ey < 0);
        const PlanPoint corner = from_end ? e : s;
        const std::int64_t sign = from_end ? -1 : 1;
        snapped = {saturating_add(corner.x, sign * ux * along),
                   saturating_add(corner.y, sign * uy * along)};
      } else {
        // A slanted face passes through whole coordinates only at its g equal parts, so the snap
        // picks one of those and stays exactly on the line; the step is not used. An edge of (6,
        // 4) has g = 2 and parts of (3, 2).
        const auto g =
            static_cast<std::int64_t>(std::gcd(base::magnitude(ex), base::magnitude(ey)));
        const std::int64_t sx = ex / g;
        const std::int64_t sy = ey / g;
        const u128 share = from_end ? length_squared - f : f;
        // share * g / L rounded half up.
        const WideQuotient q =
            wide_divide(wide_of_u(share) * wide_of_u(static_cast<u128>(g)), length_squared);
        const u128 whole = static_cast<u128>(g);
        // Rounds to the nearest part, halves up, and not beyond the far corner. For the edge (6,
        // 4) and a point at (4, 2) from its start, the end is nearer, share is 52 - 32 = 20, and
        // 20 * 2 / 52 leaves remainder 40, so k = 1 and the snap is one part back, at (3, 2).
        const u128 k = q.quotient >= whole
                           ? whole
                           : std::min(whole, q.quotient + (2 * q.remainder >= length_squared));
        const auto steps = static_cast<std::int64_t>(k);
        const PlanPoint corner = from_end ? e : s;
        const std::int64_t sign = from_end ? -1 : 1;
        snapped = {saturating_add(corner.x, base::saturating_mul(sign * sx, steps)),
                   saturating_add(corner.y, base::saturating_mul(sign * sy, steps))};
      }
      // Tested after rounding, as the rounded place may fall in a room where the exact one did
      // not. It must come before `best` is set, so that a blocked face does not shut out a farther
      // one that is free.
      if (room_containing_point(set, snapped)) continue;
      best = WallFaceSnap{room.id,
                          room.name,
                          from_end ? w.wall_end : w.wall_start,
                          from_end ? w.wall_start : w.wall_end,
                          room.thickness,
                          w.offset,
                          snapped};
      best_distance = distance;
    }
  }
  return best;
}

std::vector<OpenWallFace> open_wall_faces(std::span<const SnapRoom> set) {
  std::vector<OpenWallFace> faces;
  for (std::size_t r = 0; r < set.size(); ++r) {
    for (const WallRun& w : set[r].walls) {
      const PlanPoint s = moved(w.wall_start, w.offset);
      const PlanPoint e = moved(w.wall_end, w.offset);
      // Slanted faces are left out, as are flights from wall_snap_set, which have no walls.
      if (s.x != e.x && s.y != e.y) continue;
      const PlanPoint middle{
          static_cast<std::int64_t>(s.x + base::div_trunc(static_cast<i128>(e.x) - s.x, i128{2})),
          static_cast<std::int64_t>(s.y + base::div_trunc(static_cast<i128>(e.y) - s.y, i128{2}))};
      // The middle alone decides whether a face is open. A point on a footprint's edge counts as
      // outside, so a room does not hide a face that lies on its own edge.
      if (!room_containing_point(set, middle)) faces.push_back({r, s, e});
    }
  }
  return faces;
}

// Compares ids byte for byte and returns the first match in plan order, should two rooms share an
// id.
std::optional<RoomRef> room_ref_by_id(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

std::vector<RoomRef> rooms_at_point(const Plan& plan, PlanPoint point) {
  std::vector<RoomRef> refs = refs_holding_point(plan, point);
  sort_rooms_by_size(refs, plan);
  return refs;
}

std::optional<std::size_t> start_corner_index(const Plan& plan, RoomRef ref) {
  const PlanRoom* room = plan_room(plan, ref);
  // Measured rooms, merged rooms and rooms without corners have no start corner to report.
  if (!room || room->measured_by || room->merge || room->outline.empty()) return std::nullopt;
  const PlanPoint start = plan.groups[ref.group].start_point.at;
  // The start point belongs to the group, so a room answers only if one of its corners is exactly
  // that point; of repeated corners, the first is given.
  const auto at = std::ranges::find(room->outline, start);
  if (at == room->outline.end()) return std::nullopt;
  return static_cast<std::size_t>(at - room->outline.begin());
}

// Steps through a cycle: the outline's corners in order, then the free box corners, then corner 0
// again. The result carries either an outline index or a box corner code.
StartCornerStep next_start_corner(const Plan& plan, RoomRef ref) {
  const PlanRoom* room = plan_room(plan, ref);
  if (!room) return {};
  const std::size_t n = std::max<std::size_t>(room->outline.size(), 1);
  // The free box corners in the order of the codes 0, 3, 2, 1: the same
  // corners, in the same order, as the start visits them.
  const std::vector<BoxCornerSpot> free = box_corner_spots(room->outline);
  const std::uint8_t on_box = start_box_corner(plan, ref);
  if (on_box == no_box_corner) {
    // With no corner recorded, the start counts as being at corner 0, so the next is 1. In a room
    // of four corners, a start at 3 gives k = 4, which is past the outline and leads on to the
    // first free box corner, or to 0 if there is none.
    const std::size_t k = room->start_corner ? *room->start_corner + 1 : 1;
    if (k < n) return {k, std::nullopt};
    if (free.empty()) return {0, std::nullopt};
    return {std::nullopt, static_cast<std::uint8_t>(free.front().corner)};
  }
  // Stops before the last spot, so the last free corner, or one no longer in the list, falls
  // through to corner 0. Writing i + 1 < size also keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < free.size(); ++i) {
    if (static_cast<std::uint8_t>(free[i].corner) == on_box) {
      return {std::nullopt, static_cast<std::uint8_t>(free[i + 1].corner)};
    }
  }
  return {0, std::nullopt};
}

bool room_bounds_meet(const PlanRoom& room, std::span<const geom::PlanBox> boxes,
                      units::Length margin) {
  bool any = false;
  geom::PlanBox own{};
  const auto take = [&](PlanPoint p) {
    if (!any) {
      own = {p.x, p.y, p.x, p.y};
      any = true;
      return;
    }
    own = {std::min(own.min_x, p.x), std::min(own.min_y, p.y), std::max(own.max_x, p.x),
           std::max(own.max_y, p.y)};
  };
  // Closets and doorways count only for a room without an outline; otherwise the outline alone
  // sets the box.
  if (!room.outline.empty()) {
    for (const PlanPoint& p : room.outline) take(p);
  } else {
    for (const Ring& ring : room.closet_outlines) {
      for (const PlanPoint& p : ring) take(p);
    }
    for (const Ring& ring : room.closet_openings) {
      for (const PlanPoint& p : ring) take(p);
    }
  }
  // The margin is added to the upper sides of both boxes, which allows the same gap in either
  // direction. With a room from 0 to 10 and margin 4, a box starting at 13 meets it (13 <= 14),
  // and so does one ending at -3 (0 <= 1).
  own.max_x = saturating_add(own.max_x, margin);
  own.max_y = saturating_add(own.max_y, margin);
  return std::ranges::any_of(boxes, [&](const geom::PlanBox& b) {
    const units::Length bx = saturating_add(b.max_x, margin);
    const units::Length by = saturating_add(b.max_y, margin);
    return own.min_x <= bx && b.min_x <= own.max_x && own.min_y <= by && b.min_y <= own.max_y;
  });
}

}  // namespace plyfold::plan::snap
