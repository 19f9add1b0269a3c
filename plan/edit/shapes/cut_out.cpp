/*
 * Cuts the floor of the smaller of two picked rooms out of the larger and records the result as
 * one undo step. punch_out subtracts the floors on the plan, goes on only when one piece is left,
 * and refits the larger room's doors and windows to it. A drawn room is then changed in place
 * under its id; a room of another kind is replaced by a new drawn room that takes over its
 * details, furniture, start and layout choices. All of it is written to a copy of the job, so a
 * refusal leaves the open one as it was.
 */
#include "plan/edit/shapes/cut_out.hpp"

#include <algorithm>
#include <optional>

#include "geom/boolean.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/list_edits.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/edit_support.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

const PlanRoom& room_at(const Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

bool not_placed(const Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].kind == PlanGroupKind::unplaced;
}

// The counts are unsigned, so a kept count above the given one must not be subtracted; 5 given and
// 3 kept make 2.
std::size_t kept_less(std::size_t given, std::size_t kept) {
  return given > kept ? given - kept : 0;
}

// The point the new room's numbers count from: its start corner, or a
// measured room's section start.
std::optional<geom::PlanPoint> start_to_carry(const Plan& plan, RoomRef ref) {
  const PlanRoom& room = room_at(plan, ref);
  std::optional<geom::PlanPoint> corner;
  // A start corner past the end of the outline counts as none, and kept_start_point is then asked
  // without one.
  if (room.start_corner && *room.start_corner < room.outline.size())
    corner = room.outline[*room.start_corner];
  return walls::kept_start_point(corner, room, plan.groups, ref.group);
}

// Where the room's start stood on the plan with the corner of the old
// outline's box it sits at; else its start corner's box corner.
std::optional<walls::StartBoxCorner> start_with_box_corner(const Plan& plan, const PlanRoom& room) {
  if (const auto spot = plan_start_spot(plan, room.id, true))
    return walls::StartBoxCorner{spot->point, spot->box_corner};
  const walls::StartBoxCorner fallback = box_corner_of(walls::StartBoxCorner{}, room);
  if (fallback.code == walls::box_corner_not_worked_out) return std::nullopt;
  return fallback;
}

// The cut outline turned the way the room ran and started at its first
// corner when that corner is still there, so that the walls the room's
// doors, windows and open walls name keep their numbers where they can.
geom::Ring aligned_with(geom::Ring ring, std::span<const geom::PlanPoint> old) {
  if (ring.size() < 3 || old.empty()) return ring;
  // Reversing from the second point keeps the first in place: A B C D becomes A D C B, and if the
  // old outline began at C the rotation then gives C B A D. When the old first corner was cut
  // away, the ring keeps its own first point.
  if ((ring_cross_sum(ring, 0) < 0) != (ring_cross_sum(old, 0) < 0))
    std::reverse(ring.begin() + 1, ring.end());
  const auto first = std::find(ring.begin(), ring.end(), old[0]);
  if (first != ring.end()) std::rotate(ring.begin(), first, ring.end());
  return ring;
}

}  // namespace

std::expected<std::string, RefusalCode> punch_out(PlanEditor& editor,
                                                  const std::vector<std::string>& picked) {
  const Plan& plan = editor.plan;
  std::vector<RoomRef> refs;
  for (const std::string& id : picked) {
    const auto ref = snap::room_ref_by_id(plan, id);
    if (!ref) return std::unexpected(RefusalCode::nothing_to_do);
    // The same room picked twice counts once, so {a, a} is refused while {a, b, a} is taken as two
    // rooms.
    if (std::find(refs.begin(), refs.end(), *ref) == refs.end()) refs.push_back(*ref);
  }
  if (refs.size() != 2) return std::unexpected(RefusalCode::select_two_rooms);
  const RoomRef outer_ref = larger_room(plan, refs[0], refs[1]);
  const RoomRef inner_ref = outer_ref == refs[0] ? refs[1] : refs[0];
  const PlanRoom& outer = room_at(plan, outer_ref);
  const PlanRoom& inner = room_at(plan, inner_ref);
  const RoomKind outer_kind = room_kind(outer);
  // Lock, stairs and merge are asked of the outer room alone, because the inner one only lends its
  // shape and is not changed.
  if (outer.locked) return std::unexpected(RefusalCode::locked);
  if (outer_kind == RoomKind::stairs) return std::unexpected(RefusalCode::stairs);
  if (outer_kind != RoomKind::merged && job::merge_of_part(editor.job, outer.id))
    return std::unexpected(RefusalCode::part_of_merge);
  // A measured flight counts as measured here: only drawn and merged rooms
  // stand on the plan whatever their section does.
  const bool inner_measured = !inner.merge && !inner.measured_by;
  if (not_placed(plan, outer_ref) || (inner_measured && not_placed(plan, inner_ref)))
    return std::unexpected(RefusalCode::not_placed_yet);

  const std::vector<geom::Shape> outer_floor = room_floor_shapes(outer);
  const std::vector<geom::Shape> inner_floor = room_floor_shapes(inner);
  if (overlap_area(outer_floor, inner_floor) <= 0) return std::unexpected(RefusalCode::no_overlap);
  const geom::BooleanAnswer left = geom::subtract_shapes(outer_floor, inner_floor);
  if (!left || left->empty()) return std::unexpected(RefusalCode::walls_would_cross);
  // An inner room well inside the outer one leaves a single outline with a hole; one that crosses
  // it from wall to wall leaves two pieces and is refused.
  std::optional<geom::Shape> shape = single_outline(*left);
  if (!shape) return std::unexpected(RefusalCode::more_than_one_piece);
  shape->outline = aligned_with(std::move(shape->outline), outer.outline);

  job::Job copy = job::clone_job(editor.job);
  std::vector<DoorOnOutline> doors;
  std::size_t dropped = 0;
  // A door can be lost here, when it cannot be held on an outline, or later, when it does not fit
  // the cut one. Of 4 doors with 1 lost here and 2 of the other 3 fitting, dropped ends at 2.
  for (const PlanDoor& door : outer.doors) {
    if (auto held = door_on_outline_from_plan(door))
      doors.push_back(std::move(*held));
    else
      ++dropped;
  }
  const std::vector<DoorOnOutline> windows = drawn_doors_from_openings(outer);
  std::string cut_from = outer.id;

  if (outer_kind == RoomKind::drawn) {
    const auto at = job::find_drawn_room(copy, outer.id);
    if (!at) return std::unexpected(RefusalCode::nothing_to_do);
    job::DrawnRoom room = (*copy.drawn)[*at];
    DrawnCorners stored = outline_to_drawn_corners(plan, *shape);
    room.corners = std::move(stored.corners);
    room.holes = std::move(stored.holes);
    FittingDoors fitted = doors_that_still_fit(shape->outline, doors);
    dropped += kept_less(doors.size(), fitted.kept.size());
    room.doors = std::move(fitted.doors);
    room.windows = doors_each_to_openings(shape->outline, windows, {}).windows;
    if (!solve::solve_room_with_defaults(room))
      return std::unexpected(RefusalCode::walls_would_cross);
    replace_drawn_room(copy, outer.id, std::move(room));
    // The old start entries go first, so that the start set below does not stand beside them; a
    // list left empty is made absent.
    if (copy.starts) {
      remove_room_starts(*copy.starts, outer.id);
      if (copy.starts->empty()) copy.starts.reset();
    }
    if (const auto start = start_with_box_corner(plan, outer)) {
      std::optional<job::BoxCorner> box;
      // A code above 3 is no box corner, so the start is then stored by its point alone.
      if (start->code <= 3) box = static_cast<job::BoxCorner>(start->code);
      set_room_start(copy, outer.id, shape->outline, start->point, box);
    }
  } else {
    // A plan older than its job may still show a merge the job has lost.
    if (outer.merge && !job::find_merge(copy, outer.id))
      return std::unexpected(RefusalCode::nothing_to_do);
    // The old room stays in the copy until the end of this branch, since its details and layout
    // choices are still looked up there by its id.
    auto made = drawn_room_from_outline(copy, plan, solved_room_name(copy, outer),
                                        room_measured_by(outer), *shape, doors, windows, {});
    if (!made) return std::unexpected(made.error());
    dropped += kept_less(doors.size(), made->kept_doors.size());
    cut_from = made->id;
    add_room_details(copy, cut_from, take_room_details(copy, outer.id));
    const std::vector<std::string> old_ids{outer.id};
    const std::vector<PlanPiece> pieces = lift_plan_pieces(plan, old_ids);
    // The pieces are already lifted from the plan, so the old marks can go; each piece is then
    // stored under the new id in the drawn frame.
    drop_room_furniture(copy, old_ids);
    const RoomFrame frame = drawn_frame(plan.centre);
    for (const PlanPiece& piece : pieces) store_plan_piece(copy, cut_from, piece, frame);
    if (const auto start = start_to_carry(plan, outer_ref))
      set_room_start(copy, cut_from, shape->outline, *start, std::nullopt);
    carry_layout_choices(copy, outer.id, cut_from);
    remove_room_from_job(copy, outer);
  }

  // Built before the edit, because outer and inner refer into the plan and may not outlast it.
  const std::string label = "punch " + inner.name + " out of " + outer.name;
  edit_job_with_undo(editor, label, [&](job::Job& job) { job = std::move(copy); });
  // Set after the edit, so a refused cut leaves the earlier message standing.
  editor.message = dropped_doors_note(dropped);
  return cut_from;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
