#include "app/canvas/scene/view_fit_refine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "canvas_harness.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/composed/opening_symbols.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "tests/data/solve_fixtures.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"
#include "tests/plan/draw/basics/room_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::test::FixedMetricPainter;

// One plain 16 by 12 feet room: no number, no window, no door.
plan::Plan bare_room_plan() {
  plan::Plan plan;
  plan.wall_thickness = 72;
  plan::PlanGroup group;
  group.rooms.push_back(
      plan::draw::test::room_with_walls(plan::draw::test::origin_rect(3072, 2304)));
  group.bounds = {0, 0, 3072, 2304};
  plan.groups.push_back(std::move(group));
  return plan;
}

// Two measured sections of three rooms in a row, solved: measured numbers
// round the outer walls.
plan::PlanEditor measured_editor() {
  return plan::editor_fixtures::open_editor(
      plan::recompute_fixtures::job_of({plan::recompute_fixtures::row_section("S1", "A"),
                                        plan::recompute_fixtures::row_section("S2", "B")}));
}

// An exterior door on the bottom wall of the bare room, its note at the
// door's middle.
plan::PlanDoor outside_door(units::Length from) {
  plan::PlanDoor door;
  door.kind = job::DoorKind::door;
  door.width = 576;
  door.span = plan::PointPair{{from, 2304}, {from + 576, 2304}};
  door.wall_start = {0, 2304};
  door.wall_end = {3072, 2304};
  door.normal = {0, -1024};
  door.exterior = job::Threshold{};
  return door;
}

plan::PlacedSpan window_on_top(units::Length from) {
  plan::PlacedSpan window;
  window.start = {from, 0};
  window.end = {from + 576, 0};
  window.width = 576;
  window.wall_start = {0, 0};
  window.wall_end = {3072, 0};
  window.inward = {0, 1024};
  return window;
}

const ui::Rect fit_area{0, 0, 1200, 800};

TEST(ViewFitRefine, APlanWithoutLabelsRestsOnItsRoomsAlone) {
  const FixedMetricPainter painter;
  const plan::Plan plan = bare_room_plan();
  const plan::draw::DrawContext context{painter, 1, 1, plan::draw::plan_canvas_options};
  EXPECT_TRUE(plan::draw::opening_label_boxes(plan, context).empty());
  const FitRefinement fit = refine_view_fit(plan, false, painter, fit_area, 0);
  // The walls lie within the foot of margin: the box is the grown rooms',
  // fitted into the fit size less the labels' 24 points; no round runs.
  const geom::PlanBox grown = grown_fit_box(plan_fit_box(plan));
  const FitSize size = fit_size(fit_area, 0);
  EXPECT_EQ(fit.box, grown);
  EXPECT_EQ(fit.ratio, box_fit_ratio(size.width - 24, size.height - 24, grown));
  EXPECT_EQ(fit.pictures, 2u);  // the second pass found the scale holding
}

TEST(ViewFitRefine, ACanvasTooSmallToShrinkKeepsTheTrialScaleAfterOnePass) {
  const FixedMetricPainter painter;
  const plan::Plan plan = bare_room_plan();
  const ui::Rect tiny{0, 0, 30, 40};
  const FitRefinement fit = refine_view_fit(plan, false, painter, tiny, 0);
  const geom::PlanBox grown = grown_fit_box(plan_fit_box(plan));
  EXPECT_EQ(fit.ratio, box_fit_ratio(1, 1, grown));
  EXPECT_EQ(fit.pictures, 1u);
}

TEST(ViewFitRefine, MeasuredNumbersWidenTheFitOnlyWithTheCarpetViewOff) {
  const FixedMetricPainter painter;
  const plan::PlanEditor editor = measured_editor();
  const screen::ExactRatio trial{1, 16};
  const FitTrial numbers = fit_trial_boxes(editor.plan, false, painter, trial);
  const FitTrial carpet = fit_trial_boxes(editor.plan, true, painter, trial);
  EXPECT_FALSE(numbers.marks.empty());
  ASSERT_TRUE(numbers.extent);
  EXPECT_EQ(numbers.extent, carpet.extent);
  // The fit with the numbers is no larger than the one without.
  const FitRefinement off = refine_view_fit(editor.plan, false, painter, fit_area, 0);
  const FitRefinement on = refine_view_fit(editor.plan, true, painter, fit_area, 0);
  EXPECT_LE(base::i128{off.ratio.numerator} * on.ratio.denominator,
            base::i128{on.ratio.numerator} * off.ratio.denominator);
}

TEST(ViewFitRefine, ANumberLeftAtItsOwnSpotDoesNotCount) {
  plan::draw::PlacedMarks placed;
  plan::draw::PlacedPlanMark beside;
  beside.centre = {100, 100};
  beside.half_width = 10;
  beside.half_height = 5;
  plan::draw::PlacedPlanMark own_spot = beside;
  own_spot.centre = {9000, 9000};
  own_spot.set_at_fallback = true;
  plan::draw::PlacedZeroMark zero;
  zero.label.centre = {-50, 0};
  zero.label.half_width = 4;
  zero.label.half_height = 6;
  plan::draw::PlacedZeroMark zero_own_spot = zero;
  zero_own_spot.label.centre = {-9000, 0};
  zero_own_spot.set_at_fallback = true;
  placed.plan_marks = {beside, own_spot};
  placed.zero_marks = {zero_own_spot, zero};
  EXPECT_EQ(trial_mark_boxes(placed),
            (std::vector<geom::PlanBox>{{90, 95, 110, 105}, {-54, -6, -46, 6}}));
}

TEST(ViewFitRefine, ADoorNoteCountsWhereItFirstStands) {
  const FixedMetricPainter painter;
  plan::Plan plan = bare_room_plan();
  // Two doors side by side: on the canvas's picture the second note slides
  // off the first; for the fit both stand at their own door.
  plan.groups[0].rooms[0].doors = {outside_door(1000), outside_door(1000)};
  const plan::draw::DrawContext context{painter, 1, 4, plan::draw::plan_canvas_options};
  const std::vector<geom::PlanBox> boxes = plan::draw::opening_label_boxes(plan, context);
  ASSERT_FALSE(boxes.empty());
  ASSERT_EQ(boxes.size() % 2, 0u);
  const std::size_t half = boxes.size() / 2;
  for (std::size_t i = 0; i < half; ++i) EXPECT_EQ(boxes[i], boxes[half + i]) << i;
}

TEST(ViewFitRefine, AtASmallerScaleEveryLabelBoxIsLarger) {
  const FixedMetricPainter painter;
  plan::Plan plan = bare_room_plan();
  plan.groups[0].rooms[0].windows = {window_on_top(800)};
  plan.groups[0].rooms[0].doors = {outside_door(1800)};
  const auto boxes_at = [&](std::int64_t a, std::int64_t b) {
    return plan::draw::opening_label_boxes(
        plan, plan::draw::DrawContext{painter, a, b, plan::draw::plan_canvas_options});
  };
  const std::vector<geom::PlanBox> near = boxes_at(1, 2);
  const std::vector<geom::PlanBox> far = boxes_at(1, 8);
  ASSERT_FALSE(near.empty());
  ASSERT_EQ(near.size(), far.size());
  for (std::size_t i = 0; i < near.size(); ++i) {
    EXPECT_GT(far[i].max_x - far[i].min_x, near[i].max_x - near[i].min_x) << i;
    EXPECT_GT(far[i].max_y - far[i].min_y, near[i].max_y - near[i].min_y) << i;
  }
  // And the labels widen the fit: a fitted view draws the plan smaller.
  const FitRefinement bare = refine_view_fit(bare_room_plan(), false, painter, fit_area, 0);
  const FitRefinement labelled = refine_view_fit(plan, false, painter, fit_area, 0);
  EXPECT_LT(base::i128{labelled.ratio.numerator} * bare.ratio.denominator,
            base::i128{bare.ratio.numerator} * labelled.ratio.denominator);
  EXPECT_GT(labelled.pictures, 2u);
}

// With the screen's fonts: sixty measured rooms drawn small, their numbers
// reaching past the foot of margin; once fitted, every number the canvas
// places lies inside the canvas.
TEST(ViewFitRefine, AfterTheFitEveryPlacedNumberIsInsideTheCanvas) {
  CanvasHarness h(plan::editor_fixtures::open_editor(test_data::many_rooms_job(60)));
  h.paint = true;
  h.screen.editor->job.layout = job::Layout{};
  h.screen.editor->job.layout->carpet = false;
  h.frame();
  EXPECT_FALSE(h.screen.view.changed);
  const plan::draw::PlacedMarks& placed = canvas_caches(h.screen).marks.all.placed;
  const ui::Rect& area = h.screen.canvas_rect;
  std::size_t counted = 0;
  for (const geom::PlanBox& box : trial_mark_boxes(placed)) {
    const ScreenPoint a = plan_to_screen(h.screen.view, area, {box.min_x, box.min_y});
    const ScreenPoint b = plan_to_screen(h.screen.view, area, {box.max_x, box.max_y});
    EXPECT_GE(a.x, area.left);
    EXPECT_GE(a.y, area.top);
    EXPECT_LE(b.x, area.right);
    EXPECT_LE(b.y, area.bottom);
    ++counted;
  }
  EXPECT_GT(counted, 4u);
}

}  // namespace
}  // namespace plyfold::app::canvas
