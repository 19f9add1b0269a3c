/*
 * Checks the drawing of a carpet roll, first as a tape with foot marks and cuts and then as rows
 * laid out over pages. The pure helpers for hatching, foot marks and row splitting are compared
 * with exact numbers. The tape tests draw on a real page and read its state before finishing it,
 * and one goes on to write a PDF and read it back with Poppler. Lengths are in sixteenths of an
 * inch, so 192 is one foot.
 */
#include "report/pdf/pages/roll_drawing.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::report::pdf {
namespace {

using Rows = std::vector<std::pair<units::Length, units::Length>>;

TEST(HatchSegments, StepFourDirectionOne) {
  // Direction 1 follows x + y = 4, 8, 12, 16, each cut off at the box: for 12 the line enters at
  // (2, 10) and leaves at (10, 2). The sums 0 and 20 only touch a corner and give no segment.
  EXPECT_EQ(
      hatch_segments({0, 10}, {0, 10}, 4, 1),
      (std::vector<HatchSegment>{{0, 4, 4, 0}, {0, 8, 8, 0}, {2, 10, 10, 2}, {6, 10, 10, 6}}));
  // A step of zero or a reversed range gives no lines at all.
  EXPECT_TRUE(hatch_segments({0, 10}, {0, 10}, 0, 1).empty());
  EXPECT_TRUE(hatch_segments({10, 0}, {0, 10}, 4, 1).empty());
  // Direction 0 on x − y, and negative ranges on the same grid.
  const auto down = hatch_segments({0, 10}, {0, 10}, 4, 0);
  ASSERT_FALSE(down.empty());
  for (const HatchSegment& h : down) EXPECT_EQ((h.x0 - h.y0) % 4, 0);
  const auto shifted = hatch_segments({-10, 0}, {-10, 0}, 4, 1);
  // The grid is tied to the origin and not to the box, so hatching in separate boxes lines up. The
  // remainder test holds for negative sums too.
  for (const HatchSegment& h : shifted) EXPECT_EQ((h.x0 + h.y0) % 4, 0);
}

TEST(FootMarks, KindsFromZeroToTwelve) {
  std::vector<std::uint8_t> kinds;
  for (const FootMark& m : foot_marks(0, 12)) kinds.push_back(m.weight);
  // Both ends are included, so 0 to 12 gives 13 marks: weight 2 at 0 and 10, weight 1 at 5, and 0
  // for the plain feet.
  EXPECT_EQ(kinds, (std::vector<std::uint8_t>{2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0}));
  EXPECT_TRUE(foot_marks(3, 2).empty());
  EXPECT_EQ(roll_foot_marks(192 * 12), foot_marks(0, 12));
}

TEST(SplitRollRows, FeetAndCutStarts) {
  EXPECT_EQ(split_roll_rows(500, {}, 100), (Rows{{0, 192}, {192, 384}, {384, 500}}));
  std::vector<SummaryCut> cuts(2);
  cuts[0].position = 0;
  cuts[1].position = 300;
  // A row ends at each whole foot and at each cut start. The cut at 300 splits the foot from 192
  // to 384 in two, while the one at 0 adds no empty row.
  EXPECT_EQ(split_roll_rows(500, cuts, 100), (Rows{{0, 192}, {192, 300}, {300, 384}, {384, 500}}));
  EXPECT_TRUE(split_roll_rows(0, cuts, 100).empty());
}

TEST(WidestCutLengthLabel, AtLeastTheStart) {
  std::vector<SummaryCut> cuts(1);
  cuts[0].cut_length = 12 * 192;
  const float w = widest_cut_length_label(cuts, test::paper_context(), 0);
  EXPECT_GT(w, 0);
  // The last argument is a lower limit: a label narrower than 1000 leaves it as it is.
  EXPECT_EQ(widest_cut_length_label(cuts, test::paper_context(), 1000), 1000);
}

class Tape : public test::OnePage {};

TEST_F(Tape, ZeroLengthRoll) {
  draw_roll_tape(test::paper_context(), *doc, RollToCut{}, 36, 100, 600);
  // The state is copied while the page is still open; finish() then closes it and hands back the
  // record with the texts.
  const PageState s = page_state_copy();
  // One ten-foot tick, 9 tall, at the left; then the baseline.
  ASSERT_EQ(s.polylines.size(), 2u);
  EXPECT_EQ(s.polylines[0], (std::vector<WholePoint>{{36, 107}, {36, 116}}));
  EXPECT_EQ(finish().drawn_texts, (std::vector<std::string>{"0'"}));
}

TEST_F(Tape, PlainFeetVanishWhenNarrow) {
  // 400 feet on 600 units: 1.5 units a foot.
  draw_roll_tape(test::paper_context(), *doc, RollToCut{400 * 192, {}}, 36, 100, 600);
  const PageState s = page_state_copy();
  // Feet 0, 5, 10 … 400: 81 ticks and the baseline.
  EXPECT_EQ(s.polylines.size(), 82u);
  finish();
}

TEST_F(Tape, TestPage) {
  PLYFOLD_NEED_POPPLER();
  PaperContext& paper = test::paper_context();
  const RollToCut roll{40 * 192,
                       {{1, 0, 14 * 192, "12'0 x 14'0"},
                        {2, 14 * 192, 20 * 192, "12'0 x 20'0"},
                        {3, 34 * 192, 6 * 192, "3'0 x 6'0"}}};
  draw_roll_tape(paper, *doc, roll, 36, 100, 744);
  const PlanTransform t{36, 300, 0.25f};
  draw_hatched_box(t, {0, 2000}, *doc, {0, 400}, {100, 600});
  draw_hatched_box(t, {0, 2000}, *doc, {500, 900}, {1800, 2400});
  const PaperTheme& th = paper.theme;
  const TextRun lines[2] = {style_run(th.paper_body, "Cut 2", th.ink(1), false),
                            style_run(th.paper_small, "Hall and den", th.ink(2), false)};
  const std::vector<std::pair<float, float>> sizes = {
      {measure_text_runs(paper.fonts, std::span(&lines[0], 1)).width,
       measure_text_runs(paper.fonts, std::span(&lines[0], 1)).height},
      {measure_text_runs(paper.fonts, std::span(&lines[1], 1)).width,
       measure_text_runs(paper.fonts, std::span(&lines[1], 1)).height}};
  draw_centred_lines(paper.fonts, *doc, 600, 600, lines, sizes, true);
  const PageState s = page_state_copy();
  ASSERT_EQ(s.drawn_keys.size(), 1u);
  EXPECT_EQ(s.drawn_keys[0].kind, 15);
  // Starts at the item count, so if no turn is found the assertion below fails before anything is
  // read past the end.
  std::size_t turn = s.items.size();
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    if (std::holds_alternative<item::Turn>(s.items[i])) turn = i;
  }
  ASSERT_LT(turn + 3, s.items.size());
  EXPECT_TRUE(std::holds_alternative<item::Text>(s.items[turn + 1]));
  EXPECT_TRUE(std::holds_alternative<item::Text>(s.items[turn + 2]));
  EXPECT_TRUE(std::holds_alternative<item::Unturn>(s.items[turn + 3]));
  // The unturn is the last item, so nothing drawn later is left rotated.
  EXPECT_EQ(s.items.size(), turn + 4);
  const PageRecord r = finish();
  // The turned boxes stand upright: taller than wide.
  ASSERT_GE(r.text_boxes.size(), 2u);
  const TextBox last = r.text_boxes.back();
  EXPECT_GT(last.right - last.left, 0);
  EXPECT_GT(last.bottom - last.top, last.right - last.left);
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("roll_drawing.pdf", *file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* want : {"12'0 x 14'0", "12'0 x 20'0", "0'", "10'", "20'", "30'"}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  const auto raster = test::render_page(path, 1);
  ASSERT_TRUE(raster.has_value());
  EXPECT_FALSE(raster->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf

namespace plyfold::report::pdf {
namespace {

// Lays the cuts end to end from 0, each starting where the one before ended: 12 and 10 feet start
// at 0 and 2304 and end at 4224.
std::vector<SummaryCut> cuts_of(std::vector<units::Length> lengths) {
  std::vector<SummaryCut> cuts;
  units::Length at = 0;
  for (const units::Length l : lengths) {
    SummaryCut c;
    c.position = at;
    c.cut_length = l;
    at += l;
    cuts.push_back(c);
  }
  return cuts;
}

// The parts of a page side by side fit the width: (e + 14 + strip) × w +
// (w − 1) × 24 ≤ W.
void expect_parts_fit(const RollRowsLayout& l, units::Length roll_width) {
  // Sixteenths of an inch to page units, at 96 units to the inch and one inch for k inches of
  // roll: 12 feet at k = 48 is 2304 × 96 / 768 = 288.
  const float strip = static_cast<float>(roll_width) * 96.0f / (16.0f * static_cast<float>(l.k));
  for (const auto& page : l.pages) {
    const float w = static_cast<float>(page.size());
    EXPECT_LE(l.label_band * w + strip * w + (w - 1) * 24, l.frame.drawing_width);
    EXPECT_LE(page.size(), 4u);
  }
}

TEST(RollToCutFromRows, CutsInOrderWithTheirLengthTexts) {
  RollRows rows;
  rows.length = 3000;
  // The texts don't agree with the lengths (12'6 would be 2400, not 1800), so the test passes only
  // if they are carried over and not worked out again. The report namespace is named because a
  // different RollRow, with a start and an end, is used for the layout below.
  rows.rows = {report::RollRow{"12'6", {0}, {"Den"}, {"Den"}, 1, 0, 1800},
               report::RollRow{"10'0", {1}, {"Hall"}, {"Hall"}, 2, 1800, 1200}};
  const RollToCut roll = roll_to_cut_from_rows(rows);
  EXPECT_EQ(roll.length, 3000);
  EXPECT_EQ(roll.cuts, (std::vector<RollToCutCut>{{1, 0, 1800, "12'6"}, {2, 1800, 1200, "10'0"}}));
  EXPECT_TRUE(roll_to_cut_from_rows(RollRows{}).cuts.empty());
}

TEST(LayOutRollRows, ShortRollOnePage) {
  const auto cuts = cuts_of({12 * 192, 10 * 192});
  const RollRowsLayout l =
      lay_out_roll_rows(test::page_context(), RollPageFrame{}, 12 * 192, 22 * 192, cuts, 16);
  ASSERT_EQ(l.pages.size(), 1u);
  EXPECT_GE(l.k, 24);
  EXPECT_LE(l.k, 96);
  EXPECT_EQ(l.pages[0].front().start, 0);
  EXPECT_EQ(l.pages[0].back().end, 22 * 192);
  expect_parts_fit(l, 12 * 192);
}

TEST(LayOutRollRows, LongNarrowRollInPartsSideBySide) {
  std::vector<units::Length> lengths(30, 20 * 192);
  const auto cuts = cuts_of(lengths);
  const RollRowsLayout l =
      lay_out_roll_rows(test::page_context(), RollPageFrame{}, 6 * 192, 600 * 192, cuts, 16);
  // Even at 96 inches of roll to the inch, 600 feet don't fit one page, so the roll is broken into
  // parts side by side.
  EXPECT_EQ(l.k, 96);
  ASSERT_GT(l.pages.size(), 1u);
  EXPECT_GT(l.pages[0].size(), 1u);
  expect_parts_fit(l, 6 * 192);
  std::size_t n = 0;
  for (const auto& page : l.pages) {
    // Numbers run on from one page to the next, without gaps or a new start.
    for (const RollRow& r : page) EXPECT_EQ(r.number, n++);
  }
}

TEST(TightestRollRows, NarrowingZeroWhenNothingChanges) {
  const auto cuts = cuts_of({12 * 192});
  std::uint32_t runs = 0;
  const RollRowsLayout l =
      tightest_roll_rows(test::page_context(), RollPageFrame{}, 12 * 192, 12 * 192, cuts, &runs);
  // When narrowing changes nothing, the plain layout is kept. The counter passed in reports how
  // many runs that took: exactly two here, well under the limit of 17.
  EXPECT_EQ(l.narrowing, 0);
  EXPECT_LE(runs, 17u);
  EXPECT_EQ(runs, 2u);
}

}  // namespace
}  // namespace plyfold::report::pdf
