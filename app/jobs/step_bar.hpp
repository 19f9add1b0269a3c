#pragma once
// The five-segment step bar of a job, with the step's name under it: the
// steps done filled in muted, the rest outlined in lead; the picked job's
// bar marks its current step in this-one instead; a handed-off job's bar is
// all green with "Handed off". The jobs list and the picked job's preview
// paint it alike.
//
// Interface thread only (paints into an ImGui draw list).
#include <imgui.h>

#include <cstdint>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::jobs {

// The word under the bar: the step's name, or "Handed off" for 5.
std::string_view step_bar_word(std::uint8_t step);

// Segment i spans (x + 25i, y) to (x + 25i + 21, y + 5); the word's top
// left corner is at (x, y + 12), in the body style.
void paint_step_bar(ImDrawList* painter, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, float x, float y, std::uint8_t step,
                    bool marker);

}  // namespace plyfold::app::jobs
