/*
 * Checks what an open editor holds after it is opened, edited, undone, refreshed or given new shop
 * settings. An edit goes through a helper that changes the job and rebuilds the plan, and the
 * measure sheet is solved again when the sections, overrides or settings differ from the kept
 * solve_inputs. The tests see this through editor_solver_calls(), a running count, so they take a
 * reading first and compare differences. The other thread is failure: a job that does not solve
 * keeps its edit, while the last good solve goes on feeding the plan.
 */
#include "plan/rebuild/editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor_fixtures.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/job_steps.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
namespace {

using namespace editor_fixtures;

// The pointer leads into the plan passed in, so look the room up again after an edit or refresh
// has rebuilt that plan; null means no group has the id.
const PlanRoom* find_room(const Plan& plan, std::string_view id) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) return &room;
    }
  }
  return nullptr;
}

TEST(PlanEditorState, ANewEditorHasNothingPending) {
  const job::Job job = open_job();
  const EditorSolverCalls calls = editor_solver_calls();
  const PlanEditor editor = open_editor(job);
  EXPECT_EQ(editor_solver_calls(), calls);  // it takes the solve it is given
  EXPECT_EQ(editor.change_count, 0u);
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_TRUE(editor.redo_steps.empty());
  EXPECT_FALSE(editor.new_rooms_without_product);
  EXPECT_FALSE(editor.in_edit);
  EXPECT_FALSE(editor.pending_label || editor.focus_merge_id || editor.message);
  EXPECT_FALSE(has_unsaved_changes(editor));
  EXPECT_EQ(editor.job, job);
  EXPECT_TRUE(jobs_equal(editor.saved_state, job_state_of(job)));
  EXPECT_EQ(editor.solve_inputs, (SolveInputs{job.sections, job.overrides, job::default_settings}));
  EXPECT_EQ(editor.plan, recompute_plan(job, editor.solved, std::nullopt, job::default_settings));
  ASSERT_NE(find_room(editor.plan, "D1"), nullptr);
}

// Wall is set on both sides and the job's 96 beats the shop's 80; door is set by the shop alone,
// so its 640 shows through the job's unset field.
TEST(PlanEditorState, TheJobsOwnSettingsAreLaidOverTheShops) {
  job::Job job = open_job();
  job.settings = job::Settings{};
  job.settings->wall = 96;
  job::Settings shop;
  shop.wall = 80;
  shop.door = 640;
  const PlanEditor editor = new_editor(job, recompute_fixtures::solved_of(job), shop);
  const job::ResolvedSettings in_force = editor_settings_in_force(editor);
  EXPECT_EQ(in_force.wall, 96);
  EXPECT_EQ(in_force.door, 640);
  EXPECT_EQ(editor.plan.wall_thickness, 96);
}

// Carpet is not among the solve inputs, so the sheet count stands still while the flights are
// solved once more.
TEST(PlanEditorState, ALayoutEditRebuildsWithoutSolving) {
  PlanEditor editor = open_editor();
  const EditorSolverCalls calls = editor_solver_calls();
  ASSERT_TRUE(job_carpet_step(editor, "carpet off", false));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets);
  EXPECT_EQ(editor_solver_calls().flights, calls.flights + 1);
  EXPECT_EQ(editor.change_count, 1u);
  EXPECT_FALSE(editor.plan.carpet_on);
}

// A refresh raises change_count even when the plan comes out equal, so the count tells of
// rebuilds, not of differences.
TEST(PlanEditorState, TwoRefreshesWithNothingChangedSolveNothing) {
  PlanEditor editor = open_editor();
  const EditorSolverCalls calls = editor_solver_calls();
  const Plan plan = editor.plan;
  refresh_plan(editor);
  refresh_plan(editor);
  EXPECT_EQ(editor.change_count, 2u);
  // The flights are solved again every time; the measure sheet is not.
  EXPECT_EQ(editor_solver_calls(), (EditorSolverCalls{calls.sheets, calls.flights + 2}));
  EXPECT_EQ(editor.plan, plan);
}

TEST(PlanEditorState, AChangeUnderWhichTheJobNoLongerSolvesKeepsTheLastGoodSolve) {
  PlanEditor editor = open_editor();
  const solve::SolveSuccess good = editor.solved;
  const SolveInputs inputs = editor.solve_inputs;
  // Copied rather than pointed to, because the edit below rebuilds the plan this room lives in.
  const PlanRoom living = *find_room(editor.plan, "LS1");
  const EditorSolverCalls calls = editor_solver_calls();

  std::vector<job::Section> sections = editor.job.sections;
  sections[0].rooms[0].corners[1].x = job::ref_name("X99");  // no such mark
  // The edit succeeds though the job no longer solves: the broken corner stays in the job, and
  // only the solved numbers hold back.
  ASSERT_TRUE(edit_sections_with_undo(editor, "corner", sections, editor.job.placement));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 1);
  EXPECT_EQ(editor.solved, good);
  // The inputs stay those of the good solve. They therefore still differ from the job's sections,
  // which is what makes the next refresh try again.
  EXPECT_EQ(editor.solve_inputs, inputs);
  EXPECT_EQ(editor.change_count, 1u);
  const PlanRoom* still = find_room(editor.plan, "LS1");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->outline, living.outline);

  // The next refresh tries again.
  refresh_plan(editor);
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 2);
  // Once it solves again the new numbers are taken.
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 2);  // the inputs are the good ones
  std::vector<job::Section> wider = editor.job.sections;
  wider[0].marks[0].value = "11'0";
  ASSERT_TRUE(edit_sections_with_undo(editor, "wider", wider, editor.job.placement));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 3);
  // Plan lengths run 192 to the foot, so the mark retyped as 11'0 puts the corner at x 2112.
  EXPECT_EQ(find_room(editor.plan, "LS1")->outline[1].x, 11 * 192);
  EXPECT_EQ(editor.solve_inputs.sections, wider);
}

TEST(PlanEditorState, AChangedNumberOrSettingSolvesAgain) {
  PlanEditor editor = open_editor();
  EditorSolverCalls calls = editor_solver_calls();
  // With no label given, the edit is named after what changed, here the override, as the undo step
  // below shows.
  ASSERT_TRUE(edit_job_with_undo(editor, std::nullopt, [](job::Job& j) {
    j.overrides = std::vector<job::Override>{{"S1", "X1", "9'0"}};
  }));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 1);
  EXPECT_EQ(find_room(editor.plan, "LS1")->outline[1].x, 9 * 192);
  EXPECT_EQ(editor.undo_steps.back().label, "a measured number");

  // A fresh reading, so the settings edit is counted apart from the override's solve.
  calls = editor_solver_calls();
  ASSERT_TRUE(edit_job_with_undo(editor, std::nullopt, [](job::Job& j) {
    j.settings = job::Settings{};
    j.settings->cut_step = 96;
  }));
  EXPECT_EQ(editor_solver_calls().sheets, calls.sheets + 1);
  EXPECT_EQ(editor.solve_inputs.settings.cut_step, 96);
}

// Applying shop settings returns nothing when the job solves and the solver's message when it does
// not; in both cases the settings are kept and the plan is rebuilt.
TEST(PlanEditorState, ShopSettingsStayInForceEvenWhenTheJobDoesNotSolve) {
  PlanEditor editor = open_editor();
  job::Settings fine;
  fine.wall = 80;
  EXPECT_EQ(apply_shop_settings(editor, fine), std::nullopt);
  EXPECT_EQ(editor.change_count, 1u);
  EXPECT_EQ(editor.plan.wall_thickness, 80);

  // A job whose dining room runs from the far face of the living room's
  // wall to 11'0: a 1'0 wall leaves it no width, its walls run over each
  // other.
  job::Job job = open_job();
  job.sections[0].marks.push_back(test_data::solve_mark("XE", "11'0", "A", job::Axis::x));
  std::vector<job::Corner>& dining = job.sections[0].rooms[1].corners;
  // Corners 1 and 4 follow the wall thickness while corners 2 and 3 stay at 11'0. With X1 at 10'0,
  // a wall of 192 puts the far face at 10'0 + 1'0 = 11'0, and the two sides meet.
  dining[0].x = dining[3].x = job::ref_through(job::ref_name("X1"), job::Toward::right);
  dining[1].x = dining[2].x = job::ref_name("XE");
  PlanEditor measured = open_editor(job);
  // The room must solve under the default wall first, or there would be no good solve to fall back
  // on.
  ASSERT_NE(find_room(measured.plan, "DS1"), nullptr);
  const solve::SolveSuccess good = measured.solved;
  job::Settings thick;
  thick.wall = 192;
  EXPECT_EQ(apply_shop_settings(measured, thick),
            "DS1: two walls cross (the wall from corner 2 to 3 and the wall from corner 4 to 1).");
  EXPECT_EQ(measured.shop_settings, thick);
  EXPECT_EQ(editor_settings_in_force(measured).wall, 192);
  // The plan mixes the two here: the new wall thickness beside room shapes from the last good
  // solve.
  EXPECT_EQ(measured.plan.wall_thickness, 192);
  EXPECT_EQ(measured.solved.rooms, good.rooms);
  EXPECT_EQ(measured.change_count, 1u);
}

// The check needs no open editor: it takes shop settings and a job, and gives nothing when they
// solve or a text to show when they do not.
TEST(PlanEditorState, SolveCheckText) {
  const job::Job job = open_job();
  EXPECT_EQ(solve_check_text(job::Settings{}, job), std::nullopt);
  job::Job broken = job;
  broken.sections[0].rooms[0].corners[1].x = job::ref_name("X99");
  const std::optional<std::string> text = solve_check_text(job::Settings{}, broken);
  ASSERT_TRUE(text.has_value());
  EXPECT_FALSE(text->empty());
}

TEST(PlanEditorState, RoomNamesById) {
  PlanEditor editor = open_editor();
  EXPECT_EQ(room_name_for_id(editor, "LS1"), "Front room");
  EXPECT_EQ(room_name_for_id(editor, "DS1"), "DS1");
  EXPECT_EQ(room_name_for_id(editor, "D1"), "Den");
  ASSERT_TRUE(edit_job_with_undo(editor, "delete Den",
                                 [](job::Job& j) { j.drawn->erase(j.drawn->begin()); }));
  // With Den gone from the job, its id stands in for the name, so a stale id still gives something
  // to show.
  EXPECT_EQ(room_name_for_id(editor, "D1"), "D1");
  EXPECT_EQ(room_name_for_id(editor, ""), "");
}

// A refresh checks the focus against the job's merges, clearing it in the editor as well as
// leaving it out of the plan.
TEST(PlanEditorState, AFocusOnAMergeTheJobHasNotIsDropped) {
  PlanEditor editor = open_editor();
  editor.focus_merge_id = "M9";
  refresh_plan(editor);
  EXPECT_FALSE(editor.focus_merge_id.has_value());
  EXPECT_FALSE(editor.plan.focus_merge.has_value());

  ASSERT_TRUE(edit_job_with_undo(editor, "merge Den and Study", [](job::Job& j) {
    j.merges = std::vector<job::Merge>{job::Merge{"M1", "Both", {"D1", "D2"}, std::nullopt}};
  }));
  // The focus is set after the merge exists and needs a refresh of its own, since the plan picks
  // it up when it is rebuilt.
  editor.focus_merge_id = "M1";
  refresh_plan(editor);
  EXPECT_EQ(editor.focus_merge_id, "M1");
  ASSERT_TRUE(editor.plan.focus_merge.has_value());
  EXPECT_EQ(editor.plan.focus_merge->merge_id, "M1");
}

}  // namespace
}  // namespace plyfold::plan
