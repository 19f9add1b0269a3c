/*
 * Checks the helpers that turn layout data into printed lists and labels: spans with a gap cut
 * out, heading runs, cut lines, label boxes, legend filters and the labels along a row of cuts.
 * They are called directly with small inputs, and those that need fonts or styles take them from
 * one shared paper context. Some expected texts are put together with the layout module's own text
 * functions, so these tests fix how the parts are joined and not how a size is written.
 */
#include "report/pdf/doc/page_lists.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "layout/drafts/queries.hpp"
#include "pdf_fixtures.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/row_labels.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;
using Spans = std::vector<LineSpan>;

// A gap trims the spans it overlaps, leaves those it merely touches and removes those inside it.
// An empty gap still cuts: {10, 10} turns {0, 30} into {0, 10} and {10, 30}, which meet at 10.
TEST(CutGapFromSpans, Cases) {
  EXPECT_EQ(cut_gap_from_spans({{0, 10}, {20, 30}}, {5, 25}), (Spans{{0, 5}, {25, 30}}));
  EXPECT_EQ(cut_gap_from_spans({{0, 10}, {20, 30}}, {10, 20}), (Spans{{0, 10}, {20, 30}}));
  EXPECT_TRUE(cut_gap_from_spans({{12, 18}}, {10, 20}).empty());
  EXPECT_EQ(cut_gap_from_spans({{0, 30}}, {10, 10}), (Spans{{0, 10}, {10, 30}}));
}

TEST(HeadingLinesAsRuns, OneRunALine) {
  const PaperTheme& t = test::paper_context().theme;
  const auto two = heading_lines_as_runs("12.5 SY\nRoll 2", t, t.ink(2));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].text, "12.5 SY");
  EXPECT_EQ(two[1].text, "Roll 2");
  EXPECT_EQ(two[0].tabular, 1);
  EXPECT_EQ(two[0].size, t.paper_small.size);
  // There is one run more than there are newlines, so empty text gives one empty run and "a\n"
  // gives two. A caller can count on at least one line.
  const auto none = heading_lines_as_runs("", t, t.ink(2));
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].text, "");
  EXPECT_EQ(heading_lines_as_runs("a\n", t, t.ink(2)).size(), 2u);
}

TEST(ReplaceMissingGlyphs, TabKeptEmojiMarked) {
  const PdfFonts& fonts = test::paper_context().fonts;
  // The emoji takes four bytes in UTF-8 but becomes a single mark, so replacement goes by
  // character and not by byte.
  EXPECT_EQ(replace_missing_glyphs(fonts, "a\tb \U0001F600", 0), "a\tb ?");
}

TEST(CutLines, StairAndPlainCuts) {
  layout::LaidPiece plain = fixtures::piece("1.1", 12 * ft, 10 * ft);
  const layout::LaidRoom room = fixtures::laid_room("k", "Kitchen", {plain});
  const auto lines = cut_lines(room, room.pieces);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "1.1 Kitchen " + layout::cut_size_text(plain));
  layout::LaidPiece steps = fixtures::piece("2.1", 3 * ft, 4 * ft);
  steps.steps = layout::StairSteps{1, 4, false};
  const layout::LaidRoom flight = fixtures::laid_stairs("s", "Front", {steps}, 4);
  // A stair piece has "Stairs" before the room name and its steps in brackets before the size.
  // cut_steps_text gives an optional, which may be dereferenced here because steps was set above.
  EXPECT_EQ(
      cut_lines(flight, flight.pieces)[0],
      "2.1 Stairs Front (" + *layout::cut_steps_text(steps) + ") " + layout::cut_size_text(steps));
}

TEST(LabelClearBoxes, LabelsOnlyOrderedGrownSaturating) {
  plan::draw::LabelItem label;
  label.centre = {100, 50};
  label.half_width = 10;
  label.half_height = 4;
  plan::draw::LabelItem far = label;
  // Adding the half width to this centre would overflow a 64-bit integer, so the sums must stop at
  // the limit.
  far.centre = {std::numeric_limits<std::int64_t>::max(), 0};
  const plan::draw::DrawList items = {label, plan::draw::FillItem{}, far};
  const auto boxes = label_clear_boxes(items, -2, 1000, 0);
  ASSERT_EQ(boxes.size(), 2u);
  // With a factor of -2 and an x offset of 1000, the edges 90 and 110 become 820 and 780. A
  // negative factor swaps the sides, so they are put back in order before the box grows by 1.5 all
  // round.
  EXPECT_EQ(boxes[0], (BoxF{1000 - 220 - 1.5f, -108 - 1.5f, 1000 - 180 + 1.5f, -92 + 1.5f}));
  EXPECT_LE(boxes[1].left, boxes[1].right);
}

TEST(ProductLegendKindsAndTexts, Filters) {
  EXPECT_EQ(product_legend_kinds({{1, 2}, {4, 0}, {1, 3}}),
            (std::vector<LegendKey>{{1, 2}, {1, 3}}));
  // Repeats are kept: "a" comes out twice, in its old places.
  EXPECT_EQ(texts_not_listed({"a", "b", "c", "a"}, {"b"}),
            (std::vector<std::string>{"a", "c", "a"}));
}

// Cuts at 0–100, 100–300 and 300–400 against a row 100 to 300 drawn from 120.
TEST(CutRowLabels, ContinuesAndBeginsHere) {
  std::vector<SummaryCut> cuts(3);
  cuts[0].position = 0;
  cuts[0].cut_length = 100;
  cuts[1].position = 100;
  cuts[1].cut_length = 200;
  cuts[2].position = 300;
  cuts[2].cut_length = 100;
  // Half a page unit for each layout unit, counted from 100 and shifted by 36. Position 120 thus
  // gives (120 - 100) * 0.5 = 10 before the shifts, and 300 gives 100.
  const RowMapping m{36, 100, 0.5f};
  // The third argument is the row and the fourth the part of it drawn. The middle cut starts at
  // 100 but is drawn from 120, so its label says "continues" and its start moves to 120.
  const auto labels = cut_row_labels(test::paper_context(), cuts, {100, 300}, {120, 300}, m);
  // The first ends at the row's start and the third starts at its end.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "continues");
  EXPECT_FALSE(labels[0].begins_here);
  EXPECT_EQ(labels[0].cut, 1u);
  EXPECT_EQ(labels[0].start, 120);
  EXPECT_EQ(labels[0].end, 300);
  EXPECT_FLOAT_EQ(labels[0].start_x, 10 + 36 + 16);
  EXPECT_FLOAT_EQ(labels[0].end_x, 100 + 36 + 16);
  // The middle of the drawn part is 107; half the label's height is taken off it, not half its
  // width.
  EXPECT_FLOAT_EQ(labels[0].x, (labels[0].start_x + labels[0].end_x) / 2 - labels[0].height / 2);
  const auto here = cut_row_labels(test::paper_context(), cuts, {100, 300}, {100, 300}, m);
  ASSERT_EQ(here.size(), 1u);
  EXPECT_TRUE(here[0].begins_here);
  // Drawn from its true start, the same cut shows its full length of 200.
  EXPECT_EQ(here[0].text, layout::layout_inches_text(200));
  const TextRun run = cut_row_label_run(test::paper_context().theme, here[0]);
  EXPECT_EQ(run.font, 2u);
  EXPECT_EQ(run.size, 21);
  EXPECT_EQ(run.tabular, 1);
}

TEST(RunSizes, EachLine) {
  const PaperTheme& t = test::paper_context().theme;
  const std::vector<TextRun> runs = {style_run(t.paper_small, "One", t.ink(1), false),
                                     style_run(t.paper_small, "Three", t.ink(1), false)};
  const auto sizes = run_sizes(test::paper_context().fonts, runs);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_LT(sizes[0].first, sizes[1].first);
  EXPECT_GT(sizes[0].second, 0);
}

}  // namespace
}  // namespace plyfold::report::pdf
