#pragma once
// The routines every edit of the open job goes through. An edit is a
// function that changes a copy of the job; a step is recorded only when the
// copy's state differs from the job's, and then the copy's state becomes
// the job's, the redo list is emptied and the plan rebuilt. Only what a
// JobState holds comes back from the copy: a change to the case text or the
// header is lost. These routines refuse nothing; an edit that is refused
// must not be handed to them.
//
// Labels: a pending label (a command's own words, lent to the edits it
// runs) wins over the label an edit offers, which wins over the words that
// name_job_change finds. Thread rule: the interface thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Changes the copy it is given in place; it may also fill values its
// caller captured, which is how a caller learns what happened inside.
using JobEdit = std::function<void(job::Job&)>;

// True when a step was recorded. When the edit changed nothing, nothing
// happens: no step, no rebuild, the redo list and the change count stay.
bool edit_job_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                        const JobEdit& edit);

// The job's drawn room with the room's id replaced by the room; no step when
// the job has no drawn room with that id.
bool edit_drawn_room_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                               job::DrawnRoom room);

// The job's sections and placement replaced by the given ones.
bool edit_sections_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                             std::vector<job::Section> sections,
                             std::optional<job::Placement> placement);

// The job's placement replaced by the given one.
bool edit_placement_with_undo(PlanEditor& editor, std::optional<std::string_view> label,
                              std::optional<job::Placement> placement);

// Puts the pending label back as it was when it goes out of scope, however
// the scope is left.
class PendingLabelScope {
 public:
  // Lends `label` unless a label is pending already: the outer one wins.
  PendingLabelScope(PlanEditor& editor, std::string_view label)
      : editor_(editor), kept_(editor.pending_label) {
    if (!editor_.pending_label) editor_.pending_label = std::string(label);
  }
  ~PendingLabelScope() { editor_.pending_label = std::move(kept_); }
  PendingLabelScope(const PendingLabelScope&) = delete;
  PendingLabelScope& operator=(const PendingLabelScope&) = delete;

 private:
  PlanEditor& editor_;
  std::optional<std::string> kept_;
};

// Runs the body with the label pending, so every step recorded inside it
// takes that label (or an outer command's), and answers the body's answer.
template <typename Body>
decltype(auto) with_undo_label(PlanEditor& editor, std::string_view label, Body&& body) {
  const PendingLabelScope scope(editor, label);
  return std::forward<Body>(body)();
}

// Folds the change into the last recorded step, so one undo takes both
// back; the redo list is emptied and the plan rebuilt even when the change
// did nothing. With no step to fold into, it is an ordinary step.
void amend_last_undo_step(PlanEditor& editor, const JobEdit& edit);

}  // namespace rebuild
}  // namespace plyfold::plan
