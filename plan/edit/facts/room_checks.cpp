/*
 * Answers questions about one room or furniture piece by reading the editor's job and plan and
 * writing to neither. The job holds the stored records and the plan holds the placed groups, so a
 * room can be present in one and absent from the other. Corners and holes come from the drawn
 * record and are then moved onto the plan, while the refusal checks consult both sides and return
 * the first reason that applies.
 */
#include "plan/edit/facts/room_checks.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/transforms.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

const job::DrawnRoom* drawn_room(const PlanEditor& editor, std::string_view id) {
  const auto at = job::find_drawn_room(editor.job, id);
  return at ? &(*editor.job.drawn)[*at] : nullptr;
}

bool is_merge_part(const job::Job& job, std::string_view id) {
  if (!job.merges) return false;
  return std::any_of(job.merges->begin(), job.merges->end(), [&](const job::Merge& m) {
    return std::find(m.parts.begin(), m.parts.end(), id) != m.parts.end();
  });
}

}  // namespace

std::optional<RoomRef> group_index_by_id(const PlanEditor& editor, std::string_view id) {
  const std::vector<PlanGroup>& groups = editor.plan.groups;
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].kind == PlanGroupKind::drawn && groups[g].source_id == id) return RoomRef{g, 0};
  return std::nullopt;
}

std::optional<Ring> drawn_room_corners(const PlanEditor& editor, std::string_view id) {
  const job::DrawnRoom* room = drawn_room(editor, id);
  if (!room) return std::nullopt;
  auto corners = job::drawn_corner_points(*room);
  if (!corners) return std::nullopt;
  // The transform works on a list of rings, so the single outline goes in as a list of one and is
  // taken back out as its front.
  const std::vector<Ring> rings{std::move(*corners)};
  return std::move(drawn_points_to_plan(rings, editor.plan.centre).front());
}

std::vector<Ring> drawn_room_holes(const PlanEditor& editor, std::string_view id) {
  const job::DrawnRoom* room = drawn_room(editor, id);
  if (!room) return {};
  const auto holes = job::drawn_hole_points(*room);
  if (!holes) return {};
  return drawn_points_to_plan(*holes, editor.plan.centre);
}

RefusalCode lock_refusal(const PlanEditor& editor, std::string_view id) {
  const PlanRoom* room = plan_room_by_id(editor.plan, id);
  const bool locked = room ? room->locked : job::is_locked(editor.job, id);
  return locked ? RefusalCode::locked : RefusalCode::done;
}

RefusalCode corner_edit_refusal(const PlanEditor& editor, std::string_view id) {
  const job::Job& job = editor.job;
  // The order of the tests picks the code when several apply: drawn stairs that are also part of a
  // merge give stairs, and a locked part gives part_of_merge.
  if (job::find_merge(job, id)) return RefusalCode::merged_room;
  if (const job::DrawnRoom* room = drawn_room(editor, id)) {
    if (room->flight) return RefusalCode::stairs;
    if (is_merge_part(job, id)) return RefusalCode::part_of_merge;
    if (job::is_locked(job, id)) return RefusalCode::locked;
    return plan_room_by_id(editor.plan, id) ? RefusalCode::done : RefusalCode::nothing_to_do;
  }
  if (job::find_measured_room(job, id)) return RefusalCode::measured_room;
  return RefusalCode::nothing_to_do;
}

std::optional<PlanFurnitureAt> find_plan_furniture(const Plan& plan, const FurnitureRef& ref) {
  // References hold no plan position, so the plan is walked; a match on the third piece of group
  // 0's second room comes back as {{0, 1}, 2}.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const std::vector<PlanFurniture>& pieces = rooms[r].furniture;
      for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].ref == ref) return PlanFurnitureAt{{g, r}, i};
    }
  }
  return std::nullopt;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
