#pragma once
// The exact predicates on plan points: the sign of a turn, a point in a
// segment's box or on the segment, two segments meeting, a point in a ring,
// and the doubled area under the solver's rule.
//
// Two rules meet the 128-bit ends, and each name says which it follows:
// - exact (no suffix): the answer is right for every 64-bit coordinate.
//   A difference of two coordinates needs 65 bits and a product of two such
//   differences up to 130, so the signs of the two sides of a cross product
//   are compared by magnitude in unsigned 128 bits instead of subtracting.
// - checked (`_checked`): every product and sum is held in signed 128 bits,
//   and the answer is "too big" where one would leave them. The solver
//   turns that into its refusal of a job too big to work out, and the job
//   files it has answered that way must keep answering so.
//
// Pure functions over values; they allocate nothing and never fail other
// than by the checked rule's "too big". Safe from any thread.
#include <cstdint>
#include <optional>
#include <span>

#include "base/int128.hpp"
#include "geom/point.hpp"

namespace plyfold::geom {

// The sign (-1, 0, 1) of a*b - c*d for factors each within ±(2^64 - 1),
// such as differences of two 64-bit coordinates. Exact.
int cross_sign(base::i128 a, base::i128 b, base::i128 c, base::i128 d);

// The sign of (b - a) x (c - a): 1 when c lies to the left of a→b (y up),
// -1 to the right, 0 on its line. Exact.
int turn_sign(PlanPoint a, PlanPoint b, PlanPoint c);

// The same sign under the checked rule: nothing when a product leaves
// 128 bits.
std::optional<int> turn_sign_checked(PlanPoint a, PlanPoint b, PlanPoint c);

// Whether p lies in the closed box spanned by a and b.
bool within_box(PlanPoint p, PlanPoint a, PlanPoint b);

// Whether p lies on the closed segment a-b: exactly on its line and inside
// its box, ends included. Exact.
bool point_on_segment(PlanPoint a, PlanPoint b, PlanPoint p);

// Whether the closed segments p1-p2 and q1-q2 share at least one point: a
// proper crossing, an end touching the other segment, or a collinear
// overlap. Exact.
bool segments_intersect(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2);

inline bool segments_intersect(std::int64_t p1x, std::int64_t p1y, std::int64_t p2x,
                               std::int64_t p2y, std::int64_t q1x, std::int64_t q1y,
                               std::int64_t q2x, std::int64_t q2y) {
  return segments_intersect(PlanPoint{p1x, p1y}, PlanPoint{p2x, p2y}, PlanPoint{q1x, q1y},
                            PlanPoint{q2x, q2y});
}

// What a checked test of two segments or two rings answers.
enum class Crossing : std::uint8_t { Apart, Meet, TooBig };

// segments_intersect under the checked rule.
Crossing segments_intersect_checked(PlanPoint p1, PlanPoint p2, PlanPoint q1, PlanPoint q2);

// Whether the point is inside the closed ring or on one of its edges
// (crossing-number parity, with every boundary point inside). An empty
// ring holds nothing. Exact.
bool point_in_ring(std::span<const PlanPoint> ring, PlanPoint point);

// The crossing-number parity alone: a point on an edge counts by the
// crossings like any other, so of two rings meeting along an edge through
// the point exactly one holds it. Exact.
bool ring_crossing_parity(std::span<const PlanPoint> ring, PlanPoint point);

// What a checked point-in-ring test answers.
enum class Inside : std::uint8_t { No, Yes, TooBig };

// Whether the point lies strictly inside the ring under the checked rule:
// a point exactly on a wall is not inside.
Inside point_strictly_inside_checked(PlanPoint point, std::span<const PlanPoint> ring);

// Twice the ring's signed area (positive counter-clockwise with y up) under
// the checked rule: nothing when the running sum leaves 128 bits. The
// exact, clamped sum is shoelace_sum in geom/shape.hpp.
std::optional<base::i128> doubled_area_checked(std::span<const PlanPoint> ring);

}  // namespace plyfold::geom
