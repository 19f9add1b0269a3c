#pragma once
// The dashed outline of a rectangle as line segments: the walk starts at the
// top left corner and goes round and back, the dash-and-gap phase carried
// over the corners, so a dash that meets a corner goes on along the next
// side. A dash of zero or less, or a negative gap, gives no dashes.
//
// Pure; any thread.
#include <imgui.h>

#include <utility>
#include <vector>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

std::vector<std::pair<ImVec2, ImVec2>> dashed_outline(const Rect& rect, float dash, float gap);

}  // namespace widgets
}  // namespace plyfold::app::ui
