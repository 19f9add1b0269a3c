// The wall snapping set of a plan of fifty rooms in rows (every third an
// L, every seventh with a slanted corner): building it once per plan
// change, and one pointer move over it (the room under the pointer and the
// nearest wall face to snap to), which should stay well under a
// millisecond.
#include "plan/snap_set.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using plyfold::plan::Plan;
using plyfold::plan::PlanGroup;
using plyfold::plan::PlanRoom;
using plyfold::plan::Ring;

constexpr std::int64_t foot = 192;

// Rooms 12 by 10 feet with a wall's gap between them.
Ring room_ring(int i) {
  const std::int64_t x = (i % 10) * (12 * foot + 64);
  const std::int64_t y = (i / 10) * (10 * foot + 64);
  const std::int64_t w = 12 * foot;
  const std::int64_t h = 10 * foot;
  if (i % 3 == 0) {
    return {{x, y},    {x + w, y}, {x + w, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y + h},
            {x, y + h}};
  }
  if (i % 7 == 0) {
    return {{x, y}, {x + w - 3 * foot, y}, {x + w, y + 3 * foot + 5}, {x + w, y + h}, {x, y + h}};
  }
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Plan fifty_rooms() {
  Plan plan;
  plan.centre = {5 * 12 * foot, 2 * 10 * foot};
  for (int i = 0; i < 50; ++i) {
    PlanGroup group;
    PlanRoom room;
    room.id = "R" + std::to_string(i);
    room.name = room.id;
    room.outline = room_ring(i);
    group.rooms.push_back(room);
    plan.groups.push_back(group);
  }
  return plan;
}

void BuildSnapSet(benchmark::State& state) {
  const Plan plan = fifty_rooms();
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::wall_snap_set(plan, 64));
  }
}
BENCHMARK(BuildSnapSet);

void PointerMoveOverSnapSet(benchmark::State& state) {
  const std::vector<plyfold::plan::SnapRoom> set = plyfold::plan::wall_snap_set(fifty_rooms(), 64);
  // In the snapping frame, in the gap between two rooms of the middle row.
  const plyfold::geom::PlanPoint pointer{-12 * foot - 30, -3 * foot};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::plan::room_containing_point(set, pointer));
    benchmark::DoNotOptimize(plyfold::plan::nearest_wall_face_snap(set, pointer, 2 * foot, 16));
  }
}
BENCHMARK(PointerMoveOverSnapSet);

}  // namespace
