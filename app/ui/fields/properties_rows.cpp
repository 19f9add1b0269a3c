/*
 * Stacks rows of an area flush against each other although ImGui puts spacing after each item. A
 * row claims its space through allocate_row, which notes in UiMemory where the cursor ended and
 * how much spacing lies below the row. The next row or heading of that area settles first: if the
 * note still matches the frame and the cursor, it moves the cursor back up. Settling must
 * therefore come before the cursor is read or any space is added. Labels, values and rules are
 * then painted over the claimed rectangle.
 */
#include "app/ui/fields/properties_rows.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/one_line.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"

namespace plyfold::app::ui {
inline namespace fields {
namespace {

ImVec2 text_size(ImFont* font, std::string_view text) {
  // An empty view may have no data, which ImGui would read as a C string.
  if (!font || text.empty()) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

float space_2(const Theme& theme) { return theme.length(LengthName::space_2); }

// A vertical gap of the theme's length, taken to 1/32 point.
void add_space(const Theme& theme, LengthName name) {
  const float gap = take_back_step(theme.length(name));
  if (gap > 0) ImGui::SetCursorPosY(ImGui::GetCursorPosY() + gap);
}

std::string row_words(std::string_view label, std::string_view value) {
  std::string words(label);
  words += ": ";
  words += value;
  return words;
}

// The last row's note when it still stands right before the cursor.
std::optional<PropertiesRowEnd> row_just_before(const FrameContext& ctx, UiId area) {
  // The note counts only in the frame that wrote it and while the cursor is within 0.01 of where
  // it was left. Anything laid out in between moves the cursor, and then no spacing is taken back
  // from under it.
  const auto end = properties_row_end(ctx.memory, area);
  if (!end || end->surplus <= 0 || end->frame != ctx.frame) return std::nullopt;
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
  // The spacing is pushed around the item because ImGui adds it to the cursor as the item is
  // submitted.
  const float gap = space_2(theme);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, gap});
  allocate();
  ImGui::PopStyleVar();
  // Without a gap there is nothing for the next row to take back, so no note is written.
  if (gap <= 0) return;
  const float top = ImGui::GetCursorScreenPos().y;
  // The surplus is measured from the real cursor, as ImGui drops fractions when it advances: a row
  // ending at 134.5 with gap 8 leaves the cursor at 142, a surplus of 7.5.
  store_properties_row_end(ctx.memory, area, {ctx.frame, ImGui::GetCursorPosY(), top - row_bottom});
}

}  // namespace

UiId properties_row_end_id(UiId area) { return area.with("properties row end"); }

std::optional<PropertiesRowEnd> properties_row_end(const UiMemory& m, UiId area) {
  return m.stored<PropertiesRowEnd>(properties_row_end_id(area));
}

void store_properties_row_end(UiMemory& m, UiId area, PropertiesRowEnd end) {
  // The key comes from the area alone, so a later row's note replaces the earlier one and areas do
  // not disturb each other.
  m.store(properties_row_end_id(area), end);
}

float take_back_step(float amount) {
  // Written as a negated test so that NaN gives 0 too, as zero and negative amounts do.
  if (!(amount > 0)) return 0;
  // 7.99 gives 256 / 32 = 8, while 0.01 rounds to 0 and moves nothing.
  return std::round(amount * 32) / 32;
}

// Moving up takes the cursor off the noted place, so a second call right after the first finds no
// match and does nothing.
void settle_properties_row(FrameContext& ctx, UiId area) {
  if (const auto end = row_just_before(ctx, area)) move_cursor_up(end->surplus);
}

// Takes back only half of what height exceeds base by, in place of the whole surplus. When that
// half is 0 the cursor stays on the noted place, and a following settle_properties_row would still
// take the full surplus.
void settle_properties_row_centered(FrameContext& ctx, UiId area, float height, float base) {
  if (row_just_before(ctx, area)) move_cursor_up(std::max((height - base) * 0.5f, 0.0f));
}

Response properties_row(FrameContext& ctx, const Theme& theme, UiId area, UiId row, float width,
                        float height, RowSense sense) {
  // Comes before the cursor is read, or the row would keep the spacing under the previous one.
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
  Response r = last_item_response(row);
  // Taken from the button itself, so a row that only senses hover reports no click.
  r.clicked = clicked;
  return r;
}

// The line's centre lies half its width above the row's bottom: with width 1 and bottom 134 it
// runs at 133.5 and covers 133 to 134, inside the row.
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

// Pure geometry, in the coordinates of `at`. With width 300, a label 60 by 12, a choice 120 by 28
// and rule 1, the row is max(20, 36, 34) + 1 = 37 high; the label starts 12 down, and the choice 4
// down and 180 across.
SegmentedRowLayout segmented_row_layout(ImVec2 at, float width, ImVec2 label, float choice_width,
                                        float choice_height, float rule_width) {
  SegmentedRowLayout out;
  const float x0 = at.x;
  const float y0 = at.y;
  // 60 + 16 + 120 = 196 is the least width for one line in that example; exactly 196 still fits.
  out.stacked = width < label.x + 16 + choice_width;
  if (!out.stacked) {
    const float h = std::max({label.y + 8, choice_height + 8, 34.0f}) + rule_width;
    const float label_top = y0 + (h - rule_width - label.y) / 2;
    const float choice_top = y0 + (h - rule_width - choice_height) / 2;
    out.row = {x0, y0, x0 + width, y0 + h};
    out.label = {x0, label_top, x0 + label.x, label_top + label.y};
    out.choice = {x0 + width - choice_width, choice_top, x0 + width, choice_top + choice_height};
  } else {
    // Stacked, the same sizes give 12 + 8 + 28 + 8 + 1 = 57: label from 4, choice from 20 to 48,
    // then 8 of space above the rule. The choice takes the full width here.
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
  // The hint joins the label as a second line, so both are measured and centred as one block.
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
  // The choice's unstacked width is needed before layout, because it decides whether label and
  // choice fit side by side. The same edge width is handed to segmented_choice below, so measuring
  // and drawing agree.
  for (const float w : segment_widths(word_widths, {false, 0, 0}, edge)) natural += w;

  // This row does not go through properties_row, so it settles by itself, before the cursor and
  // the width are read.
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
  ui::text_unformatted(words.data(), words.data() + words.size());
  ImGui::PopStyleColor();
  if (label_font) ImGui::PopFont();

  std::optional<std::size_t> clicked;
  if (!items.empty()) {
    ImGui::SetCursorScreenPos({layout.choice.left, layout.choice.top});
    clicked = segmented_choice(ctx, look, theme, colors, row.with("choice"), items, picked,
                               {layout.stacked, width, choice_height},
                               {look.text.button, {edge, colors.field_border}});
  }
  paint_properties_rule(colors, layout.row);

  // The label and the choice have moved the cursor. Going back to the row's start and claiming its
  // whole rectangle makes the next row begin below it, wherever the parts were drawn.
  ImGui::SetCursorScreenPos(at);
  allocate_row(
      ctx, theme, area,
      [&] {
        ImGui::Dummy({width, layout.row.height()});
      },
      layout.row.bottom);
  return clicked;
}

std::vector<std::string_view> wrap_text_lines(ImFont* font, std::string_view text, float width) {
  // Without a font nothing can be measured, so the text stays one line and callers still get a
  // line to count.
  if (!font) return {text};
  return wrap_lines(*font, font->FontSize, text, std::max(width, 1.0f));
}

// The value gets what the label and a gap of 12 leave, but at least 40 percent of the width. At
// width 300, a label 80 wide leaves 208; one 220 wide leaves 68, so 120 is used.
float value_row_wrap_width(float width, float label_width) {
  const float rest = width - label_width - 12;
  const float share = 0.4f * width;
  if (std::isnan(share)) return rest;
  return std::max(rest, share);
}

// 300 gives 135, while 200 would give 90 and is raised to 110, and 500 would give 225 and is cut
// to 180.
float value_field_box_width(float width) { return std::clamp(0.45f * width, 110.0f, 180.0f); }

Response properties_value_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                              const ThemeColors& colors, UiId area, std::string_view label,
                              std::string_view value) {
  ImFont* label_font = style_font(look, theme, StyleName::small);
  ImFont* value_font = style_font(look, theme, StyleName::body);
  const float width = ImGui::GetContentRegionAvail().x;
  const ImVec2 label_size = text_size(label_font, label);
  const float wrap = value_row_wrap_width(width, label_size.x);
  // Wrapped before the row is claimed, since the number of lines sets its height.
  const std::vector<std::string_view> lines = wrap_text_lines(value_font, value, wrap);
  const float line_height = value_font ? value_font->FontSize : ImGui::GetFontSize();
  const float value_height = line_height * static_cast<float>(lines.size());
  const float height = std::max(value_height + 8, 34.0f);

  // The id is made from the area and the label, so labels must differ within an area for rows to
  // have ids of their own.
  const UiId row = area.with("value row").with(label);
  Response r = properties_row(ctx, theme, area, row, width, height, RowSense::hover);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const Rect& box = r.rect;
  if (label_font && !label.empty()) {
    // A label wider than the row is cut at the row's right edge instead of being painted past it.
    const float clip_right = box.left + std::min(label_size.x, width);
    dl->PushClipRect({box.left, box.top}, {clip_right, box.bottom}, true);
    dl->AddText(label_font, label_font->FontSize, {box.left, box.top + (height - label_size.y) / 2},
                im_color(colors.muted), label.data(), label.data() + label.size());
    dl->PopClipRect();
  }
  if (value_font) {
    float y = box.top + (height - value_height) / 2;
    for (const std::string_view line : lines) {
      // An empty line takes up its height but is not drawn, as its view may have no data.
      if (line.empty()) {
        y += line_height;
        continue;
      }
      // Measured line by line, so each one ends at the row's right edge.
      const float w = text_size(value_font, line).x;
      dl->AddText(value_font, value_font->FontSize, {box.right - w, y}, im_color(colors.ink),
                  line.data(), line.data() + line.size());
      y += line_height;
    }
  }
  paint_properties_rule(colors, box);
  ctx.log_node(row, AccessRole::label, row_words(label, value), box);
  return r;
}

// Draws something that looks like a text field but edits nothing: the whole row, label included,
// is one button, and its click goes back to the caller.
Response properties_value_field(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                const ThemeColors& colors, UiId area, UiId row,
                                std::string_view label, std::string_view value) {
  const float width = ImGui::GetContentRegionAvail().x;
  const float height = std::max(ImGui::GetFrameHeight(), 28.0f);
  // The row is at least 28 high, so this moves up at least 1 and takes the cursor off the noted
  // place. The settling inside properties_row then leaves it alone.
  settle_properties_row_centered(ctx, area, height, 26);
  Response r = properties_row(ctx, theme, area, row, width, height, RowSense::click);
  const Rect& at = r.rect;
  const float box_width = value_field_box_width(width);
  const float box_top = at.top + (height - 26) / 2;
  const Rect box{at.right - box_width, box_top, at.right, box_top + 26};

  const WidgetLook& widgets = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  // Chooses the look only, while the mouse is held down over the row; the click itself comes from
  // the button.
  const bool pressed = r.hovered && ImGui::IsMouseDown(ImGuiMouseButton_Left);
  const StateLook& state = pressed     ? widgets.states.pressed
                           : r.hovered ? widgets.states.hovered
                                       : widgets.states.rest;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, im_color(state.fill),
                    state.radius);
  if (state.edge_width > 0) {
    // A stroke is centred on its path, so the path is drawn in by half the edge to keep the stroke
    // within the box.
    const float h = state.edge_width / 2.0f;
    dl->AddRect({box.left + h, box.top + h}, {box.right - h, box.bottom - h}, im_color(state.edge),
                state.radius, 0, state.edge_width);
  }
  // Answers for the row's button, still the last item because drawing to the list submits none.
  const bool focused = ImGui::IsItemFocused();
  if (focused && colors.focus_ring > 0) {
    // With gap 2 and ring 2 the path lies 3 outside the box. The radius grows by the same 3, so
    // the ring's corners run parallel to the box's.
    const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
    dl->AddRect({box.left - grow, box.top - grow}, {box.right + grow, box.bottom + grow},
                im_color(colors.accent), state.radius + grow, 0, colors.focus_ring);
  }

  if (ImFont* label_font = style_font(look, theme, StyleName::small);
      label_font && !label.empty()) {
    const ImVec2 size = text_size(label_font, label);
    dl->AddText(label_font, label_font->FontSize, {at.left, at.top + (height - size.y) / 2},
                im_color(colors.muted), label.data(), label.data() + label.size());
  }
  if (ImFont* value_font = style_font(look, theme, StyleName::body)) {
    // Leaves 12 free at each side: a box 135 wide gives the value 111. It is then placed by its
    // measured width to end 12 short of the right edge.
    const TextLine shown = one_line_text(value, std::max(box_width - 24, 20.0f), value_font);
    dl->AddText(value_font, value_font->FontSize,
                {box.right - 12 - shown.size.x, box.top + (26 - shown.size.y) / 2},
                im_color(colors.ink), shown.text.data(), shown.text.data() + shown.text.size());
  }
  if (r.hovered) ctx.cursor = CursorShape::text;
  AccessState access;
  access.focused = focused;
  ctx.log_node(row, AccessRole::button, row_words(label, value), at, access);
  return r;
}

Response wrapped_text(FrameContext& ctx, const UiLook& look, const Theme& theme, StyleName style,
                      Color colour, std::string_view text, UiId id, AccessRole role) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImFont* font = style_font(look, theme, style);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colour));
  // Inside a box that narrows the wrap (a warning frame's padding), the
  // words keep to the box; else they wrap at the area's edge.
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  // WorkRect is in screen coordinates and the wrap position in window ones, so the window's
  // position is taken off and its scroll added. With Max.x 400, Pos.x 100 and no scroll, the edge
  // is 300.
  const float area_edge = window->WorkRect.Max.x - window->Pos.x + window->Scroll.x;
  const float pushed = window->DC.TextWrapPos;
  // With that edge, a pushed 280 stays and a pushed 320 becomes 300. Zero, used when no positive
  // position was pushed, makes ImGui wrap at the area's edge itself.
  ImGui::PushTextWrapPos(pushed > 0 ? std::min(pushed, area_edge) : 0.0f);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ImVec2 end = ImGui::GetItemRectMax();
  Response r = last_item_response(id);
  // Runs from the cursor before drawing to the text's end, and callers get the same rectangle that
  // is logged.
  r.rect = {at.x, at.y, end.x, end.y};
  ctx.log_node(id, role, std::string(text), r.rect);
  return r;
}

void properties_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, UiId area, std::string_view text) {
  // Settled before the space is added: the added space would move the cursor off the noted place,
  // and the row's spacing would stay on top of the heading's own.
  settle_properties_row(ctx, area);
  add_space(theme, LengthName::space_3);
  wrapped_text(ctx, look, theme, StyleName::strong, colors.ink, text,
               area.with("heading").with(text), AccessRole::heading);
  add_space(theme, LengthName::space_1);
}

Response properties_heading_with_help(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                      const ThemeColors& colors, UiId area, std::string_view text,
                                      std::string_view help) {
  settle_properties_row(ctx, area);
  add_space(theme, LengthName::space_3);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float line = ImGui::GetFrameHeight();
  ImFont* font = style_font(look, theme, StyleName::strong);
  const ImVec2 size = text_size(font, text);
  // Title and help mark are centred separately on one frame height: in a line of 22, a title 14
  // high starts 4 down. A title taller than the line starts at its top.
  const float top = at.y + std::max(line - size.y, 0.0f) / 2;
  ImGui::SetCursorScreenPos({at.x, top});
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.ink));
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  ctx.log_node(area.with("heading").with(text), AccessRole::heading, std::string(text),
               {at.x, top, at.x + size.x, top + size.y});
  const float mark_top = at.y + std::max(line - help_mark_size, 0.0f) / 2;
  ImGui::SetCursorScreenPos({at.x + size.x + 6, mark_top});
  const Response mark = help_mark(ctx, look, colors, area.with("heading help").with(text), help);
  // The mark left the cursor beside the title. What follows starts at the left edge again, under
  // the taller of the line and the mark, with only space_1 between, as setting the position
  // discards ImGui's own spacing.
  ImGui::SetCursorScreenPos({at.x, std::max(at.y + line, mark.rect.bottom)});
  add_space(theme, LengthName::space_1);
  return mark;
}

}  // namespace fields
}  // namespace plyfold::app::ui
