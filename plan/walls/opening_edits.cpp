/*
 * Deletes, resizes and re-places the user's own doors in the job. Changes are tried on a copy, and
 * only a copy that passes job_solves is handed to edit_sections_with_undo; earlier exits answer
 * with a refusal code. For a resize, users_door_wall looks up the door and its wall,
 * set_opening_door_width picks the new start, and store_users_door checks for clashes and stores.
 * The last functions translate between doors on the plan and openings in the job.
 */
#include "plan/walls/opening_edits.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_checks.hpp"
#include "solve/exact_queries.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan::walls {

RefusalCode delete_opening_door(PlanEditor& editor, std::string_view room, std::uint64_t opening) {
  if (job::is_locked(editor.job, room)) return RefusalCode::locked;
  const auto at = job::find_measured_room(editor.job, room);
  if (!at) return RefusalCode::nothing_to_do;
  job::Job copy = editor.job;
  auto& openings = copy.sections[at->section].rooms[at->room].openings;
  if (!openings || opening >= openings->size()) return RefusalCode::nothing_to_do;
  if (!(*openings)[opening].yours) return RefusalCode::measured_room;
  openings->erase(openings->begin() + static_cast<std::ptrdiff_t>(opening));
  // A room left without openings holds no list at all, not an empty one.
  if (openings->empty()) openings.reset();
  if (copy.placement) {
    auto& doors = copy.placement->doors;
    // Placed doors refer to openings by index, so they must follow the erase above. Deleting
    // opening 1 drops its entry and turns 2 and 3 into 1 and 2. Removing comes first: after the
    // shift, the old 2 would match as 1 and be lost.
    std::erase_if(doors,
                  [&](const job::PlacedDoor& d) { return d.room == room && d.opening == opening; });
    for (job::PlacedDoor& d : doors)
      if (d.room == room && d.opening > opening) --d.opening;
  }
  if (!job_solves(editor, copy)) return RefusalCode::door_does_not_fit;
  const std::string label = "delete door on " + room_name_for_id(editor, room);
  edit_sections_with_undo(editor, label, std::move(copy.sections), std::move(copy.placement));
  return RefusalCode::done;
}

// Gathers what a width change needs: the door's place in the job, a solved entry for its room and
// the length of its wall. The result describes the job as it is now, so it must be used before the
// next edit.
std::expected<UsersDoorWall, RefusalCode> users_door_wall(const PlanEditor& editor,
                                                          std::string_view room,
                                                          std::uint64_t opening) {
  if (job::is_locked(editor.job, room)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_measured_room(editor.job, room);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  const auto& openings = editor.job.sections[at->section].rooms[at->room].openings;
  if (!openings || opening >= openings->size()) return std::unexpected(RefusalCode::nothing_to_do);
  const job::Opening& door = (*openings)[opening];
  // A door that isn't the user's answers spot_measured here, where delete_opening_door answers
  // measured_room.
  if (!door.yours) return std::unexpected(RefusalCode::spot_measured);
  auto entry = solved_room_by_name(editor.job, editor.solved.rooms, room);
  if (!entry) return std::unexpected(RefusalCode::nothing_to_do);
  const auto& corners = entry->record.outline;
  // The wall is stored as two corner indices, checked here against the solved outline before they
  // are used.
  if (door.wall.from >= corners.size() || door.wall.to >= corners.size())
    return std::unexpected(RefusalCode::nothing_to_do);
  const geom::PlanPoint a = corners[door.wall.from];
  const geom::PlanPoint b = corners[door.wall.to];
  const auto length = solve::point_distance(a.x, a.y, b.x, b.y);
  if (!length) return std::unexpected(RefusalCode::nothing_to_do);
  return UsersDoorWall{*at, std::move(*entry), *length};
}

// The door must come from users_door_wall for the same room and opening with no edit in between,
// because its indices and the openings list are used below without another check.
RefusalCode store_users_door(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                             const UsersDoorWall& door, units::Length start, units::Length width,
                             std::string_view label) {
  if (placed_door_overlaps(editor, room, opening, start, width))
    return RefusalCode::door_does_not_fit;
  // The clash test needs the door's wall on the plan; when the plan has no such room or door, only
  // the overlap test above applies.
  if (const auto ref = snap::room_ref_by_id(editor.plan, room)) {
    if (const auto ends = door_wall_ends(editor, *ref, opening)) {
      const RefusalCode clash =
          door_span_clash(editor, *ref, ends->wall_start, ends->wall_end, start, width);
      if (clash != RefusalCode::done) return clash;
    }
  }
  job::Job copy = editor.job;
  (*copy.sections[door.at.section].rooms[door.at.room].openings)[opening].width =
      units::length_text(width);
  // Built from the copy after its width is set, so the placement is worked out against the new
  // width.
  copy.placement = placement_with_door_at(copy, room, opening, start);
  if (!job_solves(editor, copy)) return RefusalCode::door_does_not_fit;
  edit_sections_with_undo(editor, label, std::move(copy.sections), std::move(copy.placement));
  return RefusalCode::done;
}

RefusalCode set_opening_door_width(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                                   units::Length width) {
  if (width < 16) return RefusalCode::door_does_not_fit;
  const auto door = users_door_wall(editor, room, opening);
  if (!door) return door.error();
  const job::Opening& stored =
      (*editor.job.sections[door->at.section].rooms[door->at.room].openings)[opening];
  const units::Length old = solve::opening_width(stored, door->entry.record, opening);
  // Stays 0 when the door has no usable placement, so it is then resized as if it began at the
  // corner.
  units::Length off = 0;
  for (const job::UsableDoor& placed : job::placed_doors(editor.job)) {
    if (placed.section_position == door->at.section && placed.room_position == door->at.room &&
        placed.opening_position == opening) {
      off = placed.from_corner;
      break;
    }
  }
  // Checked before the start is worked out, so length - width below can't be negative.
  if (door->length < width) return RefusalCode::door_does_not_fit;
  // Twice the start that keeps the door's centre in place. A door 30 wide at 40 that becomes 36
  // wide gives 80 + 30 - 36 = 74, so it starts at 37 and its centre stays at 55.
  const std::int64_t p =
      base::saturating_sub(base::saturating_add(base::saturating_mul(2, off), old), width);
  // Held within the wall: on a wall of 100, a door 30 wide at 70 that becomes 36 wide would start
  // at 67 and is pulled back to 64. A p of -1 halves to 0 by itself.
  const units::Length start = p < -1 ? 0 : std::min(p / 2, door->length - width);
  return store_users_door(editor, room, opening, *door, start, width,
                          "door width on " + room_name_for_id(editor, room));
}

std::optional<DoorWallEnds> door_wall_ends(std::span<const PlanGroup> groups, RoomRef room,
                                           std::uint64_t opening) {
  if (room.group >= groups.size() || room.room >= groups[room.group].rooms.size())
    return std::nullopt;
  for (const PlanDoor& door : groups[room.group].rooms[room.room].doors) {
    // Matches by the opening the door came from, not by its position in the plan's list; drawn
    // doors are passed over.
    if (door.source && !door.source->drawn && door.source->opening == opening)
      return DoorWallEnds{room, door.wall_start, door.wall_end};
  }
  return std::nullopt;
}

std::optional<DoorWallEnds> door_wall_ends(const PlanEditor& editor, RoomRef room,
                                           std::uint64_t opening) {
  return door_wall_ends(editor.plan.groups, room, opening);
}

// Changes nothing itself: it answers the placement for the caller to use. door counts in the plan
// room's list, and offset is measured in that room.
std::expected<job::Placement, RefusalCode> placement_with_door_moved(
    const job::Job& job, std::span<const PlanGroup> groups, RoomRef room, std::size_t door,
    units::Length offset) {
  if (room.group >= groups.size() || room.room >= groups[room.group].rooms.size())
    return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& plan_room = groups[room.group].rooms[room.room];
  if (door >= plan_room.doors.size()) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanDoor& moved = plan_room.doors[door];
  if (moved.at_measured) return std::unexpected(RefusalCode::spot_measured);
  std::string id = plan_room.id;
  // Without a source, the door's position in the plan room serves as its opening index and the
  // plan room's id is used.
  std::uint64_t opening = door;
  if (moved.source) {
    if (moved.source->drawn) return std::unexpected(RefusalCode::nothing_to_do);
    id = moved.source->room_id;
    opening = moved.source->opening;
    // The plan room's offset is turned into the source room's: with an offset_base of 120, an
    // offset of 30 is stored as 150.
    offset = base::saturating_add(offset, moved.source->offset_base);
  }
  return placement_with_door_at(job, id, opening, offset);
}

}  // namespace plyfold::plan::walls
