// Kill test of job saving. `savestress save` saves versions V1, V2, ... of
// one job over its file, each read back as the text of the next save
// (SameAsRead), and says "start <k>" before each. `savestress drive` runs it,
// kills it with SIGKILL at a random instant, checks what is on disk, starts
// it again from there, and repeats until the number of saves asked for has
// been started. After every kill the job file is exactly one complete
// version, the spare is the one before it or the same, nothing but
// temporary files is left over, and the older format's copy (with
// --format5) is absent or the original byte for byte. Its move mode kills
// moves of a whole jobs folder (move_kill.hpp).
//
//   savestress drive <folder or -> <seed or 0> <saves> [--format5]
//   savestress save <folder> <seed> [<most saves>] [--format5]
//   savestress drive-move <seed or 0> <rounds>
//   savestress move <from> <to> [<folders.json>]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/store/files/format_copy.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "job/file/write.hpp"
#include "kill_child.hpp"
#include "move_kill.hpp"

namespace {

using namespace plyfold;
namespace fs = std::filesystem;
using reliability::bytes_of;
using reliability::version_of;
using Run = reliability::ChildRun;

constexpr std::string_view job_name = "2026-10-02_main-floor.json";
constexpr std::string_view copy_name = "2026-10-02_main-floor.format5.json";

std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Version k of the job: its first note holds the counter, the rest makes it
// 20 to 200 KB.
job::Job version_job(std::uint64_t seed, std::uint64_t k) {
  job::Job job;
  job.case_text = "2026-10-02_main-floor";
  std::vector<std::string> notes = {"version " + std::to_string(k)};
  std::uint64_t r = mix(seed ^ (k * 0x100000001B3ull));
  const std::size_t bytes = 20'000 + r % 180'000;
  std::size_t made = 0;
  while (made < bytes) {
    std::string line(80, 'a');
    for (char& c : line) {
      r = mix(r);
      c = static_cast<char>('a' + r % 26);
    }
    made += line.size() + 8;
    notes.push_back(std::move(line));
  }
  job.notes = std::move(notes);
  return job;
}

std::string version_text(std::uint64_t seed, std::uint64_t k) {
  return job::write_job_text(version_job(seed, k)).value();
}

// The fixture of the second mode: version 0 as format 5 wrote it.
std::string format5_text(std::uint64_t seed) {
  std::string text = version_text(seed, 0);
  const std::string now = "\"format\": 6";
  text.replace(text.find(now), now.size(), "\"format\": 5");
  return text;
}

int save(const fs::path& folder, std::uint64_t seed, std::uint64_t most) {
  const fs::path path = folder / job_name;
  auto read = app::store::read_job_file(path);
  if (!read) {
    std::fprintf(stderr, "doesn't open: %s\n",
                 app::store::fmt_job_open_error(read.error()).c_str());
    return 2;
  }
  std::uint64_t k = version_of(read->job).value_or(0);
  std::string text = std::move(read->text);
  for (std::uint64_t n = 0; n < most; ++n) {
    ++k;
    const std::string line = "start " + std::to_string(k) + "\n";
    if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
    auto written = app::store::write_job_file(path, version_job(seed, k),
                                              {app::store::WriteJobMode::SameAsRead{text}});
    if (!written) {
      std::fprintf(stderr, "not saved: %s\n",
                   app::store::write_job_error_text(written.error()).c_str());
      return 2;
    }
    text = std::move(written->text);
  }
  return 0;
}

Run start_saver(const std::string& self, const fs::path& folder, std::uint64_t seed,
                std::optional<std::uint64_t> most) {
  std::vector<std::string> args = {"save", folder.native(), std::to_string(seed)};
  if (most) args.push_back(std::to_string(*most));
  return reliability::start_child(self, std::move(args));
}

// Reads the saver's lines until it ends; the highest version started, and
// how many were.
struct Started {
  std::uint64_t last = 0;
  std::uint64_t count = 0;
};
void read_lines(int fd, std::string& pending, Started& started, bool until_one) {
  char buffer[512];
  for (;;) {
    std::size_t nl;
    while ((nl = pending.find('\n')) != std::string::npos) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      if (line.starts_with("start ")) {
        started.last = std::stoull(line.substr(6));
        ++started.count;
        if (until_one) return;
      }
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    pending.append(buffer, static_cast<std::size_t>(n));
  }
}

struct Checker {
  fs::path folder;
  std::uint64_t seed = 0;
  bool format5 = false;
  std::string fixture;
  std::uint64_t seen = 0;  // the version found after the last kill
  bool spare_seen = false;

  std::string version_bytes(std::uint64_t k) const {
    return k == 0 && format5 ? fixture : version_text(seed, k);
  }

  // Empty when every invariant holds.
  std::string check(std::uint64_t last_started) {
    const fs::path path = folder / job_name;
    const auto read = app::store::read_job_file(path);
    if (!read) return "the job doesn't open: " + app::store::fmt_job_open_error(read.error());
    const auto k = version_of(read->job);
    if (!k) return "the job holds no version";
    if (*k > last_started) return "version " + std::to_string(*k) + " was never started";
    if (*k < seen) return "version " + std::to_string(*k) + " after " + std::to_string(seen);
    if (read->text != version_bytes(*k)) return "the job isn't version " + std::to_string(*k);
    seen = *k;
    const auto spare = bytes_of(app::store::spare_name(path));
    if (spare) {
      spare_seen = true;
      const bool before = *k > 0 && *spare == version_bytes(*k - 1);
      if (!before && *spare != read->text) return "the spare is neither version before nor this";
    } else if (spare_seen) {
      return "the spare has gone";
    }
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().native();
      if (name == job_name || name == std::string(job_name) + ".bak") continue;
      if (app::store::is_temp_of(name, job_name)) continue;
      if (format5 && app::store::is_temp_of(name, copy_name)) continue;
      if (format5 && name == copy_name) {
        if (bytes_of(e.path()) != fixture) return "the older format's copy isn't the original";
        continue;
      }
      return "left over: " + name;
    }
    return "";
  }
};

void backdate(const fs::path& path, long seconds_ago) {
  const auto now = std::chrono::system_clock::now() - std::chrono::seconds(seconds_ago);
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  struct timespec times[2];
  times[0].tv_sec = ns / 1'000'000'000;
  times[0].tv_nsec = ns % 1'000'000'000;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

int drive(std::string folder_arg, std::uint64_t seed, std::uint64_t saves, bool format5) {
  if (seed == 0) {
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  std::printf("savestress seed %llu, %llu saves%s\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(saves), format5 ? ", from format 5" : "");
  std::fflush(stdout);
  bool own_folder = false;
  if (folder_arg == "-") {
    std::string pattern = (fs::temp_directory_path() / "savestress-XXXXXX").native();
    if (::mkdtemp(pattern.data()) == nullptr) return 2;
    folder_arg = pattern;
    own_folder = true;
  }
  const fs::path folder = folder_arg;
  Checker checker{folder, seed, format5, format5 ? format5_text(seed) : std::string()};
  const fs::path path = folder / job_name;
  const std::string first = format5 ? checker.fixture : version_text(seed, 0);
  if (!app::store::safe_write_expecting(path, first, std::nullopt).is_done()) return 2;

  const std::string self = fs::read_symlink("/proc/self/exe").native();
  std::mt19937_64 random(seed);
  std::uint64_t started = 0;
  std::uint64_t last_started = 0;
  std::uint64_t kills = 0;

  // Three saves in full, timed: the kill falls anywhere in about four
  // saves' time after the first has begun.
  std::int64_t window_us = 40'000;
  {
    Run run = start_saver(self, folder, seed, 3);
    std::string pending;
    Started s;
    read_lines(run.out, pending, s, true);
    const auto begun = std::chrono::steady_clock::now();
    read_lines(run.out, pending, s, false);
    const auto ended = std::chrono::steady_clock::now();
    ::close(run.out);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    started += s.count;
    last_started = s.last;
    const auto per_save =
        std::chrono::duration_cast<std::chrono::microseconds>(ended - begun).count() / 3;
    window_us = std::max<std::int64_t>(1'000, 4 * per_save);
    if (const std::string problem = checker.check(last_started); !problem.empty()) {
      std::printf("FAIL after the timed saves: %s\n", problem.c_str());
      return 1;
    }
  }
  while (started < saves) {
    // Now and then a whole save over left temporaries: the one a minute old
    // goes, the one not yet a minute old stays (45 seconds, so that a slow
    // machine cannot age it past the minute during the save).
    if (kills % 50 == 25) {
      const fs::path stale = app::store::with_name_suffix(path, ".999999-1-0.saving");
      const fs::path young = app::store::with_name_suffix(path, ".999999-1-1.saving");
      std::ofstream(stale) << "x";
      std::ofstream(young) << "x";
      backdate(stale, 61);
      backdate(young, 45);
      Run run = start_saver(self, folder, seed, 1);
      std::string pending;
      Started s;
      read_lines(run.out, pending, s, false);
      ::close(run.out);
      int status = 0;
      ::waitpid(run.pid, &status, 0);
      started += s.count;
      if (s.count) last_started = s.last;
      if (fs::exists(stale) || !fs::exists(young)) {
        std::printf("FAIL: the temporaries 61 and 45 seconds old weren't treated apart\n");
        return 1;
      }
      fs::remove(young);
    }
    Run run = start_saver(self, folder, seed, std::nullopt);
    if (run.pid < 0) return 2;
    std::string pending;
    Started s;
    read_lines(run.out, pending, s, true);  // it has begun to save
    std::uniform_int_distribution<std::int64_t> wait_us(0, window_us);
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    ::kill(run.pid, SIGKILL);
    read_lines(run.out, pending, s, false);
    ::close(run.out);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    if (WIFEXITED(status)) {
      std::printf("FAIL: the saver stopped by itself (exit %d)\n", WEXITSTATUS(status));
      return 1;
    }
    ++kills;
    started += s.count;
    if (s.count) last_started = s.last;
    if (const std::string problem = checker.check(last_started); !problem.empty()) {
      std::printf("FAIL after kill %llu (%llu saves started): %s\n",
                  static_cast<unsigned long long>(kills), static_cast<unsigned long long>(started),
                  problem.c_str());
      return 1;
    }
  }
  std::printf("ok: %llu kills, %llu saves started, version %llu on disk\n",
              static_cast<unsigned long long>(kills), static_cast<unsigned long long>(started),
              static_cast<unsigned long long>(checker.seen));
  if (own_folder) fs::remove_all(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool format5 = false;
  std::vector<std::string> plain;
  for (const std::string& a : args) {
    if (a == "--format5") {
      format5 = true;
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() >= 4 && plain[0] == "drive") {
    return drive(plain[1], std::stoull(plain[2]), std::stoull(plain[3]), format5);
  }
  if (plain.size() >= 3 && plain[0] == "drive-move") {
    return reliability::drive_move(std::stoull(plain[1]), std::stoull(plain[2]));
  }
  if (plain.size() >= 3 && plain[0] == "move") {
    std::optional<std::filesystem::path> folders_file;
    if (plain.size() >= 4) folders_file = plain[3];
    return reliability::move_folder(plain[1], plain[2], folders_file);
  }
  if (plain.size() >= 3 && plain[0] == "save") {
    const std::uint64_t most = plain.size() >= 4 ? std::stoull(plain[3]) : UINT64_MAX;
    return save(plain[1], std::stoull(plain[2]), most);
  }
  std::fprintf(stderr,
               "usage: savestress drive <folder or -> <seed or 0> <saves> [--format5]\n"
               "       savestress save <folder> <seed> [<most saves>]\n"
               "       savestress drive-move <seed or 0> <rounds>\n"
               "       savestress move <from> <to> [<folders.json>]\n");
  return 2;
}
