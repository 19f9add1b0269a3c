#pragma once
// The two pieces the Quote step's list is drawn from: the band heading a
// section ("Customer", "Carpet", …, and the foldable "Rooms"), and one row
// to copy: its label, its value with the notes under it, and at the right
// Copy (Copied with a tick once the value was copied and still holds) or,
// for a value still missing, a button to where it is typed in.
//
// A row keeps nothing between frames: its look follows from the row and
// its tick state. Copy puts the row's copy text on the clipboard through
// the toolkit in the same click. Interface thread only, inside a window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/views/quote_ticks.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::views {

// What a row reports: nothing, Copied (the row as drawn, its value already
// on the clipboard), or GoTo (the fix and its product).
struct QuoteRowAction {
  enum class Kind : std::uint8_t { none, copied, go_to };
  Kind kind = Kind::none;
  report::QuoteRow row;  // copied: the row; go_to: its fix
};

enum class QuoteButtonMode : std::uint8_t { none, copy, copied, go_to };

// The button a row shows: none for a row with neither copy nor fix, or a
// fix whose button is held back.
QuoteButtonMode quote_button_mode(const report::QuoteRow& row, const QuoteTickState& state,
                                  bool show_button);
// 96 for Copy, 146 for Copied and the fixes.
float quote_button_width(QuoteButtonMode mode);
// The value column: what the width leaves after the label and the button,
// never under 80.
float quote_value_width(float available);
// The row's height from its label's and its value block's: each with 24
// to spare, never under 58.
float quote_row_height(float label_height, float value_block_height);
// "Add the customer", "Pick the product", "Set waste and carton size".
std::string_view quote_fix_words(report::QuoteFixKind kind);

// The band: the whole width, 40 high, in `panel` with a rule on top, the
// title in `strong` 13 in `muted`. A clickable band (the Rooms fold) also
// carries the second text after the title and the fold triangle, and
// answers clicks; it gives whether it was clicked.
struct QuoteHeaderFold {
  std::string second;  // "3 rooms one by one, …"
  bool open = false;
};
bool quote_group_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, std::string_view title,
                        const std::optional<QuoteHeaderFold>& fold = std::nullopt);

// How a row's figure stands against the carpet layout: current; from
// before the layout now being made (muted, "Updating" after it, and it
// still copies); or from before a layout that failed (muted, "Not laid
// out" after it, and nothing to copy or go to).
enum class RowStanding : std::uint8_t { current, updating, not_laid_out };

// One row at the cursor, the whole width.
QuoteRowAction quote_copy_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const report::QuoteRow& row,
                              const QuoteTickState& state, bool show_button, bool highlight,
                              RowStanding standing = RowStanding::current);

}  // namespace plyfold::app::views
