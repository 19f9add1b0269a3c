// Overrides and merge starts, over the value tree and the text.
#include "job/file/records/read_merge.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/values/read_print.hpp"
#include "kind_both.hpp"

namespace plyfold::job {

namespace {

// Both engines on a record, the text one over the pretty text.
template <typename R>
void expect_record_both(std::string_view json, std::string_view message) {
  // An empty message stands for a read that succeeded, which lets MergeStartInBothForms use this
  // helper for good input as well.
  EXPECT_EQ(record_tree_message<R>(json), message) << json;
  EXPECT_EQ(text_message<kind::Record<R>>(base::json_to_pretty(parsed(json))), message) << json;
}

// The object lists its keys out of order, while the array has to follow the field order: section,
// mark, value. The value is kept as typed, even when it is no length.
TEST(ReadMergeTest, OverrideInBothForms) {
  const Override want{"s1", "m4", "not a length"};
  const base::JsonValue object =
      parsed(R"({"value": "not a length", "section": "s1", "mark": "m4"})");
  const base::JsonValue array = parsed(R"(["s1", "m4", "not a length"])");
  EXPECT_EQ(*override_from_object(*object.if_object()), want);
  EXPECT_EQ(*override_from_array(*array.if_array()), want);
  const std::string text = base::json_to_pretty(object);
  JobTextReader reader(text);
  EXPECT_EQ(*override_from_text(reader), want);
}

// All three members are required in either form. Keys match by exact case, so `Value` is unknown,
// and a bare 12 is not turned into text.
TEST(ReadMergeTest, OverrideRefusals) {
  expect_record_both<Override>("{}", "missing field `section`");
  expect_record_both<Override>(R"({"section": "s", "mark": "m", "Value": "1"})",
                               "unknown field `Value`, expected one of `section`, `mark`, `value`");
  expect_record_both<Override>(R"(["s", "m"])",
                               "invalid length 2, expected struct Override with 3 elements");
  expect_record_both<Override>(R"({"section": "s", "mark": "m", "value": 12})",
                               "invalid type: integer `12`, expected a string");
}

TEST(ReadMergeTest, MergeStartInBothForms) {
  const MergeStart want{"Kitchen", 2};
  // Checks only that both engines accept the object with its keys reversed. The values themselves
  // are compared through the array form below.
  expect_record_both<MergeStart>(R"({"corner": 2, "part": "Kitchen"})", "");
  EXPECT_EQ(*kind::Record<MergeStart>::from_value(parsed(R"(["Kitchen", 2])")), want);
  JobTextReader reader(R"(["Kitchen", 2])");
  EXPECT_EQ(*merge_start_from_text(reader), want);
}

// With both members missing, `part` is named first. The corner must be a whole number from 0, so
// -1 fails as a value and 1.5 as a type.
TEST(ReadMergeTest, MergeStartRefusals) {
  expect_record_both<MergeStart>(R"({"part": "Kitchen"})", "missing field `corner`");
  expect_record_both<MergeStart>("{}", "missing field `part`");
  expect_record_both<MergeStart>(R"({"part": "Kitchen", "corner": -1})",
                                 "invalid value: integer `-1`, expected usize");
  expect_record_both<MergeStart>(R"({"part": "Kitchen", "corner": 1.5})",
                                 "invalid type: floating point `1.5`, expected usize");
  expect_record_both<MergeStart>(R"(["Kitchen"])",
                                 "invalid length 1, expected struct MergeStart with 2 elements");
  expect_record_both<MergeStart>("true",
                                 "invalid type: boolean `true`, expected struct MergeStart");
}

TEST(ReadMergeTest, AnOptionalStartTakesNull) {
  EXPECT_EQ(*read_optional_merge_start_value(parsed("null")), std::nullopt);
  EXPECT_EQ(*read_optional_merge_start_value(parsed(R"(["a", 0])")), (MergeStart{"a", 0}));
  // Anything other than null is read as a record, so a wrong type gets the record's message and
  // null is not mentioned as a choice.
  EXPECT_EQ(read_optional_merge_start_value(parsed("0")).error().message,
            "invalid type: integer `0`, expected struct MergeStart");
  // One reader serves both calls, which shows that each takes exactly its own value: had `null`
  // not been consumed, the second call would meet it again instead of the array.
  JobTextReader reader("null [\"a\", 0]");
  EXPECT_EQ(*read_optional_merge_start(reader), std::nullopt);
  EXPECT_EQ(*read_optional_merge_start(reader), (MergeStart{"a", 0}));
}

TEST(ReadMergeTest, AMissingCornerInAListLandsOnItsClosingBrace) {
  const std::string_view json =
      R"([{"section": "a", "mark": "b", "value": "1"}, {"section": "a", "mark": "b"}])";
  // The tree engine is held to the message alone; the position is checked on the text engine
  // below.
  EXPECT_EQ(override_list_from_value(parsed(json)).error().message, "missing field `value`");
  const auto r = read_whole_text(base::json_to_pretty(parsed(json)),
                                 kind::List<kind::Record<Override>>::from_text);
  EXPECT_EQ(r.error(), (TextReadError{"missing field `value`", 10, 3}));
}

}  // namespace
}  // namespace plyfold::job
