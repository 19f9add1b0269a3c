// The stress test of a window that saves its job while another window
// moves the jobs folder: `window_saves drive <seed or 0> <rounds>` makes a
// fresh jobs folder of job files for each round and starts the move in a
// process of its own, as a window choosing "Move my jobs there" makes it
// (recorded, moved, the record cleared with the new jobs folder written);
// rounds alternate between a move across disks (every file copied) and one
// on one disk (every entry renamed). Meanwhile this process is the other
// window: its job screen, open on one of the jobs, is edited and saved
// every 40 ms through the program's own save, until the move has ended and
// a few saves more. Then the next start is played: the jobs folder
// folders.json names, and every folder of jobs left behind that it names,
// list every job exactly once, no job file is left where no list looks,
// and the window's job holds the bytes of its last save.
//
//   window_saves drive <seed or 0> <rounds>
//   window_saves move <from> <to> <folders.json> <across|one-disk>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/home_host/folders_follow.hpp"
#include "app/screen/actions/save_job.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "job/file/write.hpp"
#include "kill_child.hpp"
#include "move_kill.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::reliability {
namespace {

namespace fs = std::filesystem;

constexpr int jobs_per_round = 60;
constexpr int saves_after_the_move = 3;

// The job of the round's `i`-th file, big enough that copying the folder
// takes a while, so that many saves fall inside the move.
job::Job stress_job(int i, std::mt19937_64& random) {
  job::Job job;
  job.case_text = "2026-01-10_job" + std::to_string(i);
  std::vector<std::string> notes;
  for (int n = 0; n < 100; ++n) {
    std::string line(200 + random() % 400, 'a');
    for (char& c : line) c = static_cast<char>('a' + random() % 26);
    notes.push_back(std::move(line));
  }
  job.notes = std::move(notes);
  return job;
}

std::string job_file_name(int i) { return "2026-01-10_job" + std::to_string(i) + ".json"; }

// The move as a window makes it, in a process of its own.
int move_mode(const fs::path& from, const fs::path& to, const fs::path& folders_file, bool across) {
  if (::write(1, "start\n", 6) != 6) return 2;
  AcrossDisks across_disks;
  app::shop::FolderOps one_disk;
  app::shop::FolderOps& ops = across ? static_cast<app::shop::FolderOps&>(across_disks) : one_disk;
  return recorded_move(folders_file, from, to, ops, false);
}

// The window's job screen on `file`, following its file as the program's
// window does.
app::screen::JobScreen window_on(const fs::path& file, const fs::path& jobs_folder,
                                 const fs::path& folders_file, const job::Job& job) {
  app::screen::JobScreen js;
  js.editor = app::screen::editor_from_job(job, job::Settings{}).editor;
  js.file_path = file.native();
  js.last_file_text = job::write_job_text(job).value();
  js.jobs_folder = jobs_folder;
  js.follow_moved_file = [folders_file](app::screen::JobScreen& s) {
    return app::follow_moved_job_file(folders_file, s);
  };
  return js;
}

// One edit and one save; the words it said when it didn't save.
std::optional<std::string> edit_and_save(app::screen::JobScreen& js, std::uint64_t n) {
  (void)plan::edit_job_with_undo(*js.editor, "notes", [n](job::Job& j) {
    if (!j.notes || j.notes->empty()) j.notes = std::vector<std::string>{""};
    j.notes->front() = "save " + std::to_string(n);
  });
  app::screen::save_job(js, app::screen::SaveMode::save);
  if (js.save_conflict) return "the save asked about another desk's version";
  const std::string said = js.message_text.value_or("");
  if (said != "Saved.") return "the save said: " + said;
  return std::nullopt;
}

// Empty when the next start lists every job once, no job file lies where
// no list looks, and the window's job holds its last saved bytes.
std::string check_next_start(const fs::path& folders_file, const std::vector<fs::path>& all_folders,
                             const std::string& window_job, const std::string& last_saved) {
  const auto folders = app::store::read_folders_file(folders_file);
  if (!folders || !folders->jobs_folder) return "folders.json can't be read";
  if (app::shop::recorded_move(*folders)) return "the move is still recorded";
  std::vector<fs::path> listed_folders = {*folders->jobs_folder};
  for (const fs::path& left : app::shop::jobs_left_in(*folders)) listed_folders.push_back(left);
  app::store::JobScanCache cache;
  std::map<std::string, int> seen;
  std::optional<fs::path> window_file;
  for (const fs::path& folder : listed_folders) {
    for (const app::store::JobListEntry& e : scan_folder(folder, cache)) {
      ++seen[e.path.filename().native()];
      if (e.path.filename() == window_job) window_file = e.path;
    }
  }
  for (int i = 0; i < jobs_per_round; ++i) {
    const int n = seen[job_file_name(i)];
    if (n != 1) return job_file_name(i) + " is listed " + std::to_string(n) + " times";
  }
  // A job file in a folder no list looks at is hidden.
  for (const fs::path& folder : all_folders) {
    if (std::find(listed_folders.begin(), listed_folders.end(), folder) != listed_folders.end()) {
      continue;
    }
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec)) {
      if (it->path().extension() == ".json") {
        return it->path().filename().native() + " is left in " + folder.native() +
               ", where no list looks";
      }
    }
  }
  if (!window_file) return window_job + " isn't listed";
  if (bytes_of(*window_file) != last_saved) {
    return window_job + " doesn't hold the window's last save";
  }
  return "";
}

int drive(std::uint64_t seed, std::uint64_t rounds) {
  if (seed == 0) {
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  std::printf("window_saves seed %llu, %llu rounds\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(rounds));
  std::fflush(stdout);
  std::string pattern = (fs::temp_directory_path() / "windowsaves-XXXXXX").native();
  if (::mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path base = pattern;
  const std::string self = fs::read_symlink("/proc/self/exe").native();
  std::mt19937_64 random(seed);
  std::uint64_t saves = 0;
  std::uint64_t saves_in_moves = 0;
  for (std::uint64_t round = 0; round < rounds; ++round) {
    const bool across = round % 2 == 0;
    const fs::path home = base / std::to_string(round);
    const fs::path from = home / "jobs";
    const fs::path to = home / "elsewhere" / "Jobs";
    const fs::path folders_file = home / "data" / "folders.json";
    fs::create_directories(from);
    fs::create_directories(folders_file.parent_path());
    std::vector<job::Job> jobs;
    for (int i = 0; i < jobs_per_round; ++i) {
      jobs.push_back(stress_job(i, random));
      const std::string text = job::write_job_text(jobs.back()).value();
      if (!app::store::safe_write_expecting(from / job_file_name(i), text, std::nullopt)
               .is_done()) {
        return 2;
      }
    }
    app::store::FoldersFile start;
    start.jobs_folder = from;
    if (!app::store::write_folders_file(folders_file, start)) return 2;
    // The window's job: one near the start of the move's order.
    const int mine = static_cast<int>(random() % 8);
    app::screen::JobScreen js =
        window_on(from / job_file_name(mine), from, folders_file, jobs[mine]);

    ChildRun run = start_child(self, {"move", from.native(), to.native(), folders_file.native(),
                                      across ? "across" : "one-disk"});
    if (run.pid < 0) return 2;
    char buffer[64];
    (void)::read(run.out, buffer, sizeof buffer);  // it has begun
    int after = -1;
    int status = 0;
    while (after < saves_after_the_move) {
      if (after < 0 && ::waitpid(run.pid, &status, WNOHANG) == run.pid) after = 0;
      if (after >= 0) ++after;
      if (const auto failed = edit_and_save(js, ++saves)) {
        std::printf("FAIL in round %llu: %s\n", static_cast<unsigned long long>(round),
                    failed->c_str());
        return 1;
      }
      if (after < 0) ++saves_in_moves;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    ::close(run.out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::printf("FAIL in round %llu: the move didn't end well (status %d)\n",
                  static_cast<unsigned long long>(round), status);
      return 1;
    }
    if (const std::string problem = check_next_start(folders_file, {from, to}, job_file_name(mine),
                                                     js.last_file_text.value_or(""));
        !problem.empty()) {
      std::printf("FAIL at the start after round %llu (%s): %s\n",
                  static_cast<unsigned long long>(round), across ? "across disks" : "one disk",
                  problem.c_str());
      return 1;
    }
    fs::remove_all(home);
  }
  std::printf("ok: %llu moves, %llu saves, %llu of them while a move ran\n",
              static_cast<unsigned long long>(rounds), static_cast<unsigned long long>(saves),
              static_cast<unsigned long long>(saves_in_moves));
  fs::remove_all(base);
  return 0;
}

}  // namespace
}  // namespace plyfold::reliability

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "drive") {
    return plyfold::reliability::drive(std::stoull(args[1]), std::stoull(args[2]));
  }
  if (args.size() == 5 && args[0] == "move") {
    return plyfold::reliability::move_mode(args[1], args[2], args[3], args[4] == "across");
  }
  std::fprintf(stderr,
               "usage: window_saves drive <seed or 0> <rounds>\n"
               "       window_saves move <from> <to> <folders.json> <across|one-disk>\n");
  return 2;
}
