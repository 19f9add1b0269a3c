/*
 * Grows a bounding box point by point from no box, so input without points leaves none.
 */
#include "geom/box.hpp"

#include <algorithm>

namespace plyfold::geom {

void widen_box(std::optional<PlanBox>& box, PlanPoint p) {
  if (!box) {
    // The first point sets all four bounds; starting from zeros would pull in the origin, and
    // (5,5) with (8,9) would give 0 to 8 across instead of 5 to 8.
    box = PlanBox{p.x, p.y, p.x, p.y};
    return;
  }
  box->min_x = std::min(box->min_x, p.x);
  box->min_y = std::min(box->min_y, p.y);
  box->max_x = std::max(box->max_x, p.x);
  box->max_y = std::max(box->max_y, p.y);
}

void widen_box(std::optional<PlanBox>& box, std::span<const PlanPoint> points) {
  for (const PlanPoint p : points) widen_box(box, p);
}

std::optional<PlanBox> shapes_bounds(std::span<const Shape> shapes) {
  std::optional<PlanBox> box;
  for (const Shape& shape : shapes) {
    for (const auto ring : shape_contours(shape)) widen_box(box, ring);
  }
  return box;
}

}  // namespace plyfold::geom
