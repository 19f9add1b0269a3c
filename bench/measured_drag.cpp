// One step of a measured room's drag preview on a 30-room house: the
// dragged corner turned into changed numbers, the measure sheet solved
// again and the plan rebuilt. The canvas asks for one on every pointer
// move.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/edit/shapes/measured_reshape.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

void BM_MeasuredDragPreviewThirtyRooms(benchmark::State& state) {
  const job::Job job = test_data::many_rooms_job(30);
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  plan::clear_centre_memo();
  const plan::Plan plan =
      plan::recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
  const plan::PlanRoom* room = nullptr;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& r : group.rooms) {
      if (r.id == "R15") room = &r;
    }
  }
  if (!room) {
    state.SkipWithError("no room R15");
    return;
  }
  // The first corner whose drag of one inch to the right the numbers take.
  std::optional<std::vector<geom::PlanPoint>> dragged;
  for (std::size_t i = 0; i < room->outline.size() && !dragged; ++i) {
    std::vector<geom::PlanPoint> corners = room->outline;
    corners[i].x += 16;
    if (plan::edit::measured_drag_preview(job, plan, "R15", corners, job::default_settings)) {
      dragged = corners;
    }
  }
  if (!dragged) {
    state.SkipWithError("no corner of R15 can be dragged");
    return;
  }
  for (auto _ : state) {
    auto preview =
        plan::edit::measured_drag_preview(job, plan, "R15", *dragged, job::default_settings);
    benchmark::DoNotOptimize(preview);
  }
  state.counters["corners"] = static_cast<double>(room->outline.size());
}
BENCHMARK(BM_MeasuredDragPreviewThirtyRooms)->Unit(benchmark::kMillisecond);

}  // namespace
