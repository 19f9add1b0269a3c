#pragma once
// Small painting helpers of the roll strip and its pictures: a type style
// as a font and size, text measured and painted centred on a line, runs
// of text cut with "…" at a limit, and an opacity factor laid over what a
// draw list took since a mark.
//
// Interface thread only (ImGui's fonts and draw lists).
#include <imgui.h>

#include <span>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::views {

struct StripFont {
  ImFont* font = nullptr;  // none before the fonts are built
  float size = 0;
};
StripFont strip_font(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName style);
ImVec2 strip_text_size(const StripFont& font, std::string_view text);
// The text from `left`, its middle on `centre_y`. Drawn from the range
// given, never through a format, so room names are shown as typed.
void paint_strip_text(ImDrawList& list, const StripFont& font, float left, float centre_y,
                      std::string_view text, ui::Color colour);

// One run of a line of text in its own style and colour.
struct StripRun {
  StripFont font;
  std::string_view text;
  ui::Color colour;
};
// The runs one after another from `left`; when they pass `limit`, what
// fits before it and then "…".
void paint_runs_cut(ImDrawList& list, std::span<const StripRun> runs, float left, float centre_y,
                    float limit);

// The alpha of every vertex the list took from `first` on, times `factor`.
void fade_vertices(ImDrawList& list, int first, float factor);

}  // namespace plyfold::app::views
