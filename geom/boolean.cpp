/*
 * The three operations share one path: both lists are flattened to plain rings, clipped, and each
 * answer polygon is rebuilt as a shape. Nothing marks a ring as a hole on the way in; only its
 * turning direction tells, so outlines must arrive positive and holes negative.
 */
#include "geom/boolean.hpp"

#include "geom/clip_adapter.hpp"

namespace plyfold::geom {

namespace {

BooleanAnswer run(ClipOp op, std::span<const Shape> subject, std::span<const Shape> clip) {
  const std::vector<Ring> subject_rings = flatten_shapes(subject);
  const std::vector<Ring> clip_rings = flatten_shapes(clip);
  const auto polygons = clip_polygons(op, subject_rings, clip_rings);
  // Only input too wide or tall ends here; a clip the library gives up on comes back as an empty
  // list.
  if (!polygons) return std::unexpected(BooleanFailure::TooBig);
  std::vector<Shape> shapes;
  for (const Polygon& polygon : *polygons) {
    if (auto shape = shape_from_polygon(polygon)) shapes.push_back(std::move(*shape));
  }
  return shapes;
}

}  // namespace

BooleanAnswer intersect_shapes(std::span<const Shape> subject, std::span<const Shape> clip) {
  return run(ClipOp::intersection, subject, clip);
}

BooleanAnswer union_shapes(std::span<const Shape> shapes) {
  // With no clip rings, the subject rings merge among themselves.
  return run(ClipOp::union_of, shapes, {});
}

BooleanAnswer subtract_shapes(std::span<const Shape> subject, std::span<const Shape> clip) {
  return run(ClipOp::difference, subject, clip);
}

std::vector<Ring> flatten_shapes(std::span<const Shape> shapes) {
  std::vector<Ring> rings;
  for (const Shape& shape : shapes) {
    for (const auto ring : shape_contours(shape)) rings.emplace_back(ring.begin(), ring.end());
  }
  return rings;
}

std::optional<Shape> shape_from_polygon(std::span<const Ring> rings) {
  if (rings.empty()) return std::nullopt;
  return shape_with_holes(rings.front(), rings.subspan(1));
}

}  // namespace plyfold::geom
