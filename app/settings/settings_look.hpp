#pragma once
// Theme pieces the Settings page, its window and its controls share: the
// small text style's font, and the space between rows (space_2 to the
// nearest 1/32 of a point).
//
// Interface thread (the fonts live in ImGui's atlas).
#include <imgui.h>

#include <cmath>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

inline ImFont* small_font(const ui::UiLook& look, const ui::Theme& theme) {
  return look.font(theme.style(ui::StyleName::small).font);
}

inline float spacing(const ui::Theme& theme) {
  return std::round(theme.length(ui::LengthName::space_2) * 32) / 32;
}

}  // namespace plyfold::app::settings
