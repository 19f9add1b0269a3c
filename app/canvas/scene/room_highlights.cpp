/*
 * Marks room floors and seams on top of a plan picture that already exists. The painters resolve
 * their room references through room_of, which turns a reference past the end of the plan into
 * null, and then walk the floor ring by ring, so closets are marked along with the outline.
 * Overlay fills take their colour from what the picture shows under the ring, while strokes first
 * map the ring's points to the screen. No state is kept here between calls: the plan, the picture
 * and the canvas come in with each one.
 */
#include "app/canvas/scene/room_highlights.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/scene/faded_ink.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

void room_overlay_fill(const CanvasPainter& canvas, const plan::PlanRoom& room,
                       std::span<const plan::draw::PlanDrawItem> picture) {
  for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(room)) {
    // Worked out ring by ring, because a closet can lie over a different fill than the main
    // outline, and one colour for the whole room might not be readable on both.
    const ui::Color under = fill_colour_under(picture, canvas.colors, ring);
    fill_plan_polygon(canvas, ring, ui::readable_overlay_color(canvas.colors, under));
  }
}

bool room_floor_contains(const plan::PlanRoom& room, geom::PlanPoint point) {
  // The rings count as a union: the first one that holds the point settles it, so overlapping
  // rings do not cancel each other out.
  for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(room)) {
    if (!ring.empty() && plan::point_in_ring(ring, point)) return true;
  }
  return false;
}

const plan::PlanRoom* room_of(const plan::Plan& plan, const plan::RoomRef& ref) {
  // The group must be checked before it is indexed: with 2 groups, a reference to group 2 ends
  // here. The pointer returned points into the plan, so it must not be kept across a change to its
  // groups or rooms.
  if (ref.group >= plan.groups.size()) return nullptr;
  const plan::PlanGroup& group = plan.groups[ref.group];
  return ref.room < group.rooms.size() ? &group.rooms[ref.room] : nullptr;
}

bool rooms_contain(const plan::Plan& plan, std::span<const plan::RoomRef> rooms,
                   geom::PlanPoint point) {
  return std::ranges::any_of(rooms, [&](const plan::RoomRef& ref) {
    const plan::PlanRoom* room = room_of(plan, ref);
    return room && room_floor_contains(*room, point);
  });
}

void paint_lit_outlines(const CanvasPainter& canvas, const plan::Plan& plan,
                        std::span<const std::vector<geom::PlanPoint>> outlines,
                        std::span<const plan::RoomRef> moving, bool over_moving,
                        std::span<const plan::draw::PlanDrawItem> picture) {
  for (const std::vector<geom::PlanPoint>& outline : outlines) {
    if (outline.empty()) continue;
    // One inner point stands for the whole outline. With the same plan and moving list, an outline
    // that straddles a moving room therefore falls into exactly one of the two passes and is not
    // tinted twice.
    const geom::PlanPoint inner = plan::outline_interior_point(outline);
    if (rooms_contain(plan, moving, inner) != over_moving) continue;
    const ui::Color under = fill_colour_under(picture, canvas.colors, outline);
    fill_plan_polygon(canvas, outline, ui::readable_overlay_color(canvas.colors, under));
  }
}

namespace {

std::vector<ScreenPoint> ring_on_screen(const CanvasPainter& canvas,
                                        std::span<const geom::PlanPoint> ring) {
  std::vector<ScreenPoint> points;
  // The extra slot is for the closing point that dashed_ring appends.
  points.reserve(ring.size() + 1);
  for (const geom::PlanPoint p : ring) points.push_back(plan_to_screen(canvas, p));
  return points;
}

// Each edge of the closed path dashed from its own start.
void dashed_ring(const CanvasPainter& canvas, std::vector<ScreenPoint> points, ui::Color color) {
  if (points.empty()) return;
  // Repeating the first point turns n corners into n edges: a triangle becomes 4 points, and the
  // loop below draws 3 lines, the last one back to the start.
  points.push_back(points.front());
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    dashed_screen_line(canvas, points[i], points[i + 1], color, 2, 7, 4);
  }
}

}  // namespace

void outline_moving_rooms(const CanvasPainter& canvas, const plan::Plan& plan,
                          std::span<const plan::RoomRef> rooms) {
  const ui::Color accent = faded(canvas, canvas.colors.accent);
  if (accent.a == 0) return;
  for (const plan::RoomRef& ref : rooms) {
    const plan::PlanRoom* room = room_of(plan, ref);
    if (!room) continue;
    for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(*room)) {
      if (ring.empty()) continue;
      const std::vector<ScreenPoint> points = ring_on_screen(canvas, ring);
      canvas.painter.polyline(points, true, accent, 3);
    }
  }
}

ui::Color tenth_of(ui::Color color) {
  const auto tenth = [](std::uint8_t v) {
    // Rounded to the nearest value, so 200 gives 20 and a faint channel of 4 gives 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 0.1), 0L, 255L));
  };
  return {tenth(color.r), tenth(color.g), tenth(color.b), tenth(color.a)};
}

void mark_changed_rooms(const CanvasPainter& canvas, const plan::Plan& plan,
                        std::span<const plan::RoomRef> rooms) {
  const ui::Color ink = faded(canvas, canvas.colors.warn_ink);
  for (const plan::RoomRef& ref : rooms) {
    const plan::PlanRoom* room = room_of(plan, ref);
    if (!room) continue;
    for (const std::span<const geom::PlanPoint> ring : plan::floor_ring_iter(*room)) {
      if (ring.empty()) continue;
      fill_plan_polygon(canvas, ring, tenth_of(canvas.colors.warn_ink));
      dashed_ring(canvas, ring_on_screen(canvas, ring), ink);
    }
  }
}

void paint_seam_highlight(const CanvasPainter& canvas, std::span<const SeamSegment> segments,
                          bool across, std::int64_t offset) {
  if (offset == 0) return;
  const ui::Color accent = faded(canvas, canvas.colors.accent);
  // With an offset of 16, the point (0, 32) moves to (0, 48) when across is set and to (16, 32)
  // when it is not. Saturating keeps a huge offset from overflowing a signed sum.
  const auto moved = [&](geom::PlanPoint p) {
    if (across) return geom::PlanPoint{p.x, base::saturating_add(p.y, offset)};
    return geom::PlanPoint{base::saturating_add(p.x, offset), p.y};
  };
  for (const SeamSegment& s : segments) {
    canvas.painter.line(plan_to_screen(canvas, moved(s.from)), plan_to_screen(canvas, moved(s.to)),
                        accent, 3);
  }
}

}  // namespace scene
}  // namespace plyfold::app::canvas
