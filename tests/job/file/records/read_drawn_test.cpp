// Windows and open walls of a drawn room, over the value tree and the text.
#include "job/file/records/read_drawn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/values/read_print.hpp"
#include "read_both.hpp"

namespace plyfold::job {

namespace {

// Routes a parsed value by its shape: an object is read by field name, an array by position, and
// anything else goes to the record kind, whose refusal names the struct. The bare string
// `"window"` in the refusal table takes that last route.
ValueRead<Window> window_tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return window_from_object(*o);
  if (const auto* a = v.if_array()) return window_from_array(*a);
  return kind::Record<Window>::from_value(v);
}

// Prints the value again before reading it, so the expected line numbers count lines of the pretty
// text, not of the literal in the test. Printing keeps the order of the keys and puts each plain
// field or element on a line of its own.
TextRead<Window> window_text(std::string_view json) {
  return read_whole_text(base::json_to_pretty(parsed(json)), window_from_text);
}

ValueRead<OpenWall> open_wall_tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return open_wall_from_object(*o);
  if (const auto* a = v.if_array()) return open_wall_from_array(*a);
  return kind::Record<OpenWall>::from_value(v);
}

TextRead<OpenWall> open_wall_text(std::string_view json) {
  return read_whole_text(base::json_to_pretty(parsed(json)), open_wall_from_text);
}

// The blanks around " 3'0 " survive the read, so a window keeps its width as typed. The two
// objects differ just in key order; the array has no names to go by and follows the order wall,
// from_corner, width.
TEST(ReadDrawnTest, WindowInBothForms) {
  const Window want{2, "1'6", " 3'0 "};
  for (const std::string_view json :
       {R"({"wall": 2, "from_corner": "1'6", "width": " 3'0 "})",
        R"({"width": " 3'0 ", "wall": 2, "from_corner": "1'6"})", R"([2, "1'6", " 3'0 "])"}) {
    EXPECT_EQ(*window_tree(json), want) << json;
    EXPECT_EQ(*window_text(json), want) << json;
  }
}

TEST(ReadDrawnTest, WindowRefusals) {
  const Refusal cases[] = {
      {R"({"wall": 2, "from_corner": "1'6"})", "missing field `width`", 4},
      {R"({"width": "3'0"})", "missing field `wall`", 3},
      {R"({"wall": 2, "from_corner": "1'6", "width": null})",
       "invalid type: null, expected a string", 4},
      {R"({"wall": -1, "from_corner": "1'6", "width": "3'0"})",
       "invalid value: integer `-1`, expected usize", 2},
      {R"({"wall": "2", "from_corner": "1'6", "width": "3'0"})",
       "invalid type: string \"2\", expected usize", 2},
      {R"({"wall": 2, "side": 1})",
       "unknown field `side`, expected one of `wall`, `from_corner`, `width`", 3},
      // The job's own windows name their room; a drawn room's do not.
      {R"({"wall": 2, "from_corner": "1'6", "width": "3'0", "room": "Hall"})",
       "unknown field `room`, expected one of `wall`, `from_corner`, `width`", 5},
      {R"([2, "1'6"])", "invalid length 2, expected struct Window with 3 elements", 4},
      {R"([])", "invalid length 0, expected struct Window with 3 elements", 1},
      {R"("window")", "invalid type: string \"window\", expected struct Window", 1},
  };
  for (const Refusal& c : cases) {
    EXPECT_EQ(window_tree(c.json).error().message, c.message) << c.json;
    const auto text = window_text(c.json);
    // Ends the test if the text was read after all, because the lines below take error(), which
    // needs a failed read.
    ASSERT_FALSE(text) << c.json;
    EXPECT_EQ(text.error().message, c.message) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json;
  }
  // Kept out of the table because the engines word this differently: the tree knows the array
  // holds 4 elements, while the text reader has its three and finds more text where `]` should be.
  EXPECT_EQ(window_tree(R"([2, "1'6", "3'0", 4])").error().message,
            "invalid length 4, expected fewer elements in array");
  EXPECT_EQ(window_text(R"([2, "1'6", "3'0", 4])").error().message, "trailing characters");
}

TEST(ReadDrawnTest, OpenWallInBothForms) {
  const OpenWall want{3, "Hall"};
  EXPECT_EQ(*open_wall_tree(R"({"room": "Hall", "wall": 3})"), want);
  EXPECT_EQ(*open_wall_text(R"({"room": "Hall", "wall": 3})"), want);
  EXPECT_EQ(*open_wall_tree(R"([3, "Hall"])"), want);
  EXPECT_EQ(*open_wall_text(R"([3, "Hall"])"), want);
}

TEST(ReadDrawnTest, OpenWallRefusals) {
  const Refusal cases[] = {
      {R"([3])", "invalid length 1, expected struct OpenWall with 2 elements", 3},
      {R"({"wall": 3, "room": "Hall", "side": "left"})",
       "unknown field `side`, expected `wall` or `room`", 4},
      {R"({"Wall": 3, "room": "Hall"})", "unknown field `Wall`, expected `wall` or `room`", 2},
      {"{}", "missing field `wall`", 1},
      {R"({"room": "Hall"})", "missing field `wall`", 3},
      {R"({"wall": 3})", "missing field `room`", 3},
      {R"({"wall": 3.0, "room": "Hall"})", "invalid type: floating point `3.0`, expected usize", 2},
  };
  for (const Refusal& c : cases) {
    EXPECT_EQ(open_wall_tree(c.json).error().message, c.message) << c.json;
    const auto text = open_wall_text(c.json);
    ASSERT_FALSE(text) << c.json;
    EXPECT_EQ(text.error().message, c.message) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json;
  }
}

TEST(ReadDrawnTest, ListsOfWindows) {
  const base::JsonValue list =
      parsed(R"([{"wall": 0, "from_corner": "1", "width": "2"}, [1, "3", "4"]])");
  const auto tree = window_list_from_value(list);
  ASSERT_TRUE(tree);
  EXPECT_EQ(*tree, (std::vector<Window>{{0, "1", "2"}, {1, "3", "4"}}));
  // The list reader also takes the array itself, and must give the same result as for the value
  // that holds it.
  EXPECT_EQ(*window_list_from_value(*list.if_array()), *tree);

  // Over the text the list reader stands past the `[` and leaves the `]`.
  const std::string text = base::json_to_pretty(list);
  JobTextReader reader(text);
  reader.skip_blanks();
  reader.bump();
  // The caller owns both brackets: it has to step over `[` first, and must still consume the `]`
  // that the next line finds.
  EXPECT_EQ(*window_list_from_text(reader), *tree);
  EXPECT_EQ(reader.skip_blanks(), ']');

  EXPECT_EQ(window_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(open_wall_list_from_value(parsed(R"(["x"])")).error().message,
            "invalid type: string \"x\", expected struct OpenWall");
}

TEST(ReadDrawnTest, OnlyTheFirstFaultyElementIsReported) {
  const std::string_view json =
      R"([[0, "1", "2"], [1, 2, "3"], [0, "1", "2"], [0, "1", "2"], {"x": 1}])";
  EXPECT_EQ(window_list_from_value(parsed(json)).error().message,
            "invalid type: integer `2`, expected a string");
  const auto text = read_whole_text(base::json_to_pretty(parsed(json)),
                                    kind::List<kind::Record<Window>>::from_text);
  EXPECT_EQ(text.error(), (TextReadError{"invalid type: integer `2`, expected a string", 9, 5}));
}

}  // namespace
}  // namespace plyfold::job
