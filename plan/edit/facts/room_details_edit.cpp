/*
 * Looks the room up on the plan, turns away those it can't edit, and runs the caller's function on
 * a copy of the details. Only the finished copy reaches the undoable edit, so the caller's
 * function never has the job's own record in hand.
 */
#include "plan/edit/facts/room_details_edit.hpp"

#include <optional>
#include <string>

#include "job/checks/lookup.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

std::expected<bool, RefusalCode> edit_room_details_change(PlanEditor& editor,
                                                          std::string_view room_id,
                                                          const RoomDetailsChange& change) {
  const std::optional<RoomRef> at = snap::room_ref_by_id(editor.plan, room_id);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& room = editor.plan.groups[at->group].rooms[at->room];
  if (room.stairs) return std::unexpected(RefusalCode::nothing_to_do);
  // The merged room itself passes even if its id is also found among a merge's parts.
  if (!room.merge && job::merge_of_part(editor.job, room_id)) {
    return std::unexpected(RefusalCode::part_of_merge);
  }
  job::RoomDetails details = room_details_of(editor.job, room_id);
  // An empty function is allowed; the details are then only tidied.
  if (change) change(details);
  std::optional<job::RoomDetails> tidied = job::tidy_details(std::move(details));
  const std::string label = "details on " + room_name_for_id(editor, room_id);
  return edit_job_with_undo(editor, label,
                            [&](job::Job& job) { set_room_details(job, room_id, tidied); });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
