/*
 * Places and paints the label for a size being typed over the plan. typed_box_rect and
 * paint_typed_box share the same text and corner helpers, so the rectangle reported agrees with
 * the box painted as long as both are given the same pane and fonts.
 */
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

namespace {

// The typed box must be open, as it is read without a check; both public functions test it first.
// With no editor, an empty plan stands in.
std::string typed_box_text(const screen::JobScreen& screen) {
  const plan::Plan no_plan;
  return typed_box_label_text(screen.editor ? screen.editor->plan : no_plan, *screen.typed_box);
}

// 14 points right of and below the entry's spot, kept inside the pane so
// that a box opened near its edge stays readable.
ScreenPoint typed_box_corner(const screen::JobScreen& screen, const CanvasPainter& canvas,
                             std::string_view text) {
  const ui::Rect& pane = canvas.rect;
  const ScreenPoint size = label_box_size(canvas, text);
  // The outer max makes the left and top edges win. In a pane from 0 to 300, an entry at 290 with
  // a box 80 wide gives min(304, 220) = 220; a box 400 wide gives -100, raised to 0.
  const float left =
      std::max(pane.left, std::min(screen.typed_box->at[0] + 14, pane.right - size.x));
  const float top =
      std::max(pane.top, std::min(screen.typed_box->at[1] + 14, pane.bottom - size.y));
  return {left, top};
}

}  // namespace

std::optional<ui::Rect> typed_box_rect(const screen::JobScreen& screen,
                                       const CanvasPainter& canvas) {
  if (!screen.typed_box) return std::nullopt;
  const std::string text = typed_box_text(screen);
  const ScreenPoint at = typed_box_corner(screen, canvas, text);
  const ScreenPoint size = label_box_size(canvas, text);
  return ui::Rect{at.x, at.y, at.x + size.x, at.y + size.y};
}

void paint_typed_box(const screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors) {
  if (!screen.typed_box) return;
  DrawListPainter painter(*ImGui::GetWindowDrawList(), &look.fonts);
  painter.clip(screen.canvas_rect);
  const CanvasPainter canvas{screen.view, painter, theme, colors, screen.canvas_rect};
  const std::string text = typed_box_text(screen);
  const ui::Rect box = label_box(canvas, typed_box_corner(screen, canvas, text), text);
  ui::AccessState state;
  state.focused = true;
  // The node carries the raw text typed so far, not the longer label that is painted.
  state.value = screen.typed_box->text;
  ctx.log_node(ui::id("typed size box"), ui::AccessRole::text_field, "Size", box, state);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
