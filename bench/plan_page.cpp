// A room-plan page of a 50-room house: draw_plan_page with the room-plan
// options, once with the run-by-run number pass (mark_option 4) and once
// without it; the "layouts" counter is the number of mark layouts one page
// runs.
#include "plan/draw/composed/plan_page.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "bench/many_rooms_plan.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"

namespace {

using namespace plyfold;

void draw_page(benchmark::State& state, std::optional<std::uint8_t> mark_option) {
  const std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  plan::draw::PlanDrawOptions options = plan::draw::room_plan_page_options;
  options.mark_option = mark_option;
  const plan::draw::test::FixedMetricPainter painter;
  std::size_t layouts = 0;
  std::size_t items = 0;
  for (auto _ : state) {
    painter.calls.clear();
    const plan::draw::PlanPage page =
        plan::draw::draw_plan_page_counted(*house, false, painter, 1, 8, options);
    layouts = page.mark_layouts;
    items = page.drawing.items.size();
    benchmark::DoNotOptimize(page);
  }
  state.counters["layouts"] = static_cast<double>(layouts);
  state.counters["items"] = static_cast<double>(items);
}

void BM_RoomPlanPageOption4(benchmark::State& state) { draw_page(state, 4); }
BENCHMARK(BM_RoomPlanPageOption4)->Unit(benchmark::kMillisecond);

void BM_RoomPlanPageNoNumberPass(benchmark::State& state) { draw_page(state, std::nullopt); }
BENCHMARK(BM_RoomPlanPageNoNumberPass)->Unit(benchmark::kMillisecond);

}  // namespace
