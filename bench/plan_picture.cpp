// The screen's picture of a 50-room plan, built with the real fonts at its
// fitted ratio: every label measured in the screen's type styles. A wheel
// notch rebuilds it, so one build should fit in a 60 Hz frame (16 ms) in
// Release. Counters: the items built and the texts measured.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <variant>

#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/screen_picture.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"
#include "many_rooms_plan.hpp"

namespace {

using namespace plyfold;

// The screen's measurer, counting what it is asked.
class CountingPainter final : public plan::draw::PlanPainter {
 public:
  explicit CountingPainter(const plan::draw::PlanPainter& inner) : inner_(inner) {}
  plan::draw::DrawSize measure_text(std::string_view text,
                                    const plan::draw::TextStyle& style) const override {
    ++measured;
    return inner_.measure_text(text, style);
  }
  std::optional<std::int64_t> fixed_dimension_size() const override { return std::nullopt; }
  mutable std::uint64_t measured = 0;

 private:
  const plan::draw::PlanPainter& inner_;
};

void BM_PlanPicture(benchmark::State& state) {
  const std::optional<plan::Plan> plan = bench::many_rooms_plan(50);
  if (!plan) {
    state.SkipWithError("the job does not solve");
    return;
  }
  ImGuiContext* context = ImGui::CreateContext();
  const app::ui::Theme theme = app::ui::load_theme().value();
  const app::ui::UiLook look = app::ui::install_fonts(ImGui::GetIO(), theme);
  app::screen::PanZoom view;
  app::canvas::fit_plan_view(view, {0, 0, 1920, 1080}, 0, app::canvas::plan_fit_box(*plan));
  const app::screen::ExactRatio ratio = app::canvas::drawing_ratio(view);
  const app::canvas::PlanTextContext text{look.fonts, theme, theme.light};
  const app::canvas::ScreenPlanPainter screen(text);
  const CountingPainter counting(screen);
  std::size_t items = 0;
  for (auto _ : state) {
    const plan::draw::PlanDrawing picture =
        plan::draw::draw_plan(*plan, true, counting, ratio.numerator, ratio.denominator,
                              plan::draw::plan_canvas_options, app::canvas::whole_plane);
    items = picture.items.size();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["measured"] = benchmark::Counter(static_cast<double>(counting.measured),
                                                  benchmark::Counter::kAvgIterations);
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_PlanPicture)->Unit(benchmark::kMillisecond);

// The same picture twelve wheel notches in from the fit (e^3, about 20
// times as large), hatched everywhere (0) or only round a 1920 × 1080 view
// at the plan's centre (1), as the canvas builds it. Counter: hatch lines.
void BM_PlanPictureZoomed(benchmark::State& state) {
  const std::optional<plan::Plan> plan = bench::many_rooms_plan(50);
  if (!plan) {
    state.SkipWithError("the job does not solve");
    return;
  }
  ImGuiContext* context = ImGui::CreateContext();
  const app::ui::Theme theme = app::ui::load_theme().value();
  const app::ui::UiLook look = app::ui::install_fonts(ImGui::GetIO(), theme);
  app::screen::PanZoom view;
  const geom::PlanBox box = app::canvas::plan_fit_box(*plan);
  app::canvas::fit_plan_view(view, {0, 0, 1920, 1080}, 0, box);
  view.scale *= 20.0855f;
  view.exact_ratio.reset();
  const app::screen::ExactRatio ratio = app::canvas::drawing_ratio(view);
  const std::int64_t cx = box.min_x / 2 + box.max_x / 2;
  const std::int64_t cy = box.min_y / 2 + box.max_y / 2;
  const std::int64_t hw = 960 * ratio.denominator / ratio.numerator;
  const std::int64_t hh = 540 * ratio.denominator / ratio.numerator;
  const std::optional<geom::PlanBox> window =
      state.range(0) != 0 ? app::canvas::picture_hatch_window(
                                *plan, geom::PlanBox{cx - hw, cy - hh, cx + hw, cy + hh})
                          : std::nullopt;
  const app::canvas::PlanTextContext text{look.fonts, theme, theme.light};
  std::size_t hatch = 0;
  for (auto _ : state) {
    const plan::draw::PlanDrawing picture = app::canvas::build_plan_picture(
        *plan, true, text, ratio.numerator, ratio.denominator, plan::draw::plan_canvas_options,
        app::canvas::whole_plane, window);
    hatch = 0;
    for (const plan::draw::PlanDrawItem& item : picture.items) {
      const auto* line = std::get_if<plan::draw::LineItem>(&item);
      if (line && line->draw_class == plan::draw::class_wall_hatch) ++hatch;
    }
    benchmark::DoNotOptimize(picture);
  }
  state.counters["hatch_lines"] = static_cast<double>(hatch);
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_PlanPictureZoomed)->Arg(0)->Arg(1)->ArgName("windowed")->Unit(benchmark::kMillisecond);

}  // namespace
