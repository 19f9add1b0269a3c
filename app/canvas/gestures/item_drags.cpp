/*
 * Carries out the drags of single items: doors, windows, opening ends, furniture, room walls and
 * corners, and the start mark. update_item_drag turns the pointer into a new position and stores
 * it in the drag itself; release_item_drag compares that with the drag's start values and returns
 * one action, or NoCanvasAction when nothing changed. The plan is only read here, and each update
 * looks the room up in it again, as the drag holds just indices or an id. Both entry points
 * dereference screen.editor, so they need an open one.
 */
#include "app/canvas/gestures/item_drags.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/canvas/painters/point_lists.hpp"
#include "base/arith.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/snap/snapping.hpp"
#include "plan/walls/door_drag.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

using screen::JobScreen;

// Furniture sides: six inches to 100 feet.
constexpr units::Length least_side = 96;
// Sixteen units make an inch: 6 × 16 = 96, and 100 × 12 × 16 = 19,200.
constexpr units::Length most_side = 19'200;

// The group is tested first because the second test indexes with it.
const plan::PlanRoom* room_of(const plan::Plan& plan, plan::RoomRef ref) {
  if (ref.group >= plan.groups.size() || ref.room >= plan.groups[ref.group].rooms.size())
    return nullptr;
  return &plan.groups[ref.group].rooms[ref.room];
}

// max(lo, min(v, hi)): bounds that cross give the lower one.
units::Length held(units::Length v, units::Length lo, units::Length hi) {
  // Unlike std::clamp, this is defined for crossed bounds: 50 held between 100 and 80 gives 100.
  return std::max(lo, std::min(v, hi));
}

// For windows, opening ends and furniture, Alt turns rounding off. In wall and corner drags it
// works the other way: Alt turns snapping off and rounds to whole inches.
units::Length rounded_unless(bool alt, units::Length v) { return alt ? v : whole_inches(v); }

// Adds the pointer's travel since the press, so the item does not jump to the pointer. A corner at
// 100, pressed at 130 with the pointer now at 170, goes to 140.
geom::PlanPoint moved_by_pointer(geom::PlanPoint p, const screen::CanvasPress& press,
                                 const DragFrame& frame) {
  return {base::saturating_add(p.x, base::saturating_sub(frame.plan_pointer.x, press.plan_x)),
          base::saturating_add(p.y, base::saturating_sub(frame.plan_pointer.y, press.plan_y))};
}

void update_door(const plan::Plan& plan, screen::DoorSlideDrag& drag, const DragFrame& frame) {
  const plan::PlanRoom* room = room_of(plan, drag.room);
  if (!room || drag.door >= room->doors.size()) return;
  const plan::PlanDoor& door = room->doors[drag.door];
  // Taking `grab` off keeps the spot that was pressed under the pointer instead of the door's
  // start.
  const units::Length along = base::saturating_sub(
      plan::distance_along_segment(door.wall_start, door.wall_end, frame.plan_pointer), drag.grab);
  // The last good offset, or the one before the drag while there is no placement yet.
  const units::Length fallback = drag.placement ? (*drag.placement)[3] : drag.start_offset;
  const plan::walls::DoorDragResult slid = plan::walls::drag_door_along_wall(
      plan, drag.room, drag.door, along, fallback, frame.near.edge_snap);
  // Returning here keeps the last placement, so a passing failure does not throw the door back.
  if (slid.kind == plan::walls::door_no_door) return;
  drag.placement = std::array<std::int64_t, 4>{static_cast<std::int64_t>(drag.room.group),
                                               static_cast<std::int64_t>(drag.room.room),
                                               static_cast<std::int64_t>(drag.door), slid.at};
}

void update_window(const plan::Plan& plan, screen::WindowSlideDrag& drag, const DragFrame& frame) {
  const plan::PlanRoom* room = room_of(plan, drag.room);
  if (!room || drag.window >= room->windows.size()) return;
  const plan::PlacedSpan& window = room->windows[drag.window];
  const units::Length along = base::saturating_sub(
      plan::distance_along_segment(window.wall_start, window.wall_end, frame.plan_pointer),
      drag.grab);
  // The far end has to stay on the wall: with a wall of 1,920 and a width of 480, the offset runs
  // from 0 to 1,440. A window wider than its wall has crossed bounds and is held at 0.
  drag.offset = held(rounded_unless(frame.alt, along), 0,
                     base::saturating_sub(window.wall_length, drag.width));
}

void update_end(const plan::Plan& plan, screen::OpeningEndDrag& drag, const DragFrame& frame) {
  const plan::PlanRoom* room = room_of(plan, drag.room);
  if (!room) return;
  geom::PlanPoint from, to;
  units::Length wall = 0;
  if (drag.window) {
    if (drag.item >= room->windows.size()) return;
    const plan::PlacedSpan& w = room->windows[drag.item];
    from = w.wall_start;
    to = w.wall_end;
    wall = w.wall_length;
  } else {
    if (drag.item >= room->doors.size()) return;
    const plan::PlanDoor& d = room->doors[drag.item];
    from = d.wall_start;
    to = d.wall_end;
    wall = d.wall_length;
  }
  // The least width is six inches for a window and one inch for a door or opening.
  const units::Length least = drag.window ? 96 : 16;
  const units::Length along =
      rounded_unless(frame.alt, plan::distance_along_segment(from, to, frame.plan_pointer));
  if (drag.end == 1) {
    // The far end is dragged and the start stays. With a start of 320 in a window, a pointer at
    // 350 is held at 416, which leaves the least width of 96. Raising the upper bound to
    // `shortest` keeps the two bounds from crossing.
    const units::Length start = drag.start_offset;
    const units::Length shortest = base::saturating_add(start, least);
    const units::Length far = held(along, shortest, std::max(wall, shortest));
    drag.offset = start;
    drag.width = base::saturating_sub(far, start);
  } else {
    // The near end is dragged, so the far end must stay and offset and width change together. A
    // window at 320, 480 wide, ends at 800; with the pointer at 750 the start stops at 704 and the
    // width at 96.
    const units::Length far = base::saturating_add(drag.start_offset, drag.start_width);
    const units::Length start = held(along, 0, std::max<units::Length>(far - least, 0));
    drag.offset = start;
    drag.width = base::saturating_sub(far, start);
  }
}

geom::PlanPoint on_whole_inches(const plan::Plan& plan, geom::PlanPoint p, bool alt) {
  return alt ? p
             : plan::snap::snap_point_whole_inches(plan, p,
                                                   plan::snap::snap_x | plan::snap::snap_y);
}

void update_furniture(const plan::Plan& plan, screen::FurnitureMoveDrag& drag,
                      const screen::CanvasPress& press, const DragFrame& frame) {
  if (!room_of(plan, drag.room)) return;
  // Counted from the start box and not from the last position, so rounding does not add up from
  // one update to the next.
  drag.position = on_whole_inches(
      plan, moved_by_pointer({drag.start_box.min_x, drag.start_box.min_y}, press, frame),
      frame.alt);
}

// The corner of a box, clockwise from the top left, and the one across.
geom::PlanPoint box_corner(const geom::PlanBox& b, std::uint8_t k) {
  // The remainder lets callers pass a corner plus two without wrapping it themselves.
  switch (k % 4) {
    case 0:
      return {b.min_x, b.min_y};
    case 1:
      return {b.max_x, b.min_y};
    case 2:
      return {b.max_x, b.max_y};
    default:
      return {b.min_x, b.max_y};
  }
}

void update_furniture_corner(const plan::Plan& plan, screen::FurnitureCornerDrag& drag,
                             const DragFrame& frame) {
  if (!room_of(plan, drag.room)) return;
  // The corner across from the dragged one stays put: for corner 3, bottom left, 3 + 2 wraps to 1,
  // top right.
  const geom::PlanPoint fixed =
      box_corner(drag.start_box, static_cast<std::uint8_t>(drag.corner + 2));
  const geom::PlanPoint p = on_whole_inches(plan, frame.plan_pointer, frame.alt);
  const bool right = drag.corner % 4 == 1 || drag.corner % 4 == 2;
  const bool below = drag.corner % 4 == 2 || drag.corner % 4 == 3;
  // Holds the dragged side on its own side of the fixed corner, so pulling past that corner leaves
  // the least size instead of turning the box over. With the fixed x at 1000, a right side dragged
  // to 900 stops at 1096.
  const auto side = [](units::Length v, units::Length from, bool after) {
    return after ? held(v, base::saturating_add(from, least_side),
                        base::saturating_add(from, most_side))
                 : held(v, base::saturating_sub(from, most_side),
                        base::saturating_sub(from, least_side));
  };
  const geom::PlanPoint dragged{side(p.x, fixed.x, right), side(p.y, fixed.y, below)};
  // The dragged corner may be any of the four, so the edges are sorted again to keep min below
  // max.
  drag.box = {std::min(fixed.x, dragged.x), std::min(fixed.y, dragged.y),
              std::max(fixed.x, dragged.x), std::max(fixed.y, dragged.y)};
}

units::Length distance(units::Length a, units::Length b) {
  // Subtracting as unsigned avoids signed overflow for values far apart. From -1 to INT64_MAX is
  // one more than fits, so it is cut to INT64_MAX.
  return static_cast<units::Length>(std::min<std::uint64_t>(
      a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
             : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a),
      INT64_MAX));
}

void update_wall(const plan::Plan& plan, screen::RoomWallDrag& drag,
                 const screen::CanvasPress& press, const DragFrame& frame) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, drag.room_id);
  const std::size_t n = drag.corners.size();
  // A room that is gone, or a wall index past the outline, leaves the drag as it was.
  if (!ref || n < 2 || drag.wall >= n) return;
  const auto [i, j] = plan::snap::wall_ends(n, drag.wall);
  const geom::PlanPoint a = drag.corners[i], b = drag.corners[j];
  const units::Length dx = base::saturating_sub(frame.plan_pointer.x, press.plan_x);
  const units::Length dy = base::saturating_sub(frame.plan_pointer.y, press.plan_y);
  const bool upright = a.x == b.x, level = a.y == b.y;
  // Cleared on each update, so a guide from the last pointer position does not outlive its snap.
  drag.edges.clear();
  drag.snap = plan::snap::SnapKind::none;
  geom::PlanPoint move{0, 0};
  if (upright || level) {
    // A straight wall moves only square to itself, so one coordinate describes it: x for an
    // upright wall, y for a level one.
    const units::Length line = upright ? a.x : a.y;
    // Where the wall would be without snapping. A wall at 1000, pressed at 1005 with the pointer
    // now at 1055, gives 1050. The snap distances below are measured from here.
    const units::Length raw = base::saturating_add(line, upright ? dx : dy);
    units::Length to = raw;
    if (frame.alt) {
      to = whole_inches(raw);
    } else {
      const plan::snap::WallSnap snapped =
          plan::snap::snap_dragged_wall(plan, ref, a.x, a.y, b.x, b.y, raw, frame.near.edge_snap);
      to = snapped.position;
      drag.snap = snapped.kind;
      if (snapped.line) drag.edges.push_back(*snapped.line);
      if (drag.drawn) {
        // The lines of the corners just before and after the wall pull
        // too, unless the edge snapping found one strictly nearer.
        std::optional<units::Length> best;
        // Adding n before taking 1 keeps the unsigned index from wrapping below zero when i is 0.
        for (const std::size_t k : {(i + n - 1) % n, (j + 1) % n}) {
          const units::Length c = upright ? drag.corners[k].x : drag.corners[k].y;
          // A neighbour already on the wall's line is left out; it would pull the wall back to
          // where it started.
          if (c == line || distance(c, raw) > frame.near.edge_snap) continue;
          if (!best || distance(c, raw) < distance(*best, raw)) best = c;
        }
        // On a tie the corner's line wins: with raw at 1000, a snap at 1010 and a corner at 990,
        // the wall goes to 990.
        const bool edge_nearer = snapped.kind != plan::snap::SnapKind::none && best &&
                                 distance(snapped.position, raw) < distance(*best, raw);
        if (best && !edge_nearer) {
          // The guide belongs to the position the edge snapping found, so it goes when the wall
          // ends up elsewhere and stays when both agree.
          if (*best != to) drag.edges.clear();
          to = *best;
        }
      }
    }
    move = upright ? geom::PlanPoint{base::saturating_sub(to, line), 0}
                   : geom::PlanPoint{0, base::saturating_sub(to, line)};
  } else if (drag.drawn) {
    // A drawn room's slanted wall follows the pointer on both axes, without snapping or rounding,
    // with Alt or without.
    move = {dx, dy};
  } else {
    // A measured room's slanted wall does not move.
    drag.moved.reset();
    // With `moved` empty, release_item_drag returns no action and no preview is made.
    drag.move = {0, 0};
    return;
  }
  drag.move = move;
  // Always worked out from the corners at the start of the drag, so the travel is applied once and
  // not added up over updates.
  drag.moved = drag.drawn ? plan::walls::move_wall_outline(drag.corners, drag.wall, move.x, move.y)
                          : plan::walls::move_wall(drag.corners, drag.wall, move.x, move.y);
}

void update_corner(const plan::Plan& plan, screen::RoomCornerDrag& drag, const DragFrame& frame) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, drag.room_id);
  const std::size_t n = drag.corners.size();
  if (!ref || drag.corner >= n) return;
  if (frame.alt) {
    // A snap of kind none with no lines, so the corner moves without guides or a tag.
    drag.snap = plan::snap::PointSnap{
        {},
        {whole_inches(frame.plan_pointer.x), whole_inches(frame.plan_pointer.y)},
        plan::snap::SnapKind::none};
  } else {
    // The two neighbouring corners go along as anchors for the snapping. With `corner` below n, n
    // is at least 1 and the remainders are defined.
    const geom::PlanPoint anchors[] = {drag.corners[(drag.corner + n - 1) % n],
                                       drag.corners[(drag.corner + 1) % n]};
    drag.snap = plan::snap::snap_point_to_plan(plan, ref, frame.plan_pointer.x,
                                               frame.plan_pointer.y, frame.near.edge_snap, anchors);
  }
  // Starts again from the original corners, so only the dragged one ever differs.
  drag.moved = drag.corners;
  drag.moved[drag.corner] = drag.snap.point;
}

// The room's own start corner, when its start sits on one.
std::optional<std::size_t> current_corner(const plan::PlanRoom& room,
                                          const screen::StartMarkDrag& drag) {
  // The first candidate stands for the present start. Only with a box_corner of 255 is its point
  // looked up in the outline; otherwise the start is not on a corner of the room itself.
  if (drag.candidates.empty() || drag.candidates.front().box_corner != 255) return std::nullopt;
  const auto at = std::ranges::find(room.outline, drag.candidates.front().point);
  if (at == room.outline.end()) return std::nullopt;
  return static_cast<std::size_t>(at - room.outline.begin());
}

}  // namespace

std::optional<std::pair<std::size_t, bool>> start_mark_drop_target(
    const JobScreen& screen, const screen::StartMarkDrag& drag, const ui::Rect& canvas,
    ScreenPoint pointer) {
  const plan::PlanRoom* room = room_of(screen.editor->plan, drag.room);
  if (!room) return std::nullopt;
  // Outline corners are tried before the candidates, so a point in both lists counts as a corner.
  // The bool tells which list the index belongs to.
  if (const auto corner = nearest_point_within_reach(room->outline, screen.view, canvas, pointer))
    return std::pair{corner->index, true};
  std::vector<geom::PlanPoint> points;
  for (const screen::StartCandidate& c : drag.candidates) points.push_back(c.point);
  if (const auto spot = nearest_point_within_reach(points, screen.view, canvas, pointer))
    return std::pair{spot->index, false};
  return std::nullopt;
}

void update_item_drag(JobScreen& screen, screen::CanvasDrag& drag, const screen::CanvasPress& press,
                      const DragFrame& frame) {
  const plan::Plan& plan = screen.editor->plan;
  std::visit(
      [&](auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, screen::DoorSlideDrag>) {
          update_door(plan, d, frame);
        } else if constexpr (std::is_same_v<D, screen::WindowSlideDrag>) {
          update_window(plan, d, frame);
        } else if constexpr (std::is_same_v<D, screen::OpeningEndDrag>) {
          update_end(plan, d, frame);
        } else if constexpr (std::is_same_v<D, screen::FurnitureMoveDrag>) {
          update_furniture(plan, d, press, frame);
        } else if constexpr (std::is_same_v<D, screen::FurnitureCornerDrag>) {
          update_furniture_corner(plan, d, frame);
        } else if constexpr (std::is_same_v<D, screen::RoomWallDrag>) {
          update_wall(plan, d, press, frame);
        } else if constexpr (std::is_same_v<D, screen::RoomCornerDrag>) {
          update_corner(plan, d, frame);
        } else if constexpr (std::is_same_v<D, screen::StartMarkDrag>) {
          // Without a pointer the last position and target stay, so a release then still uses
          // them.
          if (!frame.pointer) return;
          d.x = frame.pointer->x;
          d.y = frame.pointer->y;
          const auto target = start_mark_drop_target(screen, d, frame.canvas, *frame.pointer);
          // Cleared when nothing is in reach, which makes a release there give the message below
          // instead of a move.
          d.under = target ? std::optional(target->first) : std::nullopt;
          d.under_is_corner = target && target->second;
        }
      },
      drag);
}

screen::CanvasAction release_item_drag(const JobScreen& screen, const screen::CanvasDrag& drag) {
  const plan::Plan& plan = screen.editor->plan;
  return std::visit(
      [&](const auto& d) -> screen::CanvasAction {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, screen::DoorSlideDrag>) {
          // No placement means the door never got a new offset; a door slid back to its start
          // counts as unmoved too.
          if (!d.placement || (*d.placement)[3] == d.start_offset || !room_of(plan, d.room))
            return screen::NoCanvasAction{};
          return screen::MoveDoor{*d.placement};
        } else if constexpr (std::is_same_v<D, screen::WindowSlideDrag>) {
          if (d.offset == d.start_offset || !room_of(plan, d.room)) return screen::NoCanvasAction{};
          return screen::MoveWindow{d.room, d.window, d.offset};
        } else if constexpr (std::is_same_v<D, screen::OpeningEndDrag>) {
          if ((d.offset == d.start_offset && d.width == d.start_width) || !room_of(plan, d.room))
            return screen::NoCanvasAction{};
          return screen::ResizeOpening{static_cast<std::uint8_t>(d.window ? 1 : 0), d.room, d.item,
                                       d.offset, d.width};
        } else if constexpr (std::is_same_v<D, screen::FurnitureMoveDrag>) {
          if ((d.position.x == d.start_box.min_x && d.position.y == d.start_box.min_y) ||
              !room_of(plan, d.room))
            return screen::NoCanvasAction{};
          return screen::MoveFurniture{d.room, d.piece, d.position};
        } else if constexpr (std::is_same_v<D, screen::FurnitureCornerDrag>) {
          if (d.box == d.start_box || !room_of(plan, d.room)) return screen::NoCanvasAction{};
          return screen::ResizeFurniture{d.room,      d.piece,     d.box.min_x,
                                         d.box.min_y, d.box.max_x, d.box.max_y};
        } else if constexpr (std::is_same_v<D, screen::RoomWallDrag>) {
          // An empty `moved` is a wall that could not or did not move; an outline equal to the
          // start gives nothing to do either.
          if (!d.moved || std::ranges::equal(d.moved->outline, d.corners))
            return screen::NoCanvasAction{};
          return screen::MoveWall{d.room_id, d.wall, d.move.x, d.move.y};
        } else if constexpr (std::is_same_v<D, screen::RoomCornerDrag>) {
          if (d.moved.empty() || d.moved == d.corners) return screen::NoCanvasAction{};
          return screen::ReshapeRoom{d.room_id, d.moved};
        } else if constexpr (std::is_same_v<D, screen::StartMarkDrag>) {
          const plan::PlanRoom* room = room_of(plan, d.room);
          if (!room) return screen::NoCanvasAction{};
          if (!d.under) {
            return screen::CanvasMessage{
                "The start corner stays where it was: let go of the start mark on a corner to "
                "move it."};
          }
          if (d.under_is_corner) {
            // An empty current_corner never equals a set target, so a start that was not on a
            // corner can move to any of them.
            if (current_corner(*room, d) == d.under) return screen::NoCanvasAction{};
            return screen::StartAtCorner{room->id, *d.under};
          }
          // Candidate 0 is the present start, so dropping there changes nothing; the upper test
          // guards the index used below.
          if (*d.under == 0 || *d.under >= d.candidates.size()) return screen::NoCanvasAction{};
          return screen::StartAtBoxCorner{room->id, d.candidates[*d.under].box_corner};
        } else {
          // Drag kinds without a branch here end with no action from this function.
          return screen::NoCanvasAction{};
        }
      },
      drag);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
