/*
 * Drives an editor through edits, undos and redos and checks the job, the plan and both step lists
 * after each move. An edit saves the state before it as an undo step; undo swaps that state with
 * the current one, which goes to the redo list, and redo swaps back. The saved state stands apart
 * from both lists, so unsaved work depends on what the job holds now and not on how many steps led
 * there. The closing test compares the unsaved-work answer with a full comparison of states.
 */
#include "plan/rebuild/history.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor_fixtures.hpp"
#include "job/job.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
namespace {

using namespace editor_fixtures;

// The job must already have a notes list, since it is dereferenced unchecked. The text is moved
// out of the captured parameter, so the change can add it only once. An added note is a real
// change, so the tests expect true.
bool add_note(PlanEditor& editor, std::string note) {
  return edit_job_with_undo(editor, "note",
                            [&](job::Job& job) { job.notes->push_back(std::move(note)); });
}

TEST(PlanHistory, UndoPutsTheStepOnTheRedoList) {
  PlanEditor editor = open_editor();
  const JobState before = job_state_of(editor.job);
  ASSERT_TRUE(add_note(editor, "Dog in the yard"));
  const JobState after = job_state_of(editor.job);

  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
  // The four values are the undo steps left, the label of the latest one, the redo steps, and a
  // count that rises with each edit, undo or redo that did something: one edit and one undo make
  // 2.
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 1, 2}));
  EXPECT_EQ(editor.redo_steps[0].label, "note");
  EXPECT_TRUE(jobs_equal(editor.redo_steps[0].state, after));
  // Undo has to leave a plan that matches the restored job, so it is compared with one computed
  // afresh from the same job, solution and settings.
  EXPECT_EQ(editor.plan, recompute_plan(editor.job, editor.solved, std::nullopt,
                                        editor_settings_in_force(editor)));

  ASSERT_TRUE(redo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), after));
  EXPECT_EQ(after_of(editor), (After{1, "note", 0, 3}));
}

TEST(PlanHistory, NothingToUndoOrRedoChangesNothing) {
  PlanEditor editor = open_editor();
  EXPECT_FALSE(undo_edit(editor));
  EXPECT_FALSE(redo_edit(editor));
  EXPECT_FALSE(undo_and_forget(editor));
  // Refused calls leave the count at 0 too, so a caller can tell from it that nothing happened.
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(PlanHistory, ANewStepAfterAnUndoEmptiesTheRedoList) {
  PlanEditor editor = open_editor();
  ASSERT_TRUE(add_note(editor, "one"));
  ASSERT_TRUE(add_note(editor, "two"));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  // Both undone steps wait here. A new edit would make them unreachable, because they follow on
  // from a job that no longer exists.
  EXPECT_EQ(editor.redo_steps.size(), 2u);
  // Changing nothing keeps them.
  EXPECT_FALSE(edit_job_with_undo(editor, "note", [](job::Job&) {}));
  EXPECT_EQ(editor.redo_steps.size(), 2u);
  ASSERT_TRUE(add_note(editor, "three"));
  // Two edits, two undos and the last edit make 5; the edit that changed nothing was not counted.
  EXPECT_EQ(after_of(editor), (After{1, "note", 0, 5}));
  EXPECT_EQ(editor.job.notes->back(), "three");
}

TEST(PlanHistory, UndoAndForgetCannotBeRedone) {
  PlanEditor editor = open_editor();
  const JobState before = job_state_of(editor.job);
  ASSERT_TRUE(add_note(editor, "typed wall"));
  ASSERT_TRUE(undo_and_forget(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
  // The count is 2 as after a plain undo, but the redo list stays empty, so the dropped edit
  // cannot come back.
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 2}));
  EXPECT_FALSE(redo_edit(editor));
}

TEST(PlanHistory, UnsavedWorkFollowsTheSavedState) {
  PlanEditor editor = open_editor();
  EXPECT_FALSE(has_unsaved_changes(editor));
  ASSERT_TRUE(add_note(editor, "one"));
  EXPECT_TRUE(has_unsaved_changes(editor));
  // From here the saved state is the job with "one" in it. Undoing "two" returns to it, undoing
  // "one" goes past it and is unsaved again, and redoing "one" reaches it once more.
  mark_saved(editor);
  EXPECT_FALSE(has_unsaved_changes(editor));
  ASSERT_TRUE(add_note(editor, "two"));
  EXPECT_TRUE(has_unsaved_changes(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_FALSE(has_unsaved_changes(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(has_unsaved_changes(editor));
  ASSERT_TRUE(redo_edit(editor));
  EXPECT_FALSE(has_unsaved_changes(editor));

  // Unsaved work read back from a recovery file: what counts as saved is
  // the job as its file holds it.
  job::Job recovered = open_job();
  recovered.notes->push_back("not saved yet");
  PlanEditor reopened = open_editor(recovered);
  // The editor was opened on the recovered job, so the saved state has to be replaced by the job
  // without the extra note before the difference shows.
  set_saved_state(reopened, open_job());
  EXPECT_TRUE(has_unsaved_changes(reopened));
}

TEST(PlanHistory, TheSavedDayNumberReachesEveryStep) {
  PlanEditor editor = open_editor();
  ASSERT_TRUE(add_note(editor, "one"));
  ASSERT_TRUE(add_note(editor, "two"));
  ASSERT_TRUE(undo_edit(editor));
  // At this point one state waits in the undo list and one in the redo list. If either kept its
  // old day number, stepping onto it below would bring that number back into the job.
  set_day_number_everywhere(editor, 17);
  EXPECT_EQ(editor.job.day_number, 17u);
  ASSERT_TRUE(redo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_FALSE(undo_edit(editor));
  EXPECT_EQ(editor.job.day_number, 17u);
  // Only the note the job was opened with is left, so the undos really went back to the start
  // while the day number stayed at 17.
  EXPECT_EQ(editor.job.notes->size(), 1u);
}

// Seeded changes of every part of the job's state, one or two at a time.
using Change = std::function<void(job::Job&)>;

// The changes dereference the drawn rooms, the notes and the first section's flights and marks, so
// they need a job that has all of these. A new field of the job's state needs an entry here, or
// the comparison below will not exercise it.
std::vector<Change> state_changes() {
  return {
      [](job::Job& j) { j.placement = job::Placement{}; },
      [](job::Job& j) { j.drawn->pop_back(); },
      [](job::Job& j) { j.merges = std::vector<job::Merge>{}; },
      [](job::Job& j) { j.starts = std::vector<job::Start>{}; },
      [](job::Job& j) { j.locked = std::vector<std::string>{"LS1"}; },
      [](job::Job& j) { j.baked = std::vector<std::string>{}; },
      [](job::Job& j) { j.turn = job::QuarterTurn::deg90; },
      [](job::Job& j) { j.layout = job::Layout{}; },
      [](job::Job& j) {
        j.overrides = std::vector<job::Override>{{"S1", "X1", "10'1"}};
      },
      [](job::Job& j) { j.numbers = job::Numbers::running; },
      [](job::Job& j) { j.sheet = false; },
      [](job::Job& j) { j.sections[0].flights->front().top_riser = "0'7"; },
      [](job::Job& j) { j.sections[0].flights->front().add_riser = false; },
      [](job::Job& j) { j.sections[0].flights->push_back(job::Flight{}); },
      [](job::Job& j) { j.notes->front() += "!"; },
      [](job::Job& j) { j.customer = job::Customer{}; },
      [](job::Job& j) { j.day_number = 3; },
      [](job::Job& j) { j.settings = job::Settings{}; },
      [](job::Job& j) { j.quoted = "2026-12-17"; },
      [](job::Job& j) { j.handed_off = ""; },
      [](job::Job& j) { j.looked = std::vector<std::string>{}; },
      [](job::Job& j) { j.sections[0].marks[0].approx = true; },
      [](job::Job& j) { j.reader = job::ReaderNotes{}; },
      [](job::Job& j) { j.north = 0; },
      [](job::Job& j) { j.windows = std::vector<job::PlacedWindow>{}; },
      [](job::Job& j) { j.details = std::vector<job::PlacedDetails>{}; },
      [](job::Job& j) { j.furniture = std::vector<job::PlacedFurniture>{}; },
      // Outside the state: never unsaved work.
      [](job::Job& j) { j.case_text = "2026-12-17_other"; },
      [](job::Job& j) { j.named_by_last_name = true; },
      // Undone: the same state again.
      [](job::Job& j) {
        j.notes->push_back("x");
        j.notes->pop_back();
      },
  };
}

TEST(PlanHistory, UnsavedChangesAnswerAsComparingStatesWould) {
  constexpr unsigned seed = 5212;
  // The fixed seed gives the same rounds on each run with the same standard library, and the trace
  // names the round that failed.
  std::mt19937 random(seed);
  const std::vector<Change> changes = state_changes();
  std::uniform_int_distribution<std::size_t> pick(0, changes.size() - 1);
  PlanEditor editor = open_editor();
  // Rounds assign to the job directly and so make no undo steps; the editor's saved state stays as
  // it was on opening.
  const job::Job saved = editor.job;
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << i);
    editor.job = saved;
    changes[pick(random)](editor.job);
    // Odd rounds apply a second change, which may be the same one again or may overwrite part of
    // the first.
    if (i % 2 == 1) changes[pick(random)](editor.job);
    // Building and comparing whole states is the reference answer; the function under test has to
    // agree with it for differences and for equal states alike.
    const bool by_states = !jobs_equal(editor.saved_state, job_state_of(editor.job));
    EXPECT_EQ(has_unsaved_changes(editor), by_states);
  }
  // Every change alone, too.
  for (std::size_t c = 0; c < changes.size(); ++c) {
    editor.job = saved;
    changes[c](editor.job);
    EXPECT_EQ(has_unsaved_changes(editor),
              !jobs_equal(editor.saved_state, job_state_of(editor.job)))
        << "change " << c;
  }
}

}  // namespace
}  // namespace plyfold::plan
