/*
 * Submits a drop-down's rows as touching invisible buttons and paints the highlight and label over
 * each one's rectangle. A first pass finds the width the rows share; a second submits, paints and
 * logs them and notes which one was pressed. Only that index leaves the function.
 */
#include "app/ui/widgets/ribbon_drop_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/font_text.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

constexpr float margin_x = 8;
constexpr float margin_y = 4;
constexpr float least_width = 200;

}  // namespace

std::optional<std::size_t> ribbon_drop_rows(FrameContext& ctx, const UiLook& look,
                                            const Theme& theme, const ThemeColors& colors,
                                            UiId list, std::span<const DropRow> rows) {
  ImFont* font = style_font(look, theme, StyleName::body);
  // Every row as wide as the widest, so the list reads as one block.
  float width = least_width;
  for (const DropRow& row : rows) {
    // A label 230 wide makes the rows 246 wide; labels up to 184 leave them at 200.
    width = std::max(width, text_size(font, row.label).x + 2 * margin_x);
  }
  const float least_height = theme.length(LengthName::control_h_sm);
  const WidgetLook& wl = look.look(ctx.dark ? ThemeKind::dark : ThemeKind::light);
  std::optional<std::size_t> clicked;
  // The rows touch, so the pointer is always over one of them.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  ImDrawList* dl = ImGui::GetWindowDrawList();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DropRow& row = rows[i];
    const ImVec2 words = text_size(font, row.label);
    const float height = std::max(least_height, words.y + 2 * margin_y);
    // The id comes from the index and not the label, so two entries with the same words stay apart
    // for ImGui.
    const UiId row_id = id("drop row", list, i);
    bool pressed = false;
    {
      ScopedId scope(row_id);
      pressed = ImGui::InvisibleButton("row", {width, height});
    }
    // Has to follow the button directly, as it and the IsItemActive tests below read the last item
    // submitted. The button's own return value decides the click.
    Response r = last_item_response(row_id);
    r.clicked = pressed;
    if (r.hovered || ImGui::IsItemActive()) {
      const StateLook& state = ImGui::IsItemActive() ? wl.states.pressed : wl.states.hovered;
      dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                        im_color(state.fill), state.radius);
    }
    if (font != nullptr) {
      dl->AddText(font, font->FontSize,
                  {r.rect.left + margin_x, (r.rect.top + r.rect.bottom - words.y) / 2},
                  im_color(colors.ink), row.label.data(), row.label.data() + row.label.size());
    }
    ctx.log_node(row_id, AccessRole::button, std::string(row.label), r.rect, {});
    with_hover_help(ctx, r, row.hint, look.font(look.text.small));
    // The loop runs on after a press, so the later rows are still drawn this frame and the style
    // variable is popped.
    if (pressed) clicked = i;
  }
  ImGui::PopStyleVar();
  return clicked;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
