#pragma once
// A painter that keeps every shape it is handed, in order, for the canvas
// tests to read back.
#include <cstdint>
#include <span>
#include <vector>

#include "app/canvas/shape_painter.hpp"

namespace plyfold::app::canvas {

struct PaintedShape {
  enum class Kind : std::uint8_t { clip, line, polyline, circle };
  Kind kind = Kind::line;
  std::vector<ScreenPoint> points;  // the clip's two corners, a circle's centre
  bool closed = false;
  ui::Color color;
  float width = 0;
  float radius = 0;
  friend bool operator==(const PaintedShape&, const PaintedShape&) = default;
};

class RecordingPainter final : public ShapePainter {
 public:
  std::vector<PaintedShape> shapes;

  void clip(const ui::Rect& r) override {
    shapes.push_back(
        {PaintedShape::Kind::clip, {{r.left, r.top}, {r.right, r.bottom}}, false, {}, 0, 0});
  }
  void line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) override {
    shapes.push_back({PaintedShape::Kind::line, {from, to}, false, color, width, 0});
  }
  void polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                float width) override {
    shapes.push_back(
        {PaintedShape::Kind::polyline, {points.begin(), points.end()}, closed, color, width});
  }
  void circle(ScreenPoint centre, float radius, ui::Color color, float width) override {
    shapes.push_back({PaintedShape::Kind::circle, {centre}, false, color, width, radius});
  }
};

}  // namespace plyfold::app::canvas
