// One frame of the roll strip's pictures and ruler, headless with the real
// atlas at 1920 × 1080: six rolls of ten cuts each (sixty cuts, each with
// a fresh piece and one from a leftover, one with a hole), the pointer on
// a piece of the third roll and a room hovered on the plan. 30 frames warm
// up, then 200 are timed one by one; the report gives the median and 95th
// percentile with the vertices, draw commands and ruler marks of the last
// frame. A frame should stay under 2 ms of CPU in Release.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/views/roll_pictures.hpp"
#include "app/views/roll_strip.hpp"
#include "frame_times.hpp"

namespace {

using namespace plyfold;

geom::Shape box(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  return geom::Shape{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}};
}

std::vector<app::screen::StripRoll> six_rolls() {
  std::vector<app::screen::StripRoll> rolls;
  std::uint64_t offset = 0;
  for (std::uint64_t r = 0; r < 6; ++r) {
    app::screen::StripRoll roll;
    roll.group = {app::screen::product_group, r};
    roll.roll_width = 2'304;
    roll.room_offset = offset;
    for (int n = 0; n < 4; ++n) roll.layout.rooms.emplace_back().name = "Room " + std::to_string(n);
    offset += 4;
    units::Length at = 0;
    for (std::uint64_t c = 0; c < 10; ++c) {
      const units::Length length = 1'500 + static_cast<units::Length>(c % 4) * 400;
      app::screen::StripCut cut;
      cut.number = c + 1;
      cut.position = at;
      cut.cut_length = length;
      cut.length_text = std::to_string(length / 192) + "'" + std::to_string(length % 192 / 16);
      cut.room_labels = {"Room " + std::to_string(c % 4)};
      roll.cuts.push_back(cut);
      app::screen::StripPiece fresh;
      fresh.cut = c;
      fresh.room = "R" + std::to_string(c % 4);
      fresh.room_index = c % 4;
      fresh.label = std::to_string(c % 4 + 1) + ".1";
      fresh.size = "12'0 x 8'0";
      fresh.shape = box(0, at, 1'600, at + length - 100);
      if (c % 3 == 0)
        fresh.shape.holes.push_back(
            {{400, at + 200}, {400, at + 500}, {800, at + 500}, {800, at + 200}});
      roll.pieces.push_back(fresh);
      app::screen::StripPiece leftover = fresh;
      leftover.room_index = (c + 1) % 4;
      leftover.piece_index = 1;
      leftover.from_leftover = 1;
      leftover.shape = box(1'700, at, 2'200, at + length / 2);
      leftover.x0 = 1'700;
      leftover.x1 = 2'200;
      leftover.y0 = at;
      leftover.y1 = at + length / 2;
      roll.pieces.push_back(leftover);
      at += length;
    }
    roll.length = at;
    rolls.push_back(std::move(roll));
  }
  return rolls;
}

void BM_RollStripFrame(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {1920, 1080};
  io.DeltaTime = 1.0f / 60;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  const app::ui::Theme theme = app::ui::load_theme().value();
  const app::ui::UiLook look = app::ui::install_fonts(io, theme);
  app::ui::FrameContext ctx;
  app::screen::JobScreen js;
  const std::vector<app::screen::StripRoll> rolls = six_rolls();
  const std::vector<std::string> names{"Plush", "Berber", "Saxony", "Frieze", "Loop", "Pattern"};
  const app::ui::Rect band{0, 240, 1920, 1080};
  units::Length longest = 1;
  for (const auto& roll : rolls) longest = std::max(longest, roll.length);
  const app::views::StripScale scale = app::views::strip_scale(12, 1908, longest);
  app::views::RollPicturesInput input{rolls, names, {}};
  input.view.left = scale.left;
  input.view.scale_width = scale.width;
  input.view.scale_length = static_cast<float>(scale.length);
  input.view.several_rolls = true;
  input.view.plan_hover_room = "R2";
  input.view.plan_hover_cuts = {3, 14, 27};
  std::size_t marks = 0;

  const auto one_frame = [&] {
    io.MousePos = {300, 240 + 42 + 2 * 134 + 20 + 18 + 20};
    app::ui::begin_frame(ctx, {});
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1920, 1080});
    ImGui::Begin("strip", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const std::vector<app::views::RulerMark> ruler = app::views::strip_ruler_marks(
        scale, 10, 1908, [](const std::string& text) { return 6.0f * text.size(); });
    for (const app::views::RulerMark& mark : ruler) {
      list.AddLine({mark.x, band.top + 40 - mark.height}, {mark.x, band.top + 40}, 0xff808080);
    }
    marks = ruler.size();
    (void)app::views::roll_pictures(js, ctx, look, theme, theme.light, input, band.top + 42);
    ImGui::End();
    ImGui::Render();
  };

  plyfold::bench::time_frames(state, one_frame);
  state.counters["ruler_marks"] = static_cast<double>(marks);
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_RollStripFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
