// A job's own settings over the value tree and the text: each case is read
// by both engines, which must agree on the record or on the message; the
// text engine also gives the line of the failure in the pretty-printed text.
#include "job/file/records/read_settings.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "read_both.hpp"
#include "units/length.hpp"

namespace plyfold::job {
namespace {

// The members are filled by position, so the order must stay as it is: object, array, text, then
// whole value.
constexpr Readers<Settings> settings{settings_from_object, settings_from_array, settings_from_text,
                                     settings_from_value};

// Dereferences the parse result unchecked, so it may only be given text that parses as a length.
units::Length len(std::string_view text) { return *units::parse_length(text); }

// Tail of the unknown-field message, with 25 names. The array cases below agree with this order:
// `wall`, `door` and `flush` are elements 0, 1 and 4, and `thickness_unit` is element 24. Adjacent
// literals are joined as they stand, so each piece but the last must end in a comma and a space.
constexpr std::string_view settings_keys_text =
    "one of `wall`, `door`, `double_door`, `doorway`, `flush`, `connector_inset`, `roll`, "
    "`trim`, `cut_step`, `gap`, `gap_size`, `gap_along`, `gap_across`, `min_piece`, "
    "`min_butt`, `seam_pay_tenths`, `step_cut`, `flight_split`, `flight_share`, `stair_steps`, "
    "`stair_width`, `stair_tread`, `stair_riser`, `hard_waste_tenths`, `thickness_unit`";

// A key left out, a null and an array cut short all leave the field unset. The long array holds 25
// nulls, one for each field, which is the longest array accepted; 26 are refused in the Refusals
// test.
TEST(ReadSettingsTest, EmptyFormsOverrideNothing) {
  expect_reads(
      settings,
      {
          {R"({})", {}},
          {R"([])", {}},
          {R"({"door": null})", {}},
          {R"([null, null, null, null, null, null, null, null, null, null, null, null, null, null,
           null, null, null, null, null, null, null, null, null, null, null])",
           {}},
      });
}

// The settings hold parsed lengths, not the text, so a bad length already fails during reading.
// The short array stops after `flush`, its fifth element, and the remaining fields stay unset.
TEST(ReadSettingsTest, LengthsAreParsedWhileReading) {
  Settings roll;
  roll.roll = len("12'");
  Settings big_door;
  big_door.door = len("100'");
  Settings front;
  front.wall = len("0'4");
  front.door = len("3'");
  front.flush = true;
  expect_reads(settings, {
                             {R"({"roll": "12'"})", roll},
                             {R"({"door": "100'"})", big_door},
                             {R"(["0'4", "3'", null, null, true])", front},
                             {R"({"flush": true, "door": "3'", "wall": "0'4"})", front},
                         });
  // 12 feet are 144 inches, and 2304 / 144 = 16, so a length counts sixteenths of an inch.
  EXPECT_EQ(*roll.roll, 2304);
}

// Only the width of the integer type limits a number here: 0 and 500 steps both pass, and 65535 is
// the largest u16. The unit may be a bare word or a one-key map with a null value.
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
  expect_reads(
      settings,
      {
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
  expect_refusals(
      settings,
      {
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
          {R"({"hard_waste": 1})",
           "unknown field `hard_waste`, expected " + std::string(settings_keys_text), 2},
          {R"({"Door": "3'"})", "unknown field `Door`, expected " + std::string(settings_keys_text),
           2},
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
