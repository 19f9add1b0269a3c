/*
 * Decides from the room's kind whether the split note applies, and draws it as a small text
 * followed by a help mark, grouped as one item.
 */
#include "app/props/rows/split_note.hpp"

#include <imgui.h>

#include <cfloat>
#include <string_view>

#include "app/props/rows/typing_rows.hpp"
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/widgets/cards.hpp"

namespace plyfold::app::props {
inline namespace rows {

bool shows_split_measured_note(const plan::PlanRoom& room) {
  switch (plan::room_kind(room)) {
    case plan::RoomKind::measured:
      return true;
    case plan::RoomKind::merged:
      // A merged room's answer lies in its merge record, which is read unchecked: room_kind must
      // report merged only when that record exists.
      return room.merge->has_measured_part;
    default:
      return false;
  }
}

void split_measured_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, ui::UiId area) {
  constexpr std::string_view text = "The pieces become rooms you drew.";
  // The same small style that panel_hint draws with, so the width given to the line matches the
  // text on screen.
  ImFont* font = ui::style_font(look, theme, ui::StyleName::small);
  if (!font) font = ImGui::GetFont();
  ImGui::BeginGroup();
  ui::WrapLine line;
  line.next(
      font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x);
  panel_hint(ctx, look, theme, area.with("split note"), text, colors.ink);
  line.next(ui::help_mark_size);
  ui::help_mark(ctx, look, colors, area.with("split note help"),
                "Splitting turns a measured room into your drawn rooms; the measured numbers stay "
                "in the file but stop driving these.");
  ImGui::EndGroup();
}

}  // namespace rows
}  // namespace plyfold::app::props
