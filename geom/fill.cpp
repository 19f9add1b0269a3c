#include "geom/fill.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "geom/box.hpp"

namespace plyfold::geom {

std::vector<Ring> shape_fill_pieces(const Shape& shape) {
  if (shape.holes.empty()) return {shape.outline};
  const auto box = shapes_bounds(std::span<const Shape>(&shape, 1));
  if (!box) return {};

  std::vector<units::Length> cuts{box->min_x, box->max_x};
  for (const Ring& hole : shape.holes) {
    for (const PlanPoint p : hole) cuts.push_back(p.x);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // One beyond the box, so the band's top and bottom never run along a wall.
  const units::Length y_low = base::saturating_sub(box->min_y, 1);
  const units::Length y_high = base::saturating_add(box->max_y, 1);

  std::vector<Ring> pieces;
  const Shape subject[] = {shape};
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const units::Length x0 = cuts[i];
    const units::Length x1 = cuts[i + 1];
    const Ring corners{{x0, y_low}, {x1, y_low}, {x1, y_high}, {x0, y_high}};
    const Shape band[] = {shape_from_outline(corners)};
    for (Shape& piece : intersect_shapes(subject, band)) {
      pieces.push_back(std::move(piece.outline));
    }
  }
  return pieces;
}

}  // namespace plyfold::geom
