/*
 * Moves the view so that a room a panel asked for can be seen, and collects outlines of furniture
 * the panels point at. The reveal is a one-shot request held on the job screen: it is taken first,
 * then the room's rings are measured on screen and compared with the inset canvas, and the view is
 * left alone, shifted or marked for a new fit.
 */
#include "app/canvas/scene/room_reveal.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

ui::Rect plan_bounds_on_screen(std::span<const std::vector<geom::PlanPoint>> rings,
                               const screen::PanZoom& view, const ui::Rect& canvas) {
  // Starts inside out, so the first usable point sets all four sides.
  ui::Rect box = screen::empty_rect;
  for (const auto& ring : rings) {
    for (const geom::PlanPoint p : ring) {
      const ScreenPoint s = plan_to_screen(view, canvas, p);
      // The whole point is dropped: with only x NaN, its y would otherwise still stretch the box.
      if (std::isnan(s.x) || std::isnan(s.y)) continue;
      box.left = std::min(box.left, s.x);
      box.top = std::min(box.top, s.y);
      box.right = std::max(box.right, s.x);
      box.bottom = std::max(box.bottom, s.y);
    }
  }
  return box;
}

std::optional<std::vector<geom::PlanPoint>> room_item_outline(const plan::Plan& plan,
                                                              std::string_view room_id,
                                                              std::size_t item) {
  const plan::PlanRoom* room = plan::plan_room_by_id(plan, room_id);
  if (!room) return std::nullopt;
  for (const plan::PlanFurniture& piece : room->furniture) {
    // Matched by the piece's own index, not by its place in the furniture list.
    if (piece.ref.index != item) continue;
    const geom::PlanBox& b = piece.box;
    if (!(b.min_x < b.max_x) || !(b.min_y < b.max_y)) return std::nullopt;
    return std::vector<geom::PlanPoint>{
        {b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.max_x, b.max_y}, {b.min_x, b.max_y}};
  }
  return std::nullopt;
}

std::vector<std::vector<geom::PlanPoint>> panel_item_outline_list(const screen::JobScreen& screen) {
  std::vector<std::vector<geom::PlanPoint>> out;
  if (!screen.editor) return out;
  for (const screen::PanelItemOutline& item : screen.panel_item_outlines) {
    if (auto outline = room_item_outline(screen.editor->plan, item.room_id, item.item)) {
      out.push_back(std::move(*outline));
    }
  }
  return out;
}

void reveal_asked_room(screen::JobScreen& screen) {
  const std::optional<std::string> id = std::move(screen.reveal_room);
  // Moving out of an optional leaves it engaged, so this reset is what clears the request. It
  // comes before the checks, so a request that cannot be met is not tried again next frame.
  screen.reveal_room.reset();
  if (!id || !screen.editor || !screen.view.fitted) return;
  const plan::PlanRoom* room = plan::plan_room_by_id(screen.editor->plan, *id);
  if (!room) return;
  std::vector<std::vector<geom::PlanPoint>> rings{room->outline};
  rings.insert(rings.end(), room->holes.begin(), room->holes.end());
  const ui::Rect r = plan_bounds_on_screen(rings, screen.view, screen.canvas_rect);
  // Catches the inside-out box left when no point could be used.
  if (!(r.left <= r.right) || !(r.top <= r.bottom)) return;
  const ui::Rect& c = screen.canvas_rect;
  const ui::Rect inner{c.left + reveal_inset, c.top + reveal_inset, c.right - reveal_inset,
                       c.bottom - reveal_inset};
  if (r.left >= inner.left && r.top >= inner.top && r.right <= inner.right &&
      r.bottom <= inner.bottom) {
    return;
  }
  if (r.width() > inner.width() || r.height() > inner.height()) {
    screen.view.fitted = false;
    return;
  }
  // Shifts by the distance between the two centres. With a canvas from 0 to 800 the inner span is
  // 24 to 776, centre 400; a room at 700 to 900 has centre 800, so it moves by -400 to 300 to 500.
  screen.view.offset.x += (inner.left + inner.right) / 2 - (r.left + r.right) / 2;
  screen.view.offset.y += (inner.top + inner.bottom) / 2 - (r.top + r.bottom) / 2;
  screen.view.fitted_area.reset();
}

}  // namespace scene
}  // namespace plyfold::app::canvas
