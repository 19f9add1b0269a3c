/*
 * Checks the arithmetic that divides a page: what the cells, notes, legend and scale take at the
 * bottom, what is left for the drawing, and where a room table goes. Sizes are in units of 96 to
 * the inch with y growing downwards, so a block top is found by subtracting from the page height.
 * Expected values are written as sums of their parts, and widths that depend on the font are
 * measured rather than fixed. The tests at the end draw the compass and the scale bar and compare
 * the recorded shapes.
 */
#include "report/pdf/doc/page_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "pdf_fixtures.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
namespace {

using test::context;
using test::paper;

// Measures with the last argument false, as for plain text. The scale caption is measured with
// true in ScaleBlock, so the two widths are not interchangeable.
float small_width(std::string_view text) {
  return measure_style_text(paper().fonts, paper().theme.paper_small, text, false).width;
}

TEST(PageLayout, ScaleCaptions) {
  // PerInch holds the real inches that one inch of paper stands for: 130 is 10 feet and 10 inches,
  // and 6 stays under a foot as 0'6".
  const std::vector<std::pair<Scale, std::string>> cases = {
      {PerFoot{1, 4}, "Scale 1/4\" = 1'0\""}, {PerInch{96}, "Scale 1\" = 8'0\""},
      {PerInch{130}, "Scale 1\" = 10'10\""},  {PerInch{6}, "Scale 1\" = 0'6\""},
      {NotToScale{}, "Not to scale"},         {PerFoot{3, 16}, "Scale 3/16\" = 1'0\""}};
  for (const auto& [scale, text] : cases) EXPECT_EQ(scale_text(scale), text);
}

TEST(PageLayout, ScaleBars) {
  struct Case {
    Scale scale;
    // Whole paper units for one foot, rounded down: 96 * 3 / 16 = 18 for PerFoot{3, 16}, and 1152
    // / 240 = 4.8 gives 4 for PerInch{240}.
    std::int64_t per_foot;
    // The bar's length is feet times per_foot, held to 192 where possible: at 12 a foot, 16 feet
    // make 192, and at 9 a foot, 20 feet make 180. At 1152 a foot even a bar of 1 foot is longer,
    // and it is used as it is.
    std::int64_t feet;
    std::int64_t divisions;
    float length;
  };
  // PerInch{0} works like PerInch{1}, and a denominator of 0 or below works like 1, so these
  // scales still give a bar.
  const Case cases[] = {
      {PerFoot{1, 4}, 24, 8, 4, 192},  {PerInch{96}, 12, 16, 4, 192},
      {PerInch{1}, 1152, 1, 1, 1152},  {PerInch{0}, 1152, 1, 1, 1152},
      {PerFoot{1, 0}, 96, 2, 2, 192},  {PerFoot{1, -5}, 96, 2, 2, 192},
      {PerInch{240}, 4, 40, 4, 160},   {PerInch{120}, 9, 20, 4, 180},
      {PerFoot{1, 8}, 12, 16, 4, 192}, {PerFoot{3, 16}, 18, 10, 5, 180},
      {PerInch{300}, 3, 40, 4, 120},   {PerFoot{1, 2}, 48, 4, 4, 192},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scale_units_per_foot(c.scale), c.per_foot) << scale_text(c.scale);
    const ScaleBar bar = scale_bar(c.scale);
    EXPECT_EQ(bar.feet, c.feet) << scale_text(c.scale);
    EXPECT_EQ(bar.divisions, c.divisions) << scale_text(c.scale);
    EXPECT_EQ(bar.length, c.length) << scale_text(c.scale);
  }
  // 96 times this value would overflow, so the result stops at half the range. NotToScale gives 0,
  // which a caller must not divide by.
  EXPECT_EQ(scale_units_per_foot(PerFoot{INT64_MAX, 1}), INT64_MAX / 2) << "held at the limit";
  EXPECT_EQ(scale_units_per_foot(NotToScale{}), 0);
}

TEST(PageLayout, EmptyPagesBlocks) {
  const PageLayout portrait =
      lay_out_page_blocks(context(), false, {}, {}, {}, std::nullopt, false);
  // The bottom takes 62 of the 1056. The drawing starts at 134 and stops 12 above the block top:
  // 994 - 12 - 134 = 848.
  EXPECT_EQ(portrait.block_top, 994);
  EXPECT_EQ(portrait.drawing_height, 848);
  EXPECT_EQ(portrait.drawing_width, 744);
  EXPECT_EQ(portrait.drawing_x, 36);
  EXPECT_EQ(portrait.drawing_y, 134);
  const PageLayout landscape =
      lay_out_page_blocks(context(), true, {}, {}, {}, std::nullopt, false);
  EXPECT_EQ(landscape.block_top, 754);
  EXPECT_EQ(landscape.drawing_height, 608);
  EXPECT_EQ(landscape.page_width, 1056);
  const PageLayout scaled = lay_out_page_blocks(context(), false, {}, {}, {}, std::nullopt, true);
  // A scale without a legend takes 18 more than the 62 of an empty page.
  EXPECT_EQ(scaled.block_top, 1056 - 80);
  EXPECT_EQ(frame_line_height(paper()), 18) << "\"Ag\" at 13 is 17.238 high";
}

TEST(PageLayout, TenCellsInThreeColumns) {
  // A cell as wide as three columns allow: (w + 16) between 760/4 and 760/3.
  std::string cell = "Cut";
  // 760 is the 744 between the margins plus 16, because the last column needs no gap after it.
  const auto cell_width = [&] {
    const PaperStyle& s = paper().theme.paper_small;
    const TextRun run{1, s.size, s.spacing, cell, {0, 0, 0}, 0};
    return measure_text_runs(paper().fonts, std::span(&run, 1)).width;
  };
  while (cell_width() + 16 <= 760.0f / 4) cell += "m";
  // The loop stops just past a quarter of the width. This makes sure the last added letter did not
  // also carry the cell past a third, where two columns would be right.
  ASSERT_LE(cell_width() + 16, 760.0f / 3);
  const std::vector<std::string> cells(10, cell);
  const PageLayout layout =
      lay_out_page_blocks(context(), false, {"One note", "Two"}, cells, {}, std::nullopt, false);
  EXPECT_EQ(layout.columns, 3u);
  EXPECT_FLOAT_EQ(layout.column_width, cell_width() + 16);
  EXPECT_EQ(layout.notes, (std::vector<std::string>{"One note", "Two"}));
  // Four rows of 18 and 5, two note lines of 18.
  EXPECT_EQ(layout.block_top, 1056 - 36 - 18 - (4 * 18 + 5 + 2 * 18) - 6 - 8);
  const PageLayout few =
      lay_out_page_blocks(context(), false, {}, {"a", "b"}, {}, std::nullopt, false);
  EXPECT_EQ(few.columns, 2u) << "never more columns than cells";
}

TEST(PageLayout, LegendRows) {
  const std::vector<LegendEntry> two = {{4, 0, "Wall"}, {5, 0, "Window"}};
  // An entry is its label's width and 31 more, and 18 separates it from the next one.
  const float w1 = small_width("Wall") + 31;
  const float w2 = small_width("Window") + 31;
  const float end = (0 + w1 + 18) + w2;
  // Rounding can make end + 20 - 20 come out just below end. The loop then raises available by the
  // smallest float steps until the subtraction gives end again, because the test needs the exact
  // edge.
  float available = end + 20;
  while (available - 20 < end) available = std::nextafter(available, 1e9f);
  ASSERT_EQ(available - 20, end);
  LegendRows rows = legend_rows(paper(), two, false, 0, available);
  ASSERT_EQ(rows.placements.size(), 2u);
  EXPECT_EQ(rows.placements[1].row, 0u) << "ending exactly at W stays";
  EXPECT_FLOAT_EQ(rows.placements[1].x, w1 + 18);
  // One unit less, and the second entry starts a new row at x 0. With no caption, trailing_row is
  // the row of the last entry.
  rows = legend_rows(paper(), two, false, 0, available - 1);
  EXPECT_EQ(rows.placements[1].row, 1u);
  EXPECT_EQ(rows.placements[1].x, 0);
  EXPECT_EQ(rows.trailing_row, 1u);
  // A caption that does not fit after the last entry takes a row of its own.
  rows = legend_rows(paper(), two, true, 30, available + 10);
  EXPECT_EQ(rows.trailing_row, 1u);
  rows = legend_rows(paper(), two, true, 10, available + 100);
  EXPECT_EQ(rows.trailing_row, 0u);
  // With no entries there is nothing to wrap after, so even a caption of 500 in a width of 100
  // stays on row 0.
  EXPECT_EQ(legend_rows(paper(), {}, true, 500, 100).trailing_row, 0u);
}

TEST(PageLayout, LegendAndScaleReserve) {
  const std::vector<LegendEntry> legend = {{4, 0, "Wall"}};
  const float with_scale = frame_block_top(paper(), 1056, 744, 0, legend, std::nullopt, true);
  // One legend row with its extra 8 puts the block top at 962. The 6 belongs to pages that have
  // blocks: without them the top is 1056 - 36 - 18 - 8 = 994.
  EXPECT_EQ(with_scale, 1056 - 36 - 18 - (18 + 4 + 4) - 6 - 8);
  const float caption = frame_block_top(paper(), 1056, 744, 0, {}, "Scale 1/4\" = 1'0\"", false);
  EXPECT_EQ(caption, 994) << "a caption without a legend reserves nothing";
}

TEST(PageLayout, RoomPlanCandidates) {
  RoomTotals totals;
  totals.rows = {{"Kitchen", "120.00", "44'0\"", "41'0\""}, {"Hall", "30.00", "24'0\"", "20'0\""}};
  totals.totals = {"Total", "150.00", "68'0\"", "61'0\""};
  // The first flag of a pair turns the page to landscape, and the second puts the table beside the
  // drawing instead of below it.
  const auto three = room_plan_layout_candidates(
      context(), {{{false, false}, {true, true}, {true, false}}}, {}, totals, {}, 10);
  for (const RoomPlanLayout& l : three) {
    EXPECT_FLOAT_EQ(l.table_width, l.column_widths[0] + l.column_widths[1] + l.column_widths[2] +
                                       l.column_widths[3] + 48);
    // Two rooms and two more rows: 4 * 18 + 4 = 76, the height subtracted for table_y below.
    EXPECT_EQ(l.table_height, (2 + 2) * 18 + 4);
    EXPECT_GE(l.column_widths[0], small_width("Kitchen"));
  }
  EXPECT_EQ(three[0].page_width, 816);
  EXPECT_EQ(three[0].table_x, 36);
  EXPECT_EQ(three[0].table_y, three[0].block_top - 12 - 76);
  EXPECT_EQ(three[0].drawing_height, three[0].table_y - 146 - 10);
  EXPECT_EQ(three[1].table_y, 134);
  // Beside the drawing, the table ends at the right margin. The drawing gets what is left of it,
  // less the margin of 36 and a gap of 12.
  EXPECT_FLOAT_EQ(three[1].table_x, 1056 - 36 - three[1].table_width);
  EXPECT_FLOAT_EQ(three[1].drawing_width, three[1].table_x - 48);
  EXPECT_EQ(three[1].drawing_height, three[1].block_top - 146 - 10);
  // Without totals the table takes no width even when it is asked for beside the drawing, so the
  // drawing keeps the full 744.
  const RoomPlanLayout bare =
      lay_out_room_plan_blocks(context(), false, true, {}, std::nullopt, {});
  EXPECT_EQ(bare.table_width, 0);
  EXPECT_EQ(bare.drawing_width, 744);
  EXPECT_EQ(bare.block_top, 1056 - 80);
}

using Drawn = test::OnePage;

TEST_F(Drawn, CompassTurnsClockwise) {
  draw_compass(paper(), *doc, {36, 134, 200, 200}, 90);
  const PageRecord r = finish();
  std::vector<item::Text> letters;
  for (const PageItem& i : r.items) {
    if (const auto* t = std::get_if<item::Text>(&i)) letters.push_back(*t);
  }
  ASSERT_EQ(letters.size(), 4u);
  // The compass sits in the top right corner of the given area, its centre 32 from the right edge
  // and 34 below the top.
  const float cx = 36 + 200 - 32;
  const float cy = 134 + 34;
  auto centre = [](const item::Text& t) {
    return PagePoint{t.x + t.width / 2, t.y + t.ascent / 2};
  };
  // A turn of 90 degrees sends N to the right and W to the top. N is the first letter drawn and W
  // the last, whatever the turn puts where.
  EXPECT_EQ(letters[0].text, "N");
  EXPECT_NEAR(centre(letters[0]).x, cx + 23, 0.5);
  EXPECT_EQ(letters[3].text, "W");
  EXPECT_NEAR(centre(letters[3]).x, cx, 0.5);
  EXPECT_LT(letters[3].y, cy - 20) << "W at the top";
  // The face: 32 points filled white and outlined; then the needle.
  const auto* face = std::get_if<item::Polygon>(&r.items[0]);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->points.size(), 32u);
  EXPECT_EQ(face->points[0], (PagePoint{cx + 16, cy}));
  const auto* north = std::get_if<item::Polygon>(&r.items[2]);
  ASSERT_NE(north, nullptr);
  EXPECT_NEAR(north->points[0].x, cx + 12.8f, 1e-3);
  EXPECT_NEAR(north->points[0].y, cy, 1e-3);
}

TEST_F(Drawn, ScaleBlock) {
  // 993 is the middle of the bar, so its top edge is at 990.
  draw_scale_block(paper(), *doc, 36, 993, PerFoot{1, 4});
  const PageRecord r = finish();
  std::vector<std::string> texts;
  std::vector<item::Polygon> fills;
  for (const PageItem& i : r.items) {
    if (const auto* t = std::get_if<item::Text>(&i)) texts.push_back(t->text);
    if (const auto* p = std::get_if<item::Polygon>(&i)) fills.push_back(*p);
  }
  EXPECT_EQ(r.drawn_texts, (std::vector<std::string>{"Scale 1/4\" = 1'0\"", "0", "8'"}));
  // The 8 feet are drawn as 4 divisions of 2 feet, 2 * 24 = 48 units wide, starting with black and
  // then white.
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0].colour, (job::Rgb{0, 0, 0}));
  EXPECT_EQ(fills[1].colour, (job::Rgb{255, 255, 255}));
  EXPECT_FLOAT_EQ(fills[1].points[0].x - fills[0].points[0].x, 48);
  EXPECT_EQ(fills[0].points[0].y, 990);
  EXPECT_FLOAT_EQ(
      scale_block_width(paper(), PerFoot{1, 4}),
      measure_style_text(paper().fonts, paper().theme.paper_small, "Scale 1/4\" = 1'0\"", true)
              .width +
          16 + small_width("0") + 4 + 192 + 4 + small_width("8'"));
  EXPECT_FLOAT_EQ(scale_block_width(paper(), NotToScale{}),
                  scale_block_width(paper(), std::string_view("Not to scale")));
}

}  // namespace
}  // namespace plyfold::report::pdf
