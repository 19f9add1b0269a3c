/*
 * Adds a gap, one full-width item for the band and a second gap, then paints the fill and the
 * title over the item's rectangle and logs it as a heading. The id comes from the title, so equal
 * titles in one id scope share an id.
 */
#include "app/ui/panel/section_heading.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/panel_helpers.hpp"

namespace plyfold::app::ui::panel {
namespace {

// Rounds to the nearest 1/32: 5.3 × 32 = 169.6 becomes 170, and 170 / 32 = 5.3125.
float gap_step(float gap) { return std::round(gap * 32) / 32; }

}  // namespace

Response panel_section_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                               const ThemeColors& colors, std::string_view title) {
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + gap_step(theme.length(LengthName::space_2)));
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGui::Dummy({width, section_heading_height});
  const Response r = last_item_response(id("section heading", title));
  ImDrawList* painter = ImGui::GetWindowDrawList();
  painter->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                         im_color(colors.subtle));
  ImFont* font = style_font(look, theme, StyleName::strong);
  if (font) {
    const ImVec2 size = text_extent(font, title);
    painter->AddText(font, font->FontSize,
                     {r.rect.left + 8, r.rect.top + (section_heading_height - size.y) / 2},
                     im_color(colors.ink), title.data(), title.data() + title.size());
  }
  ctx.log_node(r.id, AccessRole::heading, std::string(title), r.rect);
  // Comes on top of the item spacing ImGui already added after the band.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + gap_step(theme.length(LengthName::space_1)));
  return r;
}

}  // namespace plyfold::app::ui::panel
