// Solving rooms whose walls cross themselves a great many times, and a
// round room of many corners that crosses nowhere: the plan's rebuild
// solves every drawn room on every edit, so none of these may cost more
// than a moment (under 100 ms each in a Release build).
#include <benchmark/benchmark.h>

#include "job/settings.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/crossing_fixtures.hpp"

namespace {

using namespace plyfold;

// The {n / (n/2 - 1)} star drawn on the plan: n(n - 3)/2 crossing pairs.
void BM_SolveDrawnStar(benchmark::State& state) {
  const job::DrawnRoom room = test_data::drawn_room_of(test_data::star_points(state.range(0)));
  for (auto _ : state) {
    auto solved = solve::solve_room(room, job::default_settings);
    if (solved) state.SkipWithError("the star solved");
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_SolveDrawnStar)->Arg(800)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A round drawn room: every pair of walls is apart, so nothing cuts the
// search short.
void BM_SolveDrawnRoundRoom(benchmark::State& state) {
  const job::DrawnRoom room = test_data::drawn_room_of(test_data::round_points(state.range(0)));
  for (auto _ : state) {
    auto solved = solve::solve_room(room, job::default_settings);
    if (!solved) state.SkipWithError("the round room did not solve");
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_SolveDrawnRoundRoom)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A measured room whose walls cross m * m times.
void BM_SolveCrossingGrid(benchmark::State& state) {
  const job::Job job = test_data::crossing_grid_job(state.range(0));
  for (auto _ : state) {
    solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
    if (!solved.failure()) state.SkipWithError("the grid solved");
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_SolveCrossingGrid)->Arg(80)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace
