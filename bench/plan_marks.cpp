// The measured numbers' obstacles of a 50-room house: the mark layout the
// canvas builds on every frame, and the near-obstacle query the number
// placement runs for every mark (one box per room here); then every measured
// number placed off handles in placing order, as on every canvas repaint.
#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "bench/many_rooms_plan.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"

namespace {

using namespace plyfold;

struct Fixture {
  plan::Plan plan;
  plan::draw::PlanDrawing drawing;
};

std::optional<Fixture> fixture() {
  std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) return std::nullopt;
  Fixture f{std::move(*house), {}};
  const plan::draw::test::FixedMetricPainter painter;
  f.drawing = plan::draw::draw_plan(f.plan, false, painter, 1, 8, plan::draw::plan_canvas_options);
  return f;
}

void BM_LayOutAllMarks(benchmark::State& state) {
  const std::optional<Fixture> f = fixture();
  if (!f) {
    state.SkipWithError("the job does not solve");
    return;
  }
  for (auto _ : state) {
    const plan::draw::MarkLayout layout = plan::draw::lay_out_all_marks(f->plan, f->drawing);
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(BM_LayOutAllMarks)->Unit(benchmark::kMicrosecond);

void BM_ObstaclesNearOneBoxPerRoom(benchmark::State& state) {
  const std::optional<Fixture> f = fixture();
  if (!f) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::MarkLayout layout = plan::draw::lay_out_all_marks(f->plan, f->drawing);
  std::vector<geom::PlanBox> regions;
  for (const plan::PlanGroup& group : f->plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      regions.push_back(plan::draw::box_around(room.label_point, 400, 200));
    }
  }
  for (auto _ : state) {
    for (const geom::PlanBox& region : regions) {
      const plan::draw::NearObstacles near = plan::draw::obstacles_near(
          layout, region, {}, {}, plan::draw::near_handles | plan::draw::near_wall_pieces);
      benchmark::DoNotOptimize(near);
    }
  }
  state.counters["rooms"] = static_cast<double>(regions.size());
}
BENCHMARK(BM_ObstaclesNearOneBoxPerRoom)->Unit(benchmark::kMicrosecond);

// Lays the marks out, measures every number with the painter and places it
// with place_mark_off_handles (the fallback spot when none fits). The
// "per_mark" counter is the time of one number, layout included.
void BM_PlaceEveryMeasuredNumber(benchmark::State& state) {
  const std::optional<Fixture> f = fixture();
  if (!f) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::test::FixedMetricPainter painter;
  std::size_t marks = 0;
  for (auto _ : state) {
    painter.calls.clear();
    const plan::draw::PlacedMarks placed =
        plan::draw::measured_marks_without_outcomes(f->plan, f->drawing, painter);
    marks = placed.plan_marks.size() + placed.zero_marks.size();
    benchmark::DoNotOptimize(placed);
  }
  state.counters["marks"] = static_cast<double>(marks);
  state.counters["per_mark"] =
      benchmark::Counter(static_cast<double>(marks), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceEveryMeasuredNumber)->Unit(benchmark::kMillisecond);

}  // namespace
