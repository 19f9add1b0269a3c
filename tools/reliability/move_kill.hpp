#pragma once
// The move mode of the kill test: `savestress move <from> <to>` moves a
// jobs folder as across disks (no rename works, every file is copied), and
// `savestress drive-move` makes a fresh jobs folder for each round, starts
// the move, kills it at a random instant and checks that every job is
// either still in the old folder or whole in the new one (or both, when the
// kill came between the new copy and the old one's removal), that no job's
// name in the new folder holds a part of a file, and that nothing but the
// killed move's own ".part" files is left over. The move is recorded in
// folders.json as the program records it; after each kill the next start
// is played as the program plays it: the list of both folders shows every
// job exactly once, the recorded move is carried on to its end, and then
// the jobs folder holds every job once and no ".part" file is left. Every
// fourth round two moves of one jobs folder start at the same instant, as
// two windows choosing "Move my jobs there" at once.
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
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/jobs_scan.hpp"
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

// The move as the program makes it: recorded, moved, and the record
// cleared with the new jobs folder written (or the old one kept when
// nothing arrived).
// `carry_on`: the start after a kill, which carries a recorded move on;
// else a move chosen in a window, refused (3) while another is recorded or
// after another has moved the jobs.
inline int recorded_move(const std::filesystem::path& folders_file,
                         const std::filesystem::path& from, const std::filesystem::path& to,
                         app::shop::FolderOps& ops, bool carry_on) {
  namespace shop = app::shop;
  auto folders = app::store::read_folders_file(folders_file);
  if (!folders) return 2;
  // The new folder made first, so that the record names that very folder,
  // and this process as the one that moves.
  if (!ops.make_folders(to)) return 2;
  // Held from the claim until the record is cleared.
  shop::MoveClaimed mine;
  if (carry_on) {
    // Carried on: claimed as a start claims it.
    mine = shop::claim_recorded_move(folders_file, shop::this_mover(), ops, shop::mover_runs);
    if (mine.claim != shop::MoveClaim::claimed) return 2;
  } else {
    // Chosen in a window: claimed as the window claims it; another move
    // recorded meanwhile refuses this one.
    mine = shop::claim_new_move(folders_file, from, {to, ops.folder_id(to), shop::this_mover()});
    if (mine.claim == shop::MoveClaim::recorded || mine.claim == shop::MoveClaim::elsewhere) {
      return 3;
    }
    if (mine.claim != shop::MoveClaim::claimed) return 2;
  }
  const shop::MoveReport report = shop::move_jobs_folder(from, to, std::nullopt, ops);
  const shop::FoldersChanged ended = shop::change_folders_file(
      folders_file,
      [&](app::store::FoldersFile& f) {
        f.jobs_folder = shop::nothing_arrived(report) ? from : to;
        shop::set_recorded_move(f, std::nullopt);
        return true;
      },
      [&] { mine.held.reset(); });
  if (ended.change != shop::FoldersChange::written) return 2;
  return report.nothing_moved || !report.not_moved.empty() ? 1 : 0;
}

inline int move_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::optional<std::filesystem::path>& folders_file) {
  if (::write(1, "start\n", 6) != 6) return 2;
  AcrossDisks ops;
  if (folders_file) return recorded_move(*folders_file, from, to, ops, false);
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
  const std::string part = ".plyfold-" + std::to_string(killed) + "-";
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
    const std::string leaf = it->path().filename().native();
    const bool killed_part = leaf.starts_with(part) && leaf.ends_with(".part");
    if (!known && !killed_part) return "left over in the new folder: " + rel;
  }
  return "";
}

// Empty when the jobs list shows each job at the top of the jobs folder
// exactly once.
inline std::string check_listed_once(const std::vector<app::store::JobListEntry>& list,
                                     const std::vector<MoveJob>& jobs) {
  for (const MoveJob& job : jobs) {
    if (job.name.find('/') != std::string::npos) continue;
    int seen = 0;
    for (const app::store::JobListEntry& e : list) seen += e.path.filename() == job.name ? 1 : 0;
    if (seen != 1) return job.name + " is listed " + std::to_string(seen) + " times";
  }
  return "";
}

// The jobs list of a folder; none when it isn't there.
inline std::vector<app::store::JobListEntry> scan_folder(const std::filesystem::path& folder,
                                                         app::store::JobScanCache& cache) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return {};
  return app::store::scan_jobs(folder, job::Settings{}, cache);
}

// The start after a kill, as the program makes it.
inline std::string check_next_start(const std::filesystem::path& folders_file,
                                    const std::filesystem::path& from,
                                    const std::filesystem::path& to,
                                    const std::vector<MoveJob>& jobs, std::uint64_t& carried_on) {
  namespace fs = std::filesystem;
  namespace shop = app::shop;
  auto folders = app::store::read_folders_file(folders_file);
  if (!folders) return "folders.json doesn't read";
  const fs::path jobs_folder = folders->jobs_folder.value_or(from);
  app::store::JobScanCache cache;
  const auto scan = [&](const fs::path& folder) { return scan_folder(folder, cache); };
  fs::path listed_folder = jobs_folder;
  if (const auto moving = shop::recorded_move(*folders)) {
    if (moving->to != to || jobs_folder != from) return "folders.json records another move";
    auto old_jobs = scan(from);
    const auto both = shop::jobs_of_both_folders(from, std::move(old_jobs), to, scan(to));
    if (std::string problem = check_listed_once(both, jobs); !problem.empty()) {
      return "before the move was carried on: " + problem;
    }
    AcrossDisks ops;
    const auto now = shop::recorded_move_now(from, *moving, ops, shop::mover_runs);
    if (now == shop::RecordedMoveNow::mover_runs) return "the killed mover counts as running";
    if (now == shop::RecordedMoveNow::cant_reach) return "the new folder counts as unreachable";
    if (now == shop::RecordedMoveNow::ended) {
      const shop::FoldersChanged ended =
          shop::change_folders_file(folders_file, [&](app::store::FoldersFile& f) {
            f.jobs_folder = to;
            shop::set_recorded_move(f, std::nullopt);
            return true;
          });
      if (ended.change != shop::FoldersChange::written) return "folders.json unwritten";
    } else if (recorded_move(folders_file, from, to, ops, true) != 0) {
      return "the carried-on move didn't end";
    }
    ++carried_on;
    listed_folder = to;
  } else if (jobs_folder != from && jobs_folder != to) {
    return "folders.json names neither folder";
  }
  if (std::string problem = check_listed_once(scan(listed_folder), jobs); !problem.empty()) {
    return problem;
  }
  if (listed_folder == to) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(to, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      if (it->path().native().ends_with(".part")) {
        return "left after the finished move: " + it->path().native();
      }
    }
    for (const MoveJob& job : jobs) {
      if (!bytes_of(to / job.name)) return job.name + " isn't in the jobs folder";
      if (bytes_of(from / job.name)) return job.name + " is still in the old folder too";
    }
  }
  return "";
}

// Empty when no job is listed twice and each job of the old folder at its
// top is listed once.
inline std::string check_old_listed_once(const std::vector<app::store::JobListEntry>& list,
                                         const std::filesystem::path& from,
                                         const std::vector<MoveJob>& jobs) {
  for (const MoveJob& job : jobs) {
    if (job.name.find('/') != std::string::npos) continue;
    int seen = 0;
    for (const app::store::JobListEntry& e : list) seen += e.path.filename() == job.name ? 1 : 0;
    const bool there = bytes_of(from / job.name).has_value();
    if (seen > 1 || (there && seen != 1)) {
      return job.name + " is listed " + std::to_string(seen) + " times";
    }
  }
  return "";
}

// What a start finds a recorded move to be now; none without a record.
inline std::optional<app::shop::RecordedMoveNow> start_finds(
    const std::filesystem::path& folders_file, const std::filesystem::path& from) {
  namespace shop = app::shop;
  const auto folders = app::store::read_folders_file(folders_file);
  if (!folders) return std::nullopt;  // between two writes: looked at again later
  const auto moving = shop::recorded_move(*folders);
  if (!moving) return std::nullopt;
  AcrossDisks ops;
  return shop::recorded_move_now(from, *moving, ops, shop::mover_runs);
}

// A start while the new folder's drive is away (its mount point left as
// an empty folder): the move can't go on, the old folder's jobs are listed
// once each, and nothing is made where the new folder was.
inline std::string check_start_without_new_folder(const std::filesystem::path& folders_file,
                                                  const std::filesystem::path& from,
                                                  const std::filesystem::path& to,
                                                  const std::vector<MoveJob>& jobs) {
  const auto now = start_finds(folders_file, from);
  if (!now) return "";
  if (*now != app::shop::RecordedMoveNow::cant_reach) {
    return "a move into a folder that's away would go on";
  }
  app::store::JobScanCache cache;
  if (std::string problem = check_old_listed_once(scan_folder(from, cache), from, jobs);
      !problem.empty()) {
    return problem;
  }
  if (std::filesystem::exists(to)) return "the new folder was made again";
  return "";
}

// A second start while the mover runs: it doesn't carry the move on, and
// the jobs of both folders (the old one read first) show each job once.
inline std::string check_start_beside_mover(const std::filesystem::path& folders_file,
                                            const std::filesystem::path& from,
                                            const std::filesystem::path& to,
                                            const std::vector<MoveJob>& jobs) {
  // The mover may have ended its files and be clearing its record.
  if (start_finds(folders_file, from) != app::shop::RecordedMoveNow::mover_runs) return "";
  app::store::JobScanCache cache;
  auto old_jobs = scan_folder(from, cache);
  const auto both =
      app::shop::jobs_of_both_folders(from, std::move(old_jobs), to, scan_folder(to, cache));
  return check_listed_once(both, jobs);
}

// Two windows choose a move of one jobs folder at the same instant, into
// two folders: exactly one moves every job, the other is refused (3) and
// moves nothing, and folders.json names the first one's folder.
inline std::string check_two_moves_at_once(const std::string& self,
                                           const std::filesystem::path& base,
                                           const std::vector<MoveJob>& jobs) {
  namespace fs = std::filesystem;
  const fs::path from = base / "jobs";
  const fs::path folders_file = base / "folders.json";
  const fs::path targets[2] = {base / "one", base / "two"};
  ChildRun runs[2];
  for (int i = 0; i < 2; ++i) {
    runs[i] =
        start_child(self, {"move", from.native(), targets[i].native(), folders_file.native()});
    if (runs[i].pid < 0) return "no child";
  }
  int codes[2] = {-1, -1};
  for (int i = 0; i < 2; ++i) {
    char buffer[64];
    while (::read(runs[i].out, buffer, sizeof buffer) > 0) {
    }
    ::close(runs[i].out);
    int status = 0;
    ::waitpid(runs[i].pid, &status, 0);
    if (WIFEXITED(status)) codes[i] = WEXITSTATUS(status);
  }
  const bool first_won = codes[0] == 0 && codes[1] == 3;
  if (!first_won && !(codes[0] == 3 && codes[1] == 0)) {
    return "the two moves ended with " + std::to_string(codes[0]) + " and " +
           std::to_string(codes[1]);
  }
  const fs::path& won = targets[first_won ? 0 : 1];
  const fs::path& lost = targets[first_won ? 1 : 0];
  for (const MoveJob& job : jobs) {
    if (bytes_of(won / job.name) != job.bytes) return job.name + " isn't whole in " + won.native();
    if (bytes_of(lost / job.name) || bytes_of(from / job.name)) {
      return job.name + " is in another folder too";
    }
  }
  const auto folders = app::store::read_folders_file(folders_file);
  if (!folders || folders->jobs_folder != won || app::shop::recorded_move(*folders)) {
    return "folders.json doesn't name the folder that won";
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
    const fs::path folders_file = base / "timed" / "folders.json";
    ChildRun run = start_child(self, {"move", from.native(), to.native(), folders_file.native()});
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
  std::uint64_t carried_on = 0;
  std::uint64_t twins = 0;
  for (std::uint64_t round = 0; round < rounds; ++round) {
    const fs::path from = base / std::to_string(round) / "jobs";
    const fs::path to = base / std::to_string(round) / "new";
    if (!fill(from)) return 2;
    // Every fourth round two windows choose a move at once.
    if (round % 4 == 3) {
      if (const std::string problem = check_two_moves_at_once(self, from.parent_path(), jobs);
          !problem.empty()) {
        std::printf("FAIL at two moves at once in round %llu: %s\n",
                    static_cast<unsigned long long>(round), problem.c_str());
        return 1;
      }
      ++twins;
      fs::remove_all(base / std::to_string(round));
      continue;
    }
    const fs::path folders_file = base / std::to_string(round) / "folders.json";
    ChildRun run = start_child(self, {"move", from.native(), to.native(), folders_file.native()});
    if (run.pid < 0) return 2;
    char buffer[64];
    (void)::read(run.out, buffer, sizeof buffer);  // it has begun
    std::uniform_int_distribution<std::int64_t> wait_us(0, window_us);
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    // Every third round a second window starts while the mover runs.
    const std::uint64_t kind = round % 3;
    if (kind == 1) {
      if (const std::string problem = check_start_beside_mover(folders_file, from, to, jobs);
          !problem.empty()) {
        ::kill(run.pid, SIGKILL);
        std::printf("FAIL at a second start in round %llu: %s\n",
                    static_cast<unsigned long long>(round), problem.c_str());
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random) / 4));
    }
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
    // Every third round the new folder's drive is away at the next start,
    // and back at the one after.
    if (kind == 2 && fs::exists(to)) {
      const fs::path away = to.parent_path() / "away";
      fs::rename(to, away);
      const std::string problem = check_start_without_new_folder(folders_file, from, to, jobs);
      fs::rename(away, to);
      if (!problem.empty()) {
        std::printf("FAIL at a start without the new folder after round %llu: %s\n",
                    static_cast<unsigned long long>(round), problem.c_str());
        return 1;
      }
    }
    if (const std::string problem = check_next_start(folders_file, from, to, jobs, carried_on);
        !problem.empty()) {
      std::printf("FAIL at the start after round %llu: %s\n",
                  static_cast<unsigned long long>(round), problem.c_str());
      return 1;
    }
    fs::remove_all(base / std::to_string(round));
  }
  std::printf("ok: %llu moves killed, %llu carried on at the next start, %llu twice at once\n",
              static_cast<unsigned long long>(rounds - twins),
              static_cast<unsigned long long>(carried_on), static_cast<unsigned long long>(twins));
  fs::remove_all(base);
  return 0;
}

}  // namespace plyfold::reliability
