// The snaps the canvas asks for on every pointer move while something is
// dragged, and the leftover walls it looks for under the pointer, on a
// plan of fifty rooms (every fifth with a narrow hole, a leftover wall):
// each should stay under a millisecond.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/fifty_rooms.hpp"
#include "geom/point.hpp"
#include "plan/snap/snapping.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace {

using plyfold::bench::foot;
using plyfold::geom::PlanPoint;
using plyfold::plan::Plan;

Plan holed_rooms() {
  Plan plan = plyfold::bench::fifty_rooms();
  plan.wall_thickness = 64;
  for (std::size_t i = 0; i < plan.groups.size(); i += 5) {
    const PlanPoint at = plan.groups[i].rooms[0].outline[0];
    plan.groups[i].rooms[0].holes = {{{at.x + 2 * foot, at.y + foot},
                                      {at.x + 2 * foot + 48, at.y + foot},
                                      {at.x + 2 * foot + 48, at.y + 4 * foot},
                                      {at.x + 2 * foot, at.y + 4 * foot}}};
  }
  return plan;
}

void SnapPointToPlan(benchmark::State& state) {
  const Plan plan = holed_rooms();
  const std::vector<PlanPoint> anchors{{5 * foot, 3 * foot}, {8 * foot, 3 * foot}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::snap::snap_point_to_plan(
        plan, plyfold::plan::RoomRef{12, 0}, 26 * foot + 10, 13 * foot - 7, 48, anchors));
  }
}
BENCHMARK(SnapPointToPlan);

void SnapDraggedWall(benchmark::State& state) {
  const Plan plan = holed_rooms();
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::snap::snap_dragged_wall(
        plan, plyfold::plan::RoomRef{12, 0}, 26 * foot, 11 * foot, 26 * foot, 20 * foot,
        26 * foot + 30, 48));
  }
}
BENCHMARK(SnapDraggedWall);

void LeftoverWallsOfEveryRoom(benchmark::State& state) {
  const Plan plan = holed_rooms();
  for (auto _ : state) {
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      benchmark::DoNotOptimize(plyfold::plan::walls::leftover_walls(plan, {g, 0}));
    }
  }
}
BENCHMARK(LeftoverWallsOfEveryRoom);

void LeftoverWallUnderThePointer(benchmark::State& state) {
  const Plan plan = holed_rooms();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        plyfold::plan::walls::leftover_wall_at(plan, {40 * foot, 25 * foot}, 8 * 16));
  }
}
BENCHMARK(LeftoverWallUnderThePointer);

}  // namespace
