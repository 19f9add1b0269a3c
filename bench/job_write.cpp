// Writing a job should take time in proportion to the job: one pass over
// the records into one growing buffer. The sizes grow by 8 and the times
// should follow.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "job/file/write.hpp"
#include "tests/data/job_all.hpp"

namespace {

using namespace plyfold;

// The fixture job with its first section copied n times under new ids.
job::Job job_of_sections(std::int64_t n) {
  job::Job job = test_data::job_all();
  const job::Section first = job.sections.front();
  job.sections.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    job::Section s = first;
    s.id = "S" + std::to_string(i);
    job.sections.push_back(std::move(s));
  }
  return job;
}

void BM_WriteJobText(benchmark::State& state) {
  const job::Job job = job_of_sections(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = job::write_job_text(job);
    bytes = text ? text->size() : 0;
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteJobText)->RangeMultiplier(8)->Range(1, 512);

}  // namespace
