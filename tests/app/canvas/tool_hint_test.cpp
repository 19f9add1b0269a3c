/*
 * Checks the hint shown for the tool in use, first as text and then as a laid-out bar.
 * tool_hint_text picks a title and sentence from the screen's tool, its plan and any typed box;
 * tool_hint places them in an area, using the painter to measure where lines break. Where the tool
 * has no text there is no bar either.
 */
#include "app/canvas/tool_hint.hpp"

#include <gtest/gtest.h>

#include "app/commands/command.hpp"
#include "app/ui/ui_fixtures.hpp"
#include "plan/editor_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::PlanTool;

// The screen is left without an editor, so door and window hints made from it show the widths used
// when no plan is open.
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
  // A typed box, even a default one, is enough to take the hint away while the box tool stays
  // chosen.
  box.typed_box = screen::TypedBox{};
  EXPECT_FALSE(tool_hint_text(box));
  // With a plan, the door widths in force.
  screen::JobScreen door = with_tool(PlanTool::door);
  door.editor = plan::editor_fixtures::open_editor();
  // The expected width is read from the editor's settings in force, so the test holds whatever
  // width the fixture's plan uses.
  EXPECT_EQ(tool_hint_text(door)->hint,
            "Click a wall to put a doorway there (" +
                units::length_text(plan::editor_settings_in_force(*door.editor).door) +
                " wide: change it in Settings).");
}

TEST(ToolHint, TheBarSitsAtThePlansTopLeftAndWrapsNoNarrowerThan120) {
  RecordingPainter painter;
  const ui::Theme theme = ui::test::built_in_theme();
  const ui::Rect area{100, 50, 1100, 750};
  const auto bar = tool_hint(with_tool(PlanTool::measure), painter, theme, theme.light.ink,
                             theme.light.muted, area);
  ASSERT_TRUE(bar);
  // The inset comes from the theme rather than a fixed number, so a changed spacing does not break
  // the test.
  const float inset = theme.length(ui::LengthName::space_3);
  EXPECT_EQ(bar->rect.left, 100 + inset);
  EXPECT_EQ(bar->rect.top, 50 + inset);
  ASSERT_EQ(bar->hint.size(), 1u);
  EXPECT_EQ(bar->key.layout.sections.at(0).text, "Esc: back to Select");
  EXPECT_EQ(bar->title.layout.sections.at(0).color, theme.light.ink);
  EXPECT_EQ(bar->key.layout.sections.at(0).color, theme.light.muted);

  // A narrow area: the hint wraps at 120 points (20 letters of the
  // recording painter), every line no wider.
  const auto narrow = tool_hint(with_tool(PlanTool::by_wall), painter, theme, theme.light.ink,
                                theme.light.muted, ui::Rect{0, 0, 100, 400});
  ASSERT_TRUE(narrow);
  EXPECT_GT(narrow->hint.size(), 3u);
  for (const PaintedText& line : narrow->hint) EXPECT_LE(painter.measure(line.layout).width, 120);
  // Select has no hint text, so the result is empty despite the roomy area, and the colours passed
  // do not matter.
  EXPECT_FALSE(tool_hint(with_tool(PlanTool::select), painter, theme, {}, {}, area));
}

}  // namespace
}  // namespace plyfold::app::canvas
