/*
 * Supplies the parts of a labelled chip row that don't depend on the value type, and builds the
 * door panel's kind and exterior controls from them. labelled_choice_row holds a ChoiceRowStyle
 * while it draws the label and then the chips. The label leaves the cursor on its own line, so the
 * group of chips starts beside it and wraps under itself.
 */
#include "app/ui/widgets/choice_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

ChoiceRowStyle::ChoiceRowStyle() {
  // The chips are 24 high: the frame padding makes the toolkit's
  // interactive height.
  const float line = ImGui::GetFontSize();
  // Frame height is the font size plus twice this padding: a 14-point font gets 5, and 14 + 10 =
  // 24. A font over 24 gets 0 and a taller frame.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {choice_row_chip_padding, std::max(0.0f, (choice_row_height - line) / 2)});
}

// Pops one entry, so whatever is pushed during the object's life must be popped before it ends.
ChoiceRowStyle::~ChoiceRowStyle() { ImGui::PopStyleVar(); }

void choice_row_label(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, std::string_view label) {
  // Without a font the size is zero: the column is still reserved, 56 wide, and logged, but no
  // text is drawn.
  ImFont* font = style_font(look, theme, StyleName::small);
  const ImVec2 size = font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(),
                                                 label.data() + label.size())
                           : ImVec2{0, 0};
  // Whole points: the toolkit starts a wrapped line on a whole point, and
  // the chips of every line should stand under each other.
  const float width = std::ceil(std::max(size.x + 8, 56.0f));
  // Taken before the Dummy moves the cursor. The text goes straight to the draw list, so the Dummy
  // remains the item SameLine continues from.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({width, choice_row_height});
  const Rect column{at.x, at.y, at.x + width, at.y + choice_row_height};
  ctx.log_node(id.with("label"), AccessRole::label, std::string(label), column);
  if (font && !label.empty()) {
    ImGui::GetWindowDrawList()->AddText(
        font, font->FontSize, {at.x, at.y + (choice_row_height - size.y) / 2},
        im_color(colors.muted), label.data(), label.data() + label.size());
  }
  ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x);
}

// choice_chip_list wraps by this width, so it has to match what choice_row_chip draws, which
// passes 0 to get the natural width.
float choice_row_chip_width(const UiLook& look, std::string_view label) {
  return button_width(look, label);
}

Response choice_row_chip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                         bool chosen, std::string_view label, std::string_view help) {
  const Response r = choice_chip(ctx, look, colors, id, chosen, label, 0, choice_row_height);
  if (!help.empty()) with_hover_help(ctx, r, help);
  return r;
}

std::vector<ChoiceOption<std::uint8_t>> door_kind_options(bool doorwall) {
  return {
      {"Door", 0, !doorwall, "A door: drawn with its bar across the gap"},
      {"Doorwall", 1, doorwall,
       "A doorwall (a sliding patio door): drawn as two panels. It's a doorway all the same"},
  };
}

void door_kind_rows(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId panel,
                    std::span<const ChoiceOption<std::uint8_t>> kinds, bool exterior,
                    std::optional<DoorKindEdit>& slot) {
  // The row fills a slot of the plain value; it is wrapped as an edit only after a click, so an
  // untouched row leaves the caller's slot alone.
  std::optional<std::uint8_t> kind;
  labelled_choice_row(ctx, look, theme, colors, panel.with("kind"), "Kind", kinds, kind);
  if (kind) slot = SetDoorKind{*kind};
  bool ticked = exterior;
  // The row's style has ended by now, so the frame height is the panel's own, not the chips' 24.
  const Response r = checkbox(ctx, look, theme, colors, panel.with("exterior"), ticked, "Exterior",
                              "Exterior", ImGui::GetFrameHeight());
  with_hover_help(ctx, r, "It goes outside, or to a garage: note its threshold");
  // Written last, so it wins if both controls fire in one frame.
  if (r.changed) slot = SetExterior{ticked};
}

}  // namespace widgets
}  // namespace plyfold::app::ui
