/*
 * Fills the canvas's set of editing callbacks with lambdas, so that a gesture can change the plan
 * without knowing which plan command does it. Most of them check or unpack their arguments and
 * hand the work to the plan library, giving back its refusal code or the new door's number. A new
 * door on a drawn wall is worked out here instead: it is tried on a copy of the room, and the job
 * is touched once the copy has solved without warnings.
 */
#include "app/canvas/canvas_editors.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/lookup.hpp"
#include "plan/door_commands.hpp"
#include "plan/room_door_edits.hpp"
#include "plan/undo.hpp"
#include "solve/solve_drawn.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
namespace {

// Gives null when the group, room or door index no longer fits the plan. The pointer leads into
// the plan's own door list, so it must not be kept across an edit.
const plan::PlanDoor* plan_door(const plan::Plan& plan, plan::RoomRef room, std::size_t door) {
  if (room.group >= plan.groups.size() || room.room >= plan.groups[room.group].rooms.size())
    return nullptr;
  const std::vector<plan::PlanDoor>& doors = plan.groups[room.group].rooms[room.room].doors;
  return door < doors.size() ? &doors[door] : nullptr;
}

// stand-in until add_door_to_wall lands: a door of the width in force
// put on the drawn room's wall about the spot, held inside the wall and
// started on a whole inch; the room must still work out with it.
std::expected<std::uint64_t, RefusalCode> put_door_on_drawn_wall(PlanEditor& editor,
                                                                 std::string_view room,
                                                                 std::uint64_t wall, Length spot,
                                                                 Length width, bool doorwall) {
  if (job::is_locked(editor.job, room)) return std::unexpected(RefusalCode::locked);
  const std::optional<std::size_t> at = job::find_drawn_room(editor.job, room);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  // The door is tried on a copy, so a refusal further down leaves the job as it was and adds no
  // undo step.
  job::DrawnRoom copy = (*editor.job.drawn)[*at];
  const std::optional<std::vector<geom::PlanPoint>> corners = job::drawn_corner_points(copy);
  if (!corners || wall >= corners->size()) return std::unexpected(RefusalCode::nothing_to_do);
  const geom::PlanPoint a = (*corners)[wall];
  // The last wall runs from the last corner back to the first, hence the wrap.
  const geom::PlanPoint b = (*corners)[(wall + 1) % corners->size()];
  // Widened before subtracting, as the difference of two 64-bit coordinates may not fit 64 bits.
  // The root is rounded down, so the length never exceeds the true wall.
  const base::i128 dx = base::i128{b.x} - a.x;
  const base::i128 dy = base::i128{b.y} - a.y;
  const auto length =
      static_cast<Length>(base::isqrt_floor(static_cast<base::u128>(dx * dx + dy * dy)));
  if (length < width) return std::unexpected(RefusalCode::door_does_not_fit);
  // Centres the door on the spot, then rounds down to a multiple of 16, a whole inch. With spot
  // 500, width 480 and length 1000 the start is 260, within 0 to 520, and becomes 256. The width
  // test above keeps the clamp's bounds in order, and rounding down cannot pass either bound.
  const Length start = std::clamp<Length>(spot - width / 2, 0, length - width) / 16 * 16;
  std::vector<job::DrawnDoor> doors = copy.doors.value_or(std::vector<job::DrawnDoor>{});
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = units::length_text(start);
  door.width = units::length_text(width);
  if (doorwall) door.kind = job::DoorKind::doorwall;
  doors.push_back(std::move(door));
  // The door was appended, so its number is the last index of the room's list.
  const auto number = static_cast<std::uint64_t>(doors.size() - 1);
  copy.doors = std::move(doors);
  const solve::DrawnRoomSolve solved = solve::solve_room_with_defaults(copy);
  if (!solved) return std::unexpected(RefusalCode::walls_would_cross);
  if (!solved->warnings.empty()) return std::unexpected(RefusalCode::door_does_not_fit);
  // The one change to the job, made after the last refusal.
  plan::edit_drawn_room_with_undo(editor, "door on " + plan::room_name_for_id(editor, room),
                                  std::move(copy));
  return number;
}

}  // namespace

// The commands still missing from the plan library stay empty: moving the
// picked rooms, splitting, windows, stairs, furniture and the start corner
// moves.
CanvasEditors::CanvasEditors() {
  move_door = [](PlanEditor& editor, const std::array<std::int64_t, 4>& placement) {
    // Group, room and door come as signed numbers; a negative one would turn into a huge index in
    // the casts below.
    if (placement[0] < 0 || placement[1] < 0 || placement[2] < 0) return RefusalCode::nothing_to_do;
    return plan::move_room_door(editor,
                                plan::RoomRef{static_cast<std::size_t>(placement[0]),
                                              static_cast<std::size_t>(placement[1])},
                                static_cast<std::size_t>(placement[2]), placement[3]);
  };
  add_door_on_wall = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                        Length place) {
    return plan::add_door_command(editor, room, wall, place, false, 0, false);
  };
  add_door_to_wall = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                        Length place) {
    return put_door_on_drawn_wall(editor, room, wall, place,
                                  plan::editor_settings_in_force(editor).door, false);
  };
  add_door = [](PlanEditor& editor, std::string_view room, std::uint64_t wall,
                Length place) -> std::expected<std::uint64_t, RefusalCode> {
    // The helper above is passed in as the way to put a door on a drawn wall; of the result just
    // the door's number is handed on.
    auto added = plan::add_doorwall_to_room(editor, room, wall, place, put_door_on_drawn_wall);
    if (!added) return std::unexpected(added.error());
    return added->door;
  };
  resize_door = [](PlanEditor& editor, plan::RoomRef room, std::size_t door, Length place,
                   Length width) {
    const plan::PlanDoor* found = plan_door(editor.plan, room, door);
    if (!found || !found->source) return RefusalCode::nothing_to_do;
    // Copied because the found door lies inside the plan that the resize is about to edit.
    const plan::DoorSource source = *found->source;
    return plan::resize_room_door(editor, source.room_id, source.opening, place, source.offset_base,
                                  width, source.drawn, source.yours);
  };
}

}  // namespace plyfold::app::canvas
