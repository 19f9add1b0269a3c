/*
 * Draws the plan's grid as one mesh of thin rectangles. paint_plan_grid works out which plan range
 * the canvas shows, asks plan_grid for the lines covering it, and rebuilds the mesh only when
 * something it depends on differs from the values in the caller's cache; otherwise the stored mesh
 * is drawn again.
 */
#include "app/canvas/painters/plan_grid.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/arith.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

using plan::draw::is_fifth_line;
using plan::draw::plan_grid;

// Compares bit patterns, so a NaN equals itself and cannot force a rebuild on each call, while 0
// and -0 count as different.
bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool same_key(const GridMeshCache& c, const ui::Rect& rect, const GridLines& lines,
              screen::ViewOffset offset, ui::Color line, ui::Color fifth, float scale, float ppp) {
  // A null mesh means nothing has been built yet. Vertices are stored in screen coordinates, so
  // even a shift of the canvas rectangle makes them stale; anything new that shapes the mesh must
  // join this key.
  return c.mesh && same_bits(c.rect.left, rect.left) && same_bits(c.rect.top, rect.top) &&
         same_bits(c.rect.right, rect.right) && same_bits(c.rect.bottom, rect.bottom) &&
         c.lines == lines && same_bits(c.offset.x, offset.x) && same_bits(c.offset.y, offset.y) &&
         c.line_colour == line && c.fifth_colour == fifth && same_bits(c.scale, scale) &&
         same_bits(c.pixels_per_point, ppp);
}

void add_rect(GridMesh& mesh, float left, float top, float right, float bottom, ui::Color color) {
  const auto a = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{left, top}, color});
  mesh.vertices.push_back({{right, top}, color});
  mesh.vertices.push_back({{left, bottom}, color});
  mesh.vertices.push_back({{right, bottom}, color});
  // Corners are stored top left, top right, bottom left, bottom right; the two triangles share the
  // diagonal between the middle two.
  for (const std::uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) mesh.indices.push_back(i);
}

}  // namespace

void paint_plan_grid(const CanvasPainter& canvas, GridMeshCache& cache, float pixels_per_point,
                     screen::ExactRatio ratio) {
  const screen::PanZoom& view = canvas.view;
  const ui::Rect& r = canvas.rect;
  if (!(view.scale > 0) || !std::isfinite(view.scale)) return;
  if (!std::isfinite(r.left) || !std::isfinite(r.top) || !std::isfinite(r.right) ||
      !std::isfinite(r.bottom) || !std::isfinite(view.offset.x) || !std::isfinite(view.offset.y)) {
    return;
  }
  // The floor on the divisor keeps the ranges below from dividing by a vanishing scale.
  const float s = std::max(view.scale, least_divisor);
  // Rounded outwards to cover the whole canvas: offset -250, scale 0.5 and width 800 give plan
  // columns 500 to 2100.
  const std::int64_t x0 = base::saturating_i64(std::floor(-view.offset.x / s));
  const std::int64_t y0 = base::saturating_i64(std::floor(-view.offset.y / s));
  const std::int64_t x1 = base::saturating_i64(std::ceil((r.width() - view.offset.x) / s));
  const std::int64_t y1 = base::saturating_i64(std::ceil((r.height() - view.offset.y) / s));
  const std::optional<GridLines> lines =
      plan_grid(x0, y0, x1, y1, ratio.numerator, ratio.denominator);
  if (!lines) return;

  const float p = std::max(pixels_per_point, 0.01f);
  // A whole number of device pixels, at least one, in points: at 1.5 pixels per point it rounds to
  // 2 pixels, or 1.33 points.
  const float w = std::max(std::round(p), 1.0f) / p;
  const ui::Color line = canvas.colors.plan_grid;
  const ui::Color fifth = canvas.colors.plan_grid_5;
  if (!same_key(cache, r, *lines, view.offset, line, fifth, view.scale, pixels_per_point)) {
    auto mesh = std::make_shared<GridMesh>();
    const auto count = static_cast<std::size_t>(grid_line_count(*lines));
    mesh->vertices.reserve(count * 4);
    mesh->indices.reserve(count * 6);
    const auto at = [&](float origin, float shift, std::int64_t k) {
      const float plan = static_cast<float>(base::saturating_mul(k, lines->step));
      // Snaps the line's leading edge down to a device pixel so that it stays sharp: at 2 pixels
      // per point, 10.3 becomes 10.
      return std::floor(p * (origin + shift + view.scale * plan)) / p;
    };
    for (std::int64_t k = lines->first_column; k <= lines->last_column; ++k) {
      const bool heavy = is_fifth_line(k);
      const float width = heavy ? 2 * w : w;
      const float x = at(r.left, view.offset.x, k);
      // Rounding outwards can yield lines just off the canvas; those add no rectangle.
      if (x < r.right && x + width > r.left) {
        add_rect(*mesh, x, r.top, x + width, r.bottom, heavy ? fifth : line);
      }
    }
    for (std::int64_t k = lines->first_row; k <= lines->last_row; ++k) {
      const bool heavy = is_fifth_line(k);
      const float width = heavy ? 2 * w : w;
      const float y = at(r.top, view.offset.y, k);
      if (y < r.bottom && y + width > r.top) {
        add_rect(*mesh, r.left, y, r.right, y + width, heavy ? fifth : line);
      }
    }
    cache.rect = r;
    cache.lines = *lines;
    cache.offset = view.offset;
    cache.line_colour = line;
    cache.fifth_colour = fifth;
    cache.scale = view.scale;
    cache.pixels_per_point = pixels_per_point;
    // A fresh mesh replaces the old one instead of being edited in place, so any other holder of
    // the old pointer keeps it unchanged.
    cache.mesh = std::move(mesh);
    ++cache.builds;
  }
  canvas.painter.mesh(cache.mesh->vertices, cache.mesh->indices);
}

}  // namespace painters
}  // namespace plyfold::app::canvas
