/*
 * Decides whether a merged outline has the same holes as the rooms that went into it, by matching
 * sorted corner lists. The check stops at the first pass that finds something: room holes claim
 * outline holes one for one, unclaimed outline holes are cut by the fillers, and the room holes
 * are then tested for contact with the outer ring.
 */
#include "plan/rebuild/merged_holes.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "geom/boolean.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/exact_products.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::i128;
using geom::PlanPoint;

// A zero cross product puts the three points in line, and a positive dot product means the path
// does not turn back. From (0,0) through (2,0) to (5,0) the dot is 2 * 3 = 6, so the corner is
// straight; on to (1,0) instead it is 2 * -1 = -2, and the tip of the spike stays. A repeated
// point gives 0 and stays too, as does a corner whose products come back without a value.
bool straight_through(PlanPoint a, PlanPoint p, PlanPoint b) {
  const i128 ux = i128{p.x} - a.x;
  const i128 uy = i128{p.y} - a.y;
  const i128 vx = i128{b.x} - p.x;
  const i128 vy = i128{b.y} - p.y;
  const auto c = exact_cross(ux, uy, vx, vy);
  const auto d = exact_dot(ux, uy, vx, vy);
  return c && d && *c == 0 && *d > 0;
}

Ring key_of(std::span<const PlanPoint> ring) {
  Ring key = drop_straight_corners(ring, {});
  std::ranges::sort(key,
                    [](PlanPoint a, PlanPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return key;
}

// Some corner of `points` on some edge of `ring`, the closing edge too.
bool corner_on_ring(std::span<const PlanPoint> points, std::span<const PlanPoint> ring) {
  const std::size_t n = ring.size();
  for (const PlanPoint& p : points) {
    for (std::size_t k = 0; k < n; ++k) {
      if (point_on_segment(ring[k], ring[(k + 1) % n], p)) return true;
    }
  }
  return false;
}

}  // namespace

Ring drop_straight_corners(std::span<const PlanPoint> ring, std::span<const PlanPoint> keep) {
  Ring out(ring.begin(), ring.end());
  if (out.size() < 4) return out;
  std::size_t k = 0;
  while (k < out.size() && out.size() >= 4) {
    const std::size_t n = out.size();
    // Adding n before taking 1 keeps the unsigned index from wrapping when k is 0. The neighbours
    // are read afresh each round, so after an erase the next corner is measured from the last one
    // kept.
    const PlanPoint a = out[(k + n - 1) % n];
    const PlanPoint p = out[k];
    const PlanPoint b = out[(k + 1) % n];
    if (straight_through(a, p, b) && std::ranges::find(keep, p) == keep.end()) {
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
      continue;  // the same place again, now holding the next corner
    }
    ++k;
  }
  return out;
}

std::vector<Ring> keys_of_holes(std::span<const Ring> holes) {
  std::vector<Ring> keys;
  keys.reserve(holes.size());
  for (const Ring& hole : holes) keys.push_back(key_of(hole));
  return keys;
}

std::vector<geom::Shape> pieces_of_new_holes(std::span<const Ring> holes,
                                             std::span<const geom::Shape> fillers) {
  std::vector<geom::Shape> out;
  for (const Ring& hole : holes) {
    const geom::Shape shape = geom::shape_from_outline(hole);
    if (fillers.empty()) {
      if (geom::shape_area(shape) != 0) out.push_back(shape);
      continue;
    }
    const auto pieces = geom::subtract_shapes(std::span(&shape, 1), fillers);
    if (!pieces) continue;
    for (const geom::Shape& piece : *pieces) {
      if (geom::shape_area(piece) != 0) out.push_back(piece);
    }
  }
  return out;
}

MergedHoles check_merged_holes(const geom::Shape& outline, std::span<const PlanRoom> rooms,
                               std::span<const geom::Shape> fillers) {
  std::vector<Ring> unmatched = keys_of_holes(outline.holes);
  std::vector<bool> taken(unmatched.size(), false);
  for (const PlanRoom& room : rooms) {
    for (const Ring& hole : room.holes) {
      const Ring key = key_of(hole);
      bool found = false;
      for (std::size_t k = 0; k < unmatched.size(); ++k) {
        // An outline hole can be claimed once, so two rooms with equal holes need two such holes
        // in the outline.
        if (!taken[k] && unmatched[k] == key) {
          taken[k] = true;
          found = true;
          break;
        }
      }
      if (!found) return HoleNotWhole{room.name};
    }
  }
  std::vector<Ring> fresh;
  for (std::size_t k = 0; k < outline.holes.size(); ++k) {
    // The keys keep the order of outline.holes, so k means the same hole in both. The ring itself
    // is passed on, because sorting has lost the order of the corners that a shape needs.
    if (!taken[k]) fresh.push_back(outline.holes[k]);
  }
  if (std::vector<geom::Shape> pieces = pieces_of_new_holes(fresh, fillers); !pieces.empty()) {
    return NewHoles{std::move(pieces)};
  }
  if (!outline.outline.empty()) {
    for (const PlanRoom& room : rooms) {
      for (const Ring& hole : room.holes) {
        if (hole.empty()) continue;
        // Tested both ways, since a corner of one ring can rest in the middle of the other's edge
        // while no corner of that other ring touches the first.
        if (corner_on_ring(hole, outline.outline) || corner_on_ring(outline.outline, hole)) {
          return HoleNotWhole{room.name};
        }
      }
    }
  }
  return HolesKept{};
}

}  // namespace rebuild
}  // namespace plyfold::plan
