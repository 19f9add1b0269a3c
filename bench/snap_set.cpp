// The wall snapping set of a plan of fifty rooms in rows (every third an
// L, every seventh with a slanted corner): building it once per plan
// change, and one pointer move over it (the room under the pointer and the
// nearest wall face to snap to), which should stay well under a
// millisecond.
#include "plan/snap/snap_set.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/fifty_rooms.hpp"

namespace {

using plyfold::bench::fifty_rooms;
using plyfold::bench::foot;

void BuildSnapSet(benchmark::State& state) {
  const plyfold::plan::Plan plan = fifty_rooms();
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::snap::wall_snap_set(plan, 64));
  }
}
BENCHMARK(BuildSnapSet);

void PointerMoveOverSnapSet(benchmark::State& state) {
  const std::vector<plyfold::plan::snap::SnapRoom> set =
      plyfold::plan::snap::wall_snap_set(fifty_rooms(), 64);
  // In the snapping frame, in the gap between two rooms of the middle row.
  const plyfold::geom::PlanPoint pointer{-12 * foot - 30, -3 * foot};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::snap::room_containing_point(set, pointer));
    benchmark::DoNotOptimize(
        plyfold::plan::snap::nearest_wall_face_snap(set, pointer, 2 * foot, 16));
  }
}
BENCHMARK(PointerMoveOverSnapSet);

}  // namespace
