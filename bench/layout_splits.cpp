// The split choices' measurements on a seeded carpet of 40 strip pieces
// and a flight: one roll length answered by the memo (key built in the
// thread's buffer, one lookup) against one nesting, and a narrow strip's
// whole split choice with the memo kept and emptied before each choice.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "../tests/layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/stair_parts.hpp"
#include "layout/drafts/strip_splits.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"

namespace {

using namespace plyfold::layout;
using namespace plyfold::layout::fixtures;

// The fixed seed gives the three benchmarks below the same carpet within one build, so their times
// can be set against each other.
std::vector<LaidRoom> seeded_carpet(const LayoutRules& rules) {
  std::mt19937 rng(4243);
  std::uniform_int_distribution<Length> across(6, 140);
  std::uniform_int_distribution<Length> along(24, 300);
  std::vector<LaidRoom> rooms;
  // Room 1 holds a narrow strip 20'0 long and 3'0 wide.
  LaidRoom host = strip_room(1, {strip_piece("1.1", rect(0, 0, 3840, 576), lay_along_x, rules)});
  // The strip's figures repeat the host piece in sixteenths of an inch: 20 ft is 20 * 12 * 16 =
  // 3840 and 3 ft is 576. Change the rectangle and these together.
  NarrowStrip strip;
  strip.strip = 1;
  strip.length = 3840;
  strip.pieces = 1;
  strip.max_pieces = 5;
  strip.width = 576;
  strip.cut_length = 3840;
  host.narrow_strips = {strip};
  rooms.push_back(host);
  for (int i = 0; i < 40; ++i) {
    // Width is drawn before length; swapping the two draws would change every strip after them.
    // Whole inches become sixteenths, so widths run from 96 to 2240.
    const Length width = across(rng) * 16;
    const Length length = along(rng) * 16;
    rooms.push_back(
        strip_room(static_cast<std::uint64_t>(i + 2),
                   {strip_piece("x.1", rect(0, 0, length, width), lay_along_x, rules)}));
  }
  // Room numbers stay distinct: 1 is the host, the loop gives 2 to 41, and the flight takes 42.
  LaidRoom flight = laid_flight(42, 13, 288, 576, {5, 9});
  cut_flight_into_parts(flight, std::nullopt, 576, rules);
  rooms.push_back(flight);
  return rooms;
}

void NestedLengthHit(benchmark::State& state) {
  const LayoutRules rules = plain_rules();
  const std::vector<LaidRoom> rooms = seeded_carpet(rules);
  clear_layout_memo();
  // This untimed call fills the memo just emptied; the timed calls must pass the same arguments to
  // be answered from it.
  nested_roll_length(rooms, rules, true, true);
  for (auto _ : state) benchmark::DoNotOptimize(nested_roll_length(rooms, rules, true, true));
}
BENCHMARK(NestedLengthHit);

void NestedLengthMiss(benchmark::State& state) {
  const LayoutRules rules = plain_rules();
  const std::vector<LaidRoom> rooms = seeded_carpet(rules);
  for (auto _ : state) {
    // Both memos go, since a kept nest memo could still answer searches inside the nesting. The
    // clearing is part of the measured time.
    clear_layout_memo();
    clear_nest_memo();
    benchmark::DoNotOptimize(nested_roll_length(rooms, rules, true, true));
  }
}
BENCHMARK(NestedLengthMiss);

void ChooseStripSplits(benchmark::State& state) {
  const bool kept = state.range(0) != 0;
  const LayoutRules rules = plain_rules();
  const std::vector<LaidRoom> start = seeded_carpet(rules);
  // Even with the memo kept, a run starts empty, so its first choice pays for the nestings and the
  // counter spreads them: 100 nestings in the first of 50 choices and none later would read 2.
  clear_layout_memo();
  clear_nest_memo();
  const LayoutCounters before = layout_counters();
  for (auto _ : state) {
    state.PauseTiming();
    // Each choice gets a fresh copy, so none starts from strips an earlier one has split. The
    // copying is untimed, but the copy is freed with the clock running.
    std::vector<LaidRoom> rooms = start;
    if (!kept) {
      clear_layout_memo();
      clear_nest_memo();
    }
    state.ResumeTiming();
    choose_strip_splits(rooms, 0, 0, rules, true, true, 60, true);
    benchmark::DoNotOptimize(rooms.data());
  }
  const LayoutCounters after = layout_counters();
  state.counters["nestings"] =
      static_cast<double>(after.nest_pieces_calls - before.nest_pieces_calls) /
      static_cast<double>(state.iterations());
}
BENCHMARK(ChooseStripSplits)->ArgNames({"memo_kept"})->Arg(0)->Arg(1);

}  // namespace
