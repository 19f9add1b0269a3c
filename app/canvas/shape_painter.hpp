#pragma once
// What the canvas's painters hand their shapes to: a clip rectangle,
// lines, polylines and circles in screen points, in the Theme's
// premultiplied colours. The canvas paints through the toolkit's draw list
// (DrawListPainter); the tests put a recording painter in its place and
// read the shapes back.
//
// Interface thread only, inside the frame that owns the draw list.
#include <imgui.h>

#include <span>

#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"

namespace plyfold::app::canvas {

// A point on the screen: x to the right, y downwards.
struct ScreenPoint {
  float x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

class ShapePainter {
 public:
  virtual ~ShapePainter() = default;
  // What follows shows only inside the rectangle.
  virtual void clip(const ui::Rect& rect) = 0;
  virtual void line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) = 0;
  virtual void polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                        float width) = 0;
  // The circle's outline; a radius of 0 or less draws nothing.
  virtual void circle(ScreenPoint centre, float radius, ui::Color color, float width) = 0;
};

// Paints into a draw list of the toolkit. The clip it sets replaces the
// one it set before; the list's own clip is put back when it goes.
class DrawListPainter final : public ShapePainter {
 public:
  explicit DrawListPainter(ImDrawList& list) : list_(list) {}
  ~DrawListPainter() override;
  DrawListPainter(const DrawListPainter&) = delete;
  DrawListPainter& operator=(const DrawListPainter&) = delete;

  void clip(const ui::Rect& rect) override;
  void line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) override;
  void polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                float width) override;
  void circle(ScreenPoint centre, float radius, ui::Color color, float width) override;

 private:
  ImDrawList& list_;
  bool clipped_ = false;
};

}  // namespace plyfold::app::canvas
