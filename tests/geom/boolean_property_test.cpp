// Seeded random rooms checked against the inclusion-exclusion identity
// area(A u B) + area(A n B) = area(A) + area(B), and every answer against
// the turning rule and the rule that no point sits on the line through its
// neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geom/boolean.hpp"
#include "geom_test_util.hpp"

namespace plyfold::geom {
namespace {

using base::i128;
using testing_util::rect;
using testing_util::total_area;
using Shapes = std::vector<Shape>;

i128 cross(PlanPoint o, PlanPoint a, PlanPoint b) {
  return static_cast<i128>(a.x - o.x) * (b.y - o.y) - static_cast<i128>(a.y - o.y) * (b.x - o.x);
}

void expect_well_formed(const Shapes& shapes) {
  for (const Shape& shape : shapes) {
    EXPECT_GT(shoelace_sum(shape.outline), 0);
    for (const Ring& hole : shape.holes) EXPECT_LE(shoelace_sum(hole), 0);
    for (const auto ring : shape_contours(shape)) {
      ASSERT_GE(ring.size(), 3u);
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NE(cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]), 0)
            << "point " << i << " lies on the line through its neighbours";
      }
    }
  }
}

// How far rounding crossings to the grid can move the doubled area: each
// corner moves by at most half a unit in x and y, which changes the doubled
// area by at most half the spread of its two neighbours; twice that, to be
// safe.
i128 rounding_bound(const Shapes& shapes) {
  i128 bound = 0;
  for (const Shape& shape : shapes) {
    for (const auto ring : shape_contours(shape)) {
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) {
        const PlanPoint prev = ring[(i + n - 1) % n];
        const PlanPoint next = ring[(i + 1) % n];
        bound += std::abs(next.x - prev.x) + std::abs(next.y - prev.y);
      }
    }
  }
  return bound;
}

Shapes concat(const Shapes& a, const Shapes& b) {
  Shapes all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// Up to three rectangles, sometimes with a notch or hole cut out.
Shapes axis_room(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> coord(0, 200);
  std::uniform_int_distribution<int> count(1, 3);
  Shapes parts;
  const int n = count(rng);
  for (int i = 0; i < n; ++i) {
    int x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
    if (x0 == x1) ++x1;
    if (y0 == y1) ++y1;
    parts.push_back(rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)));
  }
  Shapes room = union_shapes(parts).value();
  if (std::uniform_int_distribution<int>(0, 1)(rng) == 1) {
    const int x = coord(rng), y = coord(rng);
    room = subtract_shapes(room, Shapes{rect(x, y, x + 20, y + 30)}).value();
  }
  return room;
}

Ring convex_hull(std::vector<PlanPoint> points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  Ring hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

// One or two convex pieces with slanted walls, united.
Shapes slanted_room(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> coord(0, 1000);
  std::uniform_int_distribution<int> count(3, 6);
  Shapes parts;
  const int pieces = std::uniform_int_distribution<int>(1, 2)(rng);
  for (int p = 0; p < pieces; ++p) {
    std::vector<PlanPoint> points;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) points.push_back({coord(rng), coord(rng)});
    parts.push_back(shape_from_outline(convex_hull(points)));
  }
  return union_shapes(parts).value();
}

TEST(BooleanProperty, AxisParallelRoomsKeepTheIdentityExactly) {
  std::mt19937_64 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    const Shapes a = axis_room(rng);
    const Shapes b = axis_room(rng);
    const Shapes both = union_shapes(concat(a, b)).value();
    const Shapes common = intersect_shapes(a, b).value();
    const Shapes a_only = subtract_shapes(a, b).value();
    for (const Shapes* r : {&a, &b, &both, &common, &a_only}) expect_well_formed(*r);
    ASSERT_EQ(total_area(both) + total_area(common), total_area(a) + total_area(b))
        << "round " << round;
    ASSERT_EQ(total_area(a_only) + total_area(common), total_area(a)) << "round " << round;
  }
}

TEST(BooleanProperty, SlantedRoomsKeepTheIdentityWithinRounding) {
  std::mt19937_64 rng(7177);
  for (int round = 0; round < 300; ++round) {
    const Shapes a = slanted_room(rng);
    const Shapes b = slanted_room(rng);
    const Shapes both = union_shapes(concat(a, b)).value();
    const Shapes common = intersect_shapes(a, b).value();
    for (const Shapes* r : {&a, &b, &both, &common}) expect_well_formed(*r);
    const i128 gap = total_area(both) + total_area(common) - total_area(a) - total_area(b);
    const i128 bound = rounding_bound(both) + rounding_bound(common);
    ASSERT_LE(gap < 0 ? -gap : gap, bound) << "round " << round;
  }
}

}  // namespace
}  // namespace plyfold::geom
