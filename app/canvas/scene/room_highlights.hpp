#pragma once
// The canvas's marks on rooms: a readable overlay over a room's floor (the
// room under the pointer, rooms a panel lights, outlines a panel points
// at), the outline of the rooms on the move, the faint warning on the
// rooms a move would change, the dragged seam at its new place, and
// whether a point lies on a room's floor as the overlays count it.
// References to rooms the plan no longer has are skipped.
//
// Interface thread only, inside the frame.
#include <cstdint>
#include <span>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// Every floor polygon of the room (its outline, closets and closet
// doorways) filled in the overlay made readable over the fill the picture
// shows under that polygon.
void room_overlay_fill(const CanvasPainter& canvas, const plan::PlanRoom& room,
                       std::span<const plan::draw::PlanDrawItem> picture);

// Whether one of the room's floor polygons holds the point (an edge point
// counts as inside).
bool room_floor_contains(const plan::PlanRoom& room, geom::PlanPoint point);

// The room the reference names, or none when the plan has no such room.
const plan::PlanRoom* room_of(const plan::Plan& plan, const plan::RoomRef& ref);

// Whether one of the listed rooms (those the plan still has) holds the
// point on its floor.
bool rooms_contain(const plan::Plan& plan, std::span<const plan::RoomRef> rooms,
                   geom::PlanPoint point);

// The lit outlines that belong to one pass, each filled once in the overlay
// made readable over the fill under it: over the plan (`over_moving`
// clear) those whose inner point lies in none of the moving rooms, over
// the moving rooms those whose inner point lies in one of them.
void paint_lit_outlines(const CanvasPainter& canvas, const plan::Plan& plan,
                        std::span<const std::vector<geom::PlanPoint>> outlines,
                        std::span<const plan::RoomRef> moving, bool over_moving,
                        std::span<const plan::draw::PlanDrawItem> picture);

// Every floor polygon of the moving rooms stroked as a closed path 3
// points wide in the accent colour; a fully clear accent strokes nothing.
void outline_moving_rooms(const CanvasPainter& canvas, const plan::Plan& plan,
                          std::span<const plan::RoomRef> rooms);

// The rooms a move would change: each floor polygon filled in the warning
// ink at a tenth of every channel, then outlined in a dashed line (7
// points on, 4 off, 2 wide) of the warning ink, closed on its first point.
ui::Color tenth_of(ui::Color color);
void mark_changed_rooms(const CanvasPainter& canvas, const plan::Plan& plan,
                        std::span<const plan::RoomRef> rooms);

// A seam segment of a laid room, in sixteenths.
struct SeamSegment {
  geom::PlanPoint from;
  geom::PlanPoint to;
  friend bool operator==(const SeamSegment&, const SeamSegment&) = default;
};
// The dragged seam's segments moved by the offset (along y when the seam's
// cross flag is set, else along x; the sums saturate), each a straight
// stroke 3 points wide in the accent colour. An offset of 0 draws nothing.
void paint_seam_highlight(const CanvasPainter& canvas, std::span<const SeamSegment> segments,
                          bool across, std::int64_t offset);

}  // namespace scene
}  // namespace plyfold::app::canvas
