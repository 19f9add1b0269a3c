/*
 * Checks how text from outside is made fit to stand inside a sentence. Controls, line separators
 * and direction marks are spelled out as visible escapes, and bytes that are not UTF-8 become
 * U+FFFD. Quotes are also cut at 60 characters, while paths are kept whole and an empty name is
 * shown as two quotes.
 */
#include "base/sentence.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace plyfold::base {
namespace {

struct QuoteCase {
  // It becomes part of the test's name, so it must be unique in the table and made of ASCII
  // letters, digits and underscores.
  const char* name;
  std::string text;
  std::string shown;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw text with
// its controls.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class SentenceQuote : public testing::TestWithParam<QuoteCase> {};

TEST_P(SentenceQuote, ShowsTheTextCutAndSpelledOut) {
  EXPECT_EQ(sentence_quote(GetParam().text), GetParam().shown);
  // Backslashes stay single, so escapes survive a second pass. A cut text has 61 characters with
  // its ellipsis, and cutting again gives the same 60 and a new ellipsis.
  EXPECT_EQ(sentence_quote(sentence_quote(GetParam().text)), GetParam().shown) << "quoted twice";
}

const std::string a59(59, 'a');
const std::string a60(60, 'a');

// The limit counts shown characters, not bytes: 58 letters and the two of \n make 60 and fit,
// while 55 letters and a six-character escape make 61, so the whole escape gives way to the
// ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceQuote,
    testing::Values(
        QuoteCase{"plain", "Living room", "Living room"}, QuoteCase{"empty", "", ""},
        QuoteCase{"quotes_and_backslashes_stay", "3/4\" a\\b `c`", "3/4\" a\\b `c`"},
        QuoteCase{"line_feed_and_tab", "a\nb\tc", "a\\nb\\tc"},
        QuoteCase{"other_controls", std::string("\r\0\x07\x1b\x1f", 5),
                  "\\u000d\\u0000\\u0007\\u001b\\u001f"},
        QuoteCase{"delete", "a\x7f", "a\\u007f"},
        // U+009B starts a terminal's escape as ESC [ does.
        QuoteCase{"c1_controls", "a\u0080b\u0085c\u009bd\u009f",
                  "a\\u0080b\\u0085c\\u009bd\\u009f"},
        QuoteCase{"line_and_paragraph_separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        QuoteCase{"direction_marks", "\u202a\u202b\u202c\u202d\u202e|\u2066\u2067\u2068\u2069",
                  "\\u202a\\u202b\\u202c\\u202d\\u202e|"
                  "\\u2066\\u2067\\u2068\\u2069"},
        QuoteCase{"printable_neighbours_stay", "\u00a0\u2027\u202f\u2065\u206a",
                  "\u00a0\u2027\u202f\u2065\u206a"},
        // Each escape counts as the characters it shows.
        QuoteCase{"a_long_escape_past_the_end", std::string(55, 'a') + "\u202e",
                  std::string(55, 'a') + "\u2026"},
        QuoteCase{"non_ascii_counts_one_each", "Jos\u00e9 \u2014 " + a59,
                  "Jos\u00e9 \u2014 " + std::string(53, 'a') + "\u2026"},
        QuoteCase{"sixty_characters_whole", a60, a60},
        QuoteCase{"sixty_one_characters_cut", a60 + "b", a60 + "\u2026"},
        // An escape is not split: it fits whole or not at all.
        QuoteCase{"escape_past_the_end", a59 + "\n", a59 + "\u2026"},
        QuoteCase{"escape_at_the_end", std::string(58, 'a') + "\n", std::string(58, 'a') + "\\n"},
        QuoteCase{"not_utf8",
                  "a\xff"
                  "b",
                  "a\uFFFDb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SentenceQuote, ReadsOnlyWhatItShows) {
  // Of these 64 MiB only ten bytes can be shown, as ten escapes of six characters make 60.
  const std::string huge(64 << 20, '\x01');
  const std::string shown = sentence_quote(huge);
  EXPECT_EQ(shown.size(), 60u + std::string_view("\u2026").size());
}

TEST(SentencePath, SpelledOutAndNeverCut) {
  const std::string folder = "/srv/" + std::string(100, 'd');
  EXPECT_EQ(sentence_path(folder + "/products.json"), folder + "/products.json");
  // The literal is split after \x9b because a hex escape would take the following d as another
  // digit.
  EXPECT_EQ(sentence_path("/srv/a\nb\x1b[2Jc\xc2\x9b"
                          "d\u202ee\xff/settings.json"),
            "/srv/a\\nb\\u001b[2Jc\\u009bd\\u202ee\uFFFD/settings.json");
  EXPECT_EQ(sentence_path(""), "");
}

TEST(SentenceName, EmptyNameIsTwoQuotes) {
  EXPECT_EQ(sentence_name(""), "\"\"");
  EXPECT_EQ(sentence_name("notes"), "notes");
  EXPECT_EQ(sentence_name("a\x07"), "a\\u0007");
}

}  // namespace
}  // namespace plyfold::base
