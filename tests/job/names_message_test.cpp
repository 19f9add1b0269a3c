/*
 * Pins the exact wording of the messages given for input that doesn't fit a record. They are put
 * together from parts: a found_... text says what was there, an expected text says what was
 * wanted, and a frame such as invalid_type_message joins the two. The first tests cover lists and
 * frames, the later ones how numbers, strings and broken UTF-8 are shown inside them. The
 * comparisons are on whole strings, so even a changed backtick fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/json_float.hpp"
#include "job/names.hpp"

namespace plyfold::job {
namespace {

// The form follows the number of names: one stands alone, two are joined with "or", and three or
// more get "one of" with commas.
TEST(NamesMessage, ListForms) {
  const std::string_view one[] = {"a"};
  const std::string_view two[] = {"a", "b"};
  const std::string_view three[] = {"a", "b", "c"};
  EXPECT_EQ(name_list_text(one), "`a`");
  EXPECT_EQ(name_list_text(two), "`a` or `b`");
  EXPECT_EQ(name_list_text(three), "one of `a`, `b`, `c`");
  EXPECT_EQ(name_list_text({}), "");
  EXPECT_EQ(unknown_field_message("b", one), "unknown field `b`, expected `a`");
}

TEST(NamesMessage, Frames) {
  EXPECT_EQ(invalid_value_message(found_map, expect_single_key_map),
            "invalid value: map, expected map with a single key");
  EXPECT_EQ(invalid_type_message(found_integer(5), expect_string_or_map),
            "invalid type: integer `5`, expected string or map");
  EXPECT_EQ(invalid_type_message(found_integer(1), expect_unit),
            "invalid type: integer `1`, expected unit");
  EXPECT_EQ(invalid_type_message(found_unit_variant, expect_newtype_variant),
            "invalid type: unit variant, expected newtype variant");
  EXPECT_EQ(invalid_type_message(found_null, expect_sequence),
            "invalid type: null, expected a sequence");
  // An invalid value rather than an invalid type: -1 is an integer, but below the range of usize.
  // The float in the next check is of the wrong type altogether, even though 90.0 is a whole
  // number.
  EXPECT_EQ(invalid_value_message(found_integer(-1), expect_usize),
            "invalid value: integer `-1`, expected usize");
  EXPECT_EQ(invalid_type_message(found_float(90.0), expect_u16),
            "invalid type: floating point `90.0`, expected u16");
  EXPECT_EQ(invalid_length_message(2, struct_elements_expected("Mark", 10)),
            "invalid length 2, expected struct Mark with 10 elements");
  EXPECT_EQ(invalid_length_message(4, expect_fewer_elements),
            "invalid length 4, expected fewer elements in array");
  // One element takes the singular, unlike the ten of Mark above.
  EXPECT_EQ(struct_elements_expected("Solo", 1), "struct Solo with 1 element");
  EXPECT_EQ(invalid_type_message(found_string("x"), struct_expected("DrawnRoom")),
            "invalid type: string \"x\", expected struct DrawnRoom");
  EXPECT_EQ(missing_field_message("case"), "missing field `case`");
  EXPECT_EQ(duplicate_field_message("id"), "duplicate field `id`");
  EXPECT_EQ(ref_mismatch_message, "data did not match any variant of untagged enum Ref");
}

TEST(NamesMessage, FoundScalars) {
  EXPECT_EQ(found_boolean(true), "boolean `true`");
  EXPECT_EQ(found_boolean(false), "boolean `false`");
  // The lowest 64-bit integer has no positive counterpart, so printing it by negating it first
  // would overflow.
  EXPECT_EQ(found_integer(std::numeric_limits<std::int64_t>::min()),
            "integer `-9223372036854775808`");
  // Too large for a signed 64-bit integer, which is why unsigned numbers have a function of their
  // own. Both are shown simply as an integer.
  EXPECT_EQ(found_unsigned(std::numeric_limits<std::uint64_t>::max()),
            "integer `18446744073709551615`");
}

// Digits are the fewest that read back as the same double, so 2 to the 64th ends in 552e19 instead
// of its full 20 digits. Whole numbers keep a ".0" so they can't be taken for integers, and
// negative zero keeps its sign. The rows on either side of a switch to exponent form matter most:
// 1e15 is written out and 1e16 isn't, 1e-5 is written out and 1e-7 isn't.
TEST(NamesMessage, FoundFloatIsShortestWithAPoint) {
  const std::pair<double, const char*> cases[] = {
      {6.0, "floating point `6.0`"},
      {1.5, "floating point `1.5`"},
      {0.1, "floating point `0.1`"},
      {-2.0, "floating point `-2.0`"},
      {-0.0, "floating point `-0.0`"},
      {1e15, "floating point `1000000000000000.0`"},
      {1e16, "floating point `1e16`"},
      {1e21, "floating point `1e21`"},
      {1e-5, "floating point `0.00001`"},
      {1e-7, "floating point `1e-7`"},
      {18446744073709551616.0, "floating point `1.8446744073709552e19`"},
      {5e-324, "floating point `5e-324`"},
      {-1e300, "floating point `-1e300`"},
  };
  for (const auto& [value, text] : cases) {
    // The same expected text is then held against json_float_text, so the two can't drift apart in
    // how they spell a number.
    EXPECT_EQ(found_float(value), text);
    // The file's own spelling of the number, as the format check shows it.
    EXPECT_EQ("floating point `" + base::json_float_text(value) + "`", text);
  }
}

// Quotes, backslashes, control characters, line separators and direction marks are escaped, so
// they can't break or reorder the message. Code points are in hex without leading zeros, as in
// u0085 shown as {85}. The accented letter, the no-break space and the apostrophe stay as they
// are. The row with a zero byte gives its length of 3, because a view made from the bare literal
// would end at that byte.
TEST(NamesMessage, FoundStringEscapes) {
  const std::pair<std::string_view, const char*> cases[] = {
      {"plain", "string \"plain\""},
      {"a\"b\\c", "string \"a\\\"b\\\\c\""},
      {"\t\r\n", "string \"\\t\\r\\n\""},
      {std::string_view("a\0b", 3), "string \"a\\0b\""},
      {"\x1b[", "string \"\\u{1b}[\""},
      {"\x7f", "string \"\\u{7f}\""},
      {"\u0085", "string \"\\u{85}\""},
      {"a\u2028b\u2029", "string \"a\\u{2028}b\\u{2029}\""},
      {"\u202e\u2066\u00a0", "string \"\\u{202e}\\u{2066}\u00a0\""},
      {"José 9\"", "string \"José 9\\\"\""},
      {"'", "string \"'\""},
      {"", "string \"\""},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(found_string(text), want);
}

// A cut-off sequence is replaced as a whole, while bytes that can't start or continue one are
// replaced singly. E2 82 begins a three-byte character, so before z it gives one mark and z is
// kept. F4 90 would lie beyond the last code point, so F4 fails by itself and each of the three
// bytes after it fails too: four marks.
TEST(NamesMessage, LossyUtf8ReplacesEachBrokenSequenceOnce) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"abc", "abc"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a\xE2\x82z", "a\uFFFDz"},
      {"\xFF\xFE", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate is not a sequence at all
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82", "\uFFFD"},
  };
  for (const auto& [bytes, want] : cases) EXPECT_EQ(lossy_utf8(bytes), want);
}

}  // namespace
}  // namespace plyfold::job
