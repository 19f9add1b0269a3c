// One save of a 1 MB job text through the safe writer, with the check and
// the spare, on the build machine's disk (the build folder, not a tmpfs):
// two fsynced files, two moves and one folder flush. It should stay under
// 40 ms.

#include "app/store/files/safe_write.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

using namespace plyfold::app;

void BM_SafeWriteOneMegabyte(benchmark::State& state) {
  std::string pattern = (std::filesystem::current_path() / "safe-write-bench-XXXXXX").native();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no folder for the bench");
    return;
  }
  const std::filesystem::path folder = pattern;
  const std::filesystem::path target = folder / "job.json";
  std::string current(1 << 20, 'a');
  std::string next = current;
  store::safe_write_file(os::real_file_ops(), target, current, std::nullopt, false, false);
  std::uint64_t failures = 0;
  for (auto _ : state) {
    next[static_cast<std::size_t>(state.iterations()) % next.size()] ^= 1;
    const auto outcome =
        store::safe_write_file(os::real_file_ops(), target, next, current, true, true);
    if (!outcome.is_done()) ++failures;
    current = next;
  }
  state.counters["failures"] = static_cast<double>(failures);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (1 << 20));
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SafeWriteOneMegabyte)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
