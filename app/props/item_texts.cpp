/*
 * Draws wrapped text labels and records each one in the frame's log under its id with the
 * rectangle it covered. Titles and notes are the same label with another colour, style and id.
 * Pushed ImGui state is popped before returning, so nothing leaks into later widgets.
 */
#include "app/props/item_texts.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

#include "app/ui/imgui_color.hpp"

namespace plyfold::app::props {

void item_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                ui::Color colour, ui::StyleName style, ui::UiId id, std::string_view text) {
  ImFont* font = look.font(theme.style(style).font);
  // Taken before drawing, because the text moves the cursor.
  const ImVec2 top = ImGui::GetCursorScreenPos();
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colour));
  // Position 0 wraps at the right edge of the content region.
  ImGui::PushTextWrapPos(0);
  // The end is passed because a string_view need not end in a zero byte.
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ImVec2 end = ImGui::GetItemRectMax();
  ctx.log_node(id, ui::AccessRole::label, std::string(text), {top.x, top.y, end.x, end.y});
}

void item_title(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, ui::UiId area, std::string_view text) {
  item_label(ctx, look, theme, colors.ink, ui::StyleName::title, area.with("item title"), text);
}

void item_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               const ui::ThemeColors& colors, ui::UiId area, std::string_view text) {
  item_label(ctx, look, theme, colors.muted, ui::StyleName::small, area.with("item note"), text);
}

void item_space(const ui::Theme& theme) {
  // Rounds to 1/32 of a unit: 6.01 becomes 192 / 32 = 6.
  ImGui::Dummy({0, std::round(theme.length(ui::LengthName::space_1) * 32) / 32});
}

}  // namespace plyfold::app::props
