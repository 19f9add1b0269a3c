/*
 * Fills a room's floor rings with an overlay colour and tests a point against rings from the same
 * walk, so the area that lights up and the area that counts as the room's floor agree.
 */
#include "app/canvas/room_highlights.hpp"

#include "app/canvas/item_painter.hpp"
#include "app/ui/contrast.hpp"
#include "plan/geometry.hpp"

namespace plyfold::app::canvas {

void room_overlay_fill(const CanvasPainter& canvas, const plan::PlanRoom& room,
                       std::span<const plan::draw::PlanDrawItem> picture) {
  for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(room)) {
    // Chosen anew for each ring, because a closet can lie on another fill than the outline.
    const ui::Color under = fill_colour_under(picture, canvas.colors, ring);
    fill_plan_polygon(canvas, ring, ui::readable_overlay_color(canvas.colors, under));
  }
}

bool room_floor_contains(const plan::PlanRoom& room, geom::PlanPoint point) {
  for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(room)) {
    if (!ring.empty() && plan::point_in_ring(ring, point)) return true;
  }
  return false;
}

}  // namespace plyfold::app::canvas
