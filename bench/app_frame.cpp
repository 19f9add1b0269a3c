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

#include "app/app_frame.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <stdlib.h>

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
#include "app/ui/core/theme.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"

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

}  // namespace
