/*
 * Draws exclusive choices as buttons and reports the value of a clicked one that is not already
 * marked. The chips all go through choice_chip, which picks the style, draws with styled_button
 * and then marks the log entry. choice_chips lets a WrapLine place the chips, while choice_rows
 * sets them at given widths with SameLine. two_column_choices measures the labels, asks
 * two_column_fit for one or two columns and hands the finished rows to choice_rows. No selection
 * is kept between frames: the caller passes the marked state in each time.
 */
#include "app/ui/widgets/choice_chips.hpp"

#include <imgui.h>

#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace {

ThemeKind kind_of(const FrameContext& ctx) { return ctx.dark ? ThemeKind::dark : ThemeKind::light; }

ButtonStyle chosen_style(const UiLook& look, const ThemeColors& colors, ThemeKind kind) {
  ButtonStyle style = plain_button_style(look, kind);
  // The three states get the same colours, so a chosen chip keeps its accent look under the
  // pointer; the rest of the style stays plain.
  for (StateLook* s : {&style.rest, &style.hovered, &style.pressed}) {
    s->fill = colors.accent;
    s->text = colors.on_accent;
    s->edge = colors.accent;
    s->edge_width = colors.stroke_control;
  }
  return style;
}

// Gaps from the theme's spacing go in steps of 1/32 point.
float spacing_step(float gap) { return std::round(gap * 32) / 32; }

void caption_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                  const ThemeColors& colors, UiId id, std::string_view caption) {
  ImFont* font = style_font(look, theme, StyleName::small);
  // Without a font the current one stays in use, so push and pop hang on the same test to keep the
  // stack balanced.
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.muted));
  ui::text_unformatted(caption.data(), caption.data() + caption.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Reads the item submitted last, so no other item may come between the text and this call.
  const Response r = last_item_response(id.with("caption"));
  ctx.log_node(r.id, AccessRole::label, std::string(caption), r.rect);
}

// The label's width on one unwrapped line. Without a font it is 0, and two_column_fit then decides
// on the margin alone.
float label_width(const UiLook& look, std::string_view label) {
  ImFont* font = look.font(look.text.button);
  if (!font) return 0;
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(), label.data() + label.size())
      .x;
}

}  // namespace

Response choice_chip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                     bool chosen, std::string_view label, float width, float height) {
  const ThemeKind kind = kind_of(ctx);
  const ButtonStyle style =
      chosen ? chosen_style(look, colors, kind) : plain_button_style(look, kind);
  const Response r = styled_button(ctx, look, id, label, style, true, width, height);
  // Relies on styled_button having just logged its node: anything logged in between would be
  // marked instead.
  ctx.log.back().state.selected = chosen;
  return r;
}

Response choice_chip_rich(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                          bool chosen, std::string label) {
  return choice_chip(ctx, look, colors, id, chosen, label);
}

Response choice_chip_copied(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                            UiId id, bool chosen, const std::string& label) {
  return choice_chip(ctx, look, colors, id, chosen, label);
}

std::optional<std::uint8_t> choice_chips(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                         const ThemeColors& colors, std::string_view id_text,
                                         std::optional<std::string_view> caption,
                                         std::span<const Choice> choices) {
  const UiId base = id("choice chips", id_text);
  if (caption) caption_line(ctx, look, theme, colors, base, *caption);
  std::optional<std::uint8_t> clicked;
  WrapLine line;
  for (const Choice& c : choices) {
    // Comes before the chip, because the line needs the coming width to decide whether to wrap.
    line.next(button_width(look, c.label));
    // The id is made from the label, so labels within one set have to differ.
    Response r = choice_chip(ctx, look, colors, base.with(c.label), c.selected, c.label);
    if (!c.help.empty()) with_hover_help(ctx, r, c.help);
    if (r.clicked && !c.selected) clicked = c.value;
  }
  return clicked;
}

std::optional<std::uint8_t> choice_rows(FrameContext& ctx, const UiLook& look,
                                        const ThemeColors& colors, UiId area,
                                        std::optional<std::string_view> caption,
                                        std::span<const ChipRow> rows) {
  std::optional<std::uint8_t> clicked;
  // The vertical part spaces the rows; SameLine is given the horizontal gap itself.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {choice_gap, choice_row_gap});
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ChipRow& row = rows[r];
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
      const Choice& c = row.choices[i];
      if (i > 0) ImGui::SameLine(0, choice_gap);
      // Ids follow row and place, so equal labels don't clash. They change with the layout: the
      // second choice is (0, 1) in two columns and (1, 0) in one.
      Response b = choice_chip(ctx, look, colors, id("choice", area, r, i), c.selected, c.label,
                               row.width, choice_height);
      // Replaces the label of the node the chip has just logged: caption "Kind" and label "Door"
      // give "Kind: Door".
      if (caption) ctx.log.back().label = std::string(*caption) + ": " + c.label;
      if (!c.help.empty()) with_hover_help(ctx, b, c.help);
      if (b.clicked && !c.selected) clicked = c.value;
    }
  }
  ImGui::PopStyleVar();
  return clicked;
}

TwoColumnFit two_column_fit(float available, std::span<const float> label_widths, float margin) {
  // 207 available gives (207 - 6) / 2 = 100.5, so 100. At a margin of 6 a label may then be 100 -
  // 12 - 8 = 80 wide.
  const float column = std::floor((available - choice_gap) / 2);
  for (const float w : label_widths) {
    // One label too wide puts the whole set in one column. With no labels the answer is two.
    if (w + 2 * margin + 8 > column) return {false, available};
  }
  return {true, column};
}

std::optional<std::uint8_t> two_column_choices(FrameContext& ctx, const UiLook& look,
                                               const Theme& theme, const ThemeColors& colors,
                                               UiId area, std::optional<std::string_view> caption,
                                               std::span<const Choice> choices) {
  if (caption) {
    const float gap = spacing_step(theme.length(LengthName::space_2));
    // Pushed round the caption alone: the toolkit adds the spacing as the item is placed, so this
    // sets the gap below it, and the rows use their own.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {gap, gap});
    caption_line(ctx, look, theme, colors, area, *caption);
    ImGui::PopStyleVar();
  }
  std::vector<float> widths;
  for (const Choice& c : choices) widths.push_back(label_width(look, c.label));
  const float margin = ImGui::GetStyle().FramePadding.x;
  const TwoColumnFit fit = two_column_fit(ImGui::GetContentRegionAvail().x, widths, margin);
  std::vector<ChipRow> rows;
  const std::size_t per_row = fit.two_per_row ? 2 : 1;
  // Five choices at two per row make rows of 2, 2 and 1; the last button keeps the column width.
  for (std::size_t i = 0; i < choices.size(); i += per_row) {
    ChipRow row{{}, fit.button_width};
    for (std::size_t k = i; k < std::min(choices.size(), i + per_row); ++k) {
      row.choices.push_back(choices[k]);
    }
    rows.push_back(std::move(row));
  }
  return choice_rows(ctx, look, colors, area, caption, rows);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
