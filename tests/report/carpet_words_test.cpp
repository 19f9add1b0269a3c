/*
 * Tests the short texts of the carpet report: how far a layout is moved, and how much of the roll
 * is wasted. The waste figure pairs a text with the same value in tenths of a percent, and the
 * prefix test cuts the leading word off texts of that form.
 */
#include "report/carpet_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "layout/drafts/layout_fixtures.hpp"

namespace plyfold::report {
namespace {

using namespace layout::fixtures;

TEST(ShiftText, ZeroEitherWayAndSigns) {
  EXPECT_EQ(shift_text(0), "Not moved");
  EXPECT_EQ(shift_text(288), "+1'6");
  EXPECT_EQ(shift_text(-288), "-1'6");
  EXPECT_EQ(shift_text(8), "+0'0 1/2");
}

layout::CarpetLayout roll_of(units::Length roll, units::Length length,
                             std::optional<layout::LaidPiece> piece = std::nullopt) {
  // Without a piece the layout has a roll but no rooms, so nothing is cut from it and all of it is
  // waste.
  layout::CarpetLayout out;
  out.rules = plain_rules();
  out.rules.roll = roll;
  out.length = length;
  if (piece) out.rooms.push_back(strip_room(1, {*piece}));
  return out;
}

TEST(WasteFigures, TextAndTenthsTogether) {
  EXPECT_EQ(waste_figures(roll_of(2304, 1920)), (WasteFigures{"Waste 100.0%", 1000}));
  // No roll area: nothing to say.
  EXPECT_EQ(waste_figures(roll_of(2304, 0)), std::nullopt);
  EXPECT_EQ(waste_figures(roll_of(0, 1920)), std::nullopt);
  // Pieces over the roll give a negative figure.
  EXPECT_EQ(waste_figures(roll_of(100, 100, flight_piece("1.1", 1025, 10))),
            (WasteFigures{"Waste -2.5%", -25}));
}

// The prefix must match exactly, capital and following space included; a text without it comes
// back unchanged.
TEST(StripWastePrefix, OnlyTheLeadingWord) {
  EXPECT_EQ(strip_waste_prefix("Waste 8.1%"), "8.1%");
  EXPECT_EQ(strip_waste_prefix("Waste -2.5%"), "-2.5%");
  EXPECT_EQ(strip_waste_prefix("waste 8.1%"), "waste 8.1%");
  EXPECT_EQ(strip_waste_prefix("Waste"), "Waste");
  EXPECT_EQ(strip_waste_prefix("8.1%"), "8.1%");
}

}  // namespace
}  // namespace plyfold::report
