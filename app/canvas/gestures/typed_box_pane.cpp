#include "app/canvas/gestures/typed_box_pane.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/canvas/gestures/drag_feedback.hpp"
#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/shape_painter.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

void paint_typed_box(const screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors) {
  if (!screen.typed_box) return;
  const ui::Rect& pane = screen.canvas_rect;
  DrawListPainter painter(*ImGui::GetWindowDrawList(), &look.fonts);
  painter.clip(pane);
  const CanvasPainter canvas{screen.view, painter, theme, colors, pane};
  const plan::Plan no_plan;
  const std::string text =
      typed_box_label_text(screen.editor ? screen.editor->plan : no_plan, *screen.typed_box);
  // 14 points right of and below the entry's spot, kept inside the pane
  // so that a box opened near its edge stays readable.
  const ScreenPoint size = label_box_size(canvas, text);
  const float left =
      std::max(pane.left, std::min(screen.typed_box->at[0] + 14, pane.right - size.x));
  const float top =
      std::max(pane.top, std::min(screen.typed_box->at[1] + 14, pane.bottom - size.y));
  const ui::Rect box = label_box(canvas, {left, top}, text);
  ui::AccessState state;
  state.focused = true;
  state.value = screen.typed_box->text;
  ctx.log_node(ui::id("typed size box"), ui::AccessRole::text_field, "Size", box, state);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
