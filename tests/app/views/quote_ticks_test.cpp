// The Quote step's tick rules, the row measures and which row shows its
// fix and which is next to do, as pure tables.
#include "app/views/quote_ticks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/views/quote_copy_rows.hpp"
#include "app/views/quote_view.hpp"

namespace plyfold::app::views {
namespace {

using report::QuoteFix;
using report::QuoteFixKind;
using report::QuoteRow;
using report::QuoteSection;

// Builds a row whose label repeats its key. Without a copy value the text reads NOT MEASURED and
// `copy` stays empty, which is how the tests below stand for a row with nothing to copy.
QuoteRow row(std::string key, std::optional<std::string> copy,
             QuoteSection section = QuoteSection::carpet, QuoteFixKind fix = QuoteFixKind::none) {
  QuoteRow r;
  r.key = std::move(key);
  // Reads `r.key`, since `key` has already been moved from.
  r.label = r.key;
  // Has to come before the move of `copy` on the next line, or the text could be taken from a
  // moved-from string.
  r.text = copy.value_or("NOT MEASURED");
  r.copy = std::move(copy);
  r.section = section;
  r.fix = QuoteFix{fix, 0};
  return r;
}

TEST(QuoteTicks, TheStateOfARowAgainstWhatWasCopied) {
  // Only carpet has a record. The pad row carries the same 112.40 and is still not_copied, so the
  // match goes by key and not by value.
  const ui::QuoteTicks ticks{{"carpet", "112.40"}};
  struct Case {
    QuoteRow row;
    QuoteTickState state;
  };
  // A changed state carries the value that was copied, not the row's present one. A row that has
  // lost its value counts as changed too, not as never copied.
  const Case cases[] = {
      {row("pad", "112.40"), {QuoteTick::not_copied, ""}},
      {row("carpet", "112.40"), {QuoteTick::ticked, ""}},
      {row("carpet", "113.00"), {QuoteTick::changed, "112.40"}},
      {row("carpet", std::nullopt), {QuoteTick::changed, "112.40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.key + " " + c.row.text);
    EXPECT_EQ(quote_tick_state(ticks, c.row), c.state);
  }
}

TEST(QuoteTicks, TickingRecordsTheCopyAndARowWithoutOneChangesNothing) {
  ui::QuoteTicks ticks{{"carpet", "112.40"}};
  tick_quote_row(ticks, row("carpet", std::nullopt));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ticks, (ui::QuoteTicks{{"carpet", "112.40"}}));
  tick_quote_row(ticks, row("carpet", "113.00"));
  EXPECT_EQ(ticks, (ui::QuoteTicks{{"carpet", "113.00"}}));
  // Undoing the edit brings the copied value back: ticked again.
  EXPECT_EQ(quote_tick_state(ticks, row("carpet", "113.00")).tick, QuoteTick::ticked);
}

TEST(QuoteTicks, TheCountLeavesOutRoomsAndRowsWithNothingToDo) {
  const std::vector<QuoteRow> rows = {
      row("last", std::nullopt, QuoteSection::customer, QuoteFixKind::add_customer),
      row("carpet", "112.40"),
      row("pad", "112.40"),
      row("note", std::nullopt, QuoteSection::counted),
      row("room-1", "140", QuoteSection::rooms),
  };
  // Carpet, pad and last make the total of 3: last has nothing to copy but does have a fix. The
  // records for room-1 and note match no counted row, so only carpet is ticked.
  const ui::QuoteTicks ticks{{"carpet", "112.40"}, {"room-1", "140"}, {"note", "x"}};
  EXPECT_EQ(quote_rows_ticked(rows, ticks), (QuoteRowsTicked{1, 3}));
}

TEST(QuoteTicks, ChangedSinceSaysWhatWasCopied) {
  // The old value comes from the second argument; the row only decides the closing sentence, by
  // whether it has a copy.
  EXPECT_EQ(changed_since_text(row("carpet", "113.00"), "112.40"),
            "Changed since you copied 112.40. Copy it again.");
  EXPECT_EQ(changed_since_text(row("carpet", std::nullopt), "112.40"),
            "Changed since you copied 112.40. Nothing to copy now.");
}

TEST(QuoteTicks, UnitWordsReadTheLastWordOut) {
  // A unit is replaced only when it stands alone after a space: 45.3SY and 45.3 SYD both come back
  // unchanged.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"45.3 SY", "45.3 square yards"},
      {"1,234.56 SF", "1,234.56 square feet"},
      {"12 LF", "12 feet"},
      {"3 cartons", "3 cartons"},
      {"45.3SY", "45.3SY"},
      {"45.3 SYD", "45.3 SYD"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(quote_unit_words(text), shown) << text;
}

TEST(QuoteRowMeasures, ButtonsValueColumnAndHeight) {
  EXPECT_EQ(quote_button_width(QuoteButtonMode::copy), 96);
  EXPECT_EQ(quote_button_width(QuoteButtonMode::copied), 146);
  EXPECT_EQ(quote_button_width(QuoteButtonMode::go_to), 146);
  EXPECT_EQ(quote_value_width(1000), 1000 - 392);
  // 200 - 392 would be negative, so the width stops at a floor of 80.
  EXPECT_EQ(quote_value_width(200), 80);  // a very narrow panel
  // 58 is the least height: 20 + 24 is only 44. In the next two the taller argument plus 24 wins,
  // 40 + 24 = 64 and 60 + 24 = 84.
  EXPECT_EQ(quote_row_height(18, 20), 58);
  EXPECT_EQ(quote_row_height(40, 20), 64);
  EXPECT_EQ(quote_row_height(18, 60), 84);
}

TEST(QuoteRowMeasures, TheButtonsMode) {
  const QuoteTickState ticked{QuoteTick::ticked, ""};
  const QuoteTickState changed{QuoteTick::changed, "1"};
  const QuoteRow fix =
      row("last", std::nullopt, QuoteSection::customer, QuoteFixKind::add_customer);
  EXPECT_EQ(quote_button_mode(row("a", "1"), {}, true), QuoteButtonMode::copy);
  EXPECT_EQ(quote_button_mode(row("a", "1"), ticked, true), QuoteButtonMode::copied);
  // A changed row goes back to copy so the new value can be taken; with no value left, as in the
  // next case, it has no button at all.
  EXPECT_EQ(quote_button_mode(row("a", "2"), changed, true), QuoteButtonMode::copy);
  EXPECT_EQ(quote_button_mode(row("a", std::nullopt), changed, true), QuoteButtonMode::none);
  EXPECT_EQ(quote_button_mode(fix, {}, true), QuoteButtonMode::go_to);
  // The same row with the last argument false loses its button, as repeated fixes in a section do.
  EXPECT_EQ(quote_button_mode(fix, {}, false), QuoteButtonMode::none);
}

TEST(QuoteRowFlags, OneFixPerSectionAndOneRowNext) {
  // No customer: last, first and address lack a value; only the first
  // offers "Add the customer", and it is the first thing to do.
  const std::vector<QuoteRow> rows = {
      row("last", std::nullopt, QuoteSection::customer, QuoteFixKind::add_customer),
      row("first", std::nullopt, QuoteSection::customer, QuoteFixKind::add_customer),
      row("address", std::nullopt, QuoteSection::customer, QuoteFixKind::add_customer),
      row("room-1", "140", QuoteSection::rooms),
      row("carpet", "112.40"),
      row("steps", "13", QuoteSection::counted),
  };
  std::vector<QuoteRowFlags> flags = quote_row_flags(rows, {}, false, false);
  // Each pair is show_button, then next. The room at index 3 keeps its button without being next.
  const std::vector<QuoteRowFlags> expected = {{true, true},  {false, false}, {false, false},
                                               {true, false}, {true, false},  {true, false}};
  EXPECT_EQ(flags, expected);

  // With the customer's rows copied, the next is the carpet, never a room.
  std::vector<QuoteRow> named = rows;
  // The replacements have a value and no fix, so the ticks below, holding the same x, make all
  // three ticked.
  for (std::size_t i = 0; i < 3; ++i) named[i] = row(named[i].key, "x", QuoteSection::customer);
  ui::QuoteTicks ticks{{"last", "x"}, {"first", "x"}, {"address", "x"}};
  flags = quote_row_flags(named, ticks, false, false);
  EXPECT_TRUE(flags[4].next);
  // Checks that no other row is flagged as well, which the line above would miss.
  EXPECT_EQ(std::ranges::count_if(flags, [](const QuoteRowFlags& f) { return f.next; }), 1);
  // While the carpet isn't laid out its rows offer nothing: the next is
  // the first row after them that does.
  flags = quote_row_flags(named, ticks, false, true);
  EXPECT_FALSE(flags[4].next);
  EXPECT_TRUE(flags[5].next);
  // Must equal the row's own 112.40, or carpet would read as changed instead of ticked. With it
  // ticked, next moves on to steps at index 5.
  ticks["carpet"] = "112.40";
  EXPECT_TRUE(quote_row_flags(named, ticks, false, false)[5].next);

  // Marked quoted: nothing is next.
  flags = quote_row_flags(rows, {}, true, false);
  EXPECT_EQ(std::ranges::count_if(flags, [](const QuoteRowFlags& f) { return f.next; }), 0);
  // Marking the quote doesn't bring back the button on a repeated fix.
  EXPECT_FALSE(flags[1].show_button);
}

TEST(QuoteRowFlags, RoomsFoldText) {
  EXPECT_EQ(rooms_fold_text(1), "1 room one by one, for shops that quote by room");
  EXPECT_EQ(rooms_fold_text(3), "3 rooms one by one, for shops that quote by room");
}

}  // namespace
}  // namespace plyfold::app::views
