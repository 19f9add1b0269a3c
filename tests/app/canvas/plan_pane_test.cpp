/*
 * Runs plan_pane inside whole UI frames and reads back what it leaves on the JobScreen: the canvas
 * rectangle, the view, the reveal request and the drawing tool. With no editor the rectangle and
 * view must keep their defaults; with one, the first frame fits the view to the plan. Screen and
 * harness carry state between frames, so a button must have been drawn before a test can find and
 * click it.
 */
#include "app/canvas/plan_pane.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/canvas/empty_plan_card.hpp"
#include "app/canvas/view_fit.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/commands/command.hpp"
#include "app/ui/ui_harness.hpp"
#include "plan/editor_fixtures.hpp"
#include "plan/recompute_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// The cursor is set twice: first to place the child window, then to put the pane exactly at the
// child's corner. The canvas therefore ends at 40 + 1000 and 30 + 700.
void pane_frame(ui::test::UiHarness& ui, screen::JobScreen& screen) {
  ui.frame([&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({40, 30});
    ImGui::BeginChild("centre", {1000, 700}, false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetCursorScreenPos({40, 30});
    plan_pane(screen, ctx, ui.look);
    ImGui::EndChild();
  });
}

TEST(PlanPane, AJobWithNoPlanRunsNoCanvas) {
  ui::test::UiHarness ui;
  screen::JobScreen screen;
  screen.reveal_room = "D1";
  pane_frame(ui, screen);
  EXPECT_EQ(screen.canvas_rect, screen::empty_rect);
  EXPECT_EQ(screen.view, screen::PanZoom{});
}

TEST(PlanPane, StoresTheCanvasAndRunsIt) {
  ui::test::UiHarness ui;
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  screen.reveal_room = "D1";  // before the first fit: consumed, nothing moves
  pane_frame(ui, screen);
  EXPECT_EQ(screen.canvas_rect, (ui::Rect{40, 30, 1040, 730}));
  EXPECT_FALSE(screen.reveal_room);
  screen::PanZoom want;
  fit_plan_view(want, screen.canvas_rect, 0, plan_fit_box(screen.editor->plan));
  EXPECT_EQ(screen.view, want);
  EXPECT_EQ(screen::canvas_action_kind(screen.canvas_action), 255);
}

// An empty plan shows its card with the two ways to start; Draw a box
// keeps it (with the tool's hint), Draw by wall hides it at once.
TEST(PlanPane, AnEmptyPlanShowsItsCardUntilDrawingStarts) {
  ui::test::UiHarness ui;
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(plan::recompute_fixtures::job_of({}));
  ASSERT_TRUE(screen.editor->plan.groups.empty());
  pane_frame(ui, screen);
  ASSERT_TRUE(empty_plan_card_shows(screen));
  pane_frame(ui, screen);
  EXPECT_TRUE(ui.ctx.find_node(ui::AccessRole::heading, "No rooms yet"));
  const ui::AccessNode* box = ui.ctx.find_node(ui::AccessRole::button, "Draw a box");
  ASSERT_TRUE(box);
  // click takes a frame's contents as a callback, so the body of pane_frame is repeated here;
  // pane_frame itself would start another frame.
  ui.click(box->rect, [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({40, 30});
    ImGui::BeginChild("centre", {1000, 700}, false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetCursorScreenPos({40, 30});
    plan_pane(screen, ctx, ui.look);
    ImGui::EndChild();
  });
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::box));
  EXPECT_EQ(screen.message_text, "Box (N): drag out a room's rectangle, or type its size.");
  EXPECT_TRUE(empty_plan_card_shows(screen));
  commands::start_draw_by_wall(screen);
  EXPECT_FALSE(empty_plan_card_shows(screen));
}

TEST(PlanPane, TheEmptyPlanCardIsNoWiderThanTheCanvas) {
  // The card is 380 by 220 and centred: (1000 - 380) / 2 = 310, (600 - 220) / 2 = 190. A canvas
  // 300 wide narrows the card to 300 but leaves its height alone.
  EXPECT_EQ(empty_plan_card_rect({0, 0, 1000, 600}), (ui::Rect{310, 190, 690, 410}));
  EXPECT_EQ(empty_plan_card_rect({0, 0, 300, 600}), (ui::Rect{0, 190, 300, 410}));
}

}  // namespace
}  // namespace plyfold::app::canvas
