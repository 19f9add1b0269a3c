/*
 * Checks the rules by which edits become undo steps. Each edit runs on an editor, and the tests
 * then read the undo list, the label, the redo list and the change count together. An edit that
 * changes the job's state adds one step, empties the redo list and raises the count; one that
 * changes nothing leaves all of them alone. Further tests cover labels set by an outer action,
 * which win over inner ones, and amendments, which join the step before them.
 */
#include "plan/rebuild/undo.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor_fixtures.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/model/job_state.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/job_steps.hpp"

namespace plyfold::plan {
namespace {

using namespace editor_fixtures;

// An editor with one step made and undone, so that a test can see whether
// the redo list survives.
PlanEditor editor_with_redo() {
  // After the undo there are no undo steps and one redo step, the state that an edit without
  // effect must leave untouched.
  PlanEditor editor = open_editor();
  edit_job_with_undo(editor, "add a note",
                     [](job::Job& job) { job.notes->push_back("Dog in the yard"); });
  undo_edit(editor);
  return editor;
}

// The function in run returns what the edit itself answers, which must equal recorded. The check
// in done runs in both cases, so an edit that records nothing also has to show the job unchanged.
struct EditCase {
  const char* what;
  std::function<bool(PlanEditor&)> run;
  bool recorded;
  std::string label;                          // of the step when recorded
  std::function<bool(const job::Job&)> done;  // the job after the edit
};

TEST(PlanUndoSteps, EachEditIsOneLabelledStepOrNothing) {
  const EditCase cases[] = {
      {"carpet off", [](PlanEditor& e) { return job_carpet_step(e, "carpet off", false); }, true,
       "carpet off",
       [](const job::Job& j) {
         // The whole layout is compared, so switching carpet off in a job without a layout must
         // create one that holds this choice and nothing else.
         job::Layout only_carpet;
         only_carpet.carpet = false;
         return j.layout == only_carpet;
       }},
      {"carpet on where it is on already",
       [](PlanEditor& e) { return job_carpet_step(e, "carpet on", true); }, false, "",
       [](const job::Job& j) { return !j.layout.has_value(); }},
      {"wall lengths",
       [](PlanEditor& e) { return plan_numbers_step(e, "show wall lengths", true); }, true,
       "show wall lengths", [](const job::Job& j) { return j.numbers == job::Numbers::walls; }},
      {"running numbers, as shown already",
       [](PlanEditor& e) { return plan_numbers_step(e, "show running numbers", false); }, false, "",
       [](const job::Job& j) { return !j.numbers.has_value(); }},
      {"set north", [](PlanEditor& e) { return set_north_edit(e, "set north", -45); }, true,
       "set north", [](const job::Job& j) { return j.north == -45; }},
      {"no compass where there is none",
       [](PlanEditor& e) { return set_north_edit(e, "no compass", std::nullopt); }, false, "",
       [](const job::Job& j) { return !j.north.has_value(); }},
      {"notes without a label are named by what changed",
       [](PlanEditor& e) {
         // With no label given, the step is named after the part of the job that differs, here the
         // notes.
         return edit_job_with_undo(e, std::nullopt, [](job::Job& j) { j.notes.reset(); });
       },
       true, "notes", [](const job::Job& j) { return !j.notes.has_value(); }},
      {"a drawn room's corner",
       [](PlanEditor& e) {
         // The edit takes a whole room and finds the one to replace by its id, so the test alters
         // a copy and hands that over.
         job::DrawnRoom den = (*e.job.drawn)[0];
         den.corners[1].x = "13'0";
         return edit_drawn_room_with_undo(e, std::nullopt, den);
       },
       true, "drawn room", [](const job::Job& j) { return (*j.drawn)[0].corners[1].x == "13'0"; }},
      {"a drawn room that is not there",
       [](PlanEditor& e) {
         job::DrawnRoom den = (*e.job.drawn)[0];
         // No drawn room has this id. The room is not added, the corner of the den stays at 12'0,
         // and the label that was given is not used.
         den.id = "D7";
         den.corners[1].x = "13'0";
         return edit_drawn_room_with_undo(e, "door on Den", den);
       },
       false, "", [](const job::Job& j) { return (*j.drawn)[0].corners[1].x == "12'0"; }},
      {"a window only: measured rooms",
       [](PlanEditor& e) {
         return edit_job_with_undo(e, std::nullopt, [](job::Job& j) {
           // Windows are a list of their own in the job, yet a change to them is labelled as one
           // to the measured rooms.
           j.windows = std::vector<job::PlacedWindow>{{"LS1", 0, "2'0", "3'0"}};
         });
       },
       true, "measured rooms", [](const job::Job& j) { return j.windows.has_value(); }},
      {"the case text is not the job's state",
       [](PlanEditor& e) {
         // The state that undo compares leaves this text out, so the edit counts as no change. The
         // text is not kept either: the job still has its old one afterwards.
         return edit_job_with_undo(e, "rename", [](job::Job& j) { j.case_text = "other"; });
       },
       false, "", [](const job::Job& j) { return j.case_text == "2026-12-16_solver"; }},
      {"sections and placement",
       [](PlanEditor& e) {
         // Sections and placement are handed over together and land in one step, so a single undo
         // takes back both.
         std::vector<job::Section> sections = e.job.sections;
         sections[0].rooms[0].openings->front().width = "2'8";
         job::Placement placement;
         placement.frame = job::OriginId{"S1", "A"};
         return edit_sections_with_undo(e, "door width on Living", sections, placement);
       },
       true, "door width on Living",
       [](const job::Job& j) {
         return j.placement && j.sections[0].rooms[0].openings->front().width == "2'8";
       }},
      {"placement",
       [](PlanEditor& e) {
         job::Placement placement;
         placement.frame = job::OriginId{"S1", "A"};
         placement.doors = {job::PlacedDoor{"LS1", 0, "1'0"}};
         return edit_placement_with_undo(e, "move door on Living", placement);
       },
       true, "move door on Living",
       [](const job::Job& j) { return j.placement && j.placement->doors.size() == 1; }},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new editor for each case, so step counts start from the same point and a redo step is
    // there to be lost or kept.
    PlanEditor editor = editor_with_redo();
    const JobState before = job_state_of(editor.job);
    const std::uint64_t count = editor.change_count;
    EXPECT_EQ(c.run(editor), c.recorded);
    EXPECT_TRUE(c.done(editor.job));
    if (c.recorded) {
      EXPECT_EQ(after_of(editor), (After{1, c.label, 0, count + 1}));
    } else {
      // Nothing recorded means the redo step is still there and the count has not moved.
      EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 1, count}));
      EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
      // There is no step to take back in this case, so the undo checks below do not apply.
      continue;
    }
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
    // The label travels with the step from the undo list to the redo list.
    EXPECT_EQ(editor.redo_steps.back().label, c.label);
  }
}

TEST(PlanUndoSteps, CarpetOnAgainTakesAnEmptyLayoutAway) {
  PlanEditor editor = open_editor();
  ASSERT_TRUE(job_carpet_step(editor, "carpet off", false));
  ASSERT_TRUE(job_carpet_step(editor, "carpet on", true));
  // Carpet on is stored as no choice at all, not as true. That leaves the layout created by the
  // first step with nothing in it, so it is removed.
  EXPECT_FALSE(editor.job.layout.has_value());
  EXPECT_EQ(after_of(editor), (After{2, "carpet on", 0, 2}));

  // What else the layout holds stays, and room entries left with no choice
  // go; carpet on again keeps a layout that holds something.
  job::Job job = open_job();
  job::Layout layout;
  layout.products = {recompute_fixtures::product("Beige", job::ProductKind::roll)};
  layout.rooms = {recompute_fixtures::room_layout("LS1")};
  job.layout = layout;
  PlanEditor with_layout = open_editor(job);
  ASSERT_TRUE(job_carpet_step(with_layout, "carpet off", false));
  EXPECT_TRUE(with_layout.job.layout->rooms.empty());
  EXPECT_EQ(with_layout.job.layout->carpet, false);
  ASSERT_TRUE(job_carpet_step(with_layout, "carpet on", true));
  ASSERT_TRUE(with_layout.job.layout.has_value());
  EXPECT_FALSE(with_layout.job.layout->carpet.has_value());
  // The product is what keeps this layout in place when the carpet choice is cleared.
  EXPECT_EQ(with_layout.job.layout->products.size(), 1u);
}

TEST(PlanUndoLabels, AnOuterLabelWinsAndIsPutBackAfterwards) {
  PlanEditor editor = open_editor();
  // Three labels meet here: the outer one, the inner one and the one passed to the edit. The outer
  // is pending first, so it names the step, and the inner scope leaves it in place.
  const bool recorded = with_undo_label(editor, "cut a hole in Den", [&] {
    EXPECT_EQ(editor.pending_label, "cut a hole in Den");
    return with_undo_label(editor, "punch Study out of Den", [&] {
      EXPECT_EQ(editor.pending_label, "cut a hole in Den");
      return edit_job_with_undo(editor, "punch Study out of Den",
                                [](job::Job& j) { j.drawn->pop_back(); });
    });
  });
  EXPECT_TRUE(recorded);
  EXPECT_FALSE(editor.pending_label.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "cut a hole in Den", 0, 1}));

  // A pending label set before is put back as it was, whatever the body
  // does to it and however it ends.
  editor.pending_label = "split Den";
  // The label given here loses to the pending one. The body clears the pending label, and the
  // scope still restores what it found on entry. The answer of 7 shows that the body's result is
  // passed through whatever its type.
  const int answer = with_undo_label(editor, "carpet off", [&] {
    editor.pending_label.reset();
    return 7;
  });
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(editor.pending_label, "split Den");
  editor.pending_label.reset();
  const auto refuse = [&]() -> RefusalCode {
    // The scope object puts the label back when it is destroyed, so an early return needs no
    // clean-up of its own. This editor has no placement, so the function leaves at the first
    // return.
    const PendingLabelScope scope(editor, "delete door on Den");
    if (!editor.job.placement) return RefusalCode::nothing_to_do;
    return RefusalCode::done;
  };
  EXPECT_EQ(refuse(), RefusalCode::nothing_to_do);
  EXPECT_FALSE(editor.pending_label.has_value());
}

TEST(PlanUndoAmend, OneUndoTakesBackTheStepAndItsAmendment) {
  PlanEditor editor = open_editor();
  const JobState before = job_state_of(editor.job);
  ASSERT_TRUE(edit_job_with_undo(editor, "draw Den",
                                 [](job::Job& j) { (*j.drawn)[0].corners[1].x = "13'0"; }));
  // The amendment changes the job without adding a step. The existing step still holds the state
  // from before the drawing, so one undo goes back past both changes.
  amend_last_undo_step(editor, [](job::Job& j) {
    (*j.drawn)[0].open = std::vector<job::OpenWall>{{1, "D2"}};
  });
  // Still one step with its first label, but the count is 2, one for the edit and one for the
  // amendment.
  EXPECT_EQ(after_of(editor), (After{1, "draw Den", 0, 2}));
  EXPECT_TRUE((*editor.job.drawn)[0].open.has_value());

  ASSERT_TRUE(undo_edit(editor));
  EXPECT_TRUE(jobs_equal(job_state_of(editor.job), before));
  ASSERT_EQ(editor.redo_steps.size(), 1u);
  EXPECT_EQ(editor.redo_steps[0].label, "draw Den");
  ASSERT_TRUE(redo_edit(editor));
  // Redo returns to the amended state, with the open wall, not to the one the first edit had left.
  EXPECT_TRUE((*editor.job.drawn)[0].open.has_value());
}

TEST(PlanUndoAmend, WithNoStepItIsAnOrdinaryStep) {
  PlanEditor editor = open_editor();
  // With no step to join, the amendment records its own and is named by what changed, like an edit
  // without a label.
  amend_last_undo_step(editor, [](job::Job& j) { j.notes.reset(); });
  EXPECT_EQ(after_of(editor), (After{1, "notes", 0, 1}));
  // An amendment that changes nothing still empties the redo list and
  // rebuilds the plan.
  ASSERT_TRUE(edit_job_with_undo(editor, std::nullopt, [](job::Job& j) { j.north = 90; }));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_EQ(editor.redo_steps.size(), 1u);
  const std::uint64_t count = editor.change_count;
  // The north step was undone, so the last step is the notes one; its label stays, and no step is
  // added.
  amend_last_undo_step(editor, [](job::Job&) {});
  EXPECT_EQ(after_of(editor), (After{1, "notes", 0, count + 1}));
}

}  // namespace
}  // namespace plyfold::plan
