/*
 * Runs tables of input and expected text through display_date and parse_date_text, then two widths
 * through window_width_text. The date functions treat bad input differently: display_date hands
 * back unchanged any text it does not recognise, while parse_date_text yields nullopt. A failing
 * table row prints its input.
 */
#include "plan/model/date.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::plan {
namespace {

TEST(DisplayDate, MonthFirst) {
  // Only the digit pattern at the very start counts, not the calendar: 2024-13-45 is still
  // reordered, and whatever follows the day is kept as it stands.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-15", "03-15-2024"},
      {"2024-03-15 10:42", "03-15-2024 10:42"},
      {"2024-03-15T10:42:00Z", "03-15-2024T10:42:00Z"},
      {"2026-11-13_Smith kitchen", "11-13-2026_Smith kitchen"},
      {"2024-13-45", "13-45-2024"},
      {"2024-3-15", "2024-3-15"},
      {"15/03/2024", "15/03/2024"},
      {"March 15", "March 15"},
      {"", ""},
      {"2024-03-1", "2024-03-1"},
      {"2024/03/15", "2024/03/15"},
      {"x2024-03-15", "x2024-03-15"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(display_date(in), out) << in;
}

TEST(ParseDateText, AcceptedForms) {
  // A two-digit year lands in the 2000s, so 00 gives 2000, and the two separators may differ.
  const std::pair<const char*, const char*> cases[] = {
      {"  11-13-2026  ", "2026-11-13"}, {"\t11/13/2026\u00a0", "2026-11-13"},
      {" 11/13/26 ", "2026-11-13"},     {"2026-11-13", "2026-11-13"},
      {"2026/11/13", "2026-11-13"},     {"2026-1-3", "2026-01-03"},
      {"2/29/2024", "2024-02-29"},      {"2/29/2000", "2000-02-29"},
      {"12-5/2026", "2026-12-05"},      {"1/1/00", "2000-01-01"},
      {"1/1/0001", "0001-01-01"},       {"12/31/9999", "9999-12-31"},
      {"4/30/2026", "2026-04-30"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(parse_date_text(in), std::optional<std::string>(out)) << in;
}

TEST(ParseDateText, Refused) {
  // Here the calendar does count: 1900 divides by 100 but not by 400, so it has no February 29.
  const char* const cases[] = {
      "2/29/2023",   "2/29/1900",  "4/31/2026",  "13/1/2026",   "0/5/2026",
      "5/0/2026",    "1-1-0000",   "0000-01-01", "11-13-226",   "11-13",
      "11--13-2026", "11.13.2026", "11 13 2026", "Nov-13-2026", "2026-011-13",
      "011/13/2026", "",           "+1/2/2026",  "1/2/2026/",   "1/ 2/2026",
      "202a-01-01",  "1/32/2026",  "2026-13-01",
  };
  for (const char* in : cases) EXPECT_EQ(parse_date_text(in), std::nullopt) << in;
}

TEST(WindowWidthText, TheWidthAsALengthText) {
  PlacedSpan window;
  window.width = 480;
  window.from_corner = 192;  // only the width counts
  // Lengths are in sixteenths of an inch: 480 / 16 = 30 inches, or 2'6.
  EXPECT_EQ(window_width_text(window), "2'6");
  window.width = 584;
  EXPECT_EQ(window_width_text(window), "3'0 1/2");
}

}  // namespace
}  // namespace plyfold::plan
