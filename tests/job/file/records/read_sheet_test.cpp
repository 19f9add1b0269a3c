// Start points, marks, corners and photo regions of the measure sheet, over
// the value tree and the text.
#include "job/file/records/read_sheet.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_write.hpp"
#include "read_both.hpp"

namespace plyfold::job {
namespace {

// Start points, marks and corners each have readers for both written forms. A photo region has
// only an array form, so it gets no set of readers and is tested by a loop of its own.
constexpr Readers<Origin> origin{origin_from_object, origin_from_array, origin_from_text};
constexpr Readers<Mark> mark{mark_from_object, mark_from_array, mark_from_text};
constexpr Readers<Corner> corner{corner_from_object, corner_from_array, corner_from_text};

// Tail of the unknown-field message for a mark. The ten names stand in the order of the array
// form, which helps in reading the element counts in the refusals below.
constexpr std::string_view mark_keys_listed =
    "expected one of `id`, `value`, `origin`, `axis`, `approx`, `transition`, `to`, `on`, "
    "`filled`, `photo`";

// A region is exactly four numbers, each within u32. 4294967295 is the largest that fits, and both
// engines must keep it unchanged.
TEST(ReadSheetTest, PhotoRegions) {
  const auto tree = [](std::string_view json) { return photo_region_from_value(parsed(json)); };
  // Parses and pretty-prints the JSON first, so that each element stands on a line of its own and
  // the expected line numbers do not depend on how the case was typed.
  const auto text = [](std::string_view json) {
    return read_whole_text(base::json_to_pretty(parsed(json)), photo_region_from_text);
  };
  EXPECT_EQ(*tree("[1, 2, 3, 4294967295]"), (PhotoBox{1, 2, 3, 4294967295U}));
  EXPECT_EQ(*text("[1, 2, 3, 4294967295]"), (PhotoBox{1, 2, 3, 4294967295U}));
  EXPECT_EQ(*tree("[0, 0, 0, 0]"), PhotoBox{});

  struct Case {
    std::string_view json;
    std::string_view message;
    std::uint64_t line;
    // Left empty when both engines give the same message; it is filled only where the text engine
    // words the failure differently.
    std::string_view text_message = {};
  };
  const Case cases[] = {
      {"[]", "invalid length 0, expected an array of length 4", 1},
      {"[1]", "invalid length 1, expected an array of length 4", 3},
      {"[1, 2, 3]", "invalid length 3, expected an array of length 4", 5},
      {"[1, 2, 3, 4, 5]", "invalid length 5, expected fewer elements in array", 6,
       "trailing characters"},
      {"[1, -2, 3, 4]", "invalid value: integer `-2`, expected u32", 3},
      {"[1, 2.5, 3, 4]", "invalid type: floating point `2.5`, expected u32", 3},
      {"[1, 2, 4294967296, 4]", "invalid value: integer `4294967296`, expected u32", 4},
      // The element's kind is judged before the array's length.
      {R"([1, "2"])", "invalid type: string \"2\", expected u32", 3},
      {R"({"left": 1})", "invalid type: map, expected an array of length 4", 1},
      {"null", "invalid type: null, expected an array of length 4", 1},
  };
  for (const Case& c : cases) {
    // Both reads must have failed before the error is asked for below, so these checks are fatal.
    ASSERT_FALSE(tree(c.json)) << c.json;
    ASSERT_FALSE(text(c.json)) << c.json;
    EXPECT_EQ(tree(c.json).error().message, c.message) << c.json;
    EXPECT_EQ(text(c.json).error().message, c.text_message.empty() ? c.message : c.text_message)
        << c.json;
    // A mismatch also prints the pretty-printed text, so that the line can be counted in the
    // failure output.
    EXPECT_EQ(text(c.json).error().line, c.line) << c.json << "\n"
                                                 << base::json_to_pretty(parsed(c.json));
  }
}

// A direction may be a bare word or a one-key map whose value is null, and the two can be mixed
// within one record.
TEST(ReadSheetTest, OriginsInBothForms) {
  const Origin want{"A", "0", GrowsX::left, GrowsY::up};
  expect_reads(origin, {
                           {R"({"id": "A", "at": "0", "grows_x": "left", "grows_y": "up"})", want},
                           {R"({"grows_y": "up", "grows_x": "left", "at": "0", "id": "A"})", want},
                           {R"(["A", "0", "left", "up"])", want},
                           {R"(["A", "0", {"left": null}, "up"])", want},
                       });
  expect_reads(origin, {{R"({"id": "B", "at": "1", "grows_x": {"right": null}, "grows_y": "down"})",
                         Origin{"B", "1", GrowsX::right, GrowsY::down}}});
}

TEST(ReadSheetTest, OriginRefusals) {
  expect_refusals(
      origin,
      {
          {"{}", "missing field `id`", 1},
          {R"({"id": "A", "grows_x": "left", "grows_y": "up"})", "missing field `at`", 5},
          {R"({"id": "A", "at": "0", "grows_y": "up"})", "missing field `grows_x`", 5},
          {R"({"id": "A", "at": "0", "grows_x": "left"})", "missing field `grows_y`", 5},
          {R"({"id": "A", "at": "0", "grows_x": "up", "grows_y": "up"})",
           "unknown variant `up`, expected `left` or `right`", 4},
          {R"({"id": "A", "at": "0", "grows_x": "left", "grows_y": "left"})",
           "unknown variant `left`, expected `up` or `down`", 5},
          {"[]", "invalid length 0, expected struct Origin with 4 elements", 1},
          {R"(["A", "0", "left"])", "invalid length 3, expected struct Origin with 4 elements", 5},
          {R"(["A", "0", "left", "up", 1])", "invalid length 5, expected fewer elements in array",
           6, "trailing characters"},
          {"7", "invalid type: integer `7`, expected struct Origin", 1},
      });
}

// Everything after the axis may be left out of an object. A flag written as false, or a null for
// `to` or `photo`, gives the same mark as leaving the key out. The array form gives all ten
// elements.
TEST(ReadSheetTest, MarksInBothForms) {
  const Mark bare{"m1",  "12'3",       "A",   Axis::y,      false,
                  false, std::nullopt, false, std::nullopt, std::nullopt};
  Mark full{"m2", "4", "B", Axis::x, true, true, "m1", true, "guess", PhotoBox{1, 2, 3, 4}};
  expect_reads(
      mark, {
                {R"({"id": "m1", "value": "12'3", "origin": "A", "axis": "y"})", bare},
                {R"({"id": "m1", "value": "12'3", "origin": "A", "axis": "y", "approx": false,
               "to": null, "photo": null})",
                 bare},
                {R"(["m1", "12'3", "A", "y", false, false, null, false, null, null])", bare},
                {R"({"id": "m2", "value": "4", "origin": "B", "axis": "x", "approx": true,
               "transition": true, "to": "m1", "on": true, "filled": "guess",
               "photo": [1, 2, 3, 4]})",
                 full},
                {R"(["m2", "4", "B", "x", true, true, "m1", true, "guess", [1, 2, 3, 4]])", full},
            });
}

// In a short array the flags fall back to false, but `to`, `filled` and `photo` must be present,
// even if null. The message gives the index where reading stopped: with four elements `approx` and
// `transition` are filled in, and `to` at index 6 fails, hence length 6. With seven, `on` is
// filled in and `filled` fails at index 8. A flag may be absent but not null, as the `approx` case
// shows.
TEST(ReadSheetTest, MarkRefusals) {
  expect_refusals(
      mark,
      {
          {"{}", "missing field `id`", 1},
          {R"({"id": "m1", "value": "1", "origin": "A"})", "missing field `axis`", 5},
          {R"({"id": "m1", "value": "1", "origin": "A", "axis": "y", "approx": null})",
           "invalid type: null, expected a boolean", 6},
          {R"({"id": "m1", "value": "1", "origin": "A", "axis": "z"})",
           "unknown variant `z`, expected `x` or `y`", 5},
          {R"({"id": "m1", "value": "1", "origin": "A", "axis": null})",
           "invalid type: null, expected string or map", 5, "expected value"},
          {"[]", "invalid length 0, expected struct Mark with 10 elements", 1},
          {R"(["m1", "1", "A"])", "invalid length 3, expected struct Mark with 10 elements", 5},
          {R"(["m1", "1", "A", "y"])", "invalid length 6, expected struct Mark with 10 elements",
           6},
          {R"(["m1", "1", "A", "y", false])",
           "invalid length 6, expected struct Mark with 10 elements", 7},
          {R"(["m1", "1", "A", "y", false, false])",
           "invalid length 6, expected struct Mark with 10 elements", 8},
          {R"(["m1", "1", "A", "y", false, false, null])",
           "invalid length 8, expected struct Mark with 10 elements", 9},
          {R"(["m1", "1", "A", "y", false, false, null, false])",
           "invalid length 8, expected struct Mark with 10 elements", 10},
          {R"(["m1", "1", "A", "y", false, false, null, false, null])",
           "invalid length 9, expected struct Mark with 10 elements", 11},
          {R"(["m1", "1", "A", "y", false, false, null, false, null, null, 1])",
           "invalid length 11, expected fewer elements in array", 12, "trailing characters"},
          {R"(["m1", "1", "A", "y", false, false, null, false, null, [1, 2, 3]])",
           "invalid length 3, expected an array of length 4", 15},
          {R"(["m1", "1", "A", "y", false, false, null, false, null, {}])",
           "invalid type: map, expected an array of length 4", 11},
      });
}

TEST(ReadSheetTest, MarkKeysAreMatchedExactly) {
  const std::string message = std::string("unknown field `Id`, ") + std::string(mark_keys_listed);
  const std::string_view json = R"({"Id": "m1", "value": "1", "origin": "A", "axis": "y"})";
  EXPECT_EQ(read_tree(mark, json).error().message, message);
  EXPECT_EQ(read_pretty(mark, json).error().message, message);
  EXPECT_EQ(read_pretty(mark, json).error().line, 2U);
}

// A reference is either one name or a list of references, and each side of a corner may take
// either shape.
TEST(ReadSheetTest, CornersInBothForms) {
  const Corner want{ref_name("a"), Ref{std::vector<Ref>{ref_name("b"), ref_name("c")}}};
  expect_reads(corner, {
                           {R"({"x": "a", "y": ["b", "c"]})", want},
                           {R"({"y": ["b", "c"], "x": "a"})", want},
                           {R"(["a", ["b", "c"]])", want},
                       });
  // What a reference names is not looked at here.
  expect_reads(corner, {{R"({"x": "not a length", "y": "b"})",
                         Corner{ref_name("not a length"), ref_name("b")}}});
}

// One message covers every value that is neither a name nor a list of references. It does not say
// what was found, unlike the other type errors.
constexpr std::string_view no_ref = "data did not match any variant of untagged enum Ref";

TEST(ReadSheetTest, CornerRefusals) {
  expect_refusals(
      corner,
      {
          {"{}", "missing field `x`", 1},
          {R"({"x": "a"})", "missing field `y`", 3},
          {R"({"x": "a", "y": "b", "z": "c"})", "unknown field `z`, expected `x` or `y`", 4},
          {R"({"width": "a"})", "unknown field `width`, expected `x` or `y`", 2},
          {R"({"x": null, "y": "b"})", no_ref, 2},
          {R"({"x": 3, "y": "b"})", no_ref, 2},
          {R"({"x": true, "y": "b"})", no_ref, 2},
          // A bad last member is placed on the corner's closing brace.
          {R"({"x": "a", "y": 4})", no_ref, 4},
          {"[]", "invalid length 0, expected struct Corner with 2 elements", 1},
          {R"(["a"])", "invalid length 1, expected struct Corner with 2 elements", 3},
          {R"([null])", no_ref, 3},
          {R"(["a", "b", "c"])", "invalid length 3, expected fewer elements in array", 4,
           "trailing characters"},
          {R"("a")", "invalid type: string \"a\", expected struct Corner", 1},
      });
}

// Elements of one list may differ in form: the first mark is an object with four keys, the second
// a full array of ten elements, and both leave the optional parts unset.
TEST(ReadSheetTest, ListsOfMarks) {
  const auto list =
      mark_list_from_value(parsed(R"([{"id": "m1", "value": "1", "origin": "A", "axis": "x"},
                 ["m2", "2", "A", "y", false, false, null, false, null, null]])"));
  // The list is dereferenced next, so a failed read must end the test here.
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<Mark>{{"m1", "1", "A", Axis::x, false, false, std::nullopt, false,
                                       std::nullopt, std::nullopt},
                                      {"m2", "2", "A", Axis::y, false, false, std::nullopt, false,
                                       std::nullopt, std::nullopt}}));
  EXPECT_EQ(mark_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(mark_list_from_value(parsed(R"(["m"])")).error().message,
            "invalid type: string \"m\", expected struct Mark");
  // Corners and start points are checked only for a bad element, whose message must name the
  // record the list holds.
  EXPECT_EQ(corner_list_from_value(parsed("[1]")).error().message,
            "invalid type: integer `1`, expected struct Corner");
  EXPECT_EQ(origin_list_from_value(parsed("[true]")).error().message,
            "invalid type: boolean `true`, expected struct Origin");
}

}  // namespace
}  // namespace plyfold::job
