// The Subfloor tags of a plan of fifty rooms in rows, a problem noted in
// every room, worked out as one paint does: once with the rooms as they
// come (every third an L), and once with every room an L whose notch is at
// its top-left, where the first candidate spots fall. Each should take
// under 5 ms a paint in a Release build.
#include "app/canvas/painters/subfloor_tags.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/ui/core/theme.hpp"
#include "bench/fifty_rooms.hpp"

namespace {

using plyfold::bench::fifty_rooms;
using plyfold::bench::foot;
namespace canvas = plyfold::app::canvas;
namespace plan = plyfold::plan;

// Takes every shape and draws nothing; a text measures 6 points a byte.
class NoPainter final : public canvas::ShapePainter {
 public:
  void clip(const plyfold::app::ui::Rect&) override {}
  void line(canvas::ScreenPoint, canvas::ScreenPoint, plyfold::app::ui::Color, float) override {}
  void polyline(std::span<const canvas::ScreenPoint>, bool, plyfold::app::ui::Color,
                float) override {}
  void circle(canvas::ScreenPoint, float, plyfold::app::ui::Color, float) override {}
  void mesh(std::span<const canvas::MeshVertex>, std::span<const std::uint32_t>) override {}
  void text(const canvas::PaintedText&) override {}
  canvas::TextExtent measure(const canvas::TextLayout& layout) const override {
    canvas::TextExtent e;
    for (const canvas::TextSection& s : layout.sections) {
      e.width += 6.0f * static_cast<float>(s.text.size());
      e.height = std::max(e.height, s.size);
    }
    return e;
  }
};

plyfold::job::Job problems_everywhere(const plan::Plan& plan) {
  plyfold::job::Job job;
  job.details.emplace();
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      plyfold::job::PlacedDetails d;
      d.room = room.id;
      d.subfloor_problems = {plyfold::job::SubfloorProblem{}};
      job.details->push_back(d);
    }
  }
  return job;
}

plan::Plan notched_at_top_left() {
  plan::Plan plan = fifty_rooms();
  for (plan::PlanGroup& group : plan.groups) {
    for (plan::PlanRoom& room : group.rooms) {
      std::int64_t x = room.outline[0].x, y = room.outline[0].y;
      for (const plyfold::geom::PlanPoint p : room.outline) {
        x = std::min(x, p.x);
        y = std::min(y, p.y);
      }
      const std::int64_t w = 12 * foot, h = 10 * foot;
      room.outline = {{x + w / 2, y}, {x + w, y},     {x + w, y + h},
                      {x, y + h},     {x, y + h / 2}, {x + w / 2, y + h / 2}};
    }
  }
  return plan;
}

void run_tags(benchmark::State& state, const plan::Plan& plan) {
  const plyfold::job::Job job = problems_everywhere(plan);
  NoPainter painter;
  const plyfold::app::ui::Theme theme = plyfold::app::ui::load_theme().value();
  plyfold::app::screen::PanZoom view;
  view.scale = 0.05f;  // a 12-foot room is about 115 points across
  const canvas::CanvasPainter c{
      view, painter, theme, theme.colors(plyfold::app::ui::ThemeKind::light), {0, 0, 1600, 1000}};
  for (auto _ : state) {
    std::vector<canvas::TagBox> taken;
    benchmark::DoNotOptimize(canvas::subfloor_tags(c, plan, job, taken));
  }
}

void SubfloorTagsFiftyRooms(benchmark::State& state) { run_tags(state, fifty_rooms()); }
BENCHMARK(SubfloorTagsFiftyRooms)->Unit(benchmark::kMillisecond);

void SubfloorTagsFiftyNotchedRooms(benchmark::State& state) {
  run_tags(state, notched_at_top_left());
}
BENCHMARK(SubfloorTagsFiftyNotchedRooms)->Unit(benchmark::kMillisecond);

}  // namespace
