#pragma once
// Exact tests on rings of plan points shared by the measured and drawn
// room solvers: walls of one ring that cross, touch or fold back; whether
// two walls meet; whether two rings share floor. Rooms and closets share
// walls and corners all the time, so touching never counts as sharing
// floor. Nothing here builds an intersection or rounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "geom/predicates.hpp"

namespace plyfold::solve {

// Two walls of a ring named by their corners: (a, a + 1, b, b + 1), the
// last taken modulo the corner count.
using WallPair = std::array<std::size_t, 4>;

// The most pairs ring_crossings lists for one ring. A room drawn across
// itself a thousand times says no more with every pair named, and listing
// them all costs the square of its corners.
inline constexpr std::size_t ring_crossings_max = 8;

// The pairs of walls that touch where they should not: neighbours that
// fold back along each other, and walls without a shared corner that have
// any point in common. The search stops at the ring_crossings_max-th pair
// it finds; the pairs found are listed by first wall, then second, so a
// ring with no more than that many lists every one. Nothing when a product
// leaves 128 bits for a pair of walls that are tried.
//
// Only walls whose boxes overlap are tried, swept along x or y, whichever
// leaves fewer pairs of walls sharing a range, each wall against the open
// walls before it in the order they opened. The open walls are kept by
// their ranges across the sweep (OpenRanges), so however the walls' ranges
// nest (a spiral's) the work is n log n for n walls plus the pairs so
// tried, which for rooms is a few per wall.
std::optional<std::vector<WallPair>> ring_crossings(std::span<const geom::PlanPoint> ring);

// Whether the closed walls p1-p2 and q1-q2 have a point in common, ends
// and stretches along one line included; TooBig when a product leaves 128
// bits.
geom::Crossing segments_touch(geom::PlanPoint p1, geom::PlanPoint p2, geom::PlanPoint q1,
                              geom::PlanPoint q2);

// Whether the two rings cover some floor in common: Meet when they do
// (also when both are the same outline), TooBig when a product leaves
// 128 bits. Walls are tested under geom's checked rule.
//
// By rings_overlap_swept when the two rings have more than
// overlap_pairs_swept_from pairs of edges and lie within the sweep bound
// (within_sweep_bound), by rings_overlap_pairwise otherwise: the same
// answer either way.
geom::Crossing rings_overlap(std::span<const geom::PlanPoint> a,
                             std::span<const geom::PlanPoint> b);

// Up to this many pairs of edges (the product of the corner counts) edge
// by edge is quicker: two rings of 32 corners or so.
inline constexpr std::uint64_t overlap_pairs_swept_from = 2048;

// The answer step by step: every edge against every
// edge, then every edge against every corner and every piece against every
// edge, in order, the first product to leave 128 bits ending the search.
// Its work grows with the product of the corner counts.
geom::Crossing rings_overlap_pairwise(std::span<const geom::PlanPoint> a,
                                      std::span<const geom::PlanPoint> b);

// The same answer by sweeps, for rings within the sweep bound, where no
// product leaves 128 bits (beyond it only the pairwise order gives the answer): the
// edges that may cross properly are those whose boxes overlap, the corners
// that split an edge lie in its box, and the rings' windings about all the
// pieces' middles are worked out at once (windings, solve/sweep.hpp).
// O(n log n) for n corners of both, plus the pairs of edges whose boxes
// overlap and of a corner and an edge box holding it.
geom::Crossing rings_overlap_swept(std::span<const geom::PlanPoint> a,
                                   std::span<const geom::PlanPoint> b);

}  // namespace plyfold::solve
