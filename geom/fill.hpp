#pragma once
// Hole-free pieces of a shape, for painters that fill only simple polygons.
#include <vector>

#include "geom/shape.hpp"

namespace plyfold::geom {

// A shape without holes is its outline as stored. Otherwise the shape is
// cut into vertical bands at the x of every hole corner, so no piece can
// keep a hole; each piece turns positive and together they cover exactly
// the shape.
std::vector<Ring> shape_fill_pieces(const Shape& shape);

}  // namespace plyfold::geom
