#pragma once
// Rings of many corners made by small generators: a star whose every wall
// crosses most others, and a round ring that crosses nowhere. Corners are
// rounded to whole sixteenths.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "geom/point.hpp"

namespace plyfold::test_data {

// The n corners of the star {n / (n/2 - 1)} on a circle of the radius:
// corner i stands at the angle 2 pi i (n/2 - 1) / n, so every wall runs
// nearly across the circle and crosses about n - 3 others. For n a
// multiple of 4 (n/2 - 1 odd and prime to n) the walls visit every point.
inline std::vector<geom::PlanPoint> star_points(std::int64_t n, std::int64_t radius = 19'200) {
  std::vector<geom::PlanPoint> out;
  const double step =
      2 * std::numbers::pi * static_cast<double>(n / 2 - 1) / static_cast<double>(n);
  for (std::int64_t i = 0; i < n; ++i) {
    const double angle = step * static_cast<double>(i);
    out.push_back({std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))});
  }
  return out;
}

// The n corners of a round room: no wall crosses another.
inline std::vector<geom::PlanPoint> round_points(std::int64_t n, std::int64_t radius = 19'200) {
  std::vector<geom::PlanPoint> out;
  for (std::int64_t i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
    out.push_back({std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))});
  }
  return out;
}

}  // namespace plyfold::test_data
