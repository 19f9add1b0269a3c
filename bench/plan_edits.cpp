// Five hundred edits of a 40-room job through the undo steps, each ending
// in a rebuild of the plan: notes, carpet switches and changed numbers (the
// last solve the measure sheet again). Reports the time per edit and the
// memory the undo list holds per recorded step: the lists grow without
// limit while a job is open.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/job_steps.hpp"
#include "plan/rebuild/undo.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

constexpr int edits = 500;

std::size_t heap_in_use() { return mallinfo2().uordblks; }

void one_edit(plan::PlanEditor& editor, int i) {
  switch (i % 5) {
    case 0:
    case 1:
      plan::edit_job_with_undo(editor, std::nullopt, [i](job::Job& job) {
        if (!job.notes) job.notes.emplace();
        job.notes->push_back("note " + std::to_string(i));
      });
      break;
    case 2:
      plan::job_carpet_step(editor, "carpet off", (i / 5) % 2 == 1);
      break;
    case 3:
      plan::set_north_edit(editor, "set north", static_cast<std::int16_t>(i % 180));
      break;
    default:
      plan::edit_job_with_undo(editor, std::nullopt, [i](job::Job& job) {
        job.overrides = std::vector<job::Override>{
            {"S" + std::to_string(i % 40 + 1), "X1", std::to_string(13 + i % 3) + "'0"}};
      });
      break;
  }
}

void BM_FiveHundredEditsOnFortyRooms(benchmark::State& state) {
  const job::Job job = test_data::many_rooms_job(40);
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  std::size_t steps = 0;
  std::size_t held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plan::PlanEditor editor = plan::new_editor(job, *solved.success(), job::Settings{});
    const std::size_t before = heap_in_use();
    state.ResumeTiming();
    for (int i = 0; i < edits; ++i) one_edit(editor, i);
    state.PauseTiming();
    steps = editor.undo_steps.size();
    const std::size_t after = heap_in_use();
    held = after > before ? after - before : 0;
    benchmark::DoNotOptimize(editor);
    state.ResumeTiming();
  }
  state.counters["edit_ms"] = benchmark::Counter(
      static_cast<double>(edits) / 1000.0,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["bytes_per_step"] = steps ? static_cast<double>(held) / steps : 0.0;
}
BENCHMARK(BM_FiveHundredEditsOnFortyRooms)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
