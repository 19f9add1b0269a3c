#include "app/canvas/painters/plan_grid.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/ui/core/ui_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

struct GridCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::Rect rect{100, 50, 500, 350};
  screen::PanZoom view;
  GridMeshCache cache;

  std::vector<PaintedShape> paint(float ppp, screen::ExactRatio ratio) {
    painter.shapes.clear();
    const CanvasPainter canvas{view, painter, theme, theme.light, rect};
    paint_plan_grid(canvas, cache, ppp, ratio);
    return painter.of_kind(PaintedShape::Kind::mesh);
  }
};

// The rectangles of a grid mesh: x of each vertical line's left side,
// with its width.
std::vector<std::pair<float, float>> columns(const PaintedShape& mesh, float top, float bottom) {
  std::vector<std::pair<float, float>> out;
  for (std::size_t i = 0; i + 3 < mesh.points.size(); i += 4) {
    if (mesh.points[i].y == top && mesh.points[i + 2].y == bottom) {
      out.emplace_back(mesh.points[i].x, mesh.points[i + 1].x - mesh.points[i].x);
    }
  }
  return out;
}

TEST(PlanGrid, LinesAreWholeDevicePixelsWideAndFifthsTwice) {
  for (const float ppp : {1.0f, 1.5f}) {
    SCOPED_TRACE(ppp);
    GridCanvas g;
    g.view.scale = 0.05f;  // a foot is 9.6 points
    const auto meshes = g.paint(ppp, {3277, 65536});
    ASSERT_EQ(meshes.size(), 1u);
    const float w = ppp == 1 ? 1.0f : 2 / 1.5f;
    const auto cols = columns(meshes[0], 50, 350);
    ASSERT_FALSE(cols.empty());
    EXPECT_NEAR(cols[0].second, 2 * w, 1e-4);  // k = 0, a fifth line at the left edge
    EXPECT_NEAR(cols[1].second, w, 1e-4);
    EXPECT_EQ(meshes[0].color, g.theme.light.plan_grid_5);
    ASSERT_EQ(meshes[0].indices.size(), meshes[0].points.size() / 4 * 6);
    const std::vector<std::uint32_t> first{0, 1, 2, 2, 1, 3};
    EXPECT_EQ(std::vector<std::uint32_t>(meshes[0].indices.begin(), meshes[0].indices.begin() + 6),
              first);
  }
}

TEST(PlanGrid, ALineOnTheRightEdgeIsLeftOutAndOneReachingPastTheLeftIsKept) {
  GridCanvas g;
  g.view.scale = 0.125f;  // a foot is 24 points
  g.rect = {100, 50, 100 + 24 * 5, 350};
  const auto on_edge = g.paint(1, {1, 8});
  ASSERT_EQ(on_edge.size(), 1u);
  const auto cols = columns(on_edge[0], 50, 350);
  ASSERT_EQ(cols.size(), 5u);  // feet 0 to 4; the fifth foot stands on the right edge
  EXPECT_FLOAT_EQ(cols.back().first, 196);

  // Snapped down to a device pixel, the line at 0 starts left of the
  // canvas and still reaches into it.
  GridCanvas h;
  h.view.scale = 0.125f;
  h.rect = {100.4f, 50, 300, 350};
  const auto snapped = h.paint(1.5f, {1, 8});
  ASSERT_EQ(snapped.size(), 1u);
  const auto first = columns(snapped[0], 50, 350);
  ASSERT_FALSE(first.empty());
  EXPECT_FLOAT_EQ(first.front().first, 100);
}

TEST(PlanGrid, TheMeshIsKeptWhileTheViewIsStill) {
  GridCanvas g;
  g.view.scale = 0.05f;
  g.paint(1, {3277, 65536});
  g.paint(1, {3277, 65536});
  EXPECT_EQ(g.cache.builds, 1u);
  g.view.offset = {40, 0};
  g.paint(1, {3277, 65536});
  g.view.offset = {0, 0};
  g.paint(1, {3277, 65536});
  EXPECT_EQ(g.cache.builds, 3u);  // only the last view is kept
}

TEST(PlanGrid, WhileFittedTheStepFollowsTheExactRatio) {
  // The float scale says a foot is a hair over 8 points; the exact fit
  // ratio says a hair under, so the step is five feet.
  GridCanvas g;
  g.view.scale = 8.0f / 192;
  const std::vector<PaintedShape> exact = g.paint(1, {8'000'000, 192'000'001});
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_EQ(g.cache.lines.step, 960);
  g.paint(1, {8, 192});
  EXPECT_EQ(g.cache.lines.step, 192);
}

TEST(PlanGrid, AViewThatIsNotFiniteDrawsNothing) {
  GridCanvas g;
  g.view.scale = 0;
  EXPECT_TRUE(g.paint(1, {1, 1}).empty());
  g.view.scale = 1;
  g.view.offset = {std::numeric_limits<float>::infinity(), 0};
  EXPECT_TRUE(g.paint(1, {1, 1}).empty());
  EXPECT_EQ(g.cache.builds, 0u);
}

}  // namespace
}  // namespace plyfold::app::canvas
