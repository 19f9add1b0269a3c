/*
 * Sorts points by squared lengths and tests whether a box fits at a spot in a polygon. The fit
 * test checks one box at three margins: corners inside the polygon, no edge near, no box to avoid
 * near. The edge check is needed besides the corners, since all four can lie inside while an edge
 * cuts in between them.
 */
#include "app/ui/core/screen_orders.hpp"

#include <algorithm>
#include <compare>

namespace plyfold::app::ui {
inline namespace core {
namespace {

float squared(ImVec2 v) { return v.x * v.x + v.y * v.y; }

bool less_total(float a, float b) { return std::strong_order(a, b) < 0; }

// Crossing number: a ray to the right crosses the polygon's edges an odd
// number of times from inside.
bool inside(ImVec2 p, std::span<const ImVec2> polygon) {
  bool in = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const ImVec2 a = polygon[i];
    const ImVec2 b = polygon[j];
    // Just one end of the edge may lie above p, so a corner shared by two edges isn't counted
    // twice and a level edge is skipped. For the same reason the division can't be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

// Whether the segment meets the closed box (Liang-Barsky clipping).
bool segment_meets(ImVec2 a, ImVec2 b, const Rect& box) {
  float t0 = 0;
  float t1 = 1;
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  // Each call narrows t0 to t1, the stretch of the segment still inside, by one side of the box.
  // When p is 0 the segment runs parallel to that side, and only its position decides.
  const auto clip = [&](float p, float q) {
    if (p == 0) return q >= 0;
    const float t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return clip(-dx, a.x - box.left) && clip(dx, box.right - a.x) && clip(-dy, a.y - box.top) &&
         clip(dy, box.bottom - a.y);
}

Rect grown(const Rect& r, float by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool boxes_meet(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void merge_points_by_distance(std::span<ImVec2> points, ImVec2 reference) {
  const auto key = [&](ImVec2 p) { return squared({p.x - reference.x, p.y - reference.y}); };
  std::stable_sort(points.begin(), points.end(),
                   [&](ImVec2 a, ImVec2 b) { return less_total(key(a), key(b)); });
}

void merge_points_by_length(std::span<ImVec2> vectors) {
  std::stable_sort(vectors.begin(), vectors.end(),
                   [](ImVec2 a, ImVec2 b) { return less_total(squared(a), squared(b)); });
}

bool spot_fits_inside_polygon(ImVec2 centre, ImVec2 size, std::span<const ImVec2> polygon,
                              std::span<const Rect> avoid) {
  if (polygon.size() < 3) return false;
  // For a size of 20 by 10 at (50, 50) the box spans 40 to 60 by 45 to 55. The inset is then 41 to
  // 59 by 46 to 54, the clear box 38 to 62 by 43 to 57, and the spaced one 36 to 64 by 41 to 59.
  const Rect box{centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
                 centre.y + size.y / 2};
  const Rect inset = grown(box, -1);
  for (const ImVec2 corner :
       {ImVec2{inset.left, inset.top}, ImVec2{inset.right, inset.top},
        ImVec2{inset.right, inset.bottom}, ImVec2{inset.left, inset.bottom}}) {
    if (!inside(corner, polygon)) return false;
  }
  const Rect clear = grown(box, 2);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (segment_meets(polygon[i], polygon[(i + 1) % polygon.size()], clear)) return false;
  }
  const Rect spaced = grown(box, 4);
  return std::none_of(avoid.begin(), avoid.end(),
                      [&](const Rect& r) { return boxes_meet(spaced, r); });
}

}  // namespace core
}  // namespace plyfold::app::ui
