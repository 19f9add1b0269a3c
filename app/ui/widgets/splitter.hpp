#pragma once
// A panel edge the user drags to resize the panel: a 6-point strip centred
// on the edge at x, as tall as the panel, showing the resize pointer while
// hovered or held. It answers how far the pointer moved this frame while
// held, 0 otherwise; the caller turns that into the panel's new width.
//
// Interface thread only, inside a window.
#include <string_view>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

float vertical_splitter(FrameContext& ctx, std::string_view name, float x, float top, float height);

}  // namespace widgets
}  // namespace plyfold::app::ui
