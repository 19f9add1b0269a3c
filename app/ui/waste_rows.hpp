#pragma once
// The marks that show how a carpet's waste moved since the layout before:
// a small filled triangle pointing down (less waste, in ok-ink) or up
// (more, in warn-ink).
//
// Interface thread only (it paints into ImGui's draw lists).
#include <imgui.h>

#include "app/ui/theme.hpp"

namespace plyfold::app::ui {

// The triangle in a 9 x 9 box centred at the point, its tip and base
// 0.4 x 9 from the centre.
void waste_trend_triangle(ImDrawList& list, ImVec2 centre, bool went_down,
                          const ThemeColors& colors);

}  // namespace plyfold::app::ui
