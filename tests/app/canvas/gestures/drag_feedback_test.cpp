/*
 * Checks what is painted over the plan while the user types a box size, drags or measures. The
 * label text and the boxes to keep clear are tested by direct calls. The other tests put a drag or
 * a tool into a JobScreen, call paint() and look at two results: the shapes the recording painter
 * collected, and the tag boxes and measure plate that painting writes back into the screen. Shapes
 * add up from paint to paint until a test clears them, while the screen's fields are set afresh.
 */
#include "app/canvas/gestures/drag_feedback.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/commands/command.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// A plan with one drawn box of 12'0 × 10'0 whose room is "D1".
plan::Plan plan_with_box() {
  plan::Plan plan;
  plan::PlanGroup group;
  group.kind = plan::PlanGroupKind::drawn;
  // The typed box finds its room by this id, so "D9" in the cases below matches no group.
  group.source_id = "D1";
  // A foot is 192 units, so 12 × 192 = 2304 and 10 × 192 = 1920. The box starts away from the
  // origin, so a size taken from right and bottom alone would come out wrong.
  group.bounds = {100, 200, 100 + 2304, 200 + 1920};
  plan.groups.push_back(group);
  return plan;
}

TEST(TypedBoxLabel, HintSizeTypedTextAndPreview) {
  const plan::Plan plan = plan_with_box();
  struct Case {
    std::string text, room, want;
  };
  // An unknown room leaves the size blank instead of failing. The bar marks the end of the typed
  // text, and the preview after "=" appears once both sizes can be read: "12'6 x " has none yet,
  // while "12'6 x 14" reads the 14 as feet.
  const Case cases[] = {
      {"", "", "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels."},
      {"", "D1", "W x L  12'0 x 10'0. Type W x L, Enter. Enter alone keeps it, Esc takes it back."},
      {"", "D9", "W x L  . Type W x L, Enter. Enter alone keeps it, Esc takes it back."},
      {"12'6 x ", "D1", "W x L  12'6 x |"},
      {"12'6 x 14", "", "W x L  12'6 x 14|   = 12'6 x 14'0"},
  };
  for (const Case& c : cases) {
    screen::TypedBox box;
    box.text = c.text;
    box.room = c.room;
    EXPECT_EQ(typed_box_label_text(plan, box), c.want) << "'" << c.text << "' for " << c.room;
  }
  EXPECT_EQ(typed_box_label_text(plan, screen::TypedBox{}).size(), 70u);
}

TEST(SnapKeepClear, ScaleBarWhenShownAndTheCompassWithANorth) {
  const ui::Rect canvas{0, 0, 800, 600};
  const ui::Rect label{10, 10, 50, 30};
  const ui::Rect bar{12, 560, 120, 590};
  EXPECT_EQ(snap_keep_clear_boxes({&label, 1}, screen::empty_rect, false, canvas),
            std::vector<ui::Rect>{label});
  // The boxes come in the order given, then the bar, then the compass. The compass keeps a square
  // of 68 points in the top right corner, so its left edge is 800 - 68 = 732.
  EXPECT_EQ(snap_keep_clear_boxes({&label, 1}, bar, true, canvas),
            (std::vector<ui::Rect>{label, bar, {732, 0, 800, 68}}));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

// The editing fixture's job on a canvas of 1200 × 800.
struct FeedbackCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  // Copied from the theme, which therefore has to be declared, and so initialized, first.
  ui::ThemeColors colors = theme.light;
  screen::JobScreen screen;
  std::optional<ScreenPoint> pointer = ScreenPoint{600, 400};
  FeedbackCanvas() {
    screen.editor = plan::editor_fixtures::open_editor();
    screen.canvas_rect = {0, 0, 1200, 800};
    screen.view.scale = 0.25f;
    screen.view.offset = {100, 100};
  }
  // Built anew at each call, so a change a test makes to the view or the canvas rect takes effect
  // at the next paint.
  CanvasPainter canvas() { return {screen.view, painter, theme, colors, screen.canvas_rect}; }
  void paint() {
    paint_drag_feedback(screen, canvas(),
                        DragFeedbackFrame{screen.editor->plan, {}, pointer, true, false, 48, {}});
  }
  // Widths are compared exactly and tell the kinds of line apart: 1.4 for snap guides, 5 for
  // line-up segments and 2 for the measured line. A test must pass the very value that was
  // painted.
  std::size_t lines_of(float width) const {
    std::size_t n = 0;
    for (const PaintedShape& s : painter.of_kind(Kind::line)) n += s.width == width;
    return n;
  }
};

TEST(SnapGuides, NothingSnappedNoGuideAndNoTag) {
  FeedbackCanvas c;
  // A tag left from an earlier frame, put in to show that painting without a snap empties the
  // list.
  c.screen.snap_tag_boxes = {{{1, 2, 3, 4}, "old"}};
  plan::snap::PointSnap loose;
  loose.point = {300, 300};
  c.screen.canvas_drag = screen::DrawBoxDrag{{0, 0}, loose};
  c.paint();
  EXPECT_EQ(c.lines_of(1.4f), 0u);
  EXPECT_TRUE(c.screen.snap_tag_boxes.empty());

  // Snapped to a corner: its guides dashed and the tag beside the pointer,
  // never over the compass square of a job with a north.
  plan::snap::PointSnap corner = loose;
  corner.kind = plan::snap::SnapKind::corner;
  corner.lines = {{{300, 0}, {300, 300}}};
  c.screen.canvas_drag = screen::DrawBoxDrag{{0, 0}, corner};
  // A north brings up the compass square, from 1200 - 68 = 1132 across and down to 68. The pointer
  // at (1180, 20) is inside it, so the tag has to move out, either to the left or below.
  c.screen.editor->job.north = 20;
  c.pointer = ScreenPoint{1180, 20};
  c.paint();
  EXPECT_GT(c.lines_of(1.4f), 0u);
  ASSERT_EQ(c.screen.snap_tag_boxes.size(), 1u);
  EXPECT_EQ(c.screen.snap_tag_boxes[0].text, "Snapped: on a corner");
  const ui::Rect& tag = c.screen.snap_tag_boxes[0].box;
  const bool clear = tag.right <= 1132 || tag.top >= 68;
  EXPECT_TRUE(clear) << tag.left << " " << tag.top;
}

TEST(SnapGuides, NoneForPanSeamBoxSelectMeasureAndStartMark) {
  const std::vector<screen::CanvasDrag> drags{screen::PanDrag{}, screen::BoxSelectDrag{},
                                              screen::MeasureDrag{}, screen::StartMarkDrag{},
                                              screen::DoorSlideDrag{}};
  for (const screen::CanvasDrag& drag : drags) {
    // A new canvas for each drag, so shapes and tags of one drag cannot count for the next.
    FeedbackCanvas c;
    c.screen.canvas_drag = drag;
    c.paint();
    EXPECT_EQ(c.lines_of(1.4f), 0u) << drag.index();
    EXPECT_TRUE(c.screen.snap_tag_boxes.empty()) << drag.index();
  }
}

TEST(MoveLineUp, FaintBoxesAndThickSegments) {
  FeedbackCanvas c;
  screen::MoveDrag move;
  move.line_up.shared_wall_boxes = {{0, 0, 400, 40}};
  move.line_up.moved_walls_on_line = {{{0, 0}, {400, 0}}};
  c.screen.canvas_drag = move;
  c.paint();
  const auto meshes = c.painter.of_kind(Kind::mesh);
  // Tag pills are filled with meshes too, so a single mesh also shows that no tag was painted.
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].color, ui::scaled(c.colors.accent, 0.32f));
  EXPECT_EQ(c.lines_of(5), 1u);
  EXPECT_EQ(c.lines_of(1.4f), 0u);  // the line-up gave no snap
}

TEST(MeasureFeedback, PointerNoteThenTwoPointsWithTheirPlate) {
  FeedbackCanvas c;
  c.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::measure);
  c.paint();
  // The pointer's own point: its ringed dot, no line and no plate.
  EXPECT_EQ(c.painter.of_kind(Kind::circle).size(), 1u);
  EXPECT_EQ(c.lines_of(2), 0u);
  EXPECT_FALSE(c.screen.measure_plate);

  // Cleared so that the two circles counted below come from the second paint alone.
  c.painter.shapes.clear();
  c.screen.measure.first = plan::walls::SnappedPoint{{}, std::nullopt, {0, 0}};
  c.screen.measure.second = plan::walls::SnappedPoint{{}, std::nullopt, {1920, 0}};
  c.paint();
  ASSERT_TRUE(c.screen.measure_plate);
  EXPECT_EQ(c.screen.measure_plate->text, "10'0");
  EXPECT_EQ(c.painter.of_kind(Kind::circle).size(), 2u);

  // The test leaves both points set, so it is the change of tool that takes the plate away.
  c.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
  c.paint();
  EXPECT_FALSE(c.screen.measure_plate);
}

}  // namespace
}  // namespace plyfold::app::canvas
