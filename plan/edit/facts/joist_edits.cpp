/*
 * Changes a room's joist direction or plank lay through one shared helper. It asks for the joist
 * status first, which supplies any refusal, then alters a copy of the room's details, tidies it
 * and stores it as a single undo step.
 */
#include "plan/edit/facts/joist_edits.hpp"

#include <string>

#include "plan/model/room_details.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/joist_status.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

template <typename Change>
std::expected<bool, RefusalCode> details_edit(PlanEditor& editor, std::string_view room,
                                              std::string_view label_head, Change&& change) {
  if (const auto asked = snap::room_joist_status(editor, room); !asked)
    return std::unexpected(asked.error());
  job::RoomDetails details = room_details_of(editor.job, room);
  change(details);
  // Tidying can answer with no details at all, and that absence is what gets stored for the room.
  const std::optional<job::RoomDetails> tidied = job::tidy_details(std::move(details));
  return edit_job_with_undo(editor, std::string(label_head) + room_name_for_id(editor, room),
                            [&](job::Job& job) { set_room_details(job, room, tidied); });
}

}  // namespace

// Passing no value takes the joist direction off. An answer of false means that nothing was
// recorded, which is not a refusal.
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
      details.planks.reset();
    }
  });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
