/*
 * Finds where a pointer position should settle while walls are being drawn, and words the result.
 * Work is done in the snap frame, where y grows upward, while wall steps count y downward, so y is
 * subtracted when converting between the two. wall_line_up_note tries the strongest match first: a
 * room corner, then a wall face for a first point, then lines shared with walls and corners.
 * Coordinate arithmetic saturates or goes through unsigned values so that extreme positions do not
 * overflow.
 */
#include "plan/walls/wall_line_up.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/geometry.hpp"
#include "plan/walls/by_wall.hpp"
#include "plan/walls/wall_start.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::plan::walls {

namespace {

using base::magnitude;
using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

// Lengths are counted in sixteenths of an inch.
constexpr units::Length whole_inch = 16;

std::int64_t coord(const PlanPoint& p, std::uint8_t axis) { return axis == 0 ? p.x : p.y; }
std::int64_t& coord_of(PlanPoint& p, std::uint8_t axis) { return axis == 0 ? p.x : p.y; }

// Subtracts as unsigned because the signed difference of two far-apart coordinates may not fit;
// the unsigned one does. gap(-5, 3) is 8.
std::uint64_t gap(std::int64_t a, std::int64_t b) {
  return a < b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
               : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// A negative reach acts as its magnitude.
std::uint64_t reach_of(units::Length reach) { return magnitude(reach); }

// Straightens a nearly square step: the smaller part within the reach goes.
PlanVector straightened(PlanVector s, units::Length reach) {
  const std::uint64_t r = reach_of(reach);
  const std::uint64_t ax = magnitude(s.x);
  const std::uint64_t ay = magnitude(s.y);
  // With a reach of 32, (200, 20) becomes (200, 0). Equal parts such as (20, 20) are left alone,
  // since neither is the smaller.
  if (ay <= r && ay < ax) {
    s.y = 0;
  } else if (ax <= r && ax < ay) {
    s.x = 0;
  }
  return s;
}

// How far the point lies from the candidate along the other coordinate: 0
// inside a wall line's span.
std::uint64_t distance_along(const LineUpCandidate& c, PlanPoint point, std::uint8_t axis) {
  const std::uint8_t other = axis == 0 ? 1 : 0;
  const std::int64_t p = coord(point, other);
  if (c.kind == LineUpKind::point) return gap(coord(c.a, other), p);
  const std::int64_t lo = std::min(coord(c.a, other), coord(c.b, other));
  const std::int64_t hi = std::max(coord(c.a, other), coord(c.b, other));
  // For a wall line spanning 0 to 100, a point at 130 is 30 away and a point at 60 is 0 away.
  if (p < lo) return gap(lo, p);
  if (p > hi) return gap(p, hi);
  return 0;
}

// Picks the end a guide is drawn to, by the sum of the x and y gaps; a tie goes to `a`.
PlanPoint nearer_end(const LineUpCandidate& c, PlanPoint point) {
  if (c.kind == LineUpKind::point) return c.a;
  const auto sum = [&](PlanPoint e) {
    return base::saturating_add_u(gap(e.x, point.x), gap(e.y, point.y));
  };
  return sum(c.b) < sum(c.a) ? c.b : c.a;
}

}  // namespace

snap::RoomOnWall room_on_wall_of(const snap::WallFaceSnap& snap) {
  return snap::RoomOnWall{snap.id,        snap.name,   snap.from_corner, snap.other_corner,
                          snap.thickness, snap.offset, snap.point};
}

// Rounds the magnitude and then restores the sign, so both directions behave alike and halves go
// away from zero. With a step of 16, 23 gives 16, 24 gives 32 and -24 gives -32. A step below 2
// leaves the part unchanged.
std::int64_t round_to_step(std::int64_t part, units::Length step) {
  if (step < 2) return part;
  const std::uint64_t s = static_cast<std::uint64_t>(step);
  const std::uint64_t m = magnitude(part) + s / 2;  // at most 2^63 + 2^62
  // The cap keeps the rounded magnitude within the signed range, so the cast and the negation
  // below cannot overflow.
  const std::uint64_t rounded = std::min<std::uint64_t>(
      m - m % s, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  const auto value = static_cast<std::int64_t>(rounded);
  return part < 0 ? -value : value;
}

PlanVector snap_wall_offset(std::int64_t dx, std::int64_t dy, bool square_only, units::Length step,
                            units::Length reach) {
  if (square_only) {
    // The longer part is kept, and a tie keeps the across part.
    if (magnitude(dx) >= magnitude(dy)) {
      dy = 0;
    } else {
      dx = 0;
    }
  }
  // Rounding comes first, so the reach is compared with the rounded parts. With a step of 16 and a
  // reach of 32, (200, 20) rounds to (208, 16) and then straightens to (208, 0).
  return straightened({round_to_step(dx, step), round_to_step(dy, step)}, reach);
}

std::vector<NamedPoint> plan_corner_points(const Plan& plan) {
  std::vector<NamedPoint> points;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.stairs) continue;
      const std::string owner = job::possessive(room.name) + " corner ";
      for (std::size_t i = 0; i < room.outline.size(); ++i) {
        // Corners are numbered from 1 and moved into the snap frame, the frame in which the
        // callers compare them.
        points.push_back(
            {owner + std::to_string(i + 1), snap::to_snap_frame(plan.centre, room.outline[i])});
      }
    }
  }
  return points;
}

std::vector<LineUpCandidate> line_up_candidates(std::span<const snap::SnapRoom> set,
                                                std::span<const NamedPoint> extra) {
  std::vector<LineUpCandidate> candidates;
  for (const snap::SnapRoom& room : set) {
    const std::string label = room.thickness < 1
                                  ? "with " + job::possessive(room.name) + " wall"
                                  : "past " + wall_name_text(room.name, room.thickness);
    for (const snap::WallRun& wall : room.walls) {
      // The line to match is the wall's run shifted by its offset, not the run itself.
      const PlanPoint a{saturating_add(wall.wall_start.x, wall.offset.x),
                        saturating_add(wall.wall_start.y, wall.offset.y)};
      const PlanPoint b{saturating_add(wall.wall_end.x, wall.offset.x),
                        saturating_add(wall.wall_end.y, wall.offset.y)};
      // Lining up needs one coordinate shared along the whole line, so slanted walls and walls of
      // no length are left out.
      if (a == b || (a.x != b.x && a.y != b.y)) continue;
      candidates.push_back({LineUpKind::wall_line, a, b, label, 1});
    }
  }
  for (const NamedPoint& p : extra) {
    candidates.push_back({LineUpKind::point, p.point, p.point, "with " + p.name, 2});
  }
  return candidates;
}

std::optional<std::size_t> best_line_up(std::span<const LineUpCandidate> candidates,
                                        units::Length reach, PlanPoint point, std::uint8_t axis) {
  const std::uint64_t r = reach_of(reach);
  std::optional<std::size_t> best;
  std::uint64_t best_offset = 0;
  std::uint64_t best_along = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const LineUpCandidate& c = candidates[i];
    // A wall line can match only on the axis where its ends agree: an upright line offers an x and
    // no y.
    if (c.kind == LineUpKind::wall_line && (c.a == c.b || coord(c.a, axis) != coord(c.b, axis))) {
      continue;
    }
    const std::uint64_t offset = gap(coord(c.a, axis), coord(point, axis));
    if (offset > r) continue;
    const std::uint64_t along = distance_along(c, point, axis);
    // Candidates compare by offset across the axis, then by rank, then by distance along the line,
    // and a full tie keeps the earlier one. At an equal offset, a wall line of rank 1 beats a
    // corner of rank 2 even if the corner is closer along.
    const bool better =
        !best || offset < best_offset ||
        (offset == best_offset && c.rank < candidates[*best].rank) ||
        (offset == best_offset && c.rank == candidates[*best].rank && along < best_along);
    if (better) {
      best = i;
      best_offset = offset;
      best_along = along;
    }
  }
  return best;
}

// Moves `point` in place, on the free axes only, and returns the matches to draw and name. The x
// axis is settled first, so the search on y measures from the point already moved in x.
std::vector<LineUp> line_up_point(std::span<const LineUpCandidate> candidates, units::Length reach,
                                  PlanPoint& point, bool free_x, bool free_y) {
  std::vector<std::size_t> noted;
  for (std::uint8_t axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? free_x : free_y)) continue;
    const std::optional<std::size_t> best = best_line_up(candidates, reach, point, axis);
    if (!best) continue;
    coord_of(point, axis) = coord(candidates[*best].a, axis);
    noted.push_back(*best);
  }
  std::vector<LineUp> ups;
  for (const std::size_t i : noted) {
    // Guides are worked out only after both axes have settled, so the nearer end is judged from
    // the final point. One corner matched on both axes gives the same guide point twice and is
    // kept once.
    LineUp up{candidates[i].label, nearer_end(candidates[i], point)};
    const bool seen =
        std::any_of(ups.begin(), ups.end(), [&](const LineUp& u) { return u.point == up.point; });
    if (!seen) ups.push_back(std::move(up));
  }
  return ups;
}

SnappedPoint wall_line_up_note(const Plan& plan, std::span<const snap::SnapRoom> set,
                               units::Length reach, std::optional<PlanPoint> previous,
                               PlanPoint pointer, bool free) {
  const PlanPoint at = snap::to_snap_frame(plan.centre, pointer);
  const PlanPoint whole{round_to_step(at.x, whole_inch), round_to_step(at.y, whole_inch)};
  // A free pointer skips corners, walls and line-ups, but is still rounded to the whole inch.
  if (free) return SnappedPoint{{}, std::nullopt, whole};
  const std::vector<NamedPoint> corners = plan_corner_points(plan);
  const std::uint64_t r = reach_of(reach);
  const NamedPoint* corner = nullptr;
  std::uint64_t corner_gap = 0;
  for (const NamedPoint& c : corners) {
    const std::uint64_t gx = gap(c.point.x, at.x);
    const std::uint64_t gy = gap(c.point.y, at.y);
    // The reach is a square box around the pointer, and the closest corner is the one whose larger
    // gap is smallest. Gaps of (10, 2) beat (4, 12), and a tie keeps the earlier corner.
    if (gx > r || gy > r) continue;
    const std::uint64_t larger = std::max(gx, gy);
    if (!corner || larger < corner_gap) {
      corner = &c;
      corner_gap = larger;
    }
  }
  if (corner) {
    std::optional<std::string> hint;
    if (const auto place = point_on_room_wall(set, corner->point)) {
      hint = start_point_place_text(*place);
    }
    // Returns the corner exactly as it is, without rounding, so that walls meet even when the
    // corner is off the whole inch.
    return SnappedPoint{{}, std::move(hint), corner->point};
  }
  // The corners go in again because one too far off to snap to can still line up on a single axis.
  const std::vector<LineUpCandidate> candidates = line_up_candidates(set, corners);
  PlanPoint point = whole;
  bool free_x = true;
  bool free_y = true;
  if (previous) {
    const PlanVector s =
        straightened({round_to_step(saturating_sub(at.x, previous->x), whole_inch),
                      round_to_step(saturating_sub(previous->y, at.y), whole_inch)},
                     reach);
    // Rounding applies to the step, so the new point lies whole inches from the previous corner,
    // not from the origin. From (0, 0) with a reach of 32, a pointer at (100, 10) gives the step
    // (96, 0) and the point (96, 0).
    point = {saturating_add(previous->x, s.x), saturating_sub(previous->y, s.y)};
    // A part that came out as 0 is locked, so a line-up cannot tilt a wall that was just made
    // square; the other part may still move.
    free_x = s.x != 0;
    free_y = s.y != 0;
  } else if (const auto wall = nearest_wall_face_snap(set, at, reach, whole_inch)) {
    // A first point on a wall face ends the search here, before any line-up is tried.
    return SnappedPoint{{}, start_point_place_text(room_on_wall_of(*wall)), wall->point};
  }
  const std::vector<LineUp> ups = line_up_point(candidates, reach, point, free_x, free_y);
  SnappedPoint answer{{}, std::nullopt, point};
  for (const LineUp& up : ups) answer.guides.push_back(up.point);
  // Tested after line_up_point, which may have moved the point. A place on a wall is named ahead
  // of a line-up, and only the first line-up is worded although all the guides are returned.
  if (const auto place = point_on_room_wall(set, point)) {
    answer.hint = start_point_place_text(*place);
  } else if (!ups.empty()) {
    answer.hint = "lined up " + ups.front().label;
  }
  return answer;
}

std::string by_wall_pointer_label(const ByWallPreview& preview) {
  if (preview.kind == PreviewKind::start) {
    if (preview.note) return *preview.note;
    if (preview.place) return start_place_sentence(*preview.place);
    return "Start here";
  }
  const PlanVector s = preview.step;
  std::string text = units::length_text(distance_whole_inches(s.x, s.y));
  // The direction is added only for a slanted step; a square one shows its length alone.
  if (s.x != 0 && s.y != 0) text += " (" + offset_direction_text(s.x, s.y) + ")";
  // One remark at most follows the length. The preview's own note comes first, then closing on the
  // start, then a place on a wall, then the first guide.
  if (preview.note) return text + ", " + *preview.note;
  if (preview.closes) return text + ", closes on the start";
  if (preview.place) return text + ", " + start_point_place_text(*preview.place);
  if (!preview.guides.empty()) return text + ", lined up " + preview.guides.front().label;
  return text;
}

}  // namespace plyfold::plan::walls
