// One frame of the Jobs screen's list, headless with the real atlas at
// 1920 × 1080: NewFrame → jobs_list_panel in its scroll area → Render over
// 200 listed jobs (every fourth handed off, every seventh with numbers that
// don't add up, every ninth with unsaved work waiting, a few with long
// names), the pointer resting on a row. 30 frames warm up, then 200 are
// timed one by one; the report gives the median and 95th percentile with
// the vertices and draw commands of the last frame. A frame should stay
// under 4 ms of CPU in Release.
//
// BM_JobsListFrameDuringScan: the whole Jobs screen (NewFrame → app_frame
// → Render) over a folder of 1,000 or 10,000 twelve-room job files, or of
// one 60-room job (jobs 1), from the App's making to the frame that shows the last row. Mode 0 is
// the reading before the first frame (the rows all read while the App is made); mode 1 reads them
// on the scan's threads while the frames go on, at most one every 16.7 ms as the window's display
// allows. Counters: the time to the first frame, the slowest frame and the 95th percentile of the
// frames while rows fill in, how many there were, the frame that takes the last rows in and gives
// the list its finished order, and the time until every row is in; the finished rows are checked
// equal in both modes.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_frame.hpp"
#include "app/build_app.hpp"
#include "app/home_host/app.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/jobs/jobs_list_panel.hpp"
#include "app/store/work/job_progress.hpp"
#include "frame_times.hpp"
#include "jobs_folder.hpp"

namespace {

using namespace plyfold;

std::vector<app::store::JobListEntry> listed_jobs(int count) {
  std::vector<app::store::JobListEntry> jobs;
  for (int i = 0; i < count; ++i) {
    app::store::JobListEntry e;
    const std::string n = std::to_string(i);
    e.path = "/shop/jobs/job-" + n + ".json";
    e.name = i % 11 == 0 ? "Featherstonehaugh-Cholmondeley residence number " + n : "Customer " + n;
    e.name_more = "Main floor";
    e.title = "Customer " + n + ", Main floor";
    e.last_name = "Customer" + n;
    e.date = "2026-" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-15";
    e.progress.drawn = true;
    if (i % 4 == 0) e.progress.handed_off = "2026-11-20";
    if (i % 7 == 0) e.progress.numbers_off = 2;
    e.status = app::store::job_status_line(e.progress);
    e.stage = app::store::job_current_step(e.progress);
    e.carpet_area = std::to_string(20 + i) + ".50 SY";
    jobs.push_back(std::move(e));
  }
  return jobs;
}

void BM_JobsListFrame(benchmark::State& state) {
  bench::HeadlessWindow window;
  const app::ui::Theme& theme = window.theme;
  const std::vector<app::store::JobListEntry> jobs = listed_jobs(static_cast<int>(state.range(0)));
  std::vector<app::store::UnsavedWorkNote> notes;
  for (std::size_t i = 0; i < jobs.size(); i += 9) {
    notes.push_back({jobs[i].path,
                     "Unsaved work from 9:05 AM today is waiting. Open the job to "
                     "restore or discard it."});
  }
  const std::string search;
  const std::optional<std::string> none;
  std::optional<std::filesystem::path> selected =
      jobs.empty() ? std::nullopt : std::optional(jobs[1].path);
  bool new_job = false;
  bool folder_pick = false;
  const app::jobs::ListLook list_look{window.look, theme, theme.light};

  const auto one_frame = [&] {
    window.io.MousePos = {600, 300};
    window.begin_frame("jobs");
    ImGui::BeginChild("home list area", ImGui::GetContentRegionAvail(), false);
    app::jobs::JobsListState list{jobs,     search, false,   none,        none,
                                  selected, notes,  new_job, folder_pick, false};
    std::optional<std::filesystem::path> open;
    app::jobs::jobs_list_panel(window.ctx, list_look, list, false, open);
    ImGui::EndChild();
    bench::HeadlessWindow::end_frame();
  };

  bench::time_frames(state, one_frame);
}
BENCHMARK(BM_JobsListFrame)
    ->Arg(200)
    ->ArgName("jobs")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

using bench::JobsFolder;

struct Woken {
  std::mutex mutex;
  std::condition_variable cv;
  bool woken = false;
  void wake() {
    {
      std::lock_guard lock(mutex);
      woken = true;
    }
    cv.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex);
    cv.wait_for(lock, std::chrono::seconds(1), [&] { return woken; });
    woken = false;
  }
};

void BM_JobsListFrameDuringScan(benchmark::State& state) {
  const bool threads = state.range(0) == 1;
  const int jobs = static_cast<int>(state.range(1));
  const JobsFolder folder(jobs, jobs == 1 ? 60 : 12);
  bench::HeadlessWindow window;
  ImGuiIO& io = window.io;
  const app::ui::Theme& theme = window.theme;
  const std::vector<app::store::JobListEntry> whole = [&] {
    app::store::JobScanCache cache;
    return app::store::scan_jobs(folder.path, job::Settings{}, cache);
  }();
  std::vector<double> frames;
  double first_ms = 0;
  double last_ms = 0;
  double all_ms = 0;
  for (auto _ : state) {
    frames.clear();
    const Clock::time_point start = Clock::now();
    // The window's loop sleeps until the scan wakes it, as the real one.
    auto woken = std::make_shared<Woken>();
    std::optional<app::ui::RepaintHandle> wake;
    if (threads) wake = app::ui::RepaintHandle([woken] { woken->wake(); });
    // The fonts come baked, as the window's own bake hands them over.
    app::App app = app::build_app(io, theme, folder.path, window.look.fonts, wake);
    app.getting_started.guide_state = 2;
    app::ui::FrameContext ctx;
    bool first = true;
    for (;;) {
      const Clock::time_point frame_start = Clock::now();
      app::ui::begin_frame(ctx, {});
      ImGui::NewFrame();
      app::app_frame(app, ctx);
      ImGui::Render();
      const double ms = ms_since(frame_start);
      if (first) {
        first_ms = ms_since(start);
        first = false;
      } else {
        frames.push_back(ms);
      }
      if (!app.jobs_scan) {
        last_ms = ms;
        break;
      }
      // The window shows a frame at the display's pace (60 Hz) at most.
      std::this_thread::sleep_until(frame_start + std::chrono::microseconds(16667));
      woken->wait();
    }
    all_ms = ms_since(start);
    if (app.jobs_list != whole) {
      state.SkipWithError("the finished rows differ from the scan's");
      break;
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["first_frame_ms"] = first_ms;
  state.counters["all_rows_ms"] = all_ms;
  state.counters["last_frame_ms"] = last_ms;
  state.counters["frames_filling"] = static_cast<double>(frames.size());
  state.counters["max_ms"] = frames.empty() ? 0 : frames.back();
  state.counters["p95_ms"] = frames.empty() ? 0 : frames[frames.size() * 95 / 100];
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}
BENCHMARK(BM_JobsListFrameDuringScan)
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 10000})
    ->ArgNames({"threads", "jobs"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
