/*
 * Does the whole-unit geometry asked of rooms, doors and groups: a point inside a floor, point
 * tests against rings, a door's offset along its wall, and snapping to whole inches of 16 units.
 * Products of coordinates are taken in 128 bits, and offsets are added with saturation, so extreme
 * coordinates clamp rather than overflow. Both group snaps rest on round_to_inch. interior_point
 * chooses between the band search here and the sweep, and either one ends at the centre of the
 * outline's box when it finds no spot.
 */
#include "plan/model/geometry.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "geom/boolean.hpp"
#include "geom/predicates.hpp"
#include "geom/shape.hpp"
#include "plan/model/interior_sweep.hpp"
#include "plan/model/transforms.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();

PlanPoint box_centre(std::span<const PlanPoint> outline) {
  // The iterators below are dereferenced, so an empty outline has to leave first; it gives the
  // origin.
  if (outline.empty()) return {0, 0};
  const auto [lo_x, hi_x] = std::minmax_element(outline.begin(), outline.end(),
                                                [](PlanPoint a, PlanPoint b) { return a.x < b.x; });
  const auto [lo_y, hi_y] = std::minmax_element(outline.begin(), outline.end(),
                                                [](PlanPoint a, PlanPoint b) { return a.y < b.y; });
  return {midpoint_toward_zero(lo_x->x, hi_x->x), midpoint_toward_zero(lo_y->y, hi_y->y)};
}

// Moves v so that v + offset lands on a whole inch counted from reference.
std::int64_t snap_coordinate(std::int64_t v, std::int64_t offset, std::int64_t reference) {
  const std::int64_t from_reference =
      base::saturating_sub(base::saturating_add(v, offset), reference);
  // The shift is worked out on the sum but applied to v alone. With v 5, offset 6 and reference 0,
  // the sum 11 rounds to 16, the shift is 5, and v becomes 10, so that v + offset is 16.
  const std::int64_t shift = base::saturating_sub(round_to_inch(from_reference), from_reference);
  return base::saturating_add(v, shift);
}

}  // namespace

std::int64_t midpoint_toward_zero(std::int64_t a, std::int64_t b) {
  // The sum is widened first, since two 64-bit values can overflow when added. An odd sum loses
  // its half toward zero: -3 and 0 give -1.
  return static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(a) + b, i128{2}));
}

PlanPoint midpoint_toward_zero(PlanPoint a, PlanPoint b) {
  return {midpoint_toward_zero(a.x, b.x), midpoint_toward_zero(a.y, b.y)};
}

units::Length round_to_inch(units::Length v) {
  // The largest multiple of 16 that fits in 64 bits; values too close to either limit to be
  // rounded give it, with their sign.
  constexpr units::Length top = i64_max - 15;  // 2^63 - 16
  constexpr units::Length inch_mask = ~units::Length{15};
  // Halves go away from zero, the same on both sides: 7 gives 0, 8 gives 16 and -8 gives -16.
  // Negative values are rounded as magnitudes because masking them directly would round toward
  // minus infinity.
  if (v >= 0) {
    const auto up = base::checked_add(v, 8);
    return up ? (*up & inch_mask) : top;
  }
  const auto up = base::checked_sub(8, v);
  return up ? -(*up & inch_mask) : -top;
}

bool point_on_ring_edge(std::span<const PlanPoint> ring, PlanPoint point) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo joins the last corner back to the first. An empty ring never enters the loop, so
    // nothing is divided by zero.
    if (point_on_segment(ring[i], ring[(i + 1) % n], point)) return true;
  }
  return false;
}

i128 ring_cross_sum(std::span<const PlanPoint> ring, i128 start) {
  // The ring's own sum is the shape code's; only the start is added here,
  // wrapping (as unsigned arithmetic does without undefined behaviour) so
  // that sums of several rings chain in any order.
  return static_cast<i128>(static_cast<u128>(start) + static_cast<u128>(geom::shoelace_sum(ring)));
}

PlanVector unit_direction(std::int64_t dx, std::int64_t dy) {
  const u128 mx = base::magnitude(dx);
  const u128 my = base::magnitude(dy);
  // Each square is at most 2^126, so the sum fits.
  const u128 squared = mx * mx + my * my;
  // Two equal points have no direction; leaving here also keeps the divisions below from dividing
  // by zero. For (3, 4) the length is 5 and the result (614, 819), each part cut toward zero.
  if (squared == 0) return {0, 0};
  const i128 length = static_cast<i128>(base::isqrt_floor(squared));
  // length >= max(|dx|, |dy|), so each quotient is within ±1024.
  return {static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(dx) * 1024, length)),
          static_cast<std::int64_t>(base::div_trunc(static_cast<i128>(dy) * 1024, length))};
}

namespace {

// interior_point band by band: each band's crossings found afresh, so the
// work grows with the bands times the walls.
PlanPoint interior_point_by_bands(std::span<const PlanPoint> outline, std::span<const Ring> holes) {
  std::vector<std::int64_t> heights;
  heights.reserve(outline.size());
  for (const PlanPoint& p : outline) heights.push_back(p.y);
  for (const Ring& hole : holes) {
    for (const PlanPoint& p : hole) heights.push_back(p.y);
  }
  std::sort(heights.begin(), heights.end());
  // Corners at the same height would otherwise make bands of no height.
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

  struct Best {
    std::int64_t score = 0;
    std::int64_t width = 0;
    PlanPoint at;
  };
  std::optional<Best> best;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const std::int64_t y0 = heights[i];
    const std::int64_t y1 = heights[i + 1];
    const std::int64_t band = base::saturating_sub(y1, y0);
    // A band of height 1 has no whole height strictly between its two edges, and a line through a
    // corner would not cross cleanly.
    if (band <= 1) continue;
    // Strictly between two neighbouring corner heights, so no corner lies
    // on this line and every crossing is a clean one.
    const std::int64_t ym = midpoint_toward_zero(y0, y1);
    std::vector<units::Length> crossings = ring_crossings_at_y(outline, holes, ym);
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entering and leaving the floor. Hole crossings sit in the same
    // list, so an outline crossed at 0 and 100 with a hole crossed at 40 and 60 gives the spans 0
    // to 40 and 60 to 100.
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const std::int64_t x0 = crossings[k];
      const std::int64_t x1 = crossings[k + 1];
      const std::int64_t width = base::saturating_sub(x1, x0);
      // A span under 2 wide has no whole x strictly inside it.
      if (width < 2) continue;
      // The smaller of height and width counts, which favours roomy spots over long slivers. In a
      // band 40 high, a span 30 wide scores 30 and one 90 wide scores 40, so the second wins.
      const std::int64_t score = std::min(band, width);
      // Ties keep the earlier pair unless the new one is wider: lower bands
      // first, then spans from left to right.
      if (!best || score > best->score || (score == best->score && width > best->width)) {
        best = Best{score, width, {midpoint_toward_zero(x0, x1), ym}};
      }
    }
  }
  return best ? best->at : box_centre(outline);
}

}  // namespace

PlanPoint interior_point(std::span<const PlanPoint> outline, std::span<const Ring> holes) {
  // Below this many corners the band-by-band search is as quick.
  constexpr std::size_t swept_from = 64;
  // Hole corners count too, since they add bands and crossings just as outline corners do.
  std::size_t corners = outline.size();
  for (const Ring& hole : holes) corners += hole.size();
  if (corners < swept_from) return interior_point_by_bands(outline, holes);
  const SweptInterior swept = swept_interior_point(outline, holes);
  // Two outcomes are kept apart: a sweep that did not run hands over to the band search, while one
  // that ran and found no point goes straight to the box centre.
  if (!swept.swept) return interior_point_by_bands(outline, holes);
  return swept.at.value_or(box_centre(outline));
}

PlanPoint outline_interior_point(std::span<const PlanPoint> outline) {
  return interior_point(outline, {});
}

// The point must be in at least one floor ring and strictly inside no hole. A point on a hole's
// edge still counts as floor, which is why the edge test follows the ring test.
bool room_floor_holds_point(const PlanRoom& room, PlanPoint point) {
  bool on_floor = false;
  for_each_floor_ring(room, [&](std::span<const PlanPoint> ring) {
    on_floor = on_floor || point_in_ring(ring, point);
  });
  if (!on_floor) return false;
  for (const Ring& hole : room.holes) {
    if (point_in_ring(hole, point) && !point_on_ring_edge(hole, point)) return false;
  }
  return true;
}

// The spans own nothing, so they are good only while the ring points they view stay in place.
std::vector<std::span<const PlanPoint>> floor_ring_iter(const PlanRoom& room) {
  std::vector<std::span<const PlanPoint>> rings;
  rings.reserve(1 + room.closet_outlines.size() + room.closet_openings.size());
  for_each_floor_ring(room, [&](std::span<const PlanPoint> ring) { rings.push_back(ring); });
  return rings;
}

std::optional<units::Length> offset_along_wall(const PlanDoor& door) {
  // A stored offset wins over the geometry; without it the door needs a span to be measured from.
  if (door.placed_offset) return *door.placed_offset;
  if (!door.span) return std::nullopt;
  const PlanPoint w = door.wall_start;
  const PlanVector u = unit_direction(base::saturating_sub(door.wall_end.x, w.x),
                                      base::saturating_sub(door.wall_end.y, w.y));
  const auto projection = [&](PlanPoint e) -> units::Length {
    // |u| is at most 1024 per axis, so the sum of the two products fits.
    const i128 dot = static_cast<i128>(base::saturating_sub(e.x, w.x)) * u.x +
                     static_cast<i128>(base::saturating_sub(e.y, w.y)) * u.y;
    // u is in 1/1024 units, so the dot product is divided by 1024 to give a length again.
    const i128 along = base::div_trunc(dot, static_cast<i128>(1024));
    if (along < i64_min || along > i64_max) return 0;
    return static_cast<units::Length>(along);
  };
  // The span may run either way along the wall, so the end nearer the wall's start is taken. On a
  // wall from (0, 0) to (0, 800), ends at 300 and 260 give 260.
  return std::min(projection(door.span->start), projection(door.span->end));
}

PlanPoint snap_group_point(const Plan& plan, std::size_t group, PlanPoint point) {
  if (group >= plan.groups.size()) return point;
  const PlanGroup& g = plan.groups[group];
  if (g.kind != PlanGroupKind::drawn && g.kind != PlanGroupKind::merged) {
    return group_snap_point(plan.centre, g, point, snap_axes_both);
  }
  if (g.rooms.empty() || g.rooms.front().outline.empty()) return point;
  // Drawn and merged groups snap by the first corner of their first room: point is added to that
  // corner, the sum is rounded to an inch counted from the plan's centre, and the corner is taken
  // off again. With centre 0, corner 5 and point 10, 15 rounds to 16 and the result is 11.
  const PlanPoint c = g.rooms.front().outline.front();
  const PlanPoint centre = plan.centre;
  const PlanPoint a{base::saturating_add(c.x, point.x), base::saturating_add(c.y, point.y)};
  const std::int64_t x =
      base::saturating_add(centre.x, round_to_inch(base::saturating_sub(a.x, centre.x)));
  const std::int64_t y =
      base::saturating_sub(centre.y, round_to_inch(base::saturating_sub(centre.y, a.y)));
  return {base::saturating_sub(x, c.x), base::saturating_sub(y, c.y)};
}

PlanPoint group_snap_point(PlanPoint plan_centre, const PlanGroup& group, PlanPoint point,
                           std::uint16_t axes) {
  const bool want_x = (axes & 0x01U) != 0;
  // x is asked for by the lowest bit, but y needs the whole high byte to equal 1: 0x0101 snaps
  // both, 0x0201 only x. An axis not asked for keeps its value.
  const bool want_y = (axes >> 8U) == 1U;
  // A room placed by itself stands where its saved position puts it,
  // counted from the plan's own origin; the rest move with their start
  // point, counted from the centre.
  const bool own = group.own_placement.has_value();
  const PlanPoint offset = own ? group.own_placement->saved : group.start_point.at;
  const PlanPoint reference = own ? PlanPoint{0, 0} : plan_centre;
  PlanPoint out = point;
  if (want_x) out.x = snap_coordinate(point.x, offset.x, reference.x);
  if (want_y) out.y = snap_coordinate(point.y, offset.y, reference.y);
  return out;
}

units::Length distance_whole_inches(std::int64_t dx, std::int64_t dy) {
  const u128 mx = base::magnitude(dx);
  const u128 my = base::magnitude(dy);
  const std::uint64_t root = base::isqrt_floor(mx * mx + my * my);
  // Adding 8 to this root gives 2^63 - 1, the most a signed length holds; longer distances return
  // the maximum.
  constexpr std::uint64_t last_roundable = (std::uint64_t{1} << 63) - 9;
  if (root > last_roundable) return i64_max;
  // Rounds to the nearest multiple of 16: dx 30 and dy 40 give 50, then 58, then 48.
  return static_cast<units::Length>((root + 8) & ~std::uint64_t{15});
}

// Gives nothing as soon as either product overflows, even if the difference would have fitted, so
// a caller must treat an empty answer as unknown and not as zero.
std::optional<i128> checked_cross(WidePoint a, WidePoint b) {
  const auto l = base::checked_mul128(a.x, b.y);
  const auto r = base::checked_mul128(a.y, b.x);
  if (!l || !r) return std::nullopt;
  return base::checked_sub128(*l, *r);
}

std::optional<i128> checked_dot(WidePoint a, WidePoint b) {
  const auto l = base::checked_mul128(a.x, b.x);
  const auto r = base::checked_mul128(a.y, b.y);
  if (!l || !r) return std::nullopt;
  return base::checked_add128(*l, *r);
}

bool axis_extent_meets(std::span<const WideRing> rings, std::uint8_t axis, i128 hi, i128 lo) {
  bool any = false;
  i128 least = 0;
  i128 most = 0;
  for (const WideRing& ring : rings) {
    for (const WidePoint& p : ring) {
      const i128 v = axis == 0 ? p.x : p.y;
      // The first point seeds both ends; starting from zero would pull the origin into the range.
      if (!any) {
        least = most = v;
        any = true;
      } else {
        least = std::min(least, v);
        most = std::max(most, v);
      }
    }
  }
  // Both ends are inclusive: points from 10 to 20 meet a range with lo 20 and hi 30. Note that hi
  // comes before lo in the parameters.
  return least <= hi && most >= lo;
}

bool shapes_overlap(std::span<const geom::Shape> a, std::span<const geom::Shape> b) {
  if (a.empty() || b.empty()) return false;
  // Floors too far apart for the booleans to work on together share nothing.
  const geom::BooleanAnswer common = geom::intersect_shapes(a, b);
  // Only a common part with positive area counts, so floors that merely share an edge do not
  // overlap.
  return common &&
         std::ranges::any_of(*common, [](const geom::Shape& s) { return geom::shape_area(s) > 0; });
}

}  // namespace model
}  // namespace plyfold::plan
