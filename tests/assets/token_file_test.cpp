/*
 * Pins down how design-token JSON becomes a File, and which message and place a refused text
 * gives. The helpers wrap a small fragment in an otherwise complete File, so a case fails for the
 * fragment and not for a missing table. That text goes through parse_token_file, and the result is
 * compared as a value or boiled down to a string. The built-in text from design_tokens() runs
 * through both the full reader and parse_paper_tokens, which takes the type table and skips the
 * other tables.
 */
#include "assets/token_file.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "assets/embedded.hpp"

namespace plyfold::assets {
namespace {

// Gives the error text with its line and column, or the word "reads" on success, so an unexpected
// success shows up as a plain string mismatch.
std::string failure(std::string_view text) {
  const auto f = parse_token_file(text);
  if (f) return "reads";
  return base::json_error_text(f.error());
}

// The message alone, without its place.
std::string message(std::string_view text) {
  const auto f = parse_token_file(text);
  if (f) return "reads";
  return f.error().message;
}

// A whole File whose `size` table is given; the other five are empty.
std::string file_with_size(std::string_view size) {
  // The argument replaces the whole table value, braces included, so a case can pass a repeated
  // key, a trailing comma or a wrong type as the table itself.
  return R"({"color":{"tokens":[]},"opacity":{"tokens":[]},"type":{"groups":[]},)"
         R"("spacing":{"tokens":[]},"radius":{"tokens":[]},"size":)" +
         std::string(size) + "}";
}

// A whole File whose one type group holds that style.
std::string file_with_style(std::string_view style) {
  return R"({"color":{"tokens":[]},"opacity":{"tokens":[]},"type":{"groups":[{"styles":[)" +
         std::string(style) +
         R"(]}]},"spacing":{"tokens":[]},"radius":{"tokens":[]},"size":{"tokens":[]}})";
}

// Unlike file_with_size, the argument lands inside the brackets of the `tokens` list, so it holds
// the elements alone: one token, or several parted by commas.
std::string file_with_colors(std::string_view tokens) {
  return R"({"color":{"tokens":[)" + std::string(tokens) +
         R"(]},"opacity":{"tokens":[]},"type":{"groups":[]},)"
         R"("spacing":{"tokens":[]},"radius":{"tokens":[]},"size":{"tokens":[]}})";
}

TEST(TokenFile, BuiltInTextReadsWhole) {
  const auto file = parse_token_file(assets::design_tokens());
  ASSERT_TRUE(file.has_value()) << base::json_error_text(file.error());
  EXPECT_EQ(file->color.tokens.size(), 73u);
  EXPECT_EQ(file->opacity.tokens.size(), 4u);
  // Stops the test here if the count is off, since the lines below index groups 0 to 2.
  ASSERT_EQ(file->type.groups.size(), 3u);
  EXPECT_EQ(file->type.groups[0].styles.size(), 8u);
  EXPECT_EQ(file->type.groups[1].styles.size(), 5u);
  EXPECT_EQ(file->type.groups[2].styles.size(), 5u);
  EXPECT_EQ(file->spacing.tokens.size(), 6u);
  EXPECT_EQ(file->radius.tokens.size(), 4u);
  EXPECT_EQ(file->size.tokens.size(), 11u);
  for (const TypeGroup& g : file->type.groups) {
    for (const TypeToken& s : g.styles) EXPECT_FALSE(s.letterSpacing.has_value()) << s.name;
  }
  // The first and last entries show that the list keeps the order of the text. The braces in
  // "{rust}" are kept as written: reading does not resolve a reference to another token.
  EXPECT_EQ(file->color.tokens.front(), (ColorToken{"graphite", {"#1D2329", "#E3E6EA"}}));
  EXPECT_EQ(file->color.tokens.back(), (ColorToken{"warn-text", {"{rust}", "{graphite}"}}));
  EXPECT_EQ(file->type.groups[2].styles[2], (TypeToken{"paper-body", "14.5px", 400, {}}));
  EXPECT_EQ(file->size.tokens.back(), (Token{"side-w", "300px"}));
  EXPECT_TRUE(assets::design_tokens().ends_with("}\n"));
}

TEST(TokenFile, KeysInAnyOrderAndExtraKeysReadTheSame) {
  const auto plain = parse_token_file(
      file_with_colors(R"({"name":"a","value":{"light":"#000000","dark":"#FFFFFF"}})"));
  // Holds the same token as the plain text, with unknown keys added at two levels. `usage` stands
  // twice, and with different kinds of value: a repeat is refused for known fields such as
  // `tokens`, but not for skipped ones.
  const auto shuffled = parse_token_file(file_with_colors(
      R"({"usage":{"x":[1,{"y":null}]},"value":{"dark":"#FFFFFF","note":[],"light":"#000000"},)"
      R"("usage":"twice is fine","name":"a"})"));
  ASSERT_TRUE(plain && shuffled);
  EXPECT_EQ(*plain, *shuffled);
}

TEST(TokenFile, NamesTwiceBothStay) {
  // Names are not checked for uniqueness while reading. Both entries stay in order, so index 1
  // holds "2px"; code that looks tokens up by name has to settle for itself which one counts.
  const auto f = parse_token_file(
      file_with_size(R"({"tokens":[{"name":"a","value":"1px"},{"name":"a","value":"2px"}]})"));
  ASSERT_TRUE(f);
  ASSERT_EQ(f->size.tokens.size(), 2u);
  EXPECT_EQ(f->size.tokens[1].value, "2px");
}

TEST(TokenFile, VersionOfAnyKindStillReads) {
  std::string text(assets::design_tokens());
  // The search string is 12 characters long, the same 12 that the replace calls below cut out. A
  // change to the version number in the built-in text must be followed here, or the assertion
  // below stops the test.
  const std::size_t at = text.find("\"version\": 6");
  ASSERT_NE(at, std::string::npos);
  // Each call edits a fresh copy, so `at` stays right for both, even though "six" makes the second
  // text longer.
  EXPECT_TRUE(parse_token_file(std::string(text).replace(at, 12, "\"version\": 7")));
  EXPECT_TRUE(parse_token_file(std::string(text).replace(at, 12, "\"version\": \"six\"")));
}

TEST(TokenFile, Failures) {
  struct Case {
    std::string_view name;
    std::string text;
    std::string want;  // the message, without its place
  };
  // Some texts have more than one thing wrong, and the case fixes which is told. A File without
  // `color` and `size` names `color`; a token with a numeric name and no value is refused for the
  // name. 65536 is one past the largest u16, and 6e2 is told as `600.0` because the message prints
  // the parsed number, not its spelling. An array that is too short gives its length, while a
  // third element in a two-element colour token counts as trailing characters.
  const Case cases[] = {
      {"tokens twice", file_with_size(R"({"tokens":[],"tokens":[]})"), "duplicate field `tokens`"},
      {"File missing color and size names color",
       R"({"opacity":{"tokens":[]},"type":{"groups":[]},"spacing":{"tokens":[]},"radius":{"tokens":[]}})",
       "missing field `color`"},
      {"style without fontWeight", file_with_style(R"({"name":"a","fontSize":"1px"})"),
       "missing field `fontWeight`"},
      {"fontWeight 65536", file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":65536})"),
       "invalid value: integer `65536`, expected u16"},
      {"fontWeight -1", file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":-1})"),
       "invalid value: integer `-1`, expected u16"},
      {"fontWeight 600.0", file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":600.0})"),
       "invalid type: floating point `600.0`, expected u16"},
      {"fontWeight 6e2", file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":6e2})"),
       "invalid type: floating point `600.0`, expected u16"},
      {"fontWeight as a string",
       file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":"600"})"),
       "invalid type: string \"600\", expected u16"},
      {"a colour token of one element", file_with_colors(R"(["a"])"),
       "invalid length 1, expected struct ColorToken with 2 elements"},
      {"a colour token of three elements",
       file_with_colors(R"(["a",{"light":"#000000","dark":"#000000"},3])"), "trailing characters"},
      {"a style of three elements", file_with_style(R"(["a","1px",400])"),
       "invalid length 3, expected struct TypeToken with 4 elements"},
      {"a name that is a number", file_with_colors(R"({"name":1})"),
       "invalid type: integer `1`, expected a string"},
      {"tokens that are no list", file_with_size(R"({"tokens":{}})"),
       "invalid type: map, expected a sequence"},
      {"a File that is a string", R"("tokens")",
       "invalid type: string \"tokens\", expected struct File"},
      {"a bad byte after the value", file_with_size(R"({"tokens":[]})") + "\nx",
       "trailing characters"},
      {"a trailing comma", file_with_size(R"({"tokens":[],})"), "trailing comma"},
      {"a comment", "// notes\n" + file_with_size(R"({"tokens":[]})"), "expected value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A text that reads by mistake yields "reads", which matches none of the wanted messages, so
    // the loop needs no separate check for success.
    EXPECT_EQ(message(c.text), c.want);
  }
}

TEST(TokenFile, ReadsTheseForms) {
  // Takes in both ends of the u16 range, 0 and 65535. `letterSpacing` may be left out or null in
  // an object, but the array form needs its fourth place filled, if only with null: three elements
  // are refused in the Failures test.
  const std::string cases[] = {
      file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":0})"),
      file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":65535})"),
      file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":1,"letterSpacing":null})"),
      file_with_style(R"(["a","1px",400,null])"),
      file_with_size(R"({"tokens":[]})") + " \t\r\n",
      file_with_colors(R"(["a",{"light":"#000000","dark":"#000000"}])"),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(message(text), "reads");
  }
  const auto f = parse_token_file(
      file_with_style(R"({"name":"a","fontSize":"1px","fontWeight":1,"letterSpacing":"0.1em"})"));
  ASSERT_TRUE(f);
  // Comparing the optional itself, without dereferencing it, makes an empty one a failed check and
  // not an invalid access.
  EXPECT_EQ(f->type.groups[0].styles[0].letterSpacing, "0.1em");
  const auto array_form =
      parse_token_file(file_with_colors(R"(["a",{"light":"#000000","dark":"#FFFFFF"}])"));
  const auto object_form = parse_token_file(
      file_with_colors(R"({"name":"a","value":{"light":"#000000","dark":"#FFFFFF"}})"));
  ASSERT_TRUE(array_form && object_form);
  // A token written by position must equal the same token written by name, so the array order is
  // name first, then value.
  EXPECT_EQ(*array_form, *object_form);
}

TEST(TokenFile, FailuresCarryTheirPlace) {
  // The 5 stands on the second line after two spaces, the seven characters of the quoted key, a
  // colon and a space, which makes column 12.
  EXPECT_EQ(failure("{\n  \"color\": 5\n}"),
            "invalid type: integer `5`, expected struct ColorTable at line 2 column 12");
  // Column 0 means that no character of the line had been read when the text ended.
  EXPECT_EQ(failure(""), "EOF while parsing a value at line 1 column 0");
}

TEST(PaperTokens, ReadsOnlyTheTypeTable) {
  const auto built_in = parse_paper_tokens(design_tokens());
  ASSERT_TRUE(built_in.has_value()) << base::json_error_text(built_in.error());
  // Both readers must agree on the type table, so a change to how styles are read has to reach
  // them both.
  EXPECT_EQ(built_in->type, parse_token_file(design_tokens())->type);

  // Every other key is skipped, whatever it holds, at every level.
  const auto lean = parse_paper_tokens(
      R"({"color": 7, "type": {"fonts": [1, {"a": null}], "groups": [{"name": "Paper", )"
      R"("styles": [{"name": "paper-small", "usage": {"x": [true]}, "fontSize": "13px", )"
      R"("fontWeight": 400, "letterSpacing": null}]}]}, "notes": "x"})");
  ASSERT_TRUE(lean.has_value()) << base::json_error_text(lean.error());
  ASSERT_EQ(lean->type.groups.size(), 1u);
  // An explicit null for `letterSpacing` ends up as an empty optional.
  EXPECT_EQ(lean->type.groups[0].styles[0], (TypeToken{"paper-small", "13px", 400, std::nullopt}));

  struct Case {
    std::string_view text;
    std::string_view message;
  };
  // Known fields stay strict in the lean reader: a missing or repeated one is refused with the
  // same wording as in the full reader, and text after the closing brace is still an error.
  for (const Case& c : {
           Case{R"({"color": {}})", "missing field `type`"},
           Case{R"({"type": {"groups": [{"styles": [{"name": "a", "fontWeight": 400}]}]}})",
                "missing field `fontSize`"},
           Case{R"({"type": {"groups": [{"styles": [{"name": "a", "name": "b", "fontSize": )"
                R"("1px", "fontWeight": 400}]}]}})",
                "duplicate field `name`"},
           Case{R"({"type": {"groups": []}} x)", "trailing characters"},
       }) {
    const auto got = parse_paper_tokens(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_EQ(got.error().message, c.message) << c.text;
  }
  // The brackets balance and the type table before them is fine, so depth alone can be the reason
  // for refusal. It shows that the limit also holds inside a value that is skipped.
  std::string deep = R"({"type": {"groups": []}, "x": )";
  deep += std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_FALSE(parse_paper_tokens(deep).has_value()) << "nesting is limited";
}

}  // namespace
}  // namespace plyfold::assets
