#include "app/home_host/jobs_move_run.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app_frame.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/os/fork_alone.hpp"
#include "app/screen/actions/save_job.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app_harness.hpp"
#include "move_window.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using os::testing::file_text;
using os::testing::put_file_making_folders;
using ui::AccessRole;

// What a kill does to a move, in one process: the move stops where it is,
// nothing after it runs.
struct Stopped {};

// Across disks (every file copied), stopping at the chosen step.
class StopAt final : public shop::FolderOps {
 public:
  enum class Where { before_copy, before_old_removed };
  StopAt(int k, Where where) : k_(k), where_(where) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    // After the k-th file has moved whole, before the next one begins.
    if (where_ == Where::before_copy && copies_ == k_) throw Stopped{};
    ++copies_;
    return FolderOps::copy_file(from, to);
  }
  os::SysResult<void> remove_file(const fs::path& path) override {
    // The k-th copy has its new name; its old file is still there.
    if (where_ == Where::before_old_removed && copies_ == k_) throw Stopped{};
    return FolderOps::remove_file(path);
  }

 private:
  int k_;
  Where where_;
  int copies_ = 0;
};

class AcrossDisks final : public shop::FolderOps {
 public:
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
};

const std::vector<std::string> kJobs = {"2026-01-05_Adams", "2026-02-11_Baker", "2026-03-20_Cruz",
                                        "2025-11-02_Dunn"};

class JobsMove : public AppTest {
 protected:
  JobsMove() { dress(app); }

  // What the start gives every App: its folders, folders.json, the move
  // in place unless a test holds it.
  void dress(App& a) {
    dress_moving_window(a, temp.path());
    a.move_jobs = [](const fs::path& from, const fs::path& to, const std::optional<fs::path>& store,
                     shop::MoveProgress& progress) {
      AcrossDisks ops;
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
  }
  void put_jobs() {
    for (const std::string& stem : kJobs) put_job(stem);
    put_file_making_folders(app.jobs_folder / "2025" / "old_sheet.jpg", "photo");
  }
  // The next start of the program: the jobs folder folders.json names.
  App next_start() {
    const store::FoldersFile f = store::read_folders_file(*app.folders_file).value();
    App next = make_app(f.jobs_folder.value_or(app.jobs_folder));
    dress(next);
    return next;
  }
  // folders.json as a move from the jobs folder to `to` leaves it.
  void record_move_to(const fs::path& to, base::JsonObject mover = {}) {
    store::FoldersFile f;
    f.jobs_folder = app.jobs_folder;
    shop::set_recorded_move(f, to);
    if (!mover.empty()) f.rest.push_back({"moving_jobs_by", base::JsonValue(std::move(mover))});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  }
  // Baker's job, moved already.
  void one_job_moved_to(const fs::path& folder) {
    put_file_making_folders(folder / "2026-02-11_Baker.json", job_text("2026-02-11_Baker"));
    fs::remove(app.jobs_folder / "2026-02-11_Baker.json");
  }
  static void put_jobs_in(const fs::path& folder) {
    for (const std::string& stem : kJobs) {
      put_file_making_folders(folder / (stem + ".json"), job_text(stem));
    }
  }
  void frame(App& a) {
    ui.frame([&](ui::FrameContext& ctx) { app_update(a, ctx); });
  }
  // Starts the move to `to` in a frame and waits until its worker holds at
  // its gate; whether it got there.
  bool start_move_to_gate(const fs::path& to, const std::atomic<bool>& at_gate) {
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, to); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (app.jobs_move && !at_gate && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    return app.jobs_move && at_gate;
  }
  // Each job's name, as often as the list shows it.
  static std::map<std::string, int> listed(const App& a) {
    std::map<std::string, int> names;
    for (const store::JobListEntry& e : a.jobs_list) ++names[e.path.filename().native()];
    return names;
  }
  static std::map<std::string, int> each_once() {
    std::map<std::string, int> names;
    for (const std::string& stem : kJobs) names[fs::path(stem + ".json").filename().native()] = 1;
    return names;
  }
  // A second process that claims a move from the jobs folder to `to` as
  // a window does, says so on its pipe and then waits to be killed; its
  // id, or -1 when it didn't claim the move.
  pid_t claiming_child(const fs::path& to) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t pid = os::testing::fork_alone();
    if (pid == 0) {
      ::close(ends[0]);
      const shop::MoveClaimed mine = shop::claim_new_move(
          *app.folders_file, app.jobs_folder, {to, os::folder_id(to), shop::this_mover()});
      const char said = mine.claim == shop::MoveClaim::claimed ? 'y' : 'n';
      (void)!::write(ends[1], &said, 1);
      ::pause();
      ::_exit(0);
    }
    ::close(ends[1]);
    char said = 0;
    const bool claimed = pid > 0 && ::read(ends[0], &said, 1) == 1 && said == 'y';
    ::close(ends[0]);
    if (pid > 0 && !claimed) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    return claimed ? pid : -1;
  }
  // Kills and reaps a child at the end of its scope.
  struct Reap {
    pid_t pid;
    ~Reap() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  };
  static std::vector<fs::path> part_files(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      if (it->path().native().ends_with(".part")) out.push_back(it->path());
    }
    return out;
  }
};

TEST_F(JobsMove, AMoveCutOffAfterAnyFileIsFinishedAtTheNextStartAndNoJobIsEverHidden) {
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "new";
  for (const StopAt::Where where :
       {StopAt::Where::before_copy, StopAt::Where::before_old_removed}) {
    for (int k = 0; k <= 5; ++k) {
      SCOPED_TRACE((where == StopAt::Where::before_copy ? "before copy " : "before removal ") +
                   std::to_string(k));
      fs::remove_all(old);
      fs::remove_all(chosen);
      fs::remove_all(*app.folders_file);
      app.jobs_folder = old;
      app.jobs_move.reset();
      app.unfinished_move_to.reset();
      put_jobs();
      app.move_jobs = [k, where](const fs::path& from, const fs::path& to,
                                 const std::optional<fs::path>& store,
                                 shop::MoveProgress& progress) {
        StopAt ops(k, where);
        return shop::move_jobs_folder(from, to, store, ops, &progress);
      };
      bool stopped = false;
      ui.frame([&](ui::FrameContext& ctx) {
        try {
          move_jobs_there(app, ctx, chosen);
        } catch (const Stopped&) {
          stopped = true;
          app.move_lock.reset();  // the kill lets the mover's lock go
        }
      });
      if (!stopped) {
        // Fewer files than k: the move ended, whole.
        EXPECT_EQ(app.jobs_folder, chosen);
        continue;
      }

      App next = next_start();
      EXPECT_EQ(next.jobs_folder, old) << "folders.json still names the old folder";
      // The worker held: the list shows every job of both folders, once.
      std::vector<std::function<void()>> held;
      next.start_move_thread = [&](std::string, std::function<void()> body) {
        held.push_back(std::move(body));
        return true;
      };
      frame(next);
      ASSERT_EQ(held.size(), 1u);
      EXPECT_EQ(listed(next), each_once());
      held.front()();
      frame(next);
      EXPECT_FALSE(next.jobs_move);
      EXPECT_EQ(next.jobs_folder, chosen);
      EXPECT_EQ(listed(next), each_once());
      EXPECT_TRUE(next.jobs_message.value_or("").starts_with(
          "The last move of the jobs folder didn't finish: it was finished now. Your jobs "
          "moved to " +
          chosen.native() + "."))
          << next.jobs_message.value_or("");
      EXPECT_FALSE(fs::exists(old));
      EXPECT_TRUE(part_files(chosen).empty());
      const store::FoldersFile f = store::read_folders_file(*app.folders_file).value();
      EXPECT_EQ(f.jobs_folder, chosen);
      EXPECT_FALSE(shop::recorded_move_to(f));

      // And the start after that finds nothing to carry on.
      App third = next_start();
      frame(third);
      EXPECT_FALSE(third.jobs_move);
      EXPECT_EQ(third.jobs_folder, chosen);
      EXPECT_EQ(listed(third), each_once());
    }
  }
}

TEST_F(JobsMove, AMoveThatCantGoOnAtTheStartNamesBothFoldersAndStaysRecorded) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  // Cut off after two files, and the new folder's disk is not there now.
  const fs::path chosen = temp.path() / "usb" / "jobs";
  put_file_making_folders(chosen / "2026-02-11_Baker.json", job_text("2026-02-11_Baker"));
  fs::remove(old / "2026-02-11_Baker.json");
  store::FoldersFile f;
  f.jobs_folder = old;
  shop::set_recorded_move(f, chosen);
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  App next = next_start();
  next.move_jobs = [](const fs::path& from, const fs::path& to, const std::optional<fs::path>&,
                      shop::MoveProgress&) {
    shop::MoveReport r;
    r.from = from;
    r.to = to;
    r.nothing_moved = "the new folder couldn't be made (not there)";
    return r;
  };
  frame(next);
  EXPECT_EQ(next.jobs_folder, old);
  EXPECT_EQ(listed(next), each_once());
  EXPECT_EQ(next.jobs_message,
            "The last move of the jobs folder didn't finish, and it can't go on now: Nothing was "
            "moved: the new folder couldn't be made (not there). The jobs folder is still " +
                old.native() + ". " + old.native() + " holds 3 jobs and " + chosen.native() +
                " holds 1 job.");
  EXPECT_EQ(shop::recorded_move_to(store::read_folders_file(*app.folders_file).value()), chosen);
}

TEST_F(JobsMove, AMoveCutOffBetweenItsLastFileAndTheRecordsClearingEndsAtTheNextStart) {
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "new";
  for (const std::string& stem : kJobs) {
    put_file_making_folders(chosen / (stem + ".json"), job_text(stem));
  }
  fs::remove_all(old);
  store::FoldersFile f;
  f.jobs_folder = old;
  shop::set_recorded_move(f, chosen);
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  App next = next_start();
  frame(next);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(listed(next), each_once());
  EXPECT_EQ(next.jobs_message,
            "The last move of the jobs folder didn't finish: it was finished now. Your jobs moved "
            "to " +
                chosen.native() + ".");
  const store::FoldersFile after = store::read_folders_file(*app.folders_file).value();
  EXPECT_EQ(after.jobs_folder, chosen);
  EXPECT_FALSE(shop::recorded_move_to(after));
}

// A stand-in worker: the move waits on the test's gate.
struct Gate {
  std::mutex mutex;
  std::condition_variable cv;
  bool open = false;
  void let_go() {
    {
      const std::lock_guard lock(mutex);
      open = true;
    }
    cv.notify_all();
  }
  bool wait() {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::seconds(10), [&] { return open; });
  }
};

// The window's move run on a worker of its own, across disks, held at
// `gate` before its first file: `at_gate` says when it waits there.
void move_held_at(App& a, Gate& gate, std::atomic<bool>& at_gate) {
  a.start_move_thread = os::start_detached_thread;
  a.move_jobs = [&gate, &at_gate](const fs::path& from, const fs::path& to,
                                  const std::optional<fs::path>& store,
                                  shop::MoveProgress& progress) {
    at_gate = true;
    gate.wait();
    AcrossDisks ops;
    return shop::move_jobs_folder(from, to, store, ops, &progress);
  };
}

TEST_F(JobsMove, TheMoveRunsOnItsWorkerWhileTheWindowDrawsItsProgressAndNoJobOpens) {
  const fs::path job = put_job("2026-01-05_Adams");
  const fs::path chosen = temp.path() / "new";
  Gate gate;
  std::atomic<bool> at_gate = false;
  app.start_move_thread = os::start_detached_thread;
  app.move_jobs = [&](const fs::path& from, const fs::path& to,
                      const std::optional<fs::path>& store, shop::MoveProgress& progress) {
    progress.found(200);
    progress.handled(37);
    progress.at("2025/2025-11-02_Dunn_sheet.jpg");
    at_gate = true;
    gate.wait();
    AcrossDisks ops;
    return shop::move_jobs_folder(from, to, store, ops);
  };
  std::atomic<int> wakes = 0;
  ui.ctx.repaint_handle = ui::RepaintHandle([&] { ++wakes; });
  ASSERT_TRUE(start_move_to_gate(chosen, at_gate));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);

  // Frames go on while the worker is held: each draws the window.
  for (int i = 0; i < 3; ++i) {
    frame(app);
    EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Moving jobs…"), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, "37 of 200 files moved"), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, "2025/2025-11-02_Dunn_sheet.jpg"), nullptr);
    EXPECT_EQ(app.jobs_folder, job.parent_path());
  }
  ui.frame([&](ui::FrameContext& ctx) {
    const auto opened = open_job_screen(app, ctx, job);
    EXPECT_FALSE(opened);
  });
  EXPECT_EQ(app.screen, Screen::Jobs);
  open_new_job_form(app);
  EXPECT_FALSE(app.new_job_dialog);

  const int woken_before = wakes;
  gate.let_go();
  while (app.jobs_move && std::chrono::steady_clock::now() < deadline) {
    // The worker's end wakes the window: no input event is needed.
    if (wakes > woken_before) frame(app);
    std::this_thread::yield();
  }
  EXPECT_FALSE(app.jobs_move);
  EXPECT_EQ(app.jobs_folder, chosen);
  EXPECT_EQ(app.jobs_message, "Your jobs moved to " + chosen.native() + ".");
  EXPECT_EQ(ui.ctx.find_node(AccessRole::heading, "Moving jobs…"), nullptr);
}

TEST_F(JobsMove, AMoveCarriedOnNeverMakesItsNewFolderAgainAndGoesOnOnceThatFolderIsBack) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path drive = temp.path() / "drive";
  const fs::path chosen = drive / "Jobs";
  fs::create_directories(drive);
  // Killed after two files have arrived (the photo and the first job).
  app.move_jobs = [](const fs::path& from, const fs::path& to, const std::optional<fs::path>& store,
                     shop::MoveProgress& progress) {
    StopAt ops(2, StopAt::Where::before_copy);
    return shop::move_jobs_folder(from, to, store, ops, &progress);
  };
  ui.frame([&](ui::FrameContext& ctx) {
    try {
      move_jobs_there(app, ctx, chosen);
    } catch (const Stopped&) {
      app.move_lock.reset();  // the kill lets the mover's lock go
    }
  });
  ASSERT_TRUE(fs::exists(chosen / "2025-11-02_Dunn.json"));

  // The drive is taken away; its mount point stays as an empty folder.
  const fs::path away = temp.path() / "drive away";
  fs::rename(drive, away);
  fs::create_directory(drive);
  const std::string cant_go_on =
      "The last move of the jobs folder didn't finish, and it can't go on now: " + chosen.native() +
      " can't be reached. " + old.native() + " holds 3 jobs.";
  {
    App next = next_start();
    frame(next);
    EXPECT_FALSE(next.jobs_move);
    EXPECT_FALSE(fs::exists(chosen)) << "never made again";
    EXPECT_EQ(next.jobs_folder, old);
    EXPECT_EQ(next.jobs_message, cant_go_on);
    EXPECT_EQ(jobs_listed_in(next, old), 3u);
    EXPECT_EQ(shop::recorded_move_to(store::read_folders_file(*app.folders_file).value()), chosen);
  }
  // Another folder of that name is not the folder the move started.
  fs::create_directory(chosen);
  {
    App next = next_start();
    frame(next);
    EXPECT_FALSE(next.jobs_move);
    EXPECT_EQ(next.jobs_message, cant_go_on);
    EXPECT_TRUE(fs::is_empty(chosen));
    EXPECT_EQ(jobs_listed_in(next, old), 3u);
    EXPECT_EQ(jobs_listed_in(next, chosen), 0u);
  }
  fs::remove(chosen);
  fs::remove(drive);
  fs::rename(away, drive);
  // The drive is back: the move goes on to its end.
  App next = next_start();
  frame(next);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(listed(next), each_once());
  EXPECT_TRUE(next.jobs_message.value_or("").starts_with(
      "The last move of the jobs folder didn't finish: it was finished now. Your jobs moved to " +
      chosen.native() + "."))
      << next.jobs_message.value_or("");
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(JobsMove, ANewMoveIsRefusedWhileAnotherIsRecordedAndTheRecordStays) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path first = temp.path() / "first";
  one_job_moved_to(first);
  record_move_to(first);
  app.unfinished_move_looked_for = true;
  const fs::path third = temp.path() / "third";
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, third); });
  EXPECT_FALSE(app.jobs_move);
  EXPECT_EQ(app.jobs_folder, old);
  EXPECT_EQ(app.jobs_message, "Nothing was moved: the last move of the jobs folder, from " +
                                  old.native() + " to " + first.native() +
                                  ", hasn't finished. The jobs folder is still " + old.native() +
                                  ".");
  EXPECT_FALSE(fs::exists(third));
  EXPECT_EQ(shop::recorded_move_to(store::read_folders_file(*app.folders_file).value()), first);
  EXPECT_TRUE(fs::exists(first / "2026-02-11_Baker.json"));
}

TEST_F(JobsMove, JustLookingElsewhereIsRefusedWhileAMoveIsRecordedAndBothFoldersStayListed) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path first = temp.path() / "first";
  one_job_moved_to(first);
  // Another window moves the jobs: this one lists both folders and waits.
  base::JsonObject by;
  by.push_back({"process", base::JsonValue(std::int64_t{1})});
  record_move_to(first, std::move(by));
  app.mover_runs = [](const shop::MoverProcess&) { return true; };
  frame(app);
  ASSERT_FALSE(app.jobs_move);
  ASSERT_EQ(listed(app), each_once());
  const fs::path elsewhere = temp.path() / "elsewhere";
  ui.frame([&](ui::FrameContext& ctx) { just_look_there(app, ctx, elsewhere); });
  EXPECT_EQ(app.jobs_folder, old);
  EXPECT_EQ(app.jobs_message, "Nothing changed: the last move of the jobs folder, from " +
                                  old.native() + " to " + first.native() +
                                  ", hasn't finished. The jobs folder is still " + old.native() +
                                  ".");
  EXPECT_FALSE(fs::exists(elsewhere));
  const store::FoldersFile f = store::read_folders_file(*app.folders_file).value();
  EXPECT_EQ(f.jobs_folder, old);
  EXPECT_EQ(shop::recorded_move_to(f), first);
  // The job the move brought into its new folder is listed still, and at
  // the next start.
  EXPECT_EQ(listed(app), each_once());
  App next = next_start();
  next.mover_runs = app.mover_runs;
  frame(next);
  EXPECT_EQ(listed(next), each_once());
}

TEST_F(JobsMove, ASecondWindowListsBothFoldersWhileTheFirstMovesAndFollowsItToItsEnd) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path chosen = temp.path() / "new";
  one_job_moved_to(chosen);
  // The first window: a process that runs, and has claimed the move as
  // the program claims it (its record, its lock).
  const Reap mover{claiming_child(chosen)};
  ASSERT_GT(mover.pid, 0);

  App second = next_start();
  std::vector<std::function<void()>> started;
  second.start_move_thread = [&](std::string, std::function<void()> body) {
    started.push_back(std::move(body));
    return true;
  };
  frame(second);
  EXPECT_TRUE(started.empty()) << "the same move isn't carried on twice";
  EXPECT_FALSE(second.jobs_move);
  EXPECT_EQ(listed(second), each_once());
  EXPECT_EQ(second.jobs_message, "Another window of Plyfold Pro is moving the jobs from " +
                                     old.native() + " to " + chosen.native() +
                                     ": the jobs of both folders are listed until it ends.");

  // The first window ends its move, one job left in the old folder (it was
  // open in another program).
  for (const auto& e : fs::directory_iterator(old)) {
    if (e.path().filename() != "2026-03-20_Cruz.json") {
      fs::rename(e.path(), chosen / e.path().filename());
    }
  }
  store::FoldersFile done;
  done.jobs_folder = chosen;
  done.rest.push_back({"jobs_left_in", base::JsonValue(old.native())});
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, done));
  ui.clock += 1.5;
  frame(second);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(second.jobs_folder, chosen);
  EXPECT_EQ(listed(second), each_once());
  EXPECT_EQ(jobs_listed_in(second, old), 1u);
  EXPECT_EQ(second.jobs_message,
            "Another window of Plyfold Pro moved the jobs to " + chosen.native() + ".");
}

// Windows open before another window's move, on one disk and across disks:
// the second window is a process of its own. The window on the Jobs screen
// follows the move and makes a new job in the new folder; the window with a
// job open saves it there; neither makes the old folder again.
TEST_F(JobsMove, WindowsOpenBeforeAnotherWindowsMoveFollowItAndSaveOnlyWhereFoldersJsonNames) {
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "across disks" : "on one disk");
    const fs::path old = temp.path() / (across ? "jobs across" : "jobs same");
    const fs::path chosen = temp.path() / "elsewhere" / (across ? "b" : "a") / "Jobs";
    fs::remove_all(*app.folders_file);
    put_jobs_in(old);
    App listing = make_app(old);
    dress(listing);
    App editing = make_app(old);
    dress(editing);
    frame(listing);
    frame(editing);
    const fs::path adams = old / (kJobs[0] + ".json");
    ui.frame([&](ui::FrameContext& ctx) { ASSERT_TRUE(open_job_screen(editing, ctx, adams)); });
    ASSERT_TRUE(editing.job_screen);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t mover = os::testing::fork_alone();
    ASSERT_GE(mover, 0);
    if (mover == 0) {
      ::close(ends[0]);
      App other = make_app(old);
      dress(other);
      if (!across) {
        other.move_jobs = [](const fs::path& from, const fs::path& to,
                             const std::optional<fs::path>& store, shop::MoveProgress& progress) {
          shop::FolderOps ops;
          return shop::move_jobs_folder(from, to, store, ops, &progress);
        };
      }
      frame(other);
      ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(other, ctx, chosen); });
      const std::string said = other.jobs_message.value_or("");
      (void)!::write(ends[1], said.data(), said.size());
      ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(ends[0]);
    ::waitpid(mover, nullptr, 0);
    ASSERT_EQ(said, "Your jobs moved to " + chosen.native() + ".");
    ASSERT_FALSE(fs::exists(old));

    frame(listing);
    EXPECT_EQ(listing.jobs_folder, chosen);
    EXPECT_EQ(listed(listing), each_once());
    EXPECT_EQ(listing.jobs_message,
              "Another window of Plyfold Pro moved the jobs to " + chosen.native() + ".");
    frame(editing);
    EXPECT_EQ(editing.jobs_folder, chosen);
    EXPECT_EQ(editing.job_screen->file_path, (chosen / (kJobs[0] + ".json")).native());
    EXPECT_EQ(editing.job_screen->jobs_folder, chosen);
    screen::save_job(*editing.job_screen, screen::SaveMode::save);
    EXPECT_EQ(editing.job_screen->message_text, "Saved.");
    EXPECT_FALSE(fs::exists(old)) << "never made again";

    // A new job of the window that listed the old folder.
    const auto body = [&](ui::FrameContext& ctx) { app_update(listing, ctx); };
    open_new_job_form(listing);
    ASSERT_TRUE(listing.new_job_dialog);
    listing.new_job_dialog->last_name = "Stalewindow";
    listing.new_job_dialog->date = "12-30-2026";
    for (int i = 0; i < 4; ++i) ui.frame(body);
    const ui::AccessNode* create = ui.ctx.find_node(AccessRole::button, "Create");
    ASSERT_NE(create, nullptr);
    ui.click(create->rect, body);
    EXPECT_TRUE(fs::is_regular_file(chosen / "2026-12-30_stalewindow.json"));
    EXPECT_FALSE(fs::exists(old)) << "never made again";
    App next = next_start();
    frame(next);
    EXPECT_EQ(next.jobs_folder, chosen);
    EXPECT_EQ(next.jobs_list.size(), kJobs.size() + 1);
  }
}

// One byte at a time between the test and its children.
struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(ends), 0); }
  ~Pipe() {
    for (const int e : ends) {
      if (e >= 0) ::close(e);
    }
  }
  void put(char c) const { (void)!::write(ends[1], &c, 1); }
  void put(const std::string& text) const { (void)!::write(ends[1], text.data(), text.size()); }
  char get() const {
    char c = 0;
    return ::read(ends[0], &c, 1) == 1 ? c : '\0';
  }
  // What comes until the first zero byte.
  std::string text() const {
    std::string out;
    for (char c; (c = get()) != '\0';) out += c;
    return out;
  }
};

// Two windows, each a process of its own, choose at the same instant: the
// first a move, the second a move or a look elsewhere. The first is held
// inside its claim, before its record, until the second has looked at
// folders.json and made its folder; then the first is let go and held again
// inside its move. Exactly one moves; the other is refused with the sentence
// of a recorded move, leaves the move's record standing (a move cut off
// there is carried on at the next start) and follows it.
TEST_F(JobsMove, WhileOneWindowClaimsAMoveAnotherWindowsChoiceIsRefusedAndFollowsIt) {
  struct Case {
    bool second_moves;
    std::string_view opening;
  };
  for (const Case& c : {Case{true, "Nothing was moved"}, Case{false, "Nothing changed"}}) {
    SCOPED_TRACE(c.opening);
    const fs::path home = temp.path() / (c.second_moves ? "moves" : "looks");
    fs::remove(*app.folders_file);
    const fs::path old = home / "jobs";
    put_jobs_in(old);
    const fs::path one = home / "one" / "Jobs";
    const fs::path two = home / "two" / "Jobs";
    const Pipe from_first;
    const Pipe to_first;
    const Pipe from_second;
    const auto window = [&](bool first) {
      App w = make_app(old);
      dress(w);
      if (first) {
        w.move_claim_between = [&] {
          from_first.put('c');
          (void)to_first.get();
        };
        w.move_jobs = [&](const fs::path& from, const fs::path& dest,
                          const std::optional<fs::path>& store, shop::MoveProgress& progress) {
          from_first.put('m');
          (void)to_first.get();
          AcrossDisks ops;
          return shop::move_jobs_folder(from, dest, store, ops, &progress);
        };
      }
      frame(w);
      ui.frame([&](ui::FrameContext& ctx) {
        if (first || c.second_moves) {
          move_jobs_there(w, ctx, first ? one : two);
        } else {
          just_look_there(w, ctx, two);
        }
      });
      const Pipe& out = first ? from_first : from_second;
      out.put(w.jobs_message.value_or("") + (w.waiting_for_mover ? " [waits]" : ""));
      out.put('\0');
      ::_exit(0);
    };
    const pid_t first = os::testing::fork_alone();
    ASSERT_GE(first, 0);
    if (first == 0) window(true);
    const Reap reap_first{first};
    ASSERT_EQ(from_first.get(), 'c');
    const pid_t second = os::testing::fork_alone();
    ASSERT_GE(second, 0);
    if (second == 0) window(false);
    const Reap reap_second{second};
    // The second has looked at folders.json and made its folder: its claim
    // comes next, while the first still holds its own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(two) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(fs::exists(two));
    to_first.put('g');
    ASSERT_EQ(from_first.get(), 'm');
    EXPECT_EQ(from_second.text(),
              std::string(c.opening) + ": the last move of the jobs folder, from " + old.native() +
                  " to " + one.native() + ", hasn't finished. The jobs folder is still " +
                  old.native() + ". [waits]");
    const store::FoldersFile during = store::read_folders_file(*app.folders_file).value();
    EXPECT_EQ(shop::recorded_move_to(during), one);
    EXPECT_EQ(during.jobs_folder, old);
    EXPECT_FALSE(fs::exists(two)) << "the folder made for the refused choice goes again";
    to_first.put('g');
    EXPECT_EQ(from_first.text(), "Your jobs moved to " + one.native() + ".");
    App next = next_start();
    frame(next);
    EXPECT_EQ(next.jobs_folder, one);
    EXPECT_EQ(listed(next), each_once());
    EXPECT_FALSE(fs::exists(old));
  }
}

TEST_F(JobsMove, AMoveCarriedOnWhoseLastEntryStaysNamesTheFolderInUse) {
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "new";
  put_jobs_in(chosen);
  fs::create_directories(old);
  ASSERT_EQ(::mkfifo((old / "pipe").c_str(), 0600), 0);
  record_move_to(chosen);
  App next = next_start();
  frame(next);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(next.jobs_message,
            "The last move of the jobs folder didn't finish: it was finished now. Your jobs moved "
            "to " +
                chosen.native() + ", but some files are still in " + old.native() +
                ". These couldn't be moved: pipe (it couldn't be moved). Nothing was deleted.");
}

// Across disks, the new disk full after two files.
class FillsUp final : public shop::FolderOps {
 public:
  explicit FillsUp(int room = 2) : room_(room) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    if (++copies_ > room_) return std::unexpected(os::SysError{ENOSPC});
    return FolderOps::copy_file(from, to);
  }

 private:
  int room_;
  int copies_ = 0;
};

TEST_F(JobsMove, JobsLeftInTheOldFolderWhenTheDiskFilledStayListedUntilItHoldsNone) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path chosen = temp.path() / "new";
  app.move_jobs = [](const fs::path& from, const fs::path& to, const std::optional<fs::path>& store,
                     shop::MoveProgress& progress) {
    FillsUp ops;
    return shop::move_jobs_folder(from, to, store, ops, &progress);
  };
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  EXPECT_EQ(app.jobs_folder, chosen);
  EXPECT_EQ(jobs_listed_in(app, old), 3u);
  EXPECT_EQ(listed(app), each_once());
  {
    App next = next_start();
    frame(next);
    EXPECT_EQ(next.jobs_folder, chosen);
    EXPECT_EQ(listed(next), each_once());
  }
  // Once the old folder holds no job, only the jobs folder is listed.
  for (const auto& e : fs::directory_iterator(old)) {
    if (e.path().extension() == ".json") fs::rename(e.path(), chosen / e.path().filename());
  }
  App next = next_start();
  frame(next);
  EXPECT_EQ(listed(next), each_once());
  EXPECT_EQ(jobs_listed_in(next, old), 0u);
  EXPECT_EQ(file_text(*app.folders_file).find(old.native() + "\""), std::string::npos);
}

// On one disk; just after a.json is renamed into the new folder, another
// program writes an a.json of its own into the old one.
class WritesBehind final : public shop::FolderOps {
 public:
  os::SysResult<void> rename_over(const fs::path& from, const fs::path& to) override {
    auto renamed = FolderOps::rename_over(from, to);
    if (renamed && from.filename() == "a.json") put_file_making_folders(from, job_text("theirs"));
    return renamed;
  }
};

// Jobs a move leaves behind are files of their own: listed whatever their
// names, now and at the next start, each opening its own file.
TEST_F(JobsMove, JobsLeftBehindAreListedWhateverTheirNamesEachOpeningItsOwnFile) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "the name was taken in the new folder" : "written again meanwhile");
    const fs::path old = temp.path() / (taken ? "taken" : "written") / "jobs";
    const fs::path chosen = temp.path() / (taken ? "taken" : "written") / "new";
    fs::remove_all(*app.folders_file);
    App a = make_app(old);
    dress(a);
    put_file_making_folders(old / "a.json", job_text(taken ? "mine" : "first"));
    put_file_making_folders(old / "b.json", job_text("b"));
    if (taken) put_file_making_folders(chosen / "a.json", job_text("other"));
    a.move_jobs = [](const fs::path& from, const fs::path& to, const std::optional<fs::path>& store,
                     shop::MoveProgress& progress) {
      WritesBehind ops;
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
    frame(a);
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(a, ctx, chosen); });
    ASSERT_EQ(a.jobs_folder, chosen);
    const auto paths = [](const App& w) {
      std::vector<fs::path> out;
      for (const store::JobListEntry& e : w.jobs_list) out.push_back(e.path);
      std::sort(out.begin(), out.end());
      return out;
    };
    const std::vector<fs::path> both = {old / "a.json", chosen / "a.json", chosen / "b.json"};
    std::vector<fs::path> expected = both;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths(a), expected);
    App next = next_start();
    frame(next);
    EXPECT_EQ(paths(next), expected);
    ui.frame(
        [&](ui::FrameContext& ctx) { ASSERT_TRUE(open_job_screen(next, ctx, old / "a.json")); });
    ASSERT_TRUE(next.job_screen);
    EXPECT_EQ(next.job_screen->file_path, (old / "a.json").native());
  }
}

// folders.json as a move that left jobs in `left` leaves it, the jobs
// folder holding one job of its own.
void record_left(const fs::path& folders_file, const fs::path& jobs, const base::JsonValue& left) {
  store::FoldersFile f;
  f.jobs_folder = jobs;
  f.rest.push_back({"jobs_left_in", left});
  ASSERT_TRUE(store::write_folders_file(folders_file, f));
}

// A folder of jobs left behind that is away (its drive unplugged) stays
// recorded, and the Jobs screen says so once; once back, its jobs are
// listed again. An older version's record (one path as a string) reads.
TEST_F(JobsMove, AFolderOfJobsLeftBehindThatIsAwayStaysRecordedAndIsListedOnceBack) {
  const fs::path chosen = temp.path() / "new";
  const fs::path left = temp.path() / "drive" / "jobs";
  put_file_making_folders(chosen / "b.json", job_text("b"));
  put_file_making_folders(left / "a.json", job_text("a"));
  record_left(*app.folders_file, chosen, base::JsonValue(left.native()));
  const fs::path away = temp.path() / "drive away";
  fs::rename(temp.path() / "drive", away);
  App next = next_start();
  frame(next);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(next.jobs_list.size(), 1u);
  const std::string note = "The jobs a move left in " + left.native() +
                           " aren't listed while that folder can't be reached.";
  EXPECT_EQ(next.jobs_message, note);
  read_jobs_list_again(next);
  EXPECT_EQ(next.jobs_message, note) << "said once";
  EXPECT_EQ(shop::jobs_left_in(store::read_folders_file(*app.folders_file).value()),
            std::vector<fs::path>{left});
  fs::rename(away, temp.path() / "drive");
  read_jobs_list_again(next);
  EXPECT_EQ(next.jobs_list.size(), 2u);
  EXPECT_EQ(jobs_listed_in(next, left), 1u);
}

// Two moves that each leave jobs behind, then a look elsewhere: every
// folder still holding jobs left by a move stays listed.
TEST_F(JobsMove, EveryFolderOfJobsLeftBehindStaysListedThroughLaterMovesAndLooks) {
  const fs::path first = app.jobs_folder;
  put_jobs();
  const fs::path second = temp.path() / "second";
  const fs::path third = temp.path() / "third";
  int room = 2;
  app.move_jobs = [&room](const fs::path& from, const fs::path& to,
                          const std::optional<fs::path>& store, shop::MoveProgress& progress) {
    FillsUp ops(room);
    return shop::move_jobs_folder(from, to, store, ops, &progress);
  };
  frame(app);
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, second); });
  ASSERT_EQ(app.jobs_folder, second);
  ASSERT_EQ(jobs_listed_in(app, first), 3u);
  room = 1;  // the photo, not the job beside it
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, third); });
  ASSERT_EQ(app.jobs_folder, third);
  EXPECT_EQ(listed(app), each_once());
  EXPECT_EQ(jobs_listed_in(app, first), 3u);
  EXPECT_EQ(jobs_listed_in(app, second), 1u);
  const fs::path elsewhere = temp.path() / "elsewhere";
  ui.frame([&](ui::FrameContext& ctx) { just_look_there(app, ctx, elsewhere); });
  EXPECT_EQ(app.jobs_folder, elsewhere);
  EXPECT_EQ(listed(app), each_once());
  EXPECT_EQ(shop::jobs_left_in(store::read_folders_file(*app.folders_file).value()),
            (std::vector<fs::path>{first, second}));
  App next = next_start();
  frame(next);
  EXPECT_EQ(listed(next), each_once());
}

// A folder of jobs left behind read from folders.json is checked as a
// recorded move's new folder is: one that fails is named once and dropped,
// and nothing of it is listed.
TEST_F(JobsMove, AFolderOfJobsLeftBehindIsCheckedAsARecordedMovesNewFolderIs) {
  const fs::path chosen = temp.path() / "new";
  put_file_making_folders(chosen / "b.json", job_text("b"));
  put_file_making_folders(*app.own_folder / "settings.json", "{}");
  put_file_making_folders(fs::current_path() / "jobs-left-test" / "a.json", job_text("a"));
  struct Case {
    fs::path left;
    std::string why;
  };
  const Case cases[] = {
      {"jobs-left-test", "it isn't a full path"},
      {*app.own_folder, "it is the jobs folder, lies inside or around it, or is Plyfold Pro's own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left.native());
    base::JsonArray list;
    list.push_back(base::JsonValue(c.left.native()));
    record_left(*app.folders_file, chosen, base::JsonValue(std::move(list)));
    App next = next_start();
    frame(next);
    EXPECT_EQ(next.jobs_list.size(), 1u);
    EXPECT_EQ(next.jobs_message,
              "A folder of jobs left behind by a move was dropped: "
              "folders.json names " +
                  c.left.native() + ", and " + c.why + ".");
    EXPECT_TRUE(shop::jobs_left_in(store::read_folders_file(*app.folders_file).value()).empty());
    App again = next_start();
    frame(again);
    EXPECT_FALSE(again.jobs_message);
  }
  fs::remove_all(fs::current_path() / "jobs-left-test");
}

// The window that moves runs in a process space of its own (a container
// sharing the home folder): its id says nothing here, so the window outside
// counts it as running while it holds the claim's lock, and carries the move
// on only once it has gone.
TEST_F(JobsMove, AMoverInAnotherProcessSpaceCountsAsRunningUntilItsClaimCanBeTaken) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path chosen = temp.path() / "new";
  one_job_moved_to(chosen);
  const Pipe said;
  Pipe gate;
  const pid_t child = os::testing::fork_alone();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
      said.put('s');
      ::_exit(77);
    }
    const pid_t mover = os::testing::fork_alone();
    if (mover == 0) {
      const shop::MoveClaimed mine = shop::claim_new_move(
          *app.folders_file, old, {chosen, os::folder_id(chosen), shop::this_mover()});
      said.put(mine.claim == shop::MoveClaim::claimed ? 'y' : 'n');
      ::close(gate.ends[1]);
      (void)gate.get();  // until the test lets it go
      ::_exit(0);
    }
    ::close(gate.ends[1]);
    ::waitpid(mover, nullptr, 0);
    ::_exit(0);
  }
  const char answer = said.get();
  if (answer == 's') {
    ::waitpid(child, nullptr, 0);
    GTEST_SKIP() << "this machine can't give a process a process space of its own";
  }
  ASSERT_EQ(answer, 'y');
  const auto record = shop::recorded_move(store::read_folders_file(*app.folders_file).value());
  ASSERT_TRUE(record && record->mover);
  ASSERT_NE(record->mover->boot, shop::this_mover().boot);

  App second = next_start();
  std::vector<std::function<void()>> started;
  second.start_move_thread = [&](std::string, std::function<void()> body) {
    started.push_back(std::move(body));
    return true;
  };
  frame(second);
  EXPECT_TRUE(started.empty()) << "the same move isn't carried on twice";
  EXPECT_TRUE(second.waiting_for_mover);
  EXPECT_EQ(listed(second), each_once());

  // The mover is gone: its claim can be taken, and the move goes on here.
  ::close(gate.ends[1]);
  gate.ends[1] = -1;
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  ui.clock += 1.5;
  frame(second);
  ASSERT_EQ(started.size(), 1u);
  started.front()();
  frame(second);
  EXPECT_EQ(second.jobs_folder, chosen);
  EXPECT_EQ(listed(second), each_once());
}

// A record whose mover names a process with no start time (an older
// version's, or one written where the start time couldn't be read) doesn't
// hold the move for ever: no process holds the claim's lock, so the next
// start carries the move on.
TEST_F(JobsMove, AMoverWithNoStartTimeDoesntHoldTheMoveForEver) {
  for (const bool with_started : {false, true}) {
    SCOPED_TRACE(with_started ? "\"started\": 0" : "no start time");
    const fs::path old = temp.path() / (with_started ? "jobs0" : "jobs");
    const fs::path chosen = temp.path() / (with_started ? "new0" : "new");
    put_jobs_in(old);
    put_file_making_folders(chosen / "2026-02-11_Baker.json", job_text("2026-02-11_Baker"));
    fs::remove(old / "2026-02-11_Baker.json");
    base::JsonObject by;
    by.push_back({"process", base::JsonValue(std::int64_t{1})});  // a process that runs
    if (with_started) by.push_back({"started", base::JsonValue(std::int64_t{0})});
    store::FoldersFile f;
    f.jobs_folder = old;
    shop::set_recorded_move(f, chosen);
    f.rest.push_back({"moving_jobs_by", base::JsonValue(std::move(by))});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
    App next = next_start();
    frame(next);
    EXPECT_FALSE(next.waiting_for_mover);
    EXPECT_EQ(next.jobs_folder, chosen);
    EXPECT_EQ(listed(next), each_once());
  }
}

// A recorded move whose new folder never comes back (the stick is lost)
// can be given up from Settings, after a question: the record goes and the
// jobs of the old folder stay listed.
TEST_F(JobsMove, AMoveWhoseNewFolderIsLostCanBeGivenUpAfterAQuestion) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path lost = temp.path() / "stick" / "Jobs";
  store::FoldersFile f;
  f.jobs_folder = old;
  shop::record_move(f, {lost, os::FolderId{1, 2}, std::nullopt});
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  App next = next_start();
  frame(next);
  ASSERT_EQ(next.jobs_message,
            "The last move of the jobs folder didn't finish, and it can't go "
            "on now: " +
                lost.native() + " can't be reached. " + old.native() + " holds 4 jobs.");
  ui.frame([&](ui::FrameContext& ctx) {
    ASSERT_TRUE(open_job_screen(next, ctx, old / (kJobs[0] + ".json")));
  });
  frame(next);
  ASSERT_TRUE(next.job_screen);
  EXPECT_EQ(next.job_screen->move_out_of_reach, lost.native());
  next.job_screen->requests.folder_request = 3;  // Settings' "Give up the move..."
  frame(next);
  frame(next);
  const std::string question = "Give up the move to " + lost.native() + "? The jobs still in " +
                               old.native() + " stay listed; any already on " + lost.native() +
                               " stay there.";
  ASSERT_NE(ui.ctx.find_node(AccessRole::label, question), nullptr);
  const ui::AccessNode* give_up = ui.ctx.find_node(AccessRole::button, "Give up the move");
  ASSERT_NE(give_up, nullptr);
  ui.click(give_up->rect, [&](ui::FrameContext& ctx) { app_update(next, ctx); });
  EXPECT_FALSE(next.give_up_move_question);
  EXPECT_EQ(next.job_screen->message_text, "The move to " + lost.native() +
                                               " was given up. The jobs folder is still " +
                                               old.native() + ".");
  const store::FoldersFile after = store::read_folders_file(*app.folders_file).value();
  EXPECT_FALSE(shop::recorded_move(after));
  EXPECT_EQ(after.jobs_folder, old);
  EXPECT_EQ(jobs_listed_in(next, old), 4u);
  EXPECT_FALSE(fs::exists(lost)) << "nothing made where the stick was";
  frame(next);
  EXPECT_FALSE(next.job_screen->move_out_of_reach);
}

// A big move keeps the window drawing: while the worker moves, no frame
// looks at a folder (the folder's look waits for the move's end), and the
// new folder is read by the worker, so the frame that takes the report in
// lists nothing itself; the next look of the folder sees what came later.
TEST_F(JobsMove, NoFrameListsAFolderWhileTheJobsMoveOrWhenTheReportComesIn) {
  put_jobs();
  const fs::path chosen = temp.path() / "new";
  std::atomic<int> listings = 0;
  app.list_folder = [&](const fs::path& folder) {
    ++listings;
    return store::list_jobs_folder_files(folder);
  };
  Gate gate;
  std::atomic<bool> at_gate = false;
  move_held_at(app, gate, at_gate);
  std::atomic<int> wakes = 0;
  ui.ctx.repaint_handle = ui::RepaintHandle([&] { ++wakes; });
  // As in the window: the rows are read on the scan's threads.
  app.jobs_scan_wake = ui::RepaintHandle([] {});
  ASSERT_TRUE(start_move_to_gate(chosen, at_gate));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < 3; ++i) {
    app.last_folder_check = 1e12;  // a look is due at every frame
    frame(app);
  }
  EXPECT_EQ(listings, 0) << "no look at the folder while its jobs move";

  const int woken_before = wakes;
  gate.let_go();
  while (wakes == woken_before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  // After the worker read the new folder, before the frame takes the
  // report in; no look is due for a while.
  app.last_folder_check = ui.ctx.now;
  put_file_making_folders(chosen / "2026-04-01_Extra.json",
                          file_text(chosen / (kJobs[0] + ".json")));
  frame(app);
  ASSERT_FALSE(app.jobs_move);
  EXPECT_EQ(app.jobs_folder, chosen);
  while (app.jobs_scan && std::chrono::steady_clock::now() < deadline) {
    frame(app);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(listed(app), each_once()) << "the list is the worker's reading of the new folder";
  EXPECT_EQ(listings, 0);

  app.last_folder_check = 1e12;
  frame(app);
  while (app.jobs_scan && std::chrono::steady_clock::now() < deadline) {
    frame(app);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(listings, 0);
  EXPECT_EQ(listed(app).count("2026-04-01_Extra.json"), 1u) << "the next look sees the new file";
}

// The mover's file operations in a process of its own, stopped before the
// entry `name` moves (after every entry before it has moved whole): it
// says so with one byte and goes on at the next byte it is given.
class StopBefore final : public shop::FolderOps {
 public:
  StopBefore(std::string name, bool across, const Pipe& said, const Pipe& go)
      : name_(std::move(name)), across_(across), said_(said), go_(go) {}
  os::SysResult<void> rename_over(const fs::path& from, const fs::path& to) override {
    if (from.filename() == name_ && !stopped_) {
      stopped_ = true;
      said_.put('s');
      (void)go_.get();
    }
    if (across_) return std::unexpected(os::SysError{EXDEV});
    return FolderOps::rename_over(from, to);
  }

 private:
  std::string name_;
  bool across_;
  const Pipe& said_;
  const Pipe& go_;
  bool stopped_ = false;
};

// A window saves its job while another window, a process of its own, moves
// the jobs: just after the job's file has arrived in the new folder, and
// again once the move has ended. Every save lands in the one file the lists
// show; the old folder is never made again, and the job's measure sheet
// follows it.
TEST_F(JobsMove, AWindowSavingThroughAnotherWindowsMoveKeepsItsWorkInTheOneFileListed) {
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "across disks" : "on one disk");
    const fs::path old = temp.path() / (across ? "saved across" : "saved same");
    const fs::path chosen = temp.path() / "saved elsewhere" / (across ? "b" : "a") / "Jobs";
    fs::remove_all(*app.folders_file);
    put_jobs_in(old);
    const std::string sheet_name = kJobs[0] + "_sheet.jpg";
    put_file_making_folders(old / sheet_name, "photo");
    App editing = make_app(old);
    dress(editing);
    frame(editing);
    const fs::path adams = old / (kJobs[0] + ".json");
    ui.frame([&](ui::FrameContext& ctx) { ASSERT_TRUE(open_job_screen(editing, ctx, adams)); });
    ASSERT_TRUE(editing.job_screen);
    screen::JobScreen& js = *editing.job_screen;
    ASSERT_EQ(js.sheet.path, old / sheet_name);
    const auto save = [&](const std::string& words) {
      js.editor->job.notes = std::vector<std::string>{words};
      screen::save_job(js, screen::SaveMode::save);
      return js.message_text.value_or("");
    };

    const Pipe said;
    const Pipe go;
    const pid_t mover = os::testing::fork_alone();
    ASSERT_GE(mover, 0);
    if (mover == 0) {
      App other = make_app(old);
      dress(other);
      other.move_jobs = [&](const fs::path& from, const fs::path& to,
                            const std::optional<fs::path>& store, shop::MoveProgress& progress) {
        StopBefore ops(kJobs[1] + ".json", across, said, go);
        return shop::move_jobs_folder(from, to, store, ops, &progress);
      };
      frame(other);
      ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(other, ctx, chosen); });
      said.put(other.jobs_message.value_or(""));
      said.put('\0');
      ::_exit(0);
    }
    const Reap reap{mover};
    ASSERT_EQ(said.get(), 's');
    // Adams's job has arrived; the move goes on with Baker's.
    EXPECT_EQ(save("while it moves"), "Saved.");
    EXPECT_EQ(js.file_path, (chosen / adams.filename()).native());
    EXPECT_FALSE(fs::exists(adams));
    go.put('g');
    EXPECT_EQ(said.text(), "Your jobs moved to " + chosen.native() + ".");

    frame(editing);
    EXPECT_EQ(editing.jobs_folder, chosen);
    EXPECT_EQ(js.sheet.path, chosen / sheet_name);
    EXPECT_EQ(save("after it moved"), "Saved.");
    EXPECT_EQ(js.file_path, (chosen / adams.filename()).native());
    EXPECT_FALSE(fs::exists(old)) << "never made again";

    App next = next_start();
    frame(next);
    EXPECT_EQ(next.jobs_folder, chosen);
    EXPECT_EQ(listed(next), each_once());
    EXPECT_EQ(file_text(chosen / adams.filename()), js.last_file_text.value_or(""));
  }
}

// Across disks, the drive of the new folder taken away once `k` files
// have arrived: its mount point stays as an empty folder.
class DriveGoesAway final : public shop::FolderOps {
 public:
  DriveGoesAway(int k, fs::path drive, fs::path away)
      : k_(k), drive_(std::move(drive)), away_(std::move(away)) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    if (copies_++ == k_) {
      fs::rename(drive_, away_);
      fs::create_directory(drive_);
    }
    return FolderOps::copy_file(from, to);
  }

 private:
  int k_;
  fs::path drive_;
  fs::path away_;
  int copies_ = 0;
};

// A window's own move stops when its new folder's drive goes away, while a
// second window, a process of its own, is open on the same jobs folder.
// Both say at once that the move can't go on now and list only the jobs
// still in the old folder; the stopped move holds no lock, so the second
// window's give-up goes through, and it then says once that the jobs left
// on the drive aren't listed. The give-up question of the window that moved
// says how many jobs reached the drive.
TEST_F(JobsMove, AMoveThatStopsInItsOwnWindowCantGoOnInEveryWindowAndCanBeGivenUp) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path drive = temp.path() / "drive";
  const fs::path away = temp.path() / "drive away";
  const fs::path chosen = drive / "Jobs";
  fs::create_directories(drive);
  App watching = make_app(old);
  dress(watching);
  frame(watching);
  ASSERT_EQ(jobs_listed_in(watching, old), 4u);

  const Pipe said;
  const pid_t moving = os::testing::fork_alone();
  ASSERT_GE(moving, 0);
  if (moving == 0) {
    App own = make_app(old);
    dress(own);
    // The photo and the first job arrive, then the drive goes.
    own.move_jobs = [&](const fs::path& from, const fs::path& to,
                        const std::optional<fs::path>& store, shop::MoveProgress& progress) {
      DriveGoesAway ops(2, drive, away);
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
    frame(own);
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(own, ctx, chosen); });
    frame(own);
    said.put(own.jobs_message.value_or(""));
    said.put('\0');
    said.put(own.move_out_of_reach == chosen ? 'y' : 'n');
    said.put(jobs_listed_in(own, old) == 3 && jobs_listed_in(own, chosen) == 0 ? 'y' : 'n');
    own.give_up_move_question = chosen;
    frame(own);
    const std::string question = "Give up the move to " + chosen.native() + "? The jobs still in " +
                                 old.native() + " stay listed; the 1 job already on " +
                                 chosen.native() + " stays there.";
    said.put(ui.ctx.find_node(AccessRole::label, question) ? 'y' : 'n');
    ::pause();  // the window stays open
    ::_exit(0);
  }
  const Reap reap{moving};
  EXPECT_EQ(said.text(), "The new folder " + chosen.native() +
                             " went away during the move, so the move stopped. What wasn't "
                             "moved yet is still in " +
                             old.native() +
                             ". Nothing was deleted. The move can't go on now, and the jobs on " +
                             chosen.native() + " aren't listed while it can't be reached.");
  EXPECT_EQ(said.get(), 'y') << "its own window offers the give-up";
  EXPECT_EQ(said.get(), 'y') << "its own window lists the old folder's jobs alone";
  EXPECT_EQ(said.get(), 'y') << "the give-up question counts the jobs on the drive";
  EXPECT_FALSE(shop::mover_lock_held(*app.folders_file)) << "the stopped move holds no lock";

  frame(watching);
  EXPECT_EQ(watching.jobs_message,
            "The last move of the jobs folder didn't finish, and it can't go on now: " +
                chosen.native() + " can't be reached. " + old.native() + " holds 3 jobs.");
  EXPECT_EQ(watching.move_out_of_reach, chosen);
  EXPECT_EQ(jobs_listed_in(watching, old), 3u);
  EXPECT_EQ(jobs_listed_in(watching, chosen), 0u);

  ui.frame([&](ui::FrameContext& ctx) { give_up_recorded_move(watching, ctx, chosen); });
  const std::string given_up = "The move to " + chosen.native() +
                               " was given up. The jobs folder is still " + old.native() + ".";
  EXPECT_EQ(watching.jobs_message, given_up + " The jobs a move left in " + chosen.native() +
                                       " aren't listed while that folder can't be reached.");
  EXPECT_FALSE(shop::recorded_move(store::read_folders_file(*app.folders_file).value()));
  watching.jobs_message.reset();
  frame(watching);
  read_jobs_list_again(watching);
  EXPECT_FALSE(watching.jobs_message) << "said once";
  EXPECT_EQ(jobs_listed_in(watching, old), 3u);
}

// A window finds a recorded move whose drive is away; the drive comes back
// and a second window, a process of its own, carries the move on and is
// held after one file. The first window stops saying the folder can't be
// reached and offering the give-up, and a give-up chosen from the question
// it still showed is refused with a sentence: the live mover's record stays.
TEST_F(JobsMove, AGiveUpWhileAnotherWindowCarriesTheMoveOnIsRefusedAndTheRecordStays) {
  const fs::path old = app.jobs_folder;
  put_jobs();
  const fs::path chosen = temp.path() / "stick" / "Jobs";
  fs::create_directories(chosen);
  record_move_to(chosen);
  {
    store::FoldersFile f = store::read_folders_file(*app.folders_file).value();
    shop::record_move(f, {chosen, os::folder_id(chosen), std::nullopt});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  }
  App first = next_start();
  bool drive_there = false;
  first.folder_answers = [&](const fs::path&) { return drive_there; };
  frame(first);
  const std::string cant_go_on =
      "The last move of the jobs folder didn't finish, and it can't go on now: " + chosen.native() +
      " can't be reached. " + old.native() + " holds 4 jobs.";
  ASSERT_EQ(first.jobs_message, cant_go_on);
  ASSERT_EQ(first.move_out_of_reach, chosen);
  drive_there = true;

  const Pipe said;
  const Pipe go;
  const pid_t second = os::testing::fork_alone();
  ASSERT_GE(second, 0);
  if (second == 0) {
    App other = next_start();
    other.move_jobs = [&](const fs::path& from, const fs::path& to,
                          const std::optional<fs::path>& store, shop::MoveProgress& progress) {
      StopBefore ops(kJobs[3] + ".json", true, said, go);
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
    frame(other);
    said.put(other.jobs_folder == chosen ? 'y' : 'n');
    ::_exit(0);
  }
  const Reap reap{second};
  ASSERT_EQ(said.get(), 's') << "the second window holds the move after one file";

  frame(first);
  EXPECT_FALSE(first.move_out_of_reach);
  EXPECT_EQ(first.jobs_message, "Another window of Plyfold Pro is moving the jobs from " +
                                    old.native() + " to " + chosen.native() +
                                    ": the jobs of both folders are listed until it ends.");
  ui.frame([&](ui::FrameContext& ctx) { give_up_recorded_move(first, ctx, chosen); });
  EXPECT_EQ(first.jobs_message,
            "The move wasn't given up: another window of Plyfold Pro is carrying it on now. The "
            "jobs of both folders are listed until it ends.");
  const store::FoldersFile after = store::read_folders_file(*app.folders_file).value();
  const std::optional<shop::MoveRecord> record = shop::recorded_move(after);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->to, chosen);
  EXPECT_TRUE(record->mover) << "the live mover stays named";

  go.put('g');
  EXPECT_EQ(said.get(), 'y') << "the second window ended the move";
  App next = next_start();
  frame(next);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(listed(next), each_once());
}

// In the window, a start that carries a cut-off move on lists the jobs of
// both folders while the move runs (held here on its worker), not only those
// of the old folder until it ends; each job once, then and after.
TEST_F(JobsMove, WhileAStartCarriesACutOffMoveOnTheJobsOfBothFoldersAreListed) {
  put_jobs();
  const fs::path chosen = temp.path() / "new";
  fs::create_directories(chosen);
  one_job_moved_to(chosen);
  {
    store::FoldersFile f;
    f.jobs_folder = app.jobs_folder;
    shop::record_move(f, {chosen, os::folder_id(chosen), std::nullopt});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  }
  std::atomic<int> wakes = 0;
  ui.ctx.repaint_handle = ui::RepaintHandle([&] { ++wakes; });
  App next = next_start();
  next.jobs_scan_wake = ui.ctx.repaint_handle;  // the window's: the look lists the folders beside
  Gate gate;
  std::atomic<bool> at_gate = false;
  move_held_at(next, gate, at_gate);
  frame(next);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!at_gate && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(at_gate);
  ASSERT_TRUE(next.jobs_move);
  frame(next);
  EXPECT_EQ(listed(next), each_once()) << "Baker's job, on the new folder, is listed too";

  gate.let_go();
  while (next.jobs_move && std::chrono::steady_clock::now() < deadline) {
    if (wakes > 0) frame(next);
    std::this_thread::yield();
  }
  ASSERT_FALSE(next.jobs_move);
  EXPECT_EQ(next.jobs_folder, chosen);
  EXPECT_EQ(listed(next), each_once());
}

}  // namespace
}  // namespace plyfold::app::test
