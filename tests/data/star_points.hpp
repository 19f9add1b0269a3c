#pragma once
// Rings of many corners made by small generators: a star whose every wall
// crosses most others, a round ring that crosses nowhere, and a square
// spiral whose walls nest along both axes. Corners are rounded to whole
// sixteenths.
#include <algorithm>
#include <cmath>
#include <cstddef>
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

// A room shaped as a corridor wound into a square spiral, about n corners
// (n rounded down to an even count, at least 4): the corridor's middle runs
// east, north, west and south by turns, each pair of runs one step longer
// than the last, so that neighbouring arms lie a step (4", 64) apart; the
// corridor is half a step wide. No wall crosses another, and every wall's
// range along x and along y holds the ranges of the walls wound inside it.
inline std::vector<geom::PlanPoint> spiral_points(std::int64_t n, std::int64_t step = 64) {
  const std::int64_t runs = std::max<std::int64_t>(n / 2 - 1, 1);
  const std::int64_t half = step / 4;
  // East, north, west, south, and the left of each.
  constexpr std::int64_t dx[4] = {1, 0, -1, 0};
  constexpr std::int64_t dy[4] = {0, 1, 0, -1};
  std::vector<geom::PlanPoint> middle{{0, 0}};
  for (std::int64_t k = 0; k < runs; ++k) {
    const std::int64_t length = (k / 2 + 1) * step;
    const geom::PlanPoint at = middle.back();
    middle.push_back({at.x + dx[k % 4] * length, at.y + dy[k % 4] * length});
  }
  // The corridor's sides at each corner of its middle lie half its width
  // out along the left normals of the runs in and out (one run at either
  // end).
  const auto left_of = [&](std::int64_t run) {
    return geom::PlanPoint{-dy[run % 4] * half, dx[run % 4] * half};
  };
  std::vector<geom::PlanPoint> left, right;
  for (std::int64_t i = 0; i <= runs; ++i) {
    const geom::PlanPoint in = left_of(i == 0 ? 0 : i - 1);
    const geom::PlanPoint out = left_of(i == runs ? runs - 1 : i);
    const geom::PlanPoint offset = i == 0      ? out
                                   : i == runs ? in
                                               : geom::PlanPoint{in.x + out.x, in.y + out.y};
    const geom::PlanPoint m = middle[static_cast<std::size_t>(i)];
    left.push_back({m.x + offset.x, m.y + offset.y});
    right.push_back({m.x - offset.x, m.y - offset.y});
  }
  std::vector<geom::PlanPoint> out(right.begin(), right.end());
  out.insert(out.end(), left.rbegin(), left.rend());
  return out;
}

}  // namespace plyfold::test_data
