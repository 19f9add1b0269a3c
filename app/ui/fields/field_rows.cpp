/*
 * Lays out and draws the labelled rows around a typed field, along with section headings, notes
 * and the wording of a floor's height. field_row_line does the main work: it splits the width,
 * draws the label, calls the caller's `draw` for the field, paints the empty text over it and then
 * claims the whole line in the ImGui layout. A properties row is first lined up by
 * field_row_lined_up, whose height has to agree with the line's. Positions are set by hand, so
 * each step depends on the cursor left by the one before.
 */
#include "app/ui/fields/field_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::ui {
inline namespace fields {
namespace {

// The 28 for the properties variant is also written in field_row_lined_up; change both together.
float label_area_height(FieldRowVariant variant) {
  return variant == FieldRowVariant::properties ? 28.0f : 32.0f;
}

void paint_small_text(const UiLook& look, const Theme& theme, const ThemeColors& colors, ImVec2 at,
                      std::string_view text, float wrap) {
  ImFont* font = style_font(look, theme, StyleName::small);
  if (!font || text.empty()) return;
  ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, font->FontSize, at,
                       im_color(colors.muted), text, wrap);
}

// With no small font the size is zero and paint_small_text draws nothing, so the row keeps its
// layout without the text.
ImVec2 small_text_size(const UiLook& look, const Theme& theme, std::string_view text, float wrap) {
  ImFont* font = style_font(look, theme, StyleName::small);
  if (!font) return {0, 0};
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

}  // namespace

// With 300 available the properties field gets 135 and the form field 165. With 200, 0.45 gives
// 90, which is raised to 110.
float field_row_width(FieldRowVariant variant, float available) {
  if (variant == FieldRowVariant::properties) return std::clamp(0.45f * available, 110.0f, 180.0f);
  return std::clamp(0.55f * available, 120.0f, 220.0f);
}

// With 300 available, a field of 135 and spacing of 8, the label gets 157. When the 40 minimum
// applies, the line is wider than the space available.
float field_row_label_width(float available, float field_width, float spacing) {
  return std::max(available - field_width - spacing, 40.0f);
}

// Current and previous text are both the value text, so the field is never told as a change.
FieldAccessInfo field_access_info(std::string_view value_text, std::string_view access_name) {
  return {true, std::string(value_text), std::string(value_text), std::string(access_name)};
}

FieldLineOut field_row_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                            const ThemeColors& colors, UiId id, FieldRowVariant variant,
                            const FieldRowTexts& texts, const FieldLineDraw& draw) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const std::string_view access_name = texts.access_name.empty() ? texts.label : texts.access_name;
  const float available = ImGui::GetContentRegionAvail().x;
  const float field_width = field_row_width(variant, available);
  const float label_width = field_row_label_width(available, field_width, style.ItemSpacing.x);
  const float label_height = label_area_height(variant);
  // The line is centred on its middle, as tall as its tallest item.
  const float line_height = std::max({ImGui::GetFrameHeight(), label_height, field_row_box_height});
  // Kept because the cursor is moved for the label and again for the field; the end of the
  // function returns to this point.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float middle = at.y + line_height / 2;

  // The label area senses hovering only; the text is centred on it even
  // when it wraps past its height.
  const Rect label{at.x, middle - label_height / 2, at.x + label_width, middle + label_height / 2};
  ImGui::SetCursorScreenPos({label.left, label.top});
  ImGui::Dummy({label_width, label_height});
  ctx.log_node(id.with("label"), AccessRole::label, std::string(access_name), label);
  // Measured at the same wrap width as it is painted, so a label of several lines spreads equally
  // above and below the middle.
  const ImVec2 text = small_text_size(look, theme, texts.label, label_width);
  paint_small_text(look, theme, colors, {label.left, middle - text.y / 2}, texts.label,
                   label_width);

  const float field_left = label.right + style.ItemSpacing.x;
  ImGui::SetCursorScreenPos({field_left, middle - field_row_box_height / 2});
  const EntryFieldOptions options{field_width, field_row_box_height,
                                  variant == FieldRowVariant::properties};
  // `draw` runs once, before this function returns: field_row's lambda writes the committed value
  // into a local by reference. The field's real rectangle is then taken from its response.
  FieldLineOut out = draw(options);
  const Rect field = out.response.rect;

  // The empty text is painted over the field, so it must give way while the person types there and
  // while a refused text is still held with its message.
  if (texts.value_text.empty() && ctx.focused != id && !out.message) {
    const ImVec2 size = small_text_size(look, theme, texts.empty_text, FLT_MAX);
    // Follows the field's alignment. With the field's right edge at 300 and a text 80 wide, it
    // starts at 300 - 12 - 80 = 208.
    const float x = variant == FieldRowVariant::properties
                        ? field.right - field_row_empty_inset - size.x
                        : field.left + field_row_empty_inset;
    paint_small_text(look, theme, colors, {x, (field.top + field.bottom - size.y) / 2},
                     texts.empty_text, 0);
  }

  // The field's own node is told as the row names it.
  for (auto node = ctx.log.rbegin(); node != ctx.log.rend(); ++node) {
    // Searching from the back finds the newest node first. The role is checked along with the id
    // so that only a text field is renamed, and the search stops at the first match.
    if (node->id == id && node->role == AccessRole::text_field) {
      const FieldAccessInfo info = field_access_info(texts.value_text, access_name);
      node->label = info.hint;
      break;
    }
  }
  with_hover_help(ctx, out.response, texts.help, style_font(look, theme, StyleName::small));

  // Leave the cursor under the whole line.
  ImGui::SetCursorScreenPos(at);
  // Moving the cursor alone reserves no space in ImGui. This item covers label, gap and field at
  // full line height, so the next row starts below them all.
  ImGui::Dummy({label_width + style.ItemSpacing.x + field_width, line_height});
  return out;
}

// Draws a value row in place of an entry field, so there is nothing to type into. An unset value
// shows its empty text, and the hover sentence replaces the row's usual help, as in "Kitchen is
// locked: pick the room and press L to unlock it."
void locked_field_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId area, const FieldRowTexts& texts,
                      std::string_view locked_room) {
  const std::string_view value = texts.value_text.empty() ? texts.empty_text : texts.value_text;
  const Response r = properties_value_row(ctx, look, theme, colors, area, texts.label, value);
  const std::string sentence =
      std::string(locked_room) + " is locked: pick the room and press L to unlock it.";
  with_hover_help(ctx, r, sentence, style_font(look, theme, StyleName::small));
}

// Call before field_row_line. The height equals that function's line height for the properties
// variant, because the 26 box is never taller than the 28 label area.
void field_row_lined_up(FrameContext& ctx, UiId area) {
  settle_properties_row_centered(ctx, area, std::max(ImGui::GetFrameHeight(), 28.0f),
                                 field_row_box_height);
}

// Without a message nothing is submitted, so the row takes no extra height.
void field_row_note(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, const std::optional<std::string>& message) {
  if (message) note_label(ctx, look, colors, theme.style(StyleName::small).font, *message);
}

void panel_section_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                           const ThemeColors& colors, std::string_view title) {
  // Rounds a gap to the nearest 1/32: 6.02 becomes 193/32, or 6.03125.
  const auto step = [](float gap) { return std::round(gap * 32) / 32; };
  ImGui::Dummy({0, step(theme.length(LengthName::space_2))});
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGui::Dummy({width, section_heading_band_height});
  const Rect band{at.x, at.y, at.x + width, at.y + section_heading_band_height};
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({band.left, band.top}, {band.right, band.bottom}, im_color(colors.subtle));
  ImFont* font = style_font(look, theme, StyleName::strong);
  // Unlike the small texts, a heading is still drawn when its style has no font, using ImGui's
  // current one.
  if (!font) font = ImGui::GetFont();
  const ImVec2 size = ui::wrapped_text_size(font, font->FontSize, title, 0);
  dl->AddText(font, font->FontSize, {band.left + 8, band.top + (band.height() - size.y) / 2},
              im_color(colors.ink), title.data(), title.data() + title.size());
  // The id is built from the title, so two headings with the same title get the same id.
  ctx.log_node(id("section heading", title), AccessRole::heading, std::string(title), band);
  ImGui::Dummy({0, step(theme.length(LengthName::space_1))});
}

std::string floor_level_text(const std::expected<job::FloorStack, std::string>& level,
                             units::ThicknessUnit unit) {
  if (!level) return "NOT MEASURED (" + level.error() + ")";
  // Worded as thickness_text_about does, which lives above this library.
  const units::ThicknessText total = units::thickness_text(level->total, unit);
  const std::string height = total.exact ? total.text : "about " + total.text;
  // One layer or none is described by the caption; a sum is written only when there are parts to
  // add.
  if (level->layers.size() < 2) return height + " (" + level->caption + ")";
  std::string parts;
  for (const job::FloorLayer& layer : level->layers) {
    // The separator goes before each part except the first, giving "5/8 ply + 3/4 oak". Layer
    // amounts are used as stored; `unit` affects only the total.
    if (!parts.empty()) parts += " + ";
    parts += layer.thickness + " " + layer.word;
  }
  return height + " (" + parts + ")";
}

}  // namespace fields
}  // namespace plyfold::app::ui
