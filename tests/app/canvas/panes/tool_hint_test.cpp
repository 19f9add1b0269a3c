/*
 * Checks the hint bar shown for the current plan tool in three stages: tool_hint_text picks the
 * words from the screen, tool_hint lays them out as a placed box, and paint_tool_hint draws that
 * box. A tool without words yields nothing at the first two stages, so there is nothing to paint.
 * The recording painter both measures the text and keeps the shapes drawn, which lets the expected
 * positions be worked out from the same widths the layout used.
 */
#include "app/canvas/panes/tool_hint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/commands/command.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::PlanTool;

// The screen has no editor, so hints that mention a width fall back to the defaults, such as 3'0
// for a door.
screen::JobScreen with_tool(PlanTool tool) {
  screen::JobScreen screen;
  screen.plan_tool = static_cast<std::uint8_t>(tool);
  return screen;
}

TEST(ToolHint, EachToolsTitleAndSentence) {
  struct Row {
    PlanTool tool;
    const char* title;
    const char* hint;
  };
  const Row rows[] = {
      {PlanTool::measure, "Measure", "Click two points to measure between them."},
      {PlanTool::split, "Split", "Click where the line starts, then where it ends."},
      {PlanTool::door, "Door",
       "Click a wall to put a doorway there (3'0 wide: change it in Settings)."},
      {PlanTool::doorwall, "Doorwall",
       "Click a wall to put a doorwall there (6'0 wide: drag its ends or type its width)."},
      {PlanTool::window, "Window",
       "Click a wall to put a window there (3'0 wide: drag its ends or type its width)."},
      {PlanTool::stairs, "Stairs", "Click where the stairs go."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tool_hint_text(with_tool(row.tool)), (ToolHintText{row.title, row.hint}));
  }
  EXPECT_FALSE(tool_hint_text(with_tool(PlanTool::select)));
  screen::JobScreen box = with_tool(PlanTool::box);
  EXPECT_TRUE(tool_hint_text(box));
  // Once a box is being typed its hint goes away, though the tool is still the box.
  box.typed_box = screen::TypedBox{};
  EXPECT_FALSE(tool_hint_text(box));
  // With a plan, the door widths in force.
  screen::JobScreen door = with_tool(PlanTool::door);
  door.editor = plan::editor_fixtures::open_editor();
  // The expected width is read from the settings in force and not written out, so the test holds
  // whatever door width the fixture job has.
  EXPECT_EQ(tool_hint_text(door)->hint,
            "Click a wall to put a doorway there (" +
                units::length_text(plan::editor_settings_in_force(*door.editor).door) +
                " wide: change it in Settings).");
}

// The bar is placed from the area's corner, not the window's, hence the area that starts at 100,
// 50.
TEST(ToolHint, TheBarSitsAtThePlansTopLeftAndWrapsNoNarrowerThan120) {
  RecordingPainter painter;
  const ui::Theme theme = ui::test::built_in_theme();
  const ui::Rect area{100, 50, 1100, 750};
  const auto bar = tool_hint(with_tool(PlanTool::measure), painter, theme, theme.light.ink,
                             theme.light.muted, area);
  ASSERT_TRUE(bar);
  const float inset = theme.length(ui::LengthName::space_3);
  EXPECT_EQ(bar->rect.left, 100 + inset);
  EXPECT_EQ(bar->rect.top, 50 + inset);
  // The area is 1000 points wide, so the short Measure sentence stays on one line.
  ASSERT_EQ(bar->hint.size(), 1u);
  EXPECT_EQ(bar->key.layout.sections.at(0).text, "Esc: back to Select");
  EXPECT_EQ(bar->title.layout.sections.at(0).color, theme.light.ink);
  EXPECT_EQ(bar->key.layout.sections.at(0).color, theme.light.muted);

  // A narrow area: the hint wraps at 120 points (20 letters of the
  // recording painter), every line no wider.
  const auto narrow = tool_hint(with_tool(PlanTool::by_wall), painter, theme, theme.light.ink,
                                theme.light.muted, ui::Rect{0, 0, 100, 400});
  ASSERT_TRUE(narrow);
  // The area is only 100 wide, less than the floor of 120, so the lines may be wider than the
  // area; the floor keeps the hint from breaking into very short lines.
  EXPECT_GT(narrow->hint.size(), 3u);
  for (const PaintedText& line : narrow->hint) EXPECT_LE(painter.measure(line.layout).width, 120);
  EXPECT_FALSE(tool_hint(with_tool(PlanTool::select), painter, theme, {}, {}, area));
}

// The box: rounded by 6 points, panel-filled, edged in the border colour
// at the rule width; the key after the hint by twice the gap, lowered to
// sit level with the hint's first line.
TEST(ToolHint, TheBoxIsRoundedAndTheKeyFollowsTheHint) {
  RecordingPainter painter;
  const ui::Theme theme = ui::test::built_in_theme();
  const auto bar = tool_hint(with_tool(PlanTool::measure), painter, theme, theme.light.ink,
                             theme.light.muted, ui::Rect{100, 50, 1100, 750});
  ASSERT_TRUE(bar);
  // The gap between title and hint; the key stands off by two of them.
  const float s = theme.length(ui::LengthName::space_2);
  const TextExtent title = painter.measure(bar->title.layout);
  const TextExtent hint = painter.measure(bar->hint.at(0).layout);
  const TextExtent key = painter.measure(bar->key.layout);
  const ui::Rect& r = bar->rect;
  EXPECT_EQ(bar->title.top_left, (ScreenPoint{r.left + 12, r.top + 7}));
  EXPECT_EQ(bar->hint[0].top_left, (ScreenPoint{r.left + 12 + title.width + s, r.top + 7}));
  // Lowered by half the difference in height, so a key 4 points shorter than the hint would start
  // 2 points below it. This counts on the hint being a single line, since only its first line is
  // measured.
  EXPECT_EQ(bar->key.top_left, (ScreenPoint{r.left + 12 + title.width + s + hint.width + 2 * s,
                                            r.top + 7 + (hint.height - key.height) / 2}));

  paint_tool_hint(painter, *bar, theme, theme.light);
  // Fill, edge, title, one hint line and key. The fill has to come first, or it would cover the
  // rest.
  ASSERT_EQ(painter.shapes.size(), 5u);
  const PaintedShape& fill = painter.shapes[0];
  const PaintedShape& edge = painter.shapes[1];
  EXPECT_EQ(fill.kind, PaintedShape::Kind::mesh);
  EXPECT_EQ(fill.color, theme.light.panel);
  EXPECT_EQ(edge.kind, PaintedShape::Kind::polyline);
  EXPECT_TRUE(edge.closed);
  EXPECT_EQ(edge.color, theme.light.border);
  EXPECT_EQ(edge.width, theme.length(ui::LengthName::stroke_rule));
  // The edge keeps to the box and leaves its corners 6 points round.
  for (const ScreenPoint p : edge.points) {
    EXPECT_GE(p.x, r.left - 1e-3f);
    EXPECT_LE(p.x, r.right + 1e-3f);
    EXPECT_GE(p.y, r.top - 1e-3f);
    EXPECT_LE(p.y, r.bottom + 1e-3f);
    // Distances to the nearer side in each direction, so one check serves all four corners.
    const float dx = std::min(p.x - r.left, r.right - p.x);
    const float dy = std::min(p.y - r.top, r.bottom - p.y);
    // Only points within 6 of two sides belong to a corner; the rounding's centre is 6 in from
    // both, so each must lie 6 from it. A square corner has dx and dy 0 and gives about 8.49,
    // which fails.
    if (dx < 6 && dy < 6) {
      EXPECT_NEAR(std::hypot(6 - dx, 6 - dy), 6, 1e-3);
    }
  }
  // One triangle of three indices for each outline point, so the fill goes all the way round the
  // same outline as the edge.
  EXPECT_EQ(fill.indices.size(), edge.points.size() * 3);
}

}  // namespace
}  // namespace plyfold::app::canvas
