// Drawing the plan of a 50-room house as the canvas does on every repaint:
// the whole draw list with the canvas options, texts measured by a painter
// with fixed metrics.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/many_rooms_plan.hpp"
#include "plan/draw/plan_drawing.hpp"
#include "tests/plan/draw/fixed_metric_painter.hpp"

namespace {

using namespace plyfold;

void BM_DrawPlanCanvas(benchmark::State& state) {
  const std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::test::FixedMetricPainter painter;
  std::size_t items = 0;
  for (auto _ : state) {
    painter.calls.clear();
    const plan::draw::PlanDrawing drawing =
        plan::draw::draw_plan(*house, false, painter, 1, 8, plan::draw::plan_canvas_options);
    items = drawing.items.size();
    benchmark::DoNotOptimize(drawing);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawPlanCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
