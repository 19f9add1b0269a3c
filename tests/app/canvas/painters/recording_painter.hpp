/*
 * Turns each drawing call into one PaintedShape appended to shapes, so a test paints first and
 * then reads the list back, whole or filtered by of_kind. The overrides share add, which appends
 * the entry and returns it for the caller to fill in what else its kind needs. Nothing here
 * empties shapes, so a painter reused for a second paint holds both.
 */
#pragma once
// A painter that keeps every shape it is handed, in order, for the canvas
// tests to read back. It measures a text as 6 points a byte and as high as
// its size.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "app/canvas/painters/shape_painter.hpp"

namespace plyfold::app::canvas {

// Fields a kind has no use for keep their defaults, so the defaulted == can compare two shapes
// whole.
struct PaintedShape {
  enum class Kind : std::uint8_t { clip, line, polyline, circle, mesh, text };
  Kind kind = Kind::line;
  std::vector<ScreenPoint> points;  // the clip's two corners, a circle's centre, a text's corner
  bool closed = false;
  ui::Color color;  // a mesh's first vertex's, a text's first section's
  float width = 0;
  float radius = 0;
  std::vector<std::uint32_t> indices;  // a mesh's
  PaintedText text;
  friend bool operator==(const PaintedShape&, const PaintedShape&) = default;
};

class RecordingPainter final : public ShapePainter {
 public:
  std::vector<PaintedShape> shapes;

  void clip(const ui::Rect& r) override {
    add(PaintedShape::Kind::clip, {{r.left, r.top}, {r.right, r.bottom}});
  }
  void line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) override {
    add(PaintedShape::Kind::line, {from, to}, color).width = width;
  }
  void polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                float width) override {
    PaintedShape& s = add(PaintedShape::Kind::polyline, {points.begin(), points.end()}, color);
    s.closed = closed;
    s.width = width;
  }
  void circle(ScreenPoint centre, float radius, ui::Color color, float width) override {
    PaintedShape& s = add(PaintedShape::Kind::circle, {centre}, color);
    s.width = width;
    s.radius = radius;
  }
  void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) override {
    PaintedShape& s = add(PaintedShape::Kind::mesh, {});
    for (const MeshVertex& v : vertices) s.points.push_back(v.at);
    // front() needs an element, so a mesh without vertices is still recorded but keeps the default
    // colour.
    if (!vertices.empty()) s.color = vertices.front().color;
    s.indices.assign(indices.begin(), indices.end());
  }
  void text(const PaintedText& text) override {
    PaintedShape& s = add(PaintedShape::Kind::text, {text.top_left});
    if (!text.layout.sections.empty()) s.color = text.layout.sections.front().color;
    s.text = text;
  }
  TextExtent measure(const TextLayout& layout) const override {
    // Widths add up and the tallest section sets the height: "ab" at size 12, then "c" at size 14
    // with 4 before it, gives 12 + 4 + 6 = 22 by 14.
    TextExtent e;
    for (const TextSection& s : layout.sections) {
      e.width += s.space_before + 6.0f * static_cast<float>(s.text.size());
      e.height = std::max(e.height, s.size);
    }
    return e;
  }

  std::vector<PaintedShape> of_kind(PaintedShape::Kind kind) const {
    std::vector<PaintedShape> out;
    for (const PaintedShape& s : shapes) {
      if (s.kind == kind) out.push_back(s);
    }
    return out;
  }

 private:
  // The reference points into shapes and dies when the vector next grows, so a caller must finish
  // with it before adding another shape.
  PaintedShape& add(PaintedShape::Kind kind, std::vector<ScreenPoint> points,
                    ui::Color color = {}) {
    PaintedShape s;
    s.kind = kind;
    s.points = std::move(points);
    s.color = color;
    shapes.push_back(std::move(s));
    return shapes.back();
  }
};

}  // namespace plyfold::app::canvas
