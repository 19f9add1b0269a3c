#pragma once
// The Quote step's tick rules: a row copied is ticked while the value it
// offers is still, byte for byte, the one copied; once it differs (or is
// gone) the row says what was copied before. An edit never removes a tick,
// so undoing the edit ticks the row again. Pure; any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/ui_memory.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::views {

enum class QuoteTick : std::uint8_t { not_copied, ticked, changed };

struct QuoteTickState {
  QuoteTick tick = QuoteTick::not_copied;
  std::string earlier;  // changed: the copy text of the earlier copy
  friend bool operator==(const QuoteTickState&, const QuoteTickState&) = default;
};

QuoteTickState quote_tick_state(const ui::QuoteTicks& ticks, const report::QuoteRow& row);

// Records the row's copy text under its key; a row with nothing to copy
// changes nothing.
void tick_quote_row(ui::QuoteTicks& ticks, const report::QuoteRow& row);

// Of the rows outside Rooms that offer a copy or a fix, how many are
// ticked and how many there are.
struct QuoteRowsTicked {
  std::uint64_t ticked = 0;
  std::uint64_t total = 0;
  friend bool operator==(const QuoteRowsTicked&, const QuoteRowsTicked&) = default;
};
QuoteRowsTicked quote_rows_ticked(const std::vector<report::QuoteRow>& rows,
                                  const ui::QuoteTicks& ticks);

// "Changed since you copied <earlier>. Copy it again." while the row has
// something to copy, else "… Nothing to copy now.".
std::string changed_since_text(const report::QuoteRow& row, std::string_view earlier);

// A figure's shown text with its trailing unit read out: "45.3 SY" is
// "45.3 square yards", SF "square feet", LF "feet"; any other last word,
// or a text with no blank, as it is.
std::string quote_unit_words(std::string_view text);

}  // namespace plyfold::app::views
