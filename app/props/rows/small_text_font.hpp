#pragma once
// The font of the theme's small text style, for the rows that place their
// small captions and notes by hand.
//
// Interface thread (the fonts live in ImGui's atlas).
#include <imgui.h>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::props {
inline namespace rows {

inline ImFont* small_font(const ui::UiLook& look, const ui::Theme& theme) {
  return look.font(theme.style(ui::StyleName::small).font);
}

}  // namespace rows
}  // namespace plyfold::app::props
