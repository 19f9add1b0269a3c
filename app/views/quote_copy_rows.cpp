/*
 * Paints a section band and a copyable row straight onto the current ImGui window's draw list, and
 * lays invisible ImGui items over them for clicks. Both take the cursor position and free width
 * first, and work every rectangle out from those. A row gathers its value lines, measures them to
 * fix its height, then paints everything centred on its middle line. The button's mode, worked out
 * from the row, its tick state and its standing, decides the tint, the button's look and what a
 * press reports. Texts and buttons are also logged as nodes with an access role, under ids built
 * from the band's title or the row's key.
 */
#include "app/views/quote_copy_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::views {

namespace {

constexpr float label_wrap = 170;
constexpr float edge = 20;
constexpr float line_gap = 2;

// The size travels with the font so that measuring and painting use the same one. A null font is
// allowed: nothing is painted, and the text still counts as one line high.
struct Font {
  ImFont* font = nullptr;
  float size = 0;
};

Font family_font(const ui::UiLook& look, ui::FontFamily family, float size) {
  return {look.font(ui::FontId{family, size}), size};
}
Font sized_style_font(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName style) {
  return {ui::style_font(look, theme, style), theme.style(style).font.size};
}

ImVec2 text_size(const Font& f, std::string_view text, float wrap) {
  // Empty text keeps a height of one font size, so a row with a blank value doesn't collapse.
  if (f.font == nullptr || text.empty()) return {0, f.size};
  return ui::wrapped_text_size(f.font, f.size, text, wrap);
}

// Pass the same wrap here as to text_size, or the painted lines won't fill the height measured for
// them.
void paint_text(ImDrawList& list, const Font& f, ImVec2 at, std::string_view text, ui::Color c,
                float wrap = 0) {
  if (f.font == nullptr || text.empty()) return;
  ui::add_wrapped_text(list, f.font, f.size, at, ui::im_color(c), text, wrap);
}

float radius(const ui::Theme& theme, ui::LengthName name) {
  return std::clamp(std::round(theme.length(name)), 0.0f, 255.0f);
}

void paint_rule(ImDrawList& list, const ui::ThemeColors& colors, float left, float right,
                float top) {
  const float width = colors.stroke_rule;
  // ImGui centres a line's thickness on its coordinate, so half the width is added to keep the
  // rule inside the row: at top 100 and width 1 it runs at 100.5 and covers 100 to 101.
  const float y = top + 0.5f * width;
  list.AddLine({left, y}, {right, y}, ui::im_color(colors.row_border), width);
}

// Two squares of a copy glyph, the back one only where the front leaves it.
void paint_copy_glyph(ImDrawList& list, float x, float y, ui::Color c) {
  const ImU32 col = ui::im_color(c);
  list.AddRect({x + 5, y - 3}, {x + 15, y + 7}, col, 2, 0, 1.4f);
  // Five points of an open path, from the front square's top edge round to its left edge. The back
  // square's fourth corner, (x + 11, y + 3), lies inside the front one and is left out.
  const ImVec2 back[] = {
      {x + 11, y - 3}, {x + 11, y - 7}, {x + 1, y - 7}, {x + 1, y + 3}, {x + 5, y + 3}};
  list.AddPolyline(back, 5, col, 0, 1.4f);
}

void paint_tick(ImDrawList& list, float x, float y, ui::Color c) {
  const ImVec2 tick[] = {{x, y}, {x + 4, y + 4}, {x + 11, y - 4}};
  list.AddPolyline(tick, 3, ui::im_color(c), 0, 2);
}

struct ValueLine {
  std::string text;
  Font font;
  ui::Color colour;
};

}  // namespace

QuoteButtonMode quote_button_mode(const report::QuoteRow& row, const QuoteTickState& state,
                                  bool show_button) {
  // A fix comes before a copy text: a row having both shows the way to the fix, or no button while
  // that is held back.
  if (row.fix.kind != report::QuoteFixKind::none) {
    return show_button ? QuoteButtonMode::go_to : QuoteButtonMode::none;
  }
  if (!row.copy) return QuoteButtonMode::none;
  // A value that changed since it was copied falls back to Copy, so that it can be taken again.
  return state.tick == QuoteTick::ticked ? QuoteButtonMode::copied : QuoteButtonMode::copy;
}

float quote_button_width(QuoteButtonMode mode) { return mode == QuoteButtonMode::copy ? 96 : 146; }

float quote_value_width(float available) {
  // Takes off both edges, the label column, 150 for the button and 32 for gaps: 800 leaves 408.
  // The 150 covers the widest button, 146, in every mode, so a value doesn't wrap anew when Copy
  // turns into Copied. Below 472 the floor of 80 holds.
  return std::max(80.0f, available - edge * 2 - label_wrap - 150 - 32);
}

float quote_row_height(float label_height, float value_block_height) {
  // A label 18 high and a value block 20 high give 42 and 44, so 58 wins; a block 60 high gives
  // 84.
  return std::max({label_height + 24, value_block_height + 24, 58.0f});
}

std::string_view quote_fix_words(report::QuoteFixKind kind) {
  switch (kind) {
    case report::QuoteFixKind::add_customer:
      return "Add the customer";
    case report::QuoteFixKind::pick_product:
      return "Pick the product";
    case report::QuoteFixKind::set_waste_and_carton:
      return "Set waste and carton size";
    case report::QuoteFixKind::none:
      break;
  }
  return "";
}

bool quote_group_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, std::string_view title,
                        const std::optional<QuoteHeaderFold>& fold) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const float height = 40;
  const ui::Rect band{at.x, at.y, at.x + width, at.y + height};
  bool clicked = false;
  if (fold) {
    const ui::ScopedId scope(ui::id("quote-group", std::string(title)));
    // ImGui refuses an item of zero width, hence the minimum of 1.
    ImGui::InvisibleButton("band", {std::max(width, 1.0f), height});
    // The band answers as the mouse goes down, not on release as InvisibleButton's own result
    // would. The second half catches activation without the mouse, from keyboard or gamepad
    // navigation.
    clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left) ||
              (ImGui::IsItemActivated() && !ImGui::IsMouseDown(ImGuiMouseButton_Left));
    ui::Response r = ui::last_item_response(ui::id("quote-group", std::string(title)));
    // The response gets the same answer the function returns, so the two can't disagree.
    r.clicked = clicked;
    ui::with_hover_help(ctx, r,
                        fold->open ? "Hide the rooms' own numbers"
                                   : "Show each room's numbers, for shops that quote by room");
  } else {
    ImGui::Dummy({std::max(width, 1.0f), height});
  }
  list.AddRectFilled({band.left, band.top}, {band.right, band.bottom}, ui::im_color(colors.panel));
  paint_rule(list, colors, band.left, band.right, band.top);
  const Font strong = family_font(look, theme.style(ui::StyleName::strong).font.family, 13);
  const ImVec2 size = text_size(strong, title, 0);
  // Both texts are placed by their bottoms, 10 above the band's bottom, so a title and a second
  // text of different heights still end level.
  paint_text(list, strong, {band.left + edge, band.bottom - 10 - size.y}, title, colors.muted);
  ctx.log_node(ui::id("quote-group-title", std::string(title)), ui::AccessRole::label,
               std::string(title), band);
  if (fold) {
    const Font body = family_font(look, theme.style(ui::StyleName::body).font.family, 13);
    const ImVec2 second = text_size(body, fold->second, 0);
    paint_text(list, body, {band.left + edge + size.x + 10, band.bottom - 10 - second.y},
               fold->second, colors.muted);
    ctx.log_node(ui::id("quote-group-second", std::string(title)), ui::AccessRole::label,
                 fold->second, band);
    ui::paint_fold_triangle(&list, {band.right - 26, band.bottom - 17}, 10,
                            fold->open ? std::numbers::pi_v<float> / 2 : 0.0f, colors.muted);
  }
  return clicked;
}

QuoteRowAction quote_copy_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const report::QuoteRow& row,
                              const QuoteTickState& state, bool show_button, bool highlight,
                              RowStanding standing) {
  // Covers both updating and not laid out, but mutes only a figure's value; other values keep
  // their colour.
  const bool stale = standing != RowStanding::current;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const ui::FontFamily body_family = theme.style(ui::StyleName::body).font.family;
  const Font label_font = family_font(look, body_family, 14);
  const Font value_font = family_font(look, body_family, 16);
  const Font small = sized_style_font(look, theme, ui::StyleName::small);
  const bool has_fix = row.fix.kind != report::QuoteFixKind::none;
  const float value_width = quote_value_width(width);

  std::vector<ValueLine> lines;
  if (has_fix) {
    // A row with a fix shows its text as a muted placeholder, even when it is marked as a figure.
    lines.push_back({row.text, value_font, colors.muted});
  } else if (row.figure) {
    lines.push_back({quote_unit_words(row.text), sized_style_font(look, theme, ui::StyleName::key),
                     stale ? colors.muted : colors.ink});
  } else {
    lines.push_back({row.text, value_font, colors.ink});
  }
  if (row.hint) lines.push_back({*row.hint, small, colors.muted});
  if (row.note) lines.push_back({*row.note, small, colors.warn_ink});
  if (state.tick == QuoteTick::changed) {
    lines.push_back({changed_since_text(row, state.earlier), small, colors.warn_ink});
  }
  std::vector<float> heights;
  float block = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    heights.push_back(text_size(lines[i].font, lines[i].text, value_width).y);
    // The gap goes before each line but the first: heights 24, 16 and 16 make 24 + 18 + 18 = 60.
    block += heights.back() + (i == 0 ? 0 : line_gap);
  }
  const float label_height = text_size(label_font, row.label, label_wrap).y;
  const float height = quote_row_height(label_height, block);
  const ui::Rect rect{at.x, at.y, at.x + width, at.y + height};
  const float middle = at.y + height / 2;

  // Settled before painting because the row's tint depends on it. A row not laid out loses its
  // green tint along with its button, even if it was copied earlier.
  const QuoteButtonMode mode = standing == RowStanding::not_laid_out
                                   ? QuoteButtonMode::none
                                   : quote_button_mode(row, state, show_button);
  if (mode == QuoteButtonMode::copied) {
    // The draw list paints in the order of the calls, so the tint has to come before the rule and
    // the texts.
    list.AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom},
                       ui::im_color(colors.ok_bg));
  }
  paint_rule(list, colors, rect.left, rect.right, rect.top);
  paint_text(list, label_font, {rect.left + edge, middle - label_height / 2}, row.label,
             colors.muted, label_wrap);
  ctx.log_node(ui::id("quote-label", row.key), ui::AccessRole::label, row.label, rect);
  float y = middle - block / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    paint_text(list, lines[i].font, {rect.left + edge + label_wrap + 16, y}, lines[i].text,
               lines[i].colour, value_width);
    ctx.log_node(ui::id("quote-value", row.key, i), ui::AccessRole::label, lines[i].text, rect);
    if (i == 0 && stale && row.figure) {
      const std::string_view note = standing == RowStanding::updating ? "Updating" : "Not laid out";
      const float after = text_size(lines[0].font, lines[0].text, value_width).x;
      // Starts 6 past the value's measured width and is placed up from the bottom of its block, so
      // it stands beside a large figure's foot. With a block 24 high and a small size of 12 it
      // begins 8.4 below the block's top.
      paint_text(list, small,
                 {rect.left + edge + label_wrap + 22 + after, y + heights[0] - small.size * 1.3f},
                 note, colors.muted);
      ctx.log_node(ui::id("quote-updating", row.key), ui::AccessRole::label, std::string(note),
                   rect);
    }
    y += heights[i] + line_gap;
  }

  QuoteRowAction action;
  if (mode != QuoteButtonMode::none) {
    const float bw = quote_button_width(mode);
    const float bh = theme.length(ui::LengthName::control_h_sm);
    const ui::Rect button{rect.right - edge - bw, middle - bh / 2, rect.right - edge,
                          middle + bh / 2};
    ImGui::PushID("quote-button");
    // The row's key sets this button apart from the other rows' buttons, which share the name
    // "button". Rows in one window therefore need different keys, and both pushes must be popped
    // again.
    ImGui::PushID(row.key.c_str(), row.key.c_str() + row.key.size());
    ImGui::SetCursorScreenPos({button.left, button.top});
    const bool pressed = ImGui::InvisibleButton("button", {bw, bh});
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    ImGui::PopID();
    const ui::UiId uid = ui::id("quote-button", row.key);
    ui::Response r{uid, button, hovered, pressed};
    ui::with_hover_help(ctx, r,
                        mode == QuoteButtonMode::go_to
                            ? std::string("Go to where you type it in, on the job")
                            : "Copy " + row.copy.value_or("") + ", to paste it into your quote");
    const float rounding = radius(theme, ui::LengthName::radius_md);
    const Font word = label_font;
    ui::Color ink = colors.ink;
    if (mode == QuoteButtonMode::copied) {
      if (hovered) {
        list.AddRectFilled({button.left, button.top}, {button.right, button.bottom},
                           ui::im_color(colors.subtle), rounding);
      }
      const float tw = text_size(word, "Copied", 0).x;
      // Centres tick and word as one piece; 17 is the tick's 11 plus a gap of 6. A word 50 wide in
      // a button of 146 starts its tick 39.5 from the left.
      const float x = (button.left + button.right) / 2 - (tw + 17) / 2;
      paint_tick(list, x, middle, colors.ok_ink);
      paint_text(list, word, {x + 17, middle - word.size / 2 - 1}, "Copied", colors.ok_ink);
    } else {
      // The highlight applies to Copy and to the fixes; the Copied look above ignores it.
      if (highlight) {
        list.AddRectFilled({button.left, button.top}, {button.right, button.bottom},
                           ui::im_color(hovered ? colors.accent_hover : colors.accent), rounding);
        ink = colors.on_accent;
      } else {
        list.AddRectFilled({button.left, button.top}, {button.right, button.bottom},
                           ui::im_color(hovered ? colors.subtle : colors.plan), rounding);
        list.AddRect({button.left, button.top}, {button.right, button.bottom},
                     ui::im_color(colors.field_border), rounding, 0, colors.stroke_control);
      }
      if (mode == QuoteButtonMode::copy) {
        const float tw = text_size(word, "Copy", 0).x;
        const float x = (button.left + button.right) / 2 - (tw + 24) / 2;
        paint_copy_glyph(list, x, middle, ink);
        paint_text(list, word, {x + 24, middle - word.size / 2 - 1}, "Copy", ink);
      } else {
        const std::string_view words = quote_fix_words(row.fix.kind);
        const float tw = text_size(word, words, 0).x;
        paint_text(list, word,
                   {(button.left + button.right) / 2 - tw / 2, middle - word.size / 2 - 1}, words,
                   ink);
      }
    }
    // The row's label goes into the name because the painted word "Copy" is the same on every row.
    const std::string access = mode == QuoteButtonMode::go_to
                                   ? std::string(quote_fix_words(row.fix.kind))
                               : mode == QuoteButtonMode::copy ? "Copy " + row.label
                                                               : "Copied " + row.label;
    ctx.log_node(uid, ui::AccessRole::button, access, button);
    if (pressed) {
      if (mode == QuoteButtonMode::go_to) {
        action = {QuoteRowAction::Kind::go_to, row};
      } else if (row.copy) {
        // Copied rows come through here too, so pressing Copied puts the value on the clipboard
        // again and reports it again.
        ImGui::SetClipboardText(row.copy->c_str());
        action = {QuoteRowAction::Kind::copied, row};
      }
    }
  }
  // The button moved ImGui's cursor, so it goes back to the row's corner and the Dummy claims the
  // full row. Without this the next row would start from the button instead of below this row. A
  // Dummy has no id and takes no clicks from the button under it.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(width, 1.0f), height});
  return action;
}

}  // namespace plyfold::app::views
