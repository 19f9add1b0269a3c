/*
 * Draws the opening texts of an item panel; item_title and item_note only choose a style, a colour
 * and an id, and item_label passes them on to the wrapped text.
 */
#include "app/props/rows/item_texts.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::props {
inline namespace rows {

void item_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                ui::Color colour, ui::StyleName style, ui::UiId id, std::string_view text) {
  ui::wrapped_text(ctx, look, theme, style, colour, text, id);
}

void item_title(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, ui::UiId area, std::string_view text) {
  // The id depends on the area alone, so two titles in one area would share it.
  item_label(ctx, look, theme, colors.ink, ui::StyleName::title, area.with("item title"), text);
}

void item_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               const ui::ThemeColors& colors, ui::UiId area, std::string_view text) {
  item_label(ctx, look, theme, colors.muted, ui::StyleName::small, area.with("item note"), text);
}

void item_space(const ui::Theme& theme) {
  // Rounded to the nearest 1/32 of a unit: 4.01 becomes 128 / 32 = 4.
  ImGui::Dummy({0, std::round(theme.length(ui::LengthName::space_1) * 32) / 32});
}

}  // namespace rows
}  // namespace plyfold::app::props
