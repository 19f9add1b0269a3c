/*
 * Applies edits to the editor's job through a copy and records the state before each as an undo
 * step. The specific edits all go through one routine, which compares the states, stores the step,
 * drops the redo steps and refreshes the plan.
 */
#include "plan/rebuild/undo.hpp"

#include "plan/model/drawn_change.hpp"
#include "plan/model/job_state.hpp"

namespace plyfold::plan {
inline namespace rebuild {

bool edit_job_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                        const JobEdit& edit) {
  job::Job copy = job::clone_job(editor.job);
  edit(copy);
  JobState after = job_state_of(copy);
  JobState before = job_state_of(editor.job);
  // An edit that changes nothing leaves the history, redo steps included, and the plan alone.
  if (jobs_equal(before, after)) return false;

  // A pending label beats the caller's, and a name worked out from the change comes last. This
  // must run before both states are moved away below.
  std::string words = editor.pending_label ? *editor.pending_label
                      : label              ? std::string(*label)
                                           : name_job_change(before, after);
  restore_job_state(std::move(after), editor.job);
  editor.undo_steps.push_back(UndoStep{std::move(before), std::move(words)});
  editor.redo_steps.clear();
  refresh_plan(editor);
  return true;
}

bool edit_drawn_room_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                               job::DrawnRoom room) {
  return edit_job_with_undo(editor, label, [&room](job::Job& job) {
    // Copied first, because the room, and its id with it, is moved in the next call.
    const std::string id = room.id;
    replace_drawn_room(job, id, std::move(room));
  });
}

bool edit_sections_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                             std::vector<job::Section> sections,
                             std::optional<job::Placement> placement) {
  return edit_job_with_undo(editor, label, [&](job::Job& job) {
    // Moving out of the captured values works because the edit is run exactly once.
    job.sections = std::move(sections);
    job.placement = std::move(placement);
  });
}

bool edit_placement_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                              std::optional<job::Placement> placement) {
  return edit_job_with_undo(editor, label,
                            [&](job::Job& job) { job.placement = std::move(placement); });
}

// Adds no step: the last one keeps its earlier state, so a single undo takes back both changes.
void amend_last_undo_step(PlanEditor& editor, const JobEdit& edit) {
  if (editor.undo_steps.empty()) {
    edit_job_with_undo(editor, std::nullopt, edit);
    return;
  }
  job::Job copy = job::clone_job(editor.job);
  edit(copy);
  restore_job_state(job_state_of(copy), editor.job);
  editor.redo_steps.clear();
  refresh_plan(editor);
}

}  // namespace rebuild
}  // namespace plyfold::plan
