#pragma once
// The line at the top left of the plan while a tool other than Select is
// on: the tool's name, one sentence of what to do, and "Esc: back to
// Select". None with Select, and none for Draw a box while its size is
// being typed. The hint wraps so the bar fits the plan area, but never
// narrower than 120 points.
//
// Interface thread only (texts are measured in the painter's fonts).
#include <optional>
#include <string>

#include "app/canvas/painters/shape_painter.hpp"
#include "app/canvas/painters/styled_text.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// The tool's title and sentence; none for Select.
struct ToolHintText {
  std::string title;
  std::string hint;
  friend bool operator==(const ToolHintText&, const ToolHintText&) = default;
};
std::optional<ToolHintText> tool_hint_text(const screen::JobScreen& screen);

// The bar: its rectangle and its three texts with their top-left corners.
struct ToolHintBar {
  ui::Rect rect;
  PaintedText title;
  std::vector<PaintedText> hint;  // one per wrapped line
  PaintedText key;
};

std::optional<ToolHintBar> tool_hint(const screen::JobScreen& screen, const ShapePainter& measure,
                                     const ui::Theme& theme, ui::Color title_color,
                                     ui::Color key_color, const ui::Rect& plan_area);

// The bar on a panel-coloured box with corners rounded by 6 points, edged
// in the border colour at the theme's rule width.
void paint_tool_hint(ShapePainter& painter, const ToolHintBar& bar, const ui::Theme& theme,
                     const ui::ThemeColors& colors);

}  // namespace panes
}  // namespace plyfold::app::canvas
