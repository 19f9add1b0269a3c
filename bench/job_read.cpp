// Reading a job file: the text into the value tree, the format and upgrade
// steps, and the records into a Job. A job of 200 rooms should read in well
// under 10 ms; the sizes grow by 4 and the times should follow.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "job/file/records/file.hpp"
#include "job/file/write.hpp"
#include "tests/data/job_all.hpp"

namespace {

using namespace plyfold;

// The fixture job with the first room of its first section copied n times
// under new names, each with the openings and closets it has.
std::string job_text_of_rooms(std::int64_t n) {
  job::Job job = test_data::job_all();
  job::Section& section = job.sections.front();
  const job::Room first = section.rooms.front();
  section.rooms.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    job::Room r = first;
    r.name = "Room " + std::to_string(i);
    r.id = "R" + std::to_string(i);
    section.rooms.push_back(std::move(r));
  }
  return job::write_job_text(job).value();
}

void BM_ReadJobText(benchmark::State& state) {
  const std::string text = job_text_of_rooms(state.range(0));
  for (auto _ : state) {
    auto job = job::read_job_text(text);
    if (!job) state.SkipWithError("the job did not read");
    benchmark::DoNotOptimize(job);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJobText)
    ->RangeMultiplier(4)
    ->Range(1, 800)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
