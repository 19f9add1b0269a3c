/*
 * Checks date text, title text and the pairing of equal products through direct calls, with no
 * state shared between the tests. The date cases run from a table whose names go into the failure
 * trace, while the other checks stand inline. In the pairing test the order of the checks matters,
 * because the matched flags change halfway.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "app/shop/product_pairing.hpp"
#include "app/store/files/date_text.hpp"
#include "app/store/files/title_text.hpp"

namespace plyfold::app::shop {
namespace {

// Seconds are UTC and offsets are minutes: 23:30 plus 60 is 00:30 on 3 October, and 02:00 less 300
// is 21:00 on 1 October. Sums below zero give 1970-01-01, and sums past 64 bits give the date of
// the largest instant instead of wrapping.
TEST(DateText, LocalAndUtc) {
  constexpr std::int64_t day = 86400;
  constexpr std::int64_t oct2 = 20728 * day;  // 2026-10-02 00:00 UTC
  const struct {
    std::string_view name;
    std::int64_t seconds;
    std::int64_t offset;
    std::string_view date;
  } cases[] = {
      {"23:30 UTC an hour east", oct2 + 23 * 3600 + 1800, 60, "2026-10-03"},
      {"02:00 UTC five hours west", oct2 + 2 * 3600, -300, "2026-10-01"},
      {"no offset", oct2, 0, "2026-10-02"},
      {"before 1970 counts as 1970", -5 * day, 0, "1970-01-01"},
      {"west of 1970 counts as 1970", 60, -300, "1970-01-01"},
      {"a leap day", 19782 * day, 0, "2024-02-29"},
      {"the largest instant", std::numeric_limits<std::int64_t>::max(), 840, "292277026596-12-04"},
      {"an offset past the largest", 0, std::numeric_limits<std::int64_t>::max(),
       "292277026596-12-04"},
      {"the most negative offset", day * 400, std::numeric_limits<std::int64_t>::min(),
       "1970-01-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store::local_date_text(c.seconds, c.offset), c.date);
  }
  EXPECT_EQ(store::utc_date_text(0), "1970-01-01");
  EXPECT_EQ(store::utc_date_text(253402300799), "9999-12-31");
  // One second later the year takes five digits, so the text has no fixed width.
  EXPECT_EQ(store::utc_date_text(253402300800), "10000-01-01");
  EXPECT_EQ(store::utc_date_text(std::numeric_limits<std::uint64_t>::max()), "584554051223-11-09");
  EXPECT_EQ(store::utc_date_text(951782400), "2000-02-29");
}

TEST(TitleText, Words) {
  EXPECT_EQ(store::product_title_text(), "Plyfold Pro");
  EXPECT_EQ(store::with_dots("Open"), "Open...");
  EXPECT_EQ(store::tool_name_text("Wall"), "Wall tool");
  EXPECT_EQ(store::middle_dots_to_commas("a \u00B7 b \u00B7 c"), "a, b, c");
  // A dot becomes a comma only with a space on both sides; the first here has none, the second
  // only one before it.
  EXPECT_EQ(store::middle_dots_to_commas("a\u00B7b \u00B7c"), "a\u00B7b \u00B7c");
  EXPECT_EQ(store::middle_dots_to_commas(""), "");
  EXPECT_EQ(store::lower_extension("/jobs/Sheet.JPG"), "jpg");
  EXPECT_EQ(store::lower_extension("/jobs/photos"), "");
  EXPECT_EQ(store::lower_extension("a.\xC3\x89X"), "\xC3\x89x");  // only A to Z
  EXPECT_EQ(store::lower_extension("a.tar.GZ"), "gz");
}

TEST(ProductPairing, NearestEqualUnmatched) {
  job::Product a;
  a.name = "A";
  job::Product b;
  b.name = "B";
  const std::vector<job::Product> list = {a, b, b, b, a};
  std::vector<bool> matched(list.size(), false);
  // Equal entries at equal distance on both sides of 2: the earlier.
  EXPECT_EQ(nearest_equal_unmatched(list, 0, 5, matched, a, 2, std::nullopt),
            (NearestProduct{0, 2}));
  EXPECT_EQ(nearest_equal_unmatched(list, 0, 5, matched, b, 3, std::nullopt),
            (NearestProduct{3, 0}));
  // With index 3 taken, index 2 at distance 1 is the nearest b. The check with NearestProduct{9,
  // 1} needs this flag too, since a free index 3 at distance 0 would beat it.
  matched[3] = true;
  EXPECT_EQ(nearest_equal_unmatched(list, 0, 5, matched, b, 3, std::nullopt),
            (NearestProduct{2, 1}));
  // A best so far as near as any wins over a later one.
  EXPECT_EQ(nearest_equal_unmatched(list, 0, 5, matched, b, 3, NearestProduct{9, 1}),
            (NearestProduct{9, 1}));
  // Only the range is looked at.
  EXPECT_EQ(nearest_equal_unmatched(list, 1, 4, matched, a, 0, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::shop
