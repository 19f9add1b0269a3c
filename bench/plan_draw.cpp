// Drawing the plan of a 50-room house as the canvas does on every repaint:
// the whole draw list with the canvas options, texts measured by a painter
// with fixed metrics; the same house as a wall-lengths drawing; placing the
// room tags of a house whose 50 rooms all hold their names back. Then the
// joist drawing of the room-plan pages on a plan of 20 nailed rooms, cold
// (every room searched) and warm (an unchanged repaint, answered from the
// thread's joist cache).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bench/many_rooms_plan.hpp"
#include "plan/draw/basics/joist_cache.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"

namespace {

using namespace plyfold;

void BM_DrawPlanCanvas(benchmark::State& state) {
  const std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::test::FixedMetricPainter painter;
  std::size_t items = 0;
  for (auto _ : state) {
    painter.calls.clear();
    const plan::draw::PlanDrawing drawing =
        plan::draw::draw_plan(*house, false, painter, 1, 8, plan::draw::plan_canvas_options);
    items = drawing.items.size();
    benchmark::DoNotOptimize(drawing);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawPlanCanvas)->Unit(benchmark::kMillisecond);

void BM_DrawPlanWallLengths(benchmark::State& state) {
  const std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::test::FixedMetricPainter painter;
  std::size_t lengths = 0;
  for (auto _ : state) {
    painter.calls.clear();
    const plan::draw::PlanDrawing drawing =
        plan::draw::draw_plan(*house, true, painter, 1, 8, plan::draw::room_plan_page_options);
    lengths = drawing.wall_labels.size();
    benchmark::DoNotOptimize(drawing);
  }
  state.counters["wall_labels"] = static_cast<double>(lengths);
}
BENCHMARK(BM_DrawPlanWallLengths)->Unit(benchmark::kMillisecond);

// Every room's name far too long for its room, so each is held back as a
// tag; the drawing up to the tags is made once, the tags placed in turn
// each time.
void BM_PlaceRoomTags(benchmark::State& state) {
  std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  for (plan::PlanGroup& group : house->groups) {
    for (plan::PlanRoom& room : group.rooms) {
      room.name += std::string(200, 'x');
      room.sheet_name.reset();
    }
  }
  const plan::draw::test::FixedMetricPainter painter;
  const plan::draw::PlanDrawing drawing =
      plan::draw::draw_plan(*house, false, painter, 1, 8, plan::draw::plan_canvas_options);
  plan::draw::DrawList before = drawing.items;
  std::vector<plan::draw::PlanDrawItem> tags;
  while (!before.empty()) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&before.back());
    if (!label || label->subject.code != plan::draw::subject_room_name) break;
    tags.insert(tags.begin(), before.back());
    before.pop_back();
  }
  const plan::draw::DrawScale scale{1, 8};
  for (auto _ : state) {
    plan::draw::DrawList list = before;
    plan::draw::RoomTagPlacer placer(*house, list, scale);
    for (const plan::draw::PlanDrawItem& tag : tags) list.push_back(placer.place(tag));
    benchmark::DoNotOptimize(list);
  }
  state.counters["tags"] = static_cast<double>(tags.size());
}
BENCHMARK(BM_PlaceRoomTags)->Unit(benchmark::kMillisecond);

std::optional<plan::Plan> nailed_rooms_plan() {
  std::optional<plan::Plan> house = bench::many_rooms_plan(20);
  if (!house) return house;
  for (const plan::PlanGroup& group : house->groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      plan::HardSurfaceEntry entry;
      entry.room_id = room.id;
      entry.joists = job::Joists::y;
      entry.install = 0;
      house->hard_surface.push_back(entry);
    }
  }
  return house;
}

void paint_joists_bench(benchmark::State& state, bool warm) {
  using Result = std::optional<plan::draw::JoistSymbol>;
  const std::optional<plan::Plan> house = nailed_rooms_plan();
  if (!house) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const plan::draw::test::FixedMetricPainter painter;
  plan::draw::PlanDrawing drawing =
      plan::draw::draw_plan(*house, false, painter, 1, 8, plan::draw::room_plan_page_options);
  const std::size_t drawn = drawing.items.size();
  plan::draw::clear_joist_cache<plan::draw::JoistRequest, Result>();
  if (warm) plan::draw::paint_joists(drawing, *house, painter);
  for (auto _ : state) {
    drawing.items.resize(drawn);
    painter.calls.clear();
    if (!warm) plan::draw::clear_joist_cache<plan::draw::JoistRequest, Result>();
    plan::draw::paint_joists(drawing, *house, painter);
    benchmark::DoNotOptimize(drawing.items);
  }
  state.counters["joist_items"] = static_cast<double>(drawing.items.size() - drawn);
}

void BM_PaintJoistsCold(benchmark::State& state) { paint_joists_bench(state, false); }
void BM_PaintJoistsWarm(benchmark::State& state) { paint_joists_bench(state, true); }
BENCHMARK(BM_PaintJoistsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintJoistsWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
