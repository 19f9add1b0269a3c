/*
 * Checks the text that settings_text gives for a Settings: an empty object when nothing is set,
 * otherwise one line for each field that is, in a fixed order, and an error in place of a text for
 * a negative length. Lengths are whole numbers, 16 to the inch and 192 to the foot, and are
 * written as feet and inches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "job/file/settings_write.hpp"

namespace plyfold::job {
namespace {

TEST(WriteSettingsTest, NothingSetIsAnEmptyObject) { EXPECT_EQ(settings_text(Settings{}), "{}"); }

// Each case sets one field and compares the whole text, so a second member that slipped in would
// fail it too.
TEST(WriteSettingsTest, EachSettingInItsForm) {
  struct Case {
    std::function<void(Settings&)> set;
    std::string member;
  };
  // Worked lengths: 2592 is 13 times 192 with 96 left, so 13'6; 72 is 4 inches and 8 sixteenths,
  // so 0'4 1/2; 49 is 3 inches and 1 sixteenth. Zero and false are written like other values,
  // because a field is left out for being unset and not for what it holds. Tenths and step counts
  // stay plain numbers.
  const std::vector<Case> cases{
      {[](Settings& s) { s.wall = 64; }, "\"wall\": \"0'4\""},
      {[](Settings& s) { s.door = 576; }, "\"door\": \"3'0\""},
      {[](Settings& s) { s.double_door = 1'152; }, "\"double_door\": \"6'0\""},
      {[](Settings& s) { s.doorway = 0; }, "\"doorway\": \"0'0\""},
      {[](Settings& s) { s.flush = true; }, "\"flush\": true"},
      {[](Settings& s) { s.connector_inset = 72; }, "\"connector_inset\": \"0'4 1/2\""},
      {[](Settings& s) { s.roll = 2'592; }, "\"roll\": \"13'6\""},
      {[](Settings& s) { s.trim = 49; }, "\"trim\": \"0'3 1/16\""},
      {[](Settings& s) { s.cut_step = 16; }, "\"cut_step\": \"0'1\""},
      {[](Settings& s) { s.gap = false; }, "\"gap\": false"},
      {[](Settings& s) { s.gap_size = 192; }, "\"gap_size\": \"1'0\""},
      {[](Settings& s) { s.gap_along = true; }, "\"gap_along\": true"},
      {[](Settings& s) { s.gap_across = false; }, "\"gap_across\": false"},
      {[](Settings& s) { s.min_piece = 1'152; }, "\"min_piece\": \"6'0\""},
      {[](Settings& s) { s.min_butt = 96; }, "\"min_butt\": \"0'6\""},
      {[](Settings& s) { s.seam_pay_tenths = 500; }, "\"seam_pay_tenths\": 500"},
      {[](Settings& s) { s.step_cut = 336; }, "\"step_cut\": \"1'9\""},
      {[](Settings& s) { s.flight_split = false; }, "\"flight_split\": false"},
      {[](Settings& s) { s.flight_share = true; }, "\"flight_share\": true"},
      {[](Settings& s) { s.stair_steps = 13; }, "\"stair_steps\": 13"},
      {[](Settings& s) { s.stair_width = 3'072; }, "\"stair_width\": \"16'0\""},
      {[](Settings& s) { s.stair_tread = 160; }, "\"stair_tread\": \"0'10\""},
      {[](Settings& s) { s.stair_riser = 128; }, "\"stair_riser\": \"0'8\""},
      {[](Settings& s) { s.hard_waste_tenths = 1'000; }, "\"hard_waste_tenths\": 1000"},
      {[](Settings& s) { s.thickness_unit = ThicknessUnit::inches; },
       "\"thickness_unit\": \"inches\""},
      {[](Settings& s) { s.thickness_unit = ThicknessUnit::mm; }, "\"thickness_unit\": \"mm\""},
  };
  for (const Case& c : cases) {
    // A new Settings each time, or fields set by earlier cases would be written as well.
    Settings s;
    c.set(s);
    EXPECT_EQ(settings_text(s), "{\n  " + c.member + "\n}");
  }
}

// The fields are set in the reverse of the order expected, so the order of assignment cannot be
// what decides. The zeros show again that a set field is kept.
TEST(WriteSettingsTest, PresentFieldsInDeclarationOrder) {
  Settings s;
  s.thickness_unit = ThicknessUnit::mm;
  s.seam_pay_tenths = 0;
  s.wall = 0;
  EXPECT_EQ(settings_text(s),
            "{\n  \"wall\": \"0'0\",\n  \"seam_pay_tenths\": 0,\n  \"thickness_unit\": \"mm\"\n}");
}

TEST(WriteSettingsTest, NegativeLengthIsRefused) {
  Settings s;
  s.stair_riser = -16;
  const auto text = settings_text(s);
  ASSERT_FALSE(text.has_value());
  // The path begins at the field itself, since the settings are written alone here. Within a whole
  // job it begins with "settings.".
  EXPECT_EQ(text.error().message, "stair_riser: a setting's length can't be negative");
}

}  // namespace
}  // namespace plyfold::job
