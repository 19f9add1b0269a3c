/*
 * Paints two parts of the side panels straight onto the window's draw list, over space that ImGui
 * items have reserved: a run of label and value rows, and the clickable Job summary bar. Both
 * measure their text, centre it on the row's middle and log what they show through ctx.log_node.
 * Neither keeps state between frames: the fold's open state comes in as an argument, and the
 * result only says that it was clicked.
 */
#include "app/ui/widgets/panel_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <numbers>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hit_area.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

// The unbounded width and the wrap width of 0 keep the text from wrapping. A null font measures 0
// by 0, so positions worked out from the size still hold.
ImVec2 measure(ImFont* font, std::string_view text) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// The text with its left edge at x, centred on the middle; its rectangle.
Rect paint_text(ImDrawList& painter, ImFont* font, float x, float middle, Color ink,
                std::string_view text) {
  const ImVec2 size = measure(font, text);
  const float top = middle - size.y / 2;
  if (font != nullptr) {
    painter.AddText(font, font->FontSize, {x, top}, im_color(ink), text.data(),
                    text.data() + text.size());
  }
  return {x, top, x + size.x, top + size.y};
}

// Here y is the middle of the stroke, so a caller that wants the line inside its row moves it in
// by half the width: a rule 1 wide on a row that starts at 100 is drawn at 100.5. A width of 0
// draws nothing.
void rule(ImDrawList& painter, float left, float right, float y, Color colour, float width) {
  if (width > 0) painter.AddLine({left, y}, {right, y}, im_color(colour), width);
}

}  // namespace

void label_value_rows(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::span<const TotalRow> rows,
                      float right_margin) {
  if (rows.empty()) return;
  // With the style's vertical spacing ImGui would add a gap after each Dummy, and the rows would
  // no longer stand exactly 26 apart.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  ImFont* strong = style_font(look, theme, StyleName::strong);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float line = static_cast<float>(colors.stroke_rule);
  for (const TotalRow& row : rows) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const Rect r{at.x, at.y, at.x + width, at.y + label_value_row_height};
    // Painting on the draw list moves no cursor, so this reservation is what puts the next row
    // below this one.
    ImGui::Dummy({width, label_value_row_height});
    rule(painter, r.left, r.right, r.top + line / 2, colors.row_border, line);
    const float middle = (r.top + r.bottom) / 2;
    const Rect label = paint_text(painter, strong, r.left + 12, middle, colors.ink, row.label);
    // The value is right-aligned by its measured width: in a row ending at 300 with a right_margin
    // of 10, a value 40 wide runs from 238 to 278.
    const float value_width = measure(strong, row.value).x;
    const Rect value = paint_text(painter, strong, r.right - 12 - right_margin - value_width,
                                  middle, colors.ink, row.value);
    ctx.log_node(id("label value row", row.label), AccessRole::label, row.label, label);
    AccessState state;
    state.value = row.value;
    ctx.log_node(id("label value row", row.label).with("value"), AccessRole::label, row.value,
                 value, state);
  }
  ImGui::PopStyleVar();
}

bool job_summary_fold(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, bool open,
                      const std::optional<JobSummaryLine>& line) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const Rect r{at.x, at.y, at.x + width, at.y + job_summary_fold_height};
  const UiId uid = id("job summary fold");
  const Hit hit = hit_area(uid, r);
  if (hit.response.hovered) ctx.cursor = CursorShape::hand;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom},
                        im_color(hit.response.hovered ? colors.accent_soft : colors.subtle));
  const float stroke = static_cast<float>(colors.stroke_rule);
  rule(painter, r.left, r.right, r.top + stroke / 2, colors.border, stroke);
  rule(painter, r.left, r.right, r.bottom - stroke / 2, colors.border, stroke);
  const float middle = (r.top + r.bottom) / 2;
  // The angle is in radians: a quarter turn while open, none while folded.
  paint_fold_triangle(&painter, {r.left + 14, middle}, 9, open ? std::numbers::pi_v<float> / 2 : 0,
                      colors.muted);
  ImFont* strong = style_font(look, theme, StyleName::strong);
  ImFont* body = style_font(look, theme, StyleName::body);
  paint_text(painter, strong, r.left + 26, middle, colors.ink, "Job summary");
  AccessState state;
  state.checked = open;
  ctx.log_node(uid, AccessRole::button, "Job summary", r, state);

  if (line) {
    float right = r.right - 12;
    // Places texts from the right end inwards and moves `right` as it goes, so the first call ends
    // up rightmost. In a bar ending at 400, a warning 60 wide runs from 328 to 388, and after the
    // gap of 16 the main figure ends at 312.
    const auto right_aligned = [&](ImFont* font, Color ink, std::string_view text,
                                   std::string_view what) {
      const float w = measure(font, text).x;
      const Rect placed = paint_text(painter, font, right - w, middle, ink, text);
      ctx.log_node(uid.with(what), AccessRole::label, std::string(text), placed);
      right -= w;
    };
    if (line->warning) {
      right_aligned(strong, colors.warn_ink, *line->warning, "warning");
      right -= 16;
    }
    const bool stale = line->updating || line->not_laid_out;
    right_aligned(strong, stale ? colors.muted : colors.ink, line->main, "main");
    // When both flags are set, not_laid_out wins, so at most one of the two notes stands left of
    // the figure.
    if (line->not_laid_out) {
      right -= 8;
      right_aligned(body, colors.warn_ink, "Not laid out", "not laid out");
    } else if (line->updating) {
      right -= 8;
      right_aligned(body, colors.muted, "Updating", "updating");
    }
  }
  with_hover_help(ctx, hit.response,
                  open ? "Fold the job summary to this line: more room for what's picked"
                       : "Open the job summary: carpet to order, and what needs a look",
                  style_font(look, theme, StyleName::small));
  // A double click counts as a click too, so the second press of a quick pair is answered
  // whichever flag it sets.
  return hit.response.clicked || hit.double_clicked;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
