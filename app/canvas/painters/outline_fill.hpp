#pragma once
// A simple outline filled straight into a draw list as one mesh of
// triangles (ear-clipped, so convex or not). The toolkit's own triangle
// fill adds an anti-aliased fringe to every edge of every triangle, which
// shows as a faint light line along each seam between two of them; this
// mesh has none. An outline of fewer than three corners draws nothing.
//
// Interface thread only, inside a frame.
#include <imgui.h>

#include <span>

#include "app/canvas/painters/ear_clip.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

void fill_outline(ImDrawList& list, std::span<const FloatPoint> points, ImU32 colour);

}  // namespace painters
}  // namespace plyfold::app::canvas
