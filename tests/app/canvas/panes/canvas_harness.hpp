#pragma once
// The plan canvas headless: a display of 1600 × 1000 with the real fonts,
// a window over all of it and the pane as a child at (40, 30), frames of
// 1/60 s. `paint` runs the whole pane with the look, so the plan is
// painted; without it the canvas runs bare, as the view tests want it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

#include "app/canvas/gestures/plan_canvas.hpp"
#include "app/canvas/panes/plan_pane.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::canvas {

struct CanvasHarness {
  ui::test::UiHarness ui;
  screen::JobScreen screen;
  ImVec2 pane{1200, 800};
  bool paint = false;
  CanvasEditors editors;  // what the pane applies the frame's action with
  // Run first in every frame, as the job screen's keys run before its pane.
  std::function<void(ui::FrameContext&)> before_pane;

  explicit CanvasHarness(plan::PlanEditor editor = plan::editor_fixtures::open_editor()) {
    ImGui::GetIO().DisplaySize = {1600, 1000};
    ui.own_window = false;
    screen.editor = std::move(editor);
    screen.theme = ui.theme();
    ui.move_to(600, 400);
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      if (before_pane) before_pane(ctx);
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1600, 1000});
      ImGui::Begin("canvas harness", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings);
      ImGui::SetCursorScreenPos({40, 30});
      ImGui::BeginChild("pane", pane, false, ImGuiWindowFlags_NoScrollbar);
      ImGui::SetCursorScreenPos({40, 30});
      if (paint) {
        plan_pane(screen, ctx, ui.look, editors);
      } else {
        plan_canvas(screen, ctx, {});
      }
      ImGui::EndChild();
      ImGui::End();
    });
  }
};

// The biggest draw list of the last frame's data: the canvas window's.
inline const ImDrawList* biggest_list() {
  const ImDrawData* data = ImGui::GetDrawData();
  const ImDrawList* biggest = nullptr;
  for (int i = 0; data && i < data->CmdListsCount; ++i) {
    if (!biggest || data->CmdLists[i]->VtxBuffer.Size > biggest->VtxBuffer.Size) {
      biggest = data->CmdLists[i];
    }
  }
  return biggest;
}

}  // namespace plyfold::app::canvas
