// The union of fifty room outlines in one call, as merging a whole floor
// of a house asks for: rooms in rows sharing walls, every third one an L,
// every fifth one pushed an inch into its neighbour, every seventh with a
// slanted corner.
#include <benchmark/benchmark.h>

#include <vector>

#include "geom/boolean.hpp"

namespace {

using plyfold::geom::PlanPoint;
using plyfold::geom::Ring;
using plyfold::geom::Shape;
using plyfold::geom::shape_from_outline;

std::vector<Shape> fifty_rooms() {
  constexpr std::int64_t foot = 192;
  std::vector<Shape> rooms;
  for (int i = 0; i < 50; ++i) {
    const std::int64_t x = (i % 10) * 12 * foot + (i % 5 == 0 ? 16 : 0);
    const std::int64_t y = (i / 10) * 10 * foot;
    const std::int64_t w = 12 * foot + (i % 5 == 0 ? 16 : 0);
    const std::int64_t h = 10 * foot;
    Ring ring;
    if (i % 3 == 0) {
      ring = {{x, y},    {x + w, y}, {x + w, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y + h},
              {x, y + h}};
    } else if (i % 7 == 0) {
      ring = {{x, y}, {x + w - 3 * foot, y}, {x + w, y + 3 * foot + 5}, {x + w, y + h}, {x, y + h}};
    } else {
      ring = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    }
    rooms.push_back(shape_from_outline(ring));
  }
  return rooms;
}

void UnionOfFiftyRooms(benchmark::State& state) {
  const std::vector<Shape> rooms = fifty_rooms();
  for (auto _ : state) {
    auto result = plyfold::geom::union_shapes(rooms).value();
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(UnionOfFiftyRooms);

}  // namespace
