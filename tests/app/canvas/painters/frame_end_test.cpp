/*
 * Checks what is painted last over the plan: the scale bar, its labels and the box it takes up,
 * and where the compass stands. Each case sets a zoom, paints into a recording painter and
 * compares the recorded texts and the returned or stored box.
 */
#include "app/canvas/painters/frame_end.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/ui_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

struct BarCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  // Copied from the theme, so it has to be declared after it: members are initialised in the order
  // of declaration.
  ui::ThemeColors colors = theme.light;
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};
  // A foot is 192 plan units, hence the division.
  explicit BarCanvas(float points_per_foot) { view.scale = points_per_foot / 192; }
  CanvasPainter canvas() { return {view, painter, theme, colors, rect}; }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const PaintedShape& s : painter.of_kind(Kind::text))
      out.push_back(s.text.layout.sections.front().text);
    return out;
  }
};

TEST(ScaleBar, LengthAndLabelsByZoom) {
  struct Case {
    float points_per_foot;
    std::optional<std::int64_t> feet;
    std::vector<std::string> labels;
  };
  // At 4 points a foot the bar stands for 20 feet and is 80 points long. The one-foot bar has no
  // middle label.
  const Case cases[] = {
      {4, 20, {"0", "10'", "20'"}},
      {1, 100, {"0", "50'", "100'"}},
      {0.05f, std::nullopt, {}},
      {300, 1, {"0", "1'"}},
  };
  for (const Case& c : cases) {
    BarCanvas b(c.points_per_foot);
    EXPECT_EQ(scale_bar_length(b.view.scale), c.feet) << c.points_per_foot;
    const std::optional<ui::Rect> box = plan_scale_bar(b.canvas());
    EXPECT_EQ(box.has_value(), c.feet.has_value());
    EXPECT_EQ(b.texts(), c.labels) << c.points_per_foot;
    if (!box) {
      EXPECT_TRUE(b.painter.shapes.empty());
      continue;
    }
    // The bar from 16 in, the box 10 wider each side, down to the foot.
    const float length = static_cast<float>(*c.feet) * c.points_per_foot;
    EXPECT_NEAR(box->left, 6, 1e-3);
    // For the first case this is 16 + 80 + 10 = 106.
    EXPECT_NEAR(box->right, 16 + length + 10, 1e-3);
    EXPECT_FLOAT_EQ(box->top, 600 - 32);
    EXPECT_FLOAT_EQ(box->bottom, 600);
  }
}

TEST(FrameEnd, ScaleBarRecordAndNoCompassWithoutANorth) {
  BarCanvas b(4);
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  paint_frame_end(screen, b.canvas(), nullptr, nullptr);
  EXPECT_EQ(screen.scale_bar_rect, *scale_bar_box(b.rect, b.view.scale));
  BarCanvas tiny(0.05f);
  paint_frame_end(screen, tiny.canvas(), nullptr, nullptr);
  // The same screen still holds the first bar's box, so a frame without a bar has to clear it.
  EXPECT_EQ(screen.scale_bar_rect, screen::empty_rect);
  EXPECT_EQ(compass_centre({0, 0, 800, 600}), (ScreenPoint{766, 34}));
}

}  // namespace
}  // namespace plyfold::app::canvas
