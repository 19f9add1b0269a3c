/*
 * Checks the ground that canvas painting stands on: the mapping between plan and screen, the
 * distance along a wall, and the tests that decide whether a label or line has room. These are
 * functions of their arguments and run through tables whose names appear in a failure. The last
 * test goes through a real ImGui frame and reads the vertices back by colour, to show that the
 * drawing calls reach the window's list.
 */
#include "app/canvas/painters/canvas_painter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "extreme_values.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using extremes::i64_max;
using extremes::i64_min;
using extremes::nan;

screen::PanZoom view_of(float scale, float ox, float oy) {
  screen::PanZoom view;
  view.scale = scale;
  view.offset = {ox, oy};
  return view;
}

TEST(CanvasPainter, PlanToScreen) {
  struct Case {
    std::string_view name;
    screen::PanZoom view;
    ui::Rect rect;
    geom::PlanPoint plan;
    ScreenPoint want;
  };
  // The canvas does not start at the screen's origin, so a mapping that forgot its left and top
  // would fail. The plan's origin lands on 100 + 30 = 130 and 50 + 40 = 90.
  const ui::Rect canvas{100, 50, 900, 650};
  const Case cases[] = {
      {"the origin lands on the corner plus the offset",
       view_of(2, 30, 40),
       canvas,
       {0, 0},
       {130, 90}},
      {"x runs right", view_of(2, 30, 40), canvas, {192, 0}, {130 + 384, 90}},
      {"y runs down, never mirrored", view_of(2, 30, 40), canvas, {0, 192}, {130, 90 + 384}},
      {"half scale", view_of(0.5f, 10, 20), canvas, {16, -32}, {118, 54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan_to_screen(c.view, c.rect, c.plan), c.want);
    // Compared exactly: the scales 2 and 0.5 are powers of two and the numbers are small, so the
    // way back loses nothing in float.
    const PlanPosition back = screen_to_plan(c.view, c.rect, c.want);
    EXPECT_EQ(back, (PlanPosition{static_cast<float>(c.plan.x), static_cast<float>(c.plan.y)}));
  }
}

TEST(CanvasPainter, PaintersBorrowOneMapping) {
  RecordingPainter painter;
  const ui::Theme& theme = ui::test::built_in_theme();
  const CanvasPainter canvas{view_of(0.5f, 10, 20), painter, theme, theme.light,
                             ui::Rect{100, 50, 900, 650}};
  // A size is scaled but not moved, 48 × 0.5 = 24, while the point also takes the offset and the
  // canvas corner, 16 × 0.5 + 10 + 100 = 118.
  canvas.painter.circle(plan_to_screen(canvas, {16, -32}), plan_size_on_screen(canvas, 48),
                        theme.light.ink, 1.5f);
  ASSERT_EQ(painter.shapes.size(), 1u);
  EXPECT_EQ(painter.shapes[0].points, (std::vector<ScreenPoint>{{118, 54}}));
  EXPECT_EQ(painter.shapes[0].radius, 24);
}

TEST(CanvasPainter, AlongWallOffset) {
  struct Case {
    std::string_view name;
    PlanPosition pointer;
    geom::PlanPoint a, b;
    std::int64_t want;
  };
  // The offset is the pointer's part along the line from A to B, counted from A and not held to
  // the wall, so it can be negative. On the slanted wall (30, 40) lies 50 along. Halves round away
  // from zero, so -2.5 gives -3. A float outside the range of a 64-bit integer has no defined
  // conversion in C++, which is why the far cases expect the limits and NaN expects 0.
  const Case cases[] = {
      {"on A", {100, 200}, {100, 200}, {100, 1000}, 0},
      {"on B", {100, 1000}, {100, 200}, {100, 1000}, 800},
      {"before A", {90, 150}, {100, 200}, {100, 1000}, -50},
      {"off the wall, its foot counts", {400, 300}, {100, 200}, {100, 1000}, 100},
      {"a slanted wall", {30, 40}, {0, 0}, {300, 400}, 50},
      {"half away from zero", {-2.5f, 0}, {0, 0}, {16, 0}, -3},
      {"a wall of no length divides by no zero", {1e-7f, 0}, {0, 0}, {0, 0}, 0},
      {"NaN", {nan, 0}, {0, 0}, {16, 0}, 0},
      {"beyond the range", {1e30f, 0}, {0, 0}, {16, 0}, i64_max},
      {"beyond the range below", {-1e30f, 0}, {0, 0}, {16, 0}, i64_min},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(along_wall_offset(c.pointer, c.a, c.b), c.want);
  }
}

TEST(CanvasPainter, BoxInsideOutline) {
  const std::vector<ScreenPoint> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  struct Case {
    std::string_view name;
    ui::Rect box;
    float margin;
    std::vector<ScreenPoint> outline;
    bool want;
  };
  // The clearance wants the box well within the outline, while the tolerance lets it stick out by
  // 1.5 points but not by 3. Fewer than three points enclose no area, so the answer is false even
  // with a margin of -50. In the L-shaped outline the lower left quarter is cut away: the box at
  // 60 is in the room, the one at 10 is in the cut.
  const Case cases[] = {
      {"well inside", {20, 20, 80, 80}, outline_clearance, square, true},
      {"past 6 points clear", {7, 7, 93, 93}, outline_clearance, square, true},
      {"touching the outline", {0, 20, 50, 60}, outline_clearance, square, false},
      {"within 2 points outside", {-1.5f, 20, 101.5f, 60}, outline_tolerance, square, true},
      {"3 points outside", {-3, 20, 50, 60}, outline_tolerance, square, false},
      {"two points hold nothing", {20, 20, 30, 30}, -50, {{0, 0}, {100, 100}}, false},
      {"no points hold nothing", {20, 20, 30, 30}, 0, {}, false},
      {"a notch by the even-odd rule",
       {60, 60, 70, 70},
       0,
       {{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 50}, {0, 50}},
       true},
      {"in the notch",
       {10, 60, 20, 70},
       0,
       {{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 50}, {0, 50}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box_inside_outline(c.box, c.margin, c.outline), c.want);
  }
}

TEST(CanvasPainter, BoxClearOfPoints) {
  const ui::Rect box{100, 100, 160, 120};
  struct Case {
    std::string_view name;
    ScreenPoint anchor;
    std::vector<ScreenPoint> points;
    PointClearance clearance;
    bool want;
  };
  // With the fixed clearance a point has to be 8 points from the box: 168 - 160 = 8 passes and 7
  // does not. Points at the anchor, or 3 points from it, are passed over, or a label could never
  // stand near its own anchor. With past_anchor the anchor's own distance counts: it is 10 above
  // the box, and a point passes at 16 but not at 15.
  const Case cases[] = {
      {"no points", {0, 0}, {}, PointClearance::fixed, true},
      {"the anchor itself never blocks",
       {130, 110},
       {{130, 110}, {133, 110}},
       PointClearance::fixed,
       true},
      {"a point inside", {0, 0}, {{130, 110}}, PointClearance::fixed, false},
      {"8 points off", {0, 0}, {{168, 110}}, PointClearance::fixed, true},
      {"7 points off", {0, 0}, {{167, 110}}, PointClearance::fixed, false},
      {"past the anchor: the anchor 10 off, a point 16 off",
       {130, 90},
       {{176, 110}},
       PointClearance::past_anchor,
       true},
      {"past the anchor: a point 15 off",
       {130, 90},
       {{175, 110}},
       PointClearance::past_anchor,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box_clear_of_points(box, c.anchor, c.points, c.clearance), c.want);
  }
}

TEST(CanvasPainter, SegmentClearOfBoxes) {
  const std::vector<ui::Rect> boxes{{100, 100, 160, 120}};
  struct Case {
    std::string_view name;
    ScreenPoint from, to;
    bool want;
  };
  // A line may reach a little way into a box. The cases fit a segment shortened by 2 points at
  // each end: 1.5 points inside vanish and 3 do not, and a piece 4 points long inside the box
  // shrinks to nothing while one of 5 still blocks. Running along the edge counts as touching the
  // box.
  const Case cases[] = {
      {"through the box", {50, 110}, {200, 110}, false},
      {"ending 1.5 inside", {50, 110}, {101.5f, 110}, true},
      {"ending 3 inside", {50, 110}, {103, 110}, false},
      {"beside it", {50, 130}, {200, 130}, true},
      {"along its edge, closed", {50, 120}, {200, 120}, false},
      {"upright through it", {130, 50}, {130, 200}, false},
      {"4 points inside it", {120, 110}, {124, 110}, true},
      {"5 points inside it", {120, 110}, {125, 110}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(segment_clear_of_boxes(c.from, c.to, boxes), c.want);
  }
}

TEST(DrawListPainter, ShapesLandInTheWindowsList) {
  ui::test::UiHarness ui;
  const ui::Color ink = ui::opaque(10, 120, 200);
  // A colour of its own, because the vertices are found by colour and the circle's bounds must not
  // mix with those of the lines.
  const ui::Color ring = ui::opaque(200, 20, 30);
  ui.frame([&](ui::FrameContext&) {
    // The painter draws into the current window's list, so it has to be made and used inside the
    // frame.
    DrawListPainter painter(*ImGui::GetWindowDrawList());
    painter.clip({100, 100, 400, 400});
    painter.line({120, 150}, {180, 150}, ink, 2);
    const ScreenPoint corners[] = {{200, 200}, {300, 200}, {300, 300}};
    painter.polyline(corners, true, ink, 2);
    painter.circle({250, 350}, 20, ring, 1);
    // A circle of no radius must leave nothing. It has the lines' colour, so if it were drawn at y
    // 350 the lines' bottom checked below would no longer be near 302.
    painter.circle({250, 350}, 0, ink, 1);
  });
  const auto lines = ui::test::vertices_of_color(ui::im_color(ink));
  ASSERT_TRUE(lines);
  EXPECT_NEAR(lines->left, 120, 2.5);
  // The outline is closed and 2 wide, so it reaches about a point past its corner at 300; the
  // tolerance leaves room for the soft edge.
  EXPECT_NEAR(lines->right, 302, 3);
  EXPECT_NEAR(lines->bottom, 302, 3);
  const auto circle = ui::test::vertices_of_color(ui::im_color(ring));
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->left, 230, 2.5);
  EXPECT_NEAR(circle->bottom, 370, 2.5);
}

}  // namespace
}  // namespace plyfold::app::canvas
