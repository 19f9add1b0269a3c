/*
 * Applies one frame's drag and then its zoom to a PanZoom, where a content point c is drawn at
 * offset + c * scale from the view's corner. Dragging moves only the offset; zooming changes scale
 * and offset together.
 */
#include "app/commands/pan_zoom_view.hpp"

#include <algorithm>
#include <cmath>

namespace plyfold::app::commands {

namespace {

// One wheel notch scrolls 50 points; 200 points zoom by e.
constexpr float scroll_per_e = 200.0f;
// A ratio this close to 1 is no zoom: the float's own step at 1.
constexpr float no_zoom = 1.1920929e-7f;

void zoom_about(screen::PanZoom& view, const ui::PanZoomInput& zoom, float view_left,
                float view_top, ViewPoint pointer) {
  const float s = view.scale;
  if (std::isnan(zoom.scroll) || std::isnan(zoom.zoom) || std::isnan(s)) return;
  // A scale already outside the limits widens them to itself: at 100, hi is 100, so it can shrink
  // but not grow.
  const float lo = std::min(s, least_view_scale);
  const float hi = std::max(s, most_view_scale);
  // One notch of 50 gives exp(0.25), about 1.28 times; the pinch factor multiplies that.
  const float t = std::exp(zoom.scroll / scroll_per_e) * zoom.zoom;
  if (std::isnan(t)) return;  // an infinite scroll against a zero factor
  const float next = std::min(hi, std::max(lo, t * s));
  const float r = s > 0 ? next / s : t;
  if (!std::isfinite(next) || !(std::fabs(r - 1.0f) > no_zoom)) return;
  const float px = pointer.x - view_left;
  const float py = pointer.y - view_top;
  // With px 100, offset 20 and r 2, the new offset is 100 - 2 * 80 = -60, and the point under the
  // pointer stays at 100.
  view.offset.x = px - r * (px - view.offset.x);
  view.offset.y = py - r * (py - view.offset.y);
  view.scale = next;
  view.fitted_area.reset();
  view.exact_ratio.reset();
  view.changed = true;
}

}  // namespace

void pan_and_zoom_view(screen::PanZoom& view, const ui::PanZoomInput& zoom, float view_left,
                       float view_top, const ViewPointer& pointer,
                       std::optional<ViewPoint> drag_delta) {
  if (drag_delta) {
    view.offset.x += drag_delta->x;
    view.offset.y += drag_delta->y;
    view.fitted_area.reset();
    view.changed = true;
  }
  // Comes after the drag, which therefore still pans once the pointer has left the view.
  if (!pointer.hovered || !pointer.position) return;
  if (zoom.scrolled) view.zoom_flag = false;
  zoom_about(view, zoom, view_left, view_top, *pointer.position);
}

void pan_and_zoom_view(screen::PanZoom& view, const ui::FrameContext& ctx, float view_left,
                       float view_top, const ViewPointer& pointer,
                       std::optional<ViewPoint> drag_delta) {
  pan_and_zoom_view(view, ui::pan_zoom_input(ctx), view_left, view_top, pointer, drag_delta);
}

}  // namespace plyfold::app::commands
