/*
 * Checks that a seam plan is fitted to its page and that the painted page can be read back. Both
 * tests lay carpet for one 15 by 10 foot room from a 12 foot roll and pass the result to
 * prepare_seam_plan. The first compares the prepared plan with the layout it came from; the second
 * draws it into a PDF, then runs outside tools on the finished file.
 */
#include "report/pdf/seam_plan_fit.hpp"

#include <gtest/gtest.h>

#include "layout/rolls.hpp"
#include "poppler.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/pdf_fixtures.hpp"
#include "report/pdf/seam_plan_paint.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(SeamPlanFit, OneRoomFitsInOnePass) {
  job::Product berber;
  berber.name = "Berber";
  berber.roll = "12'";
  const job::Job job = fixtures::job_with({berber});
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 15 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  ASSERT_FALSE(laid.whole.rooms.empty());
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, true, {});
  EXPECT_EQ(p.passes, 1u);
  EXPECT_TRUE(p.drawing.unplaced.empty());
  // Each laid piece must get its label, so together with the empty unplaced list this shows that
  // no label was lost in fitting.
  EXPECT_EQ(p.drawing.labels.size(), laid.whole.rooms[0].pieces.size());
  EXPECT_EQ(p.notes, seam_plan_notes(job, plan, laid.whole, true));
  EXPECT_EQ(p.key, seam_plan_key(laid.whole, plan, test::page_context().paper.theme.legend));
  // What is drawn orders what the job orders.
  EXPECT_EQ(p.layout.length, laid.whole.length);
  EXPECT_EQ(p.layout.cuts.size(), laid.whole.cuts.size());
  // The drawing sits inside its area.
  EXPECT_GT(p.offset.x, p.page.drawing_x - 1);
  EXPECT_GT(p.offset.y, p.page.drawing_y - 1);
  // The turned flag has to agree with the page's real shape: wider than high exactly when turned.
  EXPECT_EQ(p.page.page_width > p.page.page_height, p.choice.turned);
  const plan::draw::DrawSize size = plan::draw::drawing_extent(seam_page_plan_drawing(p.drawing));
  EXPECT_LE(size.width, p.page.drawing_width + 1);
  EXPECT_LE(size.height, p.page.drawing_height + 1);
  EXPECT_GT(p.choice.num, 0);
}

TEST(SeamPlanFit, PaintedPageReadsAndRenders) {
  // Comes first because the rest depends on the Poppler tools.
  PLYFOLD_NEED_POPPLER();
  job::Product berber;
  berber.name = "Berber";
  berber.roll = "12'";
  job::Job job = fixtures::job_with({berber});
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 15 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, true, {});
  auto made = PdfDocument::create();
  ASSERT_TRUE(made.has_value());
  PdfDocument doc = std::move(*made);
  const SeamPlanPageFacts facts{job, laid.whole, "Okafor, front hall", "2025-06-03", 2, 3};
  const auto page = draw_seam_plan_page(p, test::page_context(), doc, facts);
  ASSERT_TRUE(page.has_value()) << page.error();
  EXPECT_EQ(page->title, "Seam plan");
  const auto file = doc.finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("seam_plan.pdf", *file);
  // The dash sends the text to standard output, and -layout keeps words of one line together so
  // that the phrases below can be found whole.
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  const std::string pieces = pieces_count_text(laid.whole);
  // The page numbers come from the 2 and 3 in the facts, not from the file, which holds a single
  // page. That is why page 1 is rendered below.
  for (const std::string& want :
       {std::string("Seam plan, page 2"), std::string("Pieces"), pieces, std::string("Page 2 of 3"),
        std::string("Berber rooms"), std::string("Living")}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  EXPECT_TRUE(test::render_page(path, 1).has_value());
}

}  // namespace
}  // namespace plyfold::report::pdf
