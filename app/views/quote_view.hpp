#pragma once
// The Quote step's left column: the header (the title, Back to the plan
// and how the list is used), then the rows under Customer, Carpet, Hard
// surface and Counted from the plan, the folding Rooms section, and a
// closing rule. Exactly one row is marked next to do (none while the job
// is marked quoted); a missing customer offers its fix once per section.
//
// Interface thread only, inside a window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/views/quote_action.hpp"
#include "app/views/quote_ticks.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::views {

// Per row, in the rows' order: whether its fix button shows, and whether
// it is the one next to do. Rooms rows are never next.
struct QuoteRowFlags {
  bool show_button = true;
  bool next = false;
  friend bool operator==(const QuoteRowFlags&, const QuoteRowFlags&) = default;
};
// `carpet_not_laid`: the carpet's rows show muted with nothing to copy (the
// layout failed), so none of them is next.
std::vector<QuoteRowFlags> quote_row_flags(const std::vector<report::QuoteRow>& rows,
                                           const ui::QuoteTicks& ticks, bool quoted,
                                           bool carpet_not_laid);

// "1 room one by one, for shops that quote by room", "3 rooms …".
std::string rooms_fold_text(std::size_t rooms);

struct QuoteListInputs {
  std::string title;
  bool quoted = false;
  bool updating = false;  // the carpet is being laid out again
  // The carpet couldn't be laid out for the plan as it is: why, in one
  // sentence. The rows that hang on the layout are shown, not offered.
  std::optional<std::string> layout_failed;
  const std::vector<report::QuoteRow>* rows = nullptr;
  const ui::QuoteTicks* ticks = nullptr;
};

// The header's first row at the cursor: the title at size 20 and, at the
// right, Back to the plan (its hover help names Esc), whose click is
// reported. Gives the row's height; the cursor is left where it was put.
float quote_title_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::string_view title,
                      QuoteViewAction& action);
// The header block at the cursor, the whole width: 18 above, the title
// row, 4 below it the line on how the list is used, 14 under that.
void quote_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, std::string_view title, QuoteViewAction& action);

// The header and the rows at the cursor; a report goes into `action`.
void quote_rows_list(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const QuoteListInputs& in,
                     QuoteViewAction& action);

}  // namespace plyfold::app::views
