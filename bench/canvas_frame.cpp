// One frame of the plan pane, headless with the real atlas at 1920 × 1080:
// NewFrame → plan_pane → Render for the 50- and 100-room plans, still, in a
// 300-point middle-button pan, and over 20 wheel notches (in and out
// again). 30 frames warm up, then 200 are timed one by one; the report
// gives the median and 95th percentile with the picture and grid
// rebuilds, vertices, indices and draw commands of the last frame, so a
// time can be told from a cache miss. The still and panning frames of 50
// rooms should stay under 2 ms of CPU in Release.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <vector>

#include "app/canvas/plan_painting.hpp"
#include "app/canvas/plan_pane.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"
#include "frame_times.hpp"
#include "many_rooms_editor.hpp"

namespace {

using namespace plyfold;

enum class Motion { still, pan, zoom };

void BM_CanvasFrame(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const auto motion = static_cast<Motion>(state.range(1));
  std::optional<plan::PlanEditor> editor = bench::many_rooms_editor(rooms);
  if (!editor) {
    state.SkipWithError("the job does not solve");
    return;
  }
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {1920, 1080};
  io.DeltaTime = 1.0f / 60;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  const app::ui::Theme theme = app::ui::load_theme().value();
  const app::ui::UiLook look = app::ui::install_fonts(io, theme);
  app::screen::JobScreen screen;
  screen.theme = theme;
  screen.editor = std::move(*editor);
  app::ui::FrameContext ctx;

  int frame = 0;
  const auto one_frame = [&] {
    const float t = static_cast<float>(frame % 200);
    io.MousePos = {960 + (motion == Motion::pan ? 1.5f * t : 0), 540};
    io.MouseDown[2] = motion == Motion::pan && frame % 200 != 199;
    io.MouseWheel =
        motion == Motion::zoom && frame % 10 == 0 ? (frame % 400 < 200 ? 1.0f : -1.0f) : 0.0f;
    ++frame;
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1920, 1080});
    ImGui::Begin("pane", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    app::canvas::plan_pane(screen, ctx, look);
    ImGui::End();
    ImGui::Render();
  };

  bench::time_frames(state, one_frame);
  app::screen::CanvasCaches& caches = app::canvas::canvas_caches(screen);
  state.counters["picture_rebuilds"] = static_cast<double>(caches.picture.rebuilds);
  state.counters["grid_rebuilds"] = static_cast<double>(caches.grid.builds);
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_CanvasFrame)
    ->ArgsProduct({{50, 100}, {0, 1, 2}})
    ->ArgNames({"rooms", "motion"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
