// A merge on a plan of fifty drawn rooms in rows of ten, 12'0 by 10'0, a
// wall (4") apart: the preview of merging the first two when they touch,
// and the whole merge of the first two when they stand a wall apart with a
// door between them (two plans and a preview, on the interface thread).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/edit/shapes/merge_command.hpp"
#include "plan/merge/preview.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "units/length.hpp"

namespace {

using namespace plyfold;

std::string feet(std::int64_t sixteenths) {
  return (sixteenths < 0 ? "-" : "") +
         units::length_text(sixteenths < 0 ? -sixteenths : sixteenths);
}

job::DrawnRoom box(int i, std::int64_t x, std::int64_t y) {
  job::DrawnRoom room;
  room.id = "D" + std::to_string(i + 1);
  room.name = "Room " + std::to_string(i + 1);
  room.measured_by = "Pat";
  const std::int64_t e = x + 12 * 192;
  const std::int64_t s = y - 10 * 192;
  room.corners = {{feet(x), feet(y)}, {feet(e), feet(y)}, {feet(e), feet(s)}, {feet(x), feet(s)}};
  return room;
}

// The first two rooms touch when `touching`, else they too stand a wall
// apart with a 3'0 door on the first one's east wall.
job::Job fifty_rooms(bool touching) {
  job::Job job;
  job.drawn.emplace();
  for (int i = 0; i < 50; ++i) {
    const std::int64_t col = i % 10;
    const std::int64_t row = i / 10;
    std::int64_t x = col * (12 * 192 + 64);
    if (touching && col >= 1) x -= 64;
    job.drawn->push_back(box(i, x, -row * (10 * 192 + 64)));
  }
  if (!touching) {
    job::DrawnDoor door;
    door.wall = 1;
    door.from_corner = "2'0";
    door.width = "3'0";
    job.drawn->front().doors = std::vector{door};
  }
  return job;
}

plan::PlanEditor editor_of(job::Job job) {
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  return plan::new_editor(std::move(job), *solved.success(), job::Settings{});
}

void merge_preview_two_of_fifty(benchmark::State& state) {
  const plan::PlanEditor before = editor_of(fifty_rooms(true));
  job::Job after_job = job::clone_job(before.job);
  after_job.drawn->erase(after_job.drawn->begin(), after_job.drawn->begin() + 2);
  job::DrawnRoom merged = box(50, 0, 0);
  merged.corners[1].x = merged.corners[2].x = feet(24 * 192);
  after_job.drawn->push_back(merged);
  const plan::Plan after =
      plan::recompute_plan(after_job, before.solved, std::nullopt, job::default_settings);
  const std::vector<std::string> picked{"D1", "D2"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::merge::merge_preview(before.plan, before.job, after, after_job,
                                                        picked, "D51", {}, {}));
  }
}
BENCHMARK(merge_preview_two_of_fifty)->Unit(benchmark::kMillisecond);

void merge_rooms_across_a_door_of_fifty(benchmark::State& state) {
  const plan::PlanEditor editor = editor_of(fifty_rooms(false));
  const std::vector<std::string> picked{"D1", "D2"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::edit::merge_rooms(editor, picked, "Alt"));
  }
}
BENCHMARK(merge_rooms_across_a_door_of_fifty)->Unit(benchmark::kMillisecond);

// The command as the job screen runs it: the merge, its undo step and the
// plan rebuilt on the open editor (a fresh copy each time, not timed).
void merge_picked_across_a_door_of_fifty(benchmark::State& state) {
  const plan::PlanEditor editor = editor_of(fifty_rooms(false));
  const std::vector<std::string> picked{"D1", "D2"};
  for (auto _ : state) {
    state.PauseTiming();
    plan::PlanEditor open = editor;
    state.ResumeTiming();
    benchmark::DoNotOptimize(plan::edit::merge_picked(open, picked, "Alt"));
  }
}
BENCHMARK(merge_picked_across_a_door_of_fifty)->Unit(benchmark::kMillisecond);

}  // namespace
