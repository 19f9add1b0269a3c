#include "report/pdf/seam_plan_fit.hpp"

#include <gtest/gtest.h>

#include "layout/rolls.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/pdf_fixtures.hpp"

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
  EXPECT_EQ(p.drawing.labels.size(), laid.whole.rooms[0].pieces.size());
  EXPECT_EQ(p.notes, seam_plan_notes(job, plan, laid.whole, true));
  EXPECT_EQ(p.key, seam_plan_key(laid.whole, plan, test::page_context().paper.theme.legend));
  // What is drawn orders what the job orders.
  EXPECT_EQ(p.layout.length, laid.whole.length);
  EXPECT_EQ(p.layout.cuts.size(), laid.whole.cuts.size());
  // The drawing sits inside its area.
  EXPECT_GT(p.offset.x, p.page.drawing_x - 1);
  EXPECT_GT(p.offset.y, p.page.drawing_y - 1);
  EXPECT_EQ(p.page.page_width > p.page.page_height, p.choice.turned);
  const plan::draw::DrawSize size = plan::draw::drawing_extent(seam_page_plan_drawing(p.drawing));
  EXPECT_LE(size.width, p.page.drawing_width + 1);
  EXPECT_LE(size.height, p.page.drawing_height + 1);
  EXPECT_GT(p.choice.num, 0);
}

}  // namespace
}  // namespace plyfold::report::pdf
