/*
 * Wraps a label to the space left, holds it to a line limit and draws it. clamped_lines works out
 * the lines to show and whether text was cut; clamped_label draws them as one item. The shortened
 * text goes to the screen and into the node's value, while the whole text goes to the node as well
 * and, after a cut, to the hover help.
 */
#include "app/ui/fields/clamped_label.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/one_line.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::ui {
inline namespace fields {

ClampedLines clamped_lines(ImFont* font, std::string_view text, float width, std::size_t most) {
  // A limit of 0 is raised to 1, which also keeps most - 1 below from wrapping around.
  most = std::max<std::size_t>(most, 1);
  const std::vector<std::string_view> wrapped = wrap_text_lines(font, text, width);
  ClampedLines out;
  if (wrapped.size() <= most) {
    for (const std::string_view line : wrapped) out.lines.emplace_back(line);
    return out;
  }
  for (std::size_t i = 0; i + 1 < most; ++i) out.lines.emplace_back(wrapped[i]);
  // The last line kept runs on with the rest of the text, cut to the width.
  const std::size_t from = static_cast<std::size_t>(wrapped[most - 1].data() - text.data());
  std::string rest(text.substr(from));
  std::string last = one_line_text(rest, width, font).text;
  if (last == rest) last += "\u2026";  // the rest fitted: still say it was cut
  out.lines.push_back(std::move(last));
  out.cut = true;
  return out;
}

Response clamped_label(FrameContext& ctx, const UiLook& look, const Theme& theme, StyleName style,
                       Color colour, UiId id, std::string_view text, std::size_t most) {
  ImFont* font = style_font(look, theme, style);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ClampedLines clamped = clamped_lines(font, text, width, most);
  std::string shown;
  for (const std::string& line : clamped.lines) {
    if (!shown.empty()) shown += '\n';
    shown += line;
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colour));
  ui::text_unformatted(shown.data(), shown.data() + shown.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ImVec2 end = ImGui::GetItemRectMax();
  Response r = last_item_response(id);
  r.rect = {at.x, at.y, end.x, end.y};
  AccessState state;
  state.value = shown;
  ctx.log_node(id, AccessRole::label, std::string(text), r.rect, state);
  if (clamped.cut) with_hover_help(ctx, r, text, style_font(look, theme, StyleName::small));
  return r;
}

}  // namespace fields
}  // namespace plyfold::app::ui
