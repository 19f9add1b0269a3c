#pragma once
// The waste note of a roll's heading, in the roll strip's header row and
// over a roll's picture: the waste text, and with an earlier waste the
// trend triangle and "was <earlier>" beside it.
//
// Interface thread only (it measures with ImGui's fonts and paints into
// its draw lists).
#include <imgui.h>

#include <optional>
#include <string_view>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The waste text's width (strong), plus with an earlier waste 21 and the
// width of "was <earlier>" (small).
float waste_note_width(const ui::UiLook& look, const ui::Theme& theme, std::string_view waste,
                       const std::optional<PreviousWaste>& previous);

// Paints the note from `left`, each part centred on `centre_y`: the waste
// text in ink; the triangle centred 12.5 past it; "was <earlier>" in muted
// from 21 past it.
void paint_waste_note(ImDrawList& list, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float left, float centre_y,
                      std::string_view waste, const std::optional<PreviousWaste>& previous);

}  // namespace actions
}  // namespace plyfold::app::screen
