#pragma once
// Axis-parallel bounding boxes of shapes.
#include <optional>
#include <span>

#include "geom/shape.hpp"
#include "units/length.hpp"

namespace plyfold::geom {

// Inclusive bounds: the smallest box that holds every point given.
struct PlanBox {
  units::Length min_x = 0;
  units::Length min_y = 0;
  units::Length max_x = 0;
  units::Length max_y = 0;

  friend constexpr bool operator==(const PlanBox&, const PlanBox&) = default;
};

// The box of every outline and hole point of every shape. A list without
// any point has no box at all, never a box of zeros.
std::optional<PlanBox> shapes_bounds(std::span<const Shape> shapes);

// Grows the box to hold the point; with no box yet, the box is the point.
void widen_box(std::optional<PlanBox>& box, PlanPoint p);
void widen_box(std::optional<PlanBox>& box, std::span<const PlanPoint> points);

}  // namespace plyfold::geom
