/*
 * Finds a room's nailed install by passing it through ordered refusals, each returning at once, so
 * a room with several reasons against it reports the earliest.
 */
#include "plan/snap/joist_status.hpp"

#include <optional>

#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::snap {

std::expected<job::Install, RefusalCode> room_joist_status(const PlanEditor& editor,
                                                           std::string_view room_id) {
  const std::optional<RoomRef> ref = room_ref_by_id(editor.plan, room_id);
  if (!ref || editor.plan.groups[ref->group].rooms[ref->room].stairs) {
    return std::unexpected(RefusalCode::nothing_to_do);
  }
  if (job::merge_of_part(editor.job, room_id) != nullptr) {
    return std::unexpected(RefusalCode::part_of_merge);
  }
  if (!editor.job.layout) return std::unexpected(RefusalCode::not_nailed);
  const std::optional<job::Install> install = job::room_nailed_install(*editor.job.layout, room_id);
  // An empty install means the layout holds no nailed floor for this room, which gets the same
  // code as having no layout.
  if (!install) return std::unexpected(RefusalCode::not_nailed);
  return *install;
}

}  // namespace plyfold::plan::snap
