/*
 * Decides where a room drawn wall by wall can begin and words that place. A point goes through
 * start_at_point, which either opens the drawing or hands back a refusal sentence. A typed
 * distance becomes a point through typed_start_on_wall, and a snapped one may be pushed outward by
 * start_snap_at_corner. The sentences about a place on a wall rest on distance_from_corner.
 * Coordinate sums saturate and the products are checked in 128 bits, so extreme plans clamp or
 * skip a test. No state is kept between calls.
 */
#include "plan/walls/wall_start.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/geometry.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::plan::walls {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

units::Length magnitude_of(units::Length v) { return v < 0 ? saturating_sub(0, v) : v; }

// How far the point stands from the wall's nearer corner, taken back onto
// the wall's inner line: exact along a square wall, to the whole inch
// along a slanted one.
units::Length distance_from_corner(const snap::RoomOnWall& wall) {
  // Subtracting the offset undoes the step from the inner line to the outer face, so the wall's
  // thickness never counts in the distance.
  const PlanPoint p{saturating_sub(wall.point.x, wall.offset.x),
                    saturating_sub(wall.point.y, wall.offset.y)};
  const units::Length dx = saturating_sub(p.x, wall.near_corner.x);
  // This difference is taken the other way round from dx, which is why the test below compares ax
  // with ay instead of adding them.
  const units::Length dy = saturating_sub(wall.near_corner.y, p.y);
  // Out past the corner, where the corner's two outer faces meet, the
  // start is still in line with the corner.
  const auto ax =
      base::checked_mul128(dx, static_cast<base::i128>(wall.far_corner.x) - wall.near_corner.x);
  const auto ay =
      base::checked_mul128(dy, static_cast<base::i128>(wall.far_corner.y) - wall.near_corner.y);
  // ax minus ay is the dot product with the wall's direction, negative when the point lies before
  // the near corner. With the corner at (0, 0), the far one at (0, 1920) and the point at (0,
  // -64), dy is 64, so ax = 0 is less than ay = 122880 and the distance is 0. If a product does
  // not fit, the test is passed over and the plain distance is used.
  if (ax && ay && *ax < *ay) return 0;
  // With one difference zero, the larger magnitude is the other one, exact to the unit; both zero
  // gives 0.
  if (dx == 0 || dy == 0) return std::max(magnitude_of(dx), magnitude_of(dy));
  return distance_whole_inches(dx, dy);
}

}  // namespace

std::expected<ByWallDrawing, std::string> start_at_point(std::vector<snap::SnapRoom> set,
                                                         PlanPoint point) {
  if (const auto room = room_containing_point(set, point)) {
    return std::unexpected(start_refusal_text(*room));
  }
  // The set is moved only here, after the room test has read it.
  return ByWallDrawing{{point}, std::move(set)};
}

// Looks at this one wall only, so the point it returns can still lie in another room and be
// refused by start_at_point.
std::expected<PlanPoint, std::string> typed_start_on_wall(const snap::RoomOnWall& wall,
                                                          units::Length distance) {
  const PlanPoint c0 = wall.near_corner;
  const PlanPoint c1 = wall.far_corner;
  const int sx = (c1.x > c0.x) - (c1.x < c0.x);
  const int sy = (c1.y > c0.y) - (c1.y < c0.y);
  // Equal flags mean a slanted wall, or one whose two corners coincide; past this check exactly
  // one of sx and sy is nonzero.
  if ((sx == 0) == (sy == 0)) {
    return std::unexpected(
        std::string("Type a distance on a square wall. On an angled wall, click the spot."));
  }
  const units::Length length =
      std::max(magnitude_of(saturating_sub(c1.x, c0.x)), magnitude_of(saturating_sub(c1.y, c0.y)));
  // Both ends are allowed. The bounds also make the negations below harmless, since distance is
  // then between 0 and the length.
  if (distance < 0 || distance > length) {
    return std::unexpected("That's past the wall's end: the wall is " + units::length_text(length) +
                           ".");
  }
  const units::Length along_x = sx < 0 ? -distance : (sx > 0 ? distance : 0);
  const units::Length along_y = sy < 0 ? -distance : (sy > 0 ? distance : 0);
  // For a wall from (1920, 0) to (0, 0) with offset (0, -64) and distance 192, sx is -1, so
  // along_x is -192 and the start is (1728, -64).
  return PlanPoint{saturating_add(saturating_add(c0.x, along_x), wall.offset.x),
                   saturating_add(saturating_add(c0.y, along_y), wall.offset.y)};
}

snap::WallFaceSnap start_snap_at_corner(std::span<const snap::SnapRoom> set,
                                        snap::WallFaceSnap snap) {
  if (snap.thickness <= 0) return snap;
  const PlanPoint face_end{saturating_add(snap.from_corner.x, snap.offset.x),
                           saturating_add(snap.from_corner.y, snap.offset.y)};
  // Only a snap exactly on the face's end is moved; one unit along the face leaves it alone.
  if (snap.point != face_end) return snap;
  const auto room = std::ranges::find(set, snap.id, &snap::SnapRoom::id);
  if (room == set.end()) return snap;
  // The wedge the footprint fills at a convex corner ends where the two
  // faces' lines meet: the footprint's corner nearest the face's end on
  // its line, out past the end.
  const base::i128 wx = static_cast<base::i128>(snap.other_corner.x) - snap.from_corner.x;
  const base::i128 wy = static_cast<base::i128>(snap.other_corner.y) - snap.from_corner.y;
  std::optional<PlanPoint> meet;
  base::i128 nearest = 0;
  for (const geom::Shape& shape : room->footprint) {
    for (const PlanPoint& v : shape.outline) {
      const base::i128 dx = static_cast<base::i128>(v.x) - face_end.x;
      const base::i128 dy = static_cast<base::i128>(v.y) - face_end.y;
      const auto ax = base::checked_mul128(dx, wx), ay = base::checked_mul128(dy, wy);
      const auto cx = base::checked_mul128(dx, wy), cy = base::checked_mul128(dy, wx);
      // Equal cross products put the footprint corner on the face's line. A product that does not
      // fit drops that corner.
      if (!ax || !ay || !cx || !cy || *cx != *cy) continue;
      const auto along = base::checked_add128(*ax, *ay);
      // A negative dot product means out past the end, away from the other corner; zero is the end
      // itself.
      if (!along || *along >= 0) continue;
      // All kept values are negative, so the greatest is the closest. For a wall from (0, 0) to
      // (1920, 0) with offset (0, -64), the footprint corner (-64, -64) gives -122880 and beats
      // one further out.
      if (!meet || *along > nearest) {
        meet = v;
        nearest = *along;
      }
    }
  }
  // The corner may be covered by a room of the set, where a start would be refused, so the snap
  // then stays put.
  if (!meet || snap::room_containing_point(set, *meet)) return snap;
  snap.point = *meet;
  return snap;
}

std::string start_point_place_text(const snap::RoomOnWall& wall) {
  const std::string room = job::possessive(wall.name);
  if (wall.thickness > 0) return "past " + room + " wall (" + length_label(wall.thickness) + ")";
  return distance_from_corner(wall) == 0 ? "on " + room + " corner" : "on " + room + " wall";
}

std::string start_place_sentence(const snap::RoomOnWall& wall) {
  const std::string room = job::possessive(wall.name);
  const units::Length distance = distance_from_corner(wall);
  if (wall.thickness <= 0) {
    if (distance == 0) return "On " + room + " corner";
    return "On " + room + " wall, " + length_label(distance) + " from the corner";
  }
  const std::string past = "Past " + room + " wall (" + length_label(wall.thickness) + "), ";
  if (distance == 0) return past + "in line with its corner";
  return past + length_label(distance) + " from the corner";
}

std::string point_place_text(const snap::ContainingRoom& room) {
  if (room.in_ring) return "Inside " + room.name;
  return "In " + wall_name_text(room.name, room.thickness);
}

std::string start_refusal_text(const snap::ContainingRoom& room) {
  if (room.in_ring) {
    if (room.thickness <= 0)
      return "That's inside " + room.name + ". Start on its wall, or outside it.";
    return "That's inside " + room.name + ". Start past its wall, or outside it.";
  }
  return "That's in " + wall_name_text(room.name, room.thickness) +
         ". Start past it, or outside it.";
}

// Steps through the corners in outline order. A measured room wraps round without end, while any
// other room gives nothing after its last candidate.
std::optional<std::size_t> step_start_corner_index(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return std::nullopt;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return std::nullopt;
  const PlanRoom& room = group.rooms[ref.room];
  // At least 1, so the remainder below never divides by zero for an empty outline.
  const std::size_t n = std::max<std::size_t>(room.outline.size(), 1);
  if (room.measured_by) return room.start_corner ? (*room.start_corner + 1) % n : 0;

  std::vector<std::size_t> candidates;
  const auto origin = std::ranges::find(room.outline, group.start_point.at);
  // The corner at the group's start point is left out unless the room is merged. With four corners
  // and that point at index 1, the candidates are 2, 3, 0: no start corner gives 2, then 3, then
  // 0, then nothing.
  if (!room.merge && origin != room.outline.end()) {
    const auto k = static_cast<std::size_t>(origin - room.outline.begin());
    for (std::size_t i = 1; i < n; ++i) candidates.push_back((k + i) % n);
  } else {
    for (std::size_t i = 0; i < n; ++i) candidates.push_back(i);
  }
  if (candidates.empty()) return std::nullopt;
  if (!room.start_corner) return candidates.front();
  const auto at = std::ranges::find(candidates, *room.start_corner);
  // A stored corner that is not a candidate, such as the left-out one or an index beyond the
  // outline, begins again at the front.
  if (at == candidates.end()) return candidates.front();
  if (std::next(at) == candidates.end()) return std::nullopt;
  return *std::next(at);
}

}  // namespace plyfold::plan::walls
