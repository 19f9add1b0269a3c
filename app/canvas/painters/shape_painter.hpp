#pragma once
// What the canvas's painters hand their shapes to: a clip rectangle,
// lines, polylines, circles, triangle meshes and laid-out texts in screen
// points, in the Theme's premultiplied colours. The canvas paints through the toolkit's draw list
// (DrawListPainter); the tests put a recording painter in its place and
// read the shapes back.
//
// Interface thread only, inside the frame that owns the draw list.
#include <imgui.h>

#include <cstdint>
#include <span>

#include "app/canvas/painters/styled_text.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// A point on the screen: x to the right, y downwards.
struct ScreenPoint {
  float x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct MeshVertex {
  ScreenPoint at;
  ui::Color color;
  friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

// A text to paint: its layout, the top-left corner of its upright box,
// and whether it reads up the page (a quarter turn about its middle) and
// is underlined (a 1-point stroke under every section, in its colour).
struct PaintedText {
  TextLayout layout;
  ScreenPoint top_left;
  bool turned = false;
  bool underlined = false;
  friend bool operator==(const PaintedText&, const PaintedText&) = default;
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
  // Filled triangles: three indices into the vertices for each.
  virtual void mesh(std::span<const MeshVertex> vertices,
                    std::span<const std::uint32_t> indices) = 0;
  virtual void text(const PaintedText& text) = 0;
  // A laid-out text's size in the painter's fonts.
  virtual TextExtent measure(const TextLayout& layout) const = 0;
};

// Paints into a draw list of the toolkit. The clip it sets replaces the
// one it set before; the list's own clip is put back when it goes. A mesh
// goes in through the list's reserve with the plain white texel, so a list
// far past 65,535 vertices splits into commands with rising vertex offsets
// (16-bit indices); one mesh of more vertices than that is not drawn (no
// outline of the plan has so many corners). Texts are drawn in the table's
// fonts; without a table nothing is written.
class DrawListPainter final : public ShapePainter {
 public:
  explicit DrawListPainter(ImDrawList& list, const ui::FontTable* fonts = nullptr)
      : list_(list), fonts_(fonts) {}
  ~DrawListPainter() override;
  DrawListPainter(const DrawListPainter&) = delete;
  DrawListPainter& operator=(const DrawListPainter&) = delete;

  void clip(const ui::Rect& rect) override;
  void line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) override;
  void polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                float width) override;
  void circle(ScreenPoint centre, float radius, ui::Color color, float width) override;
  void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) override;
  void text(const PaintedText& text) override;
  TextExtent measure(const TextLayout& layout) const override;

 private:
  // The toolkit's form of a colour: runs of lines and mesh vertices share
  // one, so the last is kept.
  ImU32 toolkit_colour(ui::Color color);

  ImDrawList& list_;
  const ui::FontTable* fonts_;
  bool clipped_ = false;
  ui::Color last_colour_{};
  ImU32 last_toolkit_colour_ = 0;  // im_color of last_colour_, a clear colour to start
};

}  // namespace painters
}  // namespace plyfold::app::canvas
