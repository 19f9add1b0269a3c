// One step of a drawn room's wall drag on a 200-corner outline: the moved
// wall, the slivers snapped shut and the bad corners nudged. The canvas
// asks for one on every pointer move of a wall drag.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "geom/point.hpp"
#include "plan/walls/wall_moves.hpp"

namespace {

using namespace plyfold;

// A staircase of 100 one-foot steps, closed by one long slanted wall.
std::vector<geom::PlanPoint> staircase_outline() {
  std::vector<geom::PlanPoint> corners;
  for (std::int64_t i = 0; i < 100; ++i) {
    corners.push_back({192 * (i + 1), 192 * i});
    corners.push_back({192 * (i + 1), 192 * (i + 1)});
  }
  return corners;
}

void BM_DragWallOutlineTwoHundredCorners(benchmark::State& state) {
  const std::vector<geom::PlanPoint> corners = staircase_outline();
  if (!plan::walls::drag_wall_outline(corners, 100, 96, 0, 48)) {
    state.SkipWithError("the drag gives no outline");
    return;
  }
  for (auto _ : state) {
    auto drag = plan::walls::drag_wall_outline(corners, 100, 96, 0, 48);
    benchmark::DoNotOptimize(drag);
  }
}
BENCHMARK(BM_DragWallOutlineTwoHundredCorners)->Unit(benchmark::kMicrosecond);

// A drag that closes a sliver: the neighbouring wall is left 2 inches long.
void BM_DragWallOutlineSnapShut(benchmark::State& state) {
  const std::vector<geom::PlanPoint> corners = staircase_outline();
  for (auto _ : state) {
    auto drag = plan::walls::drag_wall_outline(corners, 101, 0, -160, 48);
    benchmark::DoNotOptimize(drag);
  }
}
BENCHMARK(BM_DragWallOutlineSnapShut)->Unit(benchmark::kMicrosecond);

}  // namespace
