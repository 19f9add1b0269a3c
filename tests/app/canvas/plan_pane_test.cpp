#include "app/canvas/plan_pane.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/canvas/view_fit.hpp"
#include "app/ui/ui_harness.hpp"
#include "plan/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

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

}  // namespace
}  // namespace plyfold::app::canvas
