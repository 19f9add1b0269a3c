/*
 * Lays out the tread thickness row by hand: the row function settles the place and the label
 * width, the field function paints the label and runs the entry field, and the row then adds at
 * most one note beneath. Nothing is stored here. A commit passes back through TreadFieldOut to the
 * caller, and the value shown is the caller's current one, so a new value appears once the caller
 * passes it in.
 */
#include "app/props/rows/tread_thickness.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

constexpr float row_base = 26;
constexpr float field_height = 28;
constexpr float thickness_box_height = 26;
constexpr std::string_view not_measured = "NOT MEASURED";

}  // namespace

// At 300 wide the label gets 135. The lower bound takes over below about 244 (200 gives 110, not
// 90) and the upper one above 400 (500 gives 180, not 225).
float tread_label_width(float available) { return std::clamp(0.45f * available, 110.0f, 180.0f); }

ui::UiId tread_thickness_field_id(std::string_view id_source) {
  return ui::id("tread-thickness", id_source);
}

void paint_not_measured(const ui::UiLook& look, const ui::Theme& theme, ui::Color ink,
                        const ui::Rect& box) {
  ImFont* font = ui::style_font(look, theme, ui::StyleName::small);
  if (font == nullptr) return;
  const char* begin = not_measured.data();
  const char* end = begin + not_measured.size();
  const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, begin, end);
  // With the box's right edge at 300 and a text 80 wide, the text starts at 300 - 12 - 80 = 208.
  // It goes straight to the draw list, so it takes no room in the layout.
  const ImVec2 at{box.right - 12 - size.x, (box.top + box.bottom - size.y) / 2};
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize, at, ui::im_color(ink), begin, end);
}

TreadFieldOut tread_thickness_field(ui::FrameContext& ctx, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors,
                                    ui::UiId field, float label_width,
                                    const std::optional<units::TypedThickness>& current,
                                    bool needs_it) {
  const ImGuiStyle& style = ImGui::GetStyle();
  // A view into current's text, not a copy, so current has to stay unchanged until the field is
  // drawn.
  const std::string_view value_text = current ? std::string_view(current->text) : "";
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float available = ImGui::GetContentRegionAvail().x;
  const float middle = at.y + field_height / 2;

  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  if (small != nullptr) {
    constexpr std::string_view label = "Tread thickness";
    const ImVec2 size = small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, label.data(),
                                             label.data() + label.size());
    ImGui::GetWindowDrawList()->AddText(small, small->FontSize, {at.x, middle - size.y / 2},
                                        ui::im_color(colors.muted), label.data(),
                                        label.data() + label.size());
  }
  // Logged even when no font was found to paint the label, and with the whole label column as its
  // rectangle, not just the text's.
  ctx.log_node(field.with("label"), ui::AccessRole::label, "Tread thickness",
               {at.x, at.y, at.x + label_width, at.y + field_height});

  const float field_left = at.x + label_width + style.ItemSpacing.x;
  // With 300 available, a label of 135 and a spacing of 8, the field gets 157. In a very narrow
  // panel the floor of 40 wins and the row runs past the available width.
  const float width = std::max(available - label_width - style.ItemSpacing.x, 40.0f);
  // The 26-high box is centred in the 28-high row, so it starts 1 below the row's top.
  ImGui::SetCursorScreenPos({field_left, middle - thickness_box_height / 2});
  ui::TypedFieldOutcome<std::optional<units::TypedThickness>> typed = ui::thickness_entry_field(
      ctx, look, colors, field, value_text, {width, thickness_box_height, false});
  const ui::Rect box = typed.response.rect;
  // Painted only over a resting empty field: while the field has focus or holds a message, the
  // words would cover what the user typed.
  if (value_text.empty() && ctx.focused != field && !typed.message) {
    paint_not_measured(look, theme, needs_it ? colors.warn_ink : colors.muted, box);
  }
  if (typed.echo && small != nullptr) {
    // What the typed text will be read as, quietly at the box's right end.
    const std::string& echo = *typed.echo;
    const ImVec2 size =
        small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, echo.data(), echo.data() + echo.size());
    ImGui::GetWindowDrawList()->AddText(
        small, small->FontSize, {box.right - 12 - size.x, (box.top + box.bottom - size.y) / 2},
        ui::im_color(colors.muted), echo.data(), echo.data() + echo.size());
  }
  ui::with_hover_help(ctx, typed.response, tread_thickness_help, small);

  // The pieces were placed by hand, so the cursor goes back to the start and one Dummy claims the
  // full row. Without it, what follows would be placed from the entry box instead of below the
  // 28-high row.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({label_width + style.ItemSpacing.x + width, field_height});
  return {std::move(typed.committed), std::move(typed.message)};
}

std::optional<TreadThicknessCommit> tread_thickness_row(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, std::string_view id_source,
    const std::optional<units::TypedThickness>& current, bool needs_it) {
  const float height = std::max(ImGui::GetFrameHeight(), field_height);
  // Done before the width and cursor are read, because the field places all its pieces from them.
  ui::settle_properties_row_centered(ctx, area, height, row_base);
  const float label_width = tread_label_width(ImGui::GetContentRegionAvail().x);
  TreadFieldOut out =
      tread_thickness_field(ctx, look, theme, colors, tread_thickness_field_id(id_source),
                            label_width, current, needs_it);
  const ui::FontId small = theme.style(ui::StyleName::small).font;
  // A message about the typed text takes the place of the "need it" note, so the two never show
  // together. The note looks at current, so it still shows in the frame that commits a first
  // thickness.
  if (out.message) {
    ui::note_label(ctx, look, colors, small, *out.message);
  } else if (!current && needs_it) {
    ui::wrapped_text(ctx, look, theme, ui::StyleName::small, colors.warn_ink,
                     tread_thickness_needed, ui::id("tread-thickness", id_source, "needed"));
  }
  // Only the outer optional is tested. A cleared field has an outer value holding an inner none,
  // so it passes here and is returned as a commit without a thickness.
  if (!out.committed) return std::nullopt;
  return TreadThicknessCommit{std::string(id_source), std::move(*out.committed)};
}

}  // namespace rows
}  // namespace plyfold::app::props
