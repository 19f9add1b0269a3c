#pragma once
// The timing of the headless frame benchmarks: 30 frames warm up, then 200
// are timed one by one; the report gives the median and the 95th
// percentile, and the vertices, indices and draw commands of the last
// frame, so a time can be told from a cache miss.
//
// `HeadlessWindow` is the toolkit set up as the program has it (theme, the
// real font atlas, the allocator keeping freed memory as main sets it) on
// a 1920 × 1080 display with no window behind it; one context at a time,
// on the benchmark's own thread.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/os/memory_reuse.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::bench {

struct HeadlessWindow {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  app::ui::Theme theme = app::ui::load_theme().value();
  app::ui::UiLook look = set_up(io, theme);
  app::ui::FrameContext ctx;

  HeadlessWindow() = default;
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;
  ~HeadlessWindow() { ImGui::DestroyContext(context); }

  // Starts a frame and a borderless window over the whole display; the
  // caller draws into it, then calls `end_frame`.
  void begin_frame(const char* name) {
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  }
  static void end_frame() {
    ImGui::End();
    ImGui::Render();
  }

 private:
  static app::ui::UiLook set_up(ImGuiIO& io, const app::ui::Theme& theme) {
    app::os::keep_freed_memory_for_reuse();
    io.IniFilename = nullptr;
    io.DisplaySize = {1920, 1080};
    io.DeltaTime = 1.0f / 60;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    return app::ui::install_fonts(io, theme);
  }
};

template <typename Frame>
void time_frames(benchmark::State& state, Frame&& one_frame) {
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int i = 0; i < 30; ++i) one_frame();
    for (int i = 0; i < 200; ++i) {
      const auto start = std::chrono::steady_clock::now();
      one_frame();
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(times.begin(), times.end());
  const ImDrawData* data = ImGui::GetDrawData();
  double commands = 0;
  for (int i = 0; data && i < data->CmdListsCount; ++i)
    commands += data->CmdLists[i]->CmdBuffer.Size;
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["p95_ms"] = times.empty() ? 0 : times[times.size() * 95 / 100];
  state.counters["vertices"] = data ? data->TotalVtxCount : 0;
  state.counters["indices"] = data ? data->TotalIdxCount : 0;
  state.counters["draw_commands"] = commands;
}

}  // namespace plyfold::bench
