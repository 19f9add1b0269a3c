#pragma once
// What the job panel's sections share when they lay themselves out by
// hand: a theme space left below the cursor (to the nearest 1/32 of a
// point; none for nothing).
//
// Interface thread (ImGui's cursor).
#include <imgui.h>

#include <cmath>

#include "app/ui/core/theme.hpp"

namespace plyfold::app::jobpanel {

inline void add_space(const ui::Theme& theme, ui::LengthName token) {
  const float v = std::round(theme.length(token) * 32) / 32;
  if (v > 0) ImGui::Dummy({1, v});
}

}  // namespace plyfold::app::jobpanel
