#pragma once
// A colour at the painter's opacity: unchanged at full opacity, scaled
// toward nothing below it (never below none).
//
// Pure; any thread.
#include <algorithm>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

inline ui::Color faded(const CanvasPainter& canvas, ui::Color c) {
  return canvas.opacity >= 1 ? c : ui::scaled(c, std::max(canvas.opacity, 0.0f));
}

}  // namespace scene
}  // namespace plyfold::app::canvas
