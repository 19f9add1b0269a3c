/*
 * Checks the heading of the top box: which label and figure a job summary leads to, and how wide
 * the column must be. The table of cases covers each choice of label, and the expected width is
 * worked out again from the theme's styles. A last test pins the case where the square yards alone
 * decide the width.
 */
#include "report/pdf/doc/top_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using test::paper;

float width_in(const PaperStyle& style, std::string_view text) {
  return measure_style_text(paper().fonts, style, text, false).width;
}

float title_width_at_34(std::string_view text) {
  const PaperStyle& title = paper().theme.paper_title;
  // Tracking is kept in proportion to the size, so it is divided by the title's own size before it
  // is scaled to 34.
  return width_in(PaperStyle{title.weight_class, 34, title.spacing / title.size * 34}, text);
}

struct HeadingCase {
  const char* name;
  std::size_t rolls;
  bool has_carpet;
  std::string area_sy;
  std::string want_label;
  std::string want_figure;
};

class TopBox : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(TopBox, LabelFigureAndWidth) {
  const HeadingCase& c = GetParam();
  JobSummary summary;
  summary.rolls.resize(c.rolls);
  summary.has_carpet = c.has_carpet;
  summary.area_sy = c.area_sy;
  // The length and the total area are filled in for every case, so picking the wrong source shows
  // up as a wrong figure.
  summary.length_to_order = "36'4\"";
  summary.total_area = "412.50 SF";
  const TopBoxHeading got = top_box_heading(paper(), summary);
  EXPECT_EQ(got.label, c.want_label);
  EXPECT_EQ(got.figure, c.want_figure);
  // The square yards count in the body style whatever the case.
  const float want =
      std::max({title_width_at_34(c.want_figure), width_in(paper().theme.paper_label, c.want_label),
                width_in(paper().theme.paper_body, c.area_sy)});
  EXPECT_FLOAT_EQ(got.width, want);
  EXPECT_GT(got.width, 0);
}

const std::string long_sy = "48.20 SY to order, with the stairs, the landing and the closets";

// Listed rolls come first, with or without the carpet flag, and show the square yards. With no
// rolls, the flag alone leads to the length to cut, and with neither the total area is shown.
INSTANTIATE_TEST_SUITE_P(
    Heading, TopBox,
    ::testing::Values(
        HeadingCase{"SeveralCarpets", 2, true, "48.20 SY", "Carpet to order", "48.20 SY"},
        HeadingCase{"OneRollListedWithoutCarpetFlag", 1, false, "48.20 SY", "Carpet to order",
                    "48.20 SY"},
        HeadingCase{"OneCarpet", 0, true, "48.20 SY", "Roll to cut", "36'4\""},
        HeadingCase{"NoCarpet", 0, false, "", "Floor", "412.50 SF"},
        HeadingCase{"LongSquareYardsWidenTheColumn", 0, true, long_sy, "Roll to cut", "36'4\""}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

TEST(TopBoxWidth, SquareYardsInTheBodyStyleCanBeTheWidest) {
  JobSummary summary;
  summary.has_carpet = true;
  summary.length_to_order = "9'";
  summary.area_sy = long_sy;
  const TopBoxHeading got = top_box_heading(paper(), summary);
  // Compared with the body-style width alone, not the largest of three, so this fails if the
  // square yards stop being counted.
  EXPECT_FLOAT_EQ(got.width, width_in(paper().theme.paper_body, long_sy));
}

}  // namespace
}  // namespace plyfold::report::pdf
