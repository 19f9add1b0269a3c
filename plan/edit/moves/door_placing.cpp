/*
 * Finds a free place for a new opening on one wall of a drawn room, tests it, and appends it to
 * the room's door list. The work sits in put_door_on_wall, which changes a copy of the room and
 * hands it to the undo step only after the fit, clash and solve checks, so a refusal leaves the
 * job as it was. The two adding functions run it inside walls::note_frame for the status, the
 * doorwall one through a callback. Lengths count 16 units to the inch and saturate at the ends of
 * their range.
 */
#include "plan/edit/moves/door_placing.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/settings.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/note_frame.hpp"
#include "solve/exact_queries.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

// The door's span along its wall when both its texts read.
template <typename Item>
std::optional<AlongSpan> stored_span(const Item& item) {
  // Positions are stored as text, so they are parsed on each use. An opening with either text
  // unreadable gives no span and takes up no space in the checks below.
  const auto from = units::parse_length(item.from_corner);
  const auto width = units::parse_length(item.width);
  if (!from || !width) return std::nullopt;
  return AlongSpan{*from, base::saturating_add(*from, *width)};
}

}  // namespace

// Floors toward minus infinity, so 372 gives 368 and -1 gives -16, not 0.
units::Length down_to_inch(units::Length n) {
  return base::saturating_mul(base::div_floor(n, std::int64_t{16}), 16);
}

// 23 gives 16, 24 gives 32 and -24 gives -32.
units::Length nearest_inch(units::Length n) {
  return base::saturating_mul(base::div_round_half_away(n, std::int64_t{16}), 16);
}

std::expected<std::uint64_t, RefusalCode> put_door_on_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length spot,
                                                           units::Length width,
                                                           job::DoorKind kind) {
  // Stairs are tested before the lock, so a locked room with a flight answers stairs.
  if (job::drawn_room_has_flight(editor.job, room)) return std::unexpected(RefusalCode::stairs);
  if (job::is_locked(editor.job, room)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_drawn_room(editor.job, room);
  const auto corners = drawn_room_corners(editor, room);
  if (!at || !corners) return std::unexpected(RefusalCode::nothing_to_do);

  job::DrawnRoom copy = (*editor.job.drawn)[*at];
  std::vector<job::DrawnDoor> doors = copy.doors.value_or(std::vector<job::DrawnDoor>{});
  const std::vector<job::DrawnDoor> old_doors = doors;
  // Must come before the corners are indexed. Wall n starts at corner n, so there are as many
  // walls as corners.
  if (wall >= corners->size()) return std::unexpected(RefusalCode::nothing_to_do);
  const geom::PlanPoint a = (*corners)[wall];
  // The modulo closes the outline: with 4 corners, wall 3 runs from corner 3 back to corner 0.
  const geom::PlanPoint b = (*corners)[(wall + 1) % corners->size()];
  const units::Length length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
  // Keeps at least 8 inches (128 units) of the wall free of the door. A wall of 500 units leaves
  // 372, floored to 368, so a door of 480 is cut to 368. A distance that cannot be worked out
  // counts as 0, goes negative here and is refused on the next line.
  const units::Length door_width = std::min(width, down_to_inch(base::saturating_sub(length, 128)));
  if (door_width < 16) return std::unexpected(RefusalCode::door_does_not_fit);

  // Doors and windows on this wall both block the new door; openings on other walls do not matter.
  std::vector<AlongSpan> taken;
  for (const job::DrawnDoor& door : doors)
    if (door.wall == wall)
      if (const auto span = stored_span(door)) taken.push_back(*span);
  for (const job::Window& window : copy.windows.value_or(std::vector<job::Window>{}))
    if (window.wall == wall)
      if (const auto span = stored_span(window)) taken.push_back(*span);

  // The spot names the door's middle, while the search wants its near edge. Spot 500 with width
  // 480 gives 260, rounded to 256.
  const units::Length asked = nearest_inch(base::saturating_sub(spot, door_width / 2));
  const auto start = wall_run_spot_for_door(asked, door_width, length, taken);
  if (!start) return std::unexpected(RefusalCode::door_does_not_fit);

  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = units::length_text(*start);
  door.width = units::length_text(door_width);
  if (kind == job::DoorKind::doorwall) door.kind = job::DoorKind::doorwall;
  doors.push_back(std::move(door));
  // Taken before the list is moved into the copy below, which leaves doors unusable.
  const std::uint64_t index = doors.size() - 1;

  // Doors stored before are not refused again, even where they now stand
  // on open floor: only what this edit adds is checked.
  if (const auto own = group_index_by_id(editor, room)) {
    for (const job::DrawnDoor& d : doors) {
      if (!opening_not_listed(old_doors, d) || d.wall >= corners->size()) continue;
      const auto span = stored_span(d);
      if (!span) continue;
      const RefusalCode clash = walls::door_span_clash(editor, *own, (*corners)[d.wall],
                                                       (*corners)[(d.wall + 1) % corners->size()],
                                                       span->from, span->to - span->from);
      if (clash != RefusalCode::done) return std::unexpected(clash);
    }
  }
  copy.doors = std::move(doors);
  // A trial solve of the copy with the door in it. Any warning counts as a refusal, not just a
  // failed solve.
  const auto solved = solve::solve_room_with_defaults(copy);
  if (!solved) return std::unexpected(RefusalCode::walls_would_cross);
  if (!solved->warnings.empty()) return std::unexpected(RefusalCode::door_does_not_fit);
  edit_drawn_room_with_undo(editor, "door on " + room_name_for_id(editor, room), std::move(copy));
  return index;
}

std::expected<std::uint64_t, RefusalCode> add_door_to_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length spot) {
  const units::Length width = editor_settings_in_force(editor).door;
  return walls::note_frame(editor, "Door added.", [&] {
    return put_door_on_wall(editor, room, wall, spot, width, job::DoorKind::door);
  });
}

std::expected<walls::DoorReference, RefusalCode> add_doorwall(PlanEditor& editor,
                                                              std::string_view room,
                                                              std::uint64_t wall,
                                                              units::Length spot) {
  return walls::note_frame(editor, "Door added.", [&] {
    // add_doorwall_to_room supplies the width and the kind, and calls back here to place a door on
    // a drawn room. The callback only turns its bool into a DoorKind.
    return walls::add_doorwall_to_room(
        editor, room, wall, spot,
        [](PlanEditor& e, std::string_view r, std::uint64_t w, units::Length s, units::Length width,
           bool doorwall) {
          return put_door_on_wall(e, r, w, s, width,
                                  doorwall ? job::DoorKind::doorwall : job::DoorKind::door);
        });
  });
}

void dropped_doors_status(PlanEditor& editor, std::size_t dropped) {
  if (auto note = dropped_doors_note(dropped)) editor.message = std::move(*note);
}

}  // namespace moves
}  // namespace plyfold::plan::edit
