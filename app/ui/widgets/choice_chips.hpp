#pragma once
// Choices drawn as buttons: the choice chip (a button drawn in the picked
// look when it is the chosen one), chips in wrapping rows, and the rows of
// choice buttons the product forms lay out one or two to a row. A click on
// a choice that is not the chosen one gives its value; a click on the
// chosen one gives none, so the caller never records a change that changes
// nothing.
//
// Interface thread only; two_column_fit is pure.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct Choice {
  std::string label;
  bool selected = false;
  std::uint8_t value = 0;
  std::string help;  // hover text; empty: none
};

// One chip at the cursor, as wide as its label: the chosen one filled with
// `accent`, lettered in `on-accent` and outlined `stroke-control` wide in
// `accent`; the others in the plain button look. The caller decides what
// a click means. The three forms differ only in how the label is handed
// over (a fixed text, one the chip takes over, one it copies).
Response choice_chip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                     bool chosen, std::string_view label, float width = 0, float height = 0);
Response choice_chip_rich(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                          bool chosen, std::string label);
Response choice_chip_copied(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                            UiId id, bool chosen, const std::string& label);

// The choices as chips in rows that wrap at the width available, after
// the caption (`small`, `muted`) when there is one; the value of the chip
// clicked this frame, none for the marked one.
std::optional<std::uint8_t> choice_chips(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                         const ThemeColors& colors, std::string_view id_text,
                                         std::optional<std::string_view> caption,
                                         std::span<const Choice> choices);

// Rows of choice buttons 28 high, 6 apart, the rows 4 apart; each row's
// buttons as wide as its width. The accessible name of a button is the
// caption, ": " and its label (the label alone without a caption).
struct ChipRow {
  std::vector<Choice> choices;
  float width = 0;
};
std::optional<std::uint8_t> choice_rows(FrameContext& ctx, const UiLook& look,
                                        const ThemeColors& colors, UiId id,
                                        std::optional<std::string_view> caption,
                                        std::span<const ChipRow> rows);

inline constexpr float choice_gap = 6;
inline constexpr float choice_row_gap = 4;
inline constexpr float choice_height = 28;

// Two to a row at C = floor((W − 6) / 2) when every label fits C (its width
// plus twice the button margin plus 8), else one to a row at W.
struct TwoColumnFit {
  bool two_per_row = false;
  float button_width = 0;
  friend bool operator==(const TwoColumnFit&, const TwoColumnFit&) = default;
};
TwoColumnFit two_column_fit(float available, std::span<const float> label_widths, float margin);

// The caption, then the choices laid out by two_column_fit.
std::optional<std::uint8_t> two_column_choices(FrameContext& ctx, const UiLook& look,
                                               const Theme& theme, const ThemeColors& colors,
                                               UiId id, std::optional<std::string_view> caption,
                                               std::span<const Choice> choices);

}  // namespace widgets
}  // namespace plyfold::app::ui
