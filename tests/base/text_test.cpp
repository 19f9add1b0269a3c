/*
 * Runs the text helpers on fixed UTF-8 strings, and on the 128 ASCII characters in a loop, where
 * ICU's white space property gives the expected answer. The tests keep no state in common, so they
 * can run in any order.
 */
#include "base/text.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <string>

namespace plyfold::base {
namespace {

TEST(Text, TrimUsesUnicodeWhiteSpace) {
  EXPECT_EQ(trim("  a b \t\n"), "a b");
  EXPECT_EQ(trim("\u00a0\u2003x\u3000"), "x");
  EXPECT_EQ(trim("\v x \v"), "x");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim(" \u200b "), "\u200b");  // zero-width space is not white space
}

// Plain ASCII is trimmed without asking ICU: every character below 0x80
// must still get ICU's answer, at either end and alone.
TEST(Text, AsciiWhiteSpaceIsIcusWhiteSpace) {
  for (int c = 0; c < 0x80; ++c) {
    const bool icu = u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
    // Built from a count and a character so that c = 0 gives a string of one NUL; made from a C
    // string it would be empty.
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(is_white_space(static_cast<char32_t>(c)), icu) << c;
    EXPECT_EQ(trim(one).empty(), icu) << c;
    EXPECT_EQ(trim_start(one + "x"), icu ? "x" : one + "x") << c;
    EXPECT_EQ(trim_end("x" + one), icu ? "x" : "x" + one) << c;
  }
  // The trim must carry on past the ASCII tab and blank into the two-byte no-break space.
  EXPECT_EQ(trim_end("x\u00a0 \t"), "x");
  EXPECT_EQ(trim_start(" \u2003\u00e9"), "\u00e9");
}

TEST(Text, SplitWhiteSpace) {
  const auto words = split_white_space(" 12\u00a0 6  3/8 ");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0], "12");
  EXPECT_EQ(words[1], "6");
  EXPECT_EQ(words[2], "3/8");
  EXPECT_TRUE(split_white_space("   ").empty());
}

TEST(Text, FullCaseMapping) {
  EXPECT_EQ(to_lower("ÀBC FT"), "àbc ft");
  EXPECT_EQ(to_upper("straße"), "STRASSE");
  EXPECT_EQ(to_lower("İ"), "i\u0307");
  // One letter grows to two, both upper case (not Ss), and the second ß is left alone.
  EXPECT_EQ(upper_first("ßtraße"), "SStraße");
  EXPECT_EQ(upper_first("élan Vital"), "Élan Vital");
  EXPECT_EQ(upper_first(""), "");
  EXPECT_EQ(upper_first("\xff bad"), "\xff bad");
}

TEST(Text, Utf8) {
  EXPECT_TRUE(is_valid_utf8("a\u00e9\U0001F600"));
  EXPECT_FALSE(is_valid_utf8("\xc3"));
  EXPECT_FALSE(is_valid_utf8("\xed\xa0\x80"));  // a surrogate
  EXPECT_FALSE(is_valid_utf8("\xc0\x80"));      // overlong
  std::string s;
  append_utf8(s, 0x1F600);
  EXPECT_EQ(s, "\U0001F600");
  // é is two bytes but one decoded character.
  EXPECT_EQ(decode_utf8("é")->size(), 1u);
}

TEST(Text, Classes) {
  EXPECT_TRUE(is_alphabetic(U'é'));
  EXPECT_TRUE(is_numeric(U'٣'));
  EXPECT_TRUE(is_numeric(U'½'));
  EXPECT_FALSE(is_alphanumeric(U'-'));
  EXPECT_TRUE(is_ascii_digits("0123"));
  EXPECT_FALSE(is_ascii_digits(""));
  EXPECT_FALSE(is_ascii_digits("١"));
}

}  // namespace
}  // namespace plyfold::base
