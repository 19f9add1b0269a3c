/*
 * Reduces every plan room to a flat record and adds the note about changed less-doors figures to
 * the editor's message. The caller supplies the records from before its edit; the second set is
 * read here from the editor's plan, so the edit must have refreshed that plan first.
 */
#include "plan/note_frame.hpp"

#include <string>

#include "units/length.hpp"

namespace plyfold::plan {

namespace {

// Enough of a door to tell that it moved, changed width or was added.
std::string door_summary(const PlanDoor& door) {
  std::string text = units::length_text(door.wall_start.x) + "," +
                     units::length_text(door.wall_start.y) + " " +
                     units::length_text(door.wall_end.x) + "," +
                     units::length_text(door.wall_end.y) + " w" + units::length_text(door.width);
  // A door with no placed offset gets no "at" part, so gaining or losing one changes the text even
  // when the wall points and width stay the same.
  if (door.placed_offset) text += " at " + units::length_text(*door.placed_offset);
  return text;
}

}  // namespace

std::vector<RoomOutline> room_outline_records(const Plan& plan) {
  std::vector<RoomOutline> records;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      RoomOutline record;
      record.id = room.id;
      record.name = room.name;
      record.less_doors_text = room.wall_base_text;
      record.less_doors = room.wall_base;
      record.corners = room.outline;
      record.holes = room.holes;
      record.further = room.closet_outlines;
      for (const PlanDoor& door : room.doors) record.door_summaries.push_back(door_summary(door));
      records.push_back(std::move(record));
    }
  }
  return records;
}

void add_less_doors_note(PlanEditor& editor, std::string_view done_text,
                         const std::vector<RoomOutline>& before,
                         const std::optional<std::string>& message_before) {
  const std::vector<RoomOutline> after = room_outline_records(editor.plan);
  const auto note = less_doors_change_note(before, after, std::nullopt);
  if (!note) return;
  // A message equal to the one held before the edit counts as left over, and done_text heads the
  // note instead; a different one is kept in front of it.
  const bool own = editor.message && editor.message != message_before;
  const std::string head = own ? *editor.message : std::string(done_text);
  editor.message = head + " " + *note;
}

}  // namespace plyfold::plan
