/*
 * Compares the rooms' outline records from before an action with those of the plan now, and adds
 * any resulting note to the editor's message.
 */
#include "plan/walls/note_frame.hpp"

#include <string>

#include "plan/walls/room_outlines.hpp"

namespace plyfold::plan::walls {

void add_less_doors_note(PlanEditor& editor, std::string_view done_text,
                         const std::vector<RoomOutline>& before,
                         const std::optional<std::string>& message_before) {
  const std::vector<RoomOutline> after = room_outline_records(editor.plan);
  const auto note = less_doors_change_note(before, after, std::nullopt);
  if (!note) return;
  // An action that leaves the same text as before counts as silent, so done_text leads.
  const bool own = editor.message && editor.message != message_before;
  const std::string head = own ? *editor.message : std::string(done_text);
  editor.message = head + " " + *note;
}

}  // namespace plyfold::plan::walls
