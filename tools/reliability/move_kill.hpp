#pragma once
// The move mode of the kill test: `savestress move <from> <to>` moves a
// jobs folder as across disks (no rename works, every file is copied), and
// `savestress drive-move` makes a fresh jobs folder for each round, starts
// the move, kills it at a random instant and checks that every job is
// either still in the old folder or whole in the new one (or both, when the
// kill came between the new copy and the old one's removal), that no job's
// name in the new folder holds a part of a file, and that nothing but the
// killed move's own ".part" files is left over.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/shop/jobs_folder_move.hpp"
#include "app/store/files/safe_write.hpp"
#include "kill_child.hpp"

namespace plyfold::reliability {

// No rename between the two folders: the road a move to another disk takes.
class AcrossDisks final : public app::shop::FolderOps {
 public:
  app::os::SysResult<void> rename_over(const std::filesystem::path&,
                                       const std::filesystem::path&) override {
    return std::unexpected(app::os::SysError{EXDEV});
  }
};

inline int move_folder(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::write(1, "start\n", 6) != 6) return 2;
  AcrossDisks ops;
  const auto report = app::shop::move_jobs_folder(from, to, std::nullopt, ops);
  return report.nothing_moved || !report.not_moved.empty() ? 1 : 0;
}

// The jobs of a round: names below the jobs folder and their bytes.
struct MoveJob {
  std::string name;
  std::string bytes;
};

inline std::vector<MoveJob> move_jobs(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<MoveJob> jobs;
  for (int i = 0; i < 16; ++i) {
    const std::string folder = i < 10 ? "" : i < 14 ? "2025/" : "2025/photos/";
    std::string bytes(20'000 + random() % 180'000, '\0');
    for (char& c : bytes) c = static_cast<char>('a' + random() % 26);
    jobs.push_back({folder + "job-" + std::to_string(i) + ".json", std::move(bytes)});
  }
  return jobs;
}

// Empty when every job is whole somewhere and nothing half-made has a name.
inline std::string check_move(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::vector<MoveJob>& jobs, pid_t killed) {
  namespace fs = std::filesystem;
  const std::string part = "." + std::to_string(killed) + ".part";
  for (const MoveJob& job : jobs) {
    const auto old_copy = bytes_of(from / job.name);
    const auto new_copy = bytes_of(to / job.name);
    if (old_copy && *old_copy != job.bytes) return job.name + " changed in the old folder";
    if (new_copy && *new_copy != job.bytes) return job.name + " isn't whole in the new folder";
    if (!old_copy && !new_copy) return job.name + " is in neither folder";
  }
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(to, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_directory()) continue;
    const std::string rel = fs::relative(it->path(), to).native();
    bool known = false;
    for (const MoveJob& job : jobs) known = known || job.name == rel;
    if (!known && !rel.ends_with(part)) return "left over in the new folder: " + rel;
  }
  return "";
}

inline int drive_move(std::uint64_t seed, std::uint64_t rounds) {
  namespace fs = std::filesystem;
  if (seed == 0) {
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  std::printf("savestress move seed %llu, %llu rounds\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(rounds));
  std::fflush(stdout);
  std::string pattern = (fs::temp_directory_path() / "movestress-XXXXXX").native();
  if (::mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path base = pattern;
  const std::string self = fs::read_symlink("/proc/self/exe").native();
  const std::vector<MoveJob> jobs = move_jobs(seed);
  std::mt19937_64 random(seed);

  const auto fill = [&](const fs::path& from) {
    for (const MoveJob& job : jobs) {
      fs::create_directories((from / job.name).parent_path());
      if (!app::store::safe_write_expecting(from / job.name, job.bytes, std::nullopt).is_done()) {
        return false;
      }
    }
    return true;
  };
  // One whole move, timed: the kills fall anywhere within that time.
  std::int64_t window_us = 50'000;
  {
    const fs::path from = base / "timed" / "jobs";
    const fs::path to = base / "timed" / "new";
    if (!fill(from)) return 2;
    const auto begun = std::chrono::steady_clock::now();
    ChildRun run = start_child(self, {"move", from.native(), to.native()});
    if (run.pid < 0) return 2;
    char buffer[64];
    while (::read(run.out, buffer, sizeof buffer) > 0) {
    }
    ::close(run.out);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    window_us = std::max<std::int64_t>(1'000, std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::steady_clock::now() - begun)
                                                  .count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || fs::exists(from)) {
      std::printf("FAIL: the timed move didn't move everything\n");
      return 1;
    }
    if (const std::string problem = check_move(from, to, jobs, run.pid); !problem.empty()) {
      std::printf("FAIL after the timed move: %s\n", problem.c_str());
      return 1;
    }
  }
  for (std::uint64_t round = 0; round < rounds; ++round) {
    const fs::path from = base / std::to_string(round) / "jobs";
    const fs::path to = base / std::to_string(round) / "new";
    if (!fill(from)) return 2;
    ChildRun run = start_child(self, {"move", from.native(), to.native()});
    if (run.pid < 0) return 2;
    char buffer[64];
    (void)::read(run.out, buffer, sizeof buffer);  // it has begun
    std::uniform_int_distribution<std::int64_t> wait_us(0, window_us);
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    ::kill(run.pid, SIGKILL);
    while (::read(run.out, buffer, sizeof buffer) > 0) {
    }
    ::close(run.out);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    if (const std::string problem = check_move(from, to, jobs, run.pid); !problem.empty()) {
      std::printf("FAIL in round %llu: %s\n", static_cast<unsigned long long>(round),
                  problem.c_str());
      return 1;
    }
    fs::remove_all(base / std::to_string(round));
  }
  std::printf("ok: %llu moves killed\n", static_cast<unsigned long long>(rounds));
  fs::remove_all(base);
  return 0;
}

}  // namespace plyfold::reliability
