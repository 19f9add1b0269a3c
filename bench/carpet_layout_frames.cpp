// The job screen's carpet layout as the frames see it, on the 60-room job:
// a call of update_carpet_layout while the applied layout is current (it
// runs several times a frame, so it must cost next to nothing), and one
// apply of a finished run (the interface thread's whole share of a new
// layout). The layout itself runs on its "layout" thread: the counter
// `calling_thread_layouts` must stay 0. On this machine (Release, pinned
// to one core) a call while current takes some 0.15 µs and an apply about
// 1 ms, against budgets of 2 µs and 8 ms.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "app/screen/actions/carpet_layout.hpp"
#include "bench/many_rooms_editor.hpp"
#include "layout/trials/rolls.hpp"

namespace {

using namespace plyfold;

std::atomic<std::uint64_t> calling_thread_layouts{0};

// A screen over the 60-room job whose carpet was laid out on its thread
// and applied.
app::screen::JobScreen laid_out_screen(benchmark::State& state) {
  app::screen::JobScreen screen;
  screen.editor = bench::many_rooms_editor(60);
  if (!screen.editor) {
    state.SkipWithError("the 60-room job does not solve");
    return screen;
  }
  const std::thread::id caller = std::this_thread::get_id();
  screen.layout_hooks.lay_out = [caller](const app::screen::LayoutInputs& in) {
    if (std::this_thread::get_id() == caller) ++calling_thread_layouts;
    return layout::lay_out_carpets(in.plan, in.flights, in.layout, in.settings);
  };
  for (int i = 0; i < 60'000 && !app::screen::carpet_layout_current(screen); ++i) {
    app::screen::update_carpet_layout(screen);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!app::screen::carpet_layout_current(screen)) state.SkipWithError("no layout came");
  return screen;
}

void BM_UpdateWhileCurrent(benchmark::State& state) {
  app::screen::JobScreen screen = laid_out_screen(state);
  for (auto _ : state) {
    app::screen::update_carpet_layout(screen);
    benchmark::DoNotOptimize(screen.applied_layout.revision);
  }
  state.counters["calling_thread_layouts"] = static_cast<double>(calling_thread_layouts.load());
}
BENCHMARK(BM_UpdateWhileCurrent);

void BM_ApplyOneRun(benchmark::State& state) {
  app::screen::JobScreen screen = laid_out_screen(state);
  if (!screen.last_layout_run) return;
  const app::screen::LayoutRun run = *screen.last_layout_run;
  const std::uint64_t revision = screen.editor->change_count;
  for (auto _ : state) {
    state.PauseTiming();
    layout::JobCarpetLayout result = run.result;
    app::screen::LayoutInputs inputs = run.inputs;
    state.ResumeTiming();
    app::screen::apply_layout_result(screen, revision, std::move(result), std::move(inputs));
  }
  state.counters["rolls"] = static_cast<double>(screen.strip_rolls.size());
  state.counters["laid_rooms"] = static_cast<double>(screen.applied_layout.layout->rooms.size());
  state.counters["calling_thread_layouts"] = static_cast<double>(calling_thread_layouts.load());
}
BENCHMARK(BM_ApplyOneRun)->Unit(benchmark::kMillisecond);

}  // namespace
