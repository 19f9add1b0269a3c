/*
 * Turns the field's typed text into one edit of the job's notes, using the snapshot to tell
 * whether the job's own notes changed meanwhile.
 */
#include "app/jobpanel/notes_commit.hpp"

#include <string>
#include <utility>
#include <vector>

#include "plan/edit/facts/job_marks.hpp"
#include "report/note_lines.hpp"

namespace plyfold::app::jobpanel {

void commit_typed_notes(screen::JobScreen& js) {
  if (!std::exchange(js.notes_typing, false) || !js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const std::vector<std::string> printable = report::printable_note_lines(editor.job.notes);
  if (printable != js.notes_snapshot) return;
  if (report::typed_note_lines(js.notes_text) == printable) return;
  plan::edit::set_job_notes(editor, report::notes_after_typing(editor.job.notes, js.notes_text));
  // With the old snapshot, the next commit could take this edit for a change from elsewhere and
  // drop its typing.
  js.notes_snapshot = report::printable_note_lines(editor.job.notes);
  js.message_text = "Notes changed.";
}

}  // namespace plyfold::app::jobpanel
