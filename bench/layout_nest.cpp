// The nesting driver on seeded piece lists of 40 and 150 strip pieces,
// rectangles and L shapes laid either way, in lanes only and with the
// nesting core; and one free-position search answered by a search and by
// the memo. The counters explain the times: cuts, roll length, searches per
// nesting and the memo's hit rate.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "../tests/layout/drafts/layout_fixtures.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/nest.hpp"

namespace {

using namespace plyfold::layout;
using namespace plyfold::layout::fixtures;

std::vector<LaidRoom> seeded_rooms(int pieces, const LayoutRules& rules) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<Length> across(6, 140);
  std::uniform_int_distribution<Length> along(24, 300);
  std::vector<LaidRoom> rooms;
  for (int i = 0; i < pieces; ++i) {
    const std::uint8_t lay = static_cast<std::uint8_t>(coin(rng));
    const Length width = across(rng) * 16;
    const Length length = along(rng) * 16;
    const Length dx = lay == lay_along_y ? width : length;
    const Length dy = lay == lay_along_y ? length : width;
    const Shape shape = coin(rng) ? rect(0, 0, dx, dy) : l_shape(0, 0, dx, dy);
    rooms.push_back(strip_room(static_cast<std::uint64_t>(i + 1),
                               {laid_piece_from_shape(shape, "1.1", lay, rules, 0, 0)}, lay));
  }
  return rooms;
}

void NestPieces(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  const bool try_core = state.range(1) != 0;
  LayoutRules rules = plain_rules();
  rules.gap_in_force = true;
  rules.settings.gap_size = 48;
  const std::vector<LaidRoom> rooms = seeded_rooms(pieces, rules);
  const LayoutCounters before = layout_counters();
  std::size_t cuts = 0;
  Length length = 0;
  for (auto _ : state) {
    clear_nest_memo();
    const auto result = nest_pieces(rooms, rules, try_core, false);
    cuts = result.size();
    length = result.empty() ? 0 : result.back().start + result.back().length;
    benchmark::DoNotOptimize(result.data());
  }
  const LayoutCounters after = layout_counters();
  const double runs = static_cast<double>(state.iterations());
  const double hits = static_cast<double>(after.nest_memo_hits - before.nest_memo_hits);
  const double misses = static_cast<double>(after.nest_memo_misses - before.nest_memo_misses);
  state.counters["cuts"] = static_cast<double>(cuts);
  state.counters["roll_inches"] = static_cast<double>(length) / 16.0;
  state.counters["searches"] =
      static_cast<double>(after.nest_at_positions_calls - before.nest_at_positions_calls) / runs;
  state.counters["memo_hit_rate"] = hits + misses > 0 ? hits / (hits + misses) : 0.0;
}
BENCHMARK(NestPieces)
    ->ArgNames({"pieces", "core"})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Args({150, 0})
    ->Args({150, 1});

// A cut of a dozen L shapes side by side and a piece that has to search
// past all of them.
NestCut busy_cut() {
  NestCut cut;
  cut.length = 4800;
  for (int i = 0; i < 12; ++i) {
    const NestPiece piece{l_shape(0, 0, 176, 4800 - i * 160), 4800 - i * 160, 176, false};
    add_to_cut(cut, static_cast<std::uint64_t>(i), piece, {static_cast<Length>(i) * 176, 0}, false);
  }
  return cut;
}

void FreePositionMiss(benchmark::State& state) {
  const NestCut cut = busy_cut();
  const NestPiece piece{std::nullopt, 1200, 160, false};
  for (auto _ : state) {
    clear_nest_memo();
    benchmark::DoNotOptimize(nest_at_positions(cut, piece, 2256, 48, 48, 0));
  }
}
BENCHMARK(FreePositionMiss);

void FreePositionHit(benchmark::State& state) {
  const NestCut cut = busy_cut();
  const NestPiece piece{std::nullopt, 1200, 160, false};
  clear_nest_memo();
  nest_at_positions(cut, piece, 2256, 48, 48, 0);
  for (auto _ : state) benchmark::DoNotOptimize(nest_at_positions(cut, piece, 2256, 48, 48, 0));
}
BENCHMARK(FreePositionHit);

}  // namespace
