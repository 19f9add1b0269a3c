#pragma once
// The font of one of the theme's text styles, for the Draw by wall panel
// and its rows.
//
// Interface thread (the fonts live in ImGui's atlas).
#include <imgui.h>

#include "app/commands/by_wall_rows.hpp"

namespace plyfold::app::commands {

inline ImFont* font_of(const ByWallLook& bl, ui::StyleName style) {
  return bl.look.font(bl.theme.style(style).font);
}

}  // namespace plyfold::app::commands
