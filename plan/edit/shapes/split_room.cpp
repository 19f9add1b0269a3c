/*
 * Cuts a room's floor along a line into two new drawn rooms, and takes a merge apart into its
 * parts. Both edit a clone of the job and move it into place in one undo step at the end, so a
 * refusal on the way leaves the editor's job untouched. In both, details and furniture are taken
 * from the old room before its records go, then handed to the rooms that replace it. The plan
 * supplies the outlines and the furniture, the job the stored records.
 */
#include "plan/edit/shapes/split_room.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "geom/split.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/merge/preview_lists.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/note_frame.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

RefusalCode split_refusal(geom::SplitFailure failure) {
  switch (failure) {
    case geom::SplitFailure::NoLine:
    case geom::SplitFailure::NothingToSplit:
      return RefusalCode::no_overlap;
    case geom::SplitFailure::TouchesHole:
      return RefusalCode::split_crosses_hole;
    case geom::SplitFailure::NotWallToWall:
      return RefusalCode::split_not_across;
    case geom::SplitFailure::SidesStayJoined:
      return RefusalCode::more_than_one_piece;
  }
  // Reached only by a value outside the cases above.
  return RefusalCode::more_than_one_piece;
}

// The piece whose box starts higher on the plan comes first, then the one
// further left; on a tie the order the cut gave.
bool comes_first(const geom::Shape& a, const geom::Shape& b) {
  // A smaller y is higher on the plan. If a starts at y 300 and b at y 100 the answer is false,
  // and the caller swaps them so that the upper piece becomes "A". A piece without bounds leaves
  // the order as it was.
  const std::optional<geom::PlanBox> x = geom::shapes_bounds(std::span(&a, 1));
  const std::optional<geom::PlanBox> y = geom::shapes_bounds(std::span(&b, 1));
  if (!x || !y) return true;
  if (x->min_y != y->min_y) return x->min_y < y->min_y;
  return x->min_x <= y->min_x;
}

// A side the cut leaves in two pieces that meet at one point can come
// back as one ring running through that point twice, once at a corner and
// once along an edge: still two pieces, not one room.
bool touches_itself(const geom::Shape& piece) {
  if (ring_self_crosses(piece.outline)) return true;
  return std::ranges::any_of(piece.holes, [](const Ring& hole) { return ring_self_crosses(hole); });
}

// The counts are unsigned, so a plain subtraction would wrap to a huge number if kept were the
// larger.
std::size_t shortfall(std::size_t given, std::size_t kept) {
  return given > kept ? given - kept : 0;
}

// Only what the second piece of a split keeps of its room: what lies under
// the floor and round its walls.
std::optional<job::RoomDetails> under_and_around(const std::optional<job::RoomDetails>& details) {
  if (!details) return std::nullopt;
  job::RoomDetails out;
  out.subfloor = details->subfloor;
  out.wall_base = details->wall_base;
  out.joists = details->joists;
  out.planks = details->planks;
  // With none of the four set, the answer is no details at all, not an empty record.
  if (!out.subfloor && !out.wall_base && !out.joists && !out.planks) return std::nullopt;
  return out;
}

// Unmerge gives this to the parts that do not carry the merge's name; unlike under_and_around it
// leaves out the subfloor and the wall base.
std::optional<job::RoomDetails> joists_and_planks(const std::optional<job::RoomDetails>& details) {
  if (!details || (!details->joists && !details->planks)) return std::nullopt;
  job::RoomDetails out;
  out.joists = details->joists;
  out.planks = details->planks;
  return out;
}

// A part's name as the job holds it: a drawn part's own, a measured part's
// shown name.
std::optional<std::string> part_name(const job::Job& job, std::string_view id) {
  if (const auto at = job::find_drawn_room(job, id)) return (*job.drawn)[*at].name;
  if (const auto at = job::find_measured_room(job, id))
    return measured_room_name(job.sections[at->section].rooms[at->room]);
  // An empty result never equals a merge's name, so a part found in neither list cannot become the
  // namesake in unmerge.
  return std::nullopt;
}

}  // namespace

std::expected<SplitIds, RefusalCode> split_room_step(PlanEditor& editor, std::string_view room_id,
                                                     geom::PlanPoint p, geom::PlanPoint q) {
  const Plan& plan = editor.plan;
  const PlanGroup* group = nullptr;
  const PlanRoom* found = merge::first_plan_room(plan, room_id, &group);
  if (!found) return std::unexpected(RefusalCode::nothing_to_do);
  // This refers into the editor's plan, as does plan above, so everything needed from them is read
  // before the edit at the end.
  const PlanRoom& room = *found;
  if (room.locked) return std::unexpected(RefusalCode::locked);
  if (room.stairs) return std::unexpected(RefusalCode::stairs);
  // A merged room may itself be split; a room that is only a part of a merge may not.
  if (!room.merge && job::merge_of_part(editor.job, room.id))
    return std::unexpected(RefusalCode::part_of_merge);
  if (group->kind == PlanGroupKind::unplaced) return std::unexpected(RefusalCode::not_placed_yet);

  const auto sides = geom::split_shapes_on_line(room_floor_shapes(room), p, q);
  if (!sides) return std::unexpected(split_refusal(sides.error()));
  // The line has to leave floor on both sides, even where the cutter reports no failure.
  if (sides->positive.empty() || sides->other.empty())
    return std::unexpected(RefusalCode::no_overlap);
  // Each new room is stored with one outline, so a side that falls into several pieces, or meets
  // itself at a point, is refused.
  std::optional<geom::Shape> a = single_outline(sides->positive);
  std::optional<geom::Shape> b = single_outline(sides->other);
  if (!a || !b || touches_itself(*a) || touches_itself(*b))
    return std::unexpected(RefusalCode::more_than_one_piece);
  // This settles which piece is "A", and so which one gets first call on doors and windows, the
  // full details and the fallback for furniture. It has to come before the first room is made.
  if (!comes_first(*a, *b)) std::swap(a, b);

  job::Job copy = job::clone_job(editor.job);
  const std::string name = solved_room_name(copy, room);
  const std::string measured_by = room_measured_by(room);
  std::vector<DoorOnOutline> doors;
  std::size_t dropped = 0;
  for (const PlanDoor& door : room.doors) {
    // A door that cannot be expressed on an outline goes to neither room and is counted as dropped
    // at once.
    if (auto held = door_on_outline_from_plan(door))
      doors.push_back(std::move(*held));
    else
      ++dropped;
  }
  const std::vector<DoorOnOutline> windows = drawn_doors_from_openings(room);

  auto first =
      drawn_room_from_outline(copy, plan, name + " A", measured_by, *a, doors, windows, {});
  if (!first) return std::unexpected(first.error());
  // Only doors the first room did not keep are offered to the second, so a door that fits both
  // goes to "A" and is not doubled.
  std::vector<DoorOnOutline> rest;
  for (std::size_t i = 0; i < doors.size(); ++i) {
    if (std::ranges::find(first->kept_doors, i) == first->kept_doors.end())
      rest.push_back(doors[i]);
  }
  auto second = drawn_room_from_outline(copy, plan, name + " B", measured_by, *b, rest, windows,
                                        first->kept_windows);
  if (!second) return std::unexpected(second.error());
  // Adds the doors that neither room took. With five doors, one not expressible, four are offered;
  // if the first keeps two and the second one of the other two, dropped goes from 1 to 2.
  dropped = base::saturating_add_u(dropped, shortfall(rest.size(), second->kept_doors.size()));

  const std::optional<job::RoomDetails> details = take_room_details(copy, room.id);
  add_room_details(copy, first->id, details);
  add_room_details(copy, second->id, under_and_around(details));

  const std::vector<std::string> old_ids{room.id};
  // The pieces are read from the editor's plan, which still shows them in the old room. They leave
  // the copy before being handed out under the new ids, so no piece is held by both old and new
  // rooms.
  const std::vector<PlanPiece> pieces = lift_plan_pieces(plan, old_ids);
  drop_room_furniture(copy, old_ids);
  const RoomFrame frame = drawn_frame(plan.centre);
  // The outlines are paired with the ids after the swap above, so a belongs to first and b to
  // second.
  const std::vector<PieceRoom> targets{PieceRoom{first->id, a->outline, frame},
                                       PieceRoom{second->id, b->outline, frame}};
  hand_pieces_to_parts(copy, pieces, targets, FallbackRoom{first->id, frame});

  carry_layout_choices(copy, room.id, first->id);
  carry_layout_choices(copy, room.id, second->id);
  // This comes last because the layout choices are carried over by the old room's id, which must
  // still have its records at that point.
  remove_room_from_job(copy, room);

  // The whole job is replaced by the copy, which is spent afterwards; only the two new ids are
  // read from here on.
  edit_job_with_undo(editor, "split " + room.name, [&](job::Job& job) { job = std::move(copy); });
  editor.message = dropped_doors_note(dropped);
  return SplitIds{first->id, second->id};
}

std::expected<SplitIds, RefusalCode> split_room(PlanEditor& editor, std::string_view room_id,
                                                geom::PlanPoint p, geom::PlanPoint q) {
  return walls::note_frame(editor, "Split.",
                           [&] { return split_room_step(editor, room_id, p, q); });
}

RefusalCode unmerge(PlanEditor& editor, std::string_view merged_id) {
  const std::optional<std::size_t> at = job::find_merge(editor.job, merged_id);
  if (!at) return RefusalCode::nothing_to_do;
  const job::Merge merge = (*editor.job.merges)[*at];
  // Named from the merge itself: while its parts are edited the plan shows
  // the parts, and the merged room is not there to give its name.
  const std::string label =
      "unmerge " + (merge.name.empty() ? room_name_for_id(editor, merged_id) : merge.name);

  job::Job copy = job::clone_job(editor.job);
  // The first part that bears the merge's name gets the full details back and is the fallback for
  // furniture. If "Kitchen" was merged from "Hall" and "Kitchen", the part "Kitchen" gets
  // everything and "Hall" only joists and planks. Without such a part, each part gets just joists
  // and planks.
  std::optional<std::string> namesake;
  for (const std::string& part : merge.parts) {
    if (part_name(copy, part) == merge.name) {
      namesake = part;
      break;
    }
  }
  // Details and furniture are taken out by the merge's id, so both steps come before forget_room.
  const std::optional<job::RoomDetails> details = take_room_details(copy, merged_id);
  const std::vector<std::string> ids{std::string(merged_id)};
  const std::vector<PlanPiece> pieces = lift_plan_pieces(editor.plan, ids);
  drop_room_furniture(copy, ids);
  forget_room(copy, merged_id);
  if (namesake) add_room_details(copy, *namesake, details);
  if (const std::optional<job::RoomDetails> under = joists_and_planks(details)) {
    for (const std::string& part : merge.parts) {
      // An empty namesake differs from every part, so then no part is skipped.
      if (part != namesake) add_room_details(copy, part, under);
    }
  }
  if (!pieces.empty() && !merge.parts.empty()) {
    // The editor's plan still shows the merged room, so the parts' outlines come from a plan
    // computed from the copy, after the merge has been forgotten. The work is done only when there
    // is furniture to place.
    const Plan parts_plan =
        recompute_plan(copy, editor.solved, std::nullopt, editor_settings_in_force(editor));
    std::vector<PieceRoom> targets;
    for (const std::string& part : merge.parts) {
      const PlanGroup* group = nullptr;
      // A part that does not appear on this plan gets no target.
      if (const PlanRoom* room = merge::first_plan_room(parts_plan, part, &group)) {
        targets.push_back(
            PieceRoom{part, room->outline, furniture_frame(copy, *group, part, parts_plan.centre)});
      }
    }
    // The parts are known not to be empty here, so taking the front one is valid.
    const std::string& fallback_id = namesake ? *namesake : merge.parts.front();
    const auto fallback = std::ranges::find(targets, fallback_id, &PieceRoom::id);
    // The fallback part may itself have no target; its frame is then the drawn one about the
    // plan's centre.
    const RoomFrame fallback_frame =
        fallback != targets.end() ? fallback->frame : drawn_frame(parts_plan.centre);
    hand_pieces_to_parts(copy, pieces, targets, FallbackRoom{fallback_id, fallback_frame});
  }
  edit_job_with_undo(editor, label, [&](job::Job& job) { job = std::move(copy); });
  return RefusalCode::done;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
