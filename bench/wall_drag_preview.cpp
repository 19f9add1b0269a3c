// One frame of a drawn room's wall drag on a 50-room house: the room
// rebuilt with the dragged wall and put into a copy of the plan. The canvas
// asks for one on every pointer move, so it has to stay well under a
// frame (2 ms in a Release build).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "job/checks/lookup.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/edit/facts/wall_drag.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/walls/wall_moves.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace {

using namespace plyfold;

void BM_WallDragPreviewFiftyRooms(benchmark::State& state) {
  job::Job job = test_data::many_rooms_job(49);
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"0'0", "-200'0"}, {"12'0", "-200'0"}, {"12'0", "-210'0"}, {"0'0", "-210'0"}};
  job::DrawnDoor door;
  door.wall = 2;
  door.from_corner = "2'0";
  door.width = "3'0";
  den.doors = std::vector<job::DrawnDoor>{door};
  job.drawn = std::vector<job::DrawnRoom>{den};
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  if (!solved.success()) {
    state.SkipWithError("the job does not solve");
    return;
  }
  plan::clear_centre_memo();
  const plan::Plan plan =
      plan::recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
  std::optional<std::size_t> group;
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    if (plan.groups[g].source_id == "D1") group = g;
  const auto stored = job::drawn_corner_points(den);
  if (!group || !stored) {
    state.SkipWithError("the drawn room is not on the plan");
    return;
  }
  const std::vector<plan::Ring> rings{*stored};
  const plan::Ring corners = plan::drawn_points_to_plan(rings, plan.centre).front();
  const plan::walls::WallMove move = plan::walls::move_wall_outline(corners, 1, 192, 0);
  for (auto _ : state) {
    auto preview = plan::edit::preview_wall_move(job, plan, *group, move);
    benchmark::DoNotOptimize(preview);
  }
}
BENCHMARK(BM_WallDragPreviewFiftyRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
