// The ring tests of drawn rooms on rooms of many walls:
// a long room with thousands of small holes, whose hole checks the plan's
// rebuild runs on open and after every edit (the 4,000-hole room must
// solve in under 100 ms in a Release build), and a spiral room, whose
// walls' ranges nest along both axes (100,000 corners under 0.5 s); and
// rings_overlap, which the measured solver asks of closets, on small rings
// and on two large ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "job/settings.hpp"
#include "solve/rings.hpp"
#include "solve/solve_drawn.hpp"
#include "tests/data/crossing_fixtures.hpp"
#include "tests/data/star_points.hpp"

namespace {

using namespace plyfold;

// 4" x 4" holes every 10" along a room 12" deep.
void BM_SolveDrawnRoomWithHoles(benchmark::State& state) {
  const job::DrawnRoom room = test_data::room_with_holes(state.range(0));
  for (auto _ : state) {
    auto solved = solve::solve_room(room, job::default_settings);
    if (!solved) state.SkipWithError("the room with holes did not solve");
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_SolveDrawnRoomWithHoles)->Arg(4'000)->Arg(8'000)->Unit(benchmark::kMillisecond);

// The spiral's walls alone.
void BM_RingCrossingsSpiral(benchmark::State& state) {
  const auto ring = test_data::spiral_points(state.range(0));
  for (auto _ : state) {
    auto crossings = solve::ring_crossings(ring);
    if (!crossings || !crossings->empty()) state.SkipWithError("the spiral's walls cross");
    benchmark::DoNotOptimize(crossings);
  }
}
BENCHMARK(BM_RingCrossingsSpiral)->Arg(40'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The spiral drawn on the plan and solved as a room.
void BM_SolveDrawnSpiral(benchmark::State& state) {
  const job::DrawnRoom room = test_data::drawn_room_of(test_data::spiral_points(state.range(0)));
  for (auto _ : state) {
    auto solved = solve::solve_room(room, job::default_settings);
    if (!solved) state.SkipWithError("the spiral room did not solve");
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_SolveDrawnSpiral)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using plyfold::geom::PlanPoint;

std::vector<PlanPoint> square_at(std::int64_t x, std::int64_t y, std::int64_t side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// A closet against its room, as the measured solver asks for each closet:
// edge by edge (0), and as rings_overlap chooses (1), which for rings this
// small is edge by edge too.
void BM_RingsOverlapClosetAndRoom(benchmark::State& state) {
  const auto room = square_at(0, 0, 2304);
  const auto closet = square_at(2304, 192, 576);
  for (auto _ : state) {
    auto overlap = state.range(0) == 0 ? plyfold::solve::rings_overlap_pairwise(room, closet)
                                       : plyfold::solve::rings_overlap(room, closet);
    benchmark::DoNotOptimize(overlap);
  }
}
BENCHMARK(BM_RingsOverlapClosetAndRoom)->Arg(0)->Arg(1);

// Two spirals side by side, their outer walls a step apart, edge by edge
// (0) and by rings_overlap's sweeps (1).
void BM_RingsOverlapSpirals(benchmark::State& state) {
  const auto a = plyfold::test_data::spiral_points(state.range(0));
  auto b = a;
  std::int64_t right = a.front().x;
  std::int64_t left = b.front().x;
  for (const PlanPoint p : a) right = std::max(right, p.x);
  for (const PlanPoint p : b) left = std::min(left, p.x);
  for (PlanPoint& p : b) p.x += right - left + 64;
  for (auto _ : state) {
    auto overlap = state.range(1) == 0 ? plyfold::solve::rings_overlap_pairwise(a, b)
                                       : plyfold::solve::rings_overlap(a, b);
    if (overlap != plyfold::geom::Crossing::Apart) state.SkipWithError("the spirals overlap");
    benchmark::DoNotOptimize(overlap);
  }
}
BENCHMARK(BM_RingsOverlapSpirals)
    ->ArgsProduct({{1'000, 4'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
