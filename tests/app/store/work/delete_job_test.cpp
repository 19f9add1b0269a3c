/*
 * Tests moving a job and the files beside it to the Trash, and the exact sentences the user reads
 * before and after. The wording is first checked on hand-made values; then a fixture with three
 * files on disk runs delete_job_to_bin, mostly against a FakeBin told to refuse, lose or misreport
 * files. The JobDelete that comes back carries the flow: its kind picks the text function, and
 * that text goes with its check and help into recycle_bin_warning. The last test uses the real
 * freedesktop Trash inside the temporary folder.
 */
#include "app/store/work/delete_job.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "app/os/fake_bin.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/held_by_child.hpp"
#include "app/os/temp_folder.hpp"
#include "app/os/trash.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FakeBin;
using os::testing::put_file;
using os::testing::TempFolder;
using std::filesystem::path;
using K = JobFileKind;

// Files of the job under test begin with this, but so does the separate job "-2", so a bare prefix
// match would take too much.
const std::string stem = "2026-10-02_main-floor";

// Only the first sheet is named; a second one counts among the other files. In the first case the
// second sheet and the temporary file make "2 other files", and the format copy and the .bak make
// "2 older copies". Unsaved work is mentioned once, however many recovery files there are, and the
// job file itself isn't counted.
TEST(DeleteJob, ConfirmTexts) {
  struct Case {
    std::vector<K> kinds;
    const char* text;
  };
  const Case cases[] = {
      {{K::JobFile, K::Sheet, K::Sheet, K::FormatCopy, K::BakCopy, K::Recovery, K::TempFile},
       "It goes to the Trash, with its measure sheet, 2 older copies, its unsaved work and 2 other "
       "files. You can put it back from there."},
      {{K::JobFile}, "It goes to the Trash. You can put it back from there."},
      {{K::JobFile, K::BakCopy},
       "It goes to the Trash, with 1 older copy. You can put it back from there."},
      {{K::JobFile, K::Sheet, K::TempFile},
       "It goes to the Trash, with its measure sheet and 1 other file. You can put it back from "
       "there."},
      {{K::JobFile, K::Recovery, K::Recovery},
       "It goes to the Trash, with its unsaved work. You can put it back from there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<JobFileEntry> entries;
    // Every entry has the same path, as the text depends on the kinds alone.
    for (const K k : c.kinds) entries.push_back({"/j/x", k});
    EXPECT_EQ(delete_confirm_text(entries), c.text);
  }
}

TEST(DeleteJob, Phrases) {
  // The first number is how many files left the folder, the second how many are in the Trash.
  // "Already" is said only when the two are equal, and the verb and pronoun follow the second
  // number.
  EXPECT_EQ(files_there_phrase(1, 1), "1 of its files is there already: put it back from there.");
  EXPECT_EQ(files_there_phrase(3, 3),
            "3 of its files are there already: put them back from there.");
  EXPECT_EQ(files_there_phrase(3, 2), "2 of its files are there: put them back from there.");
  EXPECT_EQ(files_there_phrase(3, 1), "1 of its files is there: put it back from there.");
  EXPECT_EQ(
      bin_help_lines(),
      (std::vector<std::string>{
          "To turn it on: the top folder of this drive must let a trash folder be made in it; "
          "ask whoever looks after the drive.",
          "On a drive that has none (a USB stick), move the jobs folder to this computer's own "
          "drive."}));
}

TEST(DeleteJob, ReasonsLoseTheirFinalStops) {
  // Nothing is listed as moved, so the text may end with "Nothing was deleted." Both stops of the
  // reason go, because the sentence adds its own.
  const JobDelete refused{
      JobDelete::Kind::Partly, BinCheck::unchecked(), "the drive said no..", {}, {}};
  EXPECT_EQ(job_not_deleted_text("Hall", refused),
            "Couldn't move Hall to the Trash: the drive said no. Nothing was deleted.");
  // Two files are listed as moved but the Trash wasn't read, so the text may say they left the
  // folder, not that they can be put back.
  const JobDelete unread{JobDelete::Kind::Partly,
                         BinCheck::not_read("the list broke."),
                         "the drive said no.",
                         {"/j/hall.json", "/j/hall.json.bak"},
                         {}};
  EXPECT_EQ(job_not_deleted_text("Hall", unread),
            "Couldn't move Hall to the Trash: the drive said no. 2 of its files are gone from the "
            "folder, but the Trash couldn't be read after (the list broke), so it wasn't checked "
            "that they are there.");
  EXPECT_EQ(job_deleted_text("Hall", BinCheck::not_read("the list broke.")),
            "Hall is gone from the jobs folder, but the Trash couldn't be read after the move (the "
            "list broke), so it wasn't checked that the system kept its files there.");
}

class JobToBin : public ::testing::Test {
 protected:
  // Can be called again within a test: an existing folder is no error, and each file is written
  // anew with its own name as content.
  void SetUp() override {
    std::filesystem::create_directories(t / "jobs");
    for (const std::string& n : names) put_file(t / "jobs" / n, n);
  }
  path job() const { return t / "jobs" / (stem + ".json"); }
  // Sorted, so that it can be compared with names as a whole.
  std::vector<std::string> left() const { return os::testing::sorted_names(t / "jobs"); }
  TempFolder t;
  // Sorted: the job file, its spare, its sheet.
  const std::vector<std::string> names = {stem + ".json", stem + ".json.bak", stem + "_sheet.png"};
};

TEST_F(JobToBin, TheConfirmationNamesWhatLiesBesideTheJobAndAllOfItGoes) {
  const path jobs = t / "jobs";
  // The first three belong to the job: a second sheet, an older format copy and a leftover of a
  // save. The last is a different job.
  for (const std::string& n : {stem + "_sheet.jpg", stem + ".format5.json",
                               stem + ".json.4242-17-0.saving", stem + "-2.json"}) {
    put_file(jobs / n, n);
  }
  put_file(recovery_path(job(), "desk01", "00ff00ff00ff00ff", 0), "{}");
  // Built from what job_files finds on disk, so this covers sorting real names into kinds as well
  // as the wording.
  EXPECT_EQ(delete_confirm_text(job_files(job())),
            "It goes to the Trash, with its measure sheet, 2 older copies, its unsaved work and 2 "
            "other files. You can put it back from there.");
  FakeBin bin{t / "bin"};
  const JobDelete got = delete_job_to_bin(job(), bin);
  EXPECT_EQ(got.kind, JobDelete::Kind::JobDeleted);
  // Three files from the fixture, three from the loop and the recovery file.
  EXPECT_EQ(got.moved.size(), 7u);
  // Another job whose name only begins like this one's stays.
  EXPECT_EQ(left(), std::vector<std::string>{stem + "-2.json"});
}

TEST_F(JobToBin, Outcomes) {
  const std::string name = "Main floor";
  const path job_file = job();
  const path bak = t / "jobs" / (stem + ".json.bak");
  const path sheet = t / "jobs" / (stem + "_sheet.png");
  struct Case {
    const char* name;
    // Null leaves the bin as it is, so it takes and keeps everything.
    std::function<void(FakeBin&)> arrange;
    JobDelete::Kind kind;
    std::string text;
    // No value means that no warning may be shown for this outcome.
    std::optional<std::string> warning_title;
    // How many of the three files are still in the jobs folder afterwards.
    std::size_t left_behind;
  };
  const Case cases[] = {
      {"all kept", nullptr, JobDelete::Kind::JobDeleted, "Main floor moved to the Trash.",
       std::nullopt, 0},
      {"all gone, the listing failed", [](FakeBin& f) { f.list_errno = EIO; },
       JobDelete::Kind::JobDeleted,
       "Main floor is gone from the jobs folder, but the Trash couldn't be read after the move "
       "(the system said no (Input/output error)), so it wasn't checked that the system kept its "
       "files there.",
       "The Trash wasn't checked", 0},
      {"all gone, one not kept", [&](FakeBin& f) { f.lose.insert(sheet.filename()); },
       JobDelete::Kind::JobDeleted,
       "Main floor was deleted, but the system did not keep 1 of its files in the Trash: " + stem +
           "_sheet.png. It can't be put back.",
       "Not every file is in the Trash", 0},
      {"one of three moved and kept",
       [&](FakeBin& f) {
         // Both side files are refused, so just the job file moves. The outcome is still Partly,
         // with two files left behind.
         f.refuse = {bak.filename(), sheet.filename()};
       },
       JobDelete::Kind::Partly,
       "Couldn't move Main floor to the Trash: this computer doesn't allow it there. 1 of its "
       "files is there already: put it back from there. Nothing was deleted for good.",
       std::nullopt, 2},
      {"three moved and kept though the move said no", [](FakeBin& f) { f.fail_after = EIO; },
       JobDelete::Kind::Partly,
       "Couldn't move Main floor to the Trash: the system said no (Input/output error). 3 of its "
       "files are there already: put them back from there. Nothing was deleted for good.",
       std::nullopt, 0},
      {"three moved, one not kept, the move said no",
       [&](FakeBin& f) {
         // The files go and the move reports an error afterwards. The kind is Partly even though
         // the folder is empty, so an empty folder alone doesn't make it JobDeleted.
         f.fail_after = EBUSY;
         // Of the three that left the folder one is lost, so the text offers the other 2 to be put
         // back.
         f.lose.insert(bak.filename());
       },
       JobDelete::Kind::Partly,
       "Couldn't move Main floor to the Trash: another program has one of its files open. The "
       "system did not keep 1 of its files in the Trash: " +
           stem +
           ".json.bak. It can't be put back. 2 of its files are there: put them back from "
           "there.",
       "Not every file is in the Trash", 0},
      {"one of three moved, the listing failed",
       [&](FakeBin& f) {
         f.refuse = {bak.filename(), sheet.filename()};
         // With no listing to go by, the count of 1 can only mean files gone from the folder, and
         // the text doesn't promise they were kept.
         f.list_errno = EIO;
       },
       JobDelete::Kind::Partly,
       "Couldn't move Main floor to the Trash: this computer doesn't allow it there. 1 of its "
       "files is gone from the folder, but the Trash couldn't be read after (the system said no "
       "(Input/output error)), so it wasn't checked that it is there.",
       "The Trash wasn't checked", 2},
      {"three moved, the move said no, the listing failed",
       [](FakeBin& f) {
         f.fail_after = EIO;
         f.list_errno = EIO;
       },
       JobDelete::Kind::Partly,
       "Couldn't move Main floor to the Trash: the system said no (Input/output error). 3 of its "
       "files are gone from the folder, but the Trash couldn't be read after (the system said no "
       "(Input/output error)), so it wasn't checked that they are there.",
       "The Trash wasn't checked", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework ran this once before the test body, but each case takes files away, so they
    // are put back before the next one.
    SetUp();
    // Each case has its own bin folder; otherwise files from an earlier case would lie among the
    // ones being checked.
    FakeBin bin{t / ("bin-" + std::string(c.name))};
    if (c.arrange) c.arrange(bin);
    const JobDelete got = delete_job_to_bin(job_file, bin);
    EXPECT_EQ(got.kind, c.kind);
    // Help lines are for a Trash that is off or missing, which is none of these cases.
    EXPECT_TRUE(got.help.empty());
    // After a full delete the check alone decides the words. Otherwise the reason and the list of
    // moved files are needed too, so the whole result is passed.
    const std::string text = got.kind == JobDelete::Kind::JobDeleted
                                 ? job_deleted_text(name, got.check)
                                 : job_not_deleted_text(name, got);
    EXPECT_EQ(text, c.text);
    const auto warning = recycle_bin_warning(text, got.check, got.help);
    EXPECT_EQ(warning ? std::optional<std::string>(warning->title) : std::nullopt, c.warning_title);
    if (warning) {
      // The warning repeats the full sentence as its one line; help lines take its place when
      // there are some, as the refusals below show.
      EXPECT_EQ(warning->lines, std::vector<std::string>{text});
    }
    EXPECT_EQ(left().size(), c.left_behind);
  }
}

TEST_F(JobToBin, RefusalsBeforeTheMove) {
  const std::string name = "Main floor";
  struct Case {
    const char* name;
    // A function, so that the cases which need the fixture's folder can build their path when they
    // run.
    std::function<path()> job_path;
    std::function<void(FakeBin&, os::testing::FaultyFileOps&)> arrange;
    std::string reason;
    bool help;
  };
  // The network path is never created here, yet its reason is the drive and not a missing file:
  // the kind of drive is looked at first.
  const Case cases[] = {
      {"a network drive", [] { return path("//server/share/jobs/" + stem + ".json"); }, nullptr,
       "the jobs folder is on a network drive, which has no Trash", false},
      {"no file left", [&] { return t / "jobs" / "gone.json"; }, nullptr,
       "its file isn't there any more", false},
      {"the folder not writable", [&] { return job(); },
       [](FakeBin&, os::testing::FaultyFileOps& ops) {
         // Failing the first file creation acts like a folder without write permission, whichever
         // user runs the tests.
         ops.fail(os::testing::Op::create_new_file, 1, EACCES);
       },
       "the jobs folder can't be written to (Permission denied)", false},
      {"the Trash off or missing", [&] { return job(); },
       [](FakeBin& f, os::testing::FaultyFileOps&) { f.lose_all = true; },
       "this folder's Trash is off or missing, and the system would delete it for good", true},
      {"the Trash that didn't take the test file", [&] { return job(); },
       [](FakeBin& f, os::testing::FaultyFileOps&) { f.moves_nothing = true; },
       "the Trash didn't take a test file from this folder", false},
  };
  // Unlike in Outcomes, the files aren't put back between cases: a refusal moves nothing, and the
  // last check of each round proves that all three are still there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBin bin{t / ("bin-" + std::string(c.name))};
    os::testing::FaultyFileOps ops;
    if (c.arrange) c.arrange(bin, ops);
    const JobDelete got = delete_job_to_bin(c.job_path(), bin, ops);
    EXPECT_EQ(got.kind, JobDelete::Kind::Partly);
    EXPECT_EQ(got.reason, c.reason);
    // Unchecked is not the same as not read: the job's files were never moved, so there was
    // nothing to look for in the Trash.
    EXPECT_EQ(got.check, BinCheck::unchecked());
    EXPECT_TRUE(got.moved.empty());
    EXPECT_EQ(job_not_deleted_text(name, got),
              "Couldn't move Main floor to the Trash: " + c.reason + ". Nothing was deleted.");
    EXPECT_EQ(got.help, c.help ? bin_help_lines() : std::vector<std::string>{});
    // With the check at unchecked, help alone decides whether a warning appears. The other
    // refusals are told by the text only.
    const auto warning = recycle_bin_warning(job_not_deleted_text(name, got), got.check, got.help);
    if (c.help) {
      ASSERT_TRUE(warning.has_value());
      EXPECT_EQ(warning->title, "This folder's Trash is off or missing");
      EXPECT_EQ(warning->lines, bin_help_lines());
    } else {
      EXPECT_FALSE(warning.has_value());
    }
    EXPECT_EQ(left(), names);
  }
}

TEST_F(JobToBin, AFileHeldOpenIsRefused) {
  const path sheet = t / "jobs" / (stem + "_sheet.png");
  const os::testing::HeldByChild child(sheet);
  // Without this the test could go on with nobody holding the sheet, and the refusal below would
  // have no cause.
  ASSERT_TRUE(child.started());
  FakeBin bin{t / "bin"};
  const JobDelete got = delete_job_to_bin(job(), bin);
  EXPECT_EQ(job_not_deleted_text("Main floor", got),
            "Couldn't move Main floor to the Trash: another program has " + stem +
                "_sheet.png open. Nothing was deleted.");
  // The open file is found before the bin is asked for anything, so not even the test file is sent
  // there.
  EXPECT_TRUE(bin.calls.empty());
  EXPECT_EQ(left(), names);
}

TEST_F(JobToBin, TheRealTrash) {
  os::Env env;
  // Puts the Trash inside the temporary folder, so the test leaves the user's own one alone.
  env.values["XDG_DATA_HOME"] = (t / "data").native();
  os::FreedesktopTrash bin(env);
  const JobDelete got = delete_job_to_bin(job(), bin);
  EXPECT_EQ(got.kind, JobDelete::Kind::JobDeleted);
  // Kept means the Trash was read after the move and the files were found there, which is what
  // allows the short text without a warning.
  EXPECT_EQ(got.check, BinCheck::kept());
  EXPECT_EQ(job_deleted_text("Main floor", got.check), "Main floor moved to the Trash.");
  EXPECT_TRUE(left().empty());
  std::vector<std::string> trashed;
  // The freedesktop layout keeps the trashed files themselves under "files". Directory order is
  // unspecified, so the names are sorted before they are compared.
  for (const auto& e : std::filesystem::directory_iterator(t / "data" / "Trash" / "files")) {
    trashed.push_back(e.path().filename().native());
  }
  std::sort(trashed.begin(), trashed.end());
  // The test file was purged again.
  EXPECT_EQ(trashed, names);
}

}  // namespace
}  // namespace plyfold::app::store
