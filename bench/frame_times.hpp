#pragma once
// The timing of the headless frame benchmarks: 30 frames warm up, then 200
// are timed one by one; the report gives the median and the 95th
// percentile, and the vertices, indices and draw commands of the last
// frame, so a time can be told from a cache miss.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace plyfold::bench {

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
