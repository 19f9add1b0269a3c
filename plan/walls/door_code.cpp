/*
 * Edits a door's code or carpet edge by trying the change on a copy of the job and storing the
 * copy only once its measure sheet solves. Drawn doors take another path, through the drawn-door
 * check, which is handed the change as a callback. The carpet edge is picked by id from the
 * caller's choices, and the last solve supplies the wall's axis and the room's start point for a
 * new mark. A refusal returns before the undo step, so the editor's job stays as it was.
 */
#include "plan/walls/door_code.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "job/checks/lookup.hpp"
#include "job/ref.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/edit_support.hpp"

namespace plyfold::plan::walls {

namespace {

// Origins and marks share one set of ids within a section, so both lists are searched.
bool id_taken(const job::Section& section, std::string_view id) {
  return std::any_of(section.origins.begin(), section.origins.end(),
                     [&](const job::Origin& o) { return o.id == id; }) ||
         std::any_of(section.marks.begin(), section.marks.end(),
                     [&](const job::Mark& m) { return m.id == id; });
}

// x for a wall along y (its two corners share x), else y; y when one
// corner is out of range, x when both are.
job::Axis wall_mark_axis(const solve::SolvedRoom& record, const job::WallPair& wall) {
  // The wall's corner numbers come from the job and the outline from the solver, so each is
  // checked against the outline's size before it is used as an index.
  const std::size_t n = record.outline.size();
  const bool from_in = wall.from < n;
  const bool to_in = wall.to < n;
  if (from_in && to_in)
    return record.outline[wall.from].x == record.outline[wall.to].x ? job::Axis::x : job::Axis::y;
  return !from_in && !to_in ? job::Axis::x : job::Axis::y;
}

}  // namespace

std::expected<bool, RefusalCode> set_door_code(PlanEditor& editor, const DoorReference& door,
                                               std::optional<std::string> code) {
  const PendingLabelScope label(editor, "door code on " + room_name_for_id(editor, door.room));
  if (door.drawn) {
    // An answer of done does not tell whether anything was recorded, so the change count before
    // the call is compared with the count after it.
    const std::uint64_t count = editor.change_count;
    const RefusalCode answer = drawn_door_change_check(
        editor, door.room, door.door, [&](std::vector<job::DrawnDoor>& doors, auto) {
          // Copied, not moved, so the callback writes the same code however often it is run.
          doors[door.door].to = code;
          return RefusalCode::done;
        });
    if (answer != RefusalCode::done) return std::unexpected(answer);
    return editor.change_count != count;
  }
  if (job::is_locked(editor.job, door.room)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_measured_room(editor.job, door.room);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  job::Job copy = editor.job;
  auto& openings = copy.sections[at->section].rooms[at->room].openings;
  if (!openings || door.door >= openings->size())
    return std::unexpected(RefusalCode::nothing_to_do);
  (*openings)[door.door].to = std::move(code);
  // The copy is solved before anything is stored; on refusal it is simply dropped.
  if (!job_solves(editor, copy)) return std::unexpected(RefusalCode::door_does_not_fit);
  // No label is passed here: the pending label set at the top names the step.
  return edit_sections_with_undo(editor, std::nullopt, std::move(copy.sections),
                                 std::move(copy.placement));
}

std::optional<TransitionAcross> take_entry_by_name(std::span<const TransitionAcross> choices,
                                                   std::string_view id) {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const TransitionAcross& c) { return c.id == id; });
  if (found == choices.end()) return std::nullopt;
  return *found;
}

RefusalCode set_carpet_edge(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                            std::string_view choice, std::span<const TransitionAcross> choices) {
  const PendingLabelScope label(editor, "carpet edge on " + room_name_for_id(editor, room));
  if (job::is_locked(editor.job, room)) return RefusalCode::locked;
  const auto at = job::find_measured_room(editor.job, room);
  if (!at) return RefusalCode::nothing_to_do;
  const auto chosen = take_entry_by_name(choices, choice);
  if (!chosen) return RefusalCode::nothing_to_do;
  // The record comes from the solve already in the editor, not from a new one; it must exist
  // because the mark's axis is read from its outline.
  const auto entry = solved_room_by_name(editor.job, editor.solved.rooms, room);
  const auto& openings = editor.job.sections[at->section].rooms[at->room].openings;
  if (!entry || !openings || opening >= openings->size()) return RefusalCode::nothing_to_do;
  const job::Axis axis = wall_mark_axis(entry->record, (*openings)[opening].wall);

  job::Job copy = editor.job;
  job::Section& section = copy.sections[at->section];
  // A choice that is already a mark keeps this id and skips the block below; only a number still
  // among the reader's unplaced ones needs a mark made for it.
  std::string mark_id = chosen->id;
  if (copy.reader) {
    job::ReaderNotes& notes = *copy.reader;
    const auto unplaced = std::find_if(notes.unplaced.begin(), notes.unplaced.end(),
                                       [&](const job::Unplaced& u) { return u.id == chosen->id; });
    if (unplaced != notes.unplaced.end()) {
      // Copied before the erase, which ends the entry's life; its photo is still needed further
      // down.
      const job::Unplaced number = *unplaced;
      notes.unplaced.erase(unplaced);
      // Erasing the entry would lose its unsure flag, so the id goes onto the unsure list, but not
      // twice.
      if (number.unsure &&
          std::find(notes.unsure.begin(), notes.unsure.end(), number.id) == notes.unsure.end())
        notes.unsure.push_back(number.id);
      // Notes with nothing left in them are removed whole. The reference `notes` is dead after the
      // reset, so no line below may use it.
      if (notes.unsure.empty() && notes.unplaced.empty() && notes.proposals.empty())
        copy.reader.reset();
      if (id_taken(section, mark_id)) {
        std::uint64_t counter = 1;
        mark_id = next_free_mark_id(counter, section.origins, section.marks);
      }
      job::Mark mark;
      mark.id = mark_id;
      mark.value = chosen->value;
      mark.origin = entry->record.start_point;
      mark.axis = axis;
      mark.transition = true;
      mark.to = chosen->floor;
      mark.photo = number.photo;
      section.marks.push_back(std::move(mark));
    }
  }
  job::Opening& door = (*section.rooms[at->room].openings)[opening];
  door.edge = job::ref_name(mark_id);
  // A door code that is already set wins; the far floor only fills an empty one.
  if (!door.to && chosen->floor) door.to = chosen->floor;
  if (!job_solves(editor, copy)) return RefusalCode::numbers_refuse;
  // The whole job is swapped in, not just sections and placement, because the reader's notes may
  // have changed too.
  edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) { job = std::move(copy); });
  return RefusalCode::done;
}

}  // namespace plyfold::plan::walls
