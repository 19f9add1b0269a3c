// One frame of the Jobs screen's list, headless with the real atlas at
// 1920 × 1080: NewFrame → jobs_list_panel in its scroll area → Render over
// 200 listed jobs (every fourth handed off, every seventh with numbers that
// don't add up, every ninth with unsaved work waiting, a few with long
// names), the pointer resting on a row. 30 frames warm up, then 200 are
// timed one by one; the report gives the median and 95th percentile with
// the vertices and draw commands of the last frame. A frame should stay
// under 4 ms of CPU in Release.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/jobs/jobs_list_panel.hpp"
#include "app/store/work/job_progress.hpp"
#include "frame_times.hpp"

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

}  // namespace
