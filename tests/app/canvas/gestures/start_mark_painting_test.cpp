/*
 * Checks how the mark where a room's numbers start is painted, at rest and while it is dragged,
 * and the label that tells where it would land. StartCanvas holds a screen with one L-shaped room
 * and the targets; drag() sets the drag state, paint() paints into a recording painter and texts()
 * reads the labels back. The painter keeps earlier shapes, so a test clears them between steps.
 * The ticks, the label text and the anchor point are checked by direct calls with plain numbers.
 */
#include "app/canvas/gestures/start_mark_painting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/model/notes_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

// An L-shaped room whose box's upper right corner (2304, 0) is no corner
// of it; its start at corner 0, the numbers running right and down.
struct StartCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  screen::JobScreen screen;
  StartTargets targets;
  StartCanvas() {
    screen.editor = plan::editor_fixtures::open_editor();
    plan::PlanRoom room = plan::notes_fixtures::room_of("k", "Kitchen");
    room.outline = {{0, 0}, {1152, 0}, {1152, 960}, {2304, 960}, {2304, 1920}, {0, 1920}};
    // The fixture's editor is opened just to have one; its plan is replaced here by a plan with
    // the single L-shaped room. The start marks go in afterwards, since they belong to the new
    // plan's group.
    screen.editor->plan = plan::notes_fixtures::plan_of({room});
    screen.editor->plan.groups[0].start_marks = {
        plan::StartMarkRecord{{0, 0}, {1, 0}, {0, 1}, 0, 0}};
    screen.canvas_rect = {0, 0, 1200, 800};
    screen.view.scale = 0.25f;
    screen.view.offset = {100, 100};
    targets.room = {0, 0};
    targets.start = {0, 0};
    targets.mark = {0, 0};
    targets.box_corners = {plan::BoxCornerSpot{job::BoxCorner::upper_right, {2304, 0}}};
  }
  CanvasPainter canvas() { return {screen.view, painter, theme, colors, screen.canvas_rect}; }
  void paint() { paint_start_marks(screen, canvas(), targets, false); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    // Takes the first section of each painted text, which is enough for labels made of one
    // section.
    for (const PaintedShape& s : painter.of_kind(Kind::text))
      out.push_back(s.text.layout.sections.front().text);
    return out;
  }
  void drag(std::optional<std::size_t> under, bool corner) {
    screen::StartMarkDrag d;
    d.room = {0, 0};
    d.candidates = {{{0, 0}, 255}, {{2304, 0}, 2}};
    d.x = 500;
    d.y = 400;
    // What this number counts depends on the flag after it. With the flag true it is a corner of
    // the outline, so 2 is the room's third corner; with it false it is a place in the candidates
    // above, so 0 is the start the mark came from.
    d.under = under;
    d.under_is_corner = corner;
    screen.canvas_drag = d;
  }
};

TEST(BoxCornerTicks, TowardTheRowAndColumnCornersAtMostFortyPoints) {
  screen::PanZoom view;
  view.scale = 0.25f;
  const ui::Rect rect{0, 0, 800, 600};
  const std::vector<geom::PlanPoint> outline{{0, 0},      {1152, 0},    {1152, 960},
                                             {2304, 960}, {2304, 1920}, {0, 1920}};
  // Upper right (2304, 0): its row holds (1152, 0), 288 points off; its
  // column (2304, 960), 240 points down. Both ticks 7 to 40 points out.
  const auto ticks = box_corner_mark_ticks(view, rect, {2304, 0}, outline);
  // The row tick comes first and then the column tick. The mark is at 2304 × 0.25 = 576 across, so
  // the row tick runs left from 576 - 7 = 569 to 576 - 40 = 536.
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0], (std::pair<ScreenPoint, ScreenPoint>{{569, 0}, {536, 0}}));
  EXPECT_EQ(ticks[1], (std::pair<ScreenPoint, ScreenPoint>{{576, 7}, {576, 40}}));
  // A mark whose row holds no corner gets no row tick; a corner 7 points
  // away or closer none either.
  const std::vector<geom::PlanPoint> near{{0, 28}, {100, 28}, {100, 200}, {0, 200}};
  // The row y = 0 holds no corner. The column x = 100 has one at y 28, which is 28 × 0.25 = 7
  // points away and still too close.
  EXPECT_TRUE(box_corner_mark_ticks(view, rect, {100, 0}, near).empty());
  const std::vector<geom::PlanPoint> close{{0, 0}, {90, 0}, {90, 200}, {0, 200}};
  // The nearest corner in the row decides. (90, 0) is 2.5 points off and gives no tick, and (0, 0)
  // behind it, 25 points off, does not step in for it.
  const auto one = box_corner_mark_ticks(view, rect, {100, 0}, close);
  EXPECT_TRUE(one.empty());
}

TEST(StartDragLabel, Texts) {
  // The flag tells whether the number is a corner of the room's box or of its outline, so 2 reads
  // "Upper right of its box" with true and "Corner 3" with false.
  const StartMarkPlace own{false, 0};
  EXPECT_EQ(start_drag_label_text(std::nullopt, own), "Let go on a corner");
  EXPECT_EQ(start_drag_label_text(own, own), "The numbers count from here now");
  EXPECT_EQ(start_drag_label_text(StartMarkPlace{false, 2}, own),
            "Corner 3: let go to count from here");
  EXPECT_EQ(start_drag_label_text(StartMarkPlace{true, 2}, own),
            "Upper right of its box: let go to count from here");
}

TEST(StartMarks, DragOverFloorCornerAndBack) {
  StartCanvas c;
  c.drag(std::nullopt, false);
  c.paint();
  EXPECT_EQ(c.texts(), std::vector<std::string>{"Let go on a corner"});
  // The circle of radius 9 is the ring round the corner the mark would drop on, so over open floor
  // there must be none.
  for (const PaintedShape& s : c.painter.of_kind(Kind::circle)) EXPECT_NE(s.radius, 9);

  c.painter.shapes.clear();
  c.drag(2, true);
  c.paint();
  EXPECT_EQ(c.texts(), std::vector<std::string>{"Corner 3: let go to count from here"});
  bool ring = false;
  // Corner 2 is (1152, 960) in the plan; at a quarter scale and an offset of 100 it lands on (288
  // + 100, 240 + 100) = (388, 340).
  for (const PaintedShape& s : c.painter.of_kind(Kind::circle))
    ring = ring || (s.radius == 9 && s.points[0] == ScreenPoint{388, 340});
  EXPECT_TRUE(ring);

  c.painter.shapes.clear();
  c.drag(0, false);
  c.paint();
  EXPECT_EQ(c.texts(), std::vector<std::string>{"The numbers count from here now"});
}

TEST(StartMarks, NoneWhileAWallOrCornerIsDragged) {
  StartCanvas c;
  // Shows first that the marks do paint when nothing is dragged; otherwise the empty painters
  // below would prove nothing.
  c.paint();
  EXPECT_FALSE(c.painter.shapes.empty());
  for (const screen::CanvasDrag& drag :
       {screen::CanvasDrag{screen::RoomWallDrag{}}, screen::CanvasDrag{screen::RoomCornerDrag{}}}) {
    StartCanvas d;
    d.screen.canvas_drag = drag;
    d.paint();
    EXPECT_TRUE(d.painter.shapes.empty());
  }
}

TEST(AnchorScreenPoint, KindNoneStandsFortyEightRightAtEveryZoom) {
  const ui::Rect rect{10, 20, 810, 620};
  // The 48 points are measured on the screen after the zoom, so the distance is the same at 0.05
  // and at 3. An anchor ending in 0 instead of 255 stays on its own point.
  for (const float scale : {0.05f, 0.25f, 3.0f}) {
    screen::PanZoom view;
    view.scale = scale;
    view.offset = {100, 100};
    const PlanAnchor anchor{{192, 96}, {1, 0}, {1, 0}, 255};
    const ScreenPoint p = plan_to_screen(view, rect, anchor.at);
    EXPECT_EQ(anchor_screen_point(anchor, view, rect), (ScreenPoint{p.x + 48, p.y}));
    EXPECT_EQ(anchor_screen_point({anchor.at, {1, 0}, {1, 0}, 0}, view, rect), p);
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
