/*
 * Moves picked plan groups by a distance, previews such a move while dragging, and lines picked
 * rooms up on an edge of the first one. All three go through move_groups_in_job, which reads
 * positions from the editor's plan, writes the result into a job passed by value and leaves the
 * editor alone. Drawn rooms move by their corners, measured groups by their placement, and
 * furniture follows at the end. Moving and aligning then put the finished job in as one undo step
 * and compare outlines taken before and after for the Less doors note; the preview only recomputes
 * a plan.
 */
#include "plan/edit/moves/picked_moves.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/placement_edits.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/room_outlines.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

PlanPoint moved_point(PlanPoint p, units::Length dx, units::Length dy) {
  return {saturating_add(p.x, dx), saturating_add(p.y, dy)};
}

// A measured room split out of its section is placed by a record of its
// own once it was moved or turned; at rest it goes with its section.
bool placed_by_own_record(const PlanGroup& group) {
  // A record with saved at (0, 0) and no turn counts as at rest, so having a record is not enough.
  // One saved at (96, 0), or at (0, 0) with a quarter turn, does count as placed by it.
  return group.own_placement && (group.own_placement->saved != PlanPoint{0, 0} ||
                                 group.own_placement->turn != job::QuarterTurn::deg0);
}

bool lone_measured_flight(const PlanGroup& group) {
  return group.rooms.size() == 1 && group.rooms[0].stairs && !group.rooms[0].measured_by;
}

// The indices are used unchecked, so pass only groups that expand_picked_groups and
// can_move_picked have accepted.
std::vector<std::string> room_ids_of(std::span<const PlanGroup> groups,
                                     std::span<const std::size_t> picked) {
  std::vector<std::string> ids;
  for (const std::size_t g : picked)
    for (const PlanRoom& room : groups[g].rooms) ids.push_back(room.id);
  return ids;
}

// The Less doors note of the rooms the edit did not move, after "Moved. ".
void moved_note(PlanEditor& editor, const std::vector<RoomOutline>& before,
                std::vector<std::string> moved) {
  // The outlines before must be taken ahead of the edit, as these are read from the plan as it now
  // stands. Without a note the message is left alone.
  const std::vector<RoomOutline> after = walls::room_outline_records(editor.plan);
  if (auto note = less_doors_change_note(before, after, std::move(moved)))
    editor.message = "Moved. " + *note;
}

// The pointer leads into the plan's own room list, so it is good only until the plan changes;
// align_picked is done with it before its edit.
struct PlacedRoom {
  RoomRef ref;
  const PlanRoom* room = nullptr;
};

std::vector<PlacedRoom> rooms_on_plan(const Plan& plan, std::span<const std::string> ids) {
  std::vector<PlacedRoom> found;
  // Ids that are not on the plan are dropped and the rest keep their order, so the first room
  // found need not be the first one picked.
  for (const std::string& id : ids)
    if (const auto ref = snap::room_ref_by_id(plan, id))
      found.push_back({*ref, &plan.groups[ref->group].rooms[ref->room]});
  return found;
}

}  // namespace

// Adds the groups of a merged room's parts to the picked ones, each group once and in the order
// met. Picking group 2, whose merged room has parts in groups 4 and 5, gives 2, 4, 5; picking 2
// and 4 gives 2, 4, 5 as well. The parts are not expanded further.
std::expected<std::vector<std::size_t>, RefusalCode> expand_picked_groups(
    std::span<const PlanGroup> groups, std::span<const std::size_t> picked) {
  std::vector<std::size_t> expanded;
  const auto add = [&](std::size_t g) {
    if (std::ranges::find(expanded, g) == expanded.end()) expanded.push_back(g);
  };
  for (const std::size_t g : picked) {
    if (g >= groups.size()) return std::unexpected(RefusalCode::nothing_to_do);
    add(g);
    for (const PlanRoom& room : groups[g].rooms)
      if (room.merge)
        for (const std::size_t part : room.merge->part_groups) add(part);
  }
  return expanded;
}

// The answer is the first refusal found among the picked groups and the groups of their merged
// parts, so one locked part holds back the whole merge.
RefusalCode can_move_picked(const PlanEditor& editor, std::span<const std::size_t> picked) {
  const auto expanded = expand_picked_groups(editor.plan.groups, picked);
  if (!expanded) return expanded.error();
  for (const std::size_t g : *expanded) {
    if (g >= editor.plan.groups.size()) return RefusalCode::nothing_to_do;
    const PlanGroup& group = editor.plan.groups[g];
    // The anchor is what the rest of the plan is laid out from, so it stays put, unless the group
    // stands by a record of its own that can be changed without moving the others.
    if (group.kind == PlanGroupKind::anchor && !placed_by_own_record(group))
      return RefusalCode::anchors_plan;
    if (std::ranges::any_of(group.rooms, &PlanRoom::locked)) return RefusalCode::locked;
  }
  return RefusalCode::done;
}

std::expected<job::Job, RefusalCode> move_groups_in_job(const PlanEditor& editor, job::Job job,
                                                        std::span<const std::size_t> picked,
                                                        units::Length dx, units::Length dy) {
  // Comes first because it also checks the picked indices, which are used below without a further
  // check.
  if (const RefusalCode refused = can_move_picked(editor, picked); refused != RefusalCode::done)
    return std::unexpected(refused);
  const std::vector<PlanGroup>& groups = editor.plan.groups;
  std::vector<std::string> drawn;
  const auto collect = [&](const std::string& id) {
    // Drops only a repeat that directly follows. A repeat further apart does not add the distance
    // twice, since the corners are read from the editor's plan and not from the job being changed.
    if (drawn.empty() || drawn.back() != id) drawn.push_back(id);
  };
  for (const std::size_t g : picked) {
    if (groups[g].kind == PlanGroupKind::drawn) collect(groups[g].source_id);
    if (groups[g].kind != PlanGroupKind::merged) continue;
    for (const PlanRoom& room : groups[g].rooms)
      if (room.merge)
        for (const std::string& part : room.merge->parts)
          if (job::find_drawn_room(editor.job, part)) collect(part);
  }
  for (const std::string& id : drawn) {
    auto corners = drawn_room_corners(editor, id);
    if (!corners) return std::unexpected(RefusalCode::nothing_to_do);
    for (PlanPoint& p : *corners) p = moved_point(p, dx, dy);
    std::vector<Ring> holes = drawn_room_holes(editor, id);
    for (Ring& hole : holes)
      for (PlanPoint& p : hole) p = moved_point(p, dx, dy);
    auto room = reshaped_drawn_room(editor, job, id, *corners, holes);
    if (!room) return std::unexpected(room.error());
    replace_drawn_room(job, id, std::move(*room));
  }

  const auto expanded = expand_picked_groups(groups, picked);
  if (!expanded) return std::unexpected(expanded.error());
  for (const std::size_t g : *expanded) {
    const PlanGroup& group = groups[g];
    std::optional<job::Placement> placement;
    if (lone_measured_flight(group)) {
      placement = place_one_room_section(editor, job, g, dx, dy, false);
      if (!placement) return std::unexpected(RefusalCode::nothing_to_do);
    } else if (group.kind == PlanGroupKind::drawn || group.kind == PlanGroupKind::merged) {
      // These were moved by their corners above, so a placement as well would be one move too
      // many.
      continue;
    } else {
      // The distance is added to whichever position the group is placed by, and its turn is kept.
      // A record saved at (192, 0) moved by dx 96 becomes (288, 0); without such a record the
      // start point is moved in the same way.
      const PlacementEdit edit =
          placed_by_own_record(group)
              ? place_group_room(
                    job, editor.plan, g, saturating_add(group.own_placement->saved.x, dx),
                    saturating_add(group.own_placement->saved.y, dy), group.own_placement->turn)
              : place_group_start_point(
                    job, editor.plan, g, saturating_add(group.start_point.at.x, dx),
                    saturating_add(group.start_point.at.y, dy),
                    group.kind == PlanGroupKind::placed ? group.turn : job::QuarterTurn::deg0);
      if (!edit) return std::unexpected(edit.error());
      placement = *edit;
    }
    // Stored inside the loop so that the edit for the next group builds on this one instead of
    // overwriting it.
    job.placement = std::move(placement);
  }
  // Has to follow the moves, since furniture is shifted by what its room's outline moved. The
  // expanded groups are used so that the pieces of merged parts come along.
  carry_furniture(editor, job, room_ids_of(groups, *expanded), 0);
  return job;
}

RefusalCode move_picked(PlanEditor& editor, std::span<const std::size_t> picked, units::Length dx,
                        units::Length dy) {
  auto moved = move_groups_in_job(editor, editor.job, picked, dx, dy);
  if (!moved) return moved.error();
  // Names, ids and outlines are all gathered before the edit, while the picked indices still refer
  // to this plan.
  std::vector<std::string> names;
  for (const std::size_t g : picked)
    for (const PlanRoom& room : editor.plan.groups[g].rooms) names.push_back(room.name);
  const auto expanded = expand_picked_groups(editor.plan.groups, picked);
  if (!expanded) return expanded.error();
  std::vector<std::string> moved_ids = room_ids_of(editor.plan.groups, *expanded);
  const std::vector<RoomOutline> before = walls::room_outline_records(editor.plan);
  const bool changed = edit_job_with_undo(editor, "move " + name_list_text(names),
                                          [&](job::Job& job) { job = std::move(*moved); });
  // A move that changes nothing still returns done, but sets no message.
  if (changed) moved_note(editor, before, std::move(moved_ids));
  return RefusalCode::done;
}

std::expected<Plan, RefusalCode> drag_preview_plan(const PlanEditor& editor,
                                                   std::span<const std::size_t> picked,
                                                   units::Length dx, units::Length dy) {
  auto moved = move_groups_in_job(editor, editor.job, picked, dx, dy);
  if (!moved) return std::unexpected(moved.error());
  // Settings are resolved from the moved job and the focused merge is kept, so the preview matches
  // how the editor shows its plan. Nothing is recorded.
  const job::ResolvedSettings settings =
      job::effective_settings(moved->settings, editor.shop_settings);
  return recompute_plan(*moved, editor.solved, editor.focus_merge_id, settings);
}

// Nothing returned means the alignment may go ahead. A merged room passes only when all its parts
// are drawn rooms; one measured part makes it NotDrawn.
std::optional<AlignOutcome> align_precheck(const PlanEditor& editor,
                                           std::span<const std::string> ids) {
  const std::vector<PlacedRoom> rooms = rooms_on_plan(editor.plan, ids);
  for (const PlacedRoom& r : rooms) {
    const PlanGroupKind kind = editor.plan.groups[r.ref.group].kind;
    const bool drawn_here =
        kind == PlanGroupKind::drawn ||
        (kind == PlanGroupKind::merged && r.room->merge &&
         std::ranges::all_of(r.room->merge->parts, [&](const std::string& part) {
           return job::find_drawn_room(editor.job, part).has_value();
         }));
    if (!drawn_here)
      return AlignOutcome{AlignOutcome::Kind::NotDrawn, 0, r.room->name, RefusalCode::done};
  }
  // Starts at the second room: the first is the reference and stays where it is, so it may be
  // locked.
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    const std::size_t group = rooms[i].ref.group;
    const RefusalCode code = can_move_picked(editor, std::span<const std::size_t>(&group, 1));
    if (code != RefusalCode::done)
      return AlignOutcome{AlignOutcome::Kind::Refused, 0, rooms[i].room->name, code};
  }
  return std::nullopt;
}

AlignOutcome align_picked(PlanEditor& editor, std::span<const std::string> ids, AlignEdge edge) {
  if (auto refused = align_precheck(editor, ids)) return std::move(*refused);
  const std::vector<PlacedRoom> rooms = rooms_on_plan(editor.plan, ids);
  if (rooms.empty()) return AlignOutcome{};
  const geom::PlanBox reference = walls::corner_bounds(rooms[0].room->outline);
  job::Job job = editor.job;
  std::vector<std::string> moved_ids;
  std::vector<std::string> aligned;
  // Every offset is measured on the unchanged editor plan while the moves pile up in the job. For
  // the left edge, a reference at 100 and a room at 340 give 100 - 340 = -240. The reference
  // itself gets zero and is skipped, like any room already in line.
  for (const PlacedRoom& r : rooms) {
    const geom::PlanBox box = walls::corner_bounds(r.room->outline);
    PlanPoint offset{0, 0};
    switch (edge) {
      case AlignEdge::left:
        offset.x = saturating_sub(reference.min_x, box.min_x);
        break;
      case AlignEdge::right:
        offset.x = saturating_sub(reference.max_x, box.max_x);
        break;
      case AlignEdge::top:
        offset.y = saturating_sub(reference.min_y, box.min_y);
        break;
      case AlignEdge::bottom:
        offset.y = saturating_sub(reference.max_y, box.max_y);
        break;
    }
    if (offset == PlanPoint{0, 0}) continue;
    const std::size_t group = r.ref.group;
    const std::span<const std::size_t> one(&group, 1);
    auto moved = move_groups_in_job(editor, std::move(job), one, offset.x, offset.y);
    // Leaving here drops the moves made so far along with the local job, so the rooms are aligned
    // together or not at all.
    if (!moved) return AlignOutcome{AlignOutcome::Kind::Refused, 0, r.room->name, moved.error()};
    job = std::move(*moved);
    // Holds a value without a check, because the move just made expanded the same group
    // successfully.
    const auto expanded = expand_picked_groups(editor.plan.groups, one);
    for (const std::string& id : room_ids_of(editor.plan.groups, *expanded))
      moved_ids.push_back(id);
    aligned.push_back(r.room->id);
  }
  // Everything was in line already, so no undo step is recorded.
  if (aligned.empty()) return AlignOutcome{};
  std::vector<std::string> names;
  for (const std::string& id : aligned) names.push_back(room_name_for_id(editor, id));
  const std::vector<RoomOutline> before = walls::room_outline_records(editor.plan);
  const bool changed =
      edit_job_with_undo(editor, "align " + name_list_text(names),
                         [&](job::Job& changed_job) { changed_job = std::move(job); });
  if (changed) moved_note(editor, before, std::move(moved_ids));
  return AlignOutcome{AlignOutcome::Kind::Moved, aligned.size(), {}, RefusalCode::done};
}

}  // namespace moves
}  // namespace plyfold::plan::edit
