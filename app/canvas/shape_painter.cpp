/*
 * Passes the canvas's shapes on to an ImGui draw list, converting points and colours on the way,
 * and keeps at most one clip of its own on the list's stack.
 */
#include "app/canvas/shape_painter.hpp"

#include <vector>

#include "app/ui/imgui_color.hpp"

namespace plyfold::app::canvas {

namespace {

ImVec2 im(ScreenPoint p) { return {p.x, p.y}; }

}  // namespace

DrawListPainter::~DrawListPainter() {
  if (clipped_) list_.PopClipRect();
}

void DrawListPainter::clip(const ui::Rect& rect) {
  // Popping first keeps one push per painter, which is all the destructor takes off. The new clip
  // is then cut with the list's own, not with the previous one.
  if (clipped_) list_.PopClipRect();
  list_.PushClipRect({rect.left, rect.top}, {rect.right, rect.bottom}, true);
  clipped_ = true;
}

void DrawListPainter::line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) {
  list_.AddLine(im(from), im(to), ui::im_color(color), width);
}

void DrawListPainter::polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                               float width) {
  if (points.size() < 2) return;
  std::vector<ImVec2> at;
  at.reserve(points.size());
  for (const ScreenPoint p : points) at.push_back(im(p));
  list_.AddPolyline(at.data(), static_cast<int>(at.size()), ui::im_color(color),
                    closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

void DrawListPainter::circle(ScreenPoint centre, float radius, ui::Color color, float width) {
  // Written this way round, the test also turns away a NaN radius.
  if (!(radius > 0)) return;
  list_.AddCircle(im(centre), radius, ui::im_color(color), 0, width);
}

}  // namespace plyfold::app::canvas
