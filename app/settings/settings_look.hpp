#pragma once
// The space between rows that the Settings page, its window and its
// controls share: space_2 to the nearest 1/32 of a point.
//
// Any thread (a pure function of the theme).
#include <cmath>

#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

inline float spacing(const ui::Theme& theme) {
  return std::round(theme.length(ui::LengthName::space_2) * 32) / 32;
}

}  // namespace plyfold::app::settings
