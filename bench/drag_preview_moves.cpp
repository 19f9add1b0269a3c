// One frame of dragging two picked drawn rooms with furniture about a
// 50-room house: the job moved on a copy, the furniture carried, and the
// plan rebuilt from it without solving. The canvas asks for one on every
// pointer move, so it has to fit in a 60 Hz frame (16 ms in a Release
// build).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/placing.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

job::DrawnRoom furnished_room(const char* id, const char* x0, const char* x1) {
  job::DrawnRoom room;
  room.id = id;
  room.name = id;
  room.corners = {{x0, "-200'0"}, {x1, "-200'0"}, {x1, "-212'0"}, {x0, "-212'0"}};
  room.furniture =
      std::vector<job::Furniture>{{"Sofa", {"7'0", 1344}, {"3'0", 576}, {192, -38592}, false},
                                  {"Table", {"4'0", 768}, {"3'0", 576}, {960, -39552}, true}};
  return room;
}

void BM_DragPreviewTwoFurnishedRooms(benchmark::State& state) {
  job::Job job = test_data::many_rooms_job(48);
  job.drawn = std::vector<job::DrawnRoom>{furnished_room("D1", "0'0", "14'0"),
                                          furnished_room("D2", "20'0", "34'0")};
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  plan::clear_centre_memo();
  const plan::PlanEditor editor = plan::new_editor(job, *solved.success(), job::Settings{});
  std::vector<std::size_t> picked;
  for (std::size_t g = 0; g < editor.plan.groups.size(); ++g)
    if (editor.plan.groups[g].kind == plan::PlanGroupKind::drawn) picked.push_back(g);
  if (picked.size() != 2) {
    state.SkipWithError("the two drawn rooms are not on the plan");
    return;
  }
  units::Length dx = 0;
  for (auto _ : state) {
    dx = (dx + 16) % 1920;
    auto preview = plan::edit::drag_preview_plan(editor, picked, dx, 48);
    benchmark::DoNotOptimize(preview);
  }
}
BENCHMARK(BM_DragPreviewTwoFurnishedRooms)->Unit(benchmark::kMillisecond);

}  // namespace
