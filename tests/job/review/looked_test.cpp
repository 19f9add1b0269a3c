/*
 * Checks the recognition of phrases that state a count of numbers on a photo, and two edits of an
 * optional list of such keys: dropping the counts other than a given one, and dropping a single
 * key. Both edits keep one rule: a list that loses its last entry becomes absent rather than
 * empty.
 */
#include "job/review/looked.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::job::review {
namespace {

using Looked = std::optional<std::vector<std::string>>;

TEST(ReaderFoundCount, Table) {
  struct Row {
    std::string_view text;
    std::optional<std::uint64_t> want;
  };
  // The digits must open the text or follow the exact, case-sensitive lead-in, and the words after
  // them must match, though more text may follow. Signs, spelled-out numbers and non-ASCII digits
  // are refused. The largest 64-bit value is read, and 21 digits give no value instead of
  // wrapping.
  const Row rows[] = {
      {"The reader found 5 numbers on the photo", 5},
      {"3 numbers on the photo", 3},
      {"1 number on the photo", 1},
      {"The reader found 12 numbers on the photo: check them", 12},
      {"18446744073709551615 numbers on the photo", 18446744073709551615u},
      {"five numbers on the photo", std::nullopt},
      {"+5 numbers on the photo", std::nullopt},
      {"-5 numbers on the photo", std::nullopt},
      {"5 numbers", std::nullopt},
      {"5 numbers on the wall", std::nullopt},
      {"the reader found 5 numbers on the photo", std::nullopt},
      {"123456789012345678901 numbers on the photo", std::nullopt},
      {"\xd9\xa5 numbers on the photo", std::nullopt},  // an Arabic-Indic five
      {"", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(reader_found_count(row.text), row.want);
  }
}

// Without the flag the list is untouched. With it, the 3 and the 7 go in either wording, the entry
// equal to key stays although it is a count too, and entries that are no count stay.
TEST(LookedList, TheOtherReaderCountsGoOnlyWithTheFlag) {
  const std::string key = "The reader found 5 numbers on the photo";
  const Looked start = std::vector<std::string>{"Den: 9x9 tile", "3 numbers on the photo", key,
                                                "The reader found 7 numbers on the photo"};
  Looked looked = start;
  drop_other_reader_counts(looked, key, false);
  EXPECT_EQ(looked, start);
  drop_other_reader_counts(looked, key, true);
  EXPECT_EQ(looked, (Looked{{"Den: 9x9 tile", key}}));

  Looked counts_only = std::vector<std::string>{"1 number on the photo"};
  drop_other_reader_counts(counts_only, key, true);
  EXPECT_EQ(counts_only, std::nullopt);
  Looked absent;
  drop_other_reader_counts(absent, key, true);
  EXPECT_EQ(absent, std::nullopt);
}

// Every entry equal to the key goes, so both A's leave in one call, and the order of the rest is
// kept. An unknown key or an absent list changes nothing.
TEST(LookedList, PuttingAKeyBack) {
  Looked looked = std::vector<std::string>{"A", "B", "A"};
  drop_looked_key(looked, "C");
  EXPECT_EQ(looked, (Looked{{"A", "B", "A"}}));
  drop_looked_key(looked, "A");
  EXPECT_EQ(looked, (Looked{{"B"}}));
  drop_looked_key(looked, "B");
  EXPECT_EQ(looked, std::nullopt);
  drop_looked_key(looked, "B");
  EXPECT_EQ(looked, std::nullopt);
}

}  // namespace
}  // namespace plyfold::job::review
