// Plain values over the value tree and over the text: both take and refuse
// the same values with the same words.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "job/file/records/read_kinds.hpp"
#include "job/file/values/read_print.hpp"
#include "kind_both.hpp"

namespace plyfold::job {

namespace {

// Checks the readers of single values, each run over a parsed value tree and over raw text. Most
// cases go through expect_both, which takes one JSON text and the message it should give. The
// later tests call from_value, text_read or a JobTextReader directly, because they look at the
// value kept, the reader's position after a read, or the line and column of an error. The split
// between `invalid value` and `invalid type` matters throughout: the first is a whole number out
// of range, the second a different kind of value.
TEST(ReadValueTest, WholeNumbersOfEachWidth) {
  expect_both<kind::U16>("65535", "");
  expect_both<kind::U16>("65536", "invalid value: integer `65536`, expected u16");
  expect_both<kind::U16>("90.0", "invalid type: floating point `90.0`, expected u16");
  expect_both<kind::U16>("-90", "invalid value: integer `-90`, expected u16");
  // Minus zero counts as floating point, so it is refused by kind and not by range, unlike -90
  // above.
  expect_both<kind::U16>("-0", "invalid type: floating point `-0.0`, expected u16");
  expect_both<kind::U16>("1e3", "invalid type: floating point `1000.0`, expected u16");
  expect_both<kind::U16>("true", "invalid type: boolean `true`, expected u16");
  expect_both<kind::U16>("\"90\"", "invalid type: string \"90\", expected u16");
  expect_both<kind::U32>("4294967295", "");
  expect_both<kind::U32>("4294967296", "invalid value: integer `4294967296`, expected u32");
  expect_both<kind::U32>("null", "invalid type: null, expected u32");
  expect_both<kind::Usize>("18446744073709551615", "");
  expect_both<kind::Usize>("-1", "invalid value: integer `-1`, expected usize");
  // One more than the largest unsigned 64-bit number no longer fits a whole number, so it arrives
  // as floating point and the refusal changes from value to type.
  expect_both<kind::Usize>("18446744073709551616",
                           "invalid type: floating point `1.8446744073709552e19`, expected usize");
  expect_both<kind::Usize>("[1]", "invalid type: sequence, expected usize");
  expect_both<kind::I64>("-9223372036854775808", "");
  expect_both<kind::I64>("9223372036854775807", "");
  // This is one past the signed limit but still fits 64 unsigned bits, so it stays an integer and
  // is refused by range.
  expect_both<kind::I64>("9223372036854775808",
                         "invalid value: integer `9223372036854775808`, expected i64");
  expect_both<kind::I64>("2.0", "invalid type: floating point `2.0`, expected i64");
  expect_both<kind::I64>("{}", "invalid type: map, expected i64");
}

TEST(ReadValueTest, NumbersKeepTheirValue) {
  // Blanks on both sides of the number are allowed in the text form.
  EXPECT_EQ(*text_read<kind::U16>(" 270 "), 270);
  EXPECT_EQ(*kind::U32::from_value(parsed("4294967295")), 4294967295u);
  EXPECT_EQ(*text_read<kind::I64>("-5"), -5);
  EXPECT_EQ(*kind::I64::from_value(parsed("-5")), -5);
}

TEST(ReadValueTest, TextsAreKeptUnchanged) {
  EXPECT_EQ(*kind::Text::from_value(parsed("\"  12'6 \"")), "  12'6 ");
  // The escape in the JSON becomes a real tab, while the blanks inside the quotes stay.
  EXPECT_EQ(*text_read<kind::Text>("\"  a\\tb \""), "  a\tb ");
  expect_both<kind::Text>("\"\"", "");
  expect_both<kind::Text>("5", "invalid type: integer `5`, expected a string");
  expect_both<kind::Text>("null", "invalid type: null, expected a string");
  expect_both<kind::Text>("[\"a\"]", "invalid type: sequence, expected a string");
}

TEST(ReadValueTest, FlagsTakeOnlyTrueAndFalse) {
  EXPECT_TRUE(*text_read<kind::Flag>("true"));
  EXPECT_FALSE(*kind::Flag::from_value(parsed("false")));
  expect_both<kind::Flag>("null", "invalid type: null, expected a boolean");
  expect_both<kind::Flag>("\"true\"", "invalid type: string \"true\", expected a boolean");
  expect_both<kind::Flag>("1", "invalid type: integer `1`, expected a boolean");
  // A word cut short but right so far reports the end of the text; a wrong byte, as in `trux`,
  // reports the word itself.
  EXPECT_EQ(text_message<kind::Flag>("tru"), "EOF while parsing a value");
  EXPECT_EQ(text_message<kind::Flag>("trux"), "expected ident");
}

TEST(ReadValueTest, OptionalValuesTakeNull) {
  using OptText = kind::Optional<kind::Text>;
  EXPECT_EQ(*OptText::from_value(parsed("null")), std::nullopt);
  EXPECT_EQ(*text_read<OptText>(" null"), std::nullopt);
  EXPECT_EQ(*text_read<OptText>("\"x\""), "x");
  // A value of the wrong kind never turns into nothing.
  expect_both<OptText>("false", "invalid type: boolean `false`, expected a string");
  // Starting with `n` commits the reader to null, so the text reader never gets to try `nul1`. The
  // error sits at column 4, on the `1` that should have been the second `l`.
  const auto typo = text_read<OptText>("nul1");
  ASSERT_FALSE(typo);
  EXPECT_EQ(typo.error().message, "expected ident");
  EXPECT_EQ(typo.error().column, 4);
  EXPECT_EQ(text_message<OptText>("nu"), "EOF while parsing a value");
  EXPECT_EQ(*read_optional_text_value(parsed("null")), std::nullopt);
}

TEST(ReadValueTest, NamedOptionalReadersOverTheText) {
  // One reader serves both calls: the first must stop right after `null`, so that the second skips
  // the blank and finds `true`.
  JobTextReader flags("null true");
  EXPECT_EQ(*read_optional_flag(flags), std::nullopt);
  EXPECT_EQ(*read_optional_flag(flags), true);
  // The order of these calls follows the text. The number 65536 is left for the short reader,
  // whose limit is 65535, so the last call has to fail.
  JobTextReader numbers("7 null 65536");
  EXPECT_EQ(*read_optional_number(numbers), 7u);
  EXPECT_EQ(*read_optional_short_number(numbers), std::nullopt);
  EXPECT_EQ(read_optional_short_number(numbers).error().message,
            "invalid value: integer `65536`, expected u16");
}

TEST(ReadValueTest, WrongKindsArePlacedAfterTheValueOrBeforeTheBracket) {
  // After the value: the column of its last byte.
  const auto after = read_whole_text("\n  \"abc\"", kind::U16::from_text);
  ASSERT_FALSE(after);
  EXPECT_EQ(after.error(), (TextReadError{"invalid type: string \"abc\", expected u16", 2, 7}));
  const auto number = read_whole_text("  90.0", kind::U16::from_text);
  EXPECT_EQ(number.error(),
            (TextReadError{"invalid type: floating point `90.0`, expected u16", 1, 6}));
  // Before the bracket, which is not read.
  const auto list = read_whole_text("\n    [1]", kind::Text::from_text);
  // Four blanks come before the bracket, so column 4 is the last byte read and the bracket itself
  // would be column 5.
  EXPECT_EQ(list.error(), (TextReadError{"invalid type: sequence, expected a string", 2, 4}));
  // A byte that starts no value.
  const auto junk = read_whole_text("  x", kind::Text::from_text);
  EXPECT_EQ(junk.error(), (TextReadError{"expected value", 1, 3}));
}

TEST(ReadValueTest, FreeJsonValuesAreKeptWhole) {
  const std::string_view json = R"({"b": [1, {"a": null}], "a": "x"})";
  // The expected value is the parser's own tree. With a null inside an object inside an array, a
  // reader that kept only the outer level would not match.
  EXPECT_EQ(*kind::Json::from_value(parsed(json)), parsed(json));
  EXPECT_EQ(*text_read<kind::Json>(json), parsed(json));
}

}  // namespace
}  // namespace plyfold::job
