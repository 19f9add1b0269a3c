#pragma once
// Manual panning and zooming of a view's transform, once a frame after the
// view has laid out its area and taken its pointer: a drag the view
// accepted pans; the wheel (or a touchpad scroll) and a pinch zoom about
// the pointer, so the content point under it stays under it. The wheel
// never pans. A zoom never clears `fitted`, so the view does not fit the
// content again and undo the zoom; fitting is the view's own work.
//
// The scale stays within 1/2048 to 64 screen points per unit, except that
// a scale already outside is never forced back: it only cannot move
// further out. A NaN scroll, factor or scale zooms nothing.
//
// Interface thread only, inside the frame. It never reads the window
// system: the pointer comes in the view's own coordinates.
#include <optional>

#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"

namespace plyfold::app::commands {

inline constexpr float least_view_scale = 1.0f / 2048.0f;
inline constexpr float most_view_scale = 64.0f;

struct ViewPoint {
  float x = 0, y = 0;
  friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

// The view's pointer response: whether the pointer hovers the view, and
// where it is, in the view's layer coordinates (none when the pointer has
// no position).
struct ViewPointer {
  bool hovered = false;
  std::optional<ViewPoint> position;
};

// With this frame's zoom input as given.
void pan_and_zoom_view(screen::PanZoom& view, const ui::PanZoomInput& zoom, float view_left,
                       float view_top, const ViewPointer& pointer,
                       std::optional<ViewPoint> drag_delta);

// With the frame's own zoom input.
void pan_and_zoom_view(screen::PanZoom& view, const ui::FrameContext& ctx, float view_left,
                       float view_top, const ViewPointer& pointer,
                       std::optional<ViewPoint> drag_delta);

}  // namespace plyfold::app::commands
