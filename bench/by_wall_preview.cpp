// One frame's Draw by wall preview on the plan of fifty measured rooms,
// with a ten-corner drawing under way and the pointer off its last corner:
// it runs every frame the pointer is over the plan, so it should stay well
// under a millisecond.
#include <benchmark/benchmark.h>

#include "app/commands/by_wall_tool.hpp"
#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "bench/many_rooms_plan.hpp"

namespace {

using plyfold::app::commands::by_wall_click;
using plyfold::app::commands::by_wall_preview;
using plyfold::app::commands::by_wall_start_at;
using plyfold::app::commands::CommandHost;
using plyfold::app::commands::refresh_by_wall_snaps;
using plyfold::app::commands::start_draw_by_wall;
using plyfold::app::screen::ByWallPointer;
using plyfold::app::screen::JobScreen;

void by_wall_preview_frame(benchmark::State& state) {
  auto plan = plyfold::bench::many_rooms_plan(50);
  if (!plan) {
    state.SkipWithError("the fifty rooms do not solve");
    return;
  }
  JobScreen screen;
  screen.editor.emplace();
  screen.editor->plan = std::move(*plan);
  screen.view.scale = 0.5f;
  start_draw_by_wall(screen);
  refresh_by_wall_snaps(screen);
  CommandHost host;
  if (!by_wall_start_at(screen, {-20000, 20000})) {
    state.SkipWithError("the start lies in a room");
    return;
  }
  for (int i = 0; i < 9; ++i)
    by_wall_click(
        screen, host,
        i % 2 == 0 ? plyfold::plan::PlanVector{192, 0} : plyfold::plan::PlanVector{0, 192});
  refresh_by_wall_snaps(screen);
  const auto last = screen.by_wall->drawing->corners.back();
  screen.by_wall->pointer = ByWallPointer{{last.x + 300, last.y - 5}, false};
  if (screen.by_wall->drawing->corners.size() != 10) {
    state.SkipWithError("the drawing did not take ten corners");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(by_wall_preview(screen));
}
BENCHMARK(by_wall_preview_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
