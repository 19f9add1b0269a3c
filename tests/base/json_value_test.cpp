/*
 * Pins down how JSON values compare, copy and give up their members. Equality is strict: the kind
 * of a number, the sign of a zero and the order of members all count, so a comparison of two trees
 * notices any of these changing. Members sit in a sequence that may hold a key twice, and the two
 * ways of removing one differ in what they do to the order of the rest.
 */
#include "base/json_value.hpp"

#include <gtest/gtest.h>

namespace plyfold::base {
namespace {

TEST(JsonValue, KindsAreKeptApart) {
  EXPECT_NE(JsonValue(1), JsonValue(1.0));
  EXPECT_NE(JsonValue(-0.0), JsonValue(0.0));
  EXPECT_EQ(JsonValue(0.0), JsonValue(0.0));
  EXPECT_NE(JsonValue(nullptr), JsonValue(false));
  EXPECT_NE(JsonValue("1"), JsonValue(1));
  // A signed number that is not below zero is kept as unsigned, so 5 has one form whichever type
  // it came from.
  EXPECT_EQ(JsonValue(std::int64_t{5}), JsonValue(std::uint64_t{5}));
  EXPECT_EQ(JsonValue(std::int64_t{5}).kind(), JsonKind::unsigned_integer);
  EXPECT_EQ(JsonValue(-5).kind(), JsonKind::negative_integer);
  EXPECT_EQ(*JsonValue(-5).if_negative(), -5);
  EXPECT_TRUE(JsonValue().is_null());
  EXPECT_EQ(JsonValue("x").kind(), JsonKind::string);
}

TEST(JsonValue, MemberOrderCounts) {
  const JsonValue ab(JsonObject{{"a", 1}, {"b", 2}});
  const JsonValue ba(JsonObject{{"b", 2}, {"a", 1}});
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, JsonValue(JsonObject{{"a", 1}, {"b", 2}}));
  EXPECT_NE(JsonValue(JsonArray{1, 2}), JsonValue(JsonArray{2, 1}));
  EXPECT_NE(JsonValue(JsonArray{}), JsonValue(JsonObject{}));
  EXPECT_NE(JsonValue(JsonArray{-0.0}), JsonValue(JsonArray{0.0}));
}

TEST(JsonValue, CopySharesNothing) {
  JsonValue a(JsonObject{{"list", JsonArray{1, "two"}}});
  JsonValue b = a;
  // The push reaches the inner array of b; a's array must still hold two elements.
  b.if_object()->front().value.if_array()->push_back(3);
  EXPECT_EQ(a.if_object()->front().value.if_array()->size(), 2u);
  EXPECT_NE(a, b);
}

TEST(JsonValue, FindAndTakeKeepOrder) {
  JsonObject o{{"format", 6}, {"case", "x"}, {"turn", 0}, {"format", 7}};
  ASSERT_NE(json_find(o, "format"), nullptr);
  EXPECT_EQ(*json_find(o, "format"), JsonValue(6));
  EXPECT_EQ(json_find(o, "none"), nullptr);
  // Only the first "format" goes. The later members move up in order, so the second one, holding
  // 7, ends at index 2.
  const auto taken = json_take(o, "format");
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, JsonValue(6));
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].key, "case");
  EXPECT_EQ(o[2].key, "format");
  EXPECT_FALSE(json_take(o, "none").has_value());
}

TEST(JsonValueTest, SwapRemovalMovesTheLastMemberIntoThePlace) {
  const auto keys = [](const JsonObject& o) {
    std::string out;
    for (const JsonMember& m : o) out += m.key;
    return out;
  };
  JsonObject o{{"a", 1}, {"x", 2}, {"y", 3}, {"z", 4}};
  // The last member, z, fills the gap left by x, giving "azy"; y is then last itself, so its
  // removal moves nothing.
  EXPECT_EQ(json_swap_remove(o, "x"), JsonValue(2));
  EXPECT_EQ(keys(o), "azy");
  EXPECT_EQ(json_swap_remove(o, "y"), JsonValue(3));
  EXPECT_EQ(keys(o), "az");
  EXPECT_EQ(json_swap_remove(o, "none"), std::nullopt);
  EXPECT_EQ(json_swap_remove(o, "a"), JsonValue(1));
  EXPECT_EQ(json_swap_remove(o, "z"), JsonValue(4));
  EXPECT_TRUE(o.empty());
  EXPECT_EQ(json_swap_remove(o, "z"), std::nullopt);
}

}  // namespace
}  // namespace plyfold::base
