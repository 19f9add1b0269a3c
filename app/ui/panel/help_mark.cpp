#include "app/ui/panel/help_mark.hpp"

#include <imgui.h>

#include "app/ui/button.hpp"
#include "app/ui/imgui_color.hpp"

namespace plyfold::app::ui::panel {

Response help_mark(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                   std::string_view help) {
  const UiId mark = id("help mark", help);
  bool pressed = false;
  {
    const ScopedId scope(mark);
    pressed = ImGui::InvisibleButton("mark", {help_mark_size, help_mark_size});
  }
  Response r = last_item_response(mark);
  r.clicked = pressed;
  const bool lit = r.hovered || ImGui::IsItemFocused();
  const Color c = lit ? colors.ink : colors.muted;
  const ImVec2 centre{(r.rect.left + r.rect.right) / 2, (r.rect.top + r.rect.bottom) / 2};
  ImDrawList* painter = ImGui::GetWindowDrawList();
  painter->AddCircleFilled(centre, 8.5f, im_color(colors.subtle), 24);
  painter->AddCircle(centre, 7.5f, im_color(c), 24, 1);
  ImFont* font = look.font(look.text.body);
  if (font) {
    const float size = 11;
    const ImVec2 q = font->CalcTextSizeA(size, 100, 0, "?");
    painter->AddText(font, size, {centre.x - q.x / 2, centre.y + 0.5f - q.y / 2}, im_color(c), "?");
  }
  if (r.hovered) ctx.cursor = CursorShape::help;
  ctx.log_node(mark, AccessRole::button, std::string(help), r.rect);
  return with_hover_help(ctx, r, help);
}

}  // namespace plyfold::app::ui::panel
