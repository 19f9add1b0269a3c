#pragma once
// Cutting a filled outline into triangles for the screen, which fills
// shapes only as triangle meshes. Works on any simple polygon, convex or
// not, listed either way round, and never fails: an outline it cannot
// finish (one that crosses itself) keeps the triangles found so far and
// leaves the rest unfilled.
//
// Ears are cut from the front of the list: the lowest position wins and
// the search starts again at position 0 after every cut, so the cost grows
// with the cube of the corner count at worst (room outlines have tens).
// Pure; any thread.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace plyfold::app::canvas {
inline namespace painters {

struct FloatPoint {
  float x = 0, y = 0;
};

// Each triangle is (previous corner, clipped corner, next corner) as they
// stood in the working list, so it keeps the outline's winding.
using Triangle = std::array<std::size_t, 3>;

std::vector<Triangle> ear_clip_triangles(std::span<const FloatPoint> points);

}  // namespace painters
}  // namespace plyfold::app::canvas
