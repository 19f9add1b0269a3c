/*
 * Looks along a direction for the first anchor at which a label keeps clear of walls and doorways.
 * line_item_segments turns the draw list into segments to avoid, and label_spot_along_path steps
 * through candidate anchors and hands each to samples_clear. That tests discs at the anchor and at
 * points along each side of the label, using disc_clear_of_segment. Distances are compared as
 * squares in wide integers, so no root is taken or rounded.
 */
#include "plan/draw/basics/path_spots.hpp"

#include <algorithm>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using base::i128;
using geom::PlanPoint;

// No step writes a line of class 6; it is a door's, and keeps labels off
// as the doorway bars do.
constexpr std::uint8_t class_door_line = 6;

// Differences held at the 64-bit ends, so every square and product below
// fits in 256 bits.
Wide wide_diff(units::Length a, units::Length b) { return Wide::of(base::saturating_sub(a, b)); }

Wide wide_squared_length(const Wide& x, const Wide& y) { return x * x + y * y; }

}  // namespace

// d multiplies t as it stands, with no division by 1024: d = (0, -1) and t = 50 move y by -50,
// while d = (0, 2) would move it by 100.
PlanPoint point_along(PlanPoint p, PlanVector d, units::Length t) {
  return {base::saturating_add(p.x, base::saturating_mul(d.x, t)),
          base::saturating_add(p.y, base::saturating_mul(d.y, t))};
}

// Doorway bars and door lines are flagged, wall faces and bands are not. In samples_clear a
// flagged segment has its own radius at the anchor and is ignored along the sides.
std::vector<ClearanceSegment> line_item_segments(std::span<const PlanDrawItem> items) {
  std::vector<ClearanceSegment> out;
  for (const PlanDrawItem& item : items) {
    const auto* line = std::get_if<LineItem>(&item);
    if (!line) continue;
    if (line->draw_class == class_wall_face || line->draw_class == class_wall_band) {
      out.push_back({{line->a, line->b}, false});
    } else if (line->draw_class == class_doorway_bar_dashed ||
               line->draw_class == class_doorway_bar_solid || line->draw_class == class_door_line) {
      out.push_back({{line->a, line->b}, true});
    }
  }
  return out;
}

bool disc_clear_of_segment(PlanPoint p, units::Length r, const Segment& segment) {
  // A segment whose box lies more than r away on one axis is clear; most
  // are, and this needs no squares.
  const auto gap = [](units::Length v, units::Length a, units::Length b) -> i128 {
    const units::Length lo = std::min(a, b);
    const units::Length hi = std::max(a, b);
    if (v < lo) return static_cast<i128>(lo) - v;
    if (v > hi) return static_cast<i128>(v) - hi;
    return 0;
  };
  // The r >= 0 test matters because a gap of 0 is already more than a negative r. Such an r goes
  // on to the squares below, where -5 acts as 5.
  if (r >= 0 &&
      (gap(p.x, segment.a.x, segment.b.x) > r || gap(p.y, segment.a.y, segment.b.y) > r)) {
    return true;
  }
  const Wide ex = wide_diff(segment.b.x, segment.a.x);
  const Wide ey = wide_diff(segment.b.y, segment.a.y);
  const Wide wx = wide_diff(p.x, segment.a.x);
  const Wide wy = wide_diff(p.y, segment.a.y);
  const Wide r2 = Wide::of(r) * Wide::of(r);
  const Wide len2 = wide_squared_length(ex, ey);
  const Wide t = wx * ex + wy * ey;
  // At or before a, the nearest point of the segment is a itself; at or past b, below, it is b.
  // The comparison is strict, so a disc that just touches is not clear.
  if (len2.sign() == 0 || t.sign() <= 0) return compare(wide_squared_length(wx, wy), r2) > 0;
  if (compare(t, len2) >= 0) {
    return compare(wide_squared_length(wide_diff(p.x, segment.b.x), wide_diff(p.y, segment.b.y)),
                   r2) > 0;
  }
  // Inside the segment: distance² = cross² / len², so compare cross² with r²·len².
  const Wide cross = wx * ey - wy * ex;
  // For the segment (0, 0)–(10, 10) and p = (8, 2), cross is 60 and len2 is 200. With r = 4, 3600
  // > 3200 and the disc is clear; with r = 5, 3600 is less than 5000 and it is not.
  return compare(cross * cross, r2 * len2) > 0;
}

bool samples_clear(PlanPoint anchor, const SampleSetup& setup, DrawScale scale,
                   std::span<const ClearanceSegment> segments) {
  for (const ClearanceSegment& s : segments) {
    const units::Length r = s.flagged ? setup.anchor_flagged_radius : setup.anchor_radius;
    if (!disc_clear_of_segment(anchor, r, s.segment)) return false;
  }
  const units::Length d0 = static_cast<units::Length>(
      static_cast<i128>(scale_round_up(scale.num, scale.den, 6)) * setup.per_mille / 1000);
  // A spacing of zero or less would keep the loop below from ever moving on.
  const units::Length spacing = std::max<units::Length>(setup.spacing, 1);
  const auto sample_clear = [&](PlanPoint p) {
    for (const ClearanceSegment& s : segments) {
      if (!s.flagged && !disc_clear_of_segment(p, setup.side_radius, s.segment)) return false;
    }
    return true;
  };
  // With d0 = 60, a spacing of 50 and a length of 200, the samples lie at 60, 110 and 160, then at
  // 200. The side's end is tested even when d0 is already beyond it.
  for (const SampleSide& side : setup.sides) {
    for (units::Length d = d0; d <= side.length; d = base::saturating_add(d, spacing)) {
      if (!sample_clear(point_along(anchor, side.direction, d))) return false;
      // The saturating step would stay at this value for ever if the side's length were also
      // INT64_MAX.
      if (d == INT64_MAX) break;
    }
    if (!sample_clear(point_along(anchor, side.direction, side.length))) return false;
  }
  return true;
}

std::optional<PlanPoint> label_spot_along_path(PlanVector direction, units::Length offset,
                                               units::Length step, std::int64_t first,
                                               std::int64_t end, PlanPoint base,
                                               std::optional<std::span<const PlanPoint>> ring,
                                               const SampleSetup& setup, DrawScale scale,
                                               std::span<const ClearanceSegment> segments) {
  // An offset of 20, a step of 10 and g from 0 up to but not including 3 try 20, 30 and 40, and
  // the first that passes wins. No candidates means no spot.
  for (std::int64_t g = first; g < end; ++g) {
    const units::Length t = base::saturating_add(offset, base::saturating_mul(g, step));
    const PlanPoint anchor = point_along(base, direction, t);
    // Only the anchor has to lie in the ring; the side samples may reach outside it. Without a
    // ring, every anchor goes straight to the clearance test.
    if (ring && !point_in_ring(*ring, anchor)) continue;
    if (samples_clear(anchor, setup, scale, segments)) return anchor;
  }
  return std::nullopt;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
