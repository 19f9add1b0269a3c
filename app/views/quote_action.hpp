#pragma once
// What the Quote step's list and side cards report in one drawing, at most
// one (a later report of the same frame replaces an earlier one). Plain
// data.
#include <cstdint>

#include "app/store/work/review_items.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::views {

struct QuoteViewAction {
  enum class Kind : std::uint8_t {
    none,
    copied,           // `row`, its copy already on the clipboard
    go_to,            // `row`'s fix
    show_item,        // `item`
    save_pdf,         // "The plan"'s Save as PDF
    take_off_quoted,  // "With the customer"'s button
    leave_view,       // Back to the plan
    retry_layout,     // Try again, after the carpet couldn't be laid out
  };
  Kind kind = Kind::none;
  report::QuoteRow row;
  store::ReviewItem item;
};

}  // namespace plyfold::app::views
