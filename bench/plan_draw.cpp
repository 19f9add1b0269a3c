// Drawing the plan of a 50-room house as the canvas does on every repaint:
// the whole draw list with the canvas options, texts measured by a painter
// with fixed metrics; the same house as a wall-lengths drawing; the 50- and
// 100-room plans drawn with their lengths one wheel notch out, where every
// name is a tag; placing the room tags of a house whose 50 rooms all hold
// their names back, and every tag of square grids of rooms and of one room
// shut in by eight others.
// Then the joist drawing of the room-plan pages on a plan of 20 nailed
// rooms, cold (every room searched) and warm (an unchanged repaint,
// answered from the thread's joist cache).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bench/many_rooms_plan.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/joist_cache.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"
#include "tests/plan/draw/basics/room_fixtures.hpp"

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

// The many-rooms plans with their wall lengths at the scale the canvas
// draws them one wheel notch out from the fitted view of a 1500 x 920
// window: every name held back as a tag, most rooms shut in by others.
// Never inlined, so that an instruction count can be taken of the drawing
// alone.
[[gnu::noinline]] std::size_t draw_zoomed_out(const plan::Plan& plan, std::int64_t num,
                                              std::int64_t den) {
  const plan::draw::test::FixedMetricPainter painter;
  const plan::draw::PlanDrawing drawing =
      plan::draw::draw_plan(plan, true, painter, num, den, plan::draw::plan_canvas_options);
  benchmark::DoNotOptimize(drawing);
  return drawing.items.size();
}

void BM_DrawZoomedOutPlan(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const std::optional<plan::Plan> plan = bench::many_rooms_plan(rooms);
  if (!plan) {
    state.SkipWithError("the job does not solve");
    return;
  }
  std::size_t items = 0;
  for (auto _ : state) items = draw_zoomed_out(*plan, state.range(1), state.range(2));
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawZoomedOutPlan)
    ->ArgNames({"rooms", "num", "den"})
    ->Args({50, 604, 28800})
    ->Args({100, 604, 38784})
    ->Unit(benchmark::kMillisecond);

// The tags to place, the list drawn before them and the drawing's scale.
struct TagRun {
  plan::Plan plan;
  plan::draw::DrawList before;
  std::vector<plan::draw::PlanDrawItem> tags;
  plan::draw::DrawScale scale{1, 1};
};

// Every room's name far too long for its room, so each is held back as a
// tag; the drawing up to the tags is made once (the tags and their leaders,
// which end the list, taken off it).
std::optional<TagRun> house_tags() {
  std::optional<plan::Plan> house = bench::many_rooms_plan(50);
  if (!house) return std::nullopt;
  for (plan::PlanGroup& group : house->groups) {
    for (plan::PlanRoom& room : group.rooms) {
      room.name += std::string(200, 'x');
      room.sheet_name.reset();
    }
  }
  const plan::draw::test::FixedMetricPainter painter;
  TagRun run;
  run.before =
      plan::draw::draw_plan(*house, false, painter, 1, 8, plan::draw::plan_canvas_options).items;
  while (!run.before.empty()) {
    const plan::draw::PlanDrawItem& last = run.before.back();
    const auto* label = std::get_if<plan::draw::LabelItem>(&last);
    if (label && label->subject.code == plan::draw::subject_room_name) {
      run.tags.insert(run.tags.begin(), last);
    } else if (!plan::draw::is_room_tag_leader(last)) {
      break;
    }
    run.before.pop_back();
  }
  run.plan = std::move(*house);
  run.scale = {1, 8};
  return run;
}

// A side × side grid of 100 × 100 rooms 110 apart (walls 10), one group a
// room as a built plan has them, and a 60 × 12 tag for each, placed at 1:1
// on an empty list: a tag above a room inside the grid stands over the
// room above it, so its leader must find a way out between the rooms. With
// `only_middle` only the middle room's tag is placed: in a 3 × 3 grid, a
// room shut in by eight others, where no spot is reached over no other
// room and every spot is tried before the placer falls back.
TagRun grid_tags(int side, bool only_middle) {
  TagRun run;
  run.plan.wall_thickness = 10;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const units::Length x = 110 * column;
      const units::Length y = 110 * row;
      plan::PlanGroup group;
      group.rooms.push_back(plan::draw::test::room_with_walls(
          {{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}}));
      run.plan.groups.push_back(std::move(group));
    }
  }
  for (std::size_t g = 0; g < run.plan.groups.size(); ++g) {
    if (only_middle && g != run.plan.groups.size() / 2) continue;
    plan::draw::LabelItem tag;
    tag.subject.code = plan::draw::subject_room_name;
    tag.subject.payload = {g, 0, 0, 0, 0};
    tag.text = "Bedroom";
    tag.half_width = 30;
    tag.half_height = 6;
    run.tags.emplace_back(std::move(tag));
  }
  return run;
}

enum class TagCase { house, grid_8, grid_12, shut_in };

// The tags placed in turn with one placer, each with its leader appended
// before the next, as the drawing places them; the leaders drawn. Never
// inlined, so that an instruction count can be taken of it alone
// (tools/framecost/compare.sh --callgrind).
[[gnu::noinline]] std::size_t place_every_tag(const TagRun& run) {
  plan::draw::DrawList list = run.before;
  plan::draw::RoomTagPlacer placer(run.plan, list, run.scale);
  std::size_t leaders = 0;
  for (const plan::draw::PlanDrawItem& tag : run.tags) {
    plan::draw::PlacedRoomTag placed = placer.place_with_leader(tag);
    if (placed.leader) {
      list.push_back(*placed.leader);
      ++leaders;
    }
    list.push_back(std::move(placed.tag));
  }
  benchmark::DoNotOptimize(list);
  return leaders;
}

void BM_PlaceRoomTags(benchmark::State& state, TagCase which) {
  const std::optional<TagRun> run = which == TagCase::house     ? house_tags()
                                    : which == TagCase::grid_8  ? grid_tags(8, false)
                                    : which == TagCase::grid_12 ? grid_tags(12, false)
                                                                : grid_tags(3, true);
  if (!run) {
    state.SkipWithError("the job does not solve");
    return;
  }
  std::size_t leaders = 0;
  for (auto _ : state) leaders = place_every_tag(*run);
  state.counters["tags"] = static_cast<double>(run->tags.size());
  state.counters["leaders"] = static_cast<double>(leaders);
}
BENCHMARK_CAPTURE(BM_PlaceRoomTags, house_50, TagCase::house)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceRoomTags, grid_8x8, TagCase::grid_8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceRoomTags, grid_12x12, TagCase::grid_12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceRoomTags, shut_in, TagCase::shut_in)->Unit(benchmark::kMillisecond);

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
