/*
 * Saves a job screen to real files in a temporary folder and checks the bytes on disk, the
 * screen's state and the message together. The fixture writes a job file, opens an editor on the
 * same job and leaves one edit unsaved; a test then alters the disk or the screen, or arms a file
 * operation to fail, and calls save in one of its modes. What ties disk and screen together is
 * `last_file_text`, the text the screen last knew to be in the file, which a plain save compares
 * with the disk before writing. Tables cover the failures and their sentences.
 */
#include "app/screen/actions/save_job.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/store/files/safe_write.hpp"
#include "job/file/write.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

namespace fs = std::filesystem;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::put_file_making_folders;
using store::WriteStep;

// The job has no customer and isn't named by last name, so the messages tell its copies apart by
// file name and no day number comes in.
job::Job lee_job() {
  job::Job job;
  job.case_text = "2026-10-02_lee";
  return job;
}

// Gives the file's text, the remembered text and the expected text alike, so the three agree byte
// for byte.
std::string text_of(const job::Job& job) { return job::write_job_text(job).value(); }

// A job screen on a job file written in a temporary folder, with one edit
// not saved yet.
class SaveJob : public ::testing::Test {
 protected:
  // Disk and `last_file_text` get the same text, so a plain save finds the file unchanged. The
  // screen is replaced, which lets a test open more than once but means that its own settings,
  // such as jobs_folder, must come after this call. The edit comes last, or there would be nothing
  // unsaved.
  void open(const fs::path& path, job::Job job = lee_job()) {
    put_file_making_folders(path, text_of(job));
    js = JobScreen{};
    js.editor = editor_from_job(job, job::Settings{}).editor;
    js.heading_texts = job_heading_text(job);
    js.file_path = path.string();
    js.last_file_text = text_of(job);
    js.jobs_folder = tmp / "jobs";
    edit();
  }
  // The counter puts a new number in the note each time, "note 1" and then "note 2", so a repeated
  // edit is a real change. open() doesn't reset it.
  void edit() {
    ASSERT_TRUE(plan::edit_job_with_undo(*js.editor, "notes", [this](job::Job& j) {
      j.notes = std::vector<std::string>{"note " + std::to_string(++edits)};
    }));
  }
  // Goes through the fixture's `ops`, so a failure or hook armed before the call takes effect
  // inside the save.
  void save(SaveMode mode = SaveMode::save) { save_job(js, mode, ops, env); }
  bool saved() const { return !plan::has_unsaved_changes(*js.editor); }

  os::testing::TempFolder tmp;
  FaultyFileOps ops;
  os::Env env;
  JobScreen js;
  int edits = 0;
};

TEST_F(SaveJob, ASaveWritesTheJobAndPasses) {
  open(tmp / "lee.json");
  save();
  EXPECT_TRUE(saved());
  EXPECT_EQ(js.message_text, "Saved.");
  EXPECT_FALSE(js.message_stays);
  // The remembered text has to move on to what was just written. Left at the old text, it would
  // make the next save take the job's own write for another desk's.
  EXPECT_EQ(file_bytes(tmp / "lee.json"), js.last_file_text);
  EXPECT_EQ(js.last_file_text, text_of(js.editor->job));
}

TEST_F(SaveJob, ATestdataJobSavedTwiceWritesOneCopyAndThenSavesOverIt) {
  // In the first round the name is free and the copy is lee.json; in the second lee.json is
  // someone else's and the copy is lee-2.json. Each round has its own jobs folder, so the file
  // counts don't mix. The capitals in TestData show that the folder is known whatever its case.
  for (const bool name_taken : {false, true}) {
    SCOPED_TRACE(name_taken);
    const fs::path jobs = tmp / (name_taken ? "jobs-b" : "jobs-a");
    if (name_taken) put_file_making_folders(jobs / "lee.json", "someone's");
    open(tmp / "TestData" / "cases" / "lee.json");
    js.jobs_folder = jobs;
    const std::string original = *file_bytes(tmp / "TestData" / "cases" / "lee.json");
    save();
    const fs::path copy = jobs / (name_taken ? "lee-2.json" : "lee.json");
    EXPECT_EQ(js.message_text,
              "Saved a copy in the jobs folder. Files in testdata are the test answer key, so "
              "they're never saved over.");
    EXPECT_EQ(js.file_path, copy.string());
    EXPECT_EQ(file_bytes(copy), js.last_file_text);
    EXPECT_TRUE(saved());
    // The screen is on the copy now, outside testdata, so this second save is a plain one over
    // that file.
    edit();
    save();
    EXPECT_EQ(js.message_text, "Saved.");
    EXPECT_EQ(file_bytes(copy), js.last_file_text);
    // Saving over the copy leaves a spare beside it, so lee.json and its spare make 2. With the
    // name taken the folder holds lee.json, lee-2.json and that one's spare, which makes 3.
    EXPECT_EQ(os::testing::sorted_names(jobs).size(), name_taken ? 3u : 2u) << "copy and spare";
    EXPECT_EQ(file_bytes(tmp / "TestData" / "cases" / "lee.json"), original);
    if (name_taken) {
      EXPECT_EQ(file_bytes(jobs / "lee.json"), "someone's");
    }
  }
}

TEST_F(SaveJob, ASaveWithNoRememberedTextWritesWithoutACheck) {
  open(tmp / "lee.json");
  put_file(tmp / "lee.json", "whatever is there");
  // With no remembered text there is nothing to compare, so the file is replaced without a
  // question. With one, a file that differs brings up the conflict, as the changed_since_read row
  // shows.
  js.last_file_text.reset();
  save();
  EXPECT_EQ(js.message_text, "Saved.");
  EXPECT_EQ(file_bytes(tmp / "lee.json"), js.last_file_text);
}

// Numbering starts at 2 and smith-2.json is taken, so the copy is smith-3.json. The first file
// must still hold the job without the unsaved note, which goes to the copy alone.
TEST_F(SaveJob, SaveMineAsACopyTakesTheNextFreeName) {
  open(tmp / "smith.json");
  put_file(tmp / "smith-2.json", "another copy");
  save(SaveMode::save_as_copy);
  EXPECT_EQ(js.message_text,
            "Saved as a copy, smith-3.json. This window is on the copy now; smith.json is as the "
            "other desk left it.");
  EXPECT_EQ(js.file_path, (tmp / "smith-3.json").string());
  EXPECT_EQ(file_bytes(tmp / "smith-3.json"), js.last_file_text);
  EXPECT_EQ(file_bytes(tmp / "smith.json"), text_of(lee_job())) << "the first is as it was";
  EXPECT_EQ(file_bytes(tmp / "smith-2.json"), "another copy");
}

TEST_F(SaveJob, AFileMadeAtTheFreeNameMeanwhileIsLeftAndTheCopyTakesTheNext) {
  open(tmp / "smith.json");
  // Another desk writes smith-2.json after the name was found free.
  ops.before(Op::hard_link, 1, [&] { put_file(tmp / "smith-2.json", "the other desk's"); });
  save(SaveMode::save_as_copy);
  EXPECT_EQ(file_bytes(tmp / "smith-2.json"), "the other desk's");
  EXPECT_EQ(js.file_path, (tmp / "smith-3.json").string());
  EXPECT_EQ(file_bytes(tmp / "smith-3.json"), js.last_file_text);
}

TEST_F(SaveJob, ACopyOfAJobNamedByLastNameTakesTheNextDayNumberEverywhere) {
  // A job named this way is told from its copy by day number, so the copy needs a new number as
  // well as a new file name. The message puts together the last name, that number and the date in
  // the case text: Smith (2), 10-02-2026.
  job::Job job = lee_job();
  job.case_text = "2026-10-02_smith";
  job.customer = job::Customer{};
  job.customer->last_name = "Smith";
  job.named_by_last_name = true;
  open(tmp / "smith.json", job);
  save(SaveMode::save_as_copy);
  EXPECT_EQ(js.editor->job.day_number, 2u);
  // Undo steps hold job states of their own. If one kept the old number, undoing to it would take
  // the copy's number away again.
  for (const plan::UndoStep& step : js.editor->undo_steps) {
    EXPECT_EQ(step.state.day_number, 2u);
  }
  ASSERT_TRUE(js.message_text);
  EXPECT_EQ(*js.message_text,
            "Saved a copy as Smith (2), 10-02-2026. This window is on the copy now; smith.json is "
            "as the other "
            "desk left it.");
  EXPECT_NE(file_bytes(tmp / "smith-2.json")->find("\"day_number\": 2"), std::string::npos);
}

TEST_F(SaveJob, AFileGoneFromItsFolderIsWrittenAgain) {
  open(tmp / "lee.json");
  // A missing file holds nobody's work that a write could destroy, so the save asks nothing, as it
  // would for a changed file, and just says what happened.
  fs::remove(tmp / "lee.json");
  save();
  EXPECT_EQ(js.message_text,
            "Saved. The job's file was gone from its folder, so it was written again.");
  EXPECT_EQ(file_bytes(tmp / "lee.json"), js.last_file_text);
}

TEST_F(SaveJob, SaveOverItKeepsTheOtherAsTheSpare) {
  open(tmp / "lee.json");
  // The disk no longer matches `last_file_text`, which would make a plain save ask. This mode goes
  // ahead without asking, and the spare is what keeps the other desk's work from being lost.
  put_file(tmp / "lee.json", "the other desk's save");
  save(SaveMode::save_over_it);
  EXPECT_EQ(js.message_text,
            "Saved over it. The other one is kept beside the job as lee.json.bak until the next "
            "save.");
  EXPECT_EQ(file_bytes(tmp / "lee.json.bak"), "the other desk's save");
}

TEST_F(SaveJob, AnOlderFormatIsKeptBesideTheJob) {
  open(tmp / "lee.json");
  std::string older = text_of(lee_job());
  // The search pins the format number the job is written with, 6. The 11 characters found are
  // replaced by as many, so the rest of the text is untouched.
  const std::size_t at = older.find("\"format\": 6");
  ASSERT_NE(at, std::string::npos);
  older.replace(at, 11, "\"format\": 5");
  put_file(tmp / "lee.json", older);
  // Remembered as if read, so the save doesn't take the older text for another desk's change. The
  // kept file has the old format's number in its name, here 5.
  js.last_file_text = older;
  save();
  EXPECT_EQ(js.message_text,
            "Saved. The file as the older Plyfold Pro saved it is kept beside it: "
            "lee.format5.json.");
  EXPECT_EQ(file_bytes(tmp / "lee.format5.json"), older);
}

TEST_F(SaveJob, AJobWhoseFileDidntOpenHasNothingToSave) {
  open(tmp / "lee.json");
  js.editor.reset();
  js.message_text.reset();
  // The file is removed so that a write would show: with no editor the save must neither make the
  // file nor leave a message.
  fs::remove(tmp / "lee.json");
  save();
  EXPECT_FALSE(js.message_text);
  EXPECT_FALSE(fs::exists(tmp / "lee.json"));
}

TEST_F(SaveJob, TheMeasureSheetGoesWithACopyUnlessItsNameIsTaken) {
  open(tmp / "smith.json");
  // The sheet's name follows the job's: smith.json goes with smith_sheet.jpg, so the copy
  // smith-2.json gets smith-2_sheet.jpg and the screen's path moves to it.
  put_file(tmp / "smith_sheet.jpg", "photo");
  js.sheet.path = (tmp / "smith_sheet.jpg");
  save(SaveMode::save_as_copy);
  EXPECT_EQ(file_bytes(tmp / "smith-2_sheet.jpg"), "photo");
  EXPECT_EQ(js.sheet.path, tmp / "smith-2_sheet.jpg");

  // The copy's sheet name is taken: that file is kept, and no note.
  put_file(tmp / "smith-3_sheet.jpg", "someone else's photo");
  // Puts the screen back on the first job and makes a new edit, as the last save left none.
  // smith-2.json exists by now, so the next copy is smith-3.json, whose sheet name was taken
  // above.
  js.sheet.path = (tmp / "smith_sheet.jpg");
  js.file_path = (tmp / "smith.json").string();
  edit();
  save(SaveMode::save_as_copy);
  EXPECT_EQ(js.message_text,
            "Saved as a copy, smith-3.json. This window is on the copy now; smith.json is as the "
            "other desk left it.");
  EXPECT_EQ(file_bytes(tmp / "smith-3_sheet.jpg"), "someone else's photo");
  EXPECT_EQ(js.sheet.path, tmp / "smith_sheet.jpg");
}

TEST_F(SaveJob, ASheetThatDidntCopyIsSaidAfterTheMessage) {
  open(tmp / "smith.json");
  put_file(tmp / "smith_sheet.jpg", "photo");
  js.sheet.path = (tmp / "smith_sheet.jpg");
  ops.fail(Op::read_all, 1, EACCES);  // the photo's read
  // The job's copy goes through all the same, and one more sentence tells of the photo. The screen
  // keeps the path of the first sheet, as there is no new one to move to.
  save(SaveMode::save_as_copy);
  EXPECT_EQ(js.message_text,
            "Saved as a copy, smith-2.json. This window is on the copy now; smith.json is as the "
            "other desk left it. The measure sheet didn't copy with it.");
  EXPECT_EQ(js.sheet.path, tmp / "smith_sheet.jpg");
}

TEST_F(SaveJob, AJobsFolderThatCantBeMadeStopsTheTestdataCopy) {
  open(tmp / "testdata" / "lee.json");
  // A folder can't be made beneath a plain file, so this fails without arming `ops`. The save has
  // to stop there and leave the edit unsaved.
  put_file(tmp / "plain-file", "x");
  js.jobs_folder = tmp / "plain-file" / "jobs";
  save();
  EXPECT_EQ(js.message_text,
            "Not saved: the jobs folder couldn't be made. Check the disk has room, then save "
            "again.");
  EXPECT_TRUE(js.message_stays);
  EXPECT_FALSE(saved());
}

// The failures: the sentence stays, and nothing of the screen changes.
struct FailureCase {
  const char* name;
  SaveMode mode;
  const char* on_disk;  // null: the job's own text
  // Counts just when `on_disk` is set. True makes the save find the text it knew; false makes the
  // same bytes look like another desk's save.
  bool remembered;      // the screen read what is on disk
  Op fail_op;
  // At 0 the row's operation and error aren't used, and what is on disk decides the outcome.
  int fail_nth;  // 0: no failure
  int error;
  const char* message;      // null: no message
  // A single failed call can be made good by another try; this keeps the call failing however
  // often it is tried.
  bool every_call = false;  // the failure repeats on every later call too
  bool read_only = false;   // the job's file has no write bit
};

// Joins the fixture to gtest's parameters, so each row gets a fresh folder, `ops` and screen.
class SaveFailures : public SaveJob, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailures, SayWhyAndChangeNothing) {
  const FailureCase& c = GetParam();
  open(tmp / "lee.json");
  // open() has already remembered the job's own text. Replacing the file alone is a change the
  // screen doesn't know of, while setting `last_file_text` as well makes it a file the screen has
  // read.
  if (c.on_disk) put_file(tmp / "lee.json", c.on_disk);
  if (c.on_disk && c.remembered) js.last_file_text = c.on_disk;
  const std::string before = *file_bytes(tmp / "lee.json");
  const std::string path_before = js.file_path;
  const std::optional<std::string> last_before = js.last_file_text;
  // Comes after the test's last write to the file, which a missing write bit could refuse.
  if (c.read_only) fs::permissions(tmp / "lee.json", fs::perms::owner_read | fs::perms::group_read);
  if (c.fail_nth > 0 && c.every_call) {
    ops.fail_from(c.fail_op, c.fail_nth, c.error);
  } else if (c.fail_nth > 0) {
    ops.fail(c.fail_op, c.fail_nth, c.error);
  }
  save(c.mode);
  EXPECT_FALSE(saved());
  EXPECT_EQ(file_bytes(tmp / "lee.json"), before);
  EXPECT_EQ(js.file_path, path_before);
  EXPECT_EQ(js.last_file_text, last_before);
  // A row ends either in a message that stays or in the conflict question, not in both. In either
  // case the file, its path and the remembered text are as before and the edit is still unsaved,
  // so the user can try again.
  if (c.message) {
    EXPECT_EQ(js.message_text, c.message);
    EXPECT_TRUE(js.message_stays);
    EXPECT_FALSE(js.save_conflict);
  } else {
    EXPECT_FALSE(js.message_text);
    EXPECT_EQ(js.save_conflict, SaveConflict{}) << "the file-differs question, with no intent";
  }
}

// The same error gives different sentences by where it strikes. A read failing with EIO is the
// check for changes in a plain save, but the keeping of the spare in save_over_it. In
// older_copy_not_kept the full disk stops the copy of the older format, and the job's file is left
// alone. newer_version is marked as remembered, so the refusal comes from its format 99 and not
// from a difference in text. The row names become part of the test names, where gtest wants them
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailures,
    ::testing::Values(
        FailureCase{"newer_version", SaveMode::save, "{\n  \"format\": 99\n}", true, Op::read_all,
                    0, 0,
                    "Not saved: a newer Plyfold Pro saved this job since you opened it (format "
                    "99). Nothing was written over: open it in the newer Plyfold Pro."},
        FailureCase{"changed_since_read", SaveMode::save, "another desk's", false, Op::read_all, 0,
                    0, nullptr},
        FailureCase{"cant_read_now", SaveMode::save, nullptr, false, Op::read_all, 1, EIO,
                    "Not saved: the job's file can't be read just now, so there's no telling "
                    "whether another desk saved it. Your changes are still here. Wait a moment, "
                    "then save again."},
        FailureCase{"spare_not_kept", SaveMode::save_over_it, nullptr, false, Op::read_all, 1, EIO,
                    "Not saved: the other one couldn't be kept as a spare, so nothing was written "
                    "over it. Your changes are still here. Save again and choose Save mine as a "
                    "copy, or try Save over it again."},
        FailureCase{"disk_full", SaveMode::save, nullptr, false, Op::write_all_bytes, 1, ENOSPC,
                    "Not saved: the disk is full. The job's file is as it was, and your changes "
                    "are still here. Make room on the disk, then try again."},
        FailureCase{"folder_refuses", SaveMode::save, nullptr, false, Op::create_new_file, 1,
                    EACCES,
                    "Not saved: the computer doesn't allow writing in that folder. The job's file "
                    "is as it was, and your changes are still here. Check you can change files in "
                    "that folder, then try again.",
                    true},
        FailureCase{"folder_gone", SaveMode::save, nullptr, false, Op::create_new_file, 1, ENOENT,
                    "Not saved: the folder isn't there. The job's file is as it was, and your "
                    "changes are still here. Check the folder or the network drive is there, then "
                    "try again.",
                    true},
        FailureCase{"not_written", SaveMode::save, nullptr, false, Op::write_all_bytes, 1, EIO,
                    "Not saved: the file couldn't be written. The job's file is as it was, and "
                    "your changes are still here. Check the disk, then try again."},
        FailureCase{"held_by_another_program", SaveMode::save, nullptr, false, Op::rename_over, 1,
                    EBUSY,
                    "Not saved: another program has the file open. The job's file is as it was, "
                    "and your changes are still here. It may be a virus scanner, a sync tool or "
                    "another desk. Wait a moment, then try again.",
                    true},
        FailureCase{"marked_read_only", SaveMode::save, nullptr, false, Op::rename_over, 1, EACCES,
                    "Not saved: the file is marked read-only. The job's file is as it was, and "
                    "your changes are still here. Make the file writable in its permissions, then "
                    "try again.",
                    true, true},
        FailureCase{"older_copy_not_kept", SaveMode::save, "{\n  \"format\": 5\n}", true,
                    Op::create_new_file, 1, ENOSPC,
                    "Not saved (the file as the older Plyfold Pro saved it couldn't be kept (the "
                    "disk is full)). Check the disk has room, then save again."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(SaveJob, RestoredWorkFromAnotherTextAsksOnceBeforeWritingOverIt) {
  open(tmp / "lee.json");
  // The file still matches `last_file_text`, so comparing the two would find nothing; this flag
  // alone brings up the question.
  js.restored_changed_since = true;
  save();
  EXPECT_EQ(js.save_conflict, SaveConflict{});
  EXPECT_FALSE(saved());
  EXPECT_EQ(file_bytes(tmp / "lee.json"), text_of(lee_job()));
  // Clears the answered question, so the check near the end can tell whether a new one came up.
  js.save_conflict.reset();
  save(SaveMode::save_over_it);
  EXPECT_TRUE(saved());
  // The flag has to go once the file is written over, or the next plain save would ask again.
  EXPECT_FALSE(js.restored_changed_since);
  EXPECT_EQ(file_bytes(tmp / "lee.json.bak"), text_of(lee_job()));
  edit();
  save();
  EXPECT_FALSE(js.save_conflict);
  EXPECT_EQ(js.message_text, "Saved.");
}

// `kind` is a plain number, so the rows can also try values that have no sentence of their own.
struct FailureTextCase {
  WriteStep step;
  std::uint8_t kind;
  const char* reason;
  const char* hint;
};

TEST(SaveFailureText, EveryRowOfTheTable) {
  const char* wait =
      "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again.";
  // The step can outweigh the kind. KeepSpare gives one sentence for both 0 and 5, and Changed
  // gives its own for 0 and 6 but not for 1, which still means another program. In the other steps
  // the kind decides: 0 is a full disk and 2 a read-only file, while 7 and 200 read as 1 does.
  // Kind 6 shows the difference: a clash of saves under Changed, a failed write under Write.
  const std::vector<FailureTextCase> rows{
      {WriteStep::Changed, 1, "another program has the file open", wait},
      {WriteStep::Changed, 6, "the file was saved somewhere else at the same moment",
       "Open it again, or save yours under another name."},
      {WriteStep::Changed, 0, "the file was saved somewhere else at the same moment",
       "Open it again, or save yours under another name."},
      {WriteStep::KeepSpare, 0, "the file that's there now couldn't be kept as a spare",
       "Try again, or save yours under another name."},
      {WriteStep::KeepSpare, 5, "the file that's there now couldn't be kept as a spare",
       "Try again, or save yours under another name."},
      {WriteStep::Create, 0, "the disk is full", "Make room on the disk, then try again."},
      {WriteStep::Rename, 1, "another program has the file open", wait},
      {WriteStep::Write, 7, "another program has the file open", wait},
      {WriteStep::Flush, 200, "another program has the file open", wait},
      {WriteStep::Rename, 2, "the file is marked read-only",
       "Make the file writable in its permissions, then try again."},
      {WriteStep::Create, 3, "the computer doesn't allow writing in that folder",
       "Check you can change files in that folder, then try again."},
      {WriteStep::Create, 4, "the folder isn't there",
       "Check the folder or the network drive is there, then try again."},
      {WriteStep::Rename, 5, "this computer isn't allowed to open the file",
       "Check you can change files in that folder, then try again."},
      {WriteStep::Write, 6, "the file couldn't be written", "Check the disk, then try again."},
  };
  for (const FailureTextCase& row : rows) {
    // The middle of the sentence is the same for the whole table, so a row varies just the reason
    // and the hint.
    EXPECT_EQ(save_failure_text(row.step, row.kind),
              std::string("Not saved: ") + row.reason +
                  ". The job's file is as it was, and your changes are still here. " + row.hint)
        << static_cast<int>(row.step) << " " << static_cast<int>(row.kind);
  }
}

TEST(SaveJobTexts, CopyNameAndFileName) {
  EXPECT_EQ(copy_saved_name_text("smith-2.json", "smith.json"),
            "Saved as a copy, smith-2.json. This window is on the copy now; smith.json is as the "
            "other desk left it.");
  EXPECT_EQ(file_name_text("/jobs/lee.json"), "lee.json");
  // The name is what follows the last slash, so a path that ends in one gives an empty name, as an
  // empty path does.
  EXPECT_EQ(file_name_text("/jobs/"), "");
  EXPECT_EQ(file_name_text(""), "");
  // The byte 0xFF can't occur in UTF-8, yet a file name on disk may hold it. It becomes the
  // replacement character U+FFFD, so the name can still be shown as text.
  EXPECT_EQ(file_name_text(std::string("/jobs/l\xff.json")), "l\uFFFD.json");
}

}  // namespace
}  // namespace plyfold::app::screen
