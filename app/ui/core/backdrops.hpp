#pragma once
// Panel fills as backdrops (FrameContext::host_paints_backdrops): the
// window host clears their rectangles before the frame's draw lists, which
// on a software rasteriser costs a fraction of a filled rectangle.
//
// Interface thread only.
#include <imgui.h>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace core {

// When the host paints backdrops and the fill is opaque, hands the
// rectangle over as one and gives true: the window or child over it then
// draws no background of its own. False: it draws its fill itself.
bool hand_over_backdrop(FrameContext& ctx, const Rect& rect, Color fill);

// A filled rectangle on `list` that is handed over instead where the host
// paints backdrops: for a fill drawn first in its place, with nothing of
// its window under it.
void fill_or_hand_over(FrameContext& ctx, ImDrawList& list, const Rect& rect, Color fill);

}  // namespace core
}  // namespace plyfold::app::ui
