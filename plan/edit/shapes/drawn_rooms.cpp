/*
 * Adds a drawn room, flips one, and cuts one out of another, each as a single undo step on the
 * editor's job. Adding and flipping first work out the whole new room apart from the job and store
 * it last, so a refusal on the way returns with the job as it was. The flip rests on the corner
 * renumbering of mirrored_ring, which the doors, corner references and open walls have to follow.
 * The hole cut picks its target, leaves the geometry to punch_out and then takes the hole's own
 * room off within the same step.
 */
#include "plan/edit/shapes/drawn_rooms.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/facts/room_numbers.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/edit/shapes/cut_out.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/corner_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/edit_support.hpp"
#include "plan/walls/wall_moves.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

// The ring with its first corner kept and the rest in reverse, each point
// through the map: the mirror keeps its turning sense, and old corner k
// becomes new corner (n - k) mod n.
Ring mirrored_ring(const Ring& ring, const MirrorAcross& mirror) {
  Ring out;
  out.reserve(ring.size());
  // An empty ring has no first corner to keep, and size() - 1 would wrap round to a huge index in
  // the loop below. Four corners 0, 1, 2, 3 come out as 0, 3, 2, 1, so old corner 1 is new corner
  // 3.
  if (ring.empty()) return out;
  out.push_back(mirror(ring[0]));
  for (std::size_t k = ring.size() - 1; k >= 1; --k) out.push_back(mirror(ring[k]));
  return out;
}

}  // namespace

void store_new_drawn_room(job::Job& job, job::DrawnRoom room, bool without_product) {
  // Copied first, because the room is moved into the list before the layout entry needs its id.
  const std::string id = room.id;
  if (!job.drawn) job.drawn.emplace();
  job.drawn->push_back(std::move(room));
  if (!without_product) return;
  if (!job.layout) job.layout.emplace();
  job::set_room_no_product(job.layout->rooms, id);
}

std::expected<std::string, RefusalCode> add_drawn_room(PlanEditor& editor,
                                                       const std::vector<geom::PlanPoint>& corners,
                                                       const std::optional<std::string>& name) {
  const std::string number = std::to_string(next_drawn_room_number(editor.job));
  std::vector<geom::PlanPoint> ring = corners;
  // Only the corners after the first are turned round, so the first one picked stays corner 0. The
  // size test has to come first, as begin() + 1 needs a corner to step over.
  if (ring.size() >= 2 && ring_cross_sum(ring, 0) < 0) std::reverse(ring.begin() + 1, ring.end());
  job::DrawnRoom room;
  room.id = "D" + number;
  room.name = name ? *name : "Room " + number;
  room.corners = plan_point_to_drawn_corner(ring, editor.plan);
  // The trial solve runs before the job is touched; a room that fails it is simply let go.
  if (!solve::solve_room_with_defaults(room))
    return std::unexpected(RefusalCode::walls_would_cross);
  // Kept aside for the return value, since the edit moves the room away.
  const std::string id = room.id;
  const bool unpriced = editor.new_rooms_without_product;
  edit_job_with_undo(editor, "draw " + room.name,
                     [&](job::Job& job) { store_new_drawn_room(job, std::move(room), unpriced); });
  return id;
}

RefusalCode flip_room_edit(PlanEditor& editor, std::size_t group, bool top_to_bottom) {
  if (group >= editor.plan.groups.size() || editor.plan.groups[group].rooms.empty())
    return RefusalCode::nothing_to_do;
  const PlanRoom& first = editor.plan.groups[group].rooms[0];
  const RoomKind kind = room_kind(first);
  if (kind == RoomKind::merged) return RefusalCode::merged_room;
  if (kind != RoomKind::drawn || editor.plan.groups[group].kind != PlanGroupKind::drawn)
    return RefusalCode::nothing_to_do;
  const std::string id = first.id;
  const auto old = drawn_room_corners(editor, id);
  if (!old) return RefusalCode::nothing_to_do;
  // The mirror line runs through the middle of the room's own box, so the room stays within that
  // box. Flipped side to side, a box from x 100 to x 500 sends a corner at 100 to 500 and one at
  // 200 to 400.
  const geom::PlanBox box = walls::corner_bounds(*old);
  const MirrorAcross mirror =
      mirror_point_across({box.min_x, box.min_y}, {box.max_x, box.max_y}, top_to_bottom);
  const Ring outline = mirrored_ring(*old, mirror);
  std::vector<Ring> holes;
  for (const Ring& hole : drawn_room_holes(editor, id))
    holes.push_back(mirrored_ring(hole, mirror));
  auto room = reshaped_drawn_room(editor, editor.job, id, outline, holes);
  if (!room) return room.error();
  std::size_t dropped = 0;
  if (room->doors) {
    // The doors are placed against the old outline, as their stored positions still belong to it,
    // and only then mirrored as plan points. A door that finds no place here counts as dropped,
    // just like one that fits no wall of the new outline.
    std::vector<DoorOnOutline> placed = drawn_doors_on_outline(*room, *old);
    dropped = room->doors->size() - placed.size();
    for (DoorOnOutline& door : placed) {
      door.near_end = mirror(door.near_end);
      door.far_end = mirror(door.far_end);
      // The wall a door was on has another number after the flip, so doors_to_openings must not
      // rely on the old one.
      door.on_known_wall = false;
    }
    FittedDoors fitted = doors_to_openings(outline, placed, false);
    dropped += fitted.dropped;
    if (fitted.doors.empty())
      room->doors.reset();
    else
      room->doors = std::move(fitted.doors);
  }
  if (room->windows)
    room->windows = windows_on_new_outline(editor.job, id, *old, outline, mirror).windows;
  if (room->furniture) {
    // A drawn room is stored about the plan's centre before and after the flip, so the same frame
    // serves as the old and the new one.
    const RoomFrame frame = drawn_frame(editor.plan.centre);
    room->furniture = walls::flip_room_furniture(*room->furniture, frame, frame, mirror);
  }
  // The corner count is the same on both sides of the mirror. The references to corners and open
  // walls need it to turn old number k into (n - k) mod n, and they change in the same step as the
  // room so that undo brings them back together.
  const std::uint64_t n = old->size();
  edit_job_with_undo(editor, "flip " + room_name_for_id(editor, id), [&](job::Job& job) {
    replace_drawn_room(job, id, std::move(*room));
    snap::corner_refs_after_flip(job, id, n);
    snap::open_walls_after_flip(job, id, n);
    flip_start_box_corner(job, id, top_to_bottom);
  });
  if (const auto note = dropped_doors_note(dropped)) editor.message = *note;
  return RefusalCode::done;
}

std::expected<std::string, RefusalCode> cut_hole_edit(PlanEditor& editor, const std::string& hole) {
  if (!job::find_drawn_room(editor.job, hole)) return std::unexpected(RefusalCode::nothing_to_do);
  if (job::is_locked(editor.job, hole)) return std::unexpected(RefusalCode::locked);
  const auto hole_ref = snap::room_ref_by_id(editor.plan, hole);
  if (!hole_ref) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& room = editor.plan.groups[hole_ref->group].rooms[hole_ref->room];
  const geom::PlanBox box = walls::corner_bounds(room.outline);
  // The middle without forming a sum that could leave 64 bits.
  const auto middle = [](std::int64_t lo, std::int64_t hi) {
    // Dividing the wider sum drops a half towards zero: 100 and 301 give 200.
    return static_cast<std::int64_t>((static_cast<base::i128>(lo) + hi) / 2);
  };
  const geom::PlanPoint centre{middle(box.min_x, box.max_x), middle(box.min_y, box.max_y)};
  std::optional<RoomRef> target;
  // The hole usually lies under its own middle too, so it is passed over and the first other room
  // listed there is taken.
  for (const RoomRef ref : snap::rooms_at_point(editor.plan, centre)) {
    if (ref == *hole_ref) continue;
    target = ref;
    break;
  }
  if (!target) return std::unexpected(RefusalCode::no_overlap);
  // punch_out takes the smaller room out of the larger whatever order the ids come in. Without
  // this test a hole larger than the target would itself be cut, and would then be taken off the
  // job.
  if (!(larger_room(editor.plan, *target, *hole_ref) == *target))
    return std::unexpected(RefusalCode::walls_would_cross);
  // Ids are handed on because a RoomRef is only a position in the present plan.
  const std::string target_id = editor.plan.groups[target->group].rooms[target->room].id;
  const auto cut =
      with_undo_label(editor, "cut a hole in " + room_name_for_id(editor, target_id), [&] {
        return punch_out(editor, {target_id, hole});
      });
  // A refused cut has to return here: the amend below works on the last undo step, which would
  // then belong to some earlier edit.
  if (!cut) return std::unexpected(cut.error());
  amend_last_undo_step(editor, [&](job::Job& job) { remove_drawn_room_records(job, hole); });
  return *cut;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
