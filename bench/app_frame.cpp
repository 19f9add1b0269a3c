// One idle frame of the Jobs screen, headless: the real font atlas, 200
// listed jobs, NewFrame → app_frame → Render. Reports the time per frame
// and, as counters, the vertices and draw calls the frame made. The figure
// to reach is under 4 ms in Release.
//
// Then the frames drawn while 3,000 jobs move to another disk on the move's
// worker, every copy taking 1 ms more (a slow disk): the "Moving jobs…"
// window over the Jobs screen, frame after frame until the report is in,
// and on until the new folder's rows are all read, with the App woken as
// the window wakes it. Reports the frames drawn, their median, 95th
// percentile and longest time (every one should stay under 50 ms), and the
// longest of the frames after the report is in.
//
// Then a job of the tests' many rooms opened at 1500 × 920, the window's
// opening size, with the screen's panels as a first start shows them: the
// frames from the one that opens the file to the one that has drawn its
// plan fitted (BM_JobOpeningFrames), and one wheel notch over the plan's
// middle after them, out (where the rooms' names no longer fit and are
// held back as tags) or in (BM_JobWheelNotch), only the notch's frame
// timed, once the carpet layout the opening started has come in. The job
// is opened afresh for each, its caches empty.

#include "app/app_frame.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/build_app.hpp"
#include "app/home_host/app.hpp"
#include "app/home_host/jobs_move_run.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/ui/core/theme.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;
namespace fs = std::filesystem;

struct JobsFolder {
  fs::path path;
  explicit JobsFolder(int count) {
    std::string pattern = (fs::current_path() / "app-frame-bench-XXXXXX").native();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    for (int i = 0; i < count; ++i) {
      job::Job job;
      job.case_text = "2026-10-" + std::to_string(10 + i % 20) + "_job" + std::to_string(i);
      std::ofstream(path / (job.case_text + ".json")) << job::write_job_text(job).value();
    }
  }
  ~JobsFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void BM_IdleJobsFrame(benchmark::State& state) {
  JobsFolder folder(200);
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {1500, 920};
  io.DeltaTime = 1.0f / 60;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  app::App app = app::build_app(io, app::ui::load_theme().value(), folder.path);
  app::ui::FrameContext ctx;
  double vertices = 0;
  double draws = 0;
  for (auto _ : state) {
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    app::app_frame(app, ctx);
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    vertices = data->TotalVtxCount;
    draws = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) draws += data->CmdLists[i]->CmdBuffer.Size;
  }
  state.counters["jobs"] = static_cast<double>(app.jobs_list.size());
  state.counters["vertices"] = vertices;
  state.counters["draw_calls"] = draws;
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_IdleJobsFrame)->Unit(benchmark::kMillisecond);

// Across disks, each copy as slow as a slow disk makes it.
class SlowDisk final : public app::shop::FolderOps {
 public:
  app::os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(app::os::SysError{EXDEV});
  }
  app::os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return FolderOps::copy_file(from, to);
  }
};

// The processor time this thread has used, in ms.
double thread_cpu_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ms_between(std::chrono::steady_clock::time_point a,
                  std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_FramesWhileJobsMove(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {1500, 920};
  io.DeltaTime = 1.0f / 60;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  std::vector<double> times;
  std::vector<double> after;
  std::size_t listed = 0;
  for (auto _ : state) {
    JobsFolder folder(count);
    fs::create_directories(folder.path / "jobs");
    for (const fs::path& p : fs::directory_iterator(folder.path)) {
      if (p.extension() == ".json") fs::rename(p, folder.path / "jobs" / p.filename());
    }
    // The window wakes the App when a worker hands something over.
    auto woken = std::make_shared<std::atomic<bool>>(false);
    const app::ui::RepaintHandle wake([woken] { woken->store(true); });
    app::App app =
        app::build_app(io, app::ui::load_theme().value(), folder.path / "jobs", std::nullopt, wake);
    app.move_jobs = [](const fs::path& from, const fs::path& to,
                       const std::optional<fs::path>& store, app::shop::MoveProgress& progress) {
      SlowDisk ops;
      return app::shop::move_jobs_folder(from, to, store, ops, &progress);
    };
    app::ui::FrameContext ctx;
    ctx.repaint_handle = wake;
    const auto frame = [&] {
      app::ui::begin_frame(ctx, {});
      ImGui::NewFrame();
      app::app_frame(app, ctx);
      ImGui::Render();
    };
    // The list read in full before the move begins.
    while (app.jobs_scan || app.jobs_list.size() < static_cast<std::size_t>(count)) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    app::JobsMoveRun run;
    run.from = app.jobs_folder;
    run.to = folder.path / "other-disk" / "jobs";
    // As "Move my jobs there" records it: until the move ends the list
    // shows the jobs of both folders.
    app.unfinished_move_to = run.to;
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    app::start_jobs_move(app, ctx, std::move(run), std::nullopt);
    ImGui::Render();
    bool moving = true;
    for (;;) {
      const auto begun = std::chrono::steady_clock::now();
      frame();
      const double ms = ms_between(begun, std::chrono::steady_clock::now());
      (moving ? times : after).push_back(ms);
      if (!app.jobs_move) moving = false;
      if (!moving && !app.jobs_scan) break;
      // The window's own pace: a frame every 1/60 s at most.
      std::this_thread::sleep_until(begun + std::chrono::microseconds(16667));
    }
    listed = app.jobs_list.size();
  }
  state.counters["jobs_listed"] = static_cast<double>(listed);
  std::sort(times.begin(), times.end());
  std::sort(after.begin(), after.end());
  state.counters["frames"] = static_cast<double>(times.size());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["p95_ms"] = times.empty() ? 0 : times[times.size() * 95 / 100];
  state.counters["longest_ms"] = times.empty() ? 0 : times.back();
  state.counters["frames_after"] = static_cast<double>(after.size());
  state.counters["longest_after_ms"] = after.empty() ? 0 : after.back();
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_FramesWhileJobsMove)
    ->Arg(3000)
    ->ArgName("jobs")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// An App over a jobs folder of one many-rooms job, with the program's
// folders in the bench's own temporary folder (no setting or remembered
// view of the person running it is read or written).
struct ManyRoomsApp {
  JobsFolder folder{0};
  fs::path job;
  ImGuiContext* context = ImGui::CreateContext();
  std::optional<app::App> app;
  app::ui::FrameContext ctx;

  explicit ManyRoomsApp(int rooms) {
    job = folder.path / "jobs" / "2026-10-02_many-rooms.json";
    fs::create_directories(job.parent_path());
    std::ofstream(job) << job::write_job_text(test_data::many_rooms_job(rooms)).value();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      ::setenv(name, (folder.path / "home").c_str(), 1);
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1500, 920};
    io.DeltaTime = 1.0f / 60;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    app = app::build_app(io, app::ui::load_theme().value(), job.parent_path());
    frame();
  }
  ManyRoomsApp(const ManyRoomsApp&) = delete;
  ManyRoomsApp& operator=(const ManyRoomsApp&) = delete;
  ~ManyRoomsApp() {
    app.reset();
    ImGui::DestroyContext(context);
  }

  // One frame, opening the job in it first when asked; its time in ms.
  double frame(bool open = false, float wheel = 0) {
    ImGuiIO& io = ImGui::GetIO();
    if (app->job_screen) {
      const app::ui::Rect& canvas = app->job_screen->canvas_rect;
      io.MousePos = {(canvas.left + canvas.right) / 2, (canvas.top + canvas.bottom) / 2};
    }
    io.MouseWheel = wheel;
    const auto begun = std::chrono::steady_clock::now();
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    if (open && !app::open_job_screen(*app, ctx, job)) return -1;
    app::app_frame(*app, ctx);
    ImGui::Render();
    return ms_between(begun, std::chrono::steady_clock::now());
  }
  bool fitted() const { return app->job_screen && app->job_screen->view.fitted; }
};

// The frames from the one that opens the job to the first that has its
// plan fitted and drawn; `frames` counts them. Out of line, so that an
// instruction count can take these frames alone.
[[gnu::noinline]] double open_the_job(ManyRoomsApp& opened, double& frames) {
  double ms = opened.frame(true);
  frames = 1;
  while (ms >= 0 && !opened.fitted() && frames < 10) {
    ms += opened.frame();
    ++frames;
  }
  return opened.fitted() ? ms : -1;
}

void BM_JobOpeningFrames(benchmark::State& state) {
  ManyRoomsApp opened(static_cast<int>(state.range(0)));
  double frames = 0;
  for (auto _ : state) {
    const double ms = open_the_job(opened, frames);
    if (ms < 0) {
      state.SkipWithError("the job did not open and fit");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
  state.counters["frames"] = frames;
  // The plan's part of the window, which sets the fitted ratio.
  const app::ui::Rect& canvas = opened.app->job_screen->canvas_rect;
  state.counters["canvas_width"] = canvas.width();
  state.counters["canvas_height"] = canvas.height();
}
BENCHMARK(BM_JobOpeningFrames)
    ->Arg(50)
    ->Arg(100)
    ->ArgName("rooms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Frames until the layout the job's opening started has come in (a minute
// at most); whether it has.
bool layout_settled(ManyRoomsApp& opened) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  do {
    opened.frame();
    if (!opened.app->job_screen->pending_layout) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

// Out of line and named, so that an instruction count can take this frame
// alone (valgrind --toggle-collect='*wheel_notch_frame*').
[[gnu::noinline]] double wheel_notch_frame(ManyRoomsApp& opened, float wheel) {
  return opened.frame(false, wheel);
}

void BM_JobWheelNotch(benchmark::State& state) {
  ManyRoomsApp opened(static_cast<int>(state.range(0)));
  const float wheel = state.range(1) != 0 ? -1.0f : 1.0f;
  double frames = 0;
  // The frame's own thread's processor time beside its wall time: a frame
  // that waits (on a lock, or for a core the layout's workers hold) takes
  // longer than it works.
  double cpu_ms = 0;
  for (auto _ : state) {
    if (open_the_job(opened, frames) < 0) {
      state.SkipWithError("the job did not open and fit");
      return;
    }
    // The notch comes once the carpet layout the opening started has come
    // in, as a person's notches mostly do: the frame then draws the same
    // plan on every machine, with no worker beside it.
    if (!layout_settled(opened)) {
      state.SkipWithError("the job's carpet layout did not come in");
      return;
    }
    const double cpu_before = thread_cpu_ms();
    state.SetIterationTime(wheel_notch_frame(opened, wheel) / 1000);
    cpu_ms += thread_cpu_ms() - cpu_before;
  }
  state.counters["frame_cpu_ms"] =
      state.iterations() > 0 ? cpu_ms / static_cast<double>(state.iterations()) : 0;
}
// Three notches, each after an opening of its own, which is not timed.
BENCHMARK(BM_JobWheelNotch)
    ->ArgsProduct({{50, 100}, {1, 0}})
    ->ArgNames({"rooms", "out"})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
