/*
 * Checks how a ref and an optional header are read from a value tree and from text, with the same
 * outcome expected of both. A ref is a name, a list of refs, or a `through` with a direction and
 * an optional wall text, and nothing in the JSON says which form was meant. The tests therefore
 * settle which form wins when an array could be two of them, and that a value fitting none gives
 * one fixed message. Faults in the JSON itself keep their own message and line. The later tests
 * cover nulls, already parsed lists and deep nesting.
 */
#include "job/file/records/read_ref.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"

namespace plyfold::job {
namespace {

// A text that does not parse marks the test as failed but does not stop it; the caller then goes
// on with a default value, which is null.
base::JsonValue json(std::string_view text) {
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue{};
}

// The same message is expected however deep the cause lies: a wall of 3, an unknown direction or a
// 5 inside a nested list is not named.
constexpr std::string_view mismatch = "data did not match any variant of untagged enum Ref";

struct RefCase {
  std::string_view text;
  Ref expected;
};

// Arrays are the delicate rows, because a list is preferred wherever it fits. `["a", "right",
// "4"]` holds three names and so is a list, although it could be a `through` with a wall. `["a",
// "left", null]` cannot be a list, since null is no ref, and so becomes a `through` without a
// wall.
std::vector<RefCase> ref_cases() {
  return {
      {R"("a")", ref_name("a")},
      {R"([])", ref_list({})},
      {R"(["a", "b"])", ref_list({ref_name("a"), ref_name("b")})},
      {R"({"through": "a", "toward": "left"})", ref_through(ref_name("a"), Toward::left)},
      {R"({"toward": {"down": null}, "wall": "4 1/2", "through": ["a"]})",
       ref_through(ref_list({ref_name("a")}), Toward::down, "4 1/2")},
      {R"({"through": "a", "toward": "up", "wall": null})", ref_through(ref_name("a"), Toward::up)},
      {R"(["a", "left", null])", ref_through(ref_name("a"), Toward::left)},
      {R"(["a", "right", "4"])", ref_list({ref_name("a"), ref_name("right"), ref_name("4")})},
      {R"(["a", "left", "b"])", ref_list({ref_name("a"), ref_name("left"), ref_name("b")})},
      {R"([["a", "left", null], "b"])",
       ref_list({ref_through(ref_name("a"), Toward::left), ref_name("b")})},
      {R"([["a", "b"], "up", null])",
       ref_through(ref_list({ref_name("a"), ref_name("b")}), Toward::up)},
  };
}

TEST(ReadRef, FormsReadFromTheTreeAndTheText) {
  for (const RefCase& c : ref_cases()) {
    const auto from_tree = read_ref_value(json(c.text));
    // The streamed message is evaluated only when the assertion fails, so `error()` is not touched
    // on a good result.
    ASSERT_TRUE(from_tree.has_value()) << c.text << ": " << from_tree.error().message;
    EXPECT_EQ(*from_tree, c.expected) << c.text;
    const auto from_text = read_whole_text(c.text, ref_from_reader);
    ASSERT_TRUE(from_text.has_value()) << c.text << ": " << from_text.error().message;
    EXPECT_EQ(*from_text, c.expected) << c.text;
  }
}

TEST(ReadRef, ValuesThatFitNoFormGiveTheOneMessage) {
  // Each row misses every form. `["a", null]` is no list because of the null and too short for a
  // `through`; `["a", "left", null, null]` is one element too long; `[5, "left", null]` has the
  // right shape, but 5 is no ref.
  for (std::string_view text : {
           R"({"through": "a"})",
           R"({"toward": "left"})",
           R"(5)",
           R"(null)",
           R"(true)",
           R"({"through": "a", "toward": "left", "wall": 3})",
           R"({"through": "a", "toward": "north"})",
           R"({"through": "a", "toward": "left", "side": "x"})",
           R"({"through": "a", "toward": {"left": 1}})",
           R"(["a", null])",
           R"(["a", "left", null, null])",
           R"([5, "left", null])",
           R"([["a", 5], "left", null])",
           R"(["a", ["b", 5]])",
       }) {
    const auto from_tree = read_ref_value(json(text));
    ASSERT_FALSE(from_tree.has_value()) << text;
    EXPECT_EQ(from_tree.error().message, mismatch) << text;
    // Over the text the message is the same and the record around it
    // places it; read alone it stands where the value ended.
    JobTextReader reader(text);
    const auto from_text = ref_from_reader(reader);
    ASSERT_FALSE(from_text.has_value()) << text;
    EXPECT_EQ(from_text.error().message, mismatch) << text;
    EXPECT_FALSE(from_text.error().placed()) << text;
  }
}

TEST(ReadRef, ADuplicateThroughKeyDoesNotFit) {
  // The object is built by hand to hold `toward` twice. Neither direction is picked over the
  // other; the whole value is refused.
  base::JsonObject members{{"through", "a"}, {"toward", "left"}, {"toward", "up"}};
  const auto r = read_ref_value(base::JsonValue(members));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, mismatch);
}

TEST(ReadRef, FaultsOfJsonFormAreKeptWithTheirPlace) {
  // A comma is missing between "b" and "c". This must not turn into the general mismatch message,
  // which would hide both the cause and its line.
  const auto r = read_whole_text("[\"a\",\n  \"b\" \"c\"]", ref_from_reader);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "expected `,` or `]`");
  EXPECT_EQ(r.error().line, 2u);
}

TEST(ReadRef, OptionalNullIsNothing) {
  // Two layers are checked: the outer result says whether the read succeeded, the inner one
  // whether a ref was there. Null succeeds with nothing inside, while 5 is an error and not an
  // absent ref.
  const auto v = read_optional_ref_value(base::JsonValue{});
  ASSERT_TRUE(v.has_value());
  EXPECT_FALSE(v->has_value());
  const auto t = read_whole_text(" null ", read_optional_ref);
  ASSERT_TRUE(t.has_value());
  EXPECT_FALSE(t->has_value());
  const auto bad = read_optional_ref_value(base::JsonValue(5));
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().message, mismatch);
}

TEST(ReadRef, BufferedListReadsEachElement) {
  const base::JsonValue v = json(R"(["a", ["b", "down", null]])");
  const auto list = ref_list_from_buffered(*v.if_array());
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(*list, (std::vector<Ref>{ref_name("a"), ref_through(ref_name("b"), Toward::down)}));
  // As a ref this array would be a `through`, but here the caller has already settled on a list,
  // so the null is an element that fits no form.
  const base::JsonValue bad = json(R"(["a", "left", null])");
  const auto refused = ref_list_from_buffered(*bad.if_array());
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message, mismatch);
}

// Each level is both a failed list and a Through whose `through` is the
// level below: read by trying the forms in turn, this would not finish.
std::string deep_through(int depth) {
  // Depth 1 gives `["a", "left", null]`, and depth 2 puts that whole array in the place of "a".
  std::string text = "\"a\"";
  for (int i = 0; i < depth; ++i) text = "[" + text + ", \"left\", null]";
  return text;
}

TEST(ReadRef, DeeplyNestedThroughReadsInOnePass) {
  const std::string text = deep_through(100);
  // The tree is built by hand: the parser's nesting limit is lower.
  base::JsonValue tree("a");
  Ref expected = ref_name("a");
  // Tree and expected ref grow in the same loop, so both end with 100 levels. Reading every level
  // twice, once for each form, would reach the innermost name 2^100 times.
  for (int i = 0; i < 100; ++i) {
    tree = base::JsonValue(base::JsonArray{std::move(tree), "left", nullptr});
    expected = ref_through(std::move(expected), Toward::left);
  }
  const auto r = read_ref_value(tree);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, expected);

  // Over the text, within the nesting limit, and a deep value that fits no
  // form at the bottom.
  const auto t = read_whole_text(text, ref_from_reader);
  ASSERT_TRUE(t.has_value()) << t.error().message;
  EXPECT_EQ(*t, expected);
  std::string bad = deep_through(100);
  // Only the innermost name changes, so all 100 levels keep their shape and the refusal has to
  // travel up through each of them, again without repeated reading.
  bad.replace(bad.find("\"a\""), 3, "5");
  const auto refused = read_whole_text(bad, ref_from_reader);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message, mismatch);
}

TEST(ReadHeader, KeptWholeAndNullIsNothing) {
  // A header may hold any nested JSON, and the null under `z` has to survive: only a null in place
  // of the whole header means there is none.
  const std::string_view text = R"({"b": [1, {"z": null, "a": [true, "x"]}], "a": 2.5})";
  const base::JsonValue v = json(text);
  const auto tree = read_optional_header_value(v);
  ASSERT_TRUE(tree.has_value());
  // The first star opens the read result, the second the optional header inside it.
  EXPECT_EQ(**tree, v);
  const auto t = read_whole_text(text, read_optional_header);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(**t, v);
  const auto none = read_optional_header_value(base::JsonValue{});
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  const auto none_text = read_whole_text("null", read_optional_header);
  ASSERT_TRUE(none_text.has_value());
  EXPECT_FALSE(none_text->has_value());
}

}  // namespace
}  // namespace plyfold::job
