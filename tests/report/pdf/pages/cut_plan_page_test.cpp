/*
 * Checks the cut plan page, from its small layout helpers up to a finished PDF. draw_plan turns a
 * roll summary and its plan into one document, and the tests read back what each page recorded:
 * texts, legend keys, items, and the marks that tie a cut to a part. Two tests replace the planned
 * pages with a split at 18', so that a cut running on over two parts is sure to occur; one of
 * these also reads the file back with Poppler's tools.
 */
#include "report/pdf/pages/cut_plan_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cut_plan_fixtures.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

// Without a waste text the figure is the roll's length, with the square yards as its note; with
// one, the length moves into the note. The prefix is cut off only with its space, so "Waste 12.5%"
// gives "12.5%" while "Waste12%" stays whole.
TEST(CutPlanFigure, RollOrWaste) {
  const CarpetRollSummary s = test::cut_plan_roll();
  struct Case {
    std::optional<std::string> waste;
    HeaderFigure want;
  };
  const Case cases[] = {
      {std::nullopt, {"Roll", "36'0", "48.00 SY"}},
      {"Waste 12.5%", {"Waste", "12.5%", "of 36'0 \u00B7 48.00 SY"}},
      // Without the prefix the text is shown whole.
      {"12.5% waste", {"Waste", "12.5% waste", "of 36'0 \u00B7 48.00 SY"}},
      {"Waste12%", {"Waste", "Waste12%", "of 36'0 \u00B7 48.00 SY"}},
  };
  for (const Case& c : cases) {
    const HeaderFigure f = cut_plan_figure(s, c.waste);
    EXPECT_EQ(f.label, c.want.label);
    EXPECT_EQ(f.value, c.want.value);
    EXPECT_EQ(f.note, c.want.note);
  }
}

// Each pair is a top and a height, and the second argument is the bottom limit. In the first case
// 105 lies inside the figure above it and becomes 100 + 20 + 2 = 122.
TEST(KeptApart, PushedDownTwoApartThenPulledUp) {
  // Overlapping figures: 2 between them.
  EXPECT_EQ(kept_apart({{100, 20}, {105, 20}}, 1000), (std::vector<float>{100, 122}));
  // The last would run past the bottom: pulled up, and the one above it.
  EXPECT_EQ(kept_apart({{100, 20}, {985, 20}}, 1000), (std::vector<float>{100, 980}));
  // Both moves are needed here: the second figure is pushed down to 992, then pulled up to 1000 -
  // 20 = 980, which takes the first up to 980 - 2 - 20 = 958.
  EXPECT_EQ(kept_apart({{970, 20}, {975, 20}}, 1000), (std::vector<float>{958, 980}));
  EXPECT_TRUE(kept_apart({}, 1000).empty());
}

struct DrawnCutPlan {
  std::vector<CutPlanPageDrawn> pages;
  std::vector<std::byte> file;
};

// Every page of the plan drawn into one document.
DrawnCutPlan draw_plan(const CarpetRollSummary& s, const RollCutPlan& plan,
                       std::optional<std::string> waste = std::nullopt) {
  const job::Job job = fixtures::job_with({});
  DrawnCutPlan out;
  auto doc = PdfDocument::create();
  EXPECT_TRUE(doc.has_value());
  const CutPlanFacts facts{job, "Okafor, front hall", "2025-06-03", std::move(waste)};
  std::uint64_t n = 1;
  for (const CutPlanPage& page : plan.pages) {
    auto drawn =
        cut_plan_page(*doc, test::page_context(), facts, s, plan, page, n++, plan.pages.size());
    EXPECT_TRUE(drawn.has_value());
    // A page that fails is left out, so pages can be shorter than plan.pages; the tests assert its
    // size before they index it.
    if (drawn) out.pages.push_back(std::move(*drawn));
  }
  auto file = doc->finish();
  EXPECT_TRUE(file.has_value());
  if (file) out.file = std::move(*file);
  return out;
}

bool has_key(const PageRecord& r, std::uint8_t kind) {
  return std::ranges::any_of(r.drawn_keys, [&](const LegendKey& k) { return k.kind == kind; });
}

using test::has_text;

TEST(CutPlanPage, TwoPartsWithAFillCutAGapAndStairs) {
  const CarpetRollSummary s = test::cut_plan_roll();
  RollCutPlan plan = plan_roll_cut_plan(test::page_context(), s, std::nullopt);
  // Cut 2 covers 14' to 24', so a split at 18' falls inside it. parts_total must be changed to
  // match the new pages, as the part labels are expected to say "of 2".
  plan.pages = {{{0, 0, 18 * ft}, {1, 18 * ft, 36 * ft}}};
  plan.parts_total = 2;
  const DrawnCutPlan d = draw_plan(s, plan);
  ASSERT_EQ(d.pages.size(), 1u);
  const CutPlanPageDrawn& page = d.pages[0];
  const PageRecord& r = page.record;
  EXPECT_EQ(r.title, "Cut plan");
  EXPECT_TRUE(has_text(r, "Part 1 of 2"));
  EXPECT_TRUE(has_text(r, "Part 2 of 2"));
  for (const std::uint8_t k : {12, 13, 14, 15, 16}) EXPECT_TRUE(has_key(r, k)) << int(k);
  // Cut 2 runs on into part 2: "continues" there, with no top tick.
  ASSERT_EQ(page.marks.size(), 4u);
  // A figure is the cut with any gap after it: cut 2 is 10' and a gap of 48 sixteenths, so 10'3,
  // while cut 1 has the next cut right behind it and stays 14'0.
  const std::vector<std::string> figures = {"14'0", "10'3", "continues", "11'3"};
  for (std::size_t i = 0; i < page.marks.size(); ++i) {
    const CutMark& m = page.marks[i];
    SCOPED_TRACE(i);
    ASSERT_LT(m.text_index, r.drawn_texts.size());
    EXPECT_EQ(r.drawn_texts[m.text_index], figures[i]);
  }
  EXPECT_EQ(page.marks[1].part_index, 0u);
  // A mark's span is clipped to its part, so the two marks of cut 2 meet at 18'.
  EXPECT_EQ(page.marks[1].span_to, 18 * ft);
  EXPECT_TRUE(page.marks[1].starts_here);
  EXPECT_EQ(page.marks[2].number, 2u);
  EXPECT_EQ(page.marks[2].part_index, 1u);
  EXPECT_FALSE(page.marks[2].starts_here);
  EXPECT_EQ(page.marks[2].span_from, 18 * ft);
  for (const std::string id : {"1.1", "2.2", "2.1", "3.1", "4.1"}) {
    EXPECT_TRUE(std::ranges::any_of(r.drawn_texts, [&](const std::string& t) { return t == id; }))
        << id;
  }

  PLYFOLD_NEED_POPPLER();
  const auto path = test::write_file("cut_plan.pdf", d.file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const std::string want :
       {"Cut plan, page 1", "Part 1 of 2", "Roll", "continues", "1.1", "2.2", "4.1",
        "Check all measurements, products, quantities, seams and cuts before you order material "
        "or cut.",
        "Page 1 of 1"}) {
    EXPECT_NE(text->find(want), std::string::npos) << want;
  }
  const auto raster = test::render_page(path, 1);
  ASSERT_TRUE(raster.has_value());
  EXPECT_FALSE(raster->blank());
}

// Whether the page holds a bracket tick: 5 px from the bracket's end
// towards the roll, at that end's height (the mark's values are rounded).
bool has_tick(const PageRecord& r, std::int64_t x, std::int64_t y) {
  // Only the first point gets a tolerance: for a bracket at 700 it may lie from 699.5 to 700.5.
  // The second point must then be exactly 5 to its left at the same height, so a tick drawn from
  // left to right would not be found.
  return std::ranges::any_of(r.items, [&](const PageItem& i) {
    const auto* line = std::get_if<item::Polyline>(&i);
    if (line == nullptr || line->points.size() != 2) return false;
    const PagePoint a = line->points[0];
    const PagePoint b = line->points[1];
    return std::abs(a.x - static_cast<float>(x)) <= 0.5f &&
           std::abs(a.y - static_cast<float>(y)) <= 0.5f && b.y == a.y && b.x == a.x - 5;
  });
}

// A cut running on over two parts: its top tick only in the part where it
// starts, its bottom tick only where it ends; a cut wholly in one part has
// both.
TEST(CutPlanPage, BracketTicksOnlyWhereTheCutStartsAndEnds) {
  const CarpetRollSummary s = test::cut_plan_roll();
  RollCutPlan plan = plan_roll_cut_plan(test::page_context(), s, std::nullopt);
  plan.pages = {{{0, 0, 18 * ft}, {1, 18 * ft, 36 * ft}}};
  plan.parts_total = 2;
  const DrawnCutPlan d = draw_plan(s, plan);
  ASSERT_EQ(d.pages.size(), 1u);
  const PageRecord& r = d.pages[0].record;
  const std::vector<CutMark>& marks = d.pages[0].marks;
  ASSERT_EQ(marks.size(), 4u);
  struct Case {
    std::size_t mark;
    bool top;
    bool bottom;
  };
  // Marks 1 and 2 are the two pieces of cut 2, so between them they have one top tick and one
  // bottom tick.
  const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const CutMark& m = marks[c.mark];
    EXPECT_EQ(has_tick(r, m.bracket_x, m.top), c.top);
    EXPECT_EQ(has_tick(r, m.bracket_x, m.bottom), c.bottom);
  }
}

TEST(CutPlanPage, PlainRollOnePart) {
  CarpetRollSummary s;
  s.sy_text = "13.33 SY";
  s.roll_width = 12 * ft;
  // Equal widths mean no trim, and the one piece fills the full 12', so nothing is free beside it.
  // The area text agrees: 12 x 10 / 9 = 13.33.
  s.usable_width = 12 * ft;
  s.length = 10 * ft;
  SummaryCut cut;
  cut.number = 1;
  cut.cut_length = 10 * ft;
  cut.records = {test::record("1.1", "Living", 0, 0, 12 * ft, 10 * ft)};
  s.cuts = {cut};
  const RollCutPlan plan = plan_roll_cut_plan(test::page_context(), s, std::nullopt);
  ASSERT_EQ(plan.parts_total, 1);
  const DrawnCutPlan d = draw_plan(s, plan, "Waste 4.0%");
  ASSERT_EQ(d.pages.size(), 1u);
  const PageRecord& r = d.pages[0].record;
  // No trim band, no gap after the cut, no side gaps, no part label.
  EXPECT_FALSE(has_key(r, 14));
  EXPECT_FALSE(has_key(r, 15));
  EXPECT_FALSE(has_key(r, 16));
  EXPECT_TRUE(has_key(r, 12));
  EXPECT_FALSE(std::ranges::any_of(r.drawn_texts,
                                   [](const std::string& t) { return t.starts_with("Part "); }));
  EXPECT_TRUE(has_text(r, "4.0%"));
  ASSERT_EQ(d.pages[0].marks.size(), 1u);
  EXPECT_TRUE(d.pages[0].marks[0].starts_here);
  EXPECT_EQ(r.drawn_texts[d.pages[0].marks[0].text_index], "10'0");
}

TEST(CutPlanPage, RefusedPageSizeDrawsNothing) {
  const CarpetRollSummary s = test::cut_plan_roll();
  RollCutPlan plan = plan_roll_cut_plan(test::page_context(), s, std::nullopt);
  // The plan is made whole first and only its page width is spoiled, so the page size is the one
  // thing that can be refused.
  plan.heading.page_width = 0;
  const job::Job job = fixtures::job_with({});
  auto doc = PdfDocument::create();
  ASSERT_TRUE(doc.has_value());
  const CutPlanFacts facts{job, "x", "2025-06-03", std::nullopt};
  const auto drawn = cut_plan_page(*doc, test::page_context(), facts, s, plan, plan.pages[0], 1, 1);
  ASSERT_FALSE(drawn.has_value());
  EXPECT_EQ(drawn.error(), "page size won't do");
}

}  // namespace
}  // namespace plyfold::report::pdf
