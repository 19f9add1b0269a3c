#pragma once
// Small lists the canvas and its overlays share: points round a circle or
// an arc, the nearest candidate within reach of the pointer, the points
// and boxes near a spot, the screen boxes of segments and the names of
// rooms. Their constants and tie-breaks decide what the user sees and
// picks: the earlier candidate keeps a tie everywhere.
//
// Pure; interface thread by use.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "job/product.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// How far the 34-point picks reach, in screen points.
inline constexpr float pick_reach = 34;

// centre + radius·(cos θ, sin θ) for θ = k·15°, k from first to last.
std::vector<ScreenPoint> ring_points(ScreenPoint centre, float radius, int first, int last);

// P + (6, 6) + 4·(cos θ, sin θ) for θ = 15k + 180 degrees, k from first
// to last: the shackle of the lock badge.
std::vector<ScreenPoint> arc_points(ScreenPoint corner, int first, int last);

struct NearPick {
  std::size_t index = 0;
  std::uint8_t kind = 0;
  float distance = 0;
  friend bool operator==(const NearPick&, const NearPick&) = default;
};

// The point nearest the pointer on the screen within 34 points (a point at
// exactly 34 counts).
std::optional<NearPick> nearest_point_within_reach(std::span<const geom::PlanPoint> points,
                                                   const screen::PanZoom& view,
                                                   const ui::Rect& canvas, ScreenPoint pointer);

struct KindedPoint {
  std::uint8_t kind = 0;
  geom::PlanPoint point;
};
// The same for items that carry a kind, which the answer keeps.
std::optional<NearPick> nearest_kinded_point_within_reach(std::span<const KindedPoint> items,
                                                          const screen::PanZoom& view,
                                                          const ui::Rect& canvas,
                                                          ScreenPoint pointer);

// Of the candidates within e of C (exact squares), the one nearest Q; its
// index.
std::optional<std::size_t> nearest_within_radius(std::span<const geom::PlanPoint> candidates,
                                                 geom::PlanPoint c, std::int64_t e,
                                                 geom::PlanPoint q);

// Of the points the test accepts, the one with the least |dx| + |dy| to Q.
std::optional<std::pair<geom::PlanPoint, std::uint64_t>> nearest_by_steps(
    std::span<const geom::PlanPoint> points,
    const std::function<bool(const geom::PlanPoint&)>& accept, geom::PlanPoint q);

// The points in order of their squared distance to the reference, nearest
// first, equal ones in their order.
std::vector<ScreenPoint> by_distance(std::vector<ScreenPoint> points, ScreenPoint reference);

// The points within 2r + 6 of the anchor, in order.
std::vector<ScreenPoint> points_near(std::span<const ScreenPoint> points, ScreenPoint anchor,
                                     float r);

// The boxes that meet the box, touching included, in order.
std::vector<ui::Rect> boxes_meeting(std::span<const ui::Rect> boxes, const ui::Rect& box);

// One screen box per plan segment, grown by d.
std::vector<ui::Rect> segment_boxes(std::span<const plan::PointPair> segments,
                                    const screen::PanZoom& view, const ui::Rect& canvas, float d);

// The screen boxes of the items that have one (item_screen_box), in order.
std::vector<ui::Rect> item_boxes(const CanvasPainter& canvas,
                                 std::span<const plan::draw::PlanDrawItem> items);

// One flag per item: the labels the picked room's handles would cover.
// Wall lengths, measured numbers (either code) and count-from labels of
// any room, and the room's own name and square feet, each whose box (its
// anchor ± its half size) meets a handle box.
std::vector<bool> labels_under_handles(std::span<const plan::draw::PlanDrawItem> items,
                                       plan::RoomRef room, const plan::draw::HandleBoxes& handles);

// The rooms of the plan, in plan order, that legend row n counts: with no
// layout every room on row 0; else those whose product is n (with no
// products, row 0 and not left without one), a room whose carpet is
// turned off only when product n is a hard surface.
std::vector<plan::RoomRef> legend_row_rooms(const plan::Plan& plan,
                                            const std::optional<job::Layout>& layout,
                                            std::size_t n);

// The names of the rooms at the positions, in order, every position equal
// to the one left out skipped.
std::vector<std::string> room_names_at(std::span<const plan::RoomRef> positions,
                                       const plan::Plan& plan,
                                       std::optional<plan::RoomRef> leave_out);

}  // namespace painters
}  // namespace plyfold::app::canvas
