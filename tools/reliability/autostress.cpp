// Kill test of the autosave writer. `autostress run` drives one writer on
// the real file system: it hands over growing versions of a job every 5 ms
// with `write_now`, says "hand <k>" before each, and now and then gives the
// work up with `forget_after_save`. `autostress drive` starts it, kills it
// with SIGKILL at a random instant, checks the folder, and repeats. After
// every kill each recovery file reads as a job holding a version no later
// than the last one handed over, and its name is one of this desk's; the
// job file itself is still byte for byte its fixture, and nothing but
// recovery files and their temporaries is left beside it.
//
//   autostress drive <folder or -> <seed or 0> <kills>
//   autostress run <folder> <seed>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/store/files/job_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/autosave.hpp"
#include "app/store/work/recovery_files.hpp"
#include "job/file/write.hpp"
#include "kill_child.hpp"

namespace {

using namespace plyfold;
namespace fs = std::filesystem;
using reliability::bytes_of;
using reliability::version_of;
using Run = reliability::ChildRun;

constexpr std::string_view job_name = "2026-10-02_main-floor.json";
constexpr std::string_view desk = "deskstress";

// Version k of the job: its first note holds the counter, and it grows.
std::string version_text(std::uint64_t k) {
  job::Job job;
  job.case_text = "2026-10-02_main-floor";
  std::vector<std::string> notes = {"version " + std::to_string(k)};
  notes.push_back(std::string(200 + (k % 500) * 40, 'n'));
  job.notes = std::move(notes);
  return job::write_job_text(job).value();
}

int run(const fs::path& folder, std::uint64_t seed) {
  const fs::path path = folder / job_name;
  const std::optional<std::string> saved = bytes_of(path);
  if (!saved) return 2;
  const app::store::AutosaveRequest request{path, std::string(desk), app::store::fnv1a_hex(*saved)};
  app::store::AutosaveWriter writer = app::store::new_autosave_writer();
  std::mt19937_64 random(seed);
  for (std::uint64_t k = 1;; ++k) {
    const std::string line = "hand " + std::to_string(k) + "\n";
    if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
    app::store::write_now(writer, request, std::make_shared<const std::string>(version_text(k)));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (random() % 20 == 0) app::store::forget_after_save(writer);
  }
}

Run start_run(const std::string& self, const fs::path& folder, std::uint64_t seed) {
  return reliability::start_child(self, {"run", folder.native(), std::to_string(seed)});
}

// Reads "hand <k>" lines; the highest k. With `until_one`, stops after the
// first.
void read_lines(int fd, std::string& pending, std::uint64_t& last, bool until_one) {
  char buffer[512];
  for (;;) {
    std::size_t nl;
    while ((nl = pending.find('\n')) != std::string::npos) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      if (line.starts_with("hand ")) {
        last = std::stoull(line.substr(5));
        if (until_one) return;
      }
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    pending.append(buffer, static_cast<std::size_t>(n));
  }
}

// Empty when every invariant holds; the recovery files are removed after
// the check, so every run starts from the job alone.
std::string check(const fs::path& folder, const std::string& fixture, std::uint64_t last) {
  const fs::path path = folder / job_name;
  if (bytes_of(path) != fixture) return "the job file isn't its fixture";
  std::vector<fs::path> recoveries;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().native();
    if (name == job_name) continue;
    if (const auto parsed = app::store::parse_recovery_name(e.path())) {
      if (parsed->desk != desk || parsed->job_file != job_name) return "not this desk's: " + name;
      const auto read = app::store::read_job_file(e.path());
      if (!read) return name + " doesn't read as a job";
      const auto k = version_of(read->job);
      if (!k) return name + " holds no version";
      if (*k > last) return name + " holds version " + std::to_string(*k) + ", never handed over";
      recoveries.push_back(e.path());
      continue;
    }
    // A temporary file of a recovery name the killed run was writing.
    if (name.ends_with(".saving") && name.starts_with(job_name)) {
      recoveries.push_back(e.path());
      continue;
    }
    return "left over: " + name;
  }
  for (const fs::path& p : recoveries) fs::remove(p);
  return "";
}

int drive(std::string folder_arg, std::uint64_t seed, std::uint64_t kills) {
  if (seed == 0) {
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  std::printf("autostress seed %llu, %llu kills\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(kills));
  std::fflush(stdout);
  bool own_folder = false;
  if (folder_arg == "-") {
    std::string pattern = (fs::temp_directory_path() / "autostress-XXXXXX").native();
    if (::mkdtemp(pattern.data()) == nullptr) return 2;
    folder_arg = pattern;
    own_folder = true;
  }
  const fs::path folder = folder_arg;
  const std::string fixture = version_text(0);
  if (!app::store::safe_write_expecting(folder / job_name, fixture, std::nullopt).is_done()) {
    return 2;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").native();
  std::mt19937_64 random(seed);
  for (std::uint64_t n = 1; n <= kills; ++n) {
    Run r = start_run(self, folder, random());
    if (r.pid < 0) return 2;
    std::string pending;
    std::uint64_t last = 0;
    read_lines(r.out, pending, last, true);
    std::uniform_int_distribution<int> wait_us(0, 60'000);
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    ::kill(r.pid, SIGKILL);
    read_lines(r.out, pending, last, false);
    ::close(r.out);
    int status = 0;
    ::waitpid(r.pid, &status, 0);
    if (WIFEXITED(status)) {
      std::printf("FAIL: the run stopped by itself (exit %d)\n", WEXITSTATUS(status));
      return 1;
    }
    if (const std::string problem = check(folder, fixture, last); !problem.empty()) {
      std::printf("FAIL after kill %llu: %s\n", static_cast<unsigned long long>(n),
                  problem.c_str());
      return 1;
    }
  }
  std::printf("ok: %llu kills\n", static_cast<unsigned long long>(kills));
  if (own_folder) fs::remove_all(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 4 && args[0] == "drive") {
    return drive(args[1], std::stoull(args[2]), std::stoull(args[3]));
  }
  if (args.size() >= 3 && args[0] == "run") return run(args[1], std::stoull(args[2]));
  std::fprintf(stderr,
               "usage: autostress drive <folder or -> <seed or 0> <kills>\n"
               "       autostress run <folder> <seed>\n");
  return 2;
}
