#pragma once
// Rings and shapes with a settled turning order, their exact doubled areas,
// and the test for a ring that passes through one point twice.
//
// An outline always turns with a positive shoelace sum (counter-clockwise
// with y up) and a hole with a zero or negative one, so the boolean
// operations can treat any list of shapes with the positive fill rule.
#include <span>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"

namespace plyfold::geom {

// A closed polygon: the last point joins back to the first, which is not
// repeated. Any number of points, none included.
using Ring = std::vector<PlanPoint>;

struct Shape {
  Ring outline;
  std::vector<Ring> holes;

  friend bool operator==(const Shape&, const Shape&) = default;
};

// Twice the signed area of the ring, exact: each product of two
// coordinates is taken whole in 128 bits. Positive turns counter-clockwise
// with y up; fewer than three points give 0.
base::i128 shoelace_sum(std::span<const PlanPoint> ring);

// A copy of the points, reversed when the sign of its shoelace sum is not
// the one wanted. A sum of zero counts as not positive.
Ring orient_ring(std::span<const PlanPoint> points, bool want_positive);

Shape shape_from_outline(std::span<const PlanPoint> points);
Shape shape_with_holes(std::span<const PlanPoint> outline, std::span<const Ring> holes);

// The shape's own rings, outline first, then each hole; nothing is copied,
// so the views live only as long as the shape.
std::vector<std::span<const PlanPoint>> shape_contours(const Shape& shape);

// Doubled square sixteenths: |S(outline)| minus the sum of |S(hole)|, so it
// does not depend on how the rings turn. Not clamped: an empty outline
// gives minus the holes.
base::i128 shape_area(const Shape& shape);

// True when two points of the list are equal, wherever they stand: a ring
// that touches itself at a corner.
bool has_repeated_points(std::span<const PlanPoint> points);

}  // namespace plyfold::geom
