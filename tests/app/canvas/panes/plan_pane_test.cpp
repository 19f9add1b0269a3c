#include "app/canvas/panes/plan_pane.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/empty_plan_card.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/view_fit_refine.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/commands/command.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "canvas_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/picking.hpp"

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
  // Fitted to the plan as painted, its numbers and labels counted.
  screen::PanZoom want;
  fit_plan_view_to_picture(want, screen.canvas_rect, 0, screen.editor->plan, true,
                           {ui.look.fonts, screen.theme, ui.colors()});
  EXPECT_EQ(screen.view, want);
  EXPECT_EQ(screen::canvas_action_kind(screen.canvas_action), 255);
}

// The job screen's centre: the pane run from the rectangle's corner
// wherever the cursor stood.
TEST(PlanPane, ThePlanAreaRunsThePaneInItsRectangle) {
  ui::test::UiHarness ui;
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  const ui::Rect rect{40, 30, 1040, 730};
  ui.frame([&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({rect.left, rect.top});
    ImGui::BeginChild("main view", {rect.width(), rect.height()}, false,
                      ImGuiWindowFlags_NoScrollbar);
    ImGui::SetCursorScreenPos({rect.left + 300, rect.top + 200});
    plan_area(screen, ctx, ui.look, rect);
    ImGui::EndChild();
  });
  EXPECT_EQ(screen.canvas_rect, rect);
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
  EXPECT_EQ(empty_plan_card_rect({0, 0, 1000, 600}), (ui::Rect{310, 190, 690, 410}));
  EXPECT_EQ(empty_plan_card_rect({0, 0, 300, 600}), (ui::Rect{0, 190, 300, 410}));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The whole pane, painting.
struct PaneHarness : CanvasHarness {
  PaneHarness() { paint = true; }
  bool asks_for_a_frame() {
    frame();
    return ui.ctx.repaint.now;
  }
};

// The pane asks for another frame exactly when the canvas changed one of
// the three things the rest of the screen shows from it.
TEST(PlanPaneRepaint, AChangeOfWhatTheCanvasWritesAsksForAFrame) {
  PaneHarness h;
  h.ui.move_to(1500, 950);  // off the pane
  h.frame();
  h.frame();
  ASSERT_FALSE(h.asks_for_a_frame());  // still

  struct Case {
    const char* name;
    std::function<void(PaneHarness&)> change;
  };
  const Case cases[] = {
      {"a status line the canvas drops",
       [](PaneHarness& p) { p.screen.drag_status_line = "Moves with Den: it's picked too."; }},
      {"the pointer onto a picked room",
       [](PaneHarness& p) {
         const plan::PlanRoom& room = p.screen.editor->plan.groups[0].rooms[0];
         plan::walls::add_picked_room(p.screen.picked_rooms, room.id);
         const ScreenPoint at =
             plan_to_screen(p.screen.view, p.screen.canvas_rect, room.label_point);
         p.ui.move_to(at.x, at.y);
       }},
      {"the pointer off it again", [](PaneHarness& p) { p.ui.move_to(1500, 950); }},
      {"a count of numbers left out", [](PaneHarness& p) { p.screen.labels_left_out += 40; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(h);
    EXPECT_TRUE(h.asks_for_a_frame());
    EXPECT_FALSE(h.screen.drag_status_line);
    EXPECT_FALSE(h.asks_for_a_frame());  // nothing changed since
  }
}

// The Measure tool's hint box stands over the canvas: a press on it is
// not the canvas's.
TEST(PlanPaneMeasure, TheHintBoxIsNotTheCanvas) {
  for (const bool measure : {false, true}) {
    SCOPED_TRACE(measure);
    PaneHarness h;
    h.screen.plan_tool = static_cast<std::uint8_t>(measure ? commands::PlanTool::measure
                                                           : commands::PlanTool::select);
    h.ui.move_to(70, 55);  // inside the box, at the canvas's top left
    h.frame();
    h.ui.mouse_down[2] = true;
    h.frame();
    EXPECT_EQ(h.screen.canvas_pan, !measure);
  }
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The seams layout goes to the canvas only while the Seams view shows.
TEST(PlanPaneSeams, TheCarpetLayoutComesWithTheSeamsViewOnly) {
  PaneHarness h;
  const layout::CarpetLayout carpet;
  h.editors.carpet_layout = [&](const screen::JobScreen&) { return &carpet; };
  h.frame();
  EXPECT_FALSE(canvas_caches(h.screen).painted.made_for.carpet_layout);
  h.screen.seams_view = true;
  h.frame();
  EXPECT_TRUE(canvas_caches(h.screen).painted.made_for.carpet_layout);
}

}  // namespace
}  // namespace plyfold::app::canvas
