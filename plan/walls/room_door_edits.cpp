/*
 * Changes doors on drawn and measured rooms, each edit ending either in one recorded change or in
 * a refusal. Edits of a drawn room's door pass through drawn_door_change_check, which hands a copy
 * of the door list to a small change function, tests the outcome and only then records it. Doors
 * of measured rooms go through users_door_wall and store_users_door, or through a new placement
 * when they are moved. The functions open a PendingLabelScope before the recording call and keep
 * it open until they return. Widths and positions of drawn doors are stored as text, so they are
 * parsed before use and written back afterwards.
 */
#include "plan/walls/room_door_edits.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/settings.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/door_commands.hpp"
#include "plan/walls/opening_edits.hpp"
#include "solve/exact_queries.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::walls {

namespace {

// The drawn room's own group on the plan, which the open-floor test
// passes over.
std::optional<RoomRef> drawn_group_ref(const Plan& plan, std::string_view room) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    // Rooms in other kinds of group are passed over even when their id matches.
    if (group.kind != PlanGroupKind::drawn) continue;
    for (std::size_t r = 0; r < group.rooms.size(); ++r)
      if (group.rooms[r].id == room) return RoomRef{g, r};
  }
  return std::nullopt;
}

struct WallOfDoor {
  geom::PlanPoint start;
  geom::PlanPoint end;
  units::Length length = 0;  // 0 when it cannot be worked out
};

// Wall i runs from corner i to the next, and the last wall closes the ring: with four corners,
// wall 3 runs from corner 3 to corner 0. A length of 0 makes the callers that compare it with a
// positive width refuse.
std::optional<WallOfDoor> wall_of(std::span<const geom::PlanPoint> corners, std::uint64_t wall) {
  if (wall >= corners.size()) return std::nullopt;
  const geom::PlanPoint a = corners[wall];
  const geom::PlanPoint b = corners[(wall + 1) % corners.size()];
  return WallOfDoor{a, b, solve::point_distance(a.x, a.y, b.x, b.y).value_or(0)};
}

}  // namespace

// The change function is called only once the door index is known to be in range, so it may index
// the list directly. It works on copies, and any answer from it other than done ends the edit with
// nothing recorded.
RefusalCode drawn_door_change_check(PlanEditor& editor, std::string_view room, std::size_t door,
                                    const DrawnDoorChange& change) {
  if (job::is_locked(editor.job, room)) return RefusalCode::locked;
  const auto at = job::find_drawn_room(editor.job, room);
  if (!at) return RefusalCode::nothing_to_do;
  const job::DrawnRoom& stored = (*editor.job.drawn)[*at];
  const auto points = job::drawn_corner_points(stored);
  if (!points) return RefusalCode::nothing_to_do;
  // The stored corners are brought to plan coordinates, as the clash test below compares with what
  // stands on the plan. One ring goes in, so the front one is this room's; rings must outlive the
  // reference to it.
  const std::vector<Ring> rings =
      drawn_points_to_plan(std::span<const Ring>(&*points, 1), editor.plan.centre);
  const Ring& corners = rings.front();

  job::DrawnRoom copy = stored;
  std::vector<job::DrawnDoor> doors = copy.doors.value_or(std::vector<job::DrawnDoor>{});
  // The list as it was before the change, to tell which doors the edit made or altered.
  const std::vector<job::DrawnDoor> kept = doors;
  if (door >= doors.size()) return RefusalCode::nothing_to_do;
  if (const RefusalCode refused = change(doors, corners); refused != RefusalCode::done)
    return refused;

  // A room without a drawn group on the plan has no place to test against, so only the solve
  // judges it.
  if (const auto own = drawn_group_ref(editor.plan, room)) {
    for (const job::DrawnDoor& d : doors) {
      // Doors that were there before are not tested again, so an edit answers only for the doors
      // it altered.
      if (!opening_not_listed(kept, d)) continue;
      const auto start = units::parse_length(d.from_corner);
      const auto width = units::parse_length(d.width);
      const auto wall = wall_of(corners, d.wall);
      if (!start || !width || !wall) continue;
      const RefusalCode clash =
          door_span_clash(editor, *own, wall->start, wall->end, *start, *width);
      if (clash != RefusalCode::done) return clash;
    }
  }
  // No doors is stored as no list at all; the value_or above reads both the same way.
  if (doors.empty()) {
    copy.doors.reset();
  } else {
    copy.doors = std::move(doors);
  }
  // The whole room is solved with the new doors before anything is recorded. Any warning at all
  // counts as a refusal, whatever it is about.
  const auto solved = solve::solve_room_with_defaults(copy);
  if (!solved) return RefusalCode::walls_would_cross;
  if (!solved->warnings.empty()) return RefusalCode::door_does_not_fit;
  edit_drawn_room_with_undo(editor, "door on " + room_name_for_id(editor, room), std::move(copy));
  return RefusalCode::done;
}

RefusalCode delete_drawn_room_door(PlanEditor& editor, std::string_view room, std::size_t door) {
  // The scope has to be a named variable: a temporary would end with this statement, before the
  // edit is recorded.
  const PendingLabelScope label(editor, "delete door on " + room_name_for_id(editor, room));
  return drawn_door_change_check(editor, room, door,
                                 [door](std::vector<job::DrawnDoor>& doors, auto) {
                                   doors.erase(doors.begin() + static_cast<std::ptrdiff_t>(door));
                                   return RefusalCode::done;
                                 });
}

// Only the distance from the corner changes; the door keeps its wall and its width. The stored
// width is parsed because the overlap test needs the door's full extent.
RefusalCode move_drawn_room_door(PlanEditor& editor, std::string_view label, std::string_view room,
                                 std::size_t door, units::Length start) {
  const PendingLabelScope scope(editor, label);
  return drawn_door_change_check(
      editor, room, door, [door, start](std::vector<job::DrawnDoor>& doors, auto) {
        job::DrawnDoor& moved = doors[door];
        const auto width = units::parse_length(moved.width);
        if (!width) return RefusalCode::nothing_to_do;
        if (start < 0) return RefusalCode::door_does_not_fit;
        if (overlapping_opening_end(doors, door, moved.wall, start, *width))
          return RefusalCode::door_does_not_fit;
        moved.from_corner = units::length_text(start);
        return RefusalCode::done;
      });
}

RefusalCode set_drawn_room_door_width(PlanEditor& editor, std::string_view room, std::size_t door,
                                      units::Length width) {
  if (width < 1) return RefusalCode::door_does_not_fit;
  const PendingLabelScope label(editor, "door width on " + room_name_for_id(editor, room));
  return drawn_door_change_check(
      editor, room, door,
      [door, width](std::vector<job::DrawnDoor>& doors, std::span<const geom::PlanPoint> corners) {
        job::DrawnDoor& changed = doors[door];
        const auto wall = wall_of(corners, changed.wall);
        if (!wall) return RefusalCode::nothing_to_do;
        const auto s = units::parse_length(changed.from_corner);
        const auto w = units::parse_length(changed.width);
        if (!s || !w) return RefusalCode::nothing_to_do;
        // This has to come before the start is worked out: it keeps wall->length - width below
        // from going negative.
        if (width > wall->length) return RefusalCode::door_does_not_fit;
        // Twice the new start, so that the middle stays put without halves. A door at 100 of width
        // 40 widened to 60 gives 200 + 40 - 60 = 180, a start of 90, and the middle is still 120.
        const std::int64_t twice =
            base::saturating_sub(base::saturating_add(base::saturating_mul(2, *s), *w), width);
        // Near either end the door is pushed back onto the wall and its middle shifts. On a wall
        // of 150, a door at 110 of width 40 widened to 60 would start at 100 but is held at 90. A
        // value of -1 already halves to 0.
        const units::Length start = twice < -1 ? 0 : std::min(twice / 2, wall->length - width);
        if (overlapping_opening_end(doors, door, changed.wall, start, width))
          return RefusalCode::door_does_not_fit;
        changed.width = units::length_text(width);
        changed.from_corner = units::length_text(start);
        return RefusalCode::done;
      });
}

namespace {

// The users_door_wall call comes first because it refuses locked rooms and doors the sheet shows,
// and supplies the wall length. A door may end exactly at the end of its wall.
RefusalCode resize_measured_door(PlanEditor& editor, std::string_view room, std::size_t door,
                                 units::Length start, units::Length width) {
  const auto wall = users_door_wall(editor, room, door);
  if (!wall) return wall.error();
  if (wall->length < base::saturating_add(start, width)) return RefusalCode::door_does_not_fit;
  return store_users_door(editor, room, door, *wall, start, width,
                          "door on " + room_name_for_id(editor, room));
}

}  // namespace

// Takes the door's start and width as given, without keeping the middle or pushing the door back
// onto the wall: what does not fit is refused. The movable flag matters only for a room that is
// not drawn.
RefusalCode resize_room_door(PlanEditor& editor, std::string_view room, std::size_t door,
                             units::Length offset, units::Length base, units::Length width,
                             bool drawn, bool movable) {
  if (!drawn && !movable) return RefusalCode::spot_measured;
  // The parameter called base does not hide the namespace, since only namespaces, types and
  // templates are looked up before a double colon. An offset of 30 on a base of 100 starts the
  // door at 130.
  const units::Length start = base::saturating_add(offset, base);
  if (width < 16 || start < 0) return RefusalCode::door_does_not_fit;
  const PendingLabelScope label(editor, "door width on " + room_name_for_id(editor, room));
  if (!drawn) return resize_measured_door(editor, room, door, start, width);
  return drawn_door_change_check(
      editor, room, door,
      [door, start, width](std::vector<job::DrawnDoor>& doors,
                           std::span<const geom::PlanPoint> corners) {
        job::DrawnDoor& changed = doors[door];
        const auto wall = wall_of(corners, changed.wall);
        if (!wall) return RefusalCode::nothing_to_do;
        // The sum saturates, so a huge start cannot wrap to a small number and seem to fit.
        if (wall->length < base::saturating_add(start, width))
          return RefusalCode::door_does_not_fit;
        if (overlapping_opening_end(doors, door, changed.wall, start, width))
          return RefusalCode::door_does_not_fit;
        changed.width = units::length_text(width);
        changed.from_corner = units::length_text(start);
        return RefusalCode::done;
      });
}

// A door that comes from a drawn room is changed in that room's own door list. Any other door is
// changed through the job's placement.
RefusalCode move_room_door(PlanEditor& editor, RoomRef room, std::size_t door,
                           units::Length offset) {
  const std::vector<PlanGroup>& groups = editor.plan.groups;
  if (room.group >= groups.size() || room.room >= groups[room.group].rooms.size())
    return RefusalCode::nothing_to_do;
  const PlanRoom& plan_room = groups[room.group].rooms[room.room];
  if (door >= plan_room.doors.size()) return RefusalCode::nothing_to_do;
  const PlanDoor& moved = plan_room.doors[door];
  if (moved.source) {
    // When the door names a source room, it is that room's lock that counts, not the lock of the
    // plan room showing it.
    if (job::is_locked(editor.job, moved.source->room_id)) return RefusalCode::locked;
    if (moved.source->drawn) {
      // Copied because moved points into the plan of the very editor that is about to be edited.
      const std::string id = moved.source->room_id;
      return move_drawn_room_door(editor, "move door on " + room_name_for_id(editor, id), id,
                                  moved.source->opening,
                                  base::saturating_add(moved.source->offset_base, offset));
    }
  } else if (plan_room.locked) {
    return RefusalCode::locked;
  }
  // The new placement is only built here; the job still holds the old one, so the clash test below
  // can refuse without anything to undo.
  auto placement = placement_with_door_moved(editor.job, groups, room, door, offset);
  if (!placement) return placement.error();
  const RefusalCode clash =
      door_span_clash(editor, room, moved.wall_start, moved.wall_end, offset, moved.width);
  if (clash != RefusalCode::done) return clash;
  const std::string label = "move door on " + plan_room.name;
  const PendingLabelScope scope(editor, label);
  edit_placement_with_undo(editor, label, std::move(*placement));
  return RefusalCode::done;
}

// The width comes from the double_door setting in force, not from the caller. A room not found
// among the drawn ones goes to add_door_on_wall, and put_on_drawn is then not called.
std::expected<DoorReference, RefusalCode> add_doorwall_to_room(PlanEditor& editor,
                                                               std::string_view room,
                                                               std::uint64_t wall,
                                                               units::Length spot,
                                                               const DrawnDoorPut& put_on_drawn) {
  const units::Length width = editor_settings_in_force(editor).double_door;
  const PendingLabelScope label(editor, "doorwall on " + room_name_for_id(editor, room));
  const bool drawn = job::find_drawn_room(editor.job, room).has_value();
  const auto added = drawn ? put_on_drawn(editor, room, wall, spot, width, true)
                           : add_door_on_wall(editor, room, wall, spot, true, width, true);
  if (!added) return std::unexpected(added.error());
  // The room's name is copied, so the reference does not depend on the caller's text staying
  // alive.
  return DoorReference{std::string(room), *added, 0, drawn, !drawn};
}

}  // namespace plyfold::plan::walls
