#pragma once
// The small picture beside each layer's name in the Contents panel: a room
// fill, a wall, a seam, a door, a dimension line, graph paper, a window, a
// step, a subfloor mark, a piece of furniture or the joists' arrow.
//
// Interface thread only (it paints into an ImGui draw list).
#include <imgui.h>

#include <cstdint>

#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"

namespace plyfold::app::jobpanel {

// The glyph of the layer's bit (0 to 10) in the box; nothing for another.
void paint_layer_glyph(ImDrawList& painter, const ui::Theme& theme, const ui::ThemeColors& colors,
                       std::uint8_t bit, const ui::Rect& box);

}  // namespace plyfold::app::jobpanel
