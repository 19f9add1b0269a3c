/*
 * Turns one group of the plan by building a changed copy of the job and swapping it in as one undo
 * step. turn_plan_group checks the pick, turned_job chooses how a group of that kind is written,
 * and the helpers write each drawn or measured part into the copy. The plan is read throughout as
 * it stood before the turn while the copy gathers the results, so a refusal halfway through a
 * merged room leaves the open job alone.
 */
#include "plan/edit/moves/turning.hpp"

#include <algorithm>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/placement_edits.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/place_group.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

// c + R(p - c), R(dx, dy) = (-dy, dx): a quarter clockwise on the plan.
PlanPoint turned_about(PlanPoint p, PlanPoint c) {
  // With c at (10, 10), the point (14, 10) lies 4 to the right and lands on (10, 14). Sums that
  // would overflow stop at the limit instead of wrapping round.
  return PlanPoint{saturating_sub(c.x, saturating_sub(p.y, c.y)),
                   saturating_add(c.y, saturating_sub(p.x, c.x))};
}

// One drawn room of the copy turned about c, with its start entries' box
// corners; a room that is missing or whose texts do not read gives 1.
RefusalCode turn_drawn_room(const PlanEditor& editor, job::Job& copy, std::string_view id,
                            PlanPoint c) {
  const std::optional<std::size_t> at = job::find_drawn_room(copy, id);
  if (!at) return RefusalCode::nothing_to_do;
  const job::DrawnRoom& stored = (*copy.drawn)[*at];
  const std::optional<std::vector<PlanPoint>> corners = job::drawn_corner_points(stored);
  if (!corners) return RefusalCode::nothing_to_do;
  // Holes that do not read would otherwise be lost without a word.
  if (stored.holes && !job::drawn_hole_points(stored)) return RefusalCode::nothing_to_do;
  // The stored corners are taken to plan coordinates first, because c is a plan point and the turn
  // has to go round it.
  const std::vector<Ring> outline_on_plan =
      drawn_points_to_plan(std::span<const Ring>(&*corners, 1), editor.plan.centre);
  const std::vector<Ring> holes_on_plan = drawn_holes_on_plan(copy, editor.plan, id);
  const std::vector<Ring> outline = quarter_turn_point_lists(outline_on_plan, c);
  const std::vector<Ring> holes = quarter_turn_point_lists(holes_on_plan, c);
  std::expected<job::DrawnRoom, RefusalCode> room =
      reshaped_drawn_room(editor, copy, id, outline.front(), std::optional(holes));
  if (!room) return room.error();
  replace_drawn_room(copy, id, std::move(*room));
  // The start entries name a corner of the room's box, and a quarter turn brings that corner to
  // another place of the box, so they must turn together with the outline.
  turn_start_box_corner(copy, id);
  return RefusalCode::done;
}

// A measured part of a merged room moved round c: a section by its start
// point, a room placed by itself by its saved offset.
RefusalCode turn_measured_part(const PlanEditor& editor, job::Job& copy, std::size_t index,
                               PlanPoint c) {
  const Plan& plan = editor.plan;
  if (index >= plan.groups.size()) return RefusalCode::nothing_to_do;
  const PlanGroup& part = plan.groups[index];
  PlacementEdit placement;
  if (part.own_placement) {
    const GroupPlacement& own = *part.own_placement;
    // The saved offset counts from the placement's own centre, so it is made a plan point, turned
    // about c, and made an offset again. With that centre and c both at (100, 0) and an offset of
    // (20, 0), the point (120, 0) goes to (100, 20) and the new offset is (0, 20).
    const PlanPoint q{saturating_add(own.centre.x, own.saved.x),
                      saturating_add(own.centre.y, own.saved.y)};
    const PlanPoint moved = turned_about(q, c);
    placement = place_group_room(copy, plan, index, saturating_sub(moved.x, own.centre.x),
                                 saturating_sub(moved.y, own.centre.y),
                                 job::quarter_turn_added(own.turn, 1));
  } else {
    const PlanPoint origin = turned_about(part.start_point.at, c);
    // A placed section adds the quarter to the turn it has; a section of another kind gets 90
    // degrees outright, whatever its own turn says.
    const job::QuarterTurn turn = part.kind == PlanGroupKind::placed
                                      ? job::quarter_turn_added(part.turn, 1)
                                      : job::QuarterTurn::deg90;
    placement = place_group_start_point(copy, plan, index, origin.x, origin.y, turn);
  }
  if (!placement) return placement.error();
  // Stored back before the next part is handled, since the placement writers are given the copy
  // and a later part's entry has to build on the earlier ones.
  copy.placement = std::move(*placement);
  return RefusalCode::done;
}

bool is_measured_flight(const PlanRoom& room) { return room.stairs && !room.measured_by; }

// The changed copy of the job, or the refusal.
std::expected<job::Job, RefusalCode> turned_job(const PlanEditor& editor, std::size_t index) {
  // The index is used unchecked here, so can_move_picked has to look at it first, as
  // turn_plan_group makes sure.
  const PlanGroup& group = editor.plan.groups[index];
  job::Job copy = job::clone_job(editor.job);

  if (group.rooms.size() == 1 && is_measured_flight(group.rooms.front())) {
    std::optional<job::Placement> placement =
        place_one_room_section(editor, copy, index, 0, 0, true);
    if (!placement) return std::unexpected(RefusalCode::nothing_to_do);
    copy.placement = std::move(*placement);
    return copy;
  }

  const bool drawn = group.kind == PlanGroupKind::drawn;
  const bool merged = group.kind == PlanGroupKind::merged && !group.rooms.empty() &&
                      group.rooms.front().merge.has_value();
  if (drawn || merged) {
    const std::optional<geom::PlanBox> box = group_box(group);
    if (!box) return std::unexpected(RefusalCode::nothing_to_do);
    // One centre serves the whole merged room: turned about their own middles, its parts would
    // come apart.
    const PlanPoint c = box_middle(*box);
    if (drawn) {
      const std::string& id = group.rooms.empty() ? group.source_id : group.rooms.front().id;
      if (!copy.drawn || copy.drawn->empty()) return std::unexpected(RefusalCode::nothing_to_do);
      if (const RefusalCode code = turn_drawn_room(editor, copy, id, c); code != RefusalCode::done)
        return std::unexpected(code);
    } else {
      const MergeComposition& composition = *group.rooms.front().merge;
      for (const std::string& part : composition.parts) {
        // A part not found among the drawn rooms is passed over, not refused; measured parts are
        // turned by the next loop, through their groups.
        if (!job::find_drawn_room(copy, part)) continue;
        if (const RefusalCode code = turn_drawn_room(editor, copy, part, c);
            code != RefusalCode::done)
          return std::unexpected(code);
      }
      for (const std::size_t part : composition.part_groups) {
        if (const RefusalCode code = turn_measured_part(editor, copy, part, c);
            code != RefusalCode::done)
          return std::unexpected(code);
      }
    }
  } else {
    PlacementEdit placement = turn_group_quarter(copy, editor.plan, index);
    if (!placement) return std::unexpected(placement.error());
    copy.placement = std::move(*placement);
  }

  std::vector<std::string> ids;
  for (const PlanRoom& room : group.rooms) ids.push_back(room.id);
  carry_furniture(editor, copy, ids, 1);
  return copy;
}

}  // namespace

RefusalCode turn_plan_group(PlanEditor& editor, std::size_t group) {
  const std::size_t picked[] = {group};
  if (const RefusalCode code = can_move_picked(editor, picked); code != RefusalCode::done)
    return code;
  std::expected<job::Job, RefusalCode> turned = turned_job(editor, group);
  if (!turned) return turned.error();
  // The nullopt brings no label of its own, so the step takes the pending one, such as
  // turn_with_label lends.
  edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) { job = std::move(*turned); });
  return RefusalCode::done;
}

RefusalCode turn_with_label(PlanEditor& editor, std::string_view label, std::size_t group) {
  return with_undo_label(editor, label, [&] { return turn_plan_group(editor, group); });
}

}  // namespace moves
}  // namespace plyfold::plan::edit
