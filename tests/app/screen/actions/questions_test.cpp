/*
 * Covers the questions that can stand between the user and leaving or saving a job: unsaved
 * changes, a file that differs on disk, and recovered work. Each waits as an optional on the
 * JobScreen, and its answer leaves the outcome there too, as leave_now, closing_confirmed, a new
 * save_conflict, a request or a message. The tests run on real files in a temporary folder, with
 * file operations that can be told to fail. Some answer a question directly and others draw the
 * screen and click or press a key.
 */
#include "app/screen/actions/questions.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/actions/save_job.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/file/write.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

namespace fs = std::filesystem;
using os::testing::file_bytes;
using os::testing::put_file;

TEST(SaveFirstQuestion, ForEachIntent) {
  EXPECT_EQ(save_first_question(LeaveIntent::close_window()),
            "Save them before the window closes?");
  EXPECT_EQ(save_first_question(LeaveIntent::back_to_jobs()),
            "Save them before going back to Jobs?");
  // The sentence uses the file name alone, without its folder.
  EXPECT_EQ(save_first_question(LeaveIntent::open_job("/jobs/2026-10-02_lee.json")),
            "Save them before opening 2026-10-02_lee.json?");
  EXPECT_EQ(save_first_question(LeaveIntent::new_job()), "Save them before starting a new job?");
  // A path ending in a slash has an empty file name, so nothing stands before the question mark.
  EXPECT_EQ(save_first_question(LeaveIntent::open_job("/jobs/old/")), "Save them before opening ?");
}

TEST(DiffersQuestion, NamesTheJobAndItsSpare) {
  const DiffersTexts texts = differs_question_texts("Smith, Main floor", "/jobs/smith.json");
  EXPECT_EQ(texts.first,
            "The file for Smith, Main floor isn't the one you opened or last saved here: another "
            "desk saved it, or it was replaced. Your changes aren't saved yet.");
  // The spare's name is the full file name with .bak added, extension kept, while the first
  // sentence uses the job's heading.
  EXPECT_EQ(texts.second,
            "A copy keeps both as jobs. Saving over it puts yours in its place and keeps the "
            "other one as a spare, smith.json.bak.");
}

// Starts with the file on disk, the editor and last_file_text all made from one job, so a save
// finds the file as it was read. A test that wants a conflict overwrites lee.json first.
class Questions : public ::testing::Test {
 protected:
  Questions() {
    ui.own_window = false;
    // Set before the job is written or opened, so the file, the editor and the heading all carry
    // it.
    job.case_text = "2026-10-02_lee";
    put_file(tmp / "lee.json", job::write_job_text(job).value());
    js.theme = ui::test::built_in_theme();
    js.editor = editor_from_job(job, job::Settings{}).editor;
    js.heading_texts = job_heading_text(job);
    js.file_path = (tmp / "lee.json").string();
    js.last_file_text = job::write_job_text(job).value();
  }
  void edit() {
    // A failed assertion here returns from this helper and not from the test that called it.
    ASSERT_TRUE(plan::edit_job_with_undo(*js.editor, "notes", [this](job::Job& j) {
      // The running number gives each edit a new text, \"note 1\" and then \"note 2\", so an edit
      // after a save is a real change again.
      j.notes = std::vector<std::string>{"note " + std::to_string(++edits)};
    }));
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  }
  // The question taken from the screen and answered, as the dialog's
  // calling order does.
  void answer(ui::UnsavedChoice choice) {
    // Copied out before the reset, which destroys the value held in the optional. The reset comes
    // before the answer, so whatever the screen holds afterwards was put there by the answer.
    const LeaveIntent intent = *js.leave_question;
    js.leave_question.reset();
    answer_unsaved(js, ui.ctx, intent, choice, ops, env);
  }
  void answer(ui::ConflictChoice choice) {
    const SaveConflict conflict = *js.save_conflict;
    js.save_conflict.reset();
    answer_differs(js, ui.ctx, conflict, choice, ops, env);
  }
  // A recovery file beside the job, offered when it opened.
  fs::path offer(bool reads) {
    // Built by the store's own naming, with the same arguments each time, so a second offer in one
    // test gets the same path as the first.
    const fs::path path =
        store::recovery_path(tmp / "lee.json", "desk01x", store::fnv1a_hex("began"), 0);
    // These bytes aren't a job; the tests look at whether the file is there, not at what it holds.
    put_file(path, "unsaved work");
    RecoveryOffer o;
    o.work.path = path;
    o.when = "today at 9:05";
    // Decides what the primary answer means: a readable offer is restored, an unreadable one is
    // set aside.
    if (!reads) o.unreadable = "It isn't a job file.";
    js.recovery_offer = std::move(o);
    return path;
  }

  // Declared before the members that work on its files, so it is destroyed after them.
  os::testing::TempFolder tmp;
  ui::test::UiHarness ui;
  job::Job job;
  JobScreen js;
  // Works normally until a test asks for a failure.
  os::testing::FaultyFileOps ops;
  os::Env env;
  int edits = 0;
};

TEST_F(Questions, TheRecoverDialogComesFirstAndAClickOutsideIsNotNow) {
  const fs::path file = offer(true);
  edit();
  // Two questions now wait at once, which is what lets the test see their order.
  js.leave_question = LeaveIntent::back_to_jobs();
  frame();
  frame();
  const ui::AccessNode* dialog = ui.ctx.find_node(ui::AccessRole::group, "recover");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::group, "unsaved"), nullptr) << "one at a time";
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::heading, "Unsaved work was found for this job"),
            nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "It was last written today at 9:05."), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Discard it"), nullptr);
  // 20 left of and above the dialog's corner, so the click lands outside it.
  ui.click(dialog->rect.left - 20, dialog->rect.top - 20,
           [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_FALSE(js.recovery_offer);
  EXPECT_TRUE(fs::exists(file)) << "offered again at the next opening";
  // Not now drops the offer from the screen but neither restores the work nor deletes its file.
  EXPECT_FALSE(js.requests.reopen_request);
  frame();
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::group, "unsaved"), nullptr) << "then the next one";
}

TEST_F(Questions, EscapeClosesAQuestionWithItsClosingAnswer) {
  edit();
  js.leave_question = LeaveIntent::back_to_jobs();
  frame();
  ui.key(ui::Key::escape, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_FALSE(js.leave_question);
  // Escape ends the question without carrying out the intent it held, so the screen stays on the
  // job.
  EXPECT_FALSE(js.leave_now);
  EXPECT_TRUE(plan::has_unsaved_changes(*js.editor)) << "nothing saved";
}

TEST_F(Questions, RestoreAsksTheAppToOpenTheWork) {
  const fs::path file = offer(true);
  answer_recover(js, *js.recovery_offer, ui::RecoverChoice::primary, ops);
  ASSERT_TRUE(js.requests.reopen_request);
  // The answer opens nothing itself; it leaves a request that names the recovery file.
  EXPECT_EQ(js.requests.reopen_request->recovery_path, file);
}

TEST_F(Questions, DiscardAndSetAsideSayWhatTheyDid) {
  fs::path file = offer(true);
  answer_recover(js, *js.recovery_offer, ui::RecoverChoice::discard, ops);
  EXPECT_EQ(js.message_text, "Unsaved work discarded.");
  EXPECT_FALSE(js.message_stays);
  EXPECT_FALSE(fs::exists(file));

  file = offer(false);
  answer_recover(js, *js.recovery_offer, ui::RecoverChoice::primary, ops);
  EXPECT_EQ(js.message_text, "Set aside: the file is beside the job, its name ending .aside.");
  EXPECT_FALSE(fs::exists(file));
  // Setting aside renames the file, adding a number and then .aside to its full name.
  EXPECT_TRUE(fs::exists(file.string() + ".1.aside"));
}

TEST_F(Questions, DiscardAndSetAsideFailuresStay) {
  fs::path file = offer(true);
  // EACCES is the system's \"permission denied\". The file must then stay, and the message stays
  // up too, unlike the one after a discard that works.
  ops.fail(os::testing::Op::remove_file, 1, EACCES);
  answer_recover(js, *js.recovery_offer, ui::RecoverChoice::discard, ops);
  EXPECT_EQ(js.message_text,
            "The unsaved work wasn't removed: its file couldn't be deleted. It will be offered "
            "again the next time this job is opened.");
  EXPECT_TRUE(js.message_stays);
  EXPECT_TRUE(fs::exists(file));

  file = offer(false);
  ops.fail_from(os::testing::Op::rename_over, 1, EACCES);
  answer_recover(js, *js.recovery_offer, ui::RecoverChoice::primary, ops);
  EXPECT_EQ(js.message_text,
            "The unsaved work wasn't set aside: its file couldn't be renamed. It will be offered "
            "again the next time this job is opened.");
  EXPECT_TRUE(js.message_stays);
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(Questions, SaveOnTheUnsavedQuestionWhenTheFileChangedAsksAndACopyGoesOn) {
  edit();
  // The bytes on disk no longer match last_file_text, which is what turns the save into a
  // question.
  put_file(tmp / "lee.json", "another desk's save");
  js.leave_question = LeaveIntent::back_to_jobs();
  answer(ui::UnsavedChoice::save);
  EXPECT_FALSE(js.leave_question);
  ASSERT_TRUE(js.save_conflict);
  // The conflict carries the intent on, so answering it can finish the leaving that began with the
  // first question.
  EXPECT_EQ(js.save_conflict->intent, LeaveIntent::back_to_jobs());
  EXPECT_FALSE(js.leave_now);

  answer(ui::ConflictChoice::save_mine_as_copy);
  EXPECT_FALSE(js.save_conflict);
  EXPECT_EQ(js.leave_now, LeaveIntent::back_to_jobs());
  // The screen moves to the copy, lee-2.json, and the other desk's lee.json keeps its bytes.
  EXPECT_EQ(js.file_path, (tmp / "lee-2.json").string());
  EXPECT_EQ(file_bytes(tmp / "lee.json"), "another desk's save");
}

TEST_F(Questions, SaveThatWorksGoesOnAndOneThatFailsStays) {
  edit();
  js.leave_question = LeaveIntent::new_job();
  js.save_conflict = SaveConflict{};  // waiting, but the file is as it was read
  answer(ui::UnsavedChoice::save);
  EXPECT_EQ(js.leave_now, LeaveIntent::new_job());
  EXPECT_EQ(js.message_text, "Saved.");
  EXPECT_FALSE(js.save_conflict);

  // Cleared so that the check after the failed save can't be met or broken by the first half's
  // result.
  js.leave_now.reset();
  edit();
  js.leave_question = LeaveIntent::new_job();
  // ENOSPC is the system's \"no space left on device\".
  ops.fail_from(os::testing::Op::write_all_bytes, 1, ENOSPC);
  answer(ui::UnsavedChoice::save);
  EXPECT_FALSE(js.leave_now);
  // The question closes even though the save failed; the user is back on the job with a message
  // that stays, and leaving must be asked for again.
  EXPECT_FALSE(js.leave_question);
  EXPECT_TRUE(js.message_stays);
}

TEST_F(Questions, DontSaveOnCloseConfirmsTheClose) {
  edit();
  js.leave_question = LeaveIntent::close_window();
  js.save_conflict = SaveConflict{};
  // No file is made at this path; the test checks that the field is cleared.
  js.autosave.recovery_path = tmp / "lee.json.desk1.recover";
  answer(ui::UnsavedChoice::dont_save);
  EXPECT_TRUE(js.closing_confirmed);
  // Closing the window is confirmed on the screen and asked of the frame's output, while other
  // intents go through leave_now, as the second half shows.
  EXPECT_TRUE(ui.ctx.out.close);
  EXPECT_FALSE(js.save_conflict);
  EXPECT_FALSE(js.autosave.recovery_path);
  EXPECT_FALSE(js.leave_now);

  js.leave_question = LeaveIntent::open_job("/jobs/other.json");
  answer(ui::UnsavedChoice::dont_save);
  EXPECT_EQ(js.leave_now, LeaveIntent::open_job("/jobs/other.json"));
}

TEST_F(Questions, StayOnThisJobKeepsEverything) {
  edit();
  js.leave_question = LeaveIntent::close_window();
  answer(ui::UnsavedChoice::cancel);
  EXPECT_FALSE(js.leave_question);
  EXPECT_FALSE(js.leave_now);
  EXPECT_FALSE(js.closing_confirmed);
  EXPECT_TRUE(plan::has_unsaved_changes(*js.editor));
  // The disk still holds the text from the opening, so staying wrote nothing over it.
  EXPECT_EQ(file_bytes(tmp / "lee.json"), js.last_file_text);
}

TEST_F(Questions, SaveOverItFromTheDiffersQuestion) {
  edit();
  put_file(tmp / "lee.json", "another desk's save");
  js.save_conflict = SaveConflict{};
  answer(ui::ConflictChoice::cancel);
  EXPECT_FALSE(js.save_conflict);
  EXPECT_TRUE(plan::has_unsaved_changes(*js.editor));

  // Put back because the cancel above removed it, this time with an intent so that the save can be
  // seen to go on to the close.
  js.save_conflict = SaveConflict{LeaveIntent::close_window()};
  answer(ui::ConflictChoice::save_over_it);
  // The other desk's bytes move to the spare before this job's text takes their place.
  EXPECT_EQ(file_bytes(tmp / "lee.json.bak"), "another desk's save");
  EXPECT_TRUE(js.closing_confirmed);
  EXPECT_TRUE(ui.ctx.out.close);
}

TEST_F(Questions, TheDiffersQuestionShowsItsSentencesAndTheCopyFirst) {
  js.save_conflict = SaveConflict{};
  frame();
  frame();
  const DiffersTexts texts = differs_question_texts(js.heading_texts.heading, js.file_path);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, texts.first), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, texts.second), nullptr);
  std::vector<std::string> buttons;
  // The log is walked from its start, so the labels come out in the order they were logged. The
  // filter passes over the screen's other buttons and nodes whose id is zero.
  for (const ui::AccessNode& node : ui.ctx.log) {
    if (node.role == ui::AccessRole::button && node.id.value() != 0 &&
        (node.label == "Cancel" || node.label == "Save over it" ||
         node.label == "Save mine as a copy")) {
      buttons.push_back(node.label);
    }
  }
  EXPECT_EQ(buttons, (std::vector<std::string>{"Save mine as a copy", "Save over it", "Cancel"}));
}

TEST_F(Questions, SaveClickedOnTheUnsavedQuestionSavesAndGoesOn) {
  edit();
  js.leave_question = LeaveIntent::back_to_jobs();
  frame();
  frame();
  const ui::AccessNode* save = ui.ctx.find_node(ui::AccessRole::button, "Save");
  ASSERT_NE(save, nullptr);
  // Copied out so that nothing depends on the node once the click draws the screen again.
  const ui::Rect rect = save->rect;
  ui.click(rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_EQ(js.leave_now, LeaveIntent::back_to_jobs());
  EXPECT_FALSE(plan::has_unsaved_changes(*js.editor));
  // A save updates last_file_text along with the file, so the next save finds no difference.
  EXPECT_EQ(file_bytes(tmp / "lee.json"), js.last_file_text);
}

}  // namespace
}  // namespace plyfold::app::screen
