/*
 * Checks the guides and labels shown while a wall is drawn between two points. Points are snapped
 * in plan units, mapped through GuideCanvas's view and painted into a recording painter, whose
 * shapes are told apart by kind, width and colour. wall_draft_overlay also returns the words of
 * the label it painted, or nothing when there is no second point. The plate tests work in screen
 * points alone and check where the label may stand.
 */
#include "app/canvas/gestures/wall_guides.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/ui/core/ui_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

// A canvas of 800 × 600 at a quarter point a sixteenth, the plan's origin
// 100 points in from the top left; no rooms.
struct GuideCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};
  plan::Plan plan;
  GuideCanvas() {
    // Four plan units make a screen point, so a foot of 192 units is 48 points long.
    view.scale = 0.25f;
    view.offset = {100, 100};
  }
  CanvasPainter canvas() { return {view, painter, theme, colors, rect}; }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const PaintedShape& s : painter.of_kind(Kind::text))
      out.push_back(s.text.layout.sections.front().text);
    return out;
  }
};

// Lets a test name the point first and leave out the guides and the hint, which SnappedPoint
// itself takes before the point.
plan::walls::SnappedPoint at(geom::PlanPoint p, std::vector<geom::PlanPoint> guides = {},
                             std::optional<std::string> hint = std::nullopt) {
  return {std::move(guides), std::move(hint), p};
}

TEST(WallLabelTexts, LengthInWholeInchesAndRunAndRise) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    std::string length;
    std::optional<std::string> run_rise;
  };
  // A foot is 192 units. 576 across and 768 down are 3 and 4 feet, so the wall is 960 units or 5
  // feet long. Run and rise are given when both differ from zero. 198 units are 12 3/8 inches,
  // which round to 1'0.
  const Case cases[] = {
      {0, 0, 192, 0, "1'0", std::nullopt},
      {0, 0, 0, -192, "1'0", std::nullopt},
      {0, 0, 576, 768, "5'0", "3'0 across, 4'0 down"},
      {0, 0, 198, 0, "1'0", std::nullopt},  // 1'0 3/8
  };
  for (const Case& c : cases) {
    const auto texts = wall_label_texts(c.x1, c.y1, c.x2, c.y2);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->length, c.length);
    EXPECT_EQ(texts->run_rise, c.run_rise);
  }
  // The distance from -far to far does not fit in 64 bits, so there must be no texts instead of a
  // wrapped length.
  constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max();
  EXPECT_FALSE(wall_label_texts(-far, -far, far, far));
}

TEST(WallDraft, FirstPointAloneGuidesAndOneDot) {
  GuideCanvas g;
  const auto label = wall_draft_overlay(g.canvas(), g.plan, at({0, 0}, {{0, 400}, {400, 0}}),
                                        std::nullopt, std::nullopt, {});
  EXPECT_FALSE(label);
  const auto circles = g.painter.of_kind(Kind::circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(circles[0].radius, 4);
  EXPECT_FLOAT_EQ(circles[0].width, 2);
  EXPECT_EQ(circles[0].color, g.colors.accent);
  const auto fills = g.painter.of_kind(Kind::mesh);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].color, g.colors.panel);
  for (const PaintedShape& line : g.painter.of_kind(Kind::line)) EXPECT_FLOAT_EQ(line.width, 1.2f);
  // Keeps the loop above from passing with no lines at all: the guides must have been drawn.
  EXPECT_FALSE(g.painter.of_kind(Kind::line).empty());
  EXPECT_TRUE(g.texts().empty());
}

TEST(WallDraft, PointerAsSecondPointGivesThreeLines) {
  GuideCanvas g;
  // The hint starts with a tab, which the painted note leaves out. The note is painted on the
  // plate but is not part of the returned words.
  const auto label = wall_draft_overlay(g.canvas(), g.plan, at({0, 0}),
                                        at({576, 768}, {}, std::string("\tlined up with Hall")),
                                        ScreenPoint{244, 292}, {});
  ASSERT_TRUE(label);
  EXPECT_EQ(label->words, "5'0, 3'0 across, 4'0 down");
  EXPECT_EQ(g.texts(),
            (std::vector<std::string>{"5'0", "3'0 across, 4'0 down", "lined up with Hall"}));
  // The wall 2 wide with a 16-point tick at each end.
  int wall = 0;
  for (const PaintedShape& line : g.painter.of_kind(Kind::line)) wall += line.width == 2;
  // One line for the wall and one for the tick at either end.
  EXPECT_EQ(wall, 3);
  // Without the pointer, the note is not on the plate.
  GuideCanvas h;
  wall_draft_overlay(h.canvas(), h.plan, at({0, 0}),
                     at({576, 768}, {}, std::string("\tlined up with Hall")), std::nullopt, {});
  EXPECT_EQ(h.texts().size(), 2u);
}

TEST(WallPlate, MovesOutRingByRingToTheFirstFreeSpot) {
  const ui::Rect canvas{0, 0, 800, 600};
  const ScreenPoint anchor{400, 300};
  // Nothing in the way: the first ring's first spot, below right.
  EXPECT_EQ(wall_plate_spot(canvas, anchor, 40, 20, {}), (ScreenPoint{414, 314}));
  // A crowd round the anchor out to 40 points: the rings move out until
  // a plate grown by 6 clears it.
  const ui::Rect crowd{360, 260, 440, 340};
  // The plate's corner grown by 6 is (446 - 6, 346 - 6) = (440, 340), exactly the crowd's lower
  // right corner, so touching counts as clear.
  const ScreenPoint spot = wall_plate_spot(canvas, anchor, 40, 20, {&crowd, 1});
  EXPECT_EQ(spot, (ScreenPoint{446, 346}));
}

TEST(WallPlate, NeverCrossesTheFourPointMargin) {
  const ui::Rect canvas{0, 0, 800, 600};
  // By the right edge, every spot to the right would cross it.
  const ScreenPoint spot = wall_plate_spot(canvas, {790, 300}, 40, 20, {});
  // The margin ends at 800 - 4 = 796. To the right the plate would reach 790 + 14 + 40 = 844, so
  // it flips to the left.
  EXPECT_LE(spot.x + 40, 796);
  EXPECT_GE(spot.x, 4);
  EXPECT_EQ(spot, (ScreenPoint{790 - 14 - 40, 314}));
}

TEST(LineUpGuides, GuidesDotAndTheNoteAsATag) {
  GuideCanvas g;
  line_up_guides(g.canvas(), at({400, 400}, {{400, 0}}, std::string("\tlined up with Den")),
                 {300, 300}, {});
  EXPECT_EQ(g.painter.of_kind(Kind::circle).size(), 1u);
  EXPECT_EQ(g.texts(), std::vector<std::string>{"lined up with Den"});
}

TEST(WallDraft, NothingFromAPainterThatShowsNothing) {
  GuideCanvas g;
  // The changed canvas still draws into g.painter, so any shape painted in spite of the zero
  // opacity would show up there.
  CanvasPainter gone = g.canvas();
  gone.opacity = 0;
  EXPECT_FALSE(wall_draft_overlay(gone, g.plan, at({0, 0}), at({576, 768}), std::nullopt, {}));
  EXPECT_TRUE(g.painter.shapes.empty());
}

}  // namespace
}  // namespace plyfold::app::canvas
