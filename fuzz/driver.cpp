// A small mutation driver for fuzz targets written for libFuzzer, so that
// they build and run with g++ and its sanitizers: each round takes a seed
// or an earlier input, mutates it with byte edits and JSON tokens, and
// calls the target. An input that takes over ten seconds of the process's
// processor time, or that the sanitizers stop on, is written to
// fuzz-crash.bin first. The limit counts processor time, not time on the
// clock, so a busy machine or a stopped process reports no hang.
//
//   fuzz_<name> [-max_total_time=S] [-runs=N] [-seed=K] seed-file...

#include <sanitizer/common_interface_defs.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being run, for the crash and hang reports.
std::string current;

void write_current() {
  if (std::FILE* f = std::fopen("fuzz-crash.bin", "wb")) {
    std::fwrite(current.data(), 1, current.size(), f);
    std::fclose(f);
  }
}

// Processor time the process may spend on one input.
constexpr long input_seconds_max = 10;

// Starts or (with 0) stops the clock of one input.
void set_input_limit(long seconds) {
  itimerval limit{};
  limit.it_value.tv_sec = seconds;
  setitimer(ITIMER_PROF, &limit, nullptr);
}

void on_over_time(int) {
  write_current();
  static const char message[] = "fuzz: an input ran over ten seconds: fuzz-crash.bin\n";
  (void)!write(2, message, sizeof message - 1);
  std::_Exit(3);
}

constexpr std::string_view tokens[] = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "null",
    "true",
    "false",
    "0",
    "-1",
    "-0",
    "1.5",
    "1e400",
    "4294967296",
    "65535",
    "\\u00",
    "\\\"",
    "[[[[[",
    "]]]]]",
    "{\"a\":1}",
    "\"x\"",
    "18446744073709551616",
    "\xff",
    "\xc3",
    "\n",
    "    ",
    "\"format\": 1",
    "\"turn\": 90",
    "\"case\": \"a_b\"",
};

std::string mutate(std::string s, std::mt19937_64& rng) {
  const auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(rng() % n); };
  const int edits = 1 + int(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = pick(s.size() + 1);
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[pick(s.size())] ^= char(1u << (rng() % 8));
        break;
      case 1:
        s.insert(at, 1, char(rng() % 256));
        break;
      case 2:
        s.erase(at, 1 + pick(16));
        break;
      case 3:
        s.insert(at, tokens[pick(std::size(tokens))]);
        break;
      case 4: {
        const std::size_t from = pick(s.size() + 1);
        s.insert(at, s.substr(from, 1 + pick(64)));
        break;
      }
      default:
        if (at < s.size()) s.replace(at, 1 + pick(4), tokens[pick(std::size(tokens))]);
        break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  long long runs = -1;
  std::uint64_t seed = 1;
  std::vector<std::string> pool;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-max_total_time="))
      seconds = std::atof(argv[i] + 16);
    else if (arg.starts_with("-runs="))
      runs = std::atoll(argv[i] + 6);
    else if (arg.starts_with("-seed="))
      seed = std::strtoull(argv[i] + 6, nullptr, 10);
    else if (arg.starts_with("-"))
      continue;  // libFuzzer flags we do not have
    else {
      std::ifstream in(argv[i], std::ios::binary);
      pool.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (pool.empty()) pool.emplace_back("{}");
  const std::size_t seeds = pool.size();

  std::signal(SIGPROF, on_over_time);
  __sanitizer_set_death_callback(write_current);
  std::mt19937_64 rng(seed);
  const auto start = std::chrono::steady_clock::now();
  long long done = 0;
  for (; runs < 0 || done < runs; ++done) {
    if ((done & 255) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
      break;
    // Mostly from the seeds, which stay near a readable job; sometimes from
    // an earlier mutation, to wander further.
    const std::string& base = rng() % 4 == 0 ? pool[rng() % pool.size()] : pool[rng() % seeds];
    current = mutate(base, rng);
    set_input_limit(input_seconds_max);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
    set_input_limit(0);
    if (pool.size() < 4096 && rng() % 64 == 0) pool.push_back(current);
  }
  std::printf("fuzz: %lld inputs, no fault\n", done);
  return 0;
}
