#pragma once
// The canvas's graph paper: lines a whole plan step apart (one foot, or
// five times as far again as often as needed to keep them 8 points apart
// and no more than 512 in view), every fifth one heavier, snapped to whole
// device pixels. The lines pass through whole multiples of the step, so
// they stay fixed to the plan while the view pans and zooms.
//
// The step operation and its two helpers are pure; the mesh is kept in a
// cache on the job screen and rebuilt only when something it was built
// from changes. Interface thread only, for the painting.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/canvas/canvas_painter.hpp"
#include "app/screen/pan_zoom.hpp"

namespace plyfold::app::canvas {

struct GridLines {
  std::int64_t first_column = 0;
  std::int64_t last_column = -1;
  std::int64_t first_row = 0;
  std::int64_t last_row = -1;
  std::int64_t step = 192;  // 192 × 5^n sixteenths
  friend bool operator==(const GridLines&, const GridLines&) = default;
};

// The most lines the grid draws.
inline constexpr std::int64_t most_grid_lines = 512;

// The lines in the plan box (corners in either order) at the ratio num /
// den points per sixteenth (each under 1 counts as 1). Nothing when even
// the largest step would give more than 512 lines.
std::optional<GridLines> plan_grid(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                   std::int64_t y1, std::int64_t num, std::int64_t den);
// Columns and rows together, saturating.
std::int64_t grid_line_count(const GridLines& lines);
// −5, 0, 5, 10 …: the heavier lines, on both sides of the origin.
bool is_fifth_line(std::int64_t k);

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

}  // namespace plyfold::app::canvas
