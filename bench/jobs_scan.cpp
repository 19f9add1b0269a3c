// The jobs list: a rescan of 200 unchanged job files takes every entry from
// the cache (it should stay under 5 ms), and a cold scan of 40 fixture jobs
// reads them on 1 and on 4 threads; the speed-up is the ratio of the two
// cold figures (2.5 or better expected on an 8-core machine). A cold scan
// of 1,000 jobs on 4 threads should stay under a second.

#include "app/store/work/jobs_scan.hpp"

#include <benchmark/benchmark.h>

#include "jobs_folder.hpp"

namespace {

using namespace plyfold;

using bench::JobsFolder;

void BM_RescanUnchanged(benchmark::State& state) {
  const JobsFolder folder(200, 2);
  app::store::JobScanCache cache;
  const job::Settings shop;
  app::store::scan_jobs(folder.path, shop, cache);
  for (auto _ : state) {
    auto list = app::store::scan_jobs(folder.path, shop, cache);
    benchmark::DoNotOptimize(list);
  }
  state.counters["files"] = 200;
}
BENCHMARK(BM_RescanUnchanged)->Unit(benchmark::kMillisecond);

void BM_ColdScan(benchmark::State& state) {
  const JobsFolder folder(40, 12);
  const job::Settings shop;
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    app::store::JobScanCache cache;
    auto list = app::store::scan_jobs_with(app::os::real_file_ops(), folder.path, shop, cache,
                                           app::store::scan_job_file,
                                           app::store::start_home_row_thread, threads);
    benchmark::DoNotOptimize(list);
  }
  state.counters["threads"] = threads;
}
BENCHMARK(BM_ColdScan)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shop's big folder: a cold scan of 1,000 twelve-room jobs on four
// threads, whose list must be whole within a second; its rows are checked
// against a scan on one thread.
void BM_ColdScanThousand(benchmark::State& state) {
  const JobsFolder folder(1000, 12);
  const job::Settings shop;
  const auto scan = [&](unsigned threads) {
    app::store::JobScanCache cache;
    return app::store::scan_jobs_with(app::os::real_file_ops(), folder.path, shop, cache,
                                      app::store::scan_job_file, app::store::start_home_row_thread,
                                      threads);
  };
  const auto one = scan(1);
  for (auto _ : state) {
    auto list = scan(4);
    state.PauseTiming();
    if (list != one) {
      state.SkipWithError("the rows on four threads differ from those on one");
      return;
    }
    state.ResumeTiming();
  }
  state.counters["jobs"] = 1000;
  state.counters["threads"] = 4;
}
BENCHMARK(BM_ColdScanThousand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
