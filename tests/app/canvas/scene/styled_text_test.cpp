/*
 * Turns a string and a text style into font sections and checks their text, size, family and
 * spacing, then checks that measuring agrees with them. layout_styled_text rewrites separators and
 * picks the font, tabular_digits_layout gives digits equal room, and styled_text_box_size rounds
 * the result to whole points. ScreenPlanPainter must report the sizes that this layout would take
 * when painted, or labels would be placed in boxes that do not fit them.
 */
#include "app/canvas/painters/styled_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "app/canvas/scene/screen_picture.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "tests/plan/draw/basics/painter_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::TextStyle;

const ui::Theme& theme() { return ui::test::built_in_theme(); }

TEST(StyledText, MiddleDotsReadAsCommas) {
  const ui::Color ink = theme().light.ink;
  // The spaces around the dot are part of what is replaced, so no space is left before the comma.
  EXPECT_EQ(layout_styled_text(theme(), "12 steps \u00b7 140.00 SF", {}, ink).sections[0].text,
            "12 steps, 140.00 SF");
  EXPECT_EQ(layout_styled_text(theme(), "Den", {}, ink).sections[0].text, "Den");
}

TEST(StyledText, TheStylesOwnSizeOrTheOneGiven) {
  const ui::Color ink = theme().light.ink;
  const TextLayout own = layout_styled_text(theme(), "Den", {std::nullopt, 0, 0, 1}, ink);
  ASSERT_EQ(own.sections.size(), 1u);
  EXPECT_FLOAT_EQ(own.sections[0].size, 16);
  EXPECT_EQ(own.sections[0].family, ui::FontFamily::bold);
  // Sizes in a style are hundredths of a point, so 2450 becomes 24.5. Without one, the theme's
  // type style supplies the size, 16 here.
  const TextLayout given = layout_styled_text(theme(), "Den", {2450, 0, 0, 1}, ink);
  EXPECT_FLOAT_EQ(given.sections[0].size, 24.5f);
  const TextLayout italic = layout_styled_text(theme(), "Den", {std::nullopt, 0, 1, 1}, ink);
  EXPECT_EQ(italic.sections[0].family, plan_type_style(theme(), 1).italic_family);
}

TEST(StyledText, TabularFiguresStandEachDigitAlone) {
  const TextLayout l =
      layout_styled_text(theme(), "106.34 SF", {std::nullopt, 1, 0, 2}, theme().light.ink);
  std::vector<std::string> texts;
  for (const TextSection& s : l.sections) texts.push_back(s.text);
  // Only digits need a cell each. Other characters stay together in runs, so " SF" is one section
  // and the point stands between two digits as its own.
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "0", "6", ".", "3", "4", " SF"}));
  EXPECT_TRUE(layout_styled_text(theme(), "", {std::nullopt, 1, 0, 2}, {}).sections.empty());
}

TEST(StyledText, DigitsAreCentredInTheWidestDigitsCell) {
  // Widths are given per unit of size and indexed by digit. At size 10 the widest digit takes 5
  // and the 1 takes 3, which leaves 2 to share out.
  std::array<float, 10> widths{};
  widths.fill(0.5f);
  widths[1] = 0.3f;
  const TextLayout l =
      tabular_digits_layout(ui::FontFamily::proportional, 10, 0, widths, "1a1", {});
  ASSERT_EQ(l.sections.size(), 4u);
  EXPECT_FLOAT_EQ(l.sections[0].space_before, 1);  // (5 − 3) / 2 before the 1
  EXPECT_FLOAT_EQ(l.sections[1].space_before, 1);  // the rest of its room after it
  EXPECT_FLOAT_EQ(l.sections[2].space_before, 1);
  // Room after a digit is carried as space before the next section. At the end there is none, so
  // an empty section holds it and a lone 1 still takes 1 + 3 + 1 = 5.
  EXPECT_EQ(l.sections[3].text, "");  // the last 1's spare room
  EXPECT_FLOAT_EQ(l.sections[3].space_before, 1);
  const TextLayout trailing =
      tabular_digits_layout(ui::FontFamily::proportional, 10, 0, widths, "1", {});
  ASSERT_EQ(trailing.sections.size(), 2u);
  EXPECT_EQ(trailing.sections[1].text, "");
  EXPECT_FLOAT_EQ(trailing.sections[1].space_before, 1);
}

TEST(StyledText, TheBoxIsWholePointsAnEighthWiderInItalic) {
  // Italic at size 16 adds 16 / 8 = 2 to the width: 102.2 rounds up to 103, where the upright
  // text's 100.2 gives 101.
  EXPECT_EQ(styled_text_box_size(theme(), {1600, 0, 1, 1}, 100.2f, 19.1f),
            (plan::draw::DrawSize{103, 20}));
  EXPECT_EQ(styled_text_box_size(theme(), {1600, 0, 0, 1}, 100.2f, 19.1f),
            (plan::draw::DrawSize{101, 20}));
  // NaN becomes 0 and a value too large for the integer is held at its maximum, because converting
  // either directly is undefined in C++.
  EXPECT_EQ(styled_text_box_size(theme(), {}, std::nanf(""), 1e30f),
            (plan::draw::DrawSize{0, std::numeric_limits<std::int64_t>::max()}));
}

TEST(ScreenPlanPainter, KeepsThePaintersContract) {
  ui::test::UiHarness ui;
  const ScreenPlanPainter painter({ui.look.fonts, ui.theme(), ui.colors()});
  plan::draw::test::expect_painter_contract(painter);
  EXPECT_FALSE(painter.fixed_dimension_size());
}

TEST(ScreenPlanPainter, MeasuresAsTheToolkitDoes) {
  ui::test::UiHarness ui;
  const ScreenPlanPainter painter({ui.look.fonts, ui.theme(), ui.colors()});
  const TextLayout layout = layout_styled_text(ui.theme(), "Room 12", {std::nullopt, 0, 0, 1}, {});
  const SectionFont f = section_font(ui.look.fonts, layout.sections[0]);
  ASSERT_NE(f.font, nullptr);
  // FLT_MAX and a wrap width of 0 keep the text on one unbroken line. Tabular figures are off, so
  // one section holds the whole label and a single call measures it.
  const float want = f.font->CalcTextSizeA(f.pixels, FLT_MAX, 0, "Room 12").x;
  EXPECT_NEAR(measure_text_layout(ui.look.fonts, layout).width, want, 0.01);
  EXPECT_EQ(painter.measure_text("Room 12", {std::nullopt, 0, 0, 1}).width,
            static_cast<std::int64_t>(std::ceil(want)));
}

// Measuring turns " · " into ", " as painting does, so a stairs label
// measures as the text it shows.
TEST(ScreenPlanPainter, MeasuresAStairsLabelAsItIsPainted) {
  ui::test::UiHarness ui;
  const ScreenPlanPainter painter({ui.look.fonts, ui.theme(), ui.colors()});
  const TextStyle style{std::nullopt, 0, 0, 1};
  EXPECT_EQ(painter.measure_text("12 steps \u00b7 140.00 SF", style),
            painter.measure_text("12 steps, 140.00 SF", style));
}

}  // namespace
}  // namespace plyfold::app::canvas
