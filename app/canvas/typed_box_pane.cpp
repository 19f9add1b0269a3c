/*
 * Draws the typed size box as a small two-line card in the current ImGui window, then logs it as a
 * focused text field. Both lines are measured first, because the card's size and its clamped
 * position depend on them. The painted card and the logged node share one rectangle, so the two
 * agree on where the box is.
 */
#include "app/canvas/typed_box_pane.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "app/ui/imgui_color.hpp"

namespace plyfold::app::canvas {

namespace {

constexpr float inset = 8;
constexpr float line_gap = 2;

ImVec2 text_size(ImFont* font, std::string_view text) {
  // A null font measures as zero; a wrap width of 0 with no maximum keeps the text on one line.
  if (!font) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

}  // namespace

void paint_typed_box(const screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors) {
  if (!screen.typed_box) return;
  ImFont* body = look.font(theme.style(ui::StyleName::body).font);
  ImFont* small = look.font(theme.style(ui::StyleName::small).font);
  if (!body || !small) return;
  // The caret goes on a copy, so it counts in the measured width, while the value logged below
  // stays the bare text.
  const std::string line = screen.typed_box->text + "\u258F";
  const ImVec2 typed = text_size(body, line);
  const ImVec2 hint = text_size(small, typed_box_hint_text);
  const ui::Rect& pane = screen.canvas_rect;
  const float w = std::max(typed.x, hint.x) + 2 * inset;
  const float h = typed.y + line_gap + hint.y + 2 * inset;
  // Kept inside the pane, so a box opened near its edge stays readable.
  const float left =
      std::clamp(screen.typed_box->at[0], pane.left, std::max(pane.left, pane.right - w));
  // The inner max keeps clamp's upper bound from falling below its lower one. With a pane from 0
  // to 30 and a card 50 high, 30 - 50 gives -20, max gives 0, and the card starts at the top edge.
  const float top =
      std::clamp(screen.typed_box->at[1], pane.top, std::max(pane.top, pane.bottom - h));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect({pane.left, pane.top}, {pane.right, pane.bottom}, true);
  const float radius = theme.length(ui::LengthName::radius_sm);
  dl->AddRectFilled({left, top}, {left + w, top + h}, ui::im_color(colors.accent_soft), radius);
  dl->AddRect({left, top}, {left + w, top + h}, ui::im_color(colors.accent), radius, 0,
              theme.length(ui::LengthName::stroke_control));
  dl->AddText(body, body->FontSize, {left + inset, top + inset}, ui::im_color(colors.ink),
              line.data(), line.data() + line.size());
  dl->AddText(small, small->FontSize, {left + inset, top + inset + typed.y + line_gap},
              ui::im_color(colors.muted), typed_box_hint_text.data(),
              typed_box_hint_text.data() + typed_box_hint_text.size());
  dl->PopClipRect();
  ui::AccessState state;
  state.focused = true;
  state.value = screen.typed_box->text;
  ctx.log_node(ui::id("typed size box"), ui::AccessRole::text_field, "Size",
               {left, top, left + w, top + h}, state);
}

}  // namespace plyfold::app::canvas
