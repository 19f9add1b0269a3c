/*
 * Fills an outline by repeatedly cutting off a corner whose triangle holds no other corner,
 * working on a shrinking list of indices into the given points. The sign of the area makes one
 * turn test serve both windings. Each pass cuts an ear, drops a flat corner or gives up, so the
 * loop ends. Three remaining corners become the last triangle untested.
 */
#include "app/canvas/painters/ear_clip.hpp"

#include <cmath>

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

bool same_spot(FloatPoint a, FloatPoint b) { return a.x == b.x && a.y == b.y; }

// The turn of p against the edge from a to b, in the outline's sense.
float side(FloatPoint a, FloatPoint b, FloatPoint p, float sign) {
  return ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) * sign;
}

}  // namespace

std::vector<Triangle> ear_clip_triangles(std::span<const FloatPoint> points) {
  const std::size_t n = points.size();
  std::vector<Triangle> out;
  if (n < 3) return out;
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const FloatPoint a = points[i];
    const FloatPoint b = points[(i + 1) % n];
    area += a.x * b.y - a.y * b.x;
  }
  // A zero area counts as positive, one that is not a number as negative.
  const float sign = (area < 0 || std::isnan(area)) ? -1.0f : 1.0f;

  std::vector<std::size_t> list(n);
  for (std::size_t i = 0; i < n; ++i) list[i] = i;
  out.reserve(n - 2);

  const auto at = [&](std::size_t j) { return points[list[j]]; };
  // The square (0,0), (1,0), (1,1), (0,1) first gives {3, 0, 1}, then the remaining {1, 2, 3}.
  while (list.size() >= 4) {
    const std::size_t m = list.size();
    bool cut = false;
    for (std::size_t j = 0; j < m && !cut; ++j) {
      const std::size_t prev = (j + m - 1) % m;
      const std::size_t next = (j + 1) % m;
      const FloatPoint a = at(prev), b = at(j), c = at(next);
      // A turn that is not a number does not reject the corner.
      if (side(a, b, c, sign) <= 0) continue;
      bool blocked = false;
      for (std::size_t k = 0; k < m && !blocked; ++k) {
        if (k == prev || k == j || k == next) continue;
        const FloatPoint p = at(k);
        // A doubled point lying on one of the ear's own corners must not block it; other points on
        // its edges do.
        if (same_spot(p, a) || same_spot(p, b) || same_spot(p, c)) continue;
        blocked = side(a, b, p, sign) >= 0 && side(b, c, p, sign) >= 0 && side(c, a, p, sign) >= 0;
      }
      if (blocked) continue;
      out.push_back({list[prev], list[j], list[next]});
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
      cut = true;
    }
    if (cut) continue;
    // No ear: drop the first straight or doubled corner, or give up.
    bool dropped = false;
    for (std::size_t j = 0; j < m && !dropped; ++j) {
      const FloatPoint a = at((j + m - 1) % m), b = at(j), c = at((j + 1) % m);
      // Covers doubled neighbours too, whose turn is also zero; the triangle dropped has no area.
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
        dropped = true;
      }
    }
    if (!dropped) return out;
  }
  out.push_back({list[0], list[1], list[2]});
  return out;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
