// Cutting a floor with holes into hole-free pieces, as the canvas does
// every frame it paints the floor: a hole whose walls cross each other and
// a round hole of many corners should each take well under a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geom/fill.hpp"
#include "geom/shape.hpp"
#include "tests/data/star_points.hpp"

namespace {

using plyfold::geom::PlanPoint;
using plyfold::geom::Ring;
using plyfold::geom::Shape;

Shape floor_with_hole(std::vector<PlanPoint> hole) {
  const Ring outline{{-20'000, -20'000}, {20'000, -20'000}, {20'000, 20'000}, {-20'000, 20'000}};
  return plyfold::geom::shape_with_holes(outline, std::vector<Ring>{std::move(hole)});
}

// The {n / (n/2 - 1)} star as a hole: about n² / 2 crossings.
void BM_FillPiecesSelfCrossingHole(benchmark::State& state) {
  const Shape shape = floor_with_hole(plyfold::test_data::star_points(state.range(0)));
  for (auto _ : state) {
    auto pieces = plyfold::geom::shape_fill_pieces(shape);
    if (pieces.empty()) state.SkipWithError("no pieces");
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_FillPiecesSelfCrossingHole)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_FillPiecesRoundHole(benchmark::State& state) {
  const Shape shape = floor_with_hole(plyfold::test_data::round_points(state.range(0)));
  for (auto _ : state) {
    auto pieces = plyfold::geom::shape_fill_pieces(shape);
    if (pieces.empty()) state.SkipWithError("no pieces");
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_FillPiecesRoundHole)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
