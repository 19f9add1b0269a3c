#pragma once
// The open job being edited: the job, its last good solve, the plan built
// from both, the undo and redo steps, the job as last saved, and the few
// values that live for one edit (the label the next step takes, the
// sentence the last edit left). Every edit, undo, redo and change of the
// shop's settings ends in refresh_plan, so `plan` matches `job` whenever an
// operation of the editor returns, and `change_count` has moved.
//
// Thread rule: an editor belongs to the interface thread and nothing else
// touches it; background work is handed copies. A RoomRef into `plan` is
// good only until the next refresh: look rooms up again by id.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/job_state.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// One entry of the undo or redo list: on the undo list the job as it was
// before the step, on the redo list as it was after it; the label is the
// same on both sides ("carpet off", "door width on Den").
struct UndoStep {
  JobState state;
  std::string label;

  bool operator==(const UndoStep&) const = default;
};

// What the held solve was made from; the measure sheet is solved again only
// when one of them changes.
struct SolveInputs {
  std::vector<job::Section> sections;
  std::optional<std::vector<job::Override>> overrides;
  job::ResolvedSettings settings;

  bool operator==(const SolveInputs&) const = default;
};

struct PlanEditor {
  job::Settings shop_settings;
  job::Job job;
  JobState saved_state;  // the job as last opened or saved
  // Always a successful solve: one that gives problems is never kept, and
  // the plan goes on being built from the last good one.
  solve::SolveSuccess solved;
  Plan plan;
  std::vector<UndoStep> undo_steps;  // oldest first; no limit on their number
  std::vector<UndoStep> redo_steps;  // oldest first; emptied by every new step
  SolveInputs solve_inputs;
  // The label the next recorded step takes; set by a command for the length
  // of its edits unless an outer command set it first.
  std::optional<std::string> pending_label;
  std::optional<std::string> focus_merge_id;  // the merge the plan is built around
  // The sentence the last edit left; the caller takes it out and shows it.
  std::optional<std::string> message;
  std::uint64_t change_count = 0;  // +1 on every refresh_plan
  bool in_edit = false;            // an editor action is running its edit
  // Rooms that edits add get a layout entry saying they have no product.
  bool new_rooms_without_product = false;
};

// The editor of a job whose measure sheet solved: the plan built, the saved
// state taken from the job, no steps, nothing pending.
PlanEditor new_editor(job::Job job, solve::SolveSuccess solved, const job::Settings& shop);

// Brings `solved` and `plan` up to date with `job`. The measure sheet is
// solved again only when its sections, its changed numbers or the settings
// in force changed since the last good solve, and a solve that fails is
// dropped (the next refresh tries again); the flights are solved every
// time, and the plan is always rebuilt. A focus merge the job no longer
// has is forgotten.
void refresh_plan(PlanEditor& editor);

// Puts the shop's new settings in force, whether or not the job solves
// under them, and rebuilds. Gives the sentence to show when it does not.
std::optional<std::string> apply_shop_settings(PlanEditor& editor, job::Settings settings);

// The job's own settings laid over the shop's: what every reader of the
// open job goes by.
job::ResolvedSettings editor_settings_in_force(const PlanEditor& editor);

// The name the plan shows for the room with that id; the id itself when no
// room of the plan has it (a room just deleted, say).
std::string room_name_for_id(const PlanEditor& editor, std::string_view id);

// Nothing when the job's measure sheet solves under the shop's settings
// with the job's own over them; else the first problem in words, or "The
// rooms don't solve." when the solver names none.
std::optional<std::string> solve_check_text(const job::Settings& shop, const job::Job& job);

// How often editors on this thread have called the solver, for tests and
// benchmarks that check that a refresh solves only when it must.
struct EditorSolverCalls {
  std::uint64_t sheets = 0;   // whole measure sheets
  std::uint64_t flights = 0;  // the flights alone

  bool operator==(const EditorSolverCalls&) const = default;
};
EditorSolverCalls editor_solver_calls();

}  // namespace rebuild
}  // namespace plyfold::plan
