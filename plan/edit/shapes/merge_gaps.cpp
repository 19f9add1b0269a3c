/*
 * Pairs the square walls of different rooms into gaps, using a signed offset to tell which room
 * lies on which side, and lists for a gap the stretches that the picked rooms' united floors
 * already fill. One rectangle builder serves the gap, cover and doorway tests, so they all measure
 * the same strip. The door functions take a finished gap: one collects the doors on either wall,
 * the other drops those whose doorway meets floor. Slanted walls go through a separate test in
 * saturating 128-bit integers, which yields room indexes and no rectangle.
 */
#include "plan/edit/shapes/merge_gaps.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/snap/drag_spans.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

namespace {

// An axis-parallel wall of a room: its fixed coordinate, its ends along
// the line, and the side its floor lies on.
struct SquareSpan {
  Length line = 0;
  Length low = 0;
  Length high = 0;
  bool vertical = false;
  bool floor_above = false;  // the floor lies toward larger coordinates
};

// A hole's walls turn inward toward the hole, so their floor lies on the
// other side; the walls after the outline's are a hole's exactly when the
// room has holes (a measured room's further rings are closets, floor).
std::vector<SquareSpan> square_wall_spans(const PlanRoom& room) {
  const std::size_t outline_walls = room.outline.size() < 2 ? 0 : room.outline.size();
  std::vector<SquareSpan> out;
  for (const snap::WallSpan& span : snap::room_wall_spans(room, 0, 0)) {
    const bool hole = !room.holes.empty() && span.wall >= outline_walls;
    // A side below 0 means floor toward larger coordinates on an outline wall; comparing with hole
    // flips that answer for a hole's wall.
    out.push_back({span.at, span.from, span.to, span.vertical != 0, (span.side < 0) != hole});
  }
  return out;
}

}  // namespace

geom::Shape gap_rectangle(const FacingGap& gap, Length low, Length high) {
  const Length a = gap.line;
  const Length b = saturating_add(gap.line, gap.offset);
  const Length x0 = std::min(a, b), x1 = std::max(a, b);
  std::vector<PlanPoint> ring;
  if (gap.vertical) {
    ring = {{x0, low}, {x1, low}, {x1, high}, {x0, high}};
  } else {
    ring = {{low, x0}, {high, x0}, {high, x1}, {low, x1}};
  }
  return geom::shape_from_outline(ring);
}

base::i128 doubled_area_of(std::span<const geom::Shape> shapes) {
  base::i128 sum = 0;
  for (const geom::Shape& s : shapes) sum += geom::shape_area(s);
  return sum;
}

namespace {

base::i128 free_area(const geom::Shape& rect, std::span<const geom::Shape> floor) {
  // When the subtraction fails the whole rectangle counts as free, so a failure keeps a gap
  // instead of hiding it, and leaves a slice uncovered in the cover test.
  const geom::BooleanAnswer left = geom::subtract_shapes(std::span(&rect, 1), floor);
  return left ? doubled_area_of(*left) : geom::shape_area(rect);
}

std::vector<Stretch> covered_stretches(const FacingGap& gap, const geom::Shape& rect,
                                       std::span<const geom::Shape> floor) {
  // Cover along the wall can only change where the common area has a corner, so those corners cut
  // the stretch into slices that are tested one by one. With a stretch from 0 to 100 and floor
  // filling 30 to 60, the cuts are 0, 30, 60 and 100, and only the slice from 30 to 60 has no free
  // area. If the intersection fails, the stretch is tested as a single slice.
  std::vector<Length> cuts{gap.stretch_low(), gap.stretch_high()};
  if (const geom::BooleanAnswer common = geom::intersect_shapes(std::span(&rect, 1), floor)) {
    for (const geom::Shape& s : *common) {
      for (const geom::Ring& ring : geom::flatten_shapes(std::span(&s, 1))) {
        for (const PlanPoint& p : ring) {
          const Length along = gap.vertical ? p.y : p.x;
          if (along > gap.stretch_low() && along < gap.stretch_high()) cuts.push_back(along);
        }
      }
    }
  }
  std::ranges::sort(cuts);
  // Repeated cuts must go, because a slice of no length has no free area and could be taken as
  // covered.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::vector<Stretch> out;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    // A slice is covered only when floor fills it across the full width of the gap; one filled
    // halfway across is left out.
    if (free_area(gap_rectangle(gap, cuts[i], cuts[i + 1]), floor) != 0) continue;
    if (!out.empty() && out.back().high == cuts[i]) {
      out.back().high = cuts[i + 1];
    } else {
      out.push_back({cuts[i], cuts[i + 1]});
    }
  }
  return out;
}

}  // namespace

std::vector<FacingGap> facing_wall_gaps(std::span<const PlanRoom* const> rooms, Length limit) {
  std::vector<geom::Shape> floor;
  for (const PlanRoom* room : rooms) {
    std::vector<geom::Shape> own = room_floor_shapes(*room);
    floor.insert(floor.end(), own.begin(), own.end());
  }
  const geom::BooleanAnswer united = geom::union_shapes(floor);
  const std::vector<geom::Shape> picked = united ? *united : floor;
  std::vector<FacingGap> out;
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    const std::vector<SquareSpan> spans_a = square_wall_spans(*rooms[a]);
    for (std::size_t b = a + 1; b < rooms.size(); ++b) {
      const std::vector<SquareSpan> spans_b = square_wall_spans(*rooms[b]);
      for (const SquareSpan& sa : spans_a) {
        for (const SquareSpan& sb : spans_b) {
          if (sa.vertical != sb.vertical || sa.floor_above == sb.floor_above) continue;
          const Length offset = saturating_sub(sb.line, sa.line);
          // The width counts away from the first room's floor. A first wall at 100 with its floor
          // below and a second at 108 give offset 8 and width 8; a second at 92 gives -8 and is
          // skipped, as are two walls on one line, with width 0.
          const Length width = sa.floor_above ? saturating_sub(0, offset) : offset;
          FacingGap gap{{}, a, b, offset, sa.line, sa.low, sa.high, sb.low, sb.high, sa.vertical};
          if (width <= 0 || width > limit || gap.stretch_low() >= gap.stretch_high()) continue;
          const geom::Shape rect = gap_rectangle(gap, gap.stretch_low(), gap.stretch_high());
          const base::i128 left = free_area(rect, picked);
          if (left == 0) continue;
          // The list also stays empty when floor enters the strip without filling any slice
          // across, so an empty list doesn't prove the strip is free.
          if (left < geom::shape_area(rect)) gap.covered = covered_stretches(gap, rect, picked);
          // The comparison includes the covered stretches, so it has to come after they are filled
          // in.
          if (std::ranges::find(out, gap) == out.end()) out.push_back(std::move(gap));
        }
      }
    }
  }
  return out;
}

std::vector<GapDoor> doors_on_facing_wall(const PlanRoom& room, const FacingGap& gap, bool first) {
  const Length line = first ? gap.line : saturating_add(gap.line, gap.offset);
  const Length wall_low = first ? gap.first_low : gap.second_low;
  const Length wall_high = first ? gap.first_high : gap.second_high;
  // The first room's floor lies away from the second room's wall.
  const bool into_larger = first ? gap.offset < 0 : gap.offset > 0;
  std::vector<GapDoor> out;
  for (std::size_t d = 0; d < room.doors.size(); ++d) {
    const PlanDoor& door = room.doors[d];
    if (!door.span) continue;
    const PlanPoint e0 = door.span->start, e1 = door.span->end;
    const Length c0 = gap.vertical ? e0.x : e0.y, c1 = gap.vertical ? e1.x : e1.y;
    if (c0 != line || c1 != line) continue;
    const std::int64_t normal = gap.vertical ? door.normal.x : door.normal.y;
    // The door's normal must point to its own room's floor side. Zero is refused separately, since
    // it would otherwise match a wall whose floor lies toward smaller coordinates.
    if ((normal > 0) != into_larger || normal == 0) continue;
    const Length a0 = gap.vertical ? e0.y : e0.x, a1 = gap.vertical ? e1.y : e1.x;
    const Length low = std::min(a0, a1), high = std::max(a0, a1);
    if (low < wall_low || high > wall_high) continue;
    // Touching the stretch is not enough: for 70 to 120, a door from 40 to 70 is left out, while
    // one from 60 to 90 is kept with whole false.
    if (!(high > gap.stretch_low() && low < gap.stretch_high())) continue;
    const std::size_t ref = door.source && door.source->drawn ? door.source->opening : d;
    out.push_back({low, high, ref, door.width, door.kind,
                   low >= gap.stretch_low() && high <= gap.stretch_high()});
  }
  return out;
}

void keep_doors_off_floor(std::vector<GapDoor>& doors, const FacingGap& gap,
                          std::span<const geom::Shape> floor) {
  std::erase_if(doors, [&](const GapDoor& door) {
    const geom::Shape doorway = gap_rectangle(gap, door.low, door.high);
    // Any overlapping area removes the door, not only a doorway that is floor throughout; floor
    // that merely touches the strip's edge has no area and leaves the door in.
    return overlap_area(std::span(&doorway, 1), floor) != 0;
  });
}

std::string door_phrase(const GapDoor& door, std::string_view room) {
  return "the " + units::length_text(door.width) +
         (door.kind == job::DoorKind::doorwall ? " doorwall" : " door") + " on " +
         std::string(room);
}

namespace {

std::string capitalised(std::string phrase) {
  if (phrase.starts_with("the ")) phrase[0] = 'T';
  return phrase;
}

}  // namespace

std::string door_between_text(std::string_view a, std::string_view b) {
  return "Not merged: there is a door on the wall between " + std::string(a) + " and " +
         std::string(b) +
         ", and a door only becomes an opening when every room in the merge is a room you drew. "
         "Draw a box across the doorway instead, then merge.";
}

std::string door_partly_on_stretch_text(const std::string& door, std::string_view room) {
  return "Not merged: " + capitalised(door) + " is only partly on the stretch of wall that faces " +
         std::string(room) +
         ", so it can't become an opening between them, and it can't stay a door. Move the door "
         "or one of the rooms first, then merge.";
}

std::string doors_not_lined_up_text(const std::string& door, const std::string& other) {
  return "Not merged: " + capitalised(door) + " and " + other +
         " are on the same wall and don't line up, so the opening between the two rooms could be "
         "either. Make them the same place and width, or delete one, then merge.";
}

std::string opening_runs_into_text(Length width, job::DoorKind kind, std::string_view a,
                                   std::string_view b, std::string_view c) {
  return "Not merged: the opening the " + units::length_text(width) +
         (kind == job::DoorKind::doorwall ? " doorwall" : " door") + " between " + std::string(a) +
         " and " + std::string(b) + " would become runs into " + std::string(c) +
         ", which isn't in the merge. Move " + std::string(c) +
         " out of the way first, then merge.";
}

namespace {

// |a · b| held at the 128-bit top.
base::u128 saturating_product(base::i128 a, base::i128 b) {
  // Subtracting from 0 in unsigned arithmetic gives the right magnitude even for the lowest signed
  // value, which has no positive counterpart.
  const base::u128 x = a < 0 ? base::u128(0) - base::u128(a) : base::u128(a);
  const base::u128 y = b < 0 ? base::u128(0) - base::u128(b) : base::u128(b);
  if (x != 0 && y > std::numeric_limits<base::u128>::max() / x)
    return std::numeric_limits<base::u128>::max();
  return x * y;
}

base::u128 saturating_sum(base::u128 a, base::u128 b) {
  return a > std::numeric_limits<base::u128>::max() - b ? std::numeric_limits<base::u128>::max()
                                                        : a + b;
}

bool slanted(const PlanWall& w) { return w.start.x != w.end.x && w.start.y != w.end.y; }

// Two walls nearly parallel (the sine of their angle at most the root of
// 1/800), facing, the second beyond the first away from its floor, its
// nearer end within the limit of the first's line, overlapping along it.
bool walls_face_across(const PlanWall& r, const PlanWall& s, Length limit) {
  if (!slanted(r) && !slanted(s)) return false;
  const base::i128 rx = base::i128(r.end.x) - r.start.x, ry = base::i128(r.end.y) - r.start.y;
  const base::i128 sx = base::i128(s.end.x) - s.start.x, sy = base::i128(s.end.y) - s.start.y;
  // The cross product is both lengths times the sine, so the angle limit becomes cross squared
  // times 800 against r2 times s2, with no root or division of the values. Directions (100, 0) and
  // (100, 3) give 72,000,000 against 100,090,000 and pass; (100, 4) gives 128,000,000 against
  // 100,160,000 and fails.
  const base::i128 cross = rx * sy - ry * sx;
  const base::u128 r2 = saturating_sum(saturating_product(rx, rx), saturating_product(ry, ry));
  const base::u128 s2 = saturating_sum(saturating_product(sx, sx), saturating_product(sy, sy));
  const base::u128 cross2 = saturating_product(cross, cross);
  const base::u128 left = cross2 > std::numeric_limits<base::u128>::max() / 800
                              ? std::numeric_limits<base::u128>::max()
                              : cross2 * 800;
  const base::u128 right = r2 != 0 && s2 > std::numeric_limits<base::u128>::max() / r2
                               ? std::numeric_limits<base::u128>::max()
                               : r2 * s2;
  if (left > right) return false;
  if (base::i128(r.inward.x) * s.inward.x + base::i128(r.inward.y) * s.inward.y >= 0) return false;
  const auto side = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * r.inward.x + (base::i128(p.y) - r.start.y) * r.inward.y;
  };
  const base::i128 side0 = side(s.start), side1 = side(s.end);
  // Positive values lie on r's floor side. One end of s may touch r's line, but with both ends on
  // it there is no gap.
  if (side0 > 0 || side1 > 0 || (side0 == 0 && side1 == 0)) return false;
  const auto across_r = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * ry - (base::i128(p.y) - r.start.y) * rx;
  };
  // across_r gives the distance from r's line times r's length, so the limit is scaled by that
  // length too, and both sides are squared. With r 100 long and a limit of 8, an end 8 away gives
  // 640,000 against 640,000 and still counts.
  const base::u128 near = std::min(saturating_product(across_r(s.start), across_r(s.start)),
                                   saturating_product(across_r(s.end), across_r(s.end)));
  const base::u128 limit2 = saturating_product(limit, limit);
  const base::u128 reach = r2 != 0 && limit2 > std::numeric_limits<base::u128>::max() / r2
                               ? std::numeric_limits<base::u128>::max()
                               : limit2 * r2;
  if (near > reach) return false;
  const auto along = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * rx + (base::i128(p.y) - r.start.y) * ry;
  };
  const base::i128 a0 = along(s.start), a1 = along(s.end);
  const base::i128 low = std::min(a0, a1);
  // Positions run from 0 at r's start to r2 at its end, so meeting at an end point alone is no
  // overlap. A negative low is settled first, because the unsigned cast would turn it into a huge
  // number and refuse a real overlap.
  return std::max(a0, a1) > 0 && (low < 0 || base::u128(low) < r2);
}

}  // namespace

// The first two rooms (earlier first) that face each other across slanted
// walls within the limit.
std::optional<std::pair<std::size_t, std::size_t>> slanted_walls_facing(
    std::span<const PlanRoom* const> rooms, Length limit) {
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    for (std::size_t b = a + 1; b < rooms.size(); ++b) {
      for (const PlanWall& r : rooms[a]->walls) {
        for (const PlanWall& s : rooms[b]->walls) {
          if (walls_face_across(r, s, limit)) return std::pair{a, b};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
