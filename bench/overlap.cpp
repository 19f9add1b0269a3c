// The overlap questions of one drag step: a group of two rooms (an L and
// one with a slanted corner) tried at many offsets against fifty rooms in
// rows, every third an L, every seventh with a slanted corner, with fresh
// entries per step as the line-up makes them; and the plain shape test of
// the same rooms for comparison; and the search for a clear landing when
// the asked one overlaps, the nearest free spot a few feet off; and a whole
// pointer move of a drag of two picked groups, with and without Ctrl; and
// the line-up of one dragged group by itself.
#include "plan/snap/overlap.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/fifty_rooms.hpp"
#include "plan/snap/drag_snap.hpp"
#include "plan/snap/line_up_drag.hpp"
#include "plan/snap/overlap_clear.hpp"

namespace {

using plyfold::plan::make_overlap_entry;
using plyfold::plan::PlanRoom;
using plyfold::plan::snap::OverlapGroup;

using plyfold::bench::foot;

std::vector<PlanRoom> rooms_of(int from, int count) {
  std::vector<PlanRoom> rooms;
  for (int i = from; i < from + count; ++i) {
    PlanRoom room;
    room.outline = plyfold::bench::room_ring(i, 0);
    rooms.push_back(room);
  }
  return rooms;
}

void GroupOverlapsOnOneDragStep(benchmark::State& state) {
  const std::vector<PlanRoom> others = rooms_of(0, 50);
  std::vector<PlanRoom> moving = rooms_of(0, 1);
  PlanRoom slanted;
  slanted.outline = plyfold::bench::room_ring(7, 0);
  moving.push_back(slanted);
  for (auto _ : state) {
    OverlapGroup group;
    for (const PlanRoom& r : moving) group.moving.push_back(make_overlap_entry(r));
    for (const PlanRoom& r : others) group.other.push_back(make_overlap_entry(r));
    int overlapping = 0;
    for (std::int64_t dy = -2 * foot; dy <= 2 * foot; dy += foot / 2) {
      for (std::int64_t dx = -2 * foot; dx <= 2 * foot; dx += foot / 2) {
        overlapping += plyfold::plan::snap::group_overlaps_at(group, dx + 7, dy + 3) ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(overlapping);
  }
}
BENCHMARK(GroupOverlapsOnOneDragStep);

void PlainShapeTestOnOneDragStep(benchmark::State& state) {
  const std::vector<PlanRoom> others = rooms_of(0, 50);
  std::vector<plyfold::plan::snap::ObstacleFloor> obstacles;
  for (const PlanRoom& r : others)
    obstacles.push_back(*plyfold::plan::snap::make_obstacle_floor(r));
  const std::vector<PlanRoom> moving = rooms_of(0, 1);
  const std::vector<const PlanRoom*> refs{&moving[0]};
  for (auto _ : state) {
    int overlapping = 0;
    for (std::int64_t dx = -2 * foot; dx <= 2 * foot; dx += foot / 2) {
      overlapping +=
          plyfold::plan::snap::rooms_overlap_obstacles(refs, dx + 7, 3, obstacles) ? 1 : 0;
    }
    benchmark::DoNotOptimize(overlapping);
  }
}
BENCHMARK(PlainShapeTestOnOneDragStep);

void PlaceGroupClearSearch(benchmark::State& state) {
  plyfold::plan::Plan plan = plyfold::bench::fifty_rooms();
  plyfold::plan::PlanGroup picked;
  PlanRoom room;
  room.outline = {
      {0, -3000}, {6 * foot, -3000}, {6 * foot, -3000 + 6 * foot}, {0, -3000 + 6 * foot}};
  picked.rooms.push_back(room);
  plan.groups.push_back(picked);
  const std::vector<std::size_t> dragged{plan.groups.size() - 1};
  // Dropped 2400 down, onto the first row: free again 552 further up.
  const plyfold::plan::snap::ClearTarget target{304, 2400, 304, 2400};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        plyfold::plan::snap::place_group_clear(plan, dragged, 300, 2400, target, 0));
  }
}
BENCHMARK(PlaceGroupClearSearch);

// The fifty rooms with `count` square rooms 6 feet across above the first
// row, appended as groups of their own: the groups dragged.
std::vector<std::size_t> add_dragged(plyfold::plan::Plan& plan, int count) {
  std::vector<std::size_t> dragged;
  for (int i = 0; i < count; ++i) {
    plyfold::plan::PlanGroup picked;
    PlanRoom room;
    room.name = "P";
    room.name += std::to_string(i);
    const std::int64_t x = i * 7 * foot;
    room.outline = {
        {x, -3000}, {x + 6 * foot, -3000}, {x + 6 * foot, -3000 + 6 * foot}, {x, -3000 + 6 * foot}};
    picked.rooms.push_back(room);
    plan.groups.push_back(picked);
    dragged.push_back(plan.groups.size() - 1);
  }
  return dragged;
}

void LineUpDragStep(benchmark::State& state) {
  plyfold::plan::Plan plan = plyfold::bench::fifty_rooms();
  const std::vector<std::size_t> dragged = add_dragged(plan, 2);
  const bool ctrl = state.range(0) != 0;
  for (auto _ : state) {
    // Close to the first row's top walls, a little off the line.
    benchmark::DoNotOptimize(
        plyfold::plan::snap::line_up_drag(plan, dragged, 301, 1860, 48, false, ctrl));
  }
}
BENCHMARK(LineUpDragStep)->Arg(0)->Arg(1);

void SnapDraggedGroupStep(benchmark::State& state) {
  plyfold::plan::Plan plan = plyfold::bench::fifty_rooms();
  const std::vector<std::size_t> dragged = add_dragged(plan, 1);
  const plyfold::plan::snap::LineUpOptions options{0, {301, 1860}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        plyfold::plan::snap::snap_dragged_group(plan, dragged, 301, 1860, false, 48, options));
  }
}
BENCHMARK(SnapDraggedGroupStep);

}  // namespace
