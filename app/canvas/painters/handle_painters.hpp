#pragma once
// The handles of a room picked for shape editing (a circle on every
// corner, a square on the middle of every wall), the overlay of the wall
// whose length is being set (the wall drawn thick, an arrow beside it and
// a label with its length or what is typed), and the small painters the
// canvas's overlays share: the label box, the label beside the pointer,
// a corner's angle and the move handle.
//
// Screen points throughout; sizes do not change with the zoom. Interface
// thread only, inside the frame that owns the painter.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// Which handle is filled: kind 0 a corner, 1 a wall middle, 2 none.
struct HandleHighlight {
  std::uint8_t kind = 2;
  std::size_t index = 0;
  friend bool operator==(const HandleHighlight&, const HandleHighlight&) = default;
};

// The wall whose length is being set: its index, the text typed so far and
// which end its arrow points to (false: the wall's first corner).
struct WallBeingSet {
  std::size_t wall = 0;
  std::string typed;
  bool end = false;
  friend bool operator==(const WallBeingSet&, const WallBeingSet&) = default;
};

// The handles of the outline in `handle`, and with a wall being set its
// overlay; every box they cover joins the obstacles, which the length
// label keeps clear of.
void paint_outline_handles(const CanvasPainter& canvas, std::span<const geom::PlanPoint> outline,
                           const std::optional<WallBeingSet>& wall, ui::Color handle,
                           HandleHighlight highlight, std::vector<ui::Rect>& obstacles);

// The dimension segment from a to b, grown by 5, meets no obstacle grown
// by 3 (touching counts as meeting).
bool dimension_box_clear(ScreenPoint a, ScreenPoint b, std::span<const ui::Rect> obstacles);

// The corner's angle, "90°", beside it; "270°" for a corner turning
// against the outline. Nothing for an outline of two corners or fewer.
void corner_angle_label(const CanvasPainter& canvas, std::span<const geom::PlanPoint> outline,
                        std::size_t corner);

// The text in the canvas label font on a panel box 12 wider and 6 taller,
// outlined in the accent; the box it painted.
ui::Rect label_box(const CanvasPainter& canvas, ScreenPoint top_left, std::string_view text);
// The size of the box label_box would paint for the text.
ScreenPoint label_box_size(const CanvasPainter& canvas, std::string_view text);

// A label box to the pointer's lower right, flipped to its left or above
// it near the canvas's right or bottom edge, never within 8 points of the
// top or left edge.
ui::Rect pointer_label(const CanvasPainter& canvas, ScreenPoint pointer, std::string_view text);
// A label box 12 right of and 28 above a dragged corner (a box's size, a
// cut's length), flipped to its left or under it near the canvas's right
// or top edge, and kept 8 points inside the canvas.
ui::Rect corner_label(const CanvasPainter& canvas, ScreenPoint corner, std::string_view text);

// The small shapes the overlays share: a convex polygon filled as a fan
// from its first point (fewer than three points fill nothing), a filled
// circle (20 sides), a box's corners clockwise from its top left, and a box
// with its corners rounded (the radius held to half the shorter side),
// clockwise from the top-left corner's start.
void fill_convex_shape(ShapePainter& painter, std::span<const ScreenPoint> points, ui::Color color);
void fill_disc(ShapePainter& painter, ScreenPoint centre, float radius, ui::Color color);
std::vector<ScreenPoint> box_corner_points(const ui::Rect& box);
std::vector<ScreenPoint> rounded_box_points(const ui::Rect& box, float radius);

// A ring with two arrows along the unit directions: state 0 plain, 2 faint
// (35 %, no centre dot), 3 at 70 %, any other bold.
void move_handle(const CanvasPainter& canvas, ScreenPoint centre, ScreenPoint first,
                 ScreenPoint second, std::uint8_t state);

}  // namespace painters
}  // namespace plyfold::app::canvas
