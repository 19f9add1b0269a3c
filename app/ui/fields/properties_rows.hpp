#pragma once
// The rows side panels stack their content in: each row is closed by a thin
// rule at its bottom and leaves the theme's `space-2` gap after itself, so
// that a label or button laid out after a row keeps its distance; but two
// rows laid out one after the other touch, because each row notes in the
// per-id memory where it left the cursor and the next row (or a settle
// call) takes that gap back when nothing was laid out in between.
//
// The note is kept per layout area (the caller's area id) and holds only
// for the frame it was made in, so a note from an earlier frame never
// takes anything back. Gaps are moved in steps of 1/32 point. Rows draw
// with ImGui at the current cursor of the current window; they never open
// windows of their own.
//
// Beside them, the rows every section is made of: a read-only value row
// (label left, value right, at least 34 high, a rule under it), the idle
// look of a click-to-type value, and the section headings, one plain and
// one with a help mark. Each logs an access node "<label>: <value>" (the
// heading its text); outside text is drawn as typed.
//
// Interface thread only; segmented_row_layout, take_back_step,
// value_row_wrap_width and value_field_box_width are pure.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// Where the last row of an area left the cursor, and the gap it left.
struct PropertiesRowEnd {
  std::uint64_t frame = 0;  // the frame the row was laid out in
  float cursor_y = 0;       // the cursor's top right after the row (window coordinates)
  float surplus = 0;        // cursor_y less the row's bottom
  friend bool operator==(const PropertiesRowEnd&, const PropertiesRowEnd&) = default;
};

// Kept under area.with("properties row end"), one per area.
UiId properties_row_end_id(UiId area);
std::optional<PropertiesRowEnd> properties_row_end(const UiMemory& m, UiId area);
void store_properties_row_end(UiMemory& m, UiId area, PropertiesRowEnd end);

// An amount taken to the nearest 1/32 point, never below 0.
float take_back_step(float amount);

// Takes the last row's gap back when the last thing laid out in the area
// was a properties row: a note of this frame with a gap, and the cursor
// still where that row left it (within 0.01).
void settle_properties_row(FrameContext& ctx, UiId area);
// The same test, but takes back max((height - base) / 2, 0), so that what
// follows (of that height) sits centred on a row of the base height.
void settle_properties_row_centered(FrameContext& ctx, UiId area, float height, float base);

// Whether a row answers clicks or only tells when it is hovered.
enum class RowSense : std::uint8_t { hover, click };

// Settles, then lays out a row of exactly width × height at the cursor and
// notes where it ended. The response's rectangle is the row's; the caller
// draws the row's content into it and then paint_properties_rule.
Response properties_row(FrameContext& ctx, const Theme& theme, UiId area, UiId row, float width,
                        float height, RowSense sense);

// One line `stroke-rule` wide in `row-border` across the row, inside it,
// its lower edge on the row's bottom.
void paint_properties_rule(const ThemeColors& colors, const Rect& row);

// Where the pieces of a segmented choice row go, given the cursor's
// top-left, the area's width, the label's size, the choice's natural width
// and height and the rule's width: side by side when the label, 16 and the
// choice fit the width, else the choice stacked under the label, filling
// the width.
struct SegmentedRowLayout {
  bool stacked = false;
  Rect row;
  Rect label;
  Rect choice;
  friend bool operator==(const SegmentedRowLayout&, const SegmentedRowLayout&) = default;
};
SegmentedRowLayout segmented_row_layout(ImVec2 at, float width, ImVec2 label, float choice_width,
                                        float choice_height, float rule_width);

// A whole row: the label in `small` and `muted` (the hint on a second line
// under it), the segmented choice in `strong` edged `stroke-control` wide
// in `field-border`, and the rule. Gives the segment clicked this frame; an
// empty item list draws the label and the rule and gives nothing.
std::optional<std::size_t> segmented_choice_row(FrameContext& ctx, const UiLook& look,
                                                const Theme& theme, const ThemeColors& colors,
                                                UiId area, UiId row, std::string_view label,
                                                std::optional<std::string_view> hint,
                                                std::span<const SegmentItem> items,
                                                std::optional<std::size_t> picked);

// The lines a text breaks into at the width in the font, as the screen
// wraps every text (app/ui/core/text_wrap.hpp), blanks at the breaks left
// out; one empty line for an empty text.
std::vector<std::string_view> wrap_text_lines(ImFont* font, std::string_view text, float width);

// The width the value of a value row wraps at, in a panel W wide with a
// label Lw wide: max(W - Lw - 12, 0.4 W), or W - Lw - 12 when 0.4 W is no
// number.
float value_row_wrap_width(float width, float label_width);
// The value box of a value field: 0.45 W held to 110 to 180.
float value_field_box_width(float width);

// The read-only row: the label in `small` and `muted` on one line, the
// value in `body` and `ink` wrapped inside value_row_wrap_width and flush
// right, the row max(value height + 8, 34) high; the response senses
// hovering only, for the caller's hover help.
Response properties_value_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                              const ThemeColors& colors, UiId area, std::string_view label,
                              std::string_view value);

// The clickable value: a row max(interactive height, 28) high centred on
// the row before, the label at the left, and the value on one line (cut
// with "…" past max(B - 24, 20)) right-aligned 12 inside a 26-high box B
// wide at the right, painted with the widget look of the row's state; the
// text cursor over it. The accessible label keeps the whole value.
Response properties_value_field(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                const ThemeColors& colors, UiId area, UiId row,
                                std::string_view label, std::string_view value);

// The text in the style and colour at the cursor, wrapping at the area's
// width and drawn as given; its node under the id, in the role, and its
// response (hover only).
Response wrapped_text(FrameContext& ctx, const UiLook& look, const Theme& theme, StyleName style,
                      Color colour, std::string_view text, UiId id,
                      AccessRole role = AccessRole::label);

// A section heading: `space-3` above, the text in `strong` and `ink`
// wrapping at the panel's width, `space-1` below.
void properties_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, UiId area, std::string_view text);

// The heading with a help mark after it on the same line, 6 apart; the
// mark's response.
Response properties_heading_with_help(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                      const ThemeColors& colors, UiId area, std::string_view text,
                                      std::string_view help);

}  // namespace fields
}  // namespace plyfold::app::ui
