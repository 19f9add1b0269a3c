#include "app/canvas/painters/handle_painters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "canvas_drag_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// A canvas of 800 × 600 at a quarter point a sixteenth (4 points an inch),
// the plan's origin 100 points in from the top left.
struct HandleCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};

  HandleCanvas() {
    view.scale = 0.25f;
    view.offset = {100, 100};
  }
  CanvasPainter canvas() { return {view, painter, theme, colors, rect}; }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const PaintedShape& s : painter.of_kind(PaintedShape::Kind::text))
      out.push_back(s.text.layout.sections.front().text);
    return out;
  }
};

// 12'0 × 10'0, clockwise on the screen (y down), and the same listed the
// other way.
const std::vector<geom::PlanPoint> box{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};
std::vector<geom::PlanPoint> reversed(std::vector<geom::PlanPoint> ring) {
  std::reverse(ring.begin() + 1, ring.end());
  return ring;
}

TEST(OutlineHandles, FourCirclesAndFourSquaresInTheHandleColour) {
  HandleCanvas c;
  std::vector<ui::Rect> obstacles;
  paint_outline_handles(c.canvas(), box, std::nullopt, c.colors.accent, {}, obstacles);
  const auto circles = c.painter.of_kind(PaintedShape::Kind::circle);
  ASSERT_EQ(circles.size(), 4u);
  for (const PaintedShape& s : circles) {
    EXPECT_FLOAT_EQ(s.radius, 5);
    EXPECT_FLOAT_EQ(s.width, 1.6f);
    EXPECT_EQ(s.color, c.colors.accent);
  }
  const auto squares = c.painter.of_kind(PaintedShape::Kind::polyline);
  ASSERT_EQ(squares.size(), 4u);
  EXPECT_FLOAT_EQ(squares[0].points[2].x - squares[0].points[0].x, 9);  // half-size 4.5
  EXPECT_EQ(squares[0].points[0], (ScreenPoint{100 + 288 - 4.5f, 100 - 4.5f}));
  EXPECT_TRUE(c.texts().empty()) << "no wall entry: no label";
  EXPECT_TRUE(c.painter.of_kind(PaintedShape::Kind::line).empty()) << "and no arrow";
  EXPECT_EQ(obstacles.size(), 8u);
}

TEST(OutlineHandles, TheHighlightFillsItsHandle) {
  HandleCanvas c;
  std::vector<ui::Rect> obstacles;
  paint_outline_handles(c.canvas(), box, std::nullopt, c.colors.accent, {0, 2}, obstacles);
  const auto meshes = c.painter.of_kind(PaintedShape::Kind::mesh);
  std::size_t filled = 0;
  for (const PaintedShape& m : meshes) filled += m.color == c.colors.accent ? 1 : 0;
  EXPECT_EQ(filled, 1u);
}

TEST(OutlineHandles, TheWallLabelReadsTheLengthOrWhatIsTyped) {
  struct Case {
    std::string typed;
    std::string label;
  };
  const Case cases[] = {{"", "12'0. Type a length, Enter."},
                        {"12", "12|" + ui::length_echo("12", false)}};
  for (const Case& k : cases) {
    HandleCanvas c;
    std::vector<ui::Rect> obstacles;
    paint_outline_handles(c.canvas(), box, WallBeingSet{0, k.typed, false}, c.colors.accent, {},
                          obstacles);
    EXPECT_EQ(c.texts(), std::vector<std::string>{k.label});
    const auto lines = c.painter.of_kind(PaintedShape::Kind::line);
    ASSERT_EQ(lines.size(), 4u);  // the wall, the arrow's shaft and its head
    EXPECT_FLOAT_EQ(lines[0].width, 4);
  }
}

// The arrow's shaft for wall 0 of the box: its y on the screen.
float arrow_y(const std::vector<geom::PlanPoint>& ring, std::vector<ui::Rect> obstacles,
              std::size_t wall = 0) {
  HandleCanvas c;
  paint_outline_handles(c.canvas(), ring, WallBeingSet{wall, "", false}, c.colors.accent, {},
                        obstacles);
  return c.painter.of_kind(PaintedShape::Kind::line)[1].points[0].y;
}

TEST(OutlineHandles, TheArrowGoesInsideThenOutsideThenBack) {
  // The wall runs along y = 100 on the screen; the room lies below it.
  EXPECT_FLOAT_EQ(arrow_y(box, {}), 114);
  // Offsets 14 … 68 inside blocked: 18 outside.
  const std::vector<ui::Rect> inside{{150, 105, 350, 180}};
  EXPECT_FLOAT_EQ(arrow_y(box, inside), 82);
  // Both ways blocked: back inside at 14.
  const std::vector<ui::Rect> both{{150, 20, 350, 180}};
  EXPECT_FLOAT_EQ(arrow_y(box, both), 114);
  // Listed the other way round, the wall from corner 0 runs down the left
  // side, and its arrow still lies inside the room.
  HandleCanvas c;
  std::vector<ui::Rect> none;
  paint_outline_handles(c.canvas(), reversed(box), WallBeingSet{3, "", false}, c.colors.accent, {},
                        none);
  EXPECT_FLOAT_EQ(c.painter.of_kind(PaintedShape::Kind::line)[1].points[0].y, 114);
}

TEST(CornerAngle, ARightAngleAndTheNotchOfAnL) {
  const std::vector<geom::PlanPoint> ell{{0, 0},     {1920, 0},   {1920, 960},
                                         {960, 960}, {960, 1920}, {0, 1920}};
  for (const auto& ring : {ell, reversed(ell)}) {
    HandleCanvas c;
    const auto notch = std::ranges::find(ring, geom::PlanPoint{960, 960}) - ring.begin();
    corner_angle_label(c.canvas(), ring, 0);
    corner_angle_label(c.canvas(), ring, static_cast<std::size_t>(notch));
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"90\u00B0", "270\u00B0"}));
  }
}

TEST(PointerLabel, FlipsNearTheBottomRightAndKeepsOffTheTopLeft) {
  HandleCanvas c;
  const ui::Rect low = pointer_label(c.canvas(), {790, 590}, "Den");
  EXPECT_LT(low.right, 790);
  EXPECT_LT(low.bottom, 590);
  const ui::Rect wide = pointer_label(c.canvas(), {10, 10}, std::string(200, 'x'));
  EXPECT_GE(wide.left, 8);
  EXPECT_GE(wide.top, 8);
  const ui::Rect plain = pointer_label(c.canvas(), {100, 100}, "Den");
  EXPECT_EQ(plain.left, 116);
  EXPECT_EQ(plain.top, 116);
}

TEST(MoveHandle, StateTwoIsFaintWithNoDot) {
  HandleCanvas c;
  move_handle(c.canvas(), {200, 200}, {1, 0}, {0, 1}, 2);
  const auto meshes = c.painter.of_kind(PaintedShape::Kind::mesh);
  ASSERT_EQ(meshes.size(), 1u) << "the ring's fill, no centre dot";
  EXPECT_EQ(meshes[0].color, c.colors.panel);
  const auto rings = c.painter.of_kind(PaintedShape::Kind::circle);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].color, ui::scaled(c.colors.accent, 0.35f));
  HandleCanvas plain;
  move_handle(plain.canvas(), {200, 200}, {1, 0}, {0, 1}, 0);
  EXPECT_EQ(plain.painter.of_kind(PaintedShape::Kind::mesh).size(), 2u);
  EXPECT_EQ(plain.painter.of_kind(PaintedShape::Kind::line).size(), 6u);
}

// On the canvas, the one picked room's handles are logged for the screen
// reader and the scripts: a drawn room's and a measured room's, never a
// locked room's, nor while the pick is on the move.
TEST(PickedRoomHandles, LoggedForTheRoomPickedAlone) {
  drag_fixtures::DragHarness h;
  h.paint = true;
  const auto logged = [&](const char* label) {
    return h.ui.ctx.find_node(ui::AccessRole::button, label) != nullptr;
  };
  h.pick({"D1"});
  h.frame();
  for (const char* label : {"Den corner 1", "Den corner 4", "Den wall 1", "Den wall 4"})
    EXPECT_TRUE(logged(label)) << label;
  EXPECT_FALSE(logged("Den corner 5"));
  h.pick({"LS2"});
  h.frame();
  EXPECT_TRUE(logged("Front room wall 2"));
  h.pick({"D2"});
  h.frame();
  EXPECT_FALSE(logged("Study corner 1"));
  h.pick({"D1", "LS2"});
  h.frame();
  EXPECT_FALSE(logged("Den corner 1"));
  h.pick({"D1"});
  h.press(h.middle("D1"));
  EXPECT_FALSE(logged("Den corner 1")) << "a press on the room it would move";
}

}  // namespace
}  // namespace plyfold::app::canvas
