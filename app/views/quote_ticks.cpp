/*
 * Compares each row's present copy text with the text stored under its key when it was last
 * copied. The stored text is replaced only by a new copy, so a tick's state is worked out afresh
 * each time and no edit has to update it.
 */
#include "app/views/quote_ticks.hpp"

namespace plyfold::app::views {

QuoteTickState quote_tick_state(const ui::QuoteTicks& ticks, const report::QuoteRow& row) {
  const auto it = ticks.find(row.key);
  if (it == ticks.end()) return {};
  // A row that no longer offers a copy falls through to changed, with the earlier text.
  if (row.copy && *row.copy == it->second) return {QuoteTick::ticked, {}};
  return {QuoteTick::changed, it->second};
}

void tick_quote_row(ui::QuoteTicks& ticks, const report::QuoteRow& row) {
  if (row.copy) ticks[row.key] = *row.copy;
}

QuoteRowsTicked quote_rows_ticked(const std::vector<report::QuoteRow>& rows,
                                  const ui::QuoteTicks& ticks) {
  QuoteRowsTicked out;
  for (const report::QuoteRow& row : rows) {
    if (row.section == report::QuoteSection::rooms) continue;
    // A row with only a fix counts towards the total, so the count can't look complete while a
    // value is missing.
    if (!row.copy && row.fix.kind == report::QuoteFixKind::none) continue;
    ++out.total;
    if (quote_tick_state(ticks, row).tick == QuoteTick::ticked) ++out.ticked;
  }
  return out;
}

std::string changed_since_text(const report::QuoteRow& row, std::string_view earlier) {
  return "Changed since you copied " + std::string(earlier) +
         (row.copy ? ". Copy it again." : ". Nothing to copy now.");
}

std::string quote_unit_words(std::string_view text) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::string(text);
  const std::string_view unit = text.substr(blank + 1);
  // The unit must match exactly, capitals included.
  const std::string_view words = unit == "SY"   ? "square yards"
                                 : unit == "SF" ? "square feet"
                                 : unit == "LF" ? "feet"
                                                : "";
  if (words.empty()) return std::string(text);
  return std::string(text.substr(0, blank + 1)) + std::string(words);
}

}  // namespace plyfold::app::views
