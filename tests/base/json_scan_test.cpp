/*
 * Checks the cursor that the JSON reader moves over its text, and the line and column it reports.
 * Blanks are skipped first, then a token reader takes one string, number or word and leaves the
 * cursor just past it, so the exact positions matter to whatever reads next. Failures come back as
 * errors carrying a message and a place.
 */
#include "base/json_scan.hpp"

#include <gtest/gtest.h>

namespace plyfold::base {
namespace {

struct PlaceCase {
  std::string_view text;
  std::size_t index;
  JsonPlace place;
};

TEST(JsonScan, PlaceOfAByte) {
  // Lines count from 1, and the column is the number of bytes since the last line feed, so index 3
  // of "ab\ncd" is {2, 0}. An index past the end, such as 99, counts as the end.
  const PlaceCase cases[] = {
      {"", 0, {1, 0}},       {"ab\ncd", 0, {1, 0}}, {"ab\ncd", 2, {1, 2}},
      {"ab\ncd", 3, {2, 0}}, {"ab\ncd", 5, {2, 2}}, {"ab\ncd", 99, {2, 2}},
      {"a\r\nb", 3, {2, 0}}, {"a\rb", 2, {1, 2}},  // a carriage return does not end a line
      {"\n\n\n", 3, {4, 0}},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(json_place(c.text, c.index), c.place) << c.text << " @" << c.index;
  }
}

TEST(JsonScan, ReaderPlaceAndNextBytePlace) {
  JsonCursor c("{\n  \"a\": x");
  EXPECT_EQ(c.skip_blanks(), '{');
  c.bump();
  EXPECT_EQ(c.skip_blanks(), '"');
  EXPECT_EQ(c.position(), 4u);
  EXPECT_EQ(c.place(), (JsonPlace{2, 2}));
  // next_place counts the byte under the cursor too, hence column 3 here; at the end there is no
  // such byte, so both places agree.
  EXPECT_EQ(c.next_place(), (JsonPlace{2, 3}));
  const JsonError e = c.fail_next("expected value");
  EXPECT_EQ(e.line, 2u);
  EXPECT_EQ(e.column, 3u);
  EXPECT_FALSE(e.repeated_key);
  JsonCursor end("ab", 2);
  EXPECT_TRUE(end.at_end());
  EXPECT_EQ(end.next_place(), (JsonPlace{1, 2}));
  EXPECT_EQ(end.fail_here("x").column, 2u);
}

TEST(JsonScan, OnlyFourBlanks) {
  JsonCursor c(" \t\r\n\f");
  EXPECT_EQ(c.skip_blanks(), '\f');
  JsonCursor nbsp(" \xC2\xA0");
  EXPECT_EQ(nbsp.skip_blanks(), '\xC2');
  JsonCursor all("  \n");
  EXPECT_EQ(all.skip_blanks(), std::nullopt);
  EXPECT_TRUE(all.at_end());
}

TEST(JsonScan, TokensLeaveTheCursorJustPastThem) {
  // The string fills bytes 0 to 5, the number 8 to 14 and "true" 16 to 19. The cut-off "nul" runs
  // out at byte 24, which becomes the error's column.
  JsonCursor c("\"a\\nb\", -12.5e1 true nul");
  const auto s = c.read_string();
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(*s, "a\nb");
  EXPECT_EQ(c.position(), 6u);
  EXPECT_EQ(c.peek(), ',');
  c.bump();
  c.skip_blanks();
  const auto n = c.read_number();
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(*n, JsonValue(-125.0));
  EXPECT_EQ(c.position(), 15u);
  c.skip_blanks();
  EXPECT_TRUE(c.read_word("true").has_value());
  EXPECT_EQ(c.position(), 20u);
  c.skip_blanks();
  const auto bad = c.read_word("null");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().message, "EOF while parsing a value");
  EXPECT_EQ(bad.error().column, 24u);
}

TEST(JsonScan, NumberStopsAtTheFirstByteNotOfIt) {
  JsonCursor c("90.0,");
  const auto n = c.read_number();
  ASSERT_TRUE(n.has_value());
  EXPECT_TRUE(n->is_floating());
  EXPECT_EQ(c.position(), 4u);
  JsonCursor neg("-90]");
  const auto m = neg.read_number();
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(*m, JsonValue(-90));
  EXPECT_EQ(neg.position(), 3u);
}

}  // namespace
}  // namespace plyfold::base

namespace plyfold::base {
namespace {

TEST(JsonScan, TokenReadersAtTheEndFailWithoutReadingPastIt) {
  JsonCursor a("x", 1);
  EXPECT_EQ(a.read_string().error().message, "EOF while parsing a value");
  EXPECT_EQ(a.read_number().error().message, "EOF while parsing a value");
  EXPECT_EQ(a.read_word("null").error().message, "EOF while parsing a value");
  EXPECT_EQ(a.position(), 1u);
  // A start beyond the text is pulled back to its size, 2.
  JsonCursor past("ab", 99);
  EXPECT_EQ(past.position(), 2u);
}

}  // namespace
}  // namespace plyfold::base
