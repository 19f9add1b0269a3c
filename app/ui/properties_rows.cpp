/*
 * Stacks the rows of a properties area without gaps between neighbours, while keeping the theme's
 * spacing after the last one. A row is laid out with that spacing below it, and the place where it
 * ended is then noted in the frame's memory under the area's id. The next row of the area settles
 * first: if the note still describes the spot right before the cursor, the cursor goes back up
 * over the spacing. Settling therefore has to come before the cursor position is read, and the
 * note is written after the row's item.
 */
#include "app/ui/properties_rows.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "app/ui/button.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/widget_look.hpp"

namespace plyfold::app::ui {
namespace {

ImVec2 text_size(ImFont* font, std::string_view text) {
  if (!font) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

float space_2(const Theme& theme) { return theme.length(LengthName::space_2); }

// The last row's note when it still stands right before the cursor.
std::optional<PropertiesRowEnd> row_just_before(const FrameContext& ctx, UiId area) {
  const auto end = properties_row_end(ctx.memory, area);
  // The memory outlives the frame, so a note left by an earlier frame must not shift a row of this
  // one.
  if (!end || end->surplus <= 0 || end->frame != ctx.frame) return std::nullopt;
  // Anything laid out since the row has moved the cursor on; the spacing then stays. The tolerance
  // only absorbs float error.
  if (std::fabs(ImGui::GetCursorPosY() - end->cursor_y) >= 0.01f) return std::nullopt;
  return end;
}

// ImGui 1.86 has no negative spacing item: the cursor is moved up instead.
void move_cursor_up(float amount) {
  const float step = take_back_step(amount);
  if (step > 0) ImGui::SetCursorPosY(ImGui::GetCursorPosY() - step);
}

// Lays out an item of the row's size with the rows' spacing after it, then
// notes where the row ended.
template <typename Allocate>
void allocate_row(FrameContext& ctx, const Theme& theme, UiId area, Allocate&& allocate,
                  float row_bottom) {
  const float gap = space_2(theme);
  // ImGui adds the vertical spacing while it lays out the item, so the style must be in place
  // before allocate runs.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, gap});
  allocate();
  ImGui::PopStyleVar();
  if (gap <= 0) return;
  const float top = ImGui::GetCursorScreenPos().y;
  // The surplus is measured, not taken to be the gap, because ImGui 1.86 floors the cursor to
  // whole pixels: a row from 100 to 134.5 with a gap of 8 leaves the cursor at 142, a surplus of
  // 7.5.
  store_properties_row_end(ctx.memory, area, {ctx.frame, ImGui::GetCursorPosY(), top - row_bottom});
}

}  // namespace

UiId properties_row_end_id(UiId area) { return area.with("properties row end"); }

std::optional<PropertiesRowEnd> properties_row_end(const UiMemory& m, UiId area) {
  return m.stored<PropertiesRowEnd>(properties_row_end_id(area));
}

// Each row overwrites the note of the one before, so an area remembers just its latest row.
void store_properties_row_end(UiMemory& m, UiId area, PropertiesRowEnd end) {
  m.store(properties_row_end_id(area), end);
}

// Rounds to 1/32 of a pixel, so 7.51 becomes 7.5 and less than 1/64 becomes no move. The negated
// test also turns NaN into 0.
float take_back_step(float amount) {
  if (!(amount > 0)) return 0;
  return std::round(amount * 32) / 32;
}

void settle_properties_row(FrameContext& ctx, UiId area) {
  if (const auto end = row_just_before(ctx, area)) move_cursor_up(end->surplus);
}

// Takes back half of what the row is higher than the base, not the noted surplus: 34 over a base
// of 28 moves up 3. A row lower than its base stays where it is.
void settle_properties_row_centered(FrameContext& ctx, UiId area, float height, float base) {
  if (row_just_before(ctx, area)) move_cursor_up(std::max((height - base) * 0.5f, 0.0f));
}

// Only a click row makes an ImGui button, and ImGui asserts that its width and height are not
// zero; the other kind is a Dummy, which takes no input.
Response properties_row(FrameContext& ctx, const Theme& theme, UiId area, UiId row, float width,
                        float height, RowSense sense) {
  settle_properties_row(ctx, area);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool clicked = false;
  allocate_row(
      ctx, theme, area,
      [&] {
        if (sense == RowSense::click) {
          ScopedId scope(row);
          clicked = ImGui::InvisibleButton("row", {width, height});
        } else {
          ImGui::Dummy({width, height});
        }
      },
      at.y + height);
  // Describes ImGui's last item, so no other item may come between the allocation and this call.
  Response r = last_item_response(row);
  r.clicked = clicked;
  return r;
}

void paint_properties_rule(const ThemeColors& colors, const Rect& row) {
  const float w = stroke_width_for(colors.row_border, colors.stroke_rule);
  if (w <= 0) return;
  // AddLine would move the line half a point down onto pixel centres,
  // half out of the row; the path is stroked where it is given.
  const float y = row.bottom - w / 2;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PathLineTo({row.left, y});
  dl->PathLineTo({row.right, y});
  dl->PathStroke(im_color(colors.row_border), ImDrawFlags_None, w);
}

// The two share a line while label, a gap of 16 and choice fit. A label of 80 x 16 and a choice of
// 150 x 28 need 246: at width 300 the row is max(24, 36, 34) = 36 high plus the rule, with the
// choice 4 below its top. At 200 they stack, the choice starts 24 down and takes the full width,
// and the row is 60 high plus the rule.
SegmentedRowLayout segmented_row_layout(ImVec2 at, float width, ImVec2 label, float choice_width,
                                        float choice_height, float rule_width) {
  SegmentedRowLayout out;
  const float x0 = at.x;
  const float y0 = at.y;
  out.stacked = width < label.x + 16 + choice_width;
  if (!out.stacked) {
    const float h = std::max({label.y + 8, choice_height + 8, 34.0f}) + rule_width;
    const float label_top = y0 + (h - rule_width - label.y) / 2;
    const float choice_top = y0 + (h - rule_width - choice_height) / 2;
    out.row = {x0, y0, x0 + width, y0 + h};
    out.label = {x0, label_top, x0 + label.x, label_top + label.y};
    out.choice = {x0 + width - choice_width, choice_top, x0 + width, choice_top + choice_height};
  } else {
    const float h = label.y + 8 + choice_height + 8 + rule_width;
    out.row = {x0, y0, x0 + width, y0 + h};
    out.label = {x0, y0 + 4, x0 + label.x, y0 + 4 + label.y};
    out.choice = {x0, y0 + label.y + 8, x0 + width, y0 + label.y + 8 + choice_height};
  }
  return out;
}

std::optional<std::size_t> segmented_choice_row(FrameContext& ctx, const UiLook& look,
                                                const Theme& theme, const ThemeColors& colors,
                                                UiId area, UiId row, std::string_view label,
                                                std::optional<std::string_view> hint,
                                                std::span<const SegmentItem> items,
                                                std::optional<std::size_t> picked) {
  std::string words(label);
  if (hint) {
    words += '\n';
    words += *hint;
  }
  ImFont* label_font = look.font(look.text.small);
  const ImVec2 label_size = text_size(label_font, words);

  ImFont* segment_font = look.font(look.text.button);
  std::vector<float> word_widths;
  for (const SegmentItem& item : items)
    word_widths.push_back(text_size(segment_font, item.label).x);
  const float edge = colors.stroke_control;
  float natural = 0;
  // The sum is the width the segments want when nothing stretches them; it decides whether the row
  // stacks.
  for (const float w : segment_widths(word_widths, {false, 0, 0}, edge)) natural += w;

  settle_properties_row(ctx, area);
  const WidgetLook& widgets = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  const float choice_height =
      std::max(theme.length(LengthName::control_h_sm), widgets.control_height);
  const float rule = colors.stroke_rule;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const SegmentedRowLayout layout =
      segmented_row_layout(at, width, label_size, natural, choice_height, rule);

  ImGui::SetCursorScreenPos({layout.label.left, layout.label.top});
  if (label_font) ImGui::PushFont(label_font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.muted));
  ImGui::TextUnformatted(words.data(), words.data() + words.size());
  ImGui::PopStyleColor();
  if (label_font) ImGui::PopFont();

  // Without items the label, rule and row height remain, and nothing can be picked.
  std::optional<std::size_t> clicked;
  if (!items.empty()) {
    ImGui::SetCursorScreenPos({layout.choice.left, layout.choice.top});
    clicked = segmented_choice(ctx, look, theme, colors, row.with("choice"), items, picked,
                               {layout.stacked, width, choice_height},
                               {look.text.button, {edge, colors.field_border}});
  }
  paint_properties_rule(colors, layout.row);

  // Label and choice were placed at absolute positions and left the cursor wherever they ended.
  // Going back to the row's corner lets one Dummy claim the whole row, so the next row starts from
  // its real bottom.
  ImGui::SetCursorScreenPos(at);
  allocate_row(
      ctx, theme, area,
      [&] {
        ImGui::Dummy({width, layout.row.height()});
      },
      layout.row.bottom);
  return clicked;
}

}  // namespace plyfold::app::ui
