#pragma once
// The integer geometry of wall bands: the unit normal of every ring edge,
// the ring's corners moved out by a band's width (mitred, or bevelled where
// the ring turns back sharply), wall pieces moved the same way, and which
// edge of a room's outline carries a door or a window.
//
// Unit normals are in 1/65536 units; moving a length d along a normal n
// adds d × n / 65536 to each coordinate, truncated toward zero, the sum
// saturating. Everything is exact integer arithmetic with 128-bit
// products. Pure functions; no state.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/exact_edge.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

inline constexpr std::int64_t normal_unit = 65'536;

// The floor of the square root of a 128-bit value: r² ≤ value < (r + 1)².
std::uint64_t isqrt_wide(base::u128 value);

// p moved by d along the unit normal n.
geom::PlanPoint move_along_normal(geom::PlanPoint p, units::Length d, PlanVector n);

// The unit normals of edges first … end - 1 of a ring (edge k runs from
// corner k to corner k + 1, the last back to the first). For a ring that
// turns positive (counter-clockwise with y up) the normal of (dx, dy) is
// (dy, -dx), else (-dy, dx): either way it points out of the ring. A
// zero-length edge has the normal (0, 0).
std::vector<PlanVector> edge_unit_normals(std::span<const geom::PlanPoint> ring,
                                          std::size_t first_edge, std::size_t end_edge,
                                          bool positive);

// A ring with the flag that turns its normals inward (a cut-out's walls lie
// inside the cut-out, away from the floor).
struct NormalRing {
  std::span<const geom::PlanPoint> corners;
  bool inward = false;
};

// One normal per edge of the ring, pointing out of it (into it when
// `inward`); the ring's turning order is read from its cross sum.
std::vector<PlanVector> ring_edge_normals(std::span<const geom::PlanPoint> ring, bool inward);
// Appends one normal list per ring, in ring order.
void ring_edge_normals(std::span<const NormalRing> rings,
                       std::vector<std::vector<PlanVector>>& normals);

// Corners first … end - 1 of the ring moved out by d. With nP the normal
// of the edge into corner i and nC of the edge out of it, S = 2^32 + nP·nC:
// where 5 × S < 2^32 (the ring turns back by more than about 143 degrees)
// the corner moves by nC alone, d × nC / 65536; otherwise to the mitre
// point, (nP + nC) × d × 65536 / S. A corner without a normal of its own
// takes (0, 0).
std::vector<geom::PlanPoint> offset_ring_corners(std::span<const geom::PlanPoint> corners,
                                                 std::span<const PlanVector> normals,
                                                 units::Length d, std::size_t first_corner,
                                                 std::size_t end_corner);

// A stretch of wall on edge `wall` of a ring: a door's or a window's gap.
struct WallPiece {
  geom::PlanPoint start;
  std::size_t wall = 0;
  geom::PlanPoint end;

  friend bool operator==(const WallPiece&, const WallPiece&) = default;
};

// One ring's normals with the pieces on its edges.
struct PieceRing {
  std::span<const PlanVector> normals;
  std::span<const WallPiece> pieces;
};

// Every piece moved by d along its edge's normal, ring by ring, then the
// trailing pieces. A piece whose edge has no normal in its list is left
// out.
std::vector<Segment> shifted_wall_pieces(std::span<const PieceRing> rings,
                                         const PieceRing& trailing, units::Length d);

// Which edge of the outline carries a door's or a window's wall segment:
// first an edge whose ends are the segment's (either way round), then an
// edge on whose line and within whose box both ends of the segment lie,
// then one that holds the two ends of the gap the same way. Exact.
std::optional<std::size_t> edge_of_ring_for_segment(std::span<const geom::PlanPoint> outline,
                                                    PointPair wall, PointPair ends);

// The gap of every placed door (one whose span is set), then of every
// window, on the edge of the outline that carries it; one that no edge
// carries gives no piece.
std::vector<WallPiece> opening_pieces(std::span<const PlanDoor> doors,
                                      std::span<const PlacedSpan> windows,
                                      std::span<const geom::PlanPoint> outline);

// One ring edge with the ring's index and the edge's normal.
struct EdgeWithNormal {
  geom::PlanPoint a;
  geom::PlanPoint b;
  std::size_t ring = 0;
  PlanVector normal;

  friend bool operator==(const EdgeWithNormal&, const EdgeWithNormal&) = default;
};

// Every edge of every ring with its normal (rings[i] with normals[i]), ring
// by ring; an edge without a normal in its list takes (0, 0).
std::vector<EdgeWithNormal> ring_edges_with_normals(
    std::span<const NormalRing> rings, std::span<const std::vector<PlanVector>> normals);

// The edges from corner i to corner i + 1 (the last to the first) for i
// from first up to end, within the ring.
std::vector<Segment> ring_edges(std::span<const geom::PlanPoint> ring, std::size_t first,
                                std::size_t end);

}  // namespace basics
}  // namespace plyfold::plan::draw
