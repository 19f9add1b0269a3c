// What makes the window draw a frame: a frame that changes what shows asks
// for the one that shows it, a result from another thread wakes the window
// once, and nothing else draws.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/app_frame.hpp"
#include "app/commands/run_command.hpp"
#include "app/home_host/folder_look.hpp"
#include "app/home_host/jobs_home.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/home_host/update_start.hpp"
#include "app/job_host/job_host.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"
#include "app/shop/move_record.hpp"
#include "app/shop/update_check.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/work/held_reads.hpp"
#include "app/store/work/jobs_scan_run.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/views/work_order_run.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The window's loop on the test's thread: a frame at once when the last
// one asked for it, else a sleep until the repaint handle wakes it or the
// frame's deadline comes. The frame clock is the real one, so deadlines
// fall when they would in the window.
class FrameWake : public AppTest {
 protected:
  FrameWake() {
    ui.ctx.repaint_handle = ui::RepaintHandle([this] { wake(); });
    app.getting_started.guide_state = 2;  // seen before
  }

  void frame() {
    ui.clock = seconds_since_start() - ui.delta;
    ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
    ++frames;
  }

  // Frames as the window would draw them until `done` holds and then for
  // `after` more, or until `limit`: false when `done` never held.
  template <typename Done>
  bool run_until(Done&& done, std::chrono::milliseconds after,
                 std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    Clock::time_point end = Clock::now() + limit;
    bool held = false;
    for (;;) {
      if (!held && done()) {
        held = true;
        end = Clock::now() + after;
      }
      if (ui.ctx.repaint.now) {
        frame();
        continue;
      }
      Clock::time_point until = end;
      if (ui.ctx.repaint.after) {
        const auto due = start_ + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(*ui.ctx.repaint.after));
        if (due < until) until = due;
      }
      std::unique_lock lock(mutex_);
      const bool woken = woken_.wait_until(lock, until, [&] { return wakes_ > taken_; });
      if (woken) {
        taken_ = wakes_;
        lock.unlock();
        frame();
        continue;
      }
      lock.unlock();
      if (Clock::now() >= end) return held;
      ++deadline_frames;
      frame();
    }
  }

  int wakes() {
    std::lock_guard lock(mutex_);
    return wakes_;
  }

  int frames = 0;
  int deadline_frames = 0;  // of those, drawn for a deadline the frames asked for

 private:
  void wake() {
    {
      std::lock_guard lock(mutex_);
      ++wakes_;
    }
    woken_.notify_all();
  }
  double seconds_since_start() const {
    return std::chrono::duration<double>(Clock::now() - start_).count() + 1;
  }

  const Clock::time_point start_ = Clock::now();
  std::mutex mutex_;
  std::condition_variable woken_;
  int wakes_ = 0;
  int taken_ = 0;
};

TEST_F(FrameWake, ADoubleClickOnAJobAsksForTheFrameThatShowsIt) {
  put_job("smith");
  reload_jobs_list(app);
  frame();
  ASSERT_EQ(app.jobs_list.size(), 1u);
  const ui::AccessNode* row = ui.ctx.find_node(ui::AccessRole::button, app.jobs_list[0].name);
  ASSERT_NE(row, nullptr);
  const ui::Rect rect = row->rect;
  const auto body = [&](ui::FrameContext& ctx) { app_update(app, ctx); };
  ui.click(rect, body);
  ui.mouse_down[0] = true;
  ui.frame(body);
  ASSERT_EQ(app.screen, Screen::Job) << "the second press opens the job";
  EXPECT_TRUE(ui.ctx.repaint.now) << "the frame drew the list: it asks for the one with the job";
  EXPECT_EQ(ui.ctx.out.title, std::nullopt);
  ui.mouse_down[0] = false;
  ui.frame(body);
  ASSERT_TRUE(ui.ctx.out.title.has_value()) << "the next frame names the job";
  EXPECT_NE(*ui.ctx.out.title, "Jobs — Plyfold Pro");
}

TEST_F(FrameWake, AFrameThatChangesNothingAsksForNone) {
  put_job("smith");
  reload_jobs_list(app);
  frame();
  frame();
  EXPECT_FALSE(ui.ctx.repaint.now) << "the Jobs screen";
  ASSERT_TRUE(open_job_screen(app, ui.ctx, app.jobs_folder / "smith.json"));
  frame();
  frame();
  EXPECT_FALSE(ui.ctx.repaint.now) << "the job's screen";
}

// The window draws while the fetch is under way; the answer, when it
// comes, wakes it for one frame that shows the notice.
TEST_F(FrameWake, TheUpdateChecksAnswerFromItsThreadDrawsOneFrame) {
  frame();
  ASSERT_FALSE(ui.ctx.repaint.now);
  auto fetched = std::make_shared<std::promise<void>>();
  std::shared_future<void> go = fetched->get_future().share();
  app.update_platform = 0;
  app.fetch_text = [go](std::string_view) -> std::optional<std::string> {
    go.wait();
    return R"({"version": "1.0.1", "windows": {"file": "f", "url": ")" +
           std::string(shop::installer_base_address) +
           R"(Plyfold-Pro-1.0.1.msi", "size": 1, "sha256": "x"}})";
  };
  start_update_check(app, ui.ctx.repaint_handle);
  frame();
  ASSERT_TRUE(app.update_receiver) << "no answer yet: the check goes on";
  frames = 0;
  fetched->set_value();
  ASSERT_TRUE(run_until([&] { return !app.update_receiver; }, std::chrono::milliseconds(300)));
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(wakes(), 1);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Plyfold Pro 1.0.1 is out."), nullptr)
      << "the frame it woke shows the notice";
}

TEST_F(FrameWake, APdfMadeOnItsThreadWakesTheWindowOnceAndNoDeadlinePollsMeanwhile) {
  const fs::path job = app.jobs_folder / "front_hall.json";
  os::testing::put_file_making_folders(
      job, os::testing::file_text(fs::path(PLYFOLD_TEST_DATA) / "pdf/front_hall_no_carpet.json"));
  ASSERT_TRUE(open_job_screen(app, ui.ctx, job));
  frame();
  frame();
  // An open job has its carpet laid out on its own thread (for its review
  // items and the roll strip), which wakes the window once with it: that
  // run is over before the PDF starts.
  ASSERT_TRUE(
      run_until([&] { return !app.job_screen->pending_layout; }, std::chrono::milliseconds(100)));
  const int layout_wakes = wakes();
  deadline_frames = 0;
  JobHost host;
  ui.frame([&](ui::FrameContext& ctx) {
    commands::run_command(*app.job_screen, ctx, host,
                          commands::Command{commands::CommandCode::SaveAsPdf});
    app_update(app, ctx);
  });
  ASSERT_EQ(app.job_screen->message_text, std::string(views::making_work_order_text));
  const fs::path pdf = app.jobs_folder / "front_hall.pdf";
  ASSERT_TRUE(run_until(
      [&] {
        return fs::exists(pdf) &&
               app.job_screen->message_text != std::string(views::making_work_order_text);
      },
      std::chrono::milliseconds(200)));
  EXPECT_EQ(deadline_frames, 0) << "the frame looked for the document on a timer";
  EXPECT_EQ(wakes() - layout_wakes, 1) << "the worker wakes the window once, with the document";
}

// The jobs list read on the scan's threads while the window shows it; the
// reader holds the files the test names back.
class JobsScanFrames : public FrameWake {
 protected:
  JobsScanFrames() {
    app.jobs_scan_wake = ui.ctx.repaint_handle;
    app.start_jobs_scan = [gate = gate](store::JobsScanPlan plan, std::function<void()> wake) {
      return std::make_unique<store::JobsScanRun>(std::move(plan),
                                                  store::testing::held_reader(gate),
                                                  store::start_home_row_thread, 4, std::move(wake));
    };
  }
  ~JobsScanFrames() override { gate->release_all(); }

  std::vector<std::string> shown_names() const {
    std::vector<std::string> out;
    for (const fs::path& p : visible_job_paths(app)) out.push_back(p.stem().native());
    return out;
  }

  std::shared_ptr<store::testing::HeldReads> gate = std::make_shared<store::testing::HeldReads>();
};

TEST_F(JobsScanFrames, TheFirstFrameShowsTheListedJobsAndTheirRowsFillInWithoutInput) {
  const fs::path a = put_job("2026-01-01_a");
  put_job("2026-01-02_b");
  put_job("2026-01-03_c");
  gate->hold_all = true;
  reload_jobs_list(app);  // returns with no file read
  EXPECT_EQ(gate->reads(), 0u);
  frame();
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Reading 3 jobs\u2026"), nullptr);
  EXPECT_EQ(shown_names(),
            (std::vector<std::string>{"2026-01-03_c", "2026-01-02_b", "2026-01-01_a"}));
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "2026-01-01_a"), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, store::reading_status_text), nullptr)
      << "a row being read says so where its status goes";
  EXPECT_EQ(app.selected_job, std::optional<fs::path>(app.jobs_folder / "2026-01-03_c.json"));

  const int frames_before = frames;
  gate->release_all();
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(200)));
  EXPECT_GT(frames, frames_before) << "the rows came in with no input event";
  EXPECT_GE(wakes(), 1);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::label, "Reading 3 jobs\u2026"), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "3"), nullptr);

  // The finished list is the list a scan before the first frame gave.
  store::JobScanCache fresh;
  EXPECT_EQ(app.jobs_list, store::scan_jobs(app.jobs_folder, app.shop_settings, fresh));
  for (const store::JobListEntry& e : app.jobs_list) EXPECT_FALSE(e.being_read);
  EXPECT_EQ(app.scan_cache.size(), 3u);
  (void)a;
}

TEST_F(JobsScanFrames, ARowThatFillsInKeepsItsPlaceAndThePickStaysOnItsJob) {
  put_job("2026-01-01_a");
  put_job("2026-01-02_b");
  const fs::path c = put_job("2026-01-03_c");
  gate->held = {"2026-01-02_b.json"};
  reload_jobs_list(app);
  app.selected_job = app.jobs_folder / "2026-01-01_a.json";
  frame();
  const std::vector<std::string> before = shown_names();
  // The top and bottom rows come in around the one still read.
  ASSERT_TRUE(
      run_until([&] { return !app.jobs_list[0].being_read && !app.jobs_list[2].being_read; },
                std::chrono::milliseconds(100)));
  EXPECT_EQ(app.jobs_list[0].path, c);
  EXPECT_TRUE(app.jobs_list[1].being_read);
  EXPECT_EQ(shown_names(), before);
  EXPECT_EQ(app.selected_job, std::optional<fs::path>(app.jobs_folder / "2026-01-01_a.json"));
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Reading 3 jobs\u2026"), nullptr);

  gate->release_all();
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(100)));
  EXPECT_EQ(shown_names(), before);
  EXPECT_EQ(app.selected_job, std::optional<fs::path>(app.jobs_folder / "2026-01-01_a.json"));
}

TEST_F(JobsScanFrames, AReloadWhileTheRowsAreReadKeepsTheScanThatReadsThem) {
  put_job("2026-01-01_a");
  put_job("2026-01-02_b");
  gate->hold_all = true;
  reload_jobs_list(app);
  frame();
  const store::JobsScanRun* running = app.jobs_scan.get();
  ASSERT_NE(running, nullptr);
  reload_jobs_list(app);
  EXPECT_EQ(app.jobs_scan.get(), running) << "the same files, listed alike: the same scan";
  // Other shop settings have every job read again under them.
  app.shop_settings.roll = units::Length{2000};
  reload_jobs_list(app);
  EXPECT_NE(app.jobs_scan.get(), running);
  gate->release_all();
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(100)));
  store::JobScanCache fresh;
  EXPECT_EQ(app.jobs_list, store::scan_jobs(app.jobs_folder, app.shop_settings, fresh));
}

// The real file system, noting which thread lists a folder: the frames'
// thread, or another, whose listings wait while the test holds them.
class ListingWatch final : public os::FileOps {
 public:
  explicit ListingWatch(std::thread::id frames) : frames_(frames) {}

  void hold() {
    const std::lock_guard lock(mutex_);
    held_ = true;
  }
  void let_go() {
    {
      const std::lock_guard lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }
  int on_frames() const {
    const std::lock_guard lock(mutex_);
    return on_frames_;
  }
  int elsewhere() const {
    const std::lock_guard lock(mutex_);
    return elsewhere_;
  }
  // Waits, at most 10 s, until a listing of another thread waits.
  bool one_waits() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ > 0; });
  }

  os::SysResult<std::vector<os::FolderEntry>> list_folder(const fs::path& folder) override {
    {
      std::unique_lock lock(mutex_);
      if (std::this_thread::get_id() == frames_) {
        ++on_frames_;
      } else {
        ++elsewhere_;
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
        --waiting_;
      }
    }
    return real_.list_folder(folder);
  }
  os::SysResult<os::OpenFile> create_new_file(const fs::path& path,
                                              std::optional<std::uint32_t> mode) override {
    return real_.create_new_file(path, mode);
  }
  os::SysResult<void> write_all_bytes(os::OpenFile file, std::string_view bytes) override {
    return real_.write_all_bytes(file, bytes);
  }
  os::SysResult<void> flush_file(os::OpenFile file) override { return real_.flush_file(file); }
  os::SysResult<void> close_file(os::OpenFile file) override { return real_.close_file(file); }
  os::SysResult<void> rename_over(const fs::path& from, const fs::path& to) override {
    return real_.rename_over(from, to);
  }
  os::SysResult<void> rename_new(const fs::path& from, const fs::path& to) override {
    return real_.rename_new(from, to);
  }
  void sleep_ms(std::uint32_t ms) override { real_.sleep_ms(ms); }
  os::SysResult<void> remove_file(const fs::path& path) override { return real_.remove_file(path); }
  bool file_exists(const fs::path& path) override { return real_.file_exists(path); }
  os::SysResult<void> hard_link(const fs::path& existing, const fs::path& link) override {
    return real_.hard_link(existing, link);
  }
  os::SysResult<std::string> read_all(const fs::path& path, std::uint64_t limit) override {
    return real_.read_all(path, limit);
  }
  os::SysResult<os::FileInfo> file_info(const fs::path& path) override {
    return real_.file_info(path);
  }
  os::SysResult<void> fsync_folder(const fs::path& folder) override {
    return real_.fsync_folder(folder);
  }

 private:
  os::FileOps& real_ = os::real_file_ops();
  const std::thread::id frames_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  int on_frames_ = 0;
  int elsewhere_ = 0;
  int waiting_ = 0;
};

// The window's Jobs screen with its folder looked at on threads of its own
// (each look one thread, joined at the end), listing through the watch.
class JobsBesideLook : public FrameWake {
 protected:
  JobsBesideLook() {
    app.jobs_scan_wake = ui.ctx.repaint_handle;
    app.look_ops = &watch;
    app.start_folder_look = [this](FolderLookJob job) {
      looks.emplace_back([job = std::move(job)]() mutable {
        job.look_once();
        job.finished();
      });
      return true;
    };
  }
  ~JobsBesideLook() override {
    watch.let_go();
    for (std::thread& t : looks) t.join();
  }
  std::set<std::string> listed() const {
    std::set<std::string> names;
    for (const store::JobListEntry& e : app.jobs_list) names.insert(e.path.filename().string());
    return names;
  }
  std::set<std::string> noted() const {
    std::set<std::string> jobs;
    for (const store::UnsavedWorkNote& n : app.unsaved_work_notes) {
      jobs.insert(n.job.filename().string());
    }
    return jobs;
  }

  ListingWatch watch{std::this_thread::get_id()};
  std::vector<std::thread> looks;
};

// The folders a move left jobs in, an unfinished move's new folder and
// this desk's unsaved work in the jobs folder are listed by the look's
// thread alone: while the test holds those listings the frames go on,
// showing the jobs folder's own rows; once it lets them go, the look wakes
// the window and the next frame shows every job and note, with no input.
TEST_F(JobsBesideLook, NoFrameListsTheFoldersBesideTheJobsFolderNorItsUnsavedWork) {
  const fs::path adams = put_job("2026-01-05_Adams");
  const fs::path baker = put_job("2026-02-11_Baker");
  app.desk_id = "desk01";
  os::testing::put_file(store::recovery_path(baker, "desk01", "0123456789abcdef", 0), "{}");
  const fs::path left = temp.path() / "left";
  const fs::path moving_to = temp.path() / "new";
  os::testing::put_file_making_folders(left / "2025-11-02_Dunn.json", job_text("2025-11-02_Dunn"));
  os::testing::put_file_making_folders(moving_to / "2026-03-20_Cruz.json",
                                       job_text("2026-03-20_Cruz"));
  app.jobs_left_in = {left};
  app.unfinished_move_to = moving_to;
  app.unfinished_move_id = os::folder_id(moving_to);

  watch.hold();
  reload_jobs_list(app);
  frame();
  EXPECT_TRUE(watch.one_waits()) << "the look lists on a thread of its own";
  // Unsaved work that comes while the look's listings are held.
  os::testing::put_file(store::recovery_path(adams, "desk01", "0123456789abcdef", 0), "{}");
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(50)));
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(listed(), (std::set<std::string>{"2026-01-05_Adams.json", "2026-02-11_Baker.json"}));
  EXPECT_EQ(watch.on_frames(), 0) << "no frame lists while the look's listings are held";

  watch.let_go();
  const std::set<std::string> all = {"2026-01-05_Adams.json", "2026-02-11_Baker.json",
                                     "2025-11-02_Dunn.json", "2026-03-20_Cruz.json"};
  const std::set<std::string> both = {"2026-01-05_Adams.json", "2026-02-11_Baker.json"};
  EXPECT_TRUE(run_until([&] { return listed() == all && noted() == both && !app.jobs_scan; },
                        std::chrono::milliseconds(50)))
      << "the look's findings show without input";
  EXPECT_EQ(listed(), all);
  EXPECT_EQ(noted(), both);
  EXPECT_EQ(watch.on_frames(), 0);
  EXPECT_GT(watch.elsewhere(), 0);
}

// A job of a folder beside that the Jobs screen deletes leaves the list at
// once, though the look's last reading of that folder had it.
TEST_F(JobsBesideLook, AJobOfAFolderBesideThatIsDeletedLeavesTheListAtOnce) {
  put_job("2026-01-05_Adams");
  const fs::path left = temp.path() / "left";
  const fs::path dunn = left / "2025-11-02_Dunn.json";
  os::testing::put_file_making_folders(dunn, job_text("2025-11-02_Dunn"));
  os::testing::put_file_making_folders(left / "2025-11-03_Evans.json",
                                       job_text("2025-11-03_Evans"));
  app.jobs_left_in = {left};
  const std::set<std::string> all = {"2026-01-05_Adams.json", "2025-11-02_Dunn.json",
                                     "2025-11-03_Evans.json"};
  reload_jobs_list(app);
  ASSERT_TRUE(
      run_until([&] { return listed() == all && !app.jobs_scan; }, std::chrono::milliseconds(50)));
  app.delete_to_bin = removed_as_deleted;
  delete_picked(app, {dunn, "Dunn", "", {}});
  EXPECT_EQ(listed(), (std::set<std::string>{"2026-01-05_Adams.json", "2025-11-03_Evans.json"}));
  EXPECT_EQ(app.jobs_left_in, std::vector<fs::path>{left}) << "Evans is still there";
}

// A look that finds the jobs folder's listing changed reads the folder on
// its thread, and the frame takes that reading as it is: a job saved into
// the folder after the look read it isn't in the list the frame makes,
// which it would be had the frame listed the folder again itself.
TEST_F(JobsBesideLook, AChangedListingIsTakenAsTheLookReadItNotListedAgainInTheFrame) {
  put_job("2026-01-05_Adams");
  reload_jobs_list(app);
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(0)));
  put_job("2026-02-11_Baker");
  auto slot = std::make_shared<FolderLookSlot>();
  FolderLookJob job{slot, app.list_folder, app.jobs_folder, app.folder_listing,
                    ui.ctx.repaint_handle};
  job.ops = &watch;
  std::thread([&] { ASSERT_TRUE(job.look_once()); }).join();
  app.folder_look = FolderLook(slot, app.jobs_folder, job.beside);
  put_job("2026-03-20_Cruz");  // after the look read the folder
  frame();
  EXPECT_EQ(listed(), (std::set<std::string>{"2026-01-05_Adams.json", "2026-02-11_Baker.json"}));
  EXPECT_FALSE(app.jobs_folder_unreachable);
}

// A folder of jobs left behind that folders.json names is checked (full
// forms asked for) on the folder look's thread, not in a frame: while the
// look is held the frames go on and say nothing of it; once the look comes
// back, the folder, which is this computer's own, is named once and dropped,
// with no input, and its job is never listed.
TEST_F(JobsBesideLook, AFolderOfJobsLeftBehindIsCheckedOnTheLooksThreadNotInAFrame) {
  put_job("2026-01-05_Adams");
  app.desk_id = "desk01";  // the look's listing of unsaved work is held
  app.folders_file = temp.path() / "data" / "folders.json";
  app.own_folder = temp.path() / "own";
  os::testing::put_file_making_folders(*app.own_folder / "2025-11-02_Dunn.json",
                                       job_text("2025-11-02_Dunn"));
  store::FoldersFile f;
  f.jobs_folder = app.jobs_folder;
  shop::set_jobs_left_in(f, std::vector<fs::path>{*app.own_folder});
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  reload_jobs_list(app);

  watch.hold();
  frame();  // takes the folder in from folders.json
  frame();  // has the look read it
  EXPECT_TRUE(watch.one_waits()) << "the look is out";
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(app.jobs_message) << "no frame checked the folder";
  EXPECT_EQ(app.jobs_left_in, std::vector<fs::path>{*app.own_folder});

  watch.let_go();
  EXPECT_TRUE(
      run_until([&] { return app.jobs_message.has_value(); }, std::chrono::milliseconds(50)));
  EXPECT_EQ(app.jobs_message,
            "A folder of jobs left behind by a move was dropped: folders.json "
            "names " +
                app.own_folder->native() +
                ", and it is the jobs folder, lies inside or around it, or is "
                "Plyfold Pro's own.");
  EXPECT_TRUE(app.jobs_left_in.empty());
  EXPECT_TRUE(shop::jobs_left_in(store::read_folders_file(*app.folders_file).value()).empty());
  EXPECT_EQ(listed(), std::set<std::string>{"2026-01-05_Adams.json"});
  EXPECT_EQ(watch.on_frames(), 0);
}

// Folders beside named once the window is idle (as a start finds them in
// folders.json in its first frame, after the Jobs screen drew): their jobs
// show with no input, the window waking itself for each step.
TEST_F(JobsBesideLook, FoldersBesideNamedWhileTheWindowIsIdleShowTheirJobsWithNoInput) {
  put_job("2026-01-05_Adams");
  const fs::path left = temp.path() / "left";
  os::testing::put_file_making_folders(left / "2025-11-02_Dunn.json", job_text("2025-11-02_Dunn"));
  reload_jobs_list(app);
  ASSERT_TRUE(run_until([&] { return !app.jobs_scan; }, std::chrono::milliseconds(50)));
  ASSERT_FALSE(ui.ctx.repaint.now);

  app.jobs_left_in = {left};
  reload_jobs_list(app);
  const std::set<std::string> both = {"2026-01-05_Adams.json", "2025-11-02_Dunn.json"};
  EXPECT_TRUE(run_until([&] { return listed() == both; }, std::chrono::milliseconds(0),
                        std::chrono::seconds(10)));
  EXPECT_EQ(watch.on_frames(), 0);
}

}  // namespace
}  // namespace plyfold::app::test
