#pragma once
// A point or size handed to Dear ImGui, from this folder's floats. Pure;
// any thread.
#include <imgui.h>

namespace plyfold::app::ui {
inline namespace fields {

inline ImVec2 im(float x, float y) { return {x, y}; }

}  // namespace fields
}  // namespace plyfold::app::ui
