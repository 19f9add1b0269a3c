// Solving a whole house of measured rooms, as opening a job or refreshing
// the plan does after every edit that touches the measure sheet.
#include <benchmark/benchmark.h>

#include "job/settings.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

void BM_SolveThirtyRoomJob(benchmark::State& state) {
  const job::Job job = test_data::many_rooms_job(30);
  for (auto _ : state) {
    solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
    benchmark::DoNotOptimize(solved);
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_SolveThirtyRoomJob);

}  // namespace
