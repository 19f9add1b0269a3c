/*
 * Checks the arithmetic between plan sixteenths and screen points: fitting a box to the canvas,
 * deciding when to fit again, pulling back a view that drifted away, and turning pointers and
 * tolerances into plan units. The tests work on plain PanZoom values, with no painter or window. A
 * fit leaves its scale both as a float and as an exact integer ratio, and records the area it was
 * made for, which later decides whether a resize fits again.
 */
#include "app/canvas/painters/view_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "extreme_values.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using extremes::i64_max;
using extremes::i64_min;
using extremes::nan;
// A fit leaves 1558 by 940 points of this for the plan, 42 less across and 60 less down.
const ui::Rect canvas{0, 0, 1600, 1000};

const plan::Plan& three_room_plan() {
  // Static, so the returned reference outlives the call and the tests share one editor; const
  // keeps them from changing it for each other.
  static const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  return editor.plan;
}

// Where a plan point lands, as a pair of doubles for comparing.
ScreenPoint at(const screen::PanZoom& view, std::int64_t x, std::int64_t y) {
  return plan_to_screen(view, canvas, {x, y});
}

TEST(ViewFit, AnEmptyPlanShowsTwentyFourBySixteenFeet) {
  const plan::Plan empty;
  const geom::PlanBox box = plan_fit_box(empty);
  EXPECT_EQ(box, empty_plan_box);
  screen::PanZoom view;
  ASSERT_TRUE(view_needs_fit(view, canvas));
  fit_plan_view(view, canvas, 0, box);
  // 1558 by 940 points for 4992 by 3456 sixteenths: the height is tighter.
  EXPECT_EQ(view.exact_ratio, (screen::ExactRatio{940, 3456}));
  // 940 / 3456 is about 0.272, against 1558 / 4992, about 0.312, for the width; the smaller scale
  // is the one that shows the whole box.
  EXPECT_FLOAT_EQ(view.scale, 940.0f / 3456.0f);
  EXPECT_TRUE(view.fitted);
  EXPECT_EQ(view.fitted_area, (screen::FittedArea{0, 0, 1600, 1000}));
  EXPECT_FALSE(view.changed);
  EXPECT_FALSE(view_needs_fit(view, canvas));
  // Centred, a foot of margin all round.
  const ScreenPoint top_left = at(view, -192, -3264);
  const ScreenPoint bottom_right = at(view, 4800, 192);
  EXPECT_NEAR((top_left.x + bottom_right.x) / 2, 800, 1e-3);
  EXPECT_NEAR((top_left.y + bottom_right.y) / 2, 500, 1e-3);
  EXPECT_NEAR(bottom_right.y - top_left.y, 940, 1e-2);
}

TEST(ViewFit, ThreeRoomsFitTheirBoxGrownByAFoot) {
  const plan::Plan& plan = three_room_plan();
  const geom::PlanBox box = plan_fit_box(plan);
  for (const plan::PlanGroup& group : plan.groups) {
    EXPECT_LE(box.min_x, group.bounds.min_x);
    EXPECT_GE(box.max_y, group.bounds.max_y);
  }
  screen::PanZoom view;
  fit_plan_view(view, canvas, 100, box);
  // A foot is 192 sixteenths, so a foot of margin on both sides adds 384 to each dimension.
  const std::int64_t bw = box.max_x - box.min_x + 384, bh = box.max_y - box.min_y + 384;
  // Compares 1558 / bw with 840 / bh by cross-multiplying, which keeps the choice exact in
  // integers. The 840 is the usual 940 less the 100 points reserved, and a tie goes to the width.
  const bool by_width = 1558 * bh <= 840 * bw;
  const screen::ExactRatio want =
      by_width ? screen::ExactRatio{1558, bw} : screen::ExactRatio{840, bh};
  EXPECT_EQ(view.exact_ratio, want);
  const ScreenPoint a = at(view, box.min_x - 192, box.min_y - 192);
  const ScreenPoint b = at(view, box.max_x + 192, box.max_y + 192);
  EXPECT_NEAR((a.x + b.x) / 2, 800, 1e-2);
  EXPECT_NEAR((a.y + b.y) / 2, 450, 1e-2);  // raised by half the reserve
}

TEST(ViewFit, AResizeRefitsOnlyAViewLeftAlone) {
  screen::PanZoom view;
  fit_plan_view(view, canvas, 0, empty_plan_box);
  const ui::Rect wider{0, 0, 1700, 1000};
  // The fit was recorded for a width of 1600, so 1700 calls for a new one.
  EXPECT_TRUE(view_needs_fit(view, wider));
  EXPECT_FALSE(view_needs_fit(view, ui::Rect{50, 20, 1650, 1020}));  // moved, same size
  view.fitted_area.reset();                                          // what a pan or a zoom does
  // Without a recorded area the view counts as the user's own, and a resize leaves it alone as
  // long as fitted stays true.
  EXPECT_FALSE(view_needs_fit(view, wider));
  view.fitted = false;  // asked to fit
  EXPECT_TRUE(view_needs_fit(view, wider));
}

TEST(ViewFit, ADriftedViewIsBroughtBackWithinReach) {
  const plan::Plan& plan = three_room_plan();
  screen::PanZoom view;
  view.scale = 0.01f;
  view.offset = {-1e9f, 3e9f};  // the centre some 5e11 sixteenths away
  keep_plan_in_reach(view, canvas, plan);
  const PlanPosition centre = screen_to_plan(view, canvas, {800, 500});
  const geom::PlanBox box = plan_fit_box(plan);
  // The centre may lie as far out as the box's largest coordinate, taken without sign, plus
  // 7,680,000 sixteenths, which is 40,000 feet.
  const double reach = static_cast<double>(std::max({std::abs(box.min_x), std::abs(box.max_x),
                                                     std::abs(box.min_y), std::abs(box.max_y)})) +
                       7'680'000.0;
  // A large negative x offset leaves the centre far to the right and a large positive y offset far
  // above, hence +reach and -reach. The tolerance is relative because the offset is held in
  // floats.
  EXPECT_NEAR(centre.x, reach, reach * 1e-6);
  EXPECT_NEAR(centre.y, -reach, reach * 1e-6);

  const screen::PanZoom near = [] {
    screen::PanZoom v;
    v.scale = 0.5f;
    v.offset = {100, 200};
    return v;
  }();
  // This view's centre is at ((800 - 100) / 0.5, (500 - 200) / 0.5) = (1400, 600), well within
  // reach, so nothing in it may change.
  screen::PanZoom kept = near;
  keep_plan_in_reach(kept, canvas, plan);
  EXPECT_EQ(kept, near);
}

TEST(ViewFit, PointerInPlan) {
  struct Case {
    std::string_view name;
    ScreenPoint pointer;
    geom::PlanPoint want;
  };
  screen::PanZoom view;
  view.scale = 1;
  const Case cases[] = {
      {"beyond the range", {-1e30f, 1e30f}, {i64_min, i64_max}},
      {"NaN", {nan, nan}, {0, 0}},
      {"half a point past, away from zero", {102.5f, 47.5f}, {3, -3}},
      {"on a sixteenth", {104, 50}, {4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas starts at (100, 50), so 102.5 lies 2.5 in and gives 3, and 47.5 lies at -2.5 and
    // gives -3. Rounding halves to even would give 2 and -2.
    EXPECT_EQ(pointer_in_plan(view, ui::Rect{100, 50, 900, 650}, c.pointer), c.want);
  }
}

TEST(ViewFit, Tolerances) {
  struct Case {
    std::string_view name;
    screen::PanZoom view;
    bool alt;
    CanvasTolerances want;
  };
  screen::PanZoom at_one;
  at_one.scale = 1;
  // A 40-foot room (7680) grown by a foot fits 1558 points across.
  screen::PanZoom fitted;
  fit_plan_view(fitted, canvas, 0, geom::PlanBox{0, -2000, 7680, 0});
  const float s = fitted.scale;
  const auto r = [](double v) { return static_cast<std::int64_t>(std::round(v)); };
  // Distances in points are divided by the scale, so they grow in plan units as the view zooms
  // out. At the fitted scale of about 0.193, 9 points become 47 sixteenths. The fifth and sixth
  // values have floors: 12 points come to 62 and the snap to 42, so 96 and 48 hold. Alt zeroes the
  // sixth alone.
  const Case cases[] = {
      {"at scale 1", at_one, false, {9, 8, 16, 24, 96, 48, 8}},
      {"at scale 1 with Alt", at_one, true, {9, 8, 16, 24, 96, 0, 8}},
      {"a 40-foot room fitted",
       fitted,
       false,
       {r(9 / s), r(8 / s), r(16 / s), r(24 / s), std::max<std::int64_t>(96, r(12 / s)),
        std::max<std::int64_t>(48, (8 * 8064 + 1557) / 1558), r(8 / s)}},
  };
  EXPECT_EQ(fitted.exact_ratio, (screen::ExactRatio{1558, 8064}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canvas_tolerances(c.view, c.alt), c.want);
  }
}

TEST(ViewFit, EdgeSnapTolerance) {
  // Eight points at the given ratio, rounded up and never under 48: a ratio of 1 to 1 gives 8 and
  // so 48, 1 to 16 gives 128.
  EXPECT_EQ(edge_snap_tolerance(1, 1), 48);
  EXPECT_EQ(edge_snap_tolerance(1, 16), 128);
  EXPECT_EQ(edge_snap_tolerance(3, 100), 267);  // 800 / 3 rounded up
  EXPECT_EQ(edge_snap_tolerance(0, -5), 48);    // each counts as at least 1
  // Eight times this denominator does not fit in 64 bits, so the result has to stop at the maximum
  // instead of wrapping.
  EXPECT_EQ(edge_snap_tolerance(1, i64_max), i64_max);
  // Off the fit, the scale in 65,536ths.
  screen::PanZoom view;
  view.scale = 0.125f;
  EXPECT_EQ(drawing_ratio(view), (screen::ExactRatio{8192, 65536}));
  view.scale = 0;
  // A scale of zero still gives a numerator of 1, so the ratio can be divided by.
  EXPECT_EQ(drawing_ratio(view), (screen::ExactRatio{1, 65536}));
}

}  // namespace
}  // namespace plyfold::app::canvas
