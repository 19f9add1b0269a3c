/*
 * Measures and paints wrapped text at the font's own size. Both helpers must use the same size and
 * wrap width, since help_text_block reserves and logs what the one measures and the other paints.
 */
#include "app/settings/help_text.hpp"

#include <cfloat>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"

namespace plyfold::app::settings {

ImVec2 help_text_size(ImFont* font, std::string_view text, float wrap) {
  if (font == nullptr) return {0, 0};
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

void add_help_text(ImFont* font, ImVec2 at, ui::Color color, std::string_view text, float wrap) {
  if (font == nullptr || text.empty()) return;
  ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, font->FontSize, at, ui::im_color(color),
                       text, wrap);
}

void help_text_block(ui::FrameContext& ctx, ImFont* font, ui::Color color, std::string_view text,
                     float width, ui::UiId id, ui::AccessRole role) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size = help_text_size(font, text, width);
  add_help_text(font, at, color, text, width);
  // Painting on the draw list doesn't move the cursor, so this item does. It takes the full width,
  // while the logged node takes only the measured text.
  ImGui::Dummy({width, size.y});
  ctx.log_node(id, role, std::string(text), {at.x, at.y, at.x + size.x, at.y + size.y});
}

}  // namespace plyfold::app::settings
