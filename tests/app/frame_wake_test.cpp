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
#include <string>

#include "app/app_frame.hpp"
#include "app/commands/run_command.hpp"
#include "app/job_host.hpp"
#include "app/jobs_reload.hpp"
#include "app/open_job.hpp"
#include "app/shop/update_check.hpp"
#include "app/update_start.hpp"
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

}  // namespace
}  // namespace plyfold::app::test
