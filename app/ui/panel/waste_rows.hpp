#pragma once
// The carpet's waste share and the small rows round it that the room's
// carpet section, the Cuts view, Carpet to order and the job panel share:
// the Waste row with the share shown before the last carpet turn and its
// trend triangle, each roll's line of the Cuts view, a carpet's order
// line, the big amount with its unit in words, the carton count, the
// caption row with its form button and a label with text buttons.
//
// None of these computes a quantity: shares and amounts arrive as texts,
// colours from the caller or the theme. Every text drawn is logged as a
// node of the frame (a label, or a link for what copies itself), and
// every copyable figure puts its whole text on the clipboard when clicked.
// Rows are laid out by measuring first and placing each piece at the
// cursor, then stepping the cursor past the row.
//
// These widgets are not report/'s records of the same names (roll_rows,
// order_line): they only draw what they are given.
//
// Interface thread only; the word helpers are pure.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

// The share shown before the last carpet turn, and whether the share went
// down since.
struct EarlierShare {
  std::string share;
  bool went_down = false;
  friend bool operator==(const EarlierShare&, const EarlierShare&) = default;
};

struct WasteShare {
  std::string share;
  std::optional<EarlierShare> earlier;
  friend bool operator==(const WasteShare&, const WasteShare&) = default;
};

// "Waste 12.3%" as "12.3%"; a text that does not start with "Waste " as it
// is.
std::string share_without_waste_word(std::string_view share);

// "SY", "SF" and "LF" in words ("square yards", "square feet", "feet");
// any other unit as it is.
std::string unit_words(std::string_view unit);

// An amount text split at its last blank: the number, and its unit in
// words when it has one ("53.33 SY": "53.33" and "square yards").
struct AmountWords {
  std::string number;
  std::optional<std::string> unit;
  friend bool operator==(const AmountWords&, const AmountWords&) = default;
};
AmountWords amount_words(std::string_view amount);

// The hover text of a share on a roll's or a carpet's line.
inline constexpr std::string_view share_hover =
    "The share of the carpet bought that's cut off, not on the floor (rooms with carpet off "
    "don't count)";

// The 9 × 9 triangle centred on the point: pointing down in `ok-ink` when
// the share went down, else up in `warn-ink`. Gives its box.
inline constexpr float trend_box = 9;
Rect waste_trend_triangle(ImDrawList* painter, const ThemeColors& colors, ImVec2 centre,
                          bool went_down);

// The width of the marker: the triangle's box, `space-1` and "was " with
// the earlier share in `body`.
float earlier_waste_marker_width(const UiLook& look, const Theme& theme,
                                 const EarlierShare& earlier);
// The marker at the cursor: the triangle, then "was <share>" in `body` and
// `muted`, both centred on the marker's height.
void earlier_waste_marker(FrameContext& ctx, const UiLook& look, const Theme& theme,
                          const ThemeColors& colors, UiId id, const EarlierShare& earlier);

// "Waste" in `small` and `muted` at the cursor.
Response waste_caption(FrameContext& ctx, const UiLook& look, const Theme& theme,
                       const ThemeColors& colors, UiId id);

// A one-line label in `body` at the cursor.
Response body_text_label(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         std::string_view text, Color color, UiId id);

// `key`, else `title`: the first style in which the caption, `space-2` and
// the share fit the width; nothing when neither does.
std::optional<StyleName> pick_text_style_that_fits(const UiLook& look, const Theme& theme,
                                                   std::string_view share, float caption_width,
                                                   float available);

// The Waste row of the picked room's carpet section: a properties row 34
// high in the area with "Waste" at the left, the share at the right (the
// marker after it just after a turn), the rule, and the caller's hover
// text over the whole row.
void waste_row(FrameContext& ctx, const UiLook& look, const Theme& theme, const ThemeColors& colors,
               UiId area, UiId row, const WasteShare& share, std::string_view hover);

// One roll of the Cuts view, as the view fills it.
struct RollLine {
  bool share_on_line = false;  // the share goes on the line, after the amount
  std::optional<EarlierShare> earlier;
  std::string product;
  std::string amount;  // "53.33 SY": what a click copies
  std::optional<std::string> share;
  Color swatch;
  Color text;
};

// The roll's line: its swatch, name and amount, and the share on the line
// when it is to go there or fits at the line's right end. Gives whether
// the share went on the line and whether the amount was clicked.
struct RollLineDrawn {
  bool share_placed = false;
  bool copied = false;
};
RollLineDrawn roll_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, UiId id, const RollLine& roll);
// The share on a line of its own: "Waste" and the share in the style.
void roll_waste_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, UiId id, const RollLine& roll, StyleName style);
// The roll's line and, when its share did not go on it, the share's line
// under it (in `key` if that fits, else `title`). True when the amount was
// clicked (and so put on the clipboard).
bool roll_rows(FrameContext& ctx, const UiLook& look, const Theme& theme, const ThemeColors& colors,
               UiId id, const RollLine& roll);

// A carpet's line of Carpet to order, as its owner words it.
struct OrderLine {
  std::string amount;  // the length off the roll: copied when clicked
  std::string rest;    // the roll width, the cuts and the seams
  std::string rest_hover;
  std::optional<std::string> share;  // shown after ", " when given
  Color color;
};
// Gives whether the amount was clicked.
bool order_line(FrameContext& ctx, const UiLook& look, const Theme& theme, UiId id,
                const OrderLine& line);
// The line drawn by the routine (given the width it may take), then the
// earlier-share marker at the row's right end. Gives what the routine gave.
bool order_line_with_earlier_waste(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                   const ThemeColors& colors, UiId id, const EarlierShare& earlier,
                                   const std::function<bool(float width)>& draw_line);

// The big amount of Carpet to order: the number in `big` (a click copies
// the whole amount text, unit included), its unit in words in `title` with
// its baseline on the number's, and "Updating" in `small` and `muted`
// while a layout is pending. True when clicked.
bool area_value_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId id, std::string_view amount, Color color,
                    bool updating);
// The quote's figure is the same widget.
inline bool quote_figure(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         const ThemeColors& colors, UiId id, std::string_view amount, Color color,
                         bool updating) {
  return area_value_row(ctx, look, theme, colors, id, amount, color, updating);
}

// One waste line of the cuts table: the share in the given style and
// colour (hover: what the share means), then "Waste" in `small` and
// `muted`, the toolkit's item gap between them.
void waste_share_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, std::string_view share, StyleName style,
                      Color color);

// A hard surface's carton count in `big`, then "carton" (exactly 1) or
// "cartons" in `key`. A click copies the count and hands back the
// caller's cartons text.
std::optional<std::string> carton_count_cell(FrameContext& ctx, const UiLook& look,
                                             const Theme& theme, const ThemeColors& colors, UiId id,
                                             std::uint64_t count, std::string_view cartons_text);

// The hover help of a form button, by its key.
std::string_view form_button_tip(std::string_view key);
// The caption in `body` and `accent` as a small text button, its hover the
// key's tip, shown over the button's row. True when clicked.
bool form_toggle_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                        std::string_view caption, std::string_view key);
// The caption in `strong` and `ink` at the left, the form button at the
// row's right end. Gives the button's click; the caller adds `space-1`
// below.
bool form_header_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, UiId id, std::string_view caption,
                     std::string_view button, std::string_view key);

// One text button of a labelled row.
struct TextButtonEntry {
  std::string text;
  std::string hover;
};
// A row at least 28 high: the label in `body` and `ink`, and the buttons at
// the row's right end reading in the order given. Gives the index of the
// one clicked.
std::optional<std::size_t> label_with_text_buttons(FrameContext& ctx, const UiLook& look,
                                                   const Theme& theme, const ThemeColors& colors,
                                                   UiId id, std::string_view label,
                                                   std::span<const TextButtonEntry> entries);

}  // namespace plyfold::app::ui::panel
