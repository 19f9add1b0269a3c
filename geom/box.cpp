#include "geom/box.hpp"

#include <algorithm>

namespace plyfold::geom {

namespace {

void widen(std::optional<PlanBox>& box, std::span<const PlanPoint> ring) {
  for (const PlanPoint p : ring) {
    if (!box) {
      box = PlanBox{p.x, p.y, p.x, p.y};
      continue;
    }
    box->min_x = std::min(box->min_x, p.x);
    box->min_y = std::min(box->min_y, p.y);
    box->max_x = std::max(box->max_x, p.x);
    box->max_y = std::max(box->max_y, p.y);
  }
}

}  // namespace

std::optional<PlanBox> shapes_bounds(std::span<const Shape> shapes) {
  std::optional<PlanBox> box;
  for (const Shape& shape : shapes) {
    for (const auto ring : shape_contours(shape)) widen(box, ring);
  }
  return box;
}

}  // namespace plyfold::geom
