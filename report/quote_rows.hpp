#pragma once
// The Quote step's rows: every value the shop types into its own quoting
// program for a job, one row at a time and in a fixed order: the customer,
// each carpet to order, each hard surface with its cartons, square feet
// and waste, the things counted from the plan, then each room's area.
//
// The rows are made from the job and its job summary alone; nothing here
// lays carpet out, draws or keeps state: the same job, summary and note
// give the same list, keys included. Nothing fails: a missing value is a
// row that says so, with nothing to copy and, where the user can supply
// the value, the fix to offer. Pure; any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "report/job_summary.hpp"

namespace plyfold::report {

// What the Quote view offers when a row's value is missing: "Add the
// customer", "Pick the product" or "Set waste and carton size" (for the
// hard surface at `product`, an index into the job layout's products).
enum class QuoteFixKind : std::uint8_t { none, add_customer, pick_product, set_waste_and_carton };
struct QuoteFix {
  QuoteFixKind kind = QuoteFixKind::none;
  std::uint64_t product = 0;  // read only by set_waste_and_carton
  bool operator==(const QuoteFix&) const = default;
};

// The heading a row is listed under. The Quote view folds `rooms` and
// leaves its rows out of the ticked total.
enum class QuoteSection : std::uint8_t {
  customer = 0,
  carpet = 1,
  hard_surface = 2,
  counted = 3,
  rooms = 4,
};

// One row. `copy` is what the row's Copy puts on the clipboard: names as
// shown, figures without their unit, counts as digits; absent when there
// is nothing to copy. A `figure` row's text stays on one line, and its
// trailing "SY", "SF" or "LF" is read out as a unit.
struct QuoteRow {
  QuoteFix fix;
  std::string key;  // stable from one build to the next: ticks refer to it
  std::string label;
  std::string text;
  std::optional<std::string> copy;
  std::optional<std::string> hint;
  std::optional<std::string> note;
  bool figure = false;
  QuoteSection section = QuoteSection::customer;

  bool operator==(const QuoteRow&) const = default;
};

// "Type these into <program>" with the name trimmed; "Type these into
// your quote" without a name or with a blank one.
std::string quote_title_text(const std::optional<std::string>& program);

// The whole list, in order: the customer rows, the carpet rows when the
// summary has carpet (roll by roll with two or more carpet groups), the
// rows of every hard-surface line, the counted rows, one row per room.
// `note` (a reservation about the carpet figures) goes under the
// carpet-to-order rows.
std::vector<QuoteRow> build_quote_rows(const job::Job& job, const JobSummary& summary,
                                       std::optional<std::string> note);

// The rows of a job whose carpet couldn't be laid out, from its summary
// without a layout (job_summary_not_laid) and its carpet groups with
// nothing laid (`rolls`): every row that needs no layout as build_quote_rows
// gives it once laid out (the customer's, the hard surface's, the counted
// ones, the rooms'), and, when the summary has carpet, each group's name
// and product rows under the keys a layout gives them, with its carpet to
// order showing no figure and copying nothing.
std::vector<QuoteRow> quote_rows_needing_no_layout(const job::Job& job, const JobSummary& summary,
                                                   std::span<const layout::RollLayout> rolls);

// A figure's copy: the unit (two bytes or more of text) taken off the end,
// then blanks trimmed. "45.67 SY" with "SY" gives "45.67"; a text without
// the unit is only trimmed.
std::string figure_value(std::string_view text, std::string_view unit);

}  // namespace plyfold::report
