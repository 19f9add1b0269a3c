#pragma once
// The canvas's graph paper: the plan's grid lines in view (`plan_grid`),
// every fifth one heavier, snapped to whole device pixels. The lines pass
// through whole multiples of the step, so they stay fixed to the plan
// while the view pans and zooms.
//
// The mesh is kept in a cache on the job screen and rebuilt only when
// something it was built from changes. Interface thread only, for the
// painting.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "plan/draw/basics/grid_lines.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

using plan::draw::GridLines;

struct GridMesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The last grid mesh and everything it was built from, compared bit for
// bit; `builds` counts the meshes made.
struct GridMeshCache {
  ui::Rect rect;
  GridLines lines;
  screen::ViewOffset offset;
  ui::Color line_colour;
  ui::Color fifth_colour;
  float scale = 0;
  float pixels_per_point = 0;
  std::shared_ptr<const GridMesh> mesh;
  std::uint64_t builds = 0;
};

// Paints the grid over the canvas before the plan, reusing the cached mesh
// while the view is still. A view that is not finite, or not positive in
// scale, draws no grid and leaves the cache alone.
void paint_plan_grid(const CanvasPainter& canvas, GridMeshCache& cache, float pixels_per_point,
                     screen::ExactRatio ratio);

}  // namespace painters
}  // namespace plyfold::app::canvas
