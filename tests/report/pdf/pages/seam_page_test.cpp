#include "report/pdf/pages/seam_page.hpp"

#include <gtest/gtest.h>

#include <array>

#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/figures/finish.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/pages/seam_plan_prep.hpp"
#include "report/seams.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

using fixtures::rect;

// A 12' x 10' room laid in two pieces with a seam at 7'6".
struct OneSeamJob {
  plan::Plan plan = fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  layout::CarpetLayout layout;
  OneSeamJob() {
    layout::LaidPiece a = fixtures::piece("1.1", 7 * ft + 96, 12 * ft);
    a.shape = rect(0, 0, 12 * ft, 7 * ft + 96);
    a.spot = geom::PlanPoint{6 * ft, 3 * ft + 48};
    layout::LaidPiece b = fixtures::piece("1.2", 2 * ft + 96, 12 * ft);
    b.shape = rect(0, 7 * ft + 96, 12 * ft, 10 * ft);
    b.spot = geom::PlanPoint{6 * ft, 8 * ft + 72};
    layout::LaidRoom room = fixtures::laid_room("r", "Living", {a, b});
    room.room_ref = plan::RoomRef{0, 0};
    room.seams = {layout::SeamLine{0, 7 * ft + 96, 12 * ft, 7 * ft + 96}};
    layout.rooms = {room};
  }
};

TEST(SeamPage, DrawsPiecesSeamsAndLabelsOverThePlan) {
  const OneSeamJob job;
  const SeamPlanDrawing d = seam_plan_page(job.plan, job.layout, test::paper_context(), 1, 4, {});
  EXPECT_EQ(d.labels.size(), 2u);
  EXPECT_TRUE(d.unplaced.empty());
  ASSERT_EQ(d.seam_lines.size(), 1u);
  EXPECT_EQ(d.seam_lines[0], (SeamSegment{{0, 7 * ft + 96}, {12 * ft, 7 * ft + 96}}));
  EXPECT_EQ(d.piece_fills.size(), 2u);
  EXPECT_NE(d.piece_fills[0].shade, d.piece_fills[1].shade);
  EXPECT_EQ(d.lay_arrows.size(), 1u);
  EXPECT_FALSE(d.plan.items.empty());
  const plan::draw::PlanDrawing whole = seam_page_plan_drawing(d);
  EXPECT_EQ(whole.items.size(), d.plan.items.size() + d.items.size());
}

// Without furniture nothing of the plan is laid out again: apart from its
// lines (cut under the seams drawing's texts) the page keeps the plan's
// items as drawn for it, thinned and settled, in their order; and with no
// wall line through a text, no text is masked.
TEST(SeamPage, PlanWithoutFurnitureKeepsItsItems) {
  const OneSeamJob job;
  PaperContext& paper = test::paper_context();
  const SeamPlanDrawing d = seam_plan_page(job.plan, job.layout, paper, 1, 4, {});
  const PaperPlanPainter painter(paper);
  plan::draw::PlanDrawing base =
      plan::draw::draw_plan(job.plan, false, painter, 1, 4, plan::draw::seam_plan_page_options);
  base.items = keep_listed_marks(base.items, job.plan, {});
  plan::draw::paint_joists(base, job.plan, painter);
  plan::draw::finish_draw_list(base.items, plan::draw::DrawScale{1, 4});
  const auto not_lines = [](const plan::draw::DrawList& list) {
    plan::draw::DrawList out;
    for (const plan::draw::PlanDrawItem& item : list) {
      if (!std::holds_alternative<plan::draw::LineItem>(item)) out.push_back(item);
    }
    return out;
  };
  EXPECT_FALSE(not_lines(base.items).empty());
  EXPECT_EQ(not_lines(d.plan.items), not_lines(base.items));
  EXPECT_TRUE(d.text_masks.empty());
}

TEST(SeamPage, CacheDrawsEachVariantAndScaleOnce) {
  const OneSeamJob job;
  const std::array<SeamPageSource, 3> sources{SeamPageSource{job.plan, job.layout},
                                              SeamPageSource{job.plan, job.layout},
                                              SeamPageSource{job.plan, job.layout}};
  // Variants 0 and 2 share a key: the same drawing.
  SeamDrawingCache cache({0, 1, 0});
  PaperContext& paper = test::paper_context();
  const plan::draw::DrawSize big =
      seam_drawing_size_cached(cache, 0, 1, 4, 1'000'000, 1'000'000, sources, paper, {});
  EXPECT_EQ(seam_drawing_size_cached(cache, 2, 1, 4, 1'000'000, 1'000'000, sources, paper, {}),
            big);
  EXPECT_EQ(cache.drawings_made(), 1u);
  // Too big for the space asked: its size is kept, not its drawing.
  const plan::draw::DrawSize small =
      seam_drawing_size_cached(cache, 1, 1, 4, 1, 1, sources, paper, {});
  EXPECT_EQ(small, big);
  EXPECT_EQ(cache.drawings_made(), 2u);
  EXPECT_EQ(cache.take(1, 1, 4), std::nullopt);
  EXPECT_TRUE(cache.take(0, 1, 4).has_value());
  EXPECT_EQ(cache.take(2, 1, 4), std::nullopt);
  EXPECT_EQ(cache.take(0, 1, 8), std::nullopt);
  // A later pass of the scale search names its variants by the keys of the
  // sources they draw: what an earlier pass drew is not drawn again.
  cache.rekey({1, 0, 0});
  EXPECT_EQ(seam_drawing_size_cached(cache, 2, 1, 4, 1'000'000, 1'000'000, sources, paper, {}),
            big);
  EXPECT_EQ(cache.drawings_made(), 2u);
  seam_drawing_size_cached(cache, 1, 1, 8, 1'000'000, 1'000'000, sources, paper, {});
  EXPECT_EQ(cache.drawings_made(), 3u);
  // Looking at a kept drawing leaves it there; taking it does not.
  ASSERT_NE(cache.find(2, 1, 8), nullptr);
  EXPECT_EQ(cache.find(2, 1, 8), cache.find(1, 1, 8));
  EXPECT_EQ(cache.find(0, 1, 4), nullptr);
  EXPECT_TRUE(cache.take(1, 1, 8).has_value());
  EXPECT_EQ(cache.find(2, 1, 8), nullptr);
}

// The seams drawing measured by the paper's own painter: a 12' x 10' room
// with one seam at 7'6", in two pieces, both labels inside their piece.
TEST(SeamPage, SeamsDrawingWithThePaperMeasurer) {
  using fixtures::ft;
  const auto rect = [](units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
    return geom::Shape{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}};
  };
  const auto cut_at = [&](std::string name, units::Length x0, units::Length y0, units::Length x1,
                          units::Length y1) {
    return SeamCutView{std::move(name),
                       rect(x0, y0, x1, y1),
                       geom::PlanPoint{(x0 + x1) / 2, (y0 + y1) / 2},
                       x1 - x0,
                       y1 - y0,
                       "W x L"};
  };
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  SeamInputs inputs;
  SeamRoomView room;
  room.present = true;
  room.name = "Living";
  room.cuts = {cut_at("1.1", 0, 0, 12 * ft, 7 * ft + 96),
               cut_at("1.2", 0, 7 * ft + 96, 12 * ft, 10 * ft)};
  room.seams = {layout::SeamLine{0, 7 * ft + 96, 12 * ft, 7 * ft + 96}};
  inputs.rooms = {room};
  const PaperPlanPainter paper(test::paper_context());
  const SeamDrawParams real{paper, 1, 4, paper_seam_sizes};
  const SeamDrawing d = draw_seams(plan, inputs, real, {}, {});
  ASSERT_EQ(d.labels.size(), 2u);
  EXPECT_TRUE(d.unplaced.empty());
  for (const PieceLabel& l : d.labels) {
    EXPECT_TRUE(box_inside_shape(l.box, l.shape));
  }
}

// A flight laid in two parts meets at a step line, where the carpet is
// tacked: the parts are never seamed. The page shades the two parts apart
// but draws and measures no seam there, as the job's count of seams says.
TEST(SeamPage, AFlightsTwoPartsMeetWithoutASeam) {
  plan::Plan plan = fixtures::plan_of({fixtures::rect_room("ST1", "ST1", 0, 0, 3 * ft, 22 * ft)});
  layout::LaidPiece top = fixtures::piece("2.1", 3 * ft, 7 * ft);
  top.shape = rect(0, 0, 3 * ft, 7 * ft);
  top.spot = geom::PlanPoint{ft + 96, 3 * ft + 96};
  layout::LaidPiece rest = fixtures::piece("2.2", 3 * ft, 15 * ft);
  rest.shape = rect(0, 7 * ft, 3 * ft, 22 * ft);
  rest.spot = geom::PlanPoint{ft + 96, 14 * ft + 96};
  layout::LaidRoom flight = fixtures::laid_stairs("ST1", "ST1", {top, rest}, 13);
  flight.room_ref = plan::RoomRef{0, 0};
  flight.lay = layout::lay_along_y;
  flight.seams = {layout::SeamLine{0, 7 * ft, 3 * ft, 7 * ft}};
  layout::CarpetLayout laid;
  laid.rooms = {flight};
  ASSERT_EQ(layout::seam_count(laid), 0u);
  const SeamPlanDrawing d = seam_plan_page(plan, laid, test::paper_context(), 1, 4, {});
  EXPECT_TRUE(d.seam_lines.empty());
  EXPECT_TRUE(d.dimension_lines.empty());
  ASSERT_EQ(d.piece_fills.size(), 2u);
  EXPECT_NE(d.piece_fills[0].shade, d.piece_fills[1].shade);
  EXPECT_FALSE(layout_has_seam(laid));
  EXPECT_TRUE(seam_corner_boxes(seam_inputs_from_layout(laid)).empty());
}

}  // namespace
}  // namespace plyfold::report::pdf
