// The screen's wrapping of one long paragraph in the real body font: a
// note of 600 words wrapped to 300 points, and the same note on a line
// wide enough to hold it whole (the line that grows a run at a time, each
// run measured once: the time grows with the text, not with its square).
// Both should stay well under a millisecond in Release.

#include "app/ui/core/text_wrap.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace {

using namespace plyfold;

std::string long_note() {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "Move the sofa, 12 x 10 ft, 23.64 SF ";
  return text;
}

void wrap_note(benchmark::State& state, float width) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  const app::ui::Theme theme = app::ui::load_theme().value();
  (void)app::ui::install_fonts(io, theme);
  const ImFont& font = *io.Fonts->Fonts[0];
  const std::string text = long_note();
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = app::ui::wrap_lines(font, font.FontSize, text, width).size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  ImGui::DestroyContext(context);
}

void BM_WrapNoteAt300(benchmark::State& state) { wrap_note(state, 300); }
void BM_WrapNoteOnOneLine(benchmark::State& state) { wrap_note(state, 1e9f); }

}  // namespace

BENCHMARK(BM_WrapNoteAt300);
BENCHMARK(BM_WrapNoteOnOneLine);
