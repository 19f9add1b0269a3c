// Openings, closet doors, thresholds and wall pairs over the value tree and
// the text.
#include "job/file/records/read_opening.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/values/read_print.hpp"
#include "typed_thick.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

namespace {

// Checks openings, doors, thresholds, wall pairs and closets by reading each JSON sample both as a
// parsed value tree and as indented text. The tree and text templates choose the readers for a
// record type, and expect_read and expect_refused run a sample through both and compare the
// results with one expectation. Closets have their own pair of helpers and their own loops.
// Samples with too many elements are checked apart, since the two routes report them with
// different messages.
template <typename R>
ValueRead<R> tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  // The choice is made at compile time, and the last branch takes every type other than Opening
  // and Door as a Threshold. A further record type needs its own branch here and in text().
  if constexpr (std::is_same_v<R, Opening>) {
    if (const auto* o = v.if_object()) return opening_from_object(*o);
    if (const auto* a = v.if_array()) return opening_from_array(*a);
  } else if constexpr (std::is_same_v<R, Door>) {
    if (const auto* o = v.if_object()) return door_from_object(*o);
    if (const auto* a = v.if_array()) return door_from_array(*a);
  } else {
    if (const auto* o = v.if_object()) return threshold_from_object(*o);
    if (const auto* a = v.if_array()) return threshold_from_array(*a);
  }
  // Values that are neither object nor array end up here, which is where a refusal such as
  // "invalid type: integer `7`, expected struct Door" comes from.
  return kind::Record<R>::from_value(v);
}

template <typename R>
TextRead<R> text(std::string_view json) {
  const std::string pretty = base::json_to_pretty(parsed(json));
  if constexpr (std::is_same_v<R, Opening>)
    return read_whole_text(pretty, opening_from_text);
  else if constexpr (std::is_same_v<R, Door>)
    return read_whole_text(pretty, door_from_text);
  else
    return read_whole_text(pretty, threshold_from_text);
}

// The message is an owning string because some rows build theirs by joining pieces; a view of such
// a temporary would dangle once the row is initialised.
struct OpeningRefusal {
  std::string_view json;
  std::string message;
  std::uint64_t line = 0;  // in the pretty text; 0 when not checked
};

// ASSERT_FALSE returns from this helper only, so a row that is wrongly accepted does not stop the
// caller's loop from trying the next one. The assertions also keep error() from being asked of a
// successful read.
template <typename R>
void expect_refused(const OpeningRefusal& c) {
  const auto t = tree<R>(c.json);
  ASSERT_FALSE(t) << c.json;
  EXPECT_EQ(t.error().message, c.message) << c.json;
  const auto x = text<R>(c.json);
  ASSERT_FALSE(x) << c.json;
  EXPECT_EQ(x.error().message, c.message) << c.json;
  EXPECT_TRUE(x.error().placed()) << c.json;
  if (c.line != 0) {
    EXPECT_EQ(x.error().line, c.line) << c.json;
  }
}

// The result is dereferenced only after ASSERT_TRUE has passed, and the failure text carries the
// reader's own message, so an unexpected refusal can be understood from the test log.
template <typename R>
void expect_read(std::string_view json, const R& want) {
  const auto t = tree<R>(json);
  ASSERT_TRUE(t) << json << ": " << t.error().message;
  EXPECT_EQ(*t, want) << json;
  const auto x = text<R>(json);
  ASSERT_TRUE(x) << json << ": " << x.error().message;
  EXPECT_EQ(*x, want) << json;
}

// The member's type and the value's type are deduced separately. With one parameter for both, a
// field whose type differs from that of the value given, such as an optional around it, would fail
// to deduce.
template <typename T, typename V>
Threshold threshold_with(T Threshold::*member, V value) {
  Threshold t;
  t.*member = std::move(value);
  return t;
}

Opening opening_at(std::uint64_t from, std::uint64_t to) {
  Opening o;
  o.wall = {from, to};
  return o;
}

// The keys stand in field order and the match is exact, so adding, renaming or moving a field of
// Opening means changing this text too.
constexpr std::string_view opening_keys =
    "expected one of `wall`, `width`, `double`, `at`, `to`, `edge`, `yours`, `kind`, "
    "`exterior`, `heights`";

// Only wall is required in an object. An array must reach as far as edge, the sixth element;
// yours, kind, exterior and heights may be left off its end.
TEST(ReadOpeningTest, OpeningWithOnlyItsWall) {
  expect_read(R"({"wall": [3, 4]})", opening_at(3, 4));
  expect_read(R"([[3, 4], null, null, null, null, null])", opening_at(3, 4));
}

TEST(ReadOpeningTest, OpeningWithEveryField) {
  Opening want = opening_at(1, 2);
  want.width = "2'8";
  want.double_door = true;
  want.at = Ref{std::string("B")};
  want.to = "T1";
  want.edge = Ref{std::string("C")};
  want.yours = true;
  want.kind = DoorKind::doorwall;
  want.exterior = threshold_with(&Threshold::leads_to, std::string("Porch"));
  // Only molding is set, by name, so the expectation does not depend on the order of the other
  // members of Heights, which keep their defaults.
  want.heights = [] {
    Heights h;
    h.molding = "quarter round";
    return h;
  }();
  expect_read(
      R"({"wall": [1, 2], "width": "2'8", "double": true, "at": "B", "to": "T1", "edge": "C",
          "yours": true, "kind": "doorwall", "exterior": {"leads_to": "Porch"},
          "heights": {"molding": "quarter round"}})",
      want);
  // The nested records may be arrays as well, and shorter than their full length: ["Porch"] fills
  // only leads_to, and molding is the third element of the heights.
  expect_read(
      R"([[1, 2], "2'8", true, "B", "T1", "C", true, "doorwall", ["Porch"],
          [null, null, "quarter round"]])",
      want);
}

// A null means the same as a left-out key for all fields except wall and yours. The object
// therefore omits yours and the array puts false in its place, since a null there is refused as
// not being a boolean.
TEST(ReadOpeningTest, NullsThatReadAsNone) {
  Opening want = opening_at(0, 1);
  expect_read(
      R"({"wall": [0, 1], "width": null, "double": null, "at": null, "to": null, "edge": null,
          "kind": null, "exterior": null, "heights": null})",
      want);
  expect_read(R"([[0, 1], null, null, null, null, null, false, null, null, null])", want);
}

TEST(ReadOpeningTest, OpeningRefusals) {
  const OpeningRefusal cases[] = {
      {R"({"width": "3'0", "double": false, "at": "A", "to": "T", "edge": "B", "yours": true,
          "kind": "door", "exterior": null, "heights": null})",
       "missing field `wall`", 11},
      {"{}", "missing field `wall`", 1},
      {"[]", "invalid length 0, expected struct Opening with 10 elements"},
      {"[[0, 1]]", "invalid length 1, expected struct Opening with 10 elements"},
      {"[[0, 1], null]", "invalid length 3, expected struct Opening with 10 elements"},
      {"[[0, 1], null, null]", "invalid length 3, expected struct Opening with 10 elements"},
      {"[[0, 1], null, null, null]", "invalid length 4, expected struct Opening with 10 elements"},
      {"[[0, 1], null, null, null, null]",
       "invalid length 5, expected struct Opening with 10 elements", 10},
      {R"({"wall": [0, 1], "yours": null})", "invalid type: null, expected a boolean", 6},
      {R"({"wall": [0, 1], "kind": "Door"})",
       "unknown variant `Door`, expected `door` or `doorwall`"},
      // The reference is judged once its value is read: on its own line when
      // another member follows, on the closing brace when it is the last.
      {R"({"wall": [0, 1], "at": 5, "to": "T"})",
       "data did not match any variant of untagged enum Ref", 6},
      {R"({"wall": [0, 1], "at": 5})", "data did not match any variant of untagged enum Ref", 7},
      {"[[0, 1], null, null, 5, null, null]", "data did not match any variant of untagged enum Ref",
       9},
      {R"({"wall": [0, 1], "exterior": 5})",
       "invalid type: integer `5`, expected struct Threshold"},
      {R"({"wall": [0, 1], "heights": "low"})",
       "invalid type: string \"low\", expected struct Heights"},
      {R"({"wall": [0, 1], "Wall": [0, 1]})",
       std::string("unknown field `Wall`, ") + std::string(opening_keys)},
      {R"({"wall": [0, 1], "bifold": true})",
       std::string("unknown field `bifold`, ") + std::string(opening_keys)},
      {"\"door\"", "invalid type: string \"door\", expected struct Opening"},
  };
  for (const OpeningRefusal& c : cases) expect_refused<Opening>(c);

  // Ten elements fill the record, so the eleventh is the excess one. It is kept out of the table
  // because expect_refused wants one message from both routes.
  const std::string_view eleven =
      "[[0, 1], null, null, null, null, null, false, null, null, null, 1]";
  EXPECT_EQ(tree<Opening>(eleven).error().message,
            "invalid length 11, expected fewer elements in array");
  EXPECT_EQ(text<Opening>(eleven).error().message, "trailing characters");
}

TEST(ReadOpeningTest, WallPairs) {
  // A pair must have exactly two whole numbers that are not negative. Even 4.0 is refused, as a
  // floating point number, although it has no fraction.
  const OpeningRefusal cases[] = {
      {R"({"wall": 3})", "invalid type: integer `3`, expected an array of length 2", 2},
      {R"({"wall": null})", "invalid type: null, expected an array of length 2"},
      {R"({"wall": []})", "invalid length 0, expected an array of length 2"},
      // Placed just after the pair's closing bracket.
      {R"({"wall": [3]})", "invalid length 1, expected an array of length 2", 4},
      {R"({"wall": [3, -4]})", "invalid value: integer `-4`, expected usize", 4},
      {R"({"wall": [3, 4.0]})", "invalid type: floating point `4.0`, expected usize", 4},
      {R"({"wall": ["3", 4]})", "invalid type: string \"3\", expected usize", 3},
  };
  for (const OpeningRefusal& c : cases) expect_refused<Opening>(c);

  const std::string_view three = R"({"wall": [3, 4, 5]})";
  EXPECT_EQ(tree<Opening>(three).error().message,
            "invalid length 3, expected fewer elements in array");
  const auto x = text<Opening>(three);
  EXPECT_EQ(x.error().message, "trailing characters");
  EXPECT_EQ(x.error().line, 5u);  // at the third number

  // The pair reader is given no list of walls, so it accepts indices up to 18446744073709551615,
  // which is 2^64 - 1. Whether such a wall exists cannot be decided at this point.
  EXPECT_EQ(*wall_pair_from_value(parsed("[3, 4]")), (WallPair{3, 4}));
  EXPECT_EQ(*wall_pair_from_value(parsed("[0, 18446744073709551615]")),
            (WallPair{0, 18446744073709551615u}));
}

// Unlike an opening, a door has no required part even as an array: {}, [] and [null] all give a
// door with both ends unset. An end may also be a list of references, as the ["B", "C"] row shows.
TEST(ReadOpeningTest, DoorsReadWithEitherEndLeftOut) {
  expect_read("{}", Door{});
  expect_read("[]", Door{});
  expect_read("[null]", Door{});
  expect_read(R"({"to": "C"})", Door{std::nullopt, Ref{std::string("C")}});
  expect_read(R"(["A", ["B", "C"]])",
              Door{Ref{std::string("A")},
                   Ref{std::vector<Ref>{Ref{std::string("B")}, Ref{std::string("C")}}}});

  const OpeningRefusal cases[] = {
      {R"({"from": "A", "side": 1})", "unknown field `side`, expected `from` or `to`"},
      {R"({"From": "A"})", "unknown field `From`, expected `from` or `to`"},
      {R"({"from": true})", "data did not match any variant of untagged enum Ref"},
      {"7", "invalid type: integer `7`, expected struct Door"},
  };
  for (const OpeningRefusal& c : cases) expect_refused<Door>(c);

  EXPECT_EQ(tree<Door>(R"(["A", "B", "C"])").error().message,
            "invalid length 3, expected fewer elements in array");
  const auto x = text<Door>(R"(["A", "B", "C"])");
  EXPECT_EQ(x.error().message, "trailing characters");
  EXPECT_EQ(x.error().line, 4u);
}

TEST(ReadOpeningTest, OptionalDoorsAndThresholds) {
  // A null gives no door at all, while {} gives a door that is present with both ends unset. The
  // two results must not be merged, and the same holds for thresholds with null and [].
  EXPECT_EQ(*read_optional_door_value(parsed("null")), std::nullopt);
  EXPECT_EQ(*read_optional_door_value(parsed("{}")), Door{});
  EXPECT_EQ(read_optional_door_value(parsed("1")).error().message,
            "invalid type: integer `1`, expected struct Door");
  EXPECT_EQ(*read_optional_threshold_value(parsed("null")), std::nullopt);
  EXPECT_EQ(*read_whole_text("null", read_optional_door), std::nullopt);
  EXPECT_EQ(*read_whole_text("[]", read_optional_threshold), Threshold{});
  EXPECT_EQ(read_whole_text("\"x\"", read_optional_threshold).error().message,
            "invalid type: string \"x\", expected struct Threshold");
}

// A sill may be a bare name or an object with that name as its key, so "wood" and {"wood": null}
// are equal. The kind other is the exception: it needs its text and is refused as a bare name.
TEST(ReadOpeningTest, ThresholdSillsAndThicknesses) {
  expect_read("{}", Threshold{});
  expect_read("[]", Threshold{});
  const Sill wood = Sill::of(SillKind::wood);
  expect_read(R"({"sill": "wood"})", threshold_with(&Threshold::sill, wood));
  expect_read(R"({"sill": {"wood": null}})", threshold_with(&Threshold::sill, wood));
  expect_read(R"({"sill": "none"})", threshold_with(&Threshold::sill, Sill::of(SillKind::none)));
  expect_read(R"({"sill": {"other": "marble"}})",
              threshold_with(&Threshold::sill, Sill::other("marble")));
  expect_read(R"({"rise": "3/4\"", "door_bottom": null})",
              threshold_with(&Threshold::rise, thick("3/4\"")));
  // The thickness keeps its text without the blanks around it.
  expect_read(R"({"rise": " 3/4\" "})", threshold_with(&Threshold::rise, thick("3/4\"")));
  expect_read(
      R"(["Porch", "metal", "1/2\"", "12mm", "T-mold"])",
      Threshold{"Porch", Sill::of(SillKind::metal), thick("1/2\""), thick("12mm"), "T-mold"});

  // The expected message is taken from the thickness parser itself, so the rows below check that
  // the reader passes it on unchanged and need no edit when its wording changes.
  const std::string unreadable = units::thickness_or_text("thick").error();
  const OpeningRefusal cases[] = {
      {R"({"sill": "other"})", "invalid type: unit variant, expected newtype variant"},
      {R"({"sill": {"other": 3}})", "invalid type: integer `3`, expected a string"},
      {R"({"sill": "stone"})",
       "unknown variant `stone`, expected one of `none`, `wood`, `metal`, `aluminum-track`, "
       "`other`"},
      {R"({"rise": "thick", "transition": "T"})", unreadable, 2},
      {R"({"transition": "T", "rise": "thick"})", unreadable, 4},
      {R"({"rise": 0.75})", "invalid type: floating point `0.75`, expected a string"},
      {R"({"leads_to": "Porch", "Sill": "wood"})",
       "unknown field `Sill`, expected one of `leads_to`, `sill`, `rise`, `door_bottom`, "
       "`transition`"},
      {R"(["a", null, null, null, null, null])",
       "invalid length 6, expected fewer elements in array"},
  };
  for (const OpeningRefusal& c : cases) {
    // The row with six elements gets different messages from the two routes, so it is recognised
    // by the start of its message and checked by hand. Another row whose message starts the same
    // way would take this path too.
    if (c.message.starts_with("invalid length 6")) {
      EXPECT_EQ(tree<Threshold>(c.json).error().message, c.message);
      EXPECT_EQ(text<Threshold>(c.json).error().message, "trailing characters");
      continue;
    }
    expect_refused<Threshold>(c);
  }
}

TEST(ReadOpeningTest, ListsOfOpenings) {
  // One list mixes both forms, as each element is read by its own shape. The second element is the
  // shortest array an opening allows.
  const base::JsonValue list =
      parsed(R"([{"wall": [0, 1]}, [[1, 2], null, null, null, null, null]])");
  const auto read = opening_list_from_value(list);
  // The later comparisons dereference this result, so the test has to stop here when the list was
  // refused.
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (std::vector<Opening>{opening_at(0, 1), opening_at(1, 2)}));
  EXPECT_EQ(*opening_list_from_value(*list.if_array()), *read);

  const std::string pretty = base::json_to_pretty(list);
  JobTextReader reader(pretty);
  // The list reader starts after the opening bracket and leaves the closing one unread, which the
  // check on skip_blanks below confirms. A caller has to consume both itself.
  reader.skip_blanks();
  reader.bump();
  EXPECT_EQ(*opening_list_from_text(reader), *read);
  EXPECT_EQ(reader.skip_blanks(), ']');

  EXPECT_EQ(opening_list_from_value(parsed(R"(["door"])")).error().message,
            "invalid type: string \"door\", expected struct Opening");
  // A list has no empty default for null; a null in its place is refused rather than read as an
  // empty list.
  EXPECT_EQ(opening_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
}

}  // namespace
}  // namespace plyfold::job

namespace plyfold::job {
namespace {

// Shape decides the reader, as in tree() above, and a value that is neither object nor array gets
// the refusal naming struct Closet.
ValueRead<Closet> closet_tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return closet_from_object(*o);
  if (const auto* a = v.if_array()) return closet_from_array(*a);
  return kind::Record<Closet>::from_value(v);
}

TextRead<Closet> closet_text(std::string_view json) {
  return read_whole_text(base::json_to_pretty(parsed(json)), closet_from_text);
}

TEST(ReadClosetTest, ClosetsInBothForms) {
  const Corner corner{Ref{std::string("A")}, Ref{std::string("B")}};
  // The two expectations differ in bifold and in whether a door is present. For the second, both
  // {} and [] must give a door that exists with its ends unset, not a missing one.
  const Closet plain{{corner}, {2, 3}, false, std::nullopt};
  const Closet bifold{{corner}, {2, 3}, true, Door{}};
  const struct {
    std::string_view json;
    Closet want;
  } cases[] = {
      {R"({"corners": [{"x": "A", "y": "B"}], "wall": [2, 3]})", plain},
      {R"([[["A", "B"]], [2, 3], false, null])", plain},
      {R"({"door": {}, "bifold": true, "wall": [2, 3], "corners": [["A", "B"]]})", bifold},
      {R"([[["A", "B"]], [2, 3], true, []])", bifold},
  };
  for (const auto& c : cases) {
    const auto t = closet_tree(c.json);
    ASSERT_TRUE(t) << c.json << ": " << t.error().message;
    EXPECT_EQ(*t, c.want) << c.json;
    const auto x = closet_text(c.json);
    ASSERT_TRUE(x) << c.json << ": " << x.error().message;
    EXPECT_EQ(*x, c.want) << c.json;
  }
}

TEST(ReadClosetTest, ClosetRefusals) {
  // An array of two elements reports length 3, since bifold at index 2 may be left out but door at
  // index 3 may not; an object may omit both. An unknown key such as Door is refused when it is
  // met, before the missing wall is noticed. An empty list of corners is accepted by itself.
  const OpeningRefusal cases[] = {
      {"{}", "missing field `corners`"},
      {R"({"wall": [0, 1]})", "missing field `corners`"},
      {R"({"corners": []})", "missing field `wall`"},
      {"[]", "invalid length 0, expected struct Closet with 4 elements"},
      {"[[]]", "invalid length 1, expected struct Closet with 4 elements"},
      {"[[], [0, 1]]", "invalid length 3, expected struct Closet with 4 elements"},
      {"[[], [0, 1], false]", "invalid length 3, expected struct Closet with 4 elements"},
      {R"({"corners": [], "wall": [0, 1], "bifold": null})",
       "invalid type: null, expected a boolean"},
      {R"({"corners": [], "wall": [0, 1], "door": 3})",
       "invalid type: integer `3`, expected struct Door"},
      {R"({"corners": [], "wall": [7]})", "invalid length 1, expected an array of length 2"},
      {R"({"corners": null, "wall": [0, 1]})", "invalid type: null, expected a sequence"},
      {R"({"corners": [5], "wall": [0, 1]})", "invalid type: integer `5`, expected struct Corner"},
      {R"({"corners": [], "Door": null})",
       "unknown field `Door`, expected one of `corners`, `wall`, `bifold`, `door`"},
      {"\"closet\"", "invalid type: string \"closet\", expected struct Closet"},
  };
  // These rows leave line at 0, and the loop compares messages only. A failed ASSERT here ends the
  // test, unlike in expect_refused, where it ends just the one row.
  for (const OpeningRefusal& c : cases) {
    const auto t = closet_tree(c.json);
    ASSERT_FALSE(t) << c.json;
    EXPECT_EQ(t.error().message, c.message) << c.json;
    const auto x = closet_text(c.json);
    ASSERT_FALSE(x) << c.json;
    EXPECT_EQ(x.error().message, c.message) << c.json;
  }
  EXPECT_EQ(closet_tree("[[], [0, 1], false, null, 1]").error().message,
            "invalid length 5, expected fewer elements in array");
  EXPECT_EQ(closet_list_from_value(parsed("[true]")).error().message,
            "invalid type: boolean `true`, expected struct Closet");
}

}  // namespace
}  // namespace plyfold::job
