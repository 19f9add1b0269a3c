/*
 * Works out where the faces of wall bands lie, by moving ring corners and wall gaps along integer
 * edge normals. Normals come first: ring_edge_normals builds one per edge from the ring's turning
 * order, and offset_ring_corners and shifted_wall_pieces look them up by edge index.
 * opening_pieces finds the edge that carries each door or window gap, and that index must refer to
 * the same ring as the normals it is later used with.
 */
#include "plan/draw/basics/wall_offsets.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

// 65536 squared, the dot product of a full-length normal with itself.
constexpr i128 two_32 = i128{1} << 32;

i128 held(std::optional<i128> v, bool negative) {
  if (v) return *v;
  return negative ? base::i128_min : base::i128_max;
}

// a × b and a + b held at the 128-bit ends, for normals a caller may have
// made up; real normals are far inside.
i128 mul_held(i128 a, i128 b) { return held(base::checked_mul128(a, b), (a < 0) != (b < 0)); }
i128 add_held(i128 a, i128 b) { return held(base::checked_add128(a, b), b < 0); }

i128 dot(PlanVector u, PlanVector v) { return add_held(mul_held(u.x, v.x), mul_held(u.y, v.y)); }

// A missing normal reads as (0, 0), so offset_ring_corners leaves a corner in place when both its
// edges lack one.
PlanVector normal_at(std::span<const PlanVector> normals, std::size_t i) {
  return i < normals.size() ? normals[i] : PlanVector{};
}

// p lies on the closed segment a-b: a point-long segment meets it.
bool on_edge(PlanPoint a, PlanPoint b, PlanPoint p) { return segments_intersect(p, p, a, b); }

}  // namespace

std::uint64_t isqrt_wide(u128 value) { return base::isqrt_floor(value); }

PlanPoint move_along_normal(PlanPoint p, units::Length d, PlanVector n) {
  // Truncation toward zero treats both signs alike: d = 96 along a part of 46340 moves 67, and
  // along -46340 moves -67.
  const auto part = [&](std::int64_t c) {
    return base::saturate_to_i64(base::div_trunc(mul_held(d, c), i128{normal_unit}));
  };
  return {base::saturating_add(p.x, part(n.x)), base::saturating_add(p.y, part(n.y))};
}

std::vector<PlanVector> edge_unit_normals(std::span<const PlanPoint> ring, std::size_t first_edge,
                                          std::size_t end_edge, bool positive) {
  const std::size_t n = ring.size();
  std::vector<PlanVector> normals;
  for (std::size_t k = first_edge; k < std::min(end_edge, n); ++k) {
    const PlanVector d = held_difference(ring[k], ring[(k + 1) % n]);
    const std::int64_t minus_dx = base::saturating_sub(0, d.x);
    const std::int64_t minus_dy = base::saturating_sub(0, d.y);
    // A quarter turn of the edge, to the side that faces out for the given turning order. For an
    // edge (300, 400) in a positive ring raw is (400, -300), its length 500 and the normal (52428,
    // -39321).
    const PlanVector raw = positive ? PlanVector{d.y, minus_dx} : PlanVector{minus_dy, d.x};
    const i128 length = static_cast<i128>(isqrt_wide(squared_length(raw)));
    if (length == 0) {
      // A zero-length edge still takes a place in the list, which avoids a division by zero and
      // keeps later normals lined up with their edges.
      normals.push_back({0, 0});
      continue;
    }
    const auto unit = [&](std::int64_t c) {
      return base::saturate_to_i64(base::div_trunc(static_cast<i128>(c) * normal_unit, length));
    };
    normals.push_back({unit(raw.x), unit(raw.y)});
  }
  return normals;
}

std::vector<PlanVector> ring_edge_normals(std::span<const PlanPoint> ring, bool inward) {
  // A ring whose cross sum is zero, such as one folded flat, counts as turning negative.
  std::vector<PlanVector> normals =
      edge_unit_normals(ring, 0, ring.size(), ring_cross_sum(ring, 0) > 0);
  if (inward) {
    for (PlanVector& v : normals) v = {base::saturating_sub(0, v.x), base::saturating_sub(0, v.y)};
  }
  return normals;
}

// Existing entries in normals stay, so the list must start empty for normals[i] to belong to
// rings[i], as ring_edges_with_normals expects.
void ring_edge_normals(std::span<const NormalRing> rings,
                       std::vector<std::vector<PlanVector>>& normals) {
  for (const NormalRing& ring : rings)
    normals.push_back(ring_edge_normals(ring.corners, ring.inward));
}

std::vector<PlanPoint> offset_ring_corners(std::span<const PlanPoint> corners,
                                           std::span<const PlanVector> normals, units::Length d,
                                           std::size_t first_corner, std::size_t end_corner) {
  const std::size_t n = corners.size();
  std::vector<PlanPoint> moved;
  for (std::size_t i = first_corner; i < std::min(end_corner, n); ++i) {
    // Adding n first keeps the unsigned index from wrapping below zero at corner 0.
    const PlanVector before = normal_at(normals, (i + n - 1) % n);
    const PlanVector after = normal_at(normals, i);
    const i128 s = add_held(two_32, dot(before, after));
    // As the ring nears a full turn back, s nears zero and the mitre point would run far away.
    // This branch also takes any s at or below zero, so the division further down is never by
    // zero.
    if (mul_held(s, 5) < two_32) {
      moved.push_back(move_along_normal(corners[i], d, after));
      continue;
    }
    const auto part = [&](std::int64_t u, std::int64_t v) {
      const i128 sum = base::saturating_add(u, v);
      // For a square corner with normals (0, -65536) and (65536, 0) the dot product is 0 and s is
      // 2^32, so the parts are d and -d: the corner moves by d along each axis.
      const i128 top = mul_held(mul_held(sum, d), normal_unit);
      return base::saturate_to_i64(base::div_trunc(top, s));
    };
    moved.push_back({base::saturating_add(corners[i].x, part(before.x, after.x)),
                     base::saturating_add(corners[i].y, part(before.y, after.y))});
  }
  return moved;
}

std::vector<Segment> shifted_wall_pieces(std::span<const PieceRing> rings,
                                         const PieceRing& trailing, units::Length d) {
  std::vector<Segment> moved;
  const auto shift = [&](const PieceRing& ring) {
    for (const WallPiece& piece : ring.pieces) {
      if (piece.wall >= ring.normals.size()) continue;
      const PlanVector n = ring.normals[piece.wall];
      moved.push_back({move_along_normal(piece.start, d, n), move_along_normal(piece.end, d, n)});
    }
  };
  for (const PieceRing& ring : rings) shift(ring);
  shift(trailing);
  return moved;
}

std::optional<std::size_t> edge_of_ring_for_segment(std::span<const PlanPoint> outline,
                                                    PointPair wall, PointPair ends) {
  const std::size_t n = outline.size();
  const auto edge = [&](std::size_t i) { return Segment{outline[i], outline[(i + 1) % n]}; };
  // Each test runs over the whole outline before the next, looser one starts, so an exact match on
  // a late edge wins over a partial one on an early edge.
  for (std::size_t i = 0; i < n; ++i) {
    const Segment e = edge(i);
    if ((e.a == wall.start && e.b == wall.end) || (e.a == wall.end && e.b == wall.start)) return i;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Segment e = edge(i);
    if (on_edge(e.a, e.b, wall.start) && on_edge(e.a, e.b, wall.end)) return i;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Segment e = edge(i);
    if (on_edge(e.a, e.b, ends.start) && on_edge(e.a, e.b, ends.end)) return i;
  }
  return std::nullopt;
}

std::vector<WallPiece> opening_pieces(std::span<const PlanDoor> doors,
                                      std::span<const PlacedSpan> windows,
                                      std::span<const PlanPoint> outline) {
  std::vector<WallPiece> pieces;
  for (const PlanDoor& door : doors) {
    if (!door.span) continue;
    if (const auto k =
            edge_of_ring_for_segment(outline, {door.wall_start, door.wall_end}, *door.span)) {
      pieces.push_back({door.span->start, *k, door.span->end});
    }
  }
  for (const PlacedSpan& window : windows) {
    const PointPair ends{window.start, window.end};
    if (const auto k =
            edge_of_ring_for_segment(outline, {window.wall_start, window.wall_end}, ends)) {
      pieces.push_back({window.start, *k, window.end});
    }
  }
  return pieces;
}

std::vector<EdgeWithNormal> ring_edges_with_normals(
    std::span<const NormalRing> rings, std::span<const std::vector<PlanVector>> normals) {
  std::vector<EdgeWithNormal> edges;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const std::span<const PlanPoint> corners = rings[r].corners;
    // A ring past the end of normals gets an empty list here, so its edges are still returned,
    // with (0, 0) as their normal.
    const std::span<const PlanVector> ring_normals = r < normals.size()
                                                         ? std::span<const PlanVector>(normals[r])
                                                         : std::span<const PlanVector>();
    for (std::size_t k = 0; k < corners.size(); ++k) {
      edges.push_back(
          {corners[k], corners[(k + 1) % corners.size()], r, normal_at(ring_normals, k)});
    }
  }
  return edges;
}

std::vector<Segment> ring_edges(std::span<const PlanPoint> ring, std::size_t first,
                                std::size_t end) {
  std::vector<Segment> edges;
  for (std::size_t i = first; i < std::min(end, ring.size()); ++i) {
    edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
  }
  return edges;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
