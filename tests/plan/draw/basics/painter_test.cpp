#include "plan/draw/basics/painter.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "plan/draw/basics/painter_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using test::FixedMetricPainter;

LabelItem dimension_label(std::optional<std::int64_t> size) {
  LabelItem label;
  label.size = size;
  label.flag = 1;
  label.italic = 1;
  label.style = dimension_style;
  label.text = "10'4";
  return label;
}

TEST(FixedMetricPainter, KeepsThePainterContract) {
  const FixedMetricPainter plain;
  test::expect_painter_contract(plain);
  const FixedSizePainter fixed(plain, 2000);
  test::expect_painter_contract(fixed);
}

TEST(FixedMetricPainter, MeasuresCodePoints) {
  const FixedMetricPainter painter;
  // "×" is two bytes and one code point: 3 code points at 1000.
  EXPECT_EQ(painter.measure_text("2×4", {1000, 0, 0, 0}), (DrawSize{18, 12}));
  // 1500 × 6 × 4 / 1000 = 36; 12 × 1500 / 1000 = 18.
  EXPECT_EQ(painter.measure_text("10'4", {std::nullopt, 0, 0, 4}), (DrawSize{36, 18}));
  // Rounded up: 7 × 6 × 1234 / 1000 = 51.8.
  EXPECT_EQ(painter.measure_text("1234567", {1234, 0, 0, 0}), (DrawSize{52, 15}));
  // Any other style byte is the default style.
  EXPECT_EQ(painter.measure_text("ab", {std::nullopt, 0, 0, 9}), (DrawSize{15, 15}));
}

TEST(MeasureLabelText, DimensionSizeRule) {
  const FixedMetricPainter plain;
  const FixedSizePainter fixed(plain, 2000);
  const LabelItem unsized = dimension_label(std::nullopt);
  const LabelItem sized_2000 = dimension_label(2000);
  const LabelItem sized_900 = dimension_label(900);

  // Through the fixed-size painter a style-4 text without a size is as
  // wide as the same text with that size given.
  EXPECT_EQ(measure_label_text(fixed, unsized), measure_label_text(plain, sized_2000));
  // Through the plain painter it takes the style's own size.
  EXPECT_EQ(measure_label_text(plain, unsized),
            plain.measure_text("10'4", {std::nullopt, 1, 1, dimension_style}));
  EXPECT_NE(measure_label_text(plain, unsized), measure_label_text(fixed, unsized));
  // A size of its own wins with every painter.
  EXPECT_EQ(measure_label_text(fixed, sized_900), measure_label_text(plain, sized_900));
  // The label keeps its absent size.
  EXPECT_FALSE(unsized.size.has_value());
}

TEST(MeasureLabelText, AsksThePainterWithFlagAndItalicKept) {
  const FixedMetricPainter plain;
  const FixedSizePainter fixed(plain, 2000);
  (void)measure_label_text(fixed, "10'4", {std::nullopt, 1, 1, dimension_style});
  (void)measure_label_text(fixed, "Den", {std::nullopt, 0, 1, 1});
  (void)measure_label_text(fixed, "9'0", {1200, 1, 0, dimension_style});
  const std::vector<FixedMetricPainter::Call> want{
      {"10'4", {2000, 1, 1, dimension_style}},
      {"Den", {std::nullopt, 0, 1, 1}},
      {"9'0", {1200, 1, 0, dimension_style}},
  };
  EXPECT_EQ(plain.calls, want);
}

TEST(PlanTextStyles, ScreenSlotsAndPaperStyles) {
  struct Case {
    std::uint8_t style;
    std::uint8_t slot;
    std::string_view screen, paper;
  };
  const Case cases[] = {
      {0, 8, "mark", "mark"},
      {1, 9, "room-name", "room-name"},
      {2, 10, "room-sf", "room-sf"},
      {3, 1, "small", "paper-small"},
      {4, 11, "dimension", "dimension"},
      {5, 12, "start", "start"},
      {6, 8, "mark", "mark"},
      {255, 8, "mark", "mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    const PlanTextStyleEntry& entry = plan_text_style(c.style);
    EXPECT_EQ(entry.screen_slot, c.slot);
    EXPECT_EQ(entry.screen_style, c.screen);
    EXPECT_EQ(entry.paper_style, c.paper);
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
