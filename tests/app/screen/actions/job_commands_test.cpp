/*
 * Checks the commands that act on a whole job screen: undo and redo, messages, text size, the
 * settings panel and leaving. The tests call them without drawing a frame and read the outcome
 * from the JobScreen fields, or from the FrameContext where a command asks the window to close.
 * Most start from a screen with a plan, some with one undoable notes edit. Several turn on what
 * counts as unsaved work, which can be text still being typed as well as a plan edit, since that
 * decides whether leaving asks a question first.
 */
#include "app/screen/actions/job_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

// A screen whose job solved, with one named edit made.
JobScreen edited_screen() {
  JobScreen js = test::screen_with_a_plan();
  // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
  // value.
  EXPECT_TRUE(plan::edit_job_with_undo(*js.editor, "notes", [](job::Job& j) {
    j.notes = std::vector<std::string>{"Mind the dog."};
  }));
  return js;
}

TEST(JobCommands, UndoOffersRedoAndRedoOffersUndo) {
  JobScreen js = edited_screen();
  // A message already on show, which the undo has to take down so that its own can come up.
  js.toast = Toast{};
  run_undo(js);
  EXPECT_EQ(js.message_text, "Undid: notes");
  EXPECT_EQ(js.pending_undo_offer, UndoOffer::redo);
  EXPECT_FALSE(js.toast);
  EXPECT_TRUE(js.keep_ribbon_tab);
  // The notes edit was the only change, so with it undone the job has nothing to save.
  EXPECT_FALSE(job_screen_has_unsaved(js));

  js.keep_ribbon_tab = false;
  run_redo(js);
  EXPECT_EQ(js.message_text, "Redid: notes");
  EXPECT_EQ(js.pending_undo_offer, UndoOffer::undo);
  EXPECT_TRUE(job_screen_has_unsaved(js));
}

TEST(JobCommands, WhileDrawingWallsUndoTakesBackCornersAndRedoWaits) {
  JobScreen js = edited_screen();
  js.by_wall = ByWallSession{};
  // A wall with two corners, so undo has two corners to take back before it gets to the plan: two
  // go to one, then the drawing goes, then the notes step.
  js.by_wall->drawing = plan::walls::ByWallDrawing{{{0, 0}, {192, 0}}, {}};
  js.by_wall->typed_length = "12'";
  run_redo(js);
  EXPECT_EQ(js.editor->redo_steps.size(), 0u) << "redo waits while a corner can go back";
  run_undo(js);
  ASSERT_TRUE(js.by_wall->drawing);
  EXPECT_EQ(js.by_wall->drawing->corners.size(), 1u);
  // The length typed for the next wall goes with the corner it was to start from.
  EXPECT_TRUE(js.by_wall->typed_length.empty());
  EXPECT_EQ(js.editor->undo_steps.size(), 1u) << "no plan step was undone";
  run_undo(js);
  EXPECT_FALSE(js.by_wall->drawing) << "the last corner drops the drawing";
  run_undo(js);
  EXPECT_EQ(js.message_text, "Undid: notes") << "then Undo undoes the plan";

  JobScreen quote = edited_screen();
  quote.by_wall = ByWallSession{};
  quote.by_wall->drawing = plan::walls::ByWallDrawing{{{0, 0}}, {}};
  // The drawing is still there, but it takes Undo only while the plan side is shown.
  quote.quote_view = true;
  run_undo(quote);
  EXPECT_EQ(quote.message_text, "Undid: notes") << "the Quote view undoes a plan step";
}

TEST(JobCommands, NothingToUndoChangesNothingAndKeepsTheMessage) {
  JobScreen js = edited_screen();
  // Uses up the only step, so the next undo finds an empty list.
  run_undo(js);
  js.message_text = "Kept.";
  js.pending_undo_offer = UndoOffer::none;
  run_undo(js);
  EXPECT_EQ(js.message_text, "Kept.");
  EXPECT_EQ(js.pending_undo_offer, UndoOffer::none);
  // A screen with no editor: both commands must return without touching it.
  JobScreen bare;
  run_undo(bare);
  run_redo(bare);
  EXPECT_FALSE(bare.message_text);
}

TEST(JobCommands, AToastStaysAndReplacesTheOneOnShow) {
  JobScreen js;
  js.toast = Toast{};
  show_toast(js, "Not merged.");
  // The text goes into message_text, and the toast on show is cleared so that the new message
  // takes its place.
  EXPECT_EQ(js.message_text, "Not merged.");
  EXPECT_TRUE(js.message_stays);
  EXPECT_FALSE(js.toast);
}

TEST(JobCommands, TheTextSizeInUseSavesNothing) {
  os::testing::TempFolder temp;
  JobScreen js;
  js.view_folder = temp.path();
  js.text_size = ui::TextSize::large;
  set_text_size(js, ui::TextSize::large);
  // The size in use returns before the file is written, so the folder has no view.json.
  EXPECT_TRUE(temp.names().empty());
  EXPECT_FALSE(js.message_text);
  set_text_size(js, ui::TextSize::larger);
  EXPECT_EQ(js.text_size, ui::TextSize::larger);
  EXPECT_EQ(js.message_text, "Text size: Larger.");
  EXPECT_FALSE(js.message_stays);
  EXPECT_EQ(temp.names(), std::vector<std::string>{"view.json"});

  // The file no longer parses as JSON, which makes the next save fail.
  os::testing::put_file(temp / "view.json", "[");
  set_text_size(js, ui::TextSize::normal);
  EXPECT_EQ(js.message_text,
            "Text size Normal: it wasn't saved, so it holds until Plyfold Pro closes.");
  // The message of a failed save stays up, while that of a good save above doesn't.
  EXPECT_TRUE(js.message_stays);
}

TEST(JobCommands, ARenameBeingTypedIsUnsavedWork) {
  JobScreen js = test::screen_with_a_plan();
  EXPECT_FALSE(job_screen_has_unsaved(js));
  // The plan itself is unedited, so the typed name alone makes the job unsaved.
  js.pending_rename = PendingRename{"r1", "Den"};
  EXPECT_TRUE(job_screen_has_unsaved(js));
  ui::FrameContext ctx;
  request_leave(js, ctx, LeaveIntent::close_window());
  EXPECT_EQ(js.leave_question, LeaveIntent::close_window()) << "asked first, not closed";
  EXPECT_FALSE(ctx.out.close);
}

TEST(JobCommands, NotesTypedCountAsUnsavedOnlyWhenTheirLinesDiffer) {
  JobScreen js;
  job::Job job;
  job.case_text = "2026-10-02_lee";
  job.notes = std::vector<std::string>{"Gate code 4411", "Dog in yard"};
  js.editor = editor_from_job(job, job::Settings{}).editor;
  ASSERT_TRUE(js.editor);
  js.notes_typing = true;
  // The text box holds the notes joined by line breaks, so it is compared line by line with the
  // job's list.
  js.notes_text = "Gate code 4411\nDog in yard";
  EXPECT_FALSE(pending_typing_unsaved(js)) << "the same lines";
  EXPECT_FALSE(job_screen_has_unsaved(js));
  js.notes_text = "Gate code 4411\nCat in yard";
  EXPECT_TRUE(pending_typing_unsaved(js)) << "one line differs";
  js.notes_text = "Gate code 4411";
  EXPECT_TRUE(pending_typing_unsaved(js)) << "a line fewer";
  js.notes_typing = false;
  // The text still has a line fewer than the job, but with notes_typing off it isn't looked at.
  EXPECT_FALSE(pending_typing_unsaved(js)) << "nothing typed since the last commit";

  ui::FrameContext ctx;
  js.notes_typing = true;
  request_leave(js, ctx, LeaveIntent::close_window());
  EXPECT_EQ(js.leave_question, LeaveIntent::close_window()) << "the question comes first";
  EXPECT_FALSE(ctx.out.close);
}

TEST(JobCommands, AProductOrCustomerEditNotAppliedIsUnsaved) {
  JobScreen js = test::screen_with_a_plan();
  js.product_editor.edits_pending = true;
  EXPECT_FALSE(pending_typing_unsaved(js)) << "worked in but nothing typed over";
  js.product_editor.texts_changed = true;
  EXPECT_TRUE(pending_typing_unsaved(js));
  // Cleared so that the customer form is tested alone.
  js.product_editor = {};
  js.customer_form.touched = true;
  EXPECT_FALSE(pending_typing_unsaved(js)) << "focused, not changed";
  js.customer_form.edited = true;
  EXPECT_TRUE(job_screen_has_unsaved(js));
}

TEST(JobCommands, ClosingTheSettingsCommitsItsTextOnceAndOpeningDropsIt) {
  JobScreen js = test::screen_with_a_plan();
  std::vector<PendingSettingText> committed;
  // Stands in for the code that applies a setting. It finds the text already gone from the screen,
  // so a commit made from inside it couldn't apply the same text twice.
  js.commit_pending_setting = [&](JobScreen& s, const PendingSettingText& pending) {
    EXPECT_FALSE(s.pending_setting_text) << "taken off the screen first";
    committed.push_back(pending);
  };
  js.settings_panel_open = true;
  js.pending_setting_text = PendingSettingText{SettingsScope::ShopDefaults, 15, "12"};
  toggle_job_settings(js);
  EXPECT_FALSE(js.settings_panel_open);
  EXPECT_EQ(committed, (std::vector<PendingSettingText>{{SettingsScope::ShopDefaults, 15, "12"}}));
  // Nothing is pending any more, so the hook isn't called.
  commit_pending_setting_text(js);
  EXPECT_EQ(committed.size(), 1u) << "once";

  js.pending_setting_text = PendingSettingText{SettingsScope::ThisJob, 3, "9"};
  js.setting_text_note = SettingTextNote{SettingsScope::ThisJob, 3, "a note"};
  // Opening is the other side of the toggle: left-over text and its note are dropped, not applied.
  toggle_job_settings(js);
  EXPECT_TRUE(js.settings_panel_open);
  EXPECT_FALSE(js.pending_setting_text);
  EXPECT_FALSE(js.setting_text_note);
  EXPECT_EQ(committed.size(), 1u) << "opening commits nothing";
}

TEST(JobCommands, LeavingAsksFirstOnlyOverUnsavedWork) {
  ui::FrameContext ctx;
  JobScreen saved;
  saved.autosave.recovery_path = "/jobs/a.json.desk.00.recover";
  request_leave(saved, ctx, LeaveIntent::close_window());
  // Nothing is unsaved, so request_leave carries the leave out at once and asks nothing.
  EXPECT_TRUE(ctx.out.close);
  EXPECT_TRUE(saved.closing_confirmed);
  EXPECT_FALSE(saved.autosave.recovery_path) << "the recovery state goes";

  ui::FrameContext ctx2;
  JobScreen unsaved = edited_screen();
  request_leave(unsaved, ctx2, LeaveIntent::back_to_jobs());
  EXPECT_EQ(unsaved.leave_question, LeaveIntent::back_to_jobs());
  EXPECT_FALSE(unsaved.leave_now);
  EXPECT_FALSE(ctx2.out.close);

  // The answer to the question: it leaves without asking again although the edit is still unsaved.
  // Opening another job goes through leave_now, and the window isn't told to close.
  carry_out_leave(unsaved, ctx2, LeaveIntent::open_job("/jobs/b.json"));
  EXPECT_EQ(unsaved.leave_now, LeaveIntent::open_job("/jobs/b.json"));
  EXPECT_FALSE(ctx2.out.close);
}

}  // namespace
}  // namespace plyfold::app::screen
