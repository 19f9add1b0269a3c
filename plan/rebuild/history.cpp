/*
 * Swaps job states between the undo and redo lists and compares the open job with its saved state.
 * Undo and redo are one and the same move with the two lists exchanged.
 */
#include "plan/rebuild/history.hpp"

#include <utility>

#include "plan/model/copies.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

// Takes the newest step off `from`, puts the job's present state on `to`
// under the same label, and brings the step's state back.
bool move_step(PlanEditor& editor, std::vector<UndoStep>& from, std::vector<UndoStep>& to) {
  if (from.empty()) return false;
  UndoStep step = std::move(from.back());
  from.pop_back();
  // The present state must be captured before the restore overwrites it. With steps A and B on the
  // undo list and the job at C, an undo leaves A there, puts C on the redo list under B's label,
  // and sets the job to B.
  to.push_back(UndoStep{job_state_of(editor.job), step.label});
  restore_job_state(std::move(step.state), editor.job);
  refresh_plan(editor);
  return true;
}

bool readers_match(const std::optional<job::ReaderNotes>& a,
                   const std::optional<job::ReaderNotes>& b) {
  // Two absent notes match and one alone does not; past this line both hold a value.
  if (!a || !b) return a.has_value() == b.has_value();
  return reader_notes_equal(*a, *b);
}

}  // namespace

bool undo_edit(PlanEditor& editor) {
  return move_step(editor, editor.undo_steps, editor.redo_steps);
}

bool redo_edit(PlanEditor& editor) {
  return move_step(editor, editor.redo_steps, editor.undo_steps);
}

bool undo_and_forget(PlanEditor& editor) {
  const bool undone = undo_edit(editor);
  // The undo has just put its step at the back of the redo list, so that is the entry dropped;
  // without the check, an undo that did nothing would cost an older step or pop an empty list.
  if (undone) editor.redo_steps.pop_back();
  return undone;
}

bool has_unsaved_changes(const PlanEditor& editor) {
  // A part added to the job state needs a term here too, or a change to it alone would read as
  // saved.
  const JobState& s = editor.saved_state;
  const job::Job& j = editor.job;
  // The order of jobs_equal, so both answer alike at the first difference.
  const bool same =
      s.placement == j.placement && s.drawn == j.drawn && s.merges == j.merges &&
      s.starts == j.starts && s.locked == j.locked && s.baked == j.baked && s.turn == j.turn &&
      s.layout == j.layout && s.overrides == j.overrides && s.numbers == j.numbers &&
      s.sheet == j.sheet && flight_riser_settings_equal(s.flight_risers, j) && s.notes == j.notes &&
      s.customer == j.customer && s.day_number == j.day_number && s.settings == j.settings &&
      s.quoted == j.quoted && s.handed_off == j.handed_off && s.looked == j.looked &&
      s.sections == j.sections && readers_match(s.reader, j.reader) && s.north == j.north &&
      s.windows == j.windows && s.details == j.details && s.furniture == j.furniture;
  return !same;
}

void mark_saved(PlanEditor& editor) { editor.saved_state = job_state_of(editor.job); }

void set_saved_state(PlanEditor& editor, const job::Job& saved) {
  editor.saved_state = job_state_of(saved);
}

// The saved state keeps its own day number, so a different one given here counts as an unsaved
// change until the saved state is set again.
void set_day_number_everywhere(PlanEditor& editor, std::optional<std::uint32_t> day_number) {
  editor.job.day_number = day_number;
  for (UndoStep& step : editor.undo_steps) step.state.day_number = day_number;
  for (UndoStep& step : editor.redo_steps) step.state.day_number = day_number;
}

}  // namespace rebuild
}  // namespace plyfold::plan
