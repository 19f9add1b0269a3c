/*
 * Turns a pending primary press into a drag, follows the pointer with it, and on release turns it
 * into at most one action for the pane. The press and the drag both live in the JobScreen:
 * start_canvas_drag makes the drag from the press, update_canvas_drag reworks it from the current
 * frame, and release_canvas_drag takes both away and reads the result. They hold indexes into the
 * plan as it was at the press, so the press carries the editor's change count, and drop_stale_drag
 * and the release discard a pair whose count no longer matches. Starting a drag may already change
 * the picks and the wall being edited. A move is previewed on a copy of the plan, and the editor's
 * own plan is left as it is.
 */
#include "app/canvas/gestures/canvas_drags.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/gestures/gesture_lookups.hpp"
#include "app/canvas/gestures/item_drags.hpp"
#include "app/canvas/gestures/measure_points.hpp"
#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/commands/pan_zoom_view.hpp"
#include "app/commands/refusal_text.hpp"
#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/drag_snap.hpp"
#include "plan/snap/line_up_drag.hpp"
#include "plan/snap/snapping.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

using namespace screen::hit_kinds;

using plan::RefusalCode;
using screen::CanvasHit;
using screen::JobScreen;

plan::RoomRef ref_of(std::uint64_t g, std::uint64_t r) {
  return {static_cast<std::size_t>(g), static_cast<std::size_t>(r)};
}

// Rounds before converting, with halves going away from zero, and clamps a value too large for 64
// bits instead of overflowing.
std::int64_t whole_point(float v) { return base::saturating_i64(std::round(v)); }

// Whole points apart, squared, in 128 bits so that no far pointer wraps.
bool moved_far_enough(const screen::CanvasPress& press, ScreenPoint pointer) {
  const base::i128 dx = base::i128{whole_point(pointer.x)} - whole_point(press.x);
  const base::i128 dy = base::i128{whole_point(pointer.y)} - whole_point(press.y);
  // A drag needs 5 whole points of travel, compared as squares to avoid a root: 3 across and 4
  // down gives 9 + 16 = 25 and starts one, 4 across and 2 down gives 20 and does not. Both ends
  // are rounded first, so 10.4 to 14.6 counts as 10 to 15, which is 5.
  return dx * dx + dy * dy >= 25;
}

// Each coordinate is rounded by itself, so the result is a point of a fixed grid and not a whole
// distance from where the box began.
geom::PlanPoint whole_inch_point(geom::PlanPoint p) {
  return {whole_inches(p.x), whole_inches(p.y)};
}

// A point of a box being drawn: whole inches with Alt, else the plan's
// edge snapping.
plan::snap::PointSnap box_corner_snap(const plan::Plan& plan, geom::PlanPoint p,
                                      const DragFrame& frame) {
  // Alt bypasses the plan's edges altogether, and the kind none records that nothing was snapped
  // to.
  if (frame.alt) return plan::snap::PointSnap{{}, whole_inch_point(p), plan::snap::SnapKind::none};
  return plan::snap::snap_point_to_plan(plan, std::nullopt, p.x, p.y, frame.near.edge_snap, {});
}

// A refusal that has no text becomes no action, so the pane gets no empty message.
screen::CanvasAction message(std::optional<std::string> text) {
  if (!text) return screen::NoCanvasAction{};
  return screen::CanvasMessage{std::move(*text)};
}

// The press on nothing (or on a leftover wall): a box select, or a pan.
screen::CanvasDrag empty_floor_drag(const screen::CanvasPress& press, PlanTool tool,
                                    bool leftover_wall) {
  // Both corners of a new box start at the press, and updates move only the current one.
  const geom::PlanPoint at{press.plan_x, press.plan_y};
  const auto box = [&](bool add) { return screen::BoxSelectDrag{at, at, add}; };
  // The order of these tests matters. The box select tool always draws an adding box. An adding
  // press draws one too, except on a leftover wall while rooms can't be picked, and that case
  // falls through to the pan. A plain press draws a replacing box where rooms can be picked and
  // pans elsewhere.
  if (tool == PlanTool::box_select) return box(true);
  if (press.add && (!leftover_wall || press.rooms_pickable)) return box(true);
  if (press.rooms_pickable) return box(false);
  // A pan keeps the press in screen points, because the view is moved by screen distances and not
  // by plan distances.
  return screen::PanDrag{press.x, press.y};
}

// A press on a picked room: it joins the pick (or becomes it), then the
// picked groups move, or say why they can't.
std::pair<screen::CanvasDrag, screen::CanvasAction> room_drag(JobScreen& screen,
                                                              const screen::CanvasPress& press) {
  const plan::PlanEditor& editor = *screen.editor;
  // The pick has to be settled first: the groups to move are read from it on the next line, so the
  // pressed room's group would otherwise be judged by the old pick.
  press_pick(screen.picked_rooms, editor.plan, press.hit.index[0], press.hit.index[1], press.add);
  std::vector<std::size_t> groups = plan::walls::picked_groups(screen.picked_rooms, editor.plan);
  const RefusalCode code = plan::edit::can_move_picked(editor, groups);
  // Only a move allowed for all the picked groups together starts. The groups are stored in the
  // drag, so later frames and the release use this same list whatever happens to the pick.
  if (code == RefusalCode::done) {
    screen::MoveDrag move;
    move.groups = std::move(groups);
    move.x = press.x;
    move.y = press.y;
    return {std::move(move), screen::NoCanvasAction{}};
  }
  // This refusal gets its own words because they name the measured start; the others take the
  // shared refusal text. The name falls back to a question mark when the job gives no anchor.
  if (code == RefusalCode::anchors_plan) {
    const std::optional<job::AnchorOrigin> anchor = job::anchor_origin(editor.job);
    const std::string name = anchor ? std::string(anchor->origin) : std::string("?");
    // An inert drag is returned with the message, not an empty one: once it is stored,
    // start_canvas_drag returns early on later frames, so the message is given once per press.
    return {screen::InertDrag{},
            screen::CanvasMessage{"The plan is laid out from the measured start " + name +
                                  ", so its rooms stay put. Drag the other rooms to them."}};
  }
  return {screen::InertDrag{}, message(commands::edit_refusal_text(code))};
}

// A press on a corner or wall of the one picked room: its editable
// corners, while the room's walls are being edited.
std::optional<std::vector<geom::PlanPoint>> editable_corners(const JobScreen& screen,
                                                             const plan::PlanRoom& room) {
  // With wall editing off there are no corners to give, and the caller then makes the drag inert.
  if (screen.room_wall_edit.state.kind == screen::WallEditState::Kind::Off) return std::nullopt;
  auto corners = plan::edit::room_corners_for_edit(*screen.editor, room.id);
  if (!corners || corners->empty()) return std::nullopt;
  // The corners are copied so that the drag owns them and does not depend on the looked-up list.
  return std::vector<geom::PlanPoint>(corners->begin(), corners->end());
}

// Picks the drag by the kind of the hit. Group, room and item indexes are looked up again in the
// current plan before an item is read, and a failed lookup gives an inert drag. That drag still
// occupies the press, so nothing else starts from it.
std::pair<screen::CanvasDrag, screen::CanvasAction> item_drag(JobScreen& screen,
                                                              const screen::CanvasPress& press,
                                                              const DragFrame& frame) {
  const plan::Plan& plan = screen.editor->plan;
  const CanvasHit& hit = press.hit;
  const geom::PlanPoint at{press.plan_x, press.plan_y};
  const auto inert = [] {
    return std::pair<screen::CanvasDrag, screen::CanvasAction>{screen::InertDrag{},
                                                               screen::NoCanvasAction{}};
  };
  const auto started = [](screen::CanvasDrag drag) {
    return std::pair<screen::CanvasDrag, screen::CanvasAction>{std::move(drag),
                                                               screen::NoCanvasAction{}};
  };
  // Most kinds name their item first, then its group and room.
  const std::uint64_t item = hit.index[0];
  // Looked up for the item-first order only. For a room, a locked room or an opening's end these
  // slots hold something else, so those cases must not use this pointer and do their own lookup.
  const plan::PlanRoom* room = room_at(plan, hit.index[1], hit.index[2]);
  switch (hit.kind) {
    case hit_room:
      return room_drag(screen, press);
    case hit_locked_room: {
      const plan::PlanRoom* locked = room_at(plan, hit.index[0], hit.index[1]);
      if (!locked) return inert();
      return {screen::InertDrag{},
              screen::CanvasMessage{locked_hint(locked->name, screen.seams_view)}};
    }
    case hit_door: {
      if (!room || item >= room->doors.size()) return inert();
      const plan::PlanDoor& door = room->doors[item];
      // A door does not store its distance from the wall's corner, so it is worked out here;
      // without one there is nothing to slide from, and the drag is inert.
      const std::optional<units::Length> offset = plan::offset_along_wall(door);
      if (!offset) return inert();
      const units::Length along = plan::distance_along_segment(door.wall_start, door.wall_end, at);
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_window.reset();
      if (auto ref = measured_opening_ref(plan.groups, hit.index[1], hit.index[2], item))
        screen.picked_door = std::move(*ref);
      // The drag keeps how far into the door the press landed, not just the door's place. Pressing
      // 100 units along the wall on a door that starts at 80 keeps 20.
      return started(
          screen::DoorSlideDrag{ref_of(hit.index[1], hit.index[2]), static_cast<std::size_t>(item),
                                base::saturating_sub(along, *offset), *offset, std::nullopt});
    }
    case hit_corner:
    case hit_wall: {
      if (!room) return inert();
      // Read before the editing state is set to a wall below. That write would turn the state on,
      // and the test for editing being off could no longer refuse the drag.
      std::optional<std::vector<geom::PlanPoint>> corners = editable_corners(screen, *room);
      if (!corners) return inert();
      const auto i = static_cast<std::size_t>(item);
      if (hit.kind == hit_corner)
        return started(screen::RoomCornerDrag{room->id, std::move(*corners), i, {}, {}});
      // Only a wall drag makes its wall the edited one; a corner drag returns above and leaves the
      // state as it was.
      screen.room_wall_edit.state = {screen::WallEditState::Kind::Wall, i};
      const bool drawn = job::find_drawn_room(screen.editor->job, room->id).has_value();
      return started(screen::RoomWallDrag{
          room->id, std::move(*corners), i, drawn, press.x, press.y, std::nullopt, {0, 0}, {}, {}});
    }
    case hit_window: {
      if (!room || item >= room->windows.size()) return inert();
      const plan::PlacedSpan& window = room->windows[item];
      const units::Length along =
          plan::distance_along_segment(window.wall_start, window.wall_end, at);
      // Sliding a window makes it the pick in place of the rooms and the door, so the old picks go
      // before the new one is set.
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door.reset();
      screen.picked_window = window_pick_of(window);
      return started(screen::WindowSlideDrag{ref_of(hit.index[1], hit.index[2]),
                                             static_cast<std::size_t>(item),
                                             base::saturating_sub(along, window.from_corner),
                                             window.from_corner, window.width, window.from_corner});
    }
    case hit_door_end:
    case hit_window_end: {
      // An end names its group and room first, then the item.
      const plan::PlanRoom* owner = room_at(plan, hit.index[0], hit.index[1]);
      const auto i = static_cast<std::size_t>(hit.index[2]);
      const bool window = hit.kind == hit_window_end;
      if (!owner) return inert();
      // Windows carry their offset directly while a door's has to be derived, so both are brought
      // to the same offset and width and one kind of drag serves either.
      units::Length offset = 0, width = 0;
      if (window) {
        if (i >= owner->windows.size()) return inert();
        offset = owner->windows[i].from_corner;
        width = owner->windows[i].width;
      } else {
        if (i >= owner->doors.size()) return inert();
        const std::optional<units::Length> at_wall = plan::offset_along_wall(owner->doors[i]);
        if (!at_wall) return inert();
        offset = *at_wall;
        width = owner->doors[i].width;
      }
      return started(screen::OpeningEndDrag{ref_of(hit.index[0], hit.index[1]), i, window, hit.part,
                                            offset, width, offset, width});
    }
    case hit_furniture: {
      if (!room || item >= room->furniture.size()) return inert();
      const plan::PlanFurniture& piece = room->furniture[item];
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door.reset();
      screen.picked_window.reset();
      screen.picked_furniture = piece.ref;
      // The last value is the piece's present low corner, so the drag begins with the piece where
      // it stands.
      return started(screen::FurnitureMoveDrag{ref_of(hit.index[1], hit.index[2]),
                                               static_cast<std::size_t>(item),
                                               piece.box,
                                               at,
                                               {piece.box.min_x, piece.box.min_y}});
    }
    case hit_furniture_corner: {
      if (!room || item >= room->furniture.size()) return inert();
      // The box is copied because the drag needs the size before the resize as well as the one
      // being changed. The picks are left alone here.
      const geom::PlanBox box = room->furniture[item].box;
      return started(screen::FurnitureCornerDrag{
          ref_of(hit.index[1], hit.index[2]), static_cast<std::size_t>(item), hit.part, box, box});
    }
    case hit_start_mark: {
      // The start targets exist only in some states of the screen, so a mark hit without them in
      // this frame has nowhere to go.
      if (!frame.start) return inert();
      screen::StartMarkDrag drag;
      drag.room = frame.start->room;
      // The present start is the first candidate, paired with the box corner it stands for, and
      // the corners it could go to follow in their given order.
      drag.candidates.push_back(
          {frame.start->start, plan::start_box_corner(plan, frame.start->room)});
      for (const plan::BoxCornerSpot& spot : frame.start->box_corners)
        drag.candidates.push_back({spot.point, static_cast<std::uint8_t>(spot.corner)});
      if (frame.pointer) {
        drag.x = frame.pointer->x;
        drag.y = frame.pointer->y;
      }
      return started(std::move(drag));
    }
    default:
      // A box corner candidate, and anything else that stays put.
      return inert();
  }
}

// The drag a press starts, by the order of its tests, and its message.
std::pair<screen::CanvasDrag, screen::CanvasAction> drag_for_press(JobScreen& screen,
                                                                   const screen::CanvasPress& press,
                                                                   const DragFrame& frame) {
  // The tests below run from the most specific claim on the press to the least: a carpet line,
  // then Space, then the tools that ignore what was hit, and only then the hit itself.
  const plan::Plan& plan = screen.editor->plan;
  const PlanTool tool = tool_of(screen);
  const auto started = [](screen::CanvasDrag drag) {
    return std::pair<screen::CanvasDrag, screen::CanvasAction>{std::move(drag),
                                                               screen::NoCanvasAction{}};
  };
  // The room index was stored at the press and the carpet belongs to this frame, so the index is
  // checked against the present rooms before it is used. Without a carpet the press goes on to the
  // other tests.
  if (press.seam && frame.carpet && press.seam->laid_room < frame.carpet->rooms.size()) {
    // A seam runs along the lay and moves across it; a fill's cut the
    // other way round.
    const bool lay_y = frame.carpet->rooms[press.seam->laid_room].lay == layout::lay_along_y;
    const bool along_y = press.seam->fill_cut == 0 ? lay_y : !lay_y;
    return started(screen::SeamLineDrag{*press.seam, press.x, press.y, along_y, 0});
  }
  if (press.space) return started(screen::PanDrag{press.x, press.y});
  // The measure drag carries no data: the release works from the press point and the last plan
  // pointer.
  if (tool == PlanTool::measure) return started(screen::MeasureDrag{});
  if (tool == PlanTool::box) {
    // The first corner is snapped once and stays fixed. The second starts on the same point, so a
    // box released at once has no size and is dropped.
    const geom::PlanPoint first = box_corner_snap(plan, {press.plan_x, press.plan_y}, frame).point;
    return started(screen::DrawBoxDrag{first, {{}, first, plan::snap::SnapKind::none}});
  }
  const std::uint8_t kind = press.hit.kind;
  if (kind == hit_nothing || kind == hit_leftover_wall)
    return started(empty_floor_drag(press, tool, kind == hit_leftover_wall));
  // With this tool a press on a room, door or piece still draws a box, so the test must come
  // before the item drags.
  if (tool == PlanTool::box_select) {
    const geom::PlanPoint at{press.plan_x, press.plan_y};
    return started(screen::BoxSelectDrag{at, at, true});
  }
  return item_drag(screen, press, frame);
}

void update_move(JobScreen& screen, screen::MoveDrag& move, const screen::CanvasPress& press,
                 const DragFrame& frame) {
  const plan::PlanEditor& editor = *screen.editor;
  const units::Length dx = base::saturating_sub(frame.plan_pointer.x, press.plan_x);
  const units::Length dy = base::saturating_sub(frame.plan_pointer.y, press.plan_y);
  // Everything the snapping depends on is gathered into one key. A frame with the same key returns
  // early, so a pointer at rest costs no new line-up.
  const screen::LineUpAsked asked{dx, dy, frame.near.edge_snap, frame.alt, frame.ctrl};
  move.ctrl = frame.ctrl;
  if (move.asked == asked) return;
  move.asked = asked;
  // Alt wins over Ctrl: with both held, the Ctrl behaviour is switched off.
  move.line_up = plan::snap::line_up_drag(editor.plan, move.groups, dx, dy, frame.near.edge_snap,
                                          frame.alt, frame.ctrl && !frame.alt);
  const geom::PlanPoint offset{move.line_up.offset_x, move.line_up.offset_y};
  // Different pointer places can snap to the same offset, and the preview depends on the offset
  // alone, so it is kept.
  if (move.preview_offset == offset) return;
  move.preview_offset = offset;
  // Cleared before the zero test below, so that dragging back to the start shows no preview left
  // over from an earlier offset.
  move.preview.reset();
  move.changed.clear();
  if (offset.x == 0 && offset.y == 0) return;
  ++move.preview_builds;
  // This copies the whole plan, which is why the two early returns above matter. The shift is made
  // on the copy, so the editor's plan stays the base for every later offset.
  plan::Plan shifted = editor.plan;
  plan::snap::shift_groups_in_plan(shifted, move.groups, offset.x, offset.y);
  move.preview = std::move(shifted);
  // The count runs across the whole screen and not per drag, so previews of two different drags
  // don't share a number.
  move.preview_serial = ++screen.drag_previews_made;
  // The rooms outside the dragged groups that the move itself would put
  // somewhere else: those placed from a start the move lands on.
  const std::expected<plan::Plan, RefusalCode> after =
      plan::edit::drag_preview_plan(editor, move.groups, offset.x, offset.y);
  // If the move can't be worked out, the preview stays and simply marks no other rooms.
  if (!after) return;
  const std::vector<plan::PlanGroup>& now = editor.plan.groups;
  for (std::size_t g = 0; g < now.size() && g < after->groups.size(); ++g) {
    if (std::ranges::find(move.groups, g) != move.groups.end()) continue;
    for (std::size_t r = 0; r < now[g].rooms.size(); ++r) {
      // A room that the moved plan no longer has at this index counts as changed too, and the size
      // test keeps the lookup in range.
      const bool same = r < after->groups[g].rooms.size() &&
                        after->groups[g].rooms[r].outline == now[g].rooms[r].outline;
      if (!same) move.changed.push_back({g, r});
    }
  }
}

}  // namespace

// Rounds to the nearest multiple of 16 units, with halves going away from zero: 7 gives 0, 8 gives
// 16, 24 gives 32, and -8 gives -16.
units::Length whole_inches(units::Length v) {
  constexpr std::int64_t low_bits = 15;
  if (v >= 0) {
    // Adding 8 this close to the top would overflow, so the largest multiple of 16 that fits is
    // returned instead.
    if (v > std::numeric_limits<std::int64_t>::max() - 8)
      return std::numeric_limits<std::int64_t>::max() & ~low_bits;
    // Clearing the low four bits rounds down, so adding 8 first makes it round to nearest: 23 + 8
    // = 31 becomes 16, and 24 + 8 = 32 stays 32.
    return (v + 8) & ~low_bits;
  }
  if (v < std::numeric_limits<std::int64_t>::min() + 8)
    return -(std::numeric_limits<std::int64_t>::max() & ~low_bits);
  return -((8 - v) & ~low_bits);
}

// Returns true only when it dropped something. Starting and updating a drag do not compare change
// counts themselves, so this has to run before them in a frame where the plan may have changed.
bool drop_stale_drag(JobScreen& screen) {
  if (!screen.canvas_press || !screen.editor ||
      screen.canvas_press->change_count == screen.editor->change_count)
    return false;
  screen.canvas_press.reset();
  screen.canvas_drag.reset();
  return true;
}

// Does nothing while a drag is already running, so a press starts at most one. Until the pointer
// has gone far enough the press stays pending and no drag is stored.
screen::CanvasAction start_canvas_drag(JobScreen& screen, const DragFrame& frame) {
  if (!screen.editor || !screen.canvas_press || screen.canvas_drag || !frame.pointer)
    return screen::NoCanvasAction{};
  // A copy, because starting the drag is handed the whole screen to change while it still reads
  // the press.
  const screen::CanvasPress press = *screen.canvas_press;
  if (!moved_far_enough(press, *frame.pointer)) return screen::NoCanvasAction{};
  // While a split is being drafted, movement starts no drag and the press stays pending; holding
  // Space still lets the view be panned.
  if (tool_of(screen) == PlanTool::split && screen.split && !press.space)
    return screen::NoCanvasAction{};
  auto [drag, said] = drag_for_press(screen, press, frame);
  // A box select replaces the leftover wall's pick, including when the box was started on that
  // wall.
  if (std::holds_alternative<screen::BoxSelectDrag>(drag)) screen.picked_leftover_wall.reset();
  screen.canvas_drag = std::move(drag);
  return said;
}

void update_canvas_drag(JobScreen& screen, const DragFrame& frame) {
  if (!screen.editor || !screen.canvas_press || !screen.canvas_drag || !frame.pointer) return;
  const screen::CanvasPress& press = *screen.canvas_press;
  const plan::Plan& plan = screen.editor->plan;
  std::visit(
      [&](auto& drag) {
        using D = std::decay_t<decltype(drag)>;
        if constexpr (std::is_same_v<D, screen::PanDrag>) {
          // A pan goes step by step: each frame moves the view by the distance since the last one,
          // then stores the pointer. From a press at 100, pointers at 106 and 110 give steps of 6
          // and 4. Without storing it, the earlier distance would be added again every frame.
          const commands::ViewPoint moved{frame.pointer->x - drag.x, frame.pointer->y - drag.y};
          if (moved.x != 0 || moved.y != 0) {
            commands::pan_and_zoom_view(screen.view, ui::PanZoomInput{}, frame.canvas.left,
                                        frame.canvas.top, {}, moved);
          }
          drag.x = frame.pointer->x;
          drag.y = frame.pointer->y;
        } else if constexpr (std::is_same_v<D, screen::SeamLineDrag>) {
          drag.shift =
              whole_inches(drag.along_y ? base::saturating_sub(frame.plan_pointer.y, press.plan_y)
                                        : base::saturating_sub(frame.plan_pointer.x, press.plan_x));
        } else if constexpr (std::is_same_v<D, screen::BoxSelectDrag>) {
          drag.current = frame.plan_pointer;
        } else if constexpr (std::is_same_v<D, screen::MoveDrag>) {
          update_move(screen, drag, press, frame);
        } else if constexpr (std::is_same_v<D, screen::DrawBoxDrag>) {
          drag.snap = box_corner_snap(plan, frame.plan_pointer, frame);
        } else if constexpr (!std::is_same_v<D, screen::MeasureDrag> &&
                             !std::is_same_v<D, screen::InertDrag>) {
          // The remaining kinds are handled elsewhere, which takes the whole variant and not the
          // one alternative. Measure and inert drags have nothing to update.
          update_item_drag(screen, *screen.canvas_drag, press, frame);
        }
      },
      *screen.canvas_drag);
}

screen::CanvasAction release_canvas_drag(JobScreen& screen, const DragFrame& frame) {
  // Both are taken off the screen before any test, so every way out of this function leaves no
  // press or drag behind.
  std::optional<screen::CanvasPress> press = std::exchange(screen.canvas_press, {});
  std::optional<screen::CanvasDrag> taken = std::exchange(screen.canvas_drag, {});
  if (!press || !taken || !screen.editor || press->change_count != screen.editor->change_count)
    return screen::NoCanvasAction{};
  const plan::Plan& plan = screen.editor->plan;
  // The two box tools last for one drag. A box started from the Select tool, or any other tool,
  // leaves the tool unchanged.
  const auto back_to_select = [&] {
    const PlanTool tool = tool_of(screen);
    if (tool == PlanTool::box_select || tool == PlanTool::box)
      screen.plan_tool = static_cast<std::uint8_t>(PlanTool::select);
  };
  return std::visit(
      [&](auto& drag) -> screen::CanvasAction {
        using D = std::decay_t<decltype(drag)>;
        if constexpr (std::is_same_v<D, screen::SeamLineDrag>) {
          if (drag.shift == 0) return screen::NoCanvasAction{};
          return screen::DragSeam{drag.shift, drag.seam.fill_cut, drag.seam.laid_room,
                                  drag.seam.hit};
        } else if constexpr (std::is_same_v<D, screen::BoxSelectDrag>) {
          // The tool goes back even when the rooms are hidden and the box picks nothing. That test
          // comes before the picks are cleared, so a refused box keeps them.
          back_to_select();
          if ((screen.hidden_layers & layer_rooms) != 0)
            return screen::CanvasMessage{"The rooms are hidden: tick Rooms in Contents first."};
          if (!drag.add) plan::walls::clear_picked_rooms(screen.picked_rooms);
          plan::walls::pick_rooms_in_box(screen.picked_rooms, plan, drag.start, drag.current);
          return screen::NoCanvasAction{};
        } else if constexpr (std::is_same_v<D, screen::MeasureDrag>) {
          // The snap points are cached under the change count, so measuring again on an unchanged
          // plan can reuse them.
          const SnapRooms set =
              cached_measure_snaps(screen.measure, plan, screen.editor->change_count);
          measure_drag(screen.measure, plan, *set, frame.near.measure,
                       {press->plan_x, press->plan_y}, frame.plan_pointer, frame.alt);
          return screen::NoCanvasAction{};
        } else if constexpr (std::is_same_v<D, screen::MoveDrag>) {
          // The offset is the one from the last update, not worked out again here, so what is
          // committed matches the preview. A drag that ends on zero asks for nothing.
          const plan::snap::LineUpResult& line_up = drag.line_up;
          if (line_up.offset_x == 0 && line_up.offset_y == 0) return screen::NoCanvasAction{};
          return screen::MovePicked{line_up.offset_x, line_up.offset_y, drag.groups};
        } else if constexpr (std::is_same_v<D, screen::DrawBoxDrag>) {
          back_to_select();
          const geom::PlanPoint b = drag.snap.point;
          // A box needs both width and height; corners that share an x or a y, perhaps through
          // snapping, make only a line and give no action.
          if (b.x == drag.first.x || b.y == drag.first.y) return screen::NoCanvasAction{};
          // If the pointer is unknown at the release, the middle of the canvas stands in for it:
          // edges at 200 and 1000 give 600.
          const ScreenPoint up =
              frame.pointer.value_or(ScreenPoint{(frame.canvas.left + frame.canvas.right) / 2,
                                                 (frame.canvas.top + frame.canvas.bottom) / 2});
          return screen::DrawBox{drag.first, b, up.x, up.y};
        } else if constexpr (std::is_same_v<D, screen::PanDrag> ||
                             std::is_same_v<D, screen::InertDrag>) {
          return screen::NoCanvasAction{};
        } else {
          return release_item_drag(screen, *taken);
        }
      },
      *taken);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
