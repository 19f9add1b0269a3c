/*
 * Checks the path that names a place in a job, both as text and as found from a line number. Most
 * cases walk a fixed text line by line and compare the path in force on that line. The last two
 * tests tie the walk to job_lines_text: its output must have the same lines as the pretty
 * document, so a line number found in one names the same field in the other, and it must stay
 * small for deeply nested values.
 */
#include "job/file/values/file_path.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/values/file_lines.hpp"

namespace plyfold::job {
namespace {

using std::string;

// Keys are joined by dots, and an index goes in brackets with no dot before it. Nothing is
// escaped: the key a.b followed by an empty key gives "a.b.", so a path can't be recovered from
// its text.
TEST(FilePath, Text) {
  const std::pair<FieldPath, std::string_view> cases[] = {
      {{string("drawn"), 0u, string("doors"), 1u, string("kind")}, "drawn[0].doors[1].kind"},
      {{}, ""},
      {{string("north")}, "north"},
      {{string("notes"), 2u}, "notes[2]"},
      {{3u, string("a")}, "[3].a"},
      {{string("a"), 0u, 11u}, "a[0][11]"},
      {{string("a.b"), string("")}, "a.b."},
  };
  for (const auto& [path, want] : cases) EXPECT_EQ(field_path_text(path), want);
}

// A job as the writer lays it out, with its line numbers:
constexpr std::string_view pretty =
    "{\n"                                    // 1
    "  \"format\": 6,\n"                     // 2
    "  \"case\": \"2026-10-02_smith\",\n"    // 3
    "  \"notes\": [\n"                       // 4
    "    \"one\",\n"                         // 5
    "    \"two\",\n"                         // 6
    "    \"three\"\n"                        // 7
    "  ],\n"                                 // 8
    "  \"drawn\": [\n"                       // 9
    "    {\n"                                // 10
    "      \"id\": \"d1\",\n"                // 11
    "      \"corners\": [],\n"               // 12
    "      \"doors\": [\n"                   // 13
    "        {\n"                            // 14
    "          \"wall\": 0\n"                // 15
    "        },\n"                           // 16
    "        {\n"                            // 17
    "          \"wall\": 1,\n"               // 18
    "          \"kind\": \"hatch\"\n"        // 19
    "        }\n"                            // 20
    "      ]\n"                              // 21
    "    }\n"                                // 22
    "  ],\n"                                 // 23
    "  \"a \\\"q\\\" \\\\ \\u0041\": {},\n"  // 24
    "  \"north\": 200\n"                     // 25
    "}\n";                                   // 26

TEST(FilePath, LineWalk) {
  const std::pair<std::uint64_t, std::string_view> cases[] = {
      {1, ""},
      {2, "format"},
      {3, "case"},
      {4, "notes"},
      {5, "notes[0]"},
      {7, "notes[2]"},
      {8, "notes"},
      {9, "drawn"},
      {10, "drawn[0]"},
      {11, "drawn[0].id"},
      {12, "drawn[0].corners"},
      {14, "drawn[0].doors[0]"},
      {15, "drawn[0].doors[0].wall"},
      {16, "drawn[0].doors[0]"},
      {17, "drawn[0].doors[1]"},
      {19, "drawn[0].doors[1].kind"},
      {20, "drawn[0].doors[1]"},
      {21, "drawn[0].doors"},
      {22, "drawn[0]"},
      {23, "drawn"},
      {24, "a \"q\" \\ A"},
      {25, "north"},
      {26, ""},
  };
  for (const auto& [line, want] : cases) {
    EXPECT_EQ(field_path_text(field_path_at_line(pretty, line)), want) << line;
  }
}

// With no line to look for the path is empty. It is empty too beyond a complete text, because by
// then each container has been closed.
TEST(FilePath, NoLineOrALineBeyondTheText) {
  EXPECT_EQ(field_path_at_line(pretty, std::nullopt), FieldPath{});
  EXPECT_EQ(field_path_at_line(pretty, 99), FieldPath{});
  EXPECT_EQ(field_path_at_line("", 1), FieldPath{});
  // Cut short, the containers still open name the path.
  EXPECT_EQ(field_path_text(field_path_at_line(pretty.substr(0, pretty.find("\"wall\": 1")), 99)),
            "drawn[0].doors[1]");
}

TEST(FilePath, LineWalkOverCarriageReturnsAndOddLines) {
  const std::string_view text =
      "{\r\n"
      "  \"a\" : [\r\n"
      "    [\r\n"
      "      1,\r\n"
      "      2\r\n"
      "    ],\r\n"
      "    {}\r\n"
      "  ],\r\n"
      "  \"unclosed\\\"\r\n"
      "  \"b\": {\r\n"
      "  }\r\n"
      "]\r\n"
      "]\r\n"
      "  \"c\": 1\r\n";
  const std::pair<std::uint64_t, std::string_view> cases[] = {
      {2, "a"}, {3, "a[0]"}, {5, "a[0][1]"}, {6, "a[0]"}, {7, "a[1]"}, {8, "a"},
      {9, ""},  {10, "b"},   {11, "b"},      {12, ""},    {13, ""},    {14, "c"},
  };
  for (const auto& [line, want] : cases) {
    EXPECT_EQ(field_path_text(field_path_at_line(text, line)), want) << line;
  }
}

// Two backslashes are one escaped backslash, so the quote after them closes the key. Taking the
// second one as an escape for the quote would run the key on past its end.
TEST(FilePath, KeyEndingInABackslashAndLongEscapeRuns) {
  EXPECT_EQ(field_path_at_line("{\n  \"x\\\\\": {\n    \"y\": 1\n  }\n}\n", 3),
            (FieldPath{std::string("x\\"), std::string("y")}));
  // A line of escapes that never closes its quote is walked once.
  std::string text = "{\n  \"";
  // Adds 200000 characters in which each quote is escaped, so a search for the closing quote gets
  // to the end of the line without finding it.
  for (int i = 0; i < 100000; ++i) text += "\\\"";
  text += "\n}\n";
  EXPECT_EQ(field_path_at_line(text, 2), FieldPath{});
  EXPECT_EQ(field_path_at_line(text, 3), FieldPath{});
}

// The lines written for the search are the pretty form's own, so every line
// names the same path in both.
TEST(FilePath, LinesTextHasThePrettyLines) {
  // The value has empty lists and objects beside filled ones, because an empty container takes one
  // line in the pretty form and a filled one takes several.
  const base::JsonValue v = *base::parse_json(
      R"({"case":"a_b","notes":["x","y"],"drawn":[{"doors":[{},{"wall":1,"kind":"k"}],)"
      R"("open":[]}],"header":{"n":[1.5,-2,null,true,{"e":{}}]},"north":200})");
  const std::string lines = job_lines_text(v);
  const std::string doc = base::json_to_pretty_document(v);
  // The layout may differ from the pretty form, but the text must still parse to the same value.
  EXPECT_EQ(*base::parse_json(lines), v);
  const auto count = static_cast<std::uint64_t>(std::count(doc.begin(), doc.end(), '\n'));
  // The loop below runs to the pretty document's count, so surplus lines in the other text would
  // go unnoticed without this.
  EXPECT_EQ(static_cast<std::uint64_t>(std::count(lines.begin(), lines.end(), '\n')), count);
  for (std::uint64_t line = 1; line <= count; ++line) {
    EXPECT_EQ(field_path_at_line(lines, line), field_path_at_line(doc, line)) << line;
  }
}

TEST(FilePath, LinesTextDoesNotGrowWithDepth) {
  // 126 lists deep, a thousand numbers in the innermost.
  std::string compact = "{\"header\":" + std::string(126, '[');
  for (int i = 0; i < 1000; ++i) compact += i == 0 ? "0" : ",0";
  compact += std::string(126, ']') + "}";
  const std::string lines = job_lines_text(*base::parse_json(compact));
  // The compact text has 2262 characters, which sets the limit at 6786. Indenting by two spaces a
  // level would put 254 spaces before each of the thousand numbers, about 254000 in all.
  EXPECT_LT(lines.size(), 3 * compact.size());
  EXPECT_EQ(
      field_path_text(field_path_at_line(lines, 129)), "header" + [] {
        std::string s;
        for (int i = 0; i < 125; ++i) s += "[0]";
        return s;
      }() + "[1]");
}

}  // namespace
}  // namespace plyfold::job
