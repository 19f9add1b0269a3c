/*
 * Exercises the first steps of reading a job's text: parsing with repeated keys refused, checking
 * the format number, and peeking at that number alone. Parse failures are passed through
 * load_error_from_json, so the cases compare the kind of error and its line, not the parser's own
 * words. The strict parse refuses a repeated key, while the peek still gets a number out of such a
 * text.
 */
#include "job/file/values/file_format.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"

namespace plyfold::job {
namespace {

using E = JobLoadError;

// A top-level object whose one key holds `lists` lists, one inside another.
std::string nested_lists(std::size_t lists) {
  return "{\"header\": " + std::string(lists, '[') + std::string(lists, ']') + "}";
}

// The outer object is a level too, so 126 lists make 127 levels and 127 lists make 128.
TEST(FileFormat, NestingOf127LevelsReadsAnd128DoNot) {
  EXPECT_TRUE(job_value_without_repeats(nested_lists(126)).has_value());
  const auto deep = job_value_without_repeats(nested_lists(127));
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(load_error_from_json(deep.error()), (JobLoadError{E::Damaged{1}}));
}

TEST(FileFormat, KeyWrittenTwiceInSecondRoomOfAList) {
  const std::string text =
      "{\n"
      "  \"case\": \"a_b\",\n"
      "  \"rooms\": [\n"
      "    {\n"
      "      \"name\": \"Hall\"\n"
      "    },\n"
      "    {\n"
      "      \"name\": \"Den\",\n"
      "      \"floor\": \"x\",\n"
      "      \"name\": \"Den\"\n"
      "    }\n"
      "  ]\n"
      "}\n";
  const auto v = job_value_without_repeats(text);
  ASSERT_FALSE(v.has_value());
  EXPECT_EQ(load_error_from_json(v.error()), (JobLoadError{E::WrittenTwice{"name", 10}}));
}

// The first key spells ab with an escape, so keys must be compared after escapes are resolved. The
// line reported is that of the second key.
TEST(FileFormat, WrittenTwiceKeyHasItsEscapesResolved) {
  const auto v = job_value_without_repeats("{\"a\\u0062\": 1,\n\"ab\": 2}");
  ASSERT_FALSE(v.has_value());
  EXPECT_EQ(load_error_from_json(v.error()), (JobLoadError{E::WrittenTwice{"ab", 2}}));
}

TEST(FileFormat, DamagedTexts) {
  const std::pair<std::string_view, std::uint64_t> cases[] = {
      {"", 1},
      {"  \n \n  ", 3},
      {"{\"a\": 1}\n{}", 2},
      {"{\"a\": 1,\n\"b\": }", 2},
      {"{\"a\": [1, 2\n", 2},
      {"{\"a\": 1} x", 1},
      {"\xef\xbb\xbf{}", 1},
  };
  for (const auto& [text, line] : cases) {
    const auto v = job_value_without_repeats(text);
    ASSERT_FALSE(v.has_value()) << text;
    EXPECT_EQ(load_error_from_json(v.error()), (JobLoadError{E::Damaged{line}})) << text;
  }
}

TEST(FileFormat, CheckFormat) {
  // A job with no format field counts as format 1, whereas a format of null is refused below.
  EXPECT_EQ(check_job_format(nullptr), 1u);
  const std::pair<std::string_view, std::uint32_t> good[] = {
      {"1", 1}, {"5", 5}, {"6", 6}, {"7", 7}, {"4294967295", 4294967295u}};
  for (const auto& [text, want] : good) {
    const base::JsonValue v = *base::parse_json(text);
    EXPECT_EQ(check_job_format(&v), want) << text;
  }
  // The second text is how the refused value is shown, which can differ from what was written: 6e0
  // shows as 6.0 and twenty nines as 1e20. 4294967296 is one above the 32-bit limit but still
  // shows as an integer.
  const std::pair<std::string_view, std::string_view> bad[] = {
      {"0", "0"},
      {"-2", "-2"},
      {"6.0", "6.0"},
      {"6e0", "6.0"},
      {"4294967296", "4294967296"},
      {"1e16", "1e16"},
      {"99999999999999999999", "1e20"},
      {"0.000001", "1e-6"},
      {"-0", "-0.0"},
      {"\"6\"", "\"6\""},
      {"null", "null"},
      {"true", "true"},
      {"false", "false"},
      {"[6]", "[6]"},
      {"{\"v\": 6}", "{\"v\":6}"},
  };
  for (const auto& [text, shown] : bad) {
    const base::JsonValue v = *base::parse_json(text);
    EXPECT_EQ(check_job_format(&v),
              std::unexpected(JobLoadError{E::Unreadable{
                  "format", "it should be a whole number from 1, not " + std::string(shown)}}))
        << text;
  }
}

// A missing format gives 1, but a format that doesn't read gives nothing, as does a text that
// isn't one complete object. When format is repeated the last one wins, 5 over 2.
TEST(FileFormat, Peek) {
  const std::pair<std::string_view, std::optional<std::uint32_t>> cases[] = {
      {"{\"case\": \"a_b\"}", 1},
      {"{}", 1},
      {"{\"format\": 6, \"case\": \"a_b\"}", 6},
      {"{\"format\": 3}", 3},
      {"{\"format\": 7, \"case\": 12, \"bogus\": [}", std::nullopt},  // not JSON at all
      {"{\"format\": 7, \"case\": 12, \"bogus\": true, \"bogus\": 1}", 7},
      {"{\"format\": 2, \"format\": 5}", 5},
      {"", std::nullopt},
      {"{\"format\": 6", std::nullopt},
      {"[{\"format\": 6}]", std::nullopt},
      {"6", std::nullopt},
      {"{\"format\": \"6\"}", std::nullopt},
      {"{\"format\": 0}", std::nullopt},
      {"{\"format\": 6.0}", std::nullopt},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(peek_job_format(text), want) << text;
}

}  // namespace
}  // namespace plyfold::job
