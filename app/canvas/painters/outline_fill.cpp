/*
 * Cuts the outline into triangles and writes them to the draw list as raw vertices and indices.
 */
#include "app/canvas/painters/outline_fill.hpp"

#include <vector>

namespace plyfold::app::canvas {
inline namespace painters {

void fill_outline(ImDrawList& list, std::span<const FloatPoint> points, ImU32 colour) {
  if (points.size() < 3) return;
  const std::vector<Triangle> triangles = ear_clip_triangles(points);
  if (triangles.empty()) return;
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  // The reservation must equal what the loop writes: three vertices and three indices per
  // triangle, with no corners shared.
  list.PrimReserve(static_cast<int>(triangles.size() * 3), static_cast<int>(triangles.size() * 3));
  for (const Triangle& t : triangles) {
    for (const std::size_t i : t) list.PrimWriteVtx({points[i].x, points[i].y}, uv, colour);
    // PrimWriteVtx has already advanced the counter by three, so this steps back to the triangle's
    // first vertex.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx - 3);
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
  }
}

}  // namespace painters
}  // namespace plyfold::app::canvas
