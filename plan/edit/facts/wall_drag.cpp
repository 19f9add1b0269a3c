/*
 * Works out what a drawn room becomes when a wall or corner is dragged, as a plan to show or as
 * records to store. The old corners are placed on the plan, doors and windows are refitted from
 * them to the new outline, and the room is solved with its new corners. A wall move can renumber
 * walls and corners, so its origins and corner map carry every stored number across. To commit a
 * move, drawn_room_after_wall_move makes the room and store_wall_move then writes it with the same
 * move; the previews work on copies and leave the given job and plan alone.
 */
#include "plan/edit/facts/wall_drag.hpp"

#include <algorithm>
#include <vector>

#include "job/checks/lookup.hpp"
#include "plan/model/copies.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/drawn_room.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/snap_set.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

// The window fitting takes a point mapping; old and new outlines here share the plan's
// coordinates, so points pass through unchanged.
geom::PlanPoint same_point(geom::PlanPoint p) { return p; }

std::optional<Ring> plan_corners(const job::DrawnRoom& room, const Plan& plan) {
  auto corners = job::drawn_corner_points(room);
  if (!corners) return std::nullopt;
  const std::vector<Ring> rings{std::move(*corners)};
  return std::move(drawn_points_to_plan(rings, plan.centre).front());
}

// Puts the solved room in place of one group in a clone of the plan, or gives nothing when it
// doesn't solve. The group index is used unchecked, so callers test it with drawn_group first.
std::optional<Plan> plan_with_room(const job::Job& job, const Plan& plan, std::size_t group,
                                   const job::DrawnRoom& room) {
  const solve::DrawnRoomSolve solved = solve::solve_room_with_defaults(room);
  if (!solved) return std::nullopt;
  Plan copy = clone_plan(plan);
  // A drawn room's group holds no measured marks, so nothing on it needs
  // placing again.
  copy.groups[group] = plan_room_from_drawn(job, *solved, plan.centre.x, plan.centre.y);
  return copy;
}

bool drawn_group(const Plan& plan, std::size_t group) {
  return group < plan.groups.size() && plan.groups[group].kind == PlanGroupKind::drawn;
}

}  // namespace

std::size_t refit_drawn_doors(
    job::DrawnRoom& room, std::span<const geom::PlanPoint> old_corners,
    std::span<const geom::PlanPoint> outline, bool keep_known_wall,
    const std::optional<std::vector<std::optional<std::uint64_t>>>& origins) {
  if (!room.doors) return 0;
  std::vector<DoorOnOutline> placed = drawn_doors_on_outline(room, old_corners);
  // Doors that could not be placed on the old corners count as dropped too: with 5 stored, 4
  // placed and 1 of those not fitting, the answer is 2.
  const std::size_t unplaced = room.doors->size() - placed.size();
  if (origins) {
    for (DoorOnOutline& door : placed) {
      // Origins name the old wall behind each new one, so the position where the old number is
      // found is the new number. With origins {0, none, 1}, a door on old wall 1 moves to wall 2.
      // A door whose wall is gone loses its known-wall mark, as its number no longer names a wall
      // of the new outline.
      const auto wall = walls::find_tagged_index(*origins, door.wall);
      door.on_known_wall = door.on_known_wall && wall.has_value();
      if (wall) door.wall = *wall;
    }
  }
  FittedDoors fitted = doors_to_openings(outline, placed, keep_known_wall);
  if (fitted.doors.empty())
    room.doors.reset();
  else
    room.doors = std::move(fitted.doors);
  return fitted.dropped + unplaced;
}

std::expected<MovedDrawnRoom, RefusalCode> drawn_room_after_wall_move(const job::Job& job,
                                                                      const Plan& plan,
                                                                      std::string_view id,
                                                                      const walls::WallMove& move) {
  if (job::is_locked(job, id)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_drawn_room(job, id);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  MovedDrawnRoom out{(*job.drawn)[*at], 0};
  // Doors and windows are placed from the old corners, so these must be read before the room's
  // corners are overwritten further down.
  const auto old_corners = plan_corners(out.room, plan);
  if (!old_corners) return std::unexpected(RefusalCode::nothing_to_do);
  out.dropped = refit_drawn_doors(out.room, *old_corners, move.outline, true, move.origins);
  if (out.room.windows) {
    // Gives windows the same old-to-new wall numbers as the doors, and nothing for a wall that is
    // gone.
    const auto wall_map = [&](std::uint64_t wall) -> std::optional<std::uint64_t> {
      const auto j = walls::find_tagged_index(move.origins, wall);
      if (!j) return std::nullopt;
      return *j;
    };
    out.room.windows =
        windows_on_outline(job, id, *old_corners, move.outline, same_point, wall_map).windows;
  }
  out.room.corners = plan_point_to_drawn_corner(move.outline, plan);
  if (!solve::solve_room_with_defaults(out.room))
    return std::unexpected(RefusalCode::walls_would_cross);
  return out;
}

// The room must come from drawn_room_after_wall_move for this same move: its corners, doors and
// windows are already renumbered, its open walls are not. Starts, merge starts and open walls are
// renumbered here, so storing one move twice would shift them twice.
void store_wall_move(job::Job& job, std::string_view id, job::DrawnRoom room,
                     const walls::WallMove& move) {
  replace_drawn_room(job, id, std::move(room));
  if (walls::wall_move_keeps_corners(move)) return;
  const auto mapped = [&](std::uint64_t c) {
    // A corner beyond the map keeps its number: with the map {0, 1, 3, 4}, a start at corner 2
    // goes to 3 and one at corner 7 stays at 7.
    return c < move.corner_map.size() ? move.corner_map[c] : c;
  };
  if (job.starts)
    for (job::Start& start : *job.starts)
      if (start.room == id) start.corner = mapped(start.corner);
  if (job.merges)
    for (job::Merge& merge : *job.merges)
      if (merge.start && merge.start->part == id) merge.start->corner = mapped(merge.start->corner);
  // The room is looked up again because the parameter was moved into the job above.
  const auto at = job::find_drawn_room(job, id);
  if (!at) return;
  job::DrawnRoom& stored = (*job.drawn)[*at];
  if (!stored.open) return;
  std::vector<job::OpenWall> kept;
  for (const job::OpenWall& open : *stored.open) {
    // An opening on a wall that is gone is left out: with origins {0, 2}, one on old wall 2 goes
    // to wall 1 and one on old wall 1 is dropped. Equal entries are stored once.
    const auto wall = walls::find_tagged_index(move.origins, open.wall);
    if (!wall) continue;
    const job::OpenWall moved{*wall, open.room};
    if (std::find(kept.begin(), kept.end(), moved) == kept.end()) kept.push_back(moved);
  }
  if (kept.empty())
    stored.open.reset();
  else
    stored.open = std::move(kept);
}

std::optional<Plan> preview_wall_move(const job::Job& job, const Plan& plan, std::size_t group,
                                      const walls::WallMove& move) {
  if (walls::wall_move_keeps_corners(move))
    return preview_moved_corners(job, plan, group, move.outline);
  if (!drawn_group(plan, group)) return std::nullopt;
  const std::string& id = plan.groups[group].source_id;
  auto moved = drawn_room_after_wall_move(job, plan, id, move);
  if (!moved) return std::nullopt;
  // The move is stored in a clone, so the plan is built from a job whose starts and openings
  // already use the new numbers while the caller's job stays as it was.
  job::Job copy = job::clone_job(job);
  job::DrawnRoom room = moved->room;
  store_wall_move(copy, id, std::move(moved->room), move);
  return plan_with_room(copy, plan, group, room);
}

std::optional<Plan> preview_moved_corners(const job::Job& job, const Plan& plan, std::size_t group,
                                          std::span<const geom::PlanPoint> corners) {
  if (!drawn_group(plan, group)) return std::nullopt;
  const std::string& id = plan.groups[group].source_id;
  const auto at = job::find_drawn_room(job, id);
  if (!at) return std::nullopt;
  job::DrawnRoom room = (*job.drawn)[*at];
  // The old corners matter only for refitting, so a room with neither doors nor windows can be
  // previewed even when they don't read.
  if (room.doors || room.windows) {
    const auto old_corners = plan_corners(room, plan);
    if (!old_corners) return std::nullopt;
    // There are no origins to map walls with, so doors are held to their known walls only while
    // the corner count stays the same; going from 4 corners to 5 passes false. The dropped count
    // isn't needed for a preview.
    refit_drawn_doors(room, *old_corners, corners, old_corners->size() == corners.size(),
                      std::nullopt);
    if (room.windows)
      room.windows = windows_on_new_outline(job, id, *old_corners, corners, same_point).windows;
  }
  room.corners = plan_point_to_drawn_corner(corners, plan);
  return plan_with_room(job, plan, group, room);
}

namespace {

// The group of the drawn room with the id, when it is one.
std::optional<std::size_t> drawn_room_group(const job::Job& job, const Plan& plan,
                                            std::string_view room_id) {
  // The lookup on the plan finds rooms of other kinds as well, so the drawn record is asked for
  // first. The preview functions still check that the group itself is a drawn one.
  if (!job::find_drawn_room(job, room_id)) return std::nullopt;
  const std::optional<RoomRef> ref = snap::room_ref_by_id(plan, room_id);
  if (!ref) return std::nullopt;
  return ref->group;
}

}  // namespace

std::optional<Plan> drawn_wall_drag_preview(const job::Job& job, const Plan& plan,
                                            std::string_view room_id, const walls::WallMove& move) {
  const std::optional<std::size_t> group = drawn_room_group(job, plan, room_id);
  if (!group) return std::nullopt;
  return preview_wall_move(job, plan, *group, move);
}

// The corners are the whole new outline, not just the dragged point: moving one corner of a
// 4-corner room still takes all 4, as they replace the room's stored corners.
std::optional<Plan> drawn_corner_drag_preview(const job::Job& job, const Plan& plan,
                                              std::string_view room_id,
                                              std::span<const geom::PlanPoint> corners) {
  const std::optional<std::size_t> group = drawn_room_group(job, plan, room_id);
  if (!group) return std::nullopt;
  return preview_moved_corners(job, plan, *group, corners);
}

}  // namespace facts
}  // namespace plyfold::plan::edit
