/*
 * Tests how the by-wall drawing is kept in view, painted and clicked, with no window: clicks go
 * through a recording host, and painting leaves shapes in a recording painter to be searched. Two
 * frames meet here. Corners are held in the snap frame, measured from the plan's centre with y up,
 * while clicks on the pane and the screen itself have y down. Expected places are therefore
 * converted through the plan's centre and the screen's current view.
 */
#include "app/canvas/by_wall_pane.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/recording_host.hpp"
#include "plan/snap_set.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::by_wall_fixtures::drawing_screen;
using geom::PlanPoint;
using plan::PlanVector;

const ui::Rect canvas_rect{0, 0, 1000, 800};

// Starts at a snap-frame point and adds one wall per step, so n steps leave n + 1 corners. Steps
// are relative to the last corner and have y down: from {1000, 0} a step of {0, 1000} ends at
// {1000, -1000}. A refused start is recorded as a failure but does not stop the helper.
screen::JobScreen drawn(PlanPoint start, std::vector<PlanVector> steps) {
  screen::JobScreen screen = drawing_screen();
  commands::RecordingHost host;
  EXPECT_TRUE(commands::by_wall_start_at(screen, start));
  for (const PlanVector& s : steps) commands::by_wall_click(screen, host, s);
  screen.canvas_rect = canvas_rect;
  return screen;
}

// Uses the view as it stands at the call, so ask after the view has been moved, not before.
ScreenPoint corner_on_screen(const screen::JobScreen& screen, PlanPoint p) {
  return plan_to_screen(screen.view, screen.canvas_rect,
                        plan::from_snap_frame(screen.editor->plan.centre, p));
}

// No points give 0. In a point, x weighs 31 and y weighs 1, so {1, 2} adds 33. A negative x
// becomes a huge unsigned value and the sum wraps round: {-1, 0} ends at 31000093 - 31 = 31000062,
// where signed overflow would be undefined.
TEST(ByWallPane, TheViewHashWrapsOverCountAndPoints) {
  EXPECT_EQ(drawing_view_hash({}), 0u);
  const std::vector<PlanPoint> one{{1, 2}};
  EXPECT_EQ(drawing_view_hash(one), 31000093u + 31u + 2u);
  const std::vector<PlanPoint> negative{{-1, 0}};
  EXPECT_EQ(drawing_view_hash(negative), 31000093u + static_cast<std::uint64_t>(-31));
}

TEST(ByWallPane, ACornerOutsideTheViewPansItJustInside) {
  screen::JobScreen screen = drawn({-1000, 0}, {});
  // Set first, so that the pan has something to clear: a view moved this way no longer counts as
  // fitted.
  screen.view.fitted_area = screen::FittedArea{};
  // The start lies at x = 600, y = 800 on screen: below the canvas.
  keep_drawing_in_view(screen, canvas_rect);
  // The pan is the least that will do: x stays at 600, the scale stays at 1, and y goes to 48
  // points inside the bottom edge, 800 - 48 = 752.
  const ScreenPoint at = corner_on_screen(screen, {-1000, 0});
  EXPECT_FLOAT_EQ(at.x, 600);
  EXPECT_NEAR(at.y, 752, 1);
  EXPECT_EQ(screen.view.scale, 1);
  EXPECT_FALSE(screen.view.fitted_area);
  // An unchanged drawing leaves a view the user moved where it is.
  screen.view.offset = {-5000, -5000};
  keep_drawing_in_view(screen, canvas_rect);
  EXPECT_EQ(screen.view.offset, (screen::ViewOffset{-5000, -5000}));
}

TEST(ByWallPane, ADrawingLargerThanTheCanvasZoomsOutTo48PointsSpare) {
  screen::JobScreen screen = drawn({-1000, 0}, {{2000, 0}, {0, 1000}});
  screen.view.exact_ratio = screen::ExactRatio{1, 1};
  keep_drawing_in_view(screen, canvas_rect);
  // The canvas less 48 points on both sides is 904 by 704, and the drawing is 2000 by 1000. The
  // smaller ratio wins, 0.452 against 0.704, or the width would not fit.
  EXPECT_FLOAT_EQ(screen.view.scale, std::min(904.0f / 2000, 704.0f / 1000));
  EXPECT_FALSE(screen.view.exact_ratio);
  EXPECT_FALSE(screen.view.fitted_area);
  const ScreenPoint a = corner_on_screen(screen, {-1000, 0});
  const ScreenPoint b = corner_on_screen(screen, {1000, -1000});
  // The drawing is centred as well: at 0.452 it is 904 wide, from 48 to 952, and 452 high, from
  // 174 to 626. The 0.01 allows for float rounding.
  EXPECT_NEAR((a.x + b.x) / 2, 500, 0.01);
  EXPECT_NEAR((a.y + b.y) / 2, 400, 0.01);
  EXPECT_GE(std::min(a.x, b.x), 48 - 0.01);
}

// Every wall-length label's centre lies outside the room, whichever way
// round it is drawn.
TEST(ByWallPane, LengthLabelsStandOutsideEitherWayRound) {
  // Both trace a 960 by 480 rectangle with one side left open. The first goes right, down, left,
  // with the room on the right hand; the second goes down, right, up, with the room on the left. A
  // label always put on one hand would fail one of them.
  for (const std::vector<PlanVector>& steps :
       {std::vector<PlanVector>{{960, 0}, {0, 480}, {-960, 0}},
        std::vector<PlanVector>{{0, 480}, {960, 0}, {0, -480}}}) {
    screen::JobScreen screen = drawn({-1000, 2000}, steps);
    screen.view.offset = {0, 0};
    screen.view.scale = 0.25f;
    const ui::Theme theme;
    const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    const std::vector<PlanPoint>& corners = screen.by_wall->drawing->corners;
    // The corners' bounds on screen stand for the room, which works because it is a rectangle even
    // with a side open.
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    for (const PlanPoint& c : corners) {
      const ScreenPoint s = corner_on_screen(screen, c);
      lo_x = std::min(lo_x, s.x);
      hi_x = std::max(hi_x, s.x);
      lo_y = std::min(lo_y, s.y);
      hi_y = std::max(hi_y, s.y);
    }
    int labels = 0;
    for (const PaintedShape& shape : painter.shapes) {
      if (shape.kind != PaintedShape::Kind::text || shape.text.layout.sections[0].text == "start")
        continue;
      ++labels;
      // The painted point is the text's top left, so half its measured size is added to reach the
      // centre.
      const TextExtent e = painter.measure(shape.text.layout);
      const float cx = shape.points[0].x + e.width / 2;
      const float cy = shape.points[0].y + e.height / 2;
      // Strict on all four sides: a centre right on a wall's line still counts as outside.
      EXPECT_FALSE(cx > lo_x && cx < hi_x && cy > lo_y && cy < hi_y)
          << shape.text.layout.sections[0].text << " at " << cx << ", " << cy;
    }
    // One label per wall. Without this count the loop would pass with nothing painted at all.
    EXPECT_EQ(labels, 3);
  }
}

// Walls are picked out as the lines of width 4, in the order painted. fixing_wall counts from 0,
// so 1 is the second wall, and the first keeps the ink colour.
TEST(ByWallPane, TheWallBeingFixedIsInAccent) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}, {0, 480}});
  screen.by_wall->fixing_wall = 1;
  const ui::Theme theme;
  const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
  RecordingPainter painter;
  const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
  paint_by_wall_drawing(canvas, screen, nullptr);
  std::vector<ui::Color> walls;
  for (const PaintedShape& shape : painter.shapes)
    if (shape.kind == PaintedShape::Kind::line && shape.width == 4) walls.push_back(shape.color);
  EXPECT_EQ(walls, (std::vector<ui::Color>{colors.ink, colors.accent}));
}

// Two walls have three corners, and three remain: while a wall is being fixed, a click asks for
// the length and adds no corner.
TEST(ByWallPane, AClickWhileFixingAWallAsksForItsLength) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}, {0, 480}});
  screen.by_wall->fixing_wall = 0;
  commands::RecordingHost host;
  by_wall_pane_click(screen, host, {0, 0, 0});
  EXPECT_EQ(screen.by_wall->message, "Type the wall's new length, then Enter.");
  EXPECT_EQ(screen.by_wall->drawing->corners.size(), 3u);
}

TEST(ByWallPane, AClickEndsAStartOffACornerAndTheFirstClickStarts) {
  screen::JobScreen screen = drawing_screen();
  screen.by_wall->start_mode = {screen::ByWallStartMode::Kind::OffCorner, 0};
  commands::RecordingHost host;
  // The pane's click takes a plan point, so the snap-frame spot is converted first.
  const PlanPoint spot = plan::from_snap_frame(screen.editor->plan.centre, {-1000, 2000});
  by_wall_pane_click(screen, host, {spot.x, spot.y, 0});
  // One click does both jobs: it returns the start mode to Free and places the first corner, with
  // no wall yet.
  EXPECT_EQ(screen.by_wall->start_mode.kind, screen::ByWallStartMode::Kind::Free);
  ASSERT_TRUE(screen.by_wall->drawing);
  EXPECT_EQ(screen.by_wall->drawing->corners.size(), 1u);
}

TEST(ByWallPane, ThePointerIsNoneOffTheCanvasOrCovered) {
  screen::JobScreen screen = drawing_screen();
  screen.canvas_rect = canvas_rect;
  // The first flag says the canvas is covered, the second that the pointer is square.
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{100, 100}, false, true);
  ASSERT_TRUE(screen.by_wall->pointer);
  EXPECT_TRUE(screen.by_wall->pointer->square);
  // In this view screen and plan points coincide, so {100, 100} is the same in both, but the
  // pointer is held in the snap frame.
  EXPECT_EQ(screen.by_wall->pointer->at,
            plan::to_snap_frame(screen.editor->plan.centre, {100, 100}));
  // The same spot, now covered: the pointer set above must be taken away, not left at its last
  // place.
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{100, 100}, true, false);
  EXPECT_FALSE(screen.by_wall->pointer);
  // x = 1100 is past the right edge at 1000. No pointer is held before this call, so it shows that
  // a spot off the canvas doesn't set one.
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{1100, 100}, false, false);
  EXPECT_FALSE(screen.by_wall->pointer);
}

}  // namespace
}  // namespace plyfold::app::canvas
