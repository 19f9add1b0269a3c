// One frame of the plan pane, headless with the real atlas at 1920 × 1080:
// NewFrame → plan_pane → Render for the 50- and 100-room plans, still, in a
// 300-point middle-button pan, and over 20 wheel notches (in and out
// again). 30 frames warm up, then 200 are timed one by one; the report
// gives the median and 95th percentile with the picture and grid
// rebuilds, vertices, indices and draw commands of the last frame, so a
// time can be told from a cache miss. Over the wheel notches it gives the
// median and 95th percentile of the notch frames alone as well
// (notch_median_ms, notch_p95_ms): each draws the plan at a new ratio. The still and panning frames
// of 50 rooms should stay under 2 ms of CPU in Release.
//
// A move drag of the 50-room plan's last room, picked and held: frames
// whose lined-up offset stays (the pointer rests) should stay under 2 ms,
// and frames whose offset changes every time (the preview plan made again,
// with its picture) under 16 ms; `preview_builds` counts the previews the
// drag made. Measured in Release on one pinned core of this (loaded)
// machine: 0.5 ms resting (p95 0.9), 10 ms moving (p95 16); before the
// preview's picture was kept, 13 ms resting.
//
// The Heights layer shown on the 50-room plan, every room's doorway to
// the hall with both floors known: a still frame takes its labels from the
// memo and should stay under 2 ms; `placement_frame_ms` is one frame that
// places every label afresh, and `placements` how many times the frames
// placed them (1 for the whole still run). Measured in Release on one
// pinned core of this (loaded) machine: 0.6 ms still (p95 0.7), 46 ms for
// the frame that places the 50 labels.
//
// The Seams view of the 50-room plan with its layout: see BM_CanvasSeams.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/panes/plan_pane.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/view_fit_refine.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "frame_times.hpp"
#include "layout/trials/rolls.hpp"
#include "many_rooms_editor.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

enum class Motion { still, pan, zoom };

// Frame number `frame` of the pane: the pointer still over the middle, or
// 1.5 points further each frame in a middle-button pan (let go every 200
// frames), or a wheel notch every 10 frames (20 in, then 20 out).
void pane_frame(bench::HeadlessWindow& window, app::screen::JobScreen& screen, Motion motion,
                int frame) {
  ImGuiIO& io = window.io;
  const float t = static_cast<float>(frame % 200);
  io.MousePos = {960 + (motion == Motion::pan ? 1.5f * t : 0), 540};
  io.MouseDown[2] = motion == Motion::pan && frame % 200 != 199;
  io.MouseWheel =
      motion == Motion::zoom && frame % 10 == 0 ? (frame % 400 < 200 ? 1.0f : -1.0f) : 0.0f;
  window.begin_frame("pane");
  app::canvas::plan_pane(screen, window.ctx, window.look);
  bench::HeadlessWindow::end_frame();
}

void BM_CanvasFrame(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const auto motion = static_cast<Motion>(state.range(1));
  std::optional<plan::PlanEditor> editor = bench::many_rooms_editor(rooms);
  if (!editor) {
    state.SkipWithError("the job does not solve");
    return;
  }
  bench::HeadlessWindow window;
  app::screen::JobScreen screen;
  screen.theme = window.theme;
  screen.editor = std::move(*editor);

  int frame = 0;
  std::vector<double> notches;
  bench::time_frames(state, [&] {
    const bool notch = motion == Motion::zoom && frame % 10 == 0 && frame >= 30;
    const auto start = std::chrono::steady_clock::now();
    pane_frame(window, screen, motion, frame++);
    if (notch) {
      notches.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  });
  app::screen::CanvasCaches& caches = app::canvas::canvas_caches(screen);
  state.counters["picture_rebuilds"] = static_cast<double>(caches.picture.rebuilds);
  state.counters["grid_rebuilds"] = static_cast<double>(caches.grid.builds);
  if (!notches.empty()) {
    std::ranges::sort(notches);
    state.counters["notch_median_ms"] = notches[notches.size() / 2];
    state.counters["notch_p95_ms"] = notches[notches.size() * 95 / 100];
  }
}
BENCHMARK(BM_CanvasFrame)
    ->ArgsProduct({{50, 100}, {0, 1, 2}})
    ->ArgNames({"rooms", "motion"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

enum class Pointer { rests, moves };

void BM_CanvasMoveDrag(benchmark::State& state) {
  const auto pointer = static_cast<Pointer>(state.range(0));
  std::optional<plan::PlanEditor> editor = bench::many_rooms_editor(50);
  if (!editor) {
    state.SkipWithError("the job does not solve");
    return;
  }
  bench::HeadlessWindow window;
  ImGuiIO& io = window.io;
  app::screen::JobScreen screen;
  screen.theme = window.theme;
  screen.editor = std::move(*editor);
  const auto frame_at = [&](float x, float y, bool down) {
    io.MousePos = {x, y};
    io.MouseDown[0] = down;
    window.begin_frame("pane");
    app::canvas::plan_pane(screen, window.ctx, window.look);
    bench::HeadlessWindow::end_frame();
  };

  // Pick the last room, press on it and drag it 20 points to start.
  frame_at(960, 540, false);
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> last = plan::snap::room_ref_by_id(plan, "R50");
  if (!last) {
    state.SkipWithError("no room R50");
    return;
  }
  plan::walls::set_picked_rooms(screen.picked_rooms, std::vector<std::string>{"R50"});
  const app::canvas::ScreenPoint at = app::canvas::plan_to_screen(
      screen.view, screen.canvas_rect, plan.groups[last->group].rooms[last->room].label_point);
  frame_at(at.x, at.y, false);
  frame_at(at.x, at.y, true);
  for (int i = 1; i <= 4; ++i) frame_at(at.x + 5.0f * static_cast<float>(i), at.y, true);
  const auto move = [&]() -> const app::screen::MoveDrag* {
    return screen.canvas_drag ? std::get_if<app::screen::MoveDrag>(&*screen.canvas_drag) : nullptr;
  };
  if (!move()) {
    state.SkipWithError("the press did not start a move");
    return;
  }

  int frame = 0;
  const auto one_frame = [&] {
    // Moving: 3 points a frame, out and back, so the offset changes each
    // time.
    const int t = frame % 100;
    const float dx =
        pointer == Pointer::moves ? 3.0f * static_cast<float>(t < 50 ? t : 100 - t) : 0.0f;
    ++frame;
    frame_at(at.x + 20 + dx, at.y, true);
  };
  bench::time_frames(state, one_frame);
  app::screen::CanvasCaches& caches = app::canvas::canvas_caches(screen);
  state.counters["picture_rebuilds"] = static_cast<double>(caches.picture.rebuilds);
  state.counters["preview_builds"] = move() ? static_cast<double>(move()->preview_builds) : 0;
}
BENCHMARK(BM_CanvasMoveDrag)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("pointer_moves")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CanvasHeights(benchmark::State& state) {
  job::Job job = test_data::many_rooms_job(50);
  job::Product oak;
  oak.kind = job::ProductKind::boxed;
  oak.name = "Oak";
  oak.thickness = units::TypedThickness{"3/4", 3 * units::thickness_per_inch / 4};
  oak.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  job.layout = job::Layout{};
  job.layout->products = {oak};
  for (job::Section& section : job.sections) {
    job::Room& room = section.rooms[0];
    job::RoomLayout entry;
    entry.room = room.id.value_or(room.name);
    entry.product = "Oak";
    job.layout->rooms.push_back(entry);
    job::Noted hall;
    hall.thickness = units::TypedThickness{"1/2", units::thickness_per_inch / 2};
    (*room.openings)[0].heights = job::Heights{hall, std::nullopt, std::nullopt};
  }
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  bench::HeadlessWindow window;
  ImGuiIO& io = window.io;
  app::screen::JobScreen screen;
  screen.theme = window.theme;
  screen.editor = plan::new_editor(std::move(job), *solved.success(), job::Settings{});
  screen.hidden_layers = 0;
  const auto one_frame = [&] {
    io.MousePos = {960, 540};
    window.begin_frame("pane");
    app::canvas::plan_pane(screen, window.ctx, window.look);
    bench::HeadlessWindow::end_frame();
  };
  bench::time_frames(state, one_frame);
  app::screen::CanvasCaches& caches = app::canvas::canvas_caches(screen);
  state.counters["placements"] = static_cast<double>(caches.heights.placements);
  state.counters["labels"] = static_cast<double>(caches.heights.labels.size());
  caches.heights = {};
  const auto start = std::chrono::steady_clock::now();
  one_frame();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  state.counters["placement_frame_ms"] = took.count();
}
BENCHMARK(BM_CanvasHeights)->Iterations(1)->Unit(benchmark::kMillisecond);

// The Seams view of the 50-room plan with its carpet laid out (on the
// layout's thread, applied before the frames): the seams drawing and the
// furniture over it are kept, so a still frame rebuilds neither
// (`seams_rebuilds` stays 1) and should stay under 2 ms of CPU in Release
// on one pinned core; over 20 wheel notches (in and out again) each notch
// makes the drawing again, counted in `seams_rebuilds`. Measured in
// Release on one pinned core of this (loaded) machine: 0.9 ms still (p95
// 1.0) against 0.7 ms for the plan view, 150 seams; zooming, 3.7 ms a frame
// (p95 31, the frames that rebuild), one rebuild a notch.

void BM_CanvasSeams(benchmark::State& state) {
  const auto motion = static_cast<Motion>(state.range(0));
  app::screen::JobScreen screen;
  screen.editor = bench::many_rooms_editor(50);
  if (!screen.editor) {
    state.SkipWithError("the job does not solve");
    return;
  }
  screen.layout_hooks.lay_out = [](const app::screen::LayoutInputs& in) {
    return layout::lay_out_carpets(in.plan, in.flights, in.layout, in.settings);
  };
  for (int i = 0; i < 60'000 && !app::screen::carpet_layout_current(screen); ++i) {
    app::screen::update_carpet_layout(screen);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!app::screen::carpet_layout_current(screen)) {
    state.SkipWithError("no layout came");
    return;
  }
  bench::HeadlessWindow window;
  screen.theme = window.theme;
  screen.seams_view = true;

  int frame = 0;
  bench::time_frames(state, [&] { pane_frame(window, screen, motion, frame++); });
  app::screen::CanvasCaches& caches = app::canvas::canvas_caches(screen);
  std::size_t seams = 0;
  for (const layout::LaidRoom& room : screen.applied_layout.layout->rooms)
    seams += room.seams.size() + room.butt_seams.size();
  state.counters["seams"] = static_cast<double>(seams);
  state.counters["seams_rebuilds"] = static_cast<double>(caches.seams.builds);
  state.counters["furniture_rebuilds"] = static_cast<double>(caches.seams.furniture_builds);
  state.counters["picture_rebuilds"] = static_cast<double>(caches.picture.rebuilds);
}
BENCHMARK(BM_CanvasSeams)
    ->Arg(static_cast<int>(Motion::still))
    ->Arg(static_cast<int>(Motion::zoom))
    ->ArgName("motion")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A fit after a resize of the 50-room plan with the carpet off (its
// measured numbers shown): every timed frame the window changes its size,
// so the view, left alone, fits again, building its trial pictures to
// count the numbers and labels round the walls. One fit with its
// refinement should stay under 50 ms in Release; `fit_pictures` counts the
// trial pictures built, per fit.

void BM_CanvasFitAfterResize(benchmark::State& state) {
  std::optional<plan::PlanEditor> editor = bench::many_rooms_editor(50);
  if (!editor) {
    state.SkipWithError("the job does not solve");
    return;
  }
  bench::HeadlessWindow window;
  ImGuiIO& io = window.io;
  app::screen::JobScreen screen;
  screen.theme = window.theme;
  screen.editor = std::move(*editor);
  screen.editor->job.layout = job::Layout{};
  screen.editor->job.layout->carpet = false;

  int frame = 0;
  const auto one_frame = [&] {
    io.DisplaySize = frame % 2 == 0 ? ImVec2{1920, 1080} : ImVec2{1000, 700};
    ++frame;
    window.begin_frame("pane");
    app::canvas::plan_pane(screen, window.ctx, window.look);
    bench::HeadlessWindow::end_frame();
  };
  bench::time_frames(state, one_frame);
  // The fit's own work, apart from the frame round it.
  const app::canvas::PlanTextContext text{window.look.fonts, window.theme,
                                          window.theme.colors(app::ui::ThemeKind::light)};
  const app::canvas::FitRefinement fit = app::canvas::refine_view_fit(
      screen.editor->plan, false, app::canvas::ScreenPlanPainter(text), screen.canvas_rect, 0);
  state.counters["fit_pictures"] = static_cast<double>(fit.pictures);
  state.counters["picture_rebuilds"] =
      static_cast<double>(app::canvas::canvas_caches(screen).picture.rebuilds);
}
BENCHMARK(BM_CanvasFitAfterResize)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
