#pragma once
// Moving between the editor's steps and knowing whether the open job holds
// work that is not saved. Undo and redo move one step between the lists,
// keeping its label, and rebuild the plan; the saved state is never moved
// by them, so undoing back to the saved job leaves nothing unsaved. The
// lists grow without limit while the job is open.
//
// Thread rule: the interface thread only, like the editor.
#include <cstdint>
#include <optional>

#include "job/job.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// False, changing nothing, when there is no step to take back.
bool undo_edit(PlanEditor& editor);
bool redo_edit(PlanEditor& editor);

// Undoes the last step and drops it, so it cannot be redone.
bool undo_and_forget(PlanEditor& editor);

// Whether the job differs from the saved state, part by part as
// jobs_equal compares states, without taking a state of the job.
bool has_unsaved_changes(const PlanEditor& editor);

// After the job has been written to its file.
void mark_saved(PlanEditor& editor);

// For unsaved work read back from a recovery file: the job as it is in its
// file is what counts as saved.
void set_saved_state(PlanEditor& editor, const job::Job& saved);

// Gives the job and every step on both lists the day number, so that no
// undo or redo brings an older one back.
void set_day_number_everywhere(PlanEditor& editor, std::optional<std::uint32_t> day_number);

}  // namespace rebuild
}  // namespace plyfold::plan
