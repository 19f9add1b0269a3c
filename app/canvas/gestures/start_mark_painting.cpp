/*
 * Draws the marks for the place a room's numbers count from, and their feedback during a drag. The
 * box-corner marks go down first, then the start mark from the room's record, and while that mark
 * is dragged a second handle and a label at the pointer. The drag's candidates are turned into
 * StartMarkPlace values, so the place it began and the place under the pointer can be compared and
 * put into words. Screen, plan and targets are only read here, and each frame works everything out
 * again from them.
 */
#include "app/canvas/gestures/start_mark_painting.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "base/int128.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/start_marks.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

// Scales a plan vector to length 1, so an arrow's size does not depend on the record: (3, 4) gives
// (0.6, 0.8). A zero vector gives (0, 0) instead of a division by zero.
ScreenPoint direction_on_screen(const plan::PlanVector& v) {
  const double x = static_cast<double>(v.x), y = static_cast<double>(v.y);
  const double len = std::hypot(x, y);
  if (!(len > 0)) return {0, 0};
  return {static_cast<float>(x / len), static_cast<float>(y / len)};
}

// The group's start record of the room.
const plan::StartMarkRecord* start_record(const plan::Plan& plan, plan::RoomRef ref) {
  // The group index is checked here but the room index is not: an unknown room just matches no
  // record. The pointer returned leads into the plan's own list, so it must not outlive a change
  // to that list.
  if (ref.group >= plan.groups.size()) return nullptr;
  for (const plan::StartMarkRecord& m : plan.groups[ref.group].start_marks)
    if (m.room_index == ref.room) return &m;
  return nullptr;
}

// Matches the point exactly, with no tolerance, and gives the first match when the outline repeats
// a point. A point that is no longer a corner gives nothing, which callers treat as no place.
std::optional<std::size_t> corner_index(std::span<const geom::PlanPoint> outline,
                                        geom::PlanPoint p) {
  const auto at = std::ranges::find(outline, p);
  if (at == outline.end()) return std::nullopt;
  return static_cast<std::size_t>(at - outline.begin());
}

// Where the mark of a start at that place stands on the screen: out from
// an outline corner along its arrows, on a box corner itself.
ScreenPoint mark_spot(const CanvasPainter& canvas, geom::PlanPoint at, bool box_corner,
                      const plan::PlanVector& x, const plan::PlanVector& y) {
  // 255 marks a place that is not a box corner, as it does in the drag's candidates. Whichever box
  // corner is meant, 0 is passed, so this value must not be read back as the corner's code.
  return anchor_screen_point({at, x, y, static_cast<std::uint8_t>(box_corner ? 0 : 255)},
                             canvas.view, canvas.rect);
}

void paint_box_corner_marks(const screen::JobScreen& screen, const CanvasPainter& canvas,
                            const StartTargets& targets, const plan::PlanRoom& room) {
  const screen::StartMarkDrag* drag =
      screen.canvas_drag ? std::get_if<screen::StartMarkDrag>(&*screen.canvas_drag) : nullptr;
  for (const plan::BoxCornerSpot& spot : targets.box_corners) {
    const std::uint8_t code = static_cast<std::uint8_t>(spot.corner);
    const std::optional<screen::CanvasHit>& hit = screen.hovered_hit;
    // The corner code alone is not enough, since another room's box has the same codes; group and
    // room must match too.
    bool hot = hit && hit->kind == screen::hit_kinds::hit_box_corner && hit->part == code &&
               hit->index[0] == targets.room.group && hit->index[1] == targets.room.room;
    // `under` has two meanings: an index into the candidates when `under_is_corner` is false, and
    // into the outline when it is true. Without that test, outline corner 2 could light whatever
    // box corner stands third among the candidates.
    if (drag && drag->under && !drag->under_is_corner && *drag->under < drag->candidates.size() &&
        drag->candidates[*drag->under].box_corner == code)
      hot = true;
    const ScreenPoint m = plan_to_screen(canvas, spot.point);
    for (const auto& [from, to] :
         box_corner_mark_ticks(canvas.view, canvas.rect, spot.point, room.outline))
      dashed_screen_line(canvas, from, to, canvas.colors.accent, 1.6f, 4, 3);
    // Discs 7 and 5 points across.
    fill_disc(canvas.painter, m, 3.5f, canvas.colors.plan);
    // The accent disc is smaller than the plan-coloured one beneath it, so a rim of plan colour
    // stays between it and the ring.
    if (hot) fill_disc(canvas.painter, m, 2.5f, canvas.colors.accent);
    const std::vector<ScreenPoint> ring = ring_points(m, 5, 0, 24);
    // Joins points 0 to 1, 2 to 3, 4 to 5 and so on; the skipped segments are the gaps of the
    // dashed ring.
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2)
      canvas.painter.line(ring[i], ring[i + 1], canvas.colors.accent, 1.6f);
  }
}

}  // namespace

std::vector<std::pair<ScreenPoint, ScreenPoint>> box_corner_mark_ticks(
    const screen::PanZoom& view, const ui::Rect& rect, geom::PlanPoint mark,
    std::span<const geom::PlanPoint> outline) {
  std::optional<geom::PlanPoint> row, column;
  const auto gap = [](std::int64_t a, std::int64_t b) {
    // The difference of two 64-bit coordinates can overflow 64 bits, so it is taken in 128.
    const base::i128 d = base::i128(a) - b;
    return d < 0 ? -d : d;
  };
  for (const geom::PlanPoint& c : outline) {
    // The strict comparison keeps the earlier corner when two are equally near. A corner exactly
    // at the mark wins both the row and the column with a gap of 0, and then neither tick is
    // drawn.
    if (c.y == mark.y && (!row || gap(c.x, mark.x) < gap(row->x, mark.x))) row = c;
    if (c.x == mark.x && (!column || gap(c.y, mark.y) < gap(column->y, mark.y))) column = c;
  }
  std::vector<std::pair<ScreenPoint, ScreenPoint>> out;
  const ScreenPoint m = plan_to_screen(view, rect, mark);
  for (const std::optional<geom::PlanPoint>& corner : {row, column}) {
    if (!corner) continue;
    const ScreenPoint c = plan_to_screen(view, rect, *corner);
    const float d = std::hypot(c.x - m.x, c.y - m.y);
    // Also keeps the division below away from zero, and the tick from running backwards. A corner
    // 20 points to the right gives a tick from 7 to 20 points out; one 100 points away gives 7 to
    // 40.
    if (!(d > 7)) continue;
    const ScreenPoint u{(c.x - m.x) / d, (c.y - m.y) / d};
    const float end = std::min(d, 40.0f);
    out.push_back({{m.x + 7 * u.x, m.y + 7 * u.y}, {m.x + end * u.x, m.y + end * u.y}});
  }
  return out;
}

std::string start_drag_label_text(const std::optional<StartMarkPlace>& target,
                                  const std::optional<StartMarkPlace>& began) {
  // Must come before the comparison: two empty places are equal, and would otherwise read as being
  // back at the start.
  if (!target) return "Let go on a corner";
  if (target == began) return counting_from_here_text();
  if (target->box_corner)
    return count_from_here_text(false, 0, static_cast<std::uint8_t>(target->index));
  return count_from_here_text(true, target->index, std::nullopt);
}

void paint_start_marks(const screen::JobScreen& screen, const CanvasPainter& canvas,
                       const StartTargets& targets, bool moving) {
  if (moving || !screen.editor) return;
  if (screen.canvas_drag && (std::holds_alternative<screen::RoomWallDrag>(*screen.canvas_drag) ||
                             std::holds_alternative<screen::RoomCornerDrag>(*screen.canvas_drag)))
    return;
  const plan::Plan& plan = screen.editor->plan;
  if (targets.room.group >= plan.groups.size() ||
      targets.room.room >= plan.groups[targets.room.group].rooms.size())
    return;
  const plan::PlanRoom& room = plan.groups[targets.room.group].rooms[targets.room.room];
  // Painted before the record is looked up, so a room without a start record still shows its
  // box-corner marks.
  paint_box_corner_marks(screen, canvas, targets, room);

  const plan::StartMarkRecord* record = start_record(plan, targets.room);
  if (!record) return;
  const std::uint8_t on_box = plan::start_box_corner(plan, targets.room);
  // A start on a box corner stands at the targets' mark; one on an outline corner is moved out
  // along the record's two directions.
  const ScreenPoint p =
      on_box != plan::no_box_corner
          ? plan_to_screen(canvas, targets.mark)
          : mark_spot(canvas, targets.start, false, record->x_direction, record->y_direction);
  const ScreenPoint dx = direction_on_screen(record->x_direction);
  const ScreenPoint dy = direction_on_screen(record->y_direction);
  const screen::StartMarkDrag* drag =
      screen.canvas_drag ? std::get_if<screen::StartMarkDrag>(&*screen.canvas_drag) : nullptr;
  // The last argument of move_handle picks its look: 0 at rest, 1 hovered, 2 the old place during
  // a drag, 3 following the pointer with no target, 4 on the target corner.
  if (!drag) {
    const std::optional<screen::CanvasHit>& hit = screen.hovered_hit;
    const bool lit = hit && hit->kind == screen::hit_kinds::hit_start_mark;
    move_handle(canvas, p, dx, dy, lit ? 1 : 0);
    return;
  }
  move_handle(canvas, p, dx, dy, 2);

  // Where the drag began, and the corner under the pointer.
  std::optional<StartMarkPlace> began;
  // The first candidate is taken as the place the drag began, so the order of that list matters.
  // If its point is no longer on the outline, `began` stays empty and no target can count as the
  // old place.
  if (!drag->candidates.empty()) {
    const screen::StartCandidate& first = drag->candidates.front();
    if (first.box_corner != 255) {
      began = StartMarkPlace{true, first.box_corner};
    } else if (const auto i = corner_index(room.outline, first.point)) {
      began = StartMarkPlace{false, *i};
    }
  }
  // These two are set together or not at all. An index out of range, or a box corner whose point
  // cannot be found, leaves both empty, and the handle then follows the pointer.
  std::optional<StartMarkPlace> target;
  std::optional<geom::PlanPoint> target_point;
  if (drag->under && drag->under_is_corner && *drag->under < room.outline.size()) {
    target = StartMarkPlace{false, *drag->under};
    target_point = room.outline[*drag->under];
  } else if (drag->under && !drag->under_is_corner && *drag->under < drag->candidates.size()) {
    const screen::StartCandidate& c = drag->candidates[*drag->under];
    if (c.box_corner != 255) {
      if (const auto at = plan::box_corner_point(room.outline, c.box_corner)) {
        target = StartMarkPlace{true, c.box_corner};
        target_point = *at;
      }
    } else if (const auto i = corner_index(room.outline, c.point)) {
      // A candidate on an outline corner is stored by its outline index, the same form as above. A
      // drag that began at outline[2] and is back over it therefore gives {false, 2} on both
      // sides, whichever way it was found.
      target = StartMarkPlace{false, *i};
      target_point = c.point;
    }
  }
  const ScreenPoint pointer{drag->x, drag->y};
  if (target && target_point) {
    // The arrows at the target use the directions a start there would have, not those of the
    // current record, since the walls meeting at that corner may run another way.
    const plan::CornerStart start = plan::start_at_corner(room, *target_point);
    const ScreenPoint at = plan_to_screen(canvas, *target_point);
    canvas.painter.circle(at, 9, canvas.colors.accent, 2);
    move_handle(
        canvas,
        mark_spot(canvas, *target_point, target->box_corner, start.x_direction, start.y_direction),
        direction_on_screen(start.x_direction), direction_on_screen(start.y_direction), 4);
  } else {
    // With no corner to take directions from, the handle keeps the arrows of the current start.
    move_handle(canvas, pointer, dx, dy, 3);
  }
  pointer_label(canvas, pointer, start_drag_label_text(target, began));
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
