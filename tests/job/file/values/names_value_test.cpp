/*
 * Checks how words in a job's JSON become enum values, and the exact message when they don't. A
 * word may come as a bare string or as an object with that word as its single key, and the cases
 * feed both forms to the readers. The refusal messages reuse the wording checked first, in
 * FoundWording, for the value that was met. The last test compares the readers' word lists with
 * those in EnumSpec.
 */
#include "job/file/values/names_value.hpp"

#include <gtest/gtest.h>

#include "job/names.hpp"

namespace plyfold::job {
namespace {

using base::JsonArray;
using base::JsonObject;
using base::JsonValue;

// Builds the object form of a word: the word is the key and the value is its content, null for a
// word that carries no data.
JsonValue one_key(std::string key, JsonValue value) {
  return JsonObject{{std::move(key), std::move(value)}};
}

// These texts fill the middle of the "invalid type" messages below. A double keeps its point, so
// 6.0 is told from an integer, and a quote inside a string is escaped. Lists and objects are named
// without their contents.
TEST(NamesValue, FoundWording) {
  const std::pair<JsonValue, const char*> cases[] = {
      {JsonValue(), "null"},
      {JsonValue(true), "boolean `true`"},
      {JsonValue(7), "integer `7`"},
      {JsonValue(-3), "integer `-3`"},
      {JsonValue(6.0), "floating point `6.0`"},
      {JsonValue("a\"b"), "string \"a\\\"b\""},
      {JsonValue(JsonArray{}), "sequence"},
      {JsonValue(JsonObject{}), "map"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(found_of_value(value), text);
}

// The word "other" carries a text, which is kept even when empty. The remaining words carry
// nothing, so their object form holds null.
TEST(NamesValue, SillForms) {
  EXPECT_EQ(sill_from_value(JsonValue("metal")), Sill::of(SillKind::metal));
  EXPECT_EQ(sill_from_value(one_key("metal", JsonValue())), Sill::of(SillKind::metal));
  EXPECT_EQ(sill_from_value(one_key("other", JsonValue("stone"))), Sill::other("stone"));
  EXPECT_EQ(sill_from_value(one_key("other", JsonValue(""))), Sill::other(""));
  // The word in the JSON has a hyphen where the enumerator has an underscore.
  EXPECT_EQ(sill_from_value(JsonValue("aluminum-track")), Sill::of(SillKind::aluminum_track));
}

struct SillRefusal {
  JsonValue value;
  const char* message;
};

// A refusal can come from the kind of value, the number of keys, the word or its content. Metal
// and wood together are refused for having two keys, though each word is known. Metal with a
// capital is an unknown word, since case counts.
TEST(NamesValue, SillRefusals) {
  const SillRefusal cases[] = {
      {one_key("metal", JsonValue(1)), "invalid type: integer `1`, expected unit"},
      {JsonValue("other"), "invalid type: unit variant, expected newtype variant"},
      {one_key("other", JsonValue(3)), "invalid type: integer `3`, expected a string"},
      {one_key("other", JsonValue()), "invalid type: null, expected a string"},
      {JsonValue("Metal"),
       "unknown variant `Metal`, expected one of `none`, `wood`, `metal`, `aluminum-track`, "
       "`other`"},
      {JsonValue(JsonObject{{"metal", JsonValue()}, {"wood", JsonValue()}}),
       "invalid value: map, expected map with a single key"},
      {JsonValue(JsonObject{}), "invalid value: map, expected map with a single key"},
      {JsonValue(5), "invalid type: integer `5`, expected string or map"},
      {JsonValue(JsonArray{JsonValue("metal")}), "invalid type: sequence, expected string or map"},
      {JsonValue(true), "invalid type: boolean `true`, expected string or map"},
      {JsonValue(), "invalid type: null, expected string or map"},
  };
  for (const SillRefusal& c : cases) {
    const auto s = sill_from_value(c.value);
    // error() may be used only on a failed read, so the test stops here if the value was accepted.
    ASSERT_FALSE(s.has_value()) << c.message;
    EXPECT_EQ(s.error(), c.message);
  }
}

// Each axis knows only its own two words, so "up" reads for y and is unknown for x. Two choices
// are joined with "or", while the five sill words are listed after "one of".
TEST(NamesValue, GrowsWords) {
  EXPECT_EQ(grows_x_from_value(JsonValue("right")), GrowsX::right);
  EXPECT_EQ(grows_x_from_value(one_key("left", JsonValue())), GrowsX::left);
  EXPECT_EQ(grows_y_from_value(JsonValue("down")), GrowsY::down);
  const auto up = grows_x_from_value(JsonValue("up"));
  ASSERT_FALSE(up.has_value());
  EXPECT_EQ(up.error(), "unknown variant `up`, expected `left` or `right`");
  // The word is known here, so the message is about its content, which should have been null.
  const auto text = grows_y_from_value(one_key("up", JsonValue("x")));
  ASSERT_FALSE(text.has_value());
  EXPECT_EQ(text.error(), "invalid type: string \"x\", expected unit");
  const auto two =
      grows_y_from_value(JsonValue(JsonObject{{"up", JsonValue()}, {"down", JsonValue()}}));
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error(), "invalid value: map, expected map with a single key");
}

TEST(NamesValue, NumbersProductKindAndMatch) {
  EXPECT_EQ(numbers_from_value(JsonValue("walls")), Numbers::walls);
  EXPECT_EQ(product_kind_from_value(one_key("boxed", JsonValue())), ProductKind::boxed);
  EXPECT_EQ(match_from_value(JsonValue("none")), Match::none);
  // This overload takes the word and its content separately; the null pointer stands for a bare
  // word with no content.
  EXPECT_EQ(match_from_value("half-drop", nullptr), Match::half_drop);
  // Words are matched whole, so the start of "walls" is not enough.
  const auto numbers = numbers_from_value(JsonValue("wall"));
  ASSERT_FALSE(numbers.has_value());
  EXPECT_EQ(numbers.error(), "unknown variant `wall`, expected `running` or `walls`");
  const auto kind = product_kind_from_value(JsonValue(JsonArray{}));
  ASSERT_FALSE(kind.has_value());
  EXPECT_EQ(kind.error(), "invalid type: sequence, expected string or map");
  const auto match = match_from_value(one_key("straight", JsonValue(false)));
  ASSERT_FALSE(match.has_value());
  EXPECT_EQ(match.error(), "invalid type: boolean `false`, expected unit");
  const auto floating = match_from_value(JsonValue(1.5));
  ASSERT_FALSE(floating.has_value());
  EXPECT_EQ(floating.error(), "invalid type: floating point `1.5`, expected string or map");
}

// The lists must hold the same words in the same order, so a word added to one side alone fails
// here.
TEST(NamesValue, WordListsAgreeWithTheRecords) {
  // With both ends given, std::equal also compares lengths, so a list that is merely the start of
  // the other is not equal.
  const auto same = [](WordList a, WordList b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  };
  EXPECT_TRUE(same(grows_x_words, EnumSpec<GrowsX>::words));
  EXPECT_TRUE(same(grows_y_words, EnumSpec<GrowsY>::words));
  EXPECT_TRUE(same(axis_words, EnumSpec<Axis>::words));
  EXPECT_TRUE(same(door_kind_words, EnumSpec<DoorKind>::words));
  EXPECT_TRUE(same(sill_words, EnumSpec<SillKind>::words));
}

}  // namespace
}  // namespace plyfold::job
