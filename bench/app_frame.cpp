// One idle frame of the Jobs screen, headless: the real font atlas, 200
// listed jobs, NewFrame → app_frame → Render. Reports the time per frame
// and, as counters, the vertices and draw calls the frame made. The figure
// to reach is under 4 ms in Release.

#include "app/app_frame.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.hpp"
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

}  // namespace
