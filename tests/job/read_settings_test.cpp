// A job's own settings over the value tree and the text: each case is read
// by both engines, which must agree on the record or on the message; the
// text engine also gives the line of the failure in the pretty-printed text.
#include "job/read_settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "units/length.hpp"

namespace plyfold::job {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look inside an unnamed
// namespace, so this stands before that namespace opens. A failed comparison then shows the
// message and its line instead of raw bytes.
inline void PrintTo(const TextReadError& e, std::ostream* os) {
  *os << '"' << text_read_error_text(e) << "\" (line " << e.line << ')';
}

namespace {

// A case that is not valid JSON is reported by EXPECT, not ASSERT, because ASSERT can only return
// from a void function. The caller goes on with a default JsonValue, so a bad literal may bring
// further failures after the first.
base::JsonValue parsed(std::string_view text) {
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue{};
}

// The entry point follows the shape of the JSON: an object by keys, an array by position, and a
// scalar or null through settings_from_value. The last path gives the type error for a bare string
// such as "3'".
ValueRead<Settings> read_tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return settings_from_object(*o);
  if (const auto* a = v.if_array()) return settings_from_array(*a);
  return settings_from_value(v);
}

// The text is printed anew from the parsed tree, so the layout of a literal in the tables has no
// effect on the line numbers. A key doubled in the literal would not survive this step.
TextRead<Settings> read_pretty(std::string_view json) {
  const std::string text = base::json_to_pretty(parsed(json));
  return read_whole_text(text, settings_from_text);
}

struct Reads {
  std::string_view json;
  Settings want;
};

// An ASSERT here leaves only this helper: the cases after the failed one are skipped, but the
// calling test runs on. Both results must be checked before they are dereferenced.
void expect_reads(std::initializer_list<Reads> cases) {
  for (const Reads& c : cases) {
    const auto tree = read_tree(c.json);
    const auto text = read_pretty(c.json);
    ASSERT_TRUE(tree) << c.json << ": " << tree.error().message;
    ASSERT_TRUE(text) << c.json << ": " << text.error().message;
    EXPECT_EQ(*tree, c.want) << c.json;
    EXPECT_EQ(*text, c.want) << c.json;
  }
}

// The views do not own their text. A message joined from a temporary std::string stays valid only
// because the temporary lives until the end of the full expression, here the whole expect_refusals
// call. Storing a Refusal for later use would leave it dangling.
struct Refusal {
  std::string_view json;
  std::string_view message;
  std::uint64_t line;                  // of the failure over the pretty text
  // Empty means that both engines must give the same message.
  std::string_view text_message = {};  // where the text engine words it otherwise
};

void expect_refusals(std::initializer_list<Refusal> cases) {
  for (const Refusal& c : cases) {
    const auto tree = read_tree(c.json);
    const auto text = read_pretty(c.json);
    ASSERT_FALSE(tree) << c.json;
    ASSERT_FALSE(text) << c.json;
    EXPECT_EQ(tree.error().message, c.message) << c.json;
    EXPECT_EQ(text.error().message, c.text_message.empty() ? c.message : c.text_message) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json << "\n" << base::json_to_pretty(parsed(c.json));
  }
}

// The result is dereferenced unchecked, so the text must be a length that parses.
units::Length len(std::string_view text) { return *units::parse_length(text); }

// The 25 keys stand in the order of the record's fields, which is also the order of the array
// form. A new, renamed or moved setting changes this text and the long arrays below.
constexpr std::string_view all_keys =
    "one of `wall`, `door`, `double_door`, `doorway`, `flush`, `connector_inset`, `roll`, "
    "`trim`, `cut_step`, `gap`, `gap_size`, `gap_along`, `gap_across`, `min_piece`, "
    "`min_butt`, `seam_pay_tenths`, `step_cut`, `flight_split`, `flight_share`, `stair_steps`, "
    "`stair_width`, `stair_tread`, `stair_riser`, `hard_waste_tenths`, `thickness_unit`";

// An absent key, a null and a missing array element all leave the setting unset. The array may be
// empty or hold up to 25 elements, one for each key.
TEST(ReadSettingsTest, EmptyFormsOverrideNothing) {
  expect_reads({
      {R"({})", {}},
      {R"([])", {}},
      {R"({"door": null})", {}},
      {R"([null, null, null, null, null, null, null, null, null, null, null, null, null, null,
           null, null, null, null, null, null, null, null, null, null, null])",
       {}},
  });
}

// A length is turned into a number during the read, but its size is not judged: 100' is taken for
// a door although the range check in settings_test.cpp stops at 3072, which is 16'.
TEST(ReadSettingsTest, LengthsAreParsedWhileReading) {
  Settings roll;
  roll.roll = len("12'");
  Settings big_door;
  big_door.door = len("100'");
  Settings front;
  front.wall = len("0'4");
  front.door = len("3'");
  front.flush = true;
  expect_reads({
      {R"({"roll": "12'"})", roll},
      {R"({"door": "100'"})", big_door},
      {R"(["0'4", "3'", null, null, true])", front},
      {R"({"flush": true, "door": "3'", "wall": "0'4"})", front},
  });
  // Pins the unit at a sixteenth of an inch: 12 feet x 12 inches x 16 = 2304.
  EXPECT_EQ(*roll.roll, 2304);
}

// Only the width of the integer type limits a number here, so 0 and 500 steps are kept and 65535
// just fits its 16 bits. The unit word may also come as an object with the word as its key and
// null as its value.
TEST(ReadSettingsTest, NumbersAndWordsHaveNoRangeHere) {
  Settings steps;
  steps.stair_steps = 0;
  Settings many;
  many.stair_steps = 500;
  Settings most;
  most.seam_pay_tenths = 65535;
  Settings mm;
  mm.thickness_unit = units::ThicknessUnit::mm;
  Settings waste;
  waste.hard_waste_tenths = 100;
  expect_reads({
      {R"({"stair_steps": 0})", steps},
      {R"({"stair_steps": 500})", many},
      {R"({"seam_pay_tenths": 65535})", most},
      {R"({"hard_waste_tenths": 100})", waste},
      {R"({"thickness_unit": "mm"})", mm},
      {R"({"thickness_unit": {"mm": null}})", mm},
      {R"([null, null, null, null, null, null, null, null, null, null, null, null, null, null,
           null, null, null, null, null, null, null, null, null, null, "mm"])",
       mm},
  });
}

TEST(ReadSettingsTest, Refusals) {
  expect_refusals({
      {R"({"door": 36})", "invalid type: integer `36`, expected a string", 2},
      {R"({"door": "3'13"})", "inches must be under 12 when feet are given", 3},
      {R"({"door": "3'13", "wall": "0'4"})", "inches must be under 12 when feet are given", 2},
      {R"({"wall": "-1"})", "negative length", 3},
      {R"({"wall": "wide"})", "not a length", 3},
      {R"({"wall": ""})", "empty length", 3},
      {R"({"seam_pay_tenths": 65536})", "invalid value: integer `65536`, expected u16", 2},
      {R"({"stair_steps": -1})", "invalid value: integer `-1`, expected u32", 2},
      {R"({"flush": "yes"})", "invalid type: string \"yes\", expected a boolean", 2},
      {R"({"thickness_unit": "inch"})", "unknown variant `inch`, expected `inches` or `mm`", 2},
      {R"({"thickness_unit": "centimetres"})",
       "unknown variant `centimetres`, expected `inches` or `mm`", 2},
      {R"({"hard_waste": 1})", "unknown field `hard_waste`, expected " + std::string(all_keys), 2},
      {R"({"Door": "3'"})", "unknown field `Door`, expected " + std::string(all_keys), 2},
      {R"([null, null, null, null, null, null, null, null, null, null, null, null, null, null,
           null, null, null, null, null, null, null, null, null, null, null, null])",
       "invalid length 26, expected fewer elements in array", 27, "trailing characters"},
      {R"("3'")", "invalid type: string \"3'\", expected struct Settings", 1},
  });
}

// The value tree keeps one entry a key, so a doubled key is met only in
// the text.
TEST(ReadSettingsTest, DoubledKeyInTheText) {
  const auto read =
      read_whole_text("{\n  \"door\": null,\n  \"door\": null\n}", settings_from_text);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message, "duplicate field `door`");
  EXPECT_EQ(read.error().line, 3u);
}

}  // namespace
}  // namespace plyfold::job
