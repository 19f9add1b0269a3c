// Rebuilding the plan of a 30-room house, as every edit does: once laid out
// in rows, once with most sections placed where the job saved them and the
// rest fitted around them. And the rebuild of a job of one large drawn room,
// at half and whole size, so that its growth shows: a strip room with
// thousands of square holes, a round room of thousands of corners and a
// corridor wound into a square spiral (the whole 40,000-corner job is a
// 2.7 MB file).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/settings.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/crossing_fixtures.hpp"
#include "tests/data/solve_fixtures.hpp"
#include "tests/data/star_points.hpp"

namespace {

using namespace plyfold;

job::Job placed_job(int rooms) {
  job::Job job = test_data::many_rooms_job(rooms);
  job::Placement placement;
  placement.frame = job::OriginId{"S1", "A"};
  // Two sections in three stand in a grid of their own; the rest are left
  // for the plan to fit in.
  for (int i = 1; i < rooms; ++i) {
    if (i % 3 == 2) continue;
    const std::string x = std::to_string((i % 6) * 24) + "'0";
    const std::string y = "-" + std::to_string((i / 6) * 24) + "'0";
    placement.origins.push_back(
        job::PlacedOrigin{"S" + std::to_string(i + 1), "A", x, y, static_cast<std::uint16_t>(0)});
  }
  job.placement = placement;
  return job;
}

job::Job drawn_job(job::DrawnRoom room) {
  job::Job job = test_data::solve_job_of({});
  job.drawn = std::vector<job::DrawnRoom>{std::move(room)};
  return job;
}

void run(benchmark::State& state, const job::Job& job) {
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  plan::clear_centre_memo();
  std::size_t groups = 0;
  for (auto _ : state) {
    plan::Plan plan =
        plan::recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
    groups = plan.groups.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["groups"] = static_cast<double>(groups);
}

void BM_RecomputeThirtyRoomsInRows(benchmark::State& state) {
  run(state, test_data::many_rooms_job(30));
}
BENCHMARK(BM_RecomputeThirtyRoomsInRows)->Unit(benchmark::kMillisecond);

void BM_RecomputeThirtyRoomsPlaced(benchmark::State& state) { run(state, placed_job(30)); }
BENCHMARK(BM_RecomputeThirtyRoomsPlaced)->Unit(benchmark::kMillisecond);

void BM_RecomputeRoomWithHoles(benchmark::State& state) {
  run(state, drawn_job(test_data::room_with_holes(state.range(0))));
}
BENCHMARK(BM_RecomputeRoomWithHoles)->Arg(2'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

void BM_RecomputeRoundRoom(benchmark::State& state) {
  run(state, drawn_job(test_data::drawn_room_of(test_data::round_points(state.range(0)))));
}
BENCHMARK(BM_RecomputeRoundRoom)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_RecomputeSpiralRoom(benchmark::State& state) {
  run(state, drawn_job(test_data::drawn_room_of(test_data::spiral_points(state.range(0)))));
}
BENCHMARK(BM_RecomputeSpiralRoom)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
