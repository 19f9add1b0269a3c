/*
 * Fixes what parse_json accepts, what value it builds, and which message and place it gives for
 * text it refuses. Repeated keys are an error unless JsonRepeats::last_wins is passed, and nesting
 * is limited for arrays and objects together. read_json_value is tried on its own at a cursor,
 * with the depth budget handed in by the caller. The last test sends a value through the writer
 * and back, so reader and writer have to change together.
 */
#include "base/json_parse.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

#include "base/json_write.hpp"

namespace plyfold::base {
namespace {

// Lines count from 1. A column of 0 means that nothing on that line has been read yet, as after
// the two newlines of the third case.
struct FailCase {
  std::string text;
  std::string message;
  std::uint64_t line;
  std::uint64_t column;
};

TEST(JsonParse, EachFailureHasItsMessageAndPlace) {
  // For an unexpected character the place is that character; for text that ends early it is the
  // last one read, so "[1" gives column 2. A number out of range is told at its last digit, since
  // the whole number is read first: "1e400" gives column 5. After a comma the reader expects more,
  // so "[1," ends while parsing a value and not a list. Bad UTF-8 includes an encoded surrogate
  // (ED A0 80) and an overlong form (C0 AF), both placed at the first byte of the sequence.
  const FailCase cases[] = {
      {"", "EOF while parsing a value", 1, 0},
      {"   ", "EOF while parsing a value", 1, 3},
      {"\n\n", "EOF while parsing a value", 3, 0},
      {"x", "expected value", 1, 1},
      {"\xEF\xBB\xBF{}", "expected value", 1, 1},
      {"{} x", "trailing characters", 1, 4},
      {"1 2", "trailing characters", 1, 3},
      {"[1,]", "trailing comma", 1, 4},
      {"[\n  1,\n  2,\n]", "trailing comma", 4, 1},
      {"{\"a\":1,}", "trailing comma", 1, 8},
      {"[1 2]", "expected `,` or `]`", 1, 4},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}`", 1, 8},
      {"{\n  \"a\": 1,\n  \"b\": 2\n  \"c\": 3\n}", "expected `,` or `}`", 4, 3},
      {"{\"a\" 1}", "expected `:`", 1, 6},
      {"{1:2}", "key must be a string", 1, 2},
      {"{\"a\":1,2:3}", "key must be a string", 1, 8},
      {"[", "EOF while parsing a list", 1, 1},
      {"[1", "EOF while parsing a list", 1, 2},
      {"[1,", "EOF while parsing a value", 1, 3},
      {"{", "EOF while parsing an object", 1, 1},
      {"{\"a\"", "EOF while parsing an object", 1, 4},
      {"{\"a\":1", "EOF while parsing an object", 1, 6},
      {"{\"a\":1,", "EOF while parsing a value", 1, 7},
      {"{\"a\":", "EOF while parsing a value", 1, 5},
      {"nul", "EOF while parsing a value", 1, 3},
      {"nulx", "expected ident", 1, 4},
      {"[tru,", "expected ident", 1, 5},
      {"fals", "EOF while parsing a value", 1, 4},
      {"\"abc", "EOF while parsing a string", 1, 4},
      {"\"\\x\"", "invalid escape", 1, 3},
      {"\"\\u12g4\"", "invalid escape", 1, 6},
      {"\"\\u12", "EOF while parsing a string", 1, 5},
      {"\"\\ud800\"", "unexpected end of hex escape", 1, 8},
      {"\"\\ud800\\n\"", "unexpected end of hex escape", 1, 9},
      {"\"\\ud800", "EOF while parsing a string", 1, 7},
      {"\"\\udc00\"", "lone leading surrogate in hex escape", 1, 7},
      {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape", 1, 13},
      {"\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string", 1, 3},
      {"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string", 2, 0},
      {"\"\xC3\x28\"", "invalid unicode code point", 1, 2},
      {"\"\xED\xA0\x80\"", "invalid unicode code point", 1, 2},
      {"\"\xC0\xAF\"", "invalid unicode code point", 1, 2},
      {"01", "invalid number", 1, 2},
      {"-", "EOF while parsing a value", 1, 1},
      {"-x", "invalid number", 1, 2},
      {"+1", "expected value", 1, 1},
      {".5", "expected value", 1, 1},
      {"1.", "EOF while parsing a value", 1, 2},
      {"1.x", "invalid number", 1, 3},
      {"1e", "EOF while parsing a value", 1, 2},
      {"1e+x", "invalid number", 1, 4},
      {"1e400", "number out of range", 1, 5},
      {"[-1.8e308]", "number out of range", 1, 9},
      {"1e99999999999999999999", "number out of range", 1, 22},
      {std::string(400, '9'), "number out of range", 1, 400},
  };
  for (const FailCase& c : cases) {
    const auto r = parse_json(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_EQ(r.error().message, c.message) << c.text;
    EXPECT_EQ(r.error().line, c.line) << c.text;
    EXPECT_EQ(r.error().column, c.column) << c.text;
    // The flag marks repeated keys alone, so a caller can tell them from broken syntax without
    // comparing messages.
    EXPECT_FALSE(r.error().repeated_key) << c.text;
  }
}

TEST(JsonParse, ErrorTextCarriesThePlace) {
  const auto r = parse_json("[1,]");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(json_error_text(r.error()), "trailing comma at line 1 column 4");
  EXPECT_EQ(json_error_text(JsonError{"missing field `case`", 0, 0, false, {}}),
            "missing field `case`");
}

struct RepeatCase {
  std::string text;
  std::string key;
  std::uint64_t line;
  std::uint64_t column;
};

TEST(JsonParse, RepeatedKeyIsRefusedWithTheLineAfterIt) {
  const RepeatCase cases[] = {
      {"{\"a\":1,\"a\":1}", "a", 1, 10},
      {"{\"a\":null,\"a\":null}", "a", 1, 13},
      {"{\"a\":1,\"a\"\n  :2}", "a", 2, 2},
      {"{\"a\":1,\"a\"", "a", 1, 10},
      // Refused before the colon, so later damage is not reached.
      {"{\"a\":1,\"a\" garbage", "a", 1, 11},
      {"{\"a\\u0062\":1,\"ab\":2}", "ab", 1, 17},
      {"{\n"
       "  \"format\": 6,\n"
       "  \"rooms\": [\n"
       "    {\n"
       "      \"name\": \"Hall\"\n"
       "    },\n"
       "    {\n"
       "      \"notes\": [],\n"
       "      \"notes\": []\n"
       "    }\n"
       "  ]\n"
       "}\n",
       "notes", 9, 13},
      {"{\"format\":6,\"format\":7}", "format", 1, 20},
  };
  for (const RepeatCase& c : cases) {
    const auto r = parse_json(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_TRUE(r.error().repeated_key) << c.text;
    EXPECT_EQ(r.error().key, c.key) << c.text;
    EXPECT_EQ(r.error().message, "written twice: " + c.key) << c.text;
    EXPECT_EQ(r.error().line, c.line) << c.text;
    EXPECT_EQ(r.error().column, c.column) << c.text;
  }
}

TEST(JsonParse, RepeatedKeyInALargeObject) {
  std::string text = "{";
  // Each member ends with a comma, so the text stays open for the repeated key added below.
  for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k57\":0}";
  const auto r = parse_json(text);
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().repeated_key);
  EXPECT_EQ(r.error().key, "k57");
  const auto last = parse_json(text, JsonRepeats::last_wins);
  ASSERT_TRUE(last.has_value());
  ASSERT_EQ(last->if_object()->size(), 100u);
  // The later value 0 has replaced 57 at the key's first position, and the count stays at 100.
  EXPECT_EQ((*last->if_object())[57].value, JsonValue(0));
}

TEST(JsonParse, SameKeyInOtherObjectsIsNotARepeat) {
  // Keys are compared within one object: a parent, a child and a neighbour may share a key. Upper
  // and lower case make different keys.
  EXPECT_TRUE(parse_json("{\"a\":{\"a\":1}}").has_value());
  EXPECT_TRUE(parse_json("[{\"a\":1},{\"a\":1}]").has_value());
  EXPECT_TRUE(parse_json("{\"a\":1,\"A\":1}").has_value());
}

TEST(JsonParse, LastWinsKeepsTheFirstPlaceAndTheLastValue) {
  const auto r = parse_json("{\"format\":6,\"case\":\"x\",\"format\":7}", JsonRepeats::last_wins);
  ASSERT_TRUE(r.has_value());
  // The order of the members is part of this check: `format` keeps its place before `case`
  // although its value 7 was read last.
  EXPECT_EQ(*r, JsonValue(JsonObject{{"format", 7}, {"case", "x"}}));
}

TEST(JsonParse, ObjectsKeepTheOrderOfTheText) {
  // Also shows that blanks, tabs and line ends are allowed on both sides of the value.
  const auto r = parse_json(" {\"b\":1,\"a\":[true,false,null],\"c\":{}}\r\n\t ");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, JsonValue(JsonObject{
                    {"b", 1}, {"a", JsonArray{true, false, nullptr}}, {"c", JsonObject{}}}));
}

// Writes all openers and then all closers, so the text is balanced and `levels` deep; nested(2,
// "[", "]") gives "[[]]".
std::string nested(int levels, const std::string& open, const std::string& close) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += open;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

TEST(JsonParse, NestingOf127IsReadAnd128IsRefused) {
  EXPECT_TRUE(parse_json(nested(127, "[", "]")).has_value());
  EXPECT_TRUE(parse_json("{\"a\":" + nested(126, "[", "]") + "}").has_value());
  std::string objects;
  // 126 opened objects around an empty one make 127 levels, the most that is read. The extra array
  // put around them further down is level 128, which shows that both kinds share one count.
  for (int i = 0; i < 126; ++i) objects += "{\"k\":";
  objects += "{}" + std::string(126, '}');
  EXPECT_TRUE(parse_json(objects).has_value());
  EXPECT_FALSE(parse_json("[" + objects + "]").has_value());
  const auto r = parse_json(nested(128, "[", "]"));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "recursion limit exceeded");
  EXPECT_EQ(r.error().line, 1u);
  // The place is the bracket that goes one level too deep, here the 128th character.
  EXPECT_EQ(r.error().column, 128u);
  const auto o = parse_json("{\"a\":" + nested(127, "[", "]") + "}");
  ASSERT_FALSE(o.has_value());
  EXPECT_EQ(o.error().message, "recursion limit exceeded");
  // Deep damage cannot run the stack out: the limit stops it first.
  const auto deep = parse_json(std::string(100000, '['));
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(deep.error().message, "recursion limit exceeded");
}

TEST(JsonParse, ValueReadAtACursorSharesTheBudget) {
  // Two blanks and five characters of value put the cursor at 7, right before the blank ahead of
  // "tail". What follows a value is left to the caller, where parse_json would refuse it.
  JsonCursor c("  [[1]] tail");
  unsigned depth_left = 3;
  const auto r = read_json_value(c, depth_left);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, JsonValue(JsonArray{JsonArray{1}}));
  EXPECT_EQ(c.position(), 7u);
  // Levels are given back as each array closes, so the caller can go on with the same budget for
  // the next value.
  EXPECT_EQ(depth_left, 3u);
  JsonCursor d("[[1]]");
  // The budget has to be larger than the nesting: two levels are read with 3 but refused with 2,
  // at the second bracket.
  unsigned less = 2;
  const auto refused = read_json_value(d, less);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message, "recursion limit exceeded");
  EXPECT_EQ(refused.error().column, 2u);
}

// Compares doubles by their bits, because == takes 0.0 and -0.0 for equal.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

struct NumberCase {
  std::string text;
  JsonValue value;
};

TEST(JsonParse, NumberKinds) {
  // A whole number stays an integer while it fits in 64 bits, signed or unsigned; one step past
  // either end it becomes a double, as 18446744073709551616 does. "-0" is a double too, since an
  // integer would lose the sign. A number too small turns into a zero that keeps its sign, unlike
  // one too large, which is an error. Zero digits with a huge exponent are plain zero and not out
  // of range.
  const NumberCase cases[] = {
      {"0", JsonValue(0)},
      {"7", JsonValue(7)},
      {"-1", JsonValue(-1)},
      {"-0", JsonValue(-0.0)},
      {"-0.0", JsonValue(-0.0)},
      {"0.0", JsonValue(0.0)},
      {"1.0", JsonValue(1.0)},
      {"2.0", JsonValue(2.0)},
      {"1e3", JsonValue(1000.0)},
      {"1E3", JsonValue(1000.0)},
      {"1e+3", JsonValue(1000.0)},
      {"25e-1", JsonValue(2.5)},
      {"0.1", JsonValue(0.1)},
      {"18446744073709551615", JsonValue(std::numeric_limits<std::uint64_t>::max())},
      {"18446744073709551616", JsonValue(18446744073709551616.0)},
      {"-9223372036854775808", JsonValue(std::numeric_limits<std::int64_t>::min())},
      {"-9223372036854775809", JsonValue(-9223372036854775808.0)},
      {"123456789012345678901234567890", JsonValue(1.2345678901234568e29)},
      {"1.7976931348623157e308", JsonValue(std::numeric_limits<double>::max())},
      {"5e-324", JsonValue(std::numeric_limits<double>::denorm_min())},
      {"1e-400", JsonValue(0.0)},
      {"-1e-400", JsonValue(-0.0)},
      {"2e-324", JsonValue(0.0)},
      {"0e99999999999", JsonValue(0.0)},
      {"0.000e-99999999999", JsonValue(0.0)},
      {"-0e5", JsonValue(-0.0)},
  };
  for (const NumberCase& c : cases) {
    const auto r = parse_json(c.text);
    // The streamed part runs only when the assertion fails, so error() is not touched on a result
    // that holds a value.
    ASSERT_TRUE(r.has_value()) << c.text << ": " << r.error().message;
    EXPECT_EQ(*r, c.value) << c.text;
  }
  EXPECT_EQ(bits(*parse_json("-0")->if_floating()), bits(-0.0));
}

TEST(JsonParse, StringsResolveEscapesAndSurrogatePairs) {
  // The pair d83d de00 joins into U+1F600 and comes out as one four-byte sequence. The NUL case is
  // built with a count because a string made from a literal would end at the zero byte. A raw 7F
  // is accepted, while raw bytes below 20 are refused as control characters.
  const std::pair<std::string, std::string> cases[] = {
      {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\/\b\f\n\r\t"},
      {"\"\\u0041\\u00e9\\u00E9\"", "A\xC3\xA9\xC3\xA9"},
      {"\"\\u0000\"", std::string(1, '\0')},
      {"\"\\ud83d\\ude00\"", "\xF0\x9F\x98\x80"},
      {"\"\\uD83D\\uDE00x\"", "\xF0\x9F\x98\x80x"},
      {"\"\xC3\xA9\x7F/\"", "\xC3\xA9\x7F/"},
      {"\"\\uffff\"", "\xEF\xBF\xBF"},
  };
  for (const auto& [text, decoded] : cases) {
    const auto r = parse_json(text);
    ASSERT_TRUE(r.has_value()) << text << ": " << r.error().message;
    EXPECT_EQ(*r, JsonValue(decoded)) << text;
  }
}

TEST(JsonParse, WrittenTextReadsBackEqualAndWritesTheSameBytes) {
  // Picks values that are easily lost on the way: keys out of alphabetical order, a negative zero,
  // both 64-bit limits, a double just past the unsigned limit, and empty containers.
  const JsonValue v(JsonObject{
      {"format", 6},
      {"header", JsonObject{{"z", 1.5}, {"a", -0.0}, {"m", JsonArray{1e16, 1e-6, 0.00001}}}},
      {"text", "tab\there \"q\" \\ \x01 \xC3\xA9 /"},
      {"n", -9223372036854775807LL - 1},
      {"u", std::numeric_limits<std::uint64_t>::max()},
      {"f", 18446744073709551616.0},
      {"empty", JsonObject{}},
      {"list", JsonArray{JsonArray{}, nullptr, true, false, 0}},
  });
  for (const JsonLayout layout : {JsonLayout::pretty, JsonLayout::compact}) {
    const std::string text = json_to_text(v, layout);
    const auto back = parse_json(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, v);
    // Equal values alone would not show a drift in the text, so the second writing has to match
    // the first byte for byte.
    EXPECT_EQ(json_to_text(*back, layout), text);
  }
  // The document form comes from a writer function of its own, so it gets a separate reading back.
  const auto doc = parse_json(json_to_pretty_document(v));
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(*doc, v);
}

}  // namespace
}  // namespace plyfold::base
