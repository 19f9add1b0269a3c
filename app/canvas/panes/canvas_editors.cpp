/*
 * Fills a table of callables with the program's own commands, so any one entry can be replaced
 * without touching the rest. Most are thin adapters: they turn the canvas's plain values into the
 * references the plan commands take, and turn the answers into what the screen keeps. Entries
 * given a door or window index look it up in the plan as it stands at the call, and answer
 * nothing_to_do when the index finds nothing. No lambda captures anything, so what an entry works
 * on comes in through its arguments.
 */
#include "app/canvas/panes/canvas_editors.hpp"

#include <algorithm>
#include <utility>

#include "app/canvas/painters/subfloor_tags.hpp"
#include "plan/edit/facts/door_edits.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/edit/moves/start_corners.hpp"
#include "plan/edit/moves/window_edits.hpp"
#include "plan/edit/shapes/split_room.hpp"
#include "plan/walls/door_commands.hpp"
#include "plan/walls/room_door_edits.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

// The checks run from the outside in, and each must pass before the next index is used: with 2
// groups, room.group 2 stops at 2 >= 2 and groups[2] is not touched. The pointer is borrowed from
// the plan's own vector, so an edit that changes that vector can leave it dangling.
const plan::PlanDoor* plan_door(const plan::Plan& plan, plan::RoomRef room, std::size_t door) {
  if (room.group >= plan.groups.size() || room.room >= plan.groups[room.group].rooms.size())
    return nullptr;
  const std::vector<plan::PlanDoor>& doors = plan.groups[room.group].rooms[room.room].doors;
  return door < doors.size() ? &doors[door] : nullptr;
}

// The same lookup for windows, with the same short-lived pointer. Null means that the group, the
// room or the window index is past its end.
const plan::PlacedSpan* plan_window(const plan::Plan& plan, plan::RoomRef room,
                                    std::size_t window) {
  if (room.group >= plan.groups.size() || room.room >= plan.groups[room.group].rooms.size())
    return nullptr;
  const std::vector<plan::PlacedSpan>& windows = plan.groups[room.group].rooms[room.room].windows;
  return window < windows.size() ? &windows[window] : nullptr;
}

}  // namespace

// carpet_layout gets no default here. Calling an empty std::function throws, so a caller has to
// test that entry first.
CanvasEditors::CanvasEditors() {
  subfloor_tags = [](const CanvasPainter& canvas, const plan::Plan& plan, const job::Job& job,
                     std::vector<ui::Rect> keep_clear) {
    std::vector<TagBox> taken;
    taken.reserve(keep_clear.size());
    // Both box types are filled by position, so the order left, top, right, bottom has to match
    // min_x, min_y, max_x, max_y here and in the loop that converts back.
    for (const ui::Rect& r : keep_clear) taken.push_back({r.left, r.top, r.right, r.bottom});
    std::vector<ui::Rect> tags;
    // The canvas:: is needed: inside this constructor the bare name would find the member being
    // assigned, not the function.
    for (const TagBox& t : canvas::subfloor_tags(canvas, plan, job, taken)) {
      tags.push_back({t.min_x, t.min_y, t.max_x, t.max_y});
    }
    return tags;
  };
  move_picked = [](PlanEditor& editor, std::span<const std::size_t> groups, Length dx, Length dy) {
    return plan::edit::move_picked(editor, groups, dx, dy);
  };
  move_door = [](PlanEditor& editor, const std::array<std::int64_t, 4>& placement) {
    // The indexes arrive signed, and -1 cast to std::size_t would become a huge index, so
    // negatives are answered before the casts. The fourth value, the offset, is passed on as it
    // is.
    if (placement[0] < 0 || placement[1] < 0 || placement[2] < 0) return RefusalCode::nothing_to_do;
    return plan::edit::move_door(editor,
                                 plan::RoomRef{static_cast<std::size_t>(placement[0]),
                                               static_cast<std::size_t>(placement[1])},
                                 static_cast<std::size_t>(placement[2]), placement[3]);
  };
  split_room = [](PlanEditor& editor, std::string_view room, geom::PlanPoint a,
                  geom::PlanPoint b) -> std::expected<std::vector<std::string>, RefusalCode> {
    auto parts = plan::edit::split_room(editor, room, a, b);
    if (!parts) return std::unexpected(parts.error());
    // parts is not const, so both ids can be moved out instead of copied. The first part stays
    // first in the list.
    return std::vector<std::string>{std::move(parts->first), std::move(parts->second)};
  };
  add_window = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                  Length place) -> std::expected<screen::WindowPick, RefusalCode> {
    const auto added = plan::edit::add_window(editor, room, wall, place);
    if (!added) return std::unexpected(added.error());
    // The pick holds the window's key, not its index in the room's list: number 3 of a drawn room
    // becomes {room, 3, 1}.
    return screen::WindowPick{added->key.room, static_cast<std::int64_t>(added->key.number),
                              static_cast<std::uint8_t>(added->key.of_drawn_room ? 1 : 0)};
  };
  edit_window = [](PlanEditor& editor, plan::RoomRef room, std::size_t window, Length place,
                   Length width) {
    const plan::PlacedSpan* found = plan_window(editor.plan, room, window);
    if (!found) return RefusalCode::nothing_to_do;
    // The edit takes a key and the window's present shift, not an index. Both are read from found
    // before the edit runs, because found points into the plan being changed.
    const plan::edit::WindowReference ref{
        plan::WindowKey{found->room, found->number, found->of_drawn_room}, found->shift};
    return plan::edit::edit_window(editor, ref, place, width);
  };
  add_door_on_wall = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                        Length place) {
    // The last three arguments are fixed, so a caller of this entry chooses just the room, the
    // wall and the place.
    return plan::walls::add_door_command(editor, room, wall, place, false, 0, false);
  };
  add_door_to_wall = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                        Length place) {
    return plan::edit::add_door_to_wall(editor, room, wall, place);
  };
  add_door = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                Length place) -> std::expected<std::uint64_t, RefusalCode> {
    const auto added = plan::edit::add_doorwall(editor, room, wall, place);
    if (!added) return std::unexpected(added.error());
    // The command answers a record; the door number alone is passed on, so all three door entries
    // share the DoorPut signature.
    return added->door;
  };
  resize_door = [](PlanEditor& editor, plan::RoomRef room, std::size_t door, Length place,
                   Length width) {
    const plan::PlanDoor* found = plan_door(editor.plan, room, door);
    // A door with no source cannot be named to the resize command, so it is answered like a
    // missing door. The test also guards the dereference below.
    if (!found || !found->source) return RefusalCode::nothing_to_do;
    const plan::DoorSource& source = *found->source;
    const plan::walls::DoorReference picked{source.room_id, source.opening, source.offset_base,
                                            source.drawn, source.yours};
    return plan::edit::resize_door(editor, picked, place, width);
  };
  place_stairs_at = [](PlanEditor& editor, geom::PlanPoint at, Length reach) {
    return plan::edit::place_stairs_at(editor, at, reach);
  };
  // The canvas's furniture drag moves the piece's top-left corner.
  move_furniture = [](PlanEditor& editor, const plan::FurnitureRef& piece, geom::PlanPoint at) {
    return plan::edit::move_furniture(editor, piece, at);
  };
  // Either pair of opposite corners names the same box; the command grows
  // it from its least corner.
  resize_furniture = [](PlanEditor& editor, const plan::FurnitureRef& piece, Length x1, Length y1,
                        Length x2, Length y2) {
    // Each axis is sorted by itself: corners (10, 2) and (4, 8) give (4, 2) and (10, 8).
    return plan::edit::resize_furniture(editor, piece,
                                        geom::PlanPoint{std::min(x1, x2), std::min(y1, y2)},
                                        geom::PlanPoint{std::max(x1, x2), std::max(y1, y2)});
  };
  // The start moves answer a refusal only for what they check themselves;
  // the lock is asked before them.
  set_start_corner = [](PlanEditor& editor, std::string_view room) {
    // No result is read from the call, so done means that the call returned, not that the start
    // moved.
    plan::edit::set_start_corner(editor, room);
    return RefusalCode::done;
  };
  set_start_corner_at = [](PlanEditor& editor, std::string_view room, std::size_t corner) {
    plan::edit::set_start_corner_at(editor, room, corner);
    return RefusalCode::done;
  };
  set_start_box_corner = [](PlanEditor& editor, std::string_view room, std::uint8_t corner) {
    // Checked before the cast, so the command gets a BoxCorner from 0 to 3. The type is unsigned,
    // so no lower bound is needed.
    if (corner > 3) return RefusalCode::nothing_to_do;
    return plan::edit::set_start_box_corner(editor, room, static_cast<job::BoxCorner>(corner));
  };
  room_seam_state = [](const screen::JobScreen& screen, std::string_view room) {
    // The parameter named screen does not hide the namespace, since a name before :: is looked up
    // among namespaces and types only.
    return screen::room_seam_state(screen, room);
  };
  set_room_seam_shift = [](screen::JobScreen& screen, std::string_view room, Length old_shift,
                           bool from_layout, Length new_shift, std::uint8_t lay,
                           std::string_view action) {
    // This entry answers nothing, so a caller cannot learn from it whether the seams moved.
    screen::set_room_seam_shift(screen, room, old_shift, from_layout, new_shift, lay, action);
  };
  set_room_fill_pieces = [](screen::JobScreen& screen, std::string_view room, std::uint64_t piece,
                            std::uint64_t count, std::vector<Length> cuts) {
    screen::set_room_fill_pieces(screen, room, piece, count, cuts);
  };
}

}  // namespace panes
}  // namespace plyfold::app::canvas
