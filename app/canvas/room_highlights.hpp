#pragma once
// The canvas's marks on rooms: a readable overlay over a room's floor (the
// room under the pointer, rooms a panel lights), and whether a point lies
// on a room's floor as the overlays count it.
//
// Interface thread only, inside the frame.
#include <span>

#include "app/canvas/canvas_painter.hpp"
#include "plan/draw/draw_item.hpp"
#include "plan/room.hpp"

namespace plyfold::app::canvas {

// Every floor polygon of the room (its outline, closets and closet
// doorways) filled in the overlay made readable over the fill the picture
// shows under that polygon.
void room_overlay_fill(const CanvasPainter& canvas, const plan::PlanRoom& room,
                       std::span<const plan::draw::PlanDrawItem> picture);

// Whether one of the room's floor polygons holds the point (an edge point
// counts as inside).
bool room_floor_contains(const plan::PlanRoom& room, geom::PlanPoint point);

}  // namespace plyfold::app::canvas
