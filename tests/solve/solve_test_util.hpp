#pragma once
// Small builders the solver's tests share: the ends of the coordinate
// range, a box of plan points, and plan points as the texts a drawn room
// keeps them in.
#include <cstdint>
#include <limits>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "units/length.hpp"

namespace plyfold::solve::test_util {

inline constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
inline constexpr auto min64 = std::numeric_limits<std::int64_t>::min();
inline constexpr units::Length kMax = std::numeric_limits<units::Length>::max();

inline std::vector<geom::PlanPoint> box(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                        std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline std::vector<job::TextPoint> texts(const std::vector<geom::PlanPoint>& points) {
  std::vector<job::TextPoint> out;
  for (const geom::PlanPoint& p : points)
    out.push_back({units::length_text(p.x), units::length_text(p.y)});
  return out;
}

}  // namespace plyfold::solve::test_util
