// The renderer's label-line measuring with the paper painter: the rows the
// room plan page relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_fixtures.hpp"
#include "plan/draw/composed/opening_symbols.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
namespace {

using plan::draw::HalfSize;
using plan::draw::TextStyle;

// The expected half size of one line, measured by itself and scaled by the same 1 and 4 that the
// tests pass to measure_label_lines.
HalfSize half_of(const PaperPlanPainter& painter, const std::string& text, const TextStyle& style) {
  return plan::draw::scale_plan_point(plan::draw::measure_label_text(painter, text, style), 1, 4);
}

TEST(LabelLinesOnPaper, LineZeroInTheFirstStyleTheRestInTheOther) {
  const PaperPlanPainter painter(test::paper_context());
  const std::vector<std::string> lines{"Porch door", "Oak sill", "Step down 2\""};
  const TextStyle first{std::nullopt, 0, 0, 1};
  const TextStyle rest{1200, 0, 1, 3};
  const std::vector<HalfSize> got =
      plan::draw::measure_label_lines(lines, painter, 1, 4, first, rest);
  const std::vector<HalfSize> want{half_of(painter, lines[0], first),
                                   half_of(painter, lines[1], rest),
                                   half_of(painter, lines[2], rest)};
  EXPECT_EQ(got, want);
  // Shows that the two styles really measure differently; otherwise using one style for all the
  // lines would pass the comparison above.
  EXPECT_NE(got[0], half_of(painter, lines[0], rest));
}

TEST(LabelLinesOnPaper, ADimensionStyleOfSizeZeroTakesTheLabelsOwnSize) {
  const PaperPlanPainter painter(test::paper_context());
  const std::vector<std::string> lines{"12'6\"", "3'0\""};
  // Size 0 has to behave like an absent size here. Taken literally it would give labels without
  // height, and anything that reserves space from these measures would get none.
  const TextStyle zero{0, 0, 0, plan::draw::dimension_style};
  const TextStyle own{std::nullopt, 0, 0, plan::draw::dimension_style};
  const std::vector<HalfSize> got =
      plan::draw::measure_label_lines(lines, painter, 1, 4, zero, zero);
  EXPECT_EQ(got, plan::draw::measure_label_lines(lines, painter, 1, 4, own, own));
  // The equality would also hold if both results were zero high, so the height is checked
  // separately.
  EXPECT_GT(got[0].half_height, 0);
}

}  // namespace
}  // namespace plyfold::report::pdf
