// The overlap questions of one drag step: a group of two rooms (an L and
// one with a slanted corner) tried at many offsets against fifty rooms in
// rows, every third an L, every seventh with a slanted corner, with fresh
// entries per step as the line-up makes them; and the plain shape test of
// the same rooms for comparison.
#include "plan/overlap.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using plyfold::plan::make_overlap_entry;
using plyfold::plan::OverlapGroup;
using plyfold::plan::PlanRoom;
using plyfold::plan::Ring;

constexpr std::int64_t foot = 192;

Ring room_ring(int i) {
  const std::int64_t x = (i % 10) * 12 * foot;
  const std::int64_t y = (i / 10) * 10 * foot;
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

std::vector<PlanRoom> rooms_of(int from, int count) {
  std::vector<PlanRoom> rooms;
  for (int i = from; i < from + count; ++i) {
    PlanRoom room;
    room.outline = room_ring(i);
    rooms.push_back(room);
  }
  return rooms;
}

void GroupOverlapsOnOneDragStep(benchmark::State& state) {
  const std::vector<PlanRoom> others = rooms_of(0, 50);
  std::vector<PlanRoom> moving = rooms_of(0, 1);
  PlanRoom slanted;
  slanted.outline = room_ring(7);
  moving.push_back(slanted);
  for (auto _ : state) {
    OverlapGroup group;
    for (const PlanRoom& r : moving) group.moving.push_back(make_overlap_entry(r));
    for (const PlanRoom& r : others) group.other.push_back(make_overlap_entry(r));
    int overlapping = 0;
    for (std::int64_t dy = -2 * foot; dy <= 2 * foot; dy += foot / 2) {
      for (std::int64_t dx = -2 * foot; dx <= 2 * foot; dx += foot / 2) {
        overlapping += plyfold::plan::group_overlaps_at(group, dx + 7, dy + 3) ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(overlapping);
  }
}
BENCHMARK(GroupOverlapsOnOneDragStep);

void PlainShapeTestOnOneDragStep(benchmark::State& state) {
  const std::vector<PlanRoom> others = rooms_of(0, 50);
  std::vector<plyfold::plan::ObstacleFloor> obstacles;
  for (const PlanRoom& r : others) obstacles.push_back(*plyfold::plan::make_obstacle_floor(r));
  const std::vector<PlanRoom> moving = rooms_of(0, 1);
  const std::vector<const PlanRoom*> refs{&moving[0]};
  for (auto _ : state) {
    int overlapping = 0;
    for (std::int64_t dx = -2 * foot; dx <= 2 * foot; dx += foot / 2) {
      overlapping += plyfold::plan::rooms_overlap_obstacles(refs, dx + 7, 3, obstacles) ? 1 : 0;
    }
    benchmark::DoNotOptimize(overlapping);
  }
}
BENCHMARK(PlainShapeTestOnOneDragStep);

}  // namespace
