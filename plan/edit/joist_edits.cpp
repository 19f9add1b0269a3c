/*
 * Changes a room's joist and plank details as undoable edits. Both setters go through
 * details_edit, which asks joist_refusal first, applies the change to a copy of the room's
 * details, tidies that copy and only then writes it to the job inside edit_job_with_undo. A
 * refused room leaves the job as it was.
 */
#include "plan/edit/joist_edits.hpp"

#include <string>

#include "job/lookup.hpp"
#include "job/room_product.hpp"
#include "plan/room_details.hpp"
#include "plan/snap_set.hpp"
#include "plan/undo.hpp"

namespace plyfold::plan::edit {

namespace {

// stand-in until room_joist_status sits below the editor (the plan's
// drawing answers the same question for the joists it paints, a layer up).
RefusalCode joist_refusal(const PlanEditor& editor, std::string_view room) {
  // The order decides which code the caller sees when several apply, and done stands for no
  // refusal. The lookup comes first because the group and room indices are read from it.
  const auto ref = room_ref_by_id(editor.plan, room);
  if (!ref || editor.plan.groups[ref->group].rooms[ref->room].stairs)
    return RefusalCode::nothing_to_do;
  if (job::merge_of_part(editor.job, room) != nullptr) return RefusalCode::part_of_merge;
  if (!editor.job.layout || !job::room_nailed_install(*editor.job.layout, room))
    return RefusalCode::not_nailed;
  return RefusalCode::done;
}

template <typename Change>
std::expected<bool, RefusalCode> details_edit(PlanEditor& editor, std::string_view room,
                                              std::string_view label_head, Change&& change) {
  if (const RefusalCode refused = joist_refusal(editor, room); refused != RefusalCode::done)
    return std::unexpected(refused);
  job::RoomDetails details = room_details_of(editor.job, room);
  change(details);
  const std::optional<job::RoomDetails> tidied = job::tidy_details(std::move(details));
  return edit_job_with_undo(editor, std::string(label_head) + room_name_for_id(editor, room),
                            [&](job::Job& job) { set_room_details(job, room, tidied); });
}

}  // namespace

std::expected<bool, RefusalCode> set_joists(PlanEditor& editor, std::string_view room,
                                            std::optional<job::Joists> joists) {
  return details_edit(editor, room, "joists in ",
                      [&](job::RoomDetails& details) { details.joists = joists; });
}

std::expected<bool, RefusalCode> set_planks(PlanEditor& editor, std::string_view room, bool along) {
  return details_edit(editor, room, "planks in ", [&](job::RoomDetails& details) {
    if (along) {
      details.planks = job::Planks::along;
    } else {
      // Planks that do not run along are recorded by an absent field, not by a second value.
      details.planks.reset();
    }
  });
}

}  // namespace plyfold::plan::edit
