#pragma once
// Intersection, union and difference of lists of shapes.
//
// A list stands for the points around which the winding counts of all its
// rings sum to more than zero: overlapping shapes of one list count as
// their union, and a hole that another shape of the list covers is filled.
// Every result shape turns as shape_from_outline and shape_with_holes make
// them, has no point on the straight line through its neighbours, and keeps
// the library's order of pieces; crossings off the grid land on a grid
// point near them. The inputs are never changed.
//
// The one failure is size: shapes that together span more than about 2^63
// sixteenths across or down are beyond the clipping library, and the answer
// says so rather than clip something else.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "geom/shape.hpp"

namespace plyfold::geom {

enum class BooleanFailure : std::uint8_t { TooBig };

using BooleanAnswer = std::expected<std::vector<Shape>, BooleanFailure>;

BooleanAnswer intersect_shapes(std::span<const Shape> subject, std::span<const Shape> clip);
BooleanAnswer union_shapes(std::span<const Shape> shapes);
BooleanAnswer subtract_shapes(std::span<const Shape> subject, std::span<const Shape> clip);

// Every shape's outline and then its holes, in order, each copied as it
// stands.
std::vector<Ring> flatten_shapes(std::span<const Shape> shapes);

// The first ring becomes the outline (turned positive), every further ring
// a hole (turned zero or negative), in order; no ring gives no shape.
std::optional<Shape> shape_from_polygon(std::span<const Ring> rings);

}  // namespace plyfold::geom
