/*
 * Fixes the exact bytes of written JSON: the text of floats, the escapes in strings, and the
 * compact and pretty layouts. The same small document is produced once from a finished tree and
 * once by streaming calls, and both must match one expected text. Changing any spacing, escape or
 * number form here changes what is written for every document that uses it.
 */
#include "base/json_write.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/json_float.hpp"

namespace plyfold::base {
namespace {

struct FloatCase {
  double x;
  const char* text;
};

TEST(JsonFloat, ShortestTextInTheFixedLayout) {
  // The digits are the fewest that read back to the same double. Sizes from 1e-5 up to but not
  // including 1e16 are written out with at least one digit after the point; others get an exponent
  // without a plus sign. The literal 9007199254740993.0 has no double of its own and is already
  // 9007199254740992 before the call.
  const FloatCase cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {-1.0, "-1.0"},
      {1.5, "1.5"},
      {100.0, "100.0"},
      {0.1, "0.1"},
      {0.3, "0.3"},
      {123.456, "123.456"},
      {6.0, "6.0"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1234567890123456.8, "1234567890123456.8"},
      {1e16, "1e16"},
      {12345678901234567.0, "1.2345678901234568e16"},
      {1.2345678901234568e29, "1.2345678901234568e29"},
      {1e21, "1e21"},
      {1e-5, "0.00001"},
      {2.5e-5, "0.000025"},
      {-1e-5, "-0.00001"},
      {1e-6, "1e-6"},
      {-1.5e-7, "-1.5e-7"},
      {9007199254740993.0, "9007199254740992.0"},
      {18446744073709551616.0, "1.8446744073709552e19"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(json_float_text(c.x), c.text) << c.text;
  }
}

TEST(JsonFloat, NonFiniteHasNoJsonFormAndIsWrittenNull) {
  EXPECT_EQ(json_float_text(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(json_float_text(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(json_float_text(std::nan("")), "null");
}

struct EscapeCase {
  // A std::string can hold the zero byte of one case, where a char pointer would end.
  std::string text;
  std::string written;
};

TEST(JsonWrite, StringsGetTheFewestEscapes) {
  const EscapeCase cases[] = {
      {"plain", "\"plain\""},
      {"", "\"\""},
      {"\"", "\"\\\"\""},
      {"\\", "\"\\\\\""},
      {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {std::string(1, '\0'), "\"\\u0000\""},
      {"\x01", "\"\\u0001\""},
      {"\x0B", "\"\\u000b\""},
      {"\x1B", "\"\\u001b\""},
      {"\x1F", "\"\\u001f\""},
      {"\x7F", "\"\x7F\""},
      {"a/b", "\"a/b\""},
      {"\xC3\xA9", "\"\xC3\xA9\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"say \"hi\"\\\tnow\n\x01\xC3\xA9", "\"say \\\"hi\\\"\\\\\\tnow\\n\\u0001\xC3\xA9\""},
  };
  for (const EscapeCase& c : cases) {
    std::string out;
    // The string writer alone and a whole value holding the same text must agree.
    append_json_string(out, c.text);
    EXPECT_EQ(out, c.written);
    EXPECT_EQ(json_to_compact(JsonValue(c.text)), c.written);
  }
}

TEST(JsonWrite, ScalarsAndIntegers) {
  EXPECT_EQ(json_to_compact(JsonValue()), "null");
  EXPECT_EQ(json_to_compact(JsonValue(true)), "true");
  EXPECT_EQ(json_to_compact(JsonValue(false)), "false");
  EXPECT_EQ(json_to_compact(JsonValue(0)), "0");
  EXPECT_EQ(json_to_compact(JsonValue(-15)), "-15");
  // This would come out as another number if it passed through a double, which has only 53 bits of
  // precision.
  EXPECT_EQ(json_to_compact(JsonValue(std::numeric_limits<std::uint64_t>::max())),
            "18446744073709551615");
  // The magnitude, 2^63, does not fit int64, so plain negation cannot be used to get its digits.
  EXPECT_EQ(json_to_compact(JsonValue(std::numeric_limits<std::int64_t>::min())),
            "-9223372036854775808");
  EXPECT_EQ(json_to_compact(JsonValue(6.0)), "6.0");
  EXPECT_EQ(json_to_pretty(JsonValue(-0.0)), "-0.0");
}

const char* const new_job_text =
    "{\n"
    "  \"format\": 6,\n"
    "  \"case\": \"2026-10-02_main-floor\",\n"
    "  \"turn\": 0,\n"
    "  \"sections\": []\n"
    "}\n";

TEST(JsonWrite, PrettyDocumentOfAFlatObject) {
  const JsonValue job(JsonObject{
      {"format", 6}, {"case", "2026-10-02_main-floor"}, {"turn", 0}, {"sections", JsonArray{}}});
  EXPECT_EQ(json_to_pretty_document(job), new_job_text);
  // The document form is the pretty form plus one final line feed; that is their only difference
  // here.
  std::string no_feed = new_job_text;
  no_feed.pop_back();
  EXPECT_EQ(json_to_pretty(job), no_feed);
}

TEST(JsonWrite, StreamingGivesTheSameBytesAsTheTree) {
  std::string out;
  // The writer appends to out, so out must outlive it. Inside an object each value needs its key
  // first, given by member() together with the value or by key() ahead of a container.
  JsonWriter w(out);
  w.begin_object();
  w.member("format", 6);
  w.member("case", "2026-10-02_main-floor");
  w.member("turn", 0u);
  w.key("sections");
  w.begin_array();
  w.end_array();
  w.end_object();
  // Depth 0 means that every opened container has been closed.
  EXPECT_EQ(w.depth(), 0u);
  // The writer adds no line feed at the end, so the caller does.
  out += '\n';
  EXPECT_EQ(out, new_job_text);
}

TEST(JsonWrite, NestedLayout) {
  // A container with content puts each element on its own line, two spaces deeper than its parent;
  // an empty one stays as {} or [] on its parent's line at any depth. Compact output has no blanks
  // at all.
  const JsonValue v(JsonObject{
      {"sill", JsonObject{{"other", "stone"}}},
      {"pad", JsonObject{{"separate", JsonObject{}}}},
      {"box", JsonArray{1, 2, 3, 4}},
      {"rooms", JsonArray{JsonObject{{"name", "Hall"}, {"at", nullptr}}, JsonArray{}, JsonObject{},
                          JsonArray{JsonArray{true}}}},
      {"north", -15},
      {"scale", 0.5},
  });
  const char* const expected =
      "{\n"
      "  \"sill\": {\n"
      "    \"other\": \"stone\"\n"
      "  },\n"
      "  \"pad\": {\n"
      "    \"separate\": {}\n"
      "  },\n"
      "  \"box\": [\n"
      "    1,\n"
      "    2,\n"
      "    3,\n"
      "    4\n"
      "  ],\n"
      "  \"rooms\": [\n"
      "    {\n"
      "      \"name\": \"Hall\",\n"
      "      \"at\": null\n"
      "    },\n"
      "    [],\n"
      "    {},\n"
      "    [\n"
      "      [\n"
      "        true\n"
      "      ]\n"
      "    ]\n"
      "  ],\n"
      "  \"north\": -15,\n"
      "  \"scale\": 0.5\n"
      "}";
  EXPECT_EQ(json_to_pretty(v), expected);
  EXPECT_EQ(json_to_compact(v),
            "{\"sill\":{\"other\":\"stone\"},\"pad\":{\"separate\":{}},\"box\":[1,2,3,4],"
            "\"rooms\":[{\"name\":\"Hall\",\"at\":null},[],{},[[true]]],\"north\":-15,"
            "\"scale\":0.5}");
}

TEST(JsonWrite, EmptyContainersAtTheTop) {
  EXPECT_EQ(json_to_pretty(JsonValue(JsonObject{})), "{}");
  EXPECT_EQ(json_to_pretty(JsonValue(JsonArray{})), "[]");
  EXPECT_EQ(json_to_pretty_document(JsonValue(JsonArray{})), "[]\n");
  EXPECT_EQ(json_to_pretty(JsonValue(JsonArray{"a"})), "[\n  \"a\"\n]");
}

TEST(JsonWrite, KeysAreEscapedLikeStrings) {
  // The key holds a quote and a line feed; left raw, either would make the written text invalid
  // JSON.
  const JsonValue v(JsonObject{{"a\"b\n", 1}});
  EXPECT_EQ(json_to_pretty(v), "{\n  \"a\\\"b\\n\": 1\n}");
}

}  // namespace
}  // namespace plyfold::base
