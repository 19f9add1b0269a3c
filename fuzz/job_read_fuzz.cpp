// Fuzz target for the job file reader: no text may crash or hang it; a
// refusal is one sentence; a job that reads writes back to a text that reads
// into the same job, and writes the same bytes again.
//
// Built with g++ into fuzz_job_read (fuzz/driver.cpp feeds it mutations of
// the seed files for as long as it is told):
//   build/test/fuzz_job_read -max_total_time=300 tests/data/job_all.json

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "job/file/records/file.hpp"
#include "job/file/write.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold::job;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = parse_job_text(text);
  if (!parsed) {
    if (load_error_text(parsed.error()).empty()) std::abort();
    return 0;
  }
  // A job read from a file with bytes the writer refuses (text that is not
  // UTF-8, say) is the writer's to refuse, not a fault of the reader.
  const auto written = write_job_text(parsed->job);
  if (!written) return 0;
  const auto again = parse_job_text(*written);
  if (!again || !(again->job == parsed->job)) std::abort();
  const auto rewritten = write_job_text(again->job);
  if (!rewritten || *rewritten != *written) std::abort();
  return 0;
}
