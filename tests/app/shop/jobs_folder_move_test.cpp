/*
 * Runs move_jobs_folder on real temporary folders and compares the MoveReport, its sentence from
 * jobs_move_report and what then lies in both folders. Move holds the folders and the operations;
 * subclasses of FolderOps change single steps to play another disk, a disk with little room or a
 * second mount, or to act at a chosen moment of the move. Below them FaultyFileOps counts calls
 * and makes chosen ones fail. Throughout, a file already at the new name is not written over, and
 * an old file goes only once its content is whole at the new place.
 */
#include "app/shop/jobs_folder_move.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/os/canonical_path.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/folder_checks.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/store/files/job_file.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"

namespace plyfold::app::shop {
namespace {

namespace fs = std::filesystem;
using os::testing::backdate;
using os::testing::FaultyFileOps;
using os::testing::file_text;
using os::testing::mode_of;
using os::testing::Op;
using os::testing::Point;
using os::testing::put_file;
using os::testing::put_file_making_folders;
using os::testing::sorted_names;
using os::testing::TempFolder;

// The two folders as if on two disks: no rename works between them, so
// every file is copied. It can make one copy come out short, and refuse to
// remove some old files.
class OtherDisk final : public FolderOps {
 public:
  using FolderOps::FolderOps;
  // EXDEV is what the system answers to a rename between file systems; the move takes it as the
  // sign to copy.
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  // The target is noted before the copy is tried, so refused copies are counted too. A short copy
  // is cut after it succeeded and the result still tells the full size, so the move can notice it
  // only by looking at the file that came out.
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    copied_to.push_back(to);
    auto copied = FolderOps::copy_file(from, to);
    if (copied && from.filename() == short_copy) ::truncate(to.c_str(), 1);
    return copied;
  }
  // Matched by file name alone, in whatever folder the file lies.
  os::SysResult<void> remove_file(const fs::path& path) override {
    if (held.contains(path.filename().native())) return std::unexpected(os::SysError{EBUSY});
    return FolderOps::remove_file(path);
  }
  std::vector<fs::path> copied_to;
  // While empty it matches no file, and every copy comes out whole.
  std::string short_copy;
  std::set<std::string> held;
};

// Members are made in this order: the paths need t, and both FolderOps work through files, which
// must exist before them and outlive them.
struct Move {
  TempFolder t;
  fs::path from = t / "jobs";
  // Neither "new" nor "new/jobs" exists at the start, so the move has to make both unless a test
  // did.
  fs::path to = t / "new" / "jobs";
  FaultyFileOps files;
  FolderOps same_disk{files};
  OtherDisk other_disk{files};

  Move() { fs::create_directory(from); }
  // store is the shop's folder, given when it lies inside the jobs folder.
  MoveReport run(FolderOps& ops, std::optional<fs::path> store = std::nullopt) {
    return move_jobs_folder(from, to, store, ops);
  }
  // A report with just the two paths set. Tests add what should differ and compare the whole, so
  // an entry nobody expected fails as well.
  MoveReport expected() const {
    MoveReport r;
    r.from = from;
    r.to = to;
    return r;
  }
};

TEST(JobsFolderMove, OneDiskRenamesEachTopEntryAndLeavesTheShopFiles) {
  Move m;
  put_file(m.from / "b.json", "b");
  put_file(m.from / "B_sheet.jpg", "photo");
  put_file_making_folders(m.from / "old" / "c.json", "c");
  put_file(m.from / "view.json", "view");
  // Names that belong to the shop, with a backup and an unfinished save of them. These stay, while
  // view.json above is moved like any job.
  for (const char* shop : {"settings.json", "products.json", "logo.png", "settings.json.bak",
                           "products.json.12-34-5.saving"}) {
    put_file(m.from / shop, shop);
  }
  MoveReport want = m.expected();
  // "old" stands as one entry because the rename took the folder whole; c.json isn't named. The
  // order is by bytes, which puts capitals before small letters.
  want.moved = {"B_sheet.jpg", "b.json", "old", "view.json"};
  const MoveReport got = m.run(m.same_disk);
  EXPECT_EQ(got, want);
  EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
  EXPECT_EQ(sorted_names(m.to),
            (std::vector<std::string>{"B_sheet.jpg", "b.json", "old", "view.json"}));
  EXPECT_EQ(file_text(m.to / "old" / "c.json"), "c");
  EXPECT_EQ(sorted_names(m.from),
            (std::vector<std::string>{"logo.png", "products.json", "products.json.12-34-5.saving",
                                      "settings.json", "settings.json.bak"}));
  EXPECT_EQ(m.files.calls(Op::rename_new), 4);  // one per entry, nothing copied
}

TEST(JobsFolderMove, OneDiskWithoutShopFilesTakesTheOldFolderAway) {
  Move m;
  put_file(m.from / "a.json", "a");
  MoveReport want = m.expected();
  want.moved = {"a.json"};
  // Nothing of the shop's was left behind, so the old folder is empty and goes too.
  want.old_folder_removed = true;
  EXPECT_EQ(m.run(m.same_disk), want);
  EXPECT_FALSE(fs::exists(m.from));
}

TEST(JobsFolderMove, OtherDiskCopiesThroughPartFilesKeepingTimesAndModes) {
  Move m;
  put_file(m.from / "a.json", "job a");
  ::chmod((m.from / "a.json").c_str(), 0640);
  // Set back 30 days, so that the time a fresh copy would get can't pass for the kept one.
  backdate(m.from / "a.json", 86400 * 30);
  put_file_making_folders(m.from / "sub" / "b.json", "job b");
  put_file_making_folders(m.from / "sub" / "deeper" / "c.png", std::string(200000, 'x'));
  ::chmod((m.from / "sub" / "deeper" / "c.png").c_str(), 0444);
  // The link is moved as a link with its text unchanged. As that is relative, it then names the
  // a.json in the new folder.
  fs::create_symlink("a.json", m.from / "link.json");
  ::mkfifo((m.from / "pipe").c_str(), 0600);
  // Taken before the move, because the old file is gone afterwards.
  struct stat before_a;
  ::stat((m.from / "a.json").c_str(), &before_a);

  MoveReport want = m.expected();
  // Across disks folders are made anew and their files go one by one, so files are named with
  // their path, unlike the whole folder a rename takes.
  want.moved = {"a.json", "link.json", "sub/b.json", "sub/deeper/c.png"};
  want.not_moved = {{"pipe", "it couldn't be moved"}};
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(got, want);
  EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() +
                                       ", but some files are still in " + m.from.native() +
                                       ". These couldn't be moved: pipe (it couldn't be moved)."
                                       " Nothing was deleted.");

  const std::string pid = ".plyfold-" + std::to_string(::getpid()) + "-";
  // Four entries arrived, yet five copies were tried: the pipe's is noted before it is refused.
  ASSERT_EQ(m.other_disk.copied_to.size(), 5u);
  for (const fs::path& part : m.other_disk.copied_to) {
    // The temporary name carries the process id, by which a later move can tell whether its maker
    // still runs.
    EXPECT_TRUE(part.filename().native().starts_with(pid)) << part;
    EXPECT_TRUE(part.native().ends_with(".part")) << part;
  }

  struct stat after_a;
  ASSERT_EQ(::stat((m.to / "a.json").c_str(), &after_a), 0);
  EXPECT_EQ(after_a.st_mtim.tv_sec, before_a.st_mtim.tv_sec);
  EXPECT_EQ(after_a.st_mtim.tv_nsec, before_a.st_mtim.tv_nsec);
  EXPECT_EQ(mode_of(m.to / "a.json"), 0640u);
  EXPECT_EQ(mode_of(m.to / "sub" / "deeper" / "c.png"), 0444u);
  EXPECT_EQ(file_text(m.to / "sub" / "deeper" / "c.png"), std::string(200000, 'x'));
  EXPECT_TRUE(fs::is_symlink(m.to / "link.json"));
  EXPECT_EQ(fs::read_symlink(m.to / "link.json"), "a.json");
  // The emptied sub-folders went; the old folder stays for the pipe.
  EXPECT_EQ(sorted_names(m.from), std::vector<std::string>{"pipe"});
  EXPECT_FALSE(fs::exists(m.to / "pipe"));
  EXPECT_EQ(sorted_names(m.to), (std::vector<std::string>{"a.json", "link.json", "sub"}));
}

TEST(JobsFolderMove, AnOldCopyThatCantBeRemovedIsNamedAndASecondMoveCallsItAClash) {
  Move m;
  put_file(m.from / "a.json", "a");
  put_file(m.from / "b.json", "b");
  // The copy reaches its name but the old file can't go, so a.json lies in both folders. That is
  // told as old_kept, neither as moved nor as not_moved.
  m.other_disk.held = {"a.json"};
  MoveReport want = m.expected();
  want.moved = {"b.json"};
  want.old_kept = {"a.json"};
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(got, want);
  EXPECT_EQ(jobs_move_report(got),
            "Your jobs moved to " + m.to.native() + ", but some files are still in " +
                m.from.native() +
                ". These were copied, but their old copies couldn't be taken away: a.json. "
                "Nothing was deleted.");
  EXPECT_EQ(file_text(m.to / "a.json"), "a");

  // Again, the old copy is byte for byte the new one: it is taken away
  // once it can be, and counts as moved.
  MoveReport again = m.expected();
  again.old_kept = {"a.json"};
  EXPECT_EQ(m.run(m.other_disk), again);
  EXPECT_EQ(file_text(m.from / "a.json"), "a");
  m.other_disk.held.clear();
  MoveReport last = m.expected();
  last.moved = {"a.json"};
  // b.json left in the first run, so a.json was the last thing keeping the old folder.
  last.old_folder_removed = true;
  EXPECT_EQ(m.run(m.other_disk), last);
  EXPECT_EQ(file_text(m.to / "a.json"), "a");
}

TEST(JobsFolderMove, TheShopsFolderInsideTheJobsFolderKeepsItsShopFiles) {
  Move m;
  put_file(m.from / "a.json", "a");
  for (const char* name : {"settings.json", "products.json", "logo.png", "notes.txt"}) {
    put_file_making_folders(m.from / "shop" / name, name);
  }
  put_file_making_folders(m.from / "other" / "settings.json", "not the shop's");
  // The shop's folder is gone through file by file, hence "shop/notes.txt". "other" goes whole,
  // settings.json and all: that name is special in the shop's own places, not in any sub-folder.
  MoveReport want = m.expected();
  want.moved = {"a.json", "other", "shop/notes.txt"};
  EXPECT_EQ(m.run(m.same_disk, m.from / "shop"), want);
  EXPECT_EQ(sorted_names(m.from / "shop"),
            (std::vector<std::string>{"logo.png", "products.json", "settings.json"}));
  EXPECT_EQ(sorted_names(m.to / "shop"), std::vector<std::string>{"notes.txt"});
  EXPECT_EQ(file_text(m.to / "other" / "settings.json"), "not the shop's");
}

TEST(JobsFolderMove, NamesInBothFoldersAreNeverWrittenOverAndFoldersMerge) {
  Move m;
  // Made out of order, so that the sorted names in the report aren't owed to the order of
  // creation.
  for (const char* name : {"g.json", "c.json", "a.json", "f.json", "b.json", "e.json", "d.json"}) {
    put_file(m.from / name, "old");
    put_file_making_folders(m.to / name, "new");
  }
  put_file_making_folders(m.from / "sub" / "x.json", "old x");
  put_file_making_folders(m.from / "sub" / "y.json", "old y");
  put_file_making_folders(m.to / "sub" / "x.json", "new x");
  // A folder on one side and a file of the same name on the other can't be merged: the whole
  // folder is one clash.
  fs::create_directory(m.from / "h");
  put_file(m.to / "h", "a file where the folder would go");

  MoveReport want = m.expected();
  // Nine clashes: the sentence below names four and counts the other 5.
  want.clashes = {"a.json", "b.json", "c.json", "d.json",    "e.json",
                  "f.json", "g.json", "h",      "sub/x.json"};
  // "sub" is in both folders, so it is merged: y.json goes across and x.json stays behind as a
  // clash.
  want.moved = {"sub/y.json"};
  const MoveReport got = m.run(m.same_disk);
  EXPECT_EQ(got, want);
  EXPECT_EQ(jobs_move_report(got),
            "Your jobs moved to " + m.to.native() + ", but some files are still in " +
                m.from.native() +
                ". A file of the same name is in the new folder already: a.json, b.json, c.json, "
                "d.json and 5 more. Nothing was deleted.");
  EXPECT_EQ(file_text(m.to / "a.json"), "new");
  EXPECT_EQ(file_text(m.to / "sub" / "x.json"), "new x");
  EXPECT_EQ(file_text(m.from / "sub" / "x.json"), "old x");
  EXPECT_EQ(file_text(m.to / "sub" / "y.json"), "old y");
}

TEST(JobsFolderMove, NothingIsTouchedWhenTheOldFolderCantBeReadOrTheNewOneMade) {
  struct Case {
    const char* name;
    std::function<void(Move&)> arrange;
    std::string why;
  };
  // Each case must end before the first file moves. In the second, the first listing works and the
  // next one is refused, so a folder that could be looked at once may still fail. In the third,
  // "new" is a file, and new/jobs can't be made below it.
  const Case cases[] = {
      {"the old folder gone", [](Move& m) { fs::remove(m.from); },
       "the jobs folder couldn't be reached"},
      {"listing refused after the first look",
       [](Move& m) { m.files.fail(Op::list_folder, 2, EACCES); },
       "the jobs folder couldn't be read (not allowed)"},
      {"a file where the new folder goes", [](Move& m) { put_file(m.t / "new", "in the way"); },
       "the new folder couldn't be made (a file is where a folder goes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Move m;
    c.arrange(m);
    // The first case has taken the old folder away, and there is nowhere to put the file.
    if (fs::exists(m.from)) put_file(m.from / "a.json", "a");
    MoveReport want = m.expected();
    want.nothing_moved = c.why;
    const MoveReport got = m.run(m.same_disk);
    EXPECT_EQ(got, want);
    EXPECT_EQ(jobs_move_report(got), "Nothing was moved: " + c.why + ". The jobs folder is still " +
                                         m.from.native() + ".");
    // No rename was even tried, so there was nothing to undo.
    EXPECT_EQ(m.files.calls(Op::rename_new), 0);
  }
}

TEST(JobsFolderMove, AShortCopyNeverReachesItsNameAndTheOldFileStays) {
  Move m;
  put_file(m.from / "a.json", "the whole job");
  // One byte of 13 arrives although the copy reported success. The move has to find that out
  // before the copy gets its final name.
  m.other_disk.short_copy = "a.json";
  MoveReport want = m.expected();
  want.not_moved = {{"a.json", "the copy didn't come out whole"}};
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(got, want);
  EXPECT_EQ(file_text(m.from / "a.json"), "the whole job");
  EXPECT_TRUE(sorted_names(m.to).empty());  // no ".part" left either
  EXPECT_NE(jobs_move_report(got).find("a.json (the copy didn't come out whole)"),
            std::string::npos);
}

TEST(JobsFolderMove, AFileThatAppearsAtTheNewNameJustBeforeTheMoveStays) {
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "another disk" : "one disk");
    Move m;
    put_file(m.from / "a.json", "ours");
    const fs::path target = m.to / "a.json";
    // Runs between the last look at the new name and the step that takes it. Looking first isn't
    // enough here: the step itself must refuse a name that is taken.
    m.files.at(Point::after_last_check, [&](const fs::path& to) {
      if (to == target && !fs::exists(target)) put_file(target, "theirs");
    });
    MoveReport want = m.expected();
    want.clashes = {"a.json"};
    EXPECT_EQ(m.run(across ? static_cast<FolderOps&>(m.other_disk) : m.same_disk), want);
    EXPECT_EQ(file_text(target), "theirs");
    EXPECT_EQ(file_text(m.from / "a.json"), "ours");
    // Across disks this also shows that the temporary copy was cleared away after the clash.
    EXPECT_EQ(sorted_names(m.to), std::vector<std::string>{"a.json"});
  }
}

TEST(JobsFolderMove, ReasonWordsFromTheSystemsError) {
  struct Case {
    int number;
    const char* words;
  };
  // EEXIST and ENOTDIR share words because both mean a file stands where a folder is needed. EIO
  // and EXDEV have no words of their own and get the general ones.
  const Case cases[] = {
      {EBUSY, "open in another program"},
      {ETXTBSY, "open in another program"},
      {ENOENT, "not there"},
      {EACCES, "not allowed"},
      {EPERM, "not allowed"},
      {EROFS, "not allowed"},
      {EEXIST, "a file is where a folder goes"},
      {ENOTDIR, "a file is where a folder goes"},
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk is full"},
      {EIO, "it couldn't be moved"},
      {EXDEV, "it couldn't be moved"},
  };
  for (const Case& c : cases) EXPECT_EQ(move_reason_words(c.number), c.words) << c.number;
}

TEST(JobsFolderMove, ListsInTheReportShowFourNamesAtMost) {
  struct Case {
    std::vector<std::string> names;
    const char* list;
  };
  // Up to four names are written out, the last joined with "and". From five on, four are named and
  // the rest counted: seven give "and 3 more".
  const Case cases[] = {
      {{"a"}, "a"},
      {{"a", "b"}, "a and b"},
      {{"a", "b", "c", "d"}, "a, b, c and d"},
      {{"a", "b", "c", "d", "e"}, "a, b, c, d and 1 more"},
      {{"a", "b", "c", "d", "e", "f", "g"}, "a, b, c, d and 3 more"},
      {{"sub/x.json"}, "sub/x.json"},
  };
  for (const Case& c : cases) {
    MoveReport r;
    r.from = "/old";
    r.to = "/new";
    // One file arrived, which keeps the report from taking its "Nothing was moved" form.
    r.moved = {"moved.json"};
    r.clashes = c.names;
    EXPECT_EQ(jobs_move_report(r), std::string("Your jobs moved to /new, but some files are still "
                                               "in /old. A file of the same name is in the new "
                                               "folder already: ") +
                                       c.list + ". Nothing was deleted.");
  }
  MoveReport all;
  all.from = "/old";
  all.to = "/new";
  all.clashes = {"a"};
  all.not_moved = {{"b", "not allowed"}, {"c", "the disk is full"}};
  // d and e did arrive as copies, so the report says the jobs moved although its moved list is
  // empty.
  all.old_kept = {"d", "e"};
  EXPECT_EQ(jobs_move_report(all),
            "Your jobs moved to /new, but some files are still in /old. A file of the same name is "
            "in the new folder already: a. These couldn't be moved: b (not allowed) and c (the "
            "disk is full). These were copied, but their old copies couldn't be taken away: d and "
            "e. Nothing was deleted.");
}

// Across disks, with a step of the test's own right after each copy.
class CopyHook final : public FolderOps {
 public:
  using FolderOps::FolderOps;
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  // Both hooks get the old path. The second runs whether or not the copy succeeded.
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    if (before) before(from);
    auto copied = FolderOps::copy_file(from, to);
    if (after) after(from);
    return copied;
  }
  std::function<void(const fs::path&)> before;
  std::function<void(const fs::path&)> after;
};

// Gives a real job file's text, as the store's save is used on it. The tests call it again with
// the same words to get the text to compare with.
std::string job_with(const std::string& text) {
  job::Job job;
  job.case_text = text;
  return job::write_job_text(job).value();
}

// Another desk's save of `path`, the way the program saves any job: a new
// file renamed onto the name.
std::string save_theirs(const fs::path& path, const std::string& read) {
  job::Job job;
  job.case_text = "the other desk's change";
  // The save is told which text it had read, so a caller must pass what the file held before.
  const auto saved = store::write_job_file(path, job, {store::WriteJobMode::SameAsRead{read}});
  // EXPECT, because ASSERT can't be used in a function that returns a value. A failed save gives
  // an empty text.
  EXPECT_TRUE(saved);
  return saved ? saved->text : "";
}

// Across disks, with a step of the test's own right before each removal.
class RemoveHook final : public FolderOps {
 public:
  using FolderOps::FolderOps;
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  // The hook is called for every file the move removes, so it has to pick out the one it wants by
  // name.
  os::SysResult<void> remove_file(const fs::path& path) override {
    if (before) before(path);
    return FolderOps::remove_file(path);
  }
  std::function<void(const fs::path&)> before;
};

TEST(JobsFolderMove, AnotherDesksSaveJustBeforeTheOldFileGoesIsKept) {
  Move m;
  put_file(m.from / "a.json", job_with("first"));
  RemoveHook ops(m.files);
  std::string theirs;
  ops.before = [&](const fs::path& path) {
    // Saves once only: the text is set by the first save, and a later removal of the same name
    // finds it filled.
    if (path.filename() == "a.json" && theirs.empty()) {
      theirs = save_theirs(m.from / "a.json", job_with("first"));
    }
  };
  const MoveReport got = m.run(ops);
  EXPECT_EQ(file_text(m.from / "a.json"), theirs) << "the other desk's save is still there";
  EXPECT_EQ(file_text(m.to / "a.json"), job_with("first"));
  EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() +
                                       ", but some files are still in " + m.from.native() +
                                       ". a.json changed while it was moved: both copies are "
                                       "kept. Nothing was deleted.");
  // Nothing the move made for its own use is left beside the kept save.
  EXPECT_EQ(sorted_names(m.from), std::vector<std::string>{"a.json"});
}

// On one disk, with a step of the test's own right after each rename.
class RenameHook final : public FolderOps {
 public:
  using FolderOps::FolderOps;
  // By the time the hook runs, a successful rename has taken the file from its old name, so a save
  // there makes the name anew.
  os::SysResult<void> rename_over(const fs::path& from, const fs::path& to) override {
    auto renamed = FolderOps::rename_over(from, to);
    if (after) after(from);
    return renamed;
  }
  std::function<void(const fs::path&)> after;
};

// Another desk saves the job while it is copied (across disks) or while it
// is renamed (on one disk).
TEST(JobsFolderMove, AnotherDesksSaveWhileTheFileIsCopiedIsKeptBesideTheCopy) {
  for (const bool across : {true, false}) {
    SCOPED_TRACE(across ? "another disk" : "one disk");
    Move m;
    put_file(m.from / "a.json", job_with("first"));
    put_file(m.from / "b.json", job_with("b"));
    CopyHook copy(m.files);
    RenameHook rename(m.files);
    std::string theirs;
    // Acts on a.json alone. b.json must still arrive: one job that changed doesn't hold up the
    // others.
    const auto save = [&](const fs::path& from) {
      if (from.filename() == "a.json") theirs = save_theirs(from, job_with("first"));
    };
    copy.after = save;
    rename.after = save;
    // Across disks the save replaces an old file that is still there; on one disk it lands where
    // the file has just left. Both must end the same way, with the first text in the new folder
    // and the other desk's in the old one.
    const MoveReport got = m.run(across ? static_cast<FolderOps&>(copy) : rename);
    EXPECT_EQ(file_text(m.from / "a.json"), theirs) << "the other desk's save is still there";
    EXPECT_EQ(file_text(m.to / "a.json"), job_with("first"));
    EXPECT_EQ(file_text(m.to / "b.json"), job_with("b"));
    EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() +
                                         ", but some files are still in " + m.from.native() +
                                         ". a.json changed while it was moved: both copies are "
                                         "kept. Nothing was deleted.");
  }
}

TEST(JobsFolderMove, AnotherSavesTemporaryFileIsNeitherMovedNorNamed) {
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "another disk" : "one disk");
    Move m;
    put_file(m.from / "a.json", "a");
    // The ending marks a save under way. To move it would take the file from under the program
    // that is about to rename it.
    const std::string temp = "b.json.4242-1767000000000000000-7.saving";
    put_file(m.from / temp, "half a save");
    CopyHook copy(m.files);
    // The other save ends just as the move comes to its file.
    copy.before = [&](const fs::path& from) {
      if (from.filename() == temp) fs::rename(from, m.from / "b.json");
    };
    const MoveReport got = m.run(across ? static_cast<FolderOps&>(copy) : m.same_disk);
    EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
    EXPECT_FALSE(fs::exists(m.to / temp));
    // Asked on one disk only, because across disks the hook may have given the file its final
    // name.
    if (!across) {
      EXPECT_EQ(file_text(m.from / temp), "half a save") << "their save can end";
    }
  }
}

// Another disk with so much room, in blocks of so many bytes.
class SmallDisk final : public FolderOps {
 public:
  // A disk whose room is a fixed number: it doesn't shrink as files are written, so it bears on
  // the reckoning before the move and not on the copying.
  SmallDisk(os::FileOps& files, std::uint64_t room, std::uint64_t block = 4096)
      : FolderOps(files), room_(room), block_(block) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  // Says outright that the disks differ, so that the room is compared before anything is copied.
  bool one_disk(const fs::path&, const fs::path&) override { return false; }
  std::optional<std::uint64_t> free_bytes(const fs::path&) override { return room_; }
  std::optional<std::uint64_t> block_size(const fs::path&) override { return block_; }

 private:
  std::uint64_t room_;
  std::uint64_t block_;
};

TEST(JobsFolderMove, JobsThatDontFitOnTheOtherDiskAreNotMovedAtAll) {
  Move m;
  // 30 jobs of 944 KB in all, 960 KB in whole blocks of 4 KB, one more
  // block for the folder's entries; and the shop's own file, which stays.
  for (int i = 0; i < 30; ++i) {
    // 32,221 bytes take 8 blocks of 4,096, which is 32 KB, and 30 such files take 960 KB. The 30
    // entries need 20 bytes each at most and fit in the one block more, giving 964 KB.
    put_file(m.from / ("job" + std::to_string(i) + ".json"), std::string(32'221, 'j'));
  }
  // Were this file counted too, the need would be some 488 KB more than the 964 KB told below.
  put_file(m.from / "settings.json", std::string(500'000, 's'));
  SmallDisk small(m.files, 400 * 1024);
  const MoveReport got = m.run(small);
  EXPECT_EQ(jobs_move_report(got), "Nothing was moved: " + m.to.native() +
                                       " has room for 400 KB and the jobs need 964 KB. The jobs "
                                       "folder is still " +
                                       m.from.native() + ".");
  EXPECT_EQ(sorted_names(m.from).size(), 31u);
  EXPECT_TRUE(sorted_names(m.to).empty());
  // Room for exactly what is needed is enough.
  SmallDisk roomy(m.files, 964 * 1024);
  EXPECT_EQ(jobs_move_report(m.run(roomy)), "Your jobs moved to " + m.to.native() + ".");
}

// A disk fills by whole blocks: 300 small jobs of 120 bytes (35 KB in
// all) in a folder of photos take 300 blocks of 4 KB on a small drive with
// 1 MB free, and are refused before one moves rather than filling it part
// way. The same drive in blocks of 512 bytes takes them.
TEST(JobsFolderMove, SmallJobsAreCountedInTheWholeBlocksTheyTake) {
  Move m;
  // The names are 20 to 22 bytes long, so the entries take 9,560 bytes, or 3 blocks. With 300
  // blocks for the files and 1 for the top folder that is 304 blocks, 1,245,184 bytes, told as 1.2
  // MB.
  for (int i = 0; i < 300; ++i) {
    put_file_making_folders(m.from / "2026" / ("2026-10-01_job" + std::to_string(i) + ".json"),
                            std::string(120, 'j'));
  }
  SmallDisk small(m.files, 1024 * 1024);
  EXPECT_EQ(jobs_move_report(m.run(small)),
            "Nothing was moved: " + m.to.native() +
                " has room for 1.0 MB and the jobs need 1.2 MB. The jobs folder is still " +
                m.from.native() + ".");
  EXPECT_TRUE(sorted_names(m.to).empty());
  // Now 300 blocks for the files, 19 for the entries and 1 for the top folder: 320 of 512 bytes,
  // 160 KB in all.
  SmallDisk fine_blocks(m.files, 1024 * 1024, 512);
  EXPECT_EQ(jobs_move_report(m.run(fine_blocks)), "Your jobs moved to " + m.to.native() + ".");
}

// One folder's room on the new disk: each file's size in whole blocks,
// and the folder's own blocks (one at least) for its entries, 8 bytes and
// the name each, rounded up to 4.
TEST(JobsFolderMove, AFoldersRoomIsItsFilesInWholeBlocksAndTheBlocksOfItsEntries) {
  struct Case {
    const char* what;
    std::vector<EntryRoom> entries;
    std::uint64_t block;
    std::uint64_t room;
  };
  // Each has a name of 24 bytes and 100 bytes of content, so an entry takes 32 bytes and all of
  // them 6,400: 2 blocks of 4,096, or 13 of 512.
  const std::vector<EntryRoom> two_hundred(200, EntryRoom{24, 100});
  // 4,097 bytes need two blocks, and with the one for the entries that makes three. With block
  // size 0 nothing is rounded to blocks: 1 + 7 bytes of content, then 8 + 10 rounded up to 20 and
  // 8 + 3 rounded up to 12.
  const Case cases[] = {
      {"an empty folder", {}, 4096, 4096},
      {"one byte", {{10, 1}}, 4096, 2 * 4096},
      {"a whole block", {{10, 4096}}, 4096, 2 * 4096},
      {"a byte past a block", {{10, 4097}}, 4096, 3 * 4096},
      {"an empty file, or a folder's or a link's entry", {{10, 0}}, 4096, 4096},
      {"200 small files, their entries in two blocks", two_hundred, 4096, 202 * 4096},
      {"the same in blocks of 512", two_hundred, 512, 200 * 512 + 13 * 512},
      {"a block size not known: the bytes as they are", {{10, 1}, {3, 7}}, 0, 8 + 20 + 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folder_room(c.entries, c.block), c.room) << c.what;
  }
}

TEST(JobsFolderMove, SizesAreToldInTheUnitThatSuitsThem) {
  struct Case {
    std::uint64_t bytes;
    const char* down;
    const char* up;
  };
  // The flag picks the rounding. 966,630 bytes are 943.97 KB, so 943 down and 944 up. MB and GB
  // have one decimal, and a single byte over 1 GB gives 1.1 when rounding up.
  const Case cases[] = {
      {1, "1 byte", "1 byte"},
      {1023, "1023 bytes", "1023 bytes"},
      {400 * 1024, "400 KB", "400 KB"},
      {966'630, "943 KB", "944 KB"},
      {3 * 1024 * 1024 / 2, "1.5 MB", "1.5 MB"},
      {(std::uint64_t{1} << 30) + 1, "1.0 GB", "1.1 GB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(size_words(c.bytes, false), c.down) << c.bytes;
    EXPECT_EQ(size_words(c.bytes, true), c.up) << c.bytes;
  }
}

TEST(JobsFolderMove, ANewFolderThatTakesNoFileMovesNothing) {
  Move m;
  put_file(m.from / "a.json", "a");
  fs::create_directories(m.to);
  // The first new file is refused, and copied_to stays empty below: the move finds out that the
  // folder can't be written to before it tries to copy a job.
  m.files.fail(Op::create_new_file, 1, EROFS);
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(jobs_move_report(got),
            "Nothing was moved: the new folder can't be written to (not "
            "allowed). The jobs folder is still " +
                m.from.native() + ".");
  EXPECT_EQ(file_text(m.from / "a.json"), "a");
  EXPECT_TRUE(m.other_disk.copied_to.empty());
}

TEST(JobsFolderMove, AMoveInWhichNothingArrivedSaysNothingWasMoved) {
  Move m;
  put_file(m.from / "a.json", "a");
  put_file(m.from / "b.json", "b");
  put_file_making_folders(m.to / "b.json", "theirs");
  // The second new file is the one refused here. The first goes through, so the move gets under
  // way and then fails at a.json.
  CopyHook ops(m.files);
  // Every copy refused, as on a disk that takes no new file.
  m.files.fail(Op::create_new_file, 2, EROFS);
  const MoveReport got = m.run(ops);
  // One file clashed and the other was refused, so not even a copy reached the new folder. The
  // report then opens with "Nothing was moved" but still gives the reason for each file.
  EXPECT_TRUE(nothing_arrived(got));
  EXPECT_EQ(jobs_move_report(got),
            "Nothing was moved: a file of the same name is in the new folder already: b.json; "
            "these couldn't be moved: a.json (not allowed). The jobs folder is still " +
                m.from.native() + ".");
  EXPECT_EQ(sorted_names(m.from), (std::vector<std::string>{"a.json", "b.json"}));
}

TEST(JobsFolderMove, AnOldCopyByteForByteTheNewOneCountsAsMoved) {
  Move m;
  put_file(m.from / "a.json", "the job");
  put_file_making_folders(m.to / "a.json", "the job");
  // The cast gives both elements one type, without which the list's type couldn't be deduced.
  for (FolderOps* ops : {static_cast<FolderOps*>(&m.other_disk), &m.same_disk}) {
    // Written again for each round, since the round before has taken the old copy away; the one in
    // the new folder stays.
    put_file(m.from / "a.json", "the job");
    const MoveReport got = m.run(*ops);
    EXPECT_EQ(got.moved, std::vector<std::string>{"a.json"});
    EXPECT_TRUE(got.clashes.empty());
    EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
    EXPECT_FALSE(fs::exists(m.from));
    // The move removed the emptied folder, and the next round needs it.
    fs::create_directory(m.from);
  }
}

TEST(JobsFolderMove, ANameOfTwoHundredAndFiftyBytesMovesAcrossDisks) {
  Move m;
  // 250 bytes, near the 255 that Linux file systems commonly allow. A temporary name made by
  // adding to this one would be too long, so the copy's name must not contain it.
  const std::string name = std::string(245, 'n') + ".json";
  put_file(m.from / name, "long");
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
  EXPECT_EQ(file_text(m.to / name), "long");
}

TEST(JobsFolderMove, StaleCopiesOfAKilledMoveAreClearedAndLiveOnesStay) {
  Move m;
  put_file_making_folders(m.from / "sub" / "a.json", "a");
  const std::string gone = "2147483000";  // beyond any process id the system gives
  const std::string mine = std::to_string(::getpid());
  // The same four files go into a folder the move writes to and into one it has no business in.
  for (const fs::path& folder : {m.to / "sub", m.to / "untouched"}) {
    // Only the first is to go: it has the move's own form and a process that is gone. The second
    // lacks the prefix, the third belongs to this running process, and the last has no process id.
    for (const std::string& name :
         std::vector<std::string>{".plyfold-" + gone + "-3.part", "x.json." + gone + ".part",
                                  ".plyfold-" + mine + "-900.part", "notes.part"}) {
      put_file_making_folders(folder / name, "half");
      // All are a day old, so it isn't their age that spares the ones that stay.
      backdate(folder / name, 86400);
    }
  }
  m.run(m.other_disk);
  // Only in a folder the move wrote into, only of a process that is gone.
  EXPECT_EQ(sorted_names(m.to / "sub"),
            (std::vector<std::string>{".plyfold-" + mine + "-900.part", "a.json", "notes.part",
                                      "x.json." + gone + ".part"}));
  EXPECT_EQ(sorted_names(m.to / "untouched").size(), 4u);
}

// Killed mid-copy in a year folder, then carried on by a start that was
// killed in turn once that folder's last job had its new name: the start
// after that copies nothing into the year folder (its job is there, both
// copies the same), yet the first one's temporary copy there goes.
TEST(JobsFolderMove, AKilledCopysTemporaryGoesFromAYearFolderTheCarriedOnMoveOnlyPasses) {
  Move m;
  put_file(m.from / "a.json", "a");
  put_file_making_folders(m.from / "2025" / "b.json", "b");
  // The same bytes as the old copy, so the move just removes the old one and writes nothing into
  // this folder.
  put_file_making_folders(m.to / "2025" / "b.json", "b");
  const std::string gone = "2147483000";  // beyond any process id the system gives
  const std::string theirs = "b.json." + gone + ".part";
  put_file(m.to / "2025" / (".plyfold-" + gone + "-7.part"), "half of b");
  // It ends like a temporary copy, with the number of a process that is gone, but lacks the
  // ".plyfold-" in front, so it counts as the user's.
  put_file(m.to / "2025" / theirs, "a user's file");
  const MoveReport got = m.run(m.other_disk);
  EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
  EXPECT_EQ(sorted_names(m.to / "2025"), (std::vector<std::string>{"b.json", theirs}));
  EXPECT_EQ(file_text(m.to / "2025" / "b.json"), "b");
  EXPECT_FALSE(fs::exists(m.from));
}

TEST(JobsFolderMove, TheUsersOwnPartFilesMoveLikeAnyOtherFileAndNoneIsRemoved) {
  // Names with a number before ".part" that could be taken for temporary copies if the ending
  // alone were looked at.
  const std::vector<std::string> theirs = {"IMG_0001.4242.part", "Lopez floor plan.2.part",
                                           "a.json", "scan.2024.part"};
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "another disk" : "one disk");
    Move m;
    for (const std::string& name : theirs) {
      put_file(m.from / name, name);
      backdate(m.from / name, 86400);
    }
    put_file_making_folders(m.from / "2025" / "estimate.7.part", "estimate");
    backdate(m.from / "2025" / "estimate.7.part", 86400);
    // Already in the new folder before the move, where a clearing of stale copies would come
    // across it.
    put_file_making_folders(m.to / "kept.2023.part", "kept");
    put_file(m.to / "readme.txt", "readme");
    backdate(m.to / "kept.2023.part", 86400);
    const MoveReport got = m.run(across ? static_cast<FolderOps&>(m.other_disk) : m.same_disk);
    EXPECT_EQ(jobs_move_report(got), "Your jobs moved to " + m.to.native() + ".");
    EXPECT_EQ(sorted_names(m.to), (std::vector<std::string>{
                                      "2025", "IMG_0001.4242.part", "Lopez floor plan.2.part",
                                      "a.json", "kept.2023.part", "readme.txt", "scan.2024.part"}));
    for (const std::string& name : theirs) EXPECT_EQ(file_text(m.to / name), name);
    EXPECT_EQ(file_text(m.to / "2025" / "estimate.7.part"), "estimate");
    EXPECT_EQ(file_text(m.to / "kept.2023.part"), "kept");
    EXPECT_FALSE(fs::exists(m.from));
  }
}

TEST(JobsFolderMove, WhenTheNewFolderGoesAwayTheMoveStopsAndSaysSo) {
  Move m;
  for (const char* name : {"a.json", "b.json", "c.json"}) put_file(m.from / name, name);
  CopyHook ops(m.files);
  // a.json has arrived by now, and the folder vanishes just before b.json is copied. The move must
  // neither make it anew nor go on to c.json.
  ops.before = [&](const fs::path& from) {
    if (from.filename() == "b.json") fs::remove_all(m.to);
  };
  const MoveReport got = m.run(ops);
  EXPECT_EQ(jobs_move_report(got), "The new folder " + m.to.native() +
                                       " went away during the move, so the move stopped. What "
                                       "wasn't moved yet is still in " +
                                       m.from.native() + ". Nothing was deleted.");
  // b.json and c.json are untouched. a.json had already been moved and went with the new folder
  // the test removed.
  EXPECT_EQ(sorted_names(m.from), (std::vector<std::string>{"b.json", "c.json"}));
}

// The same folder seen through a second path: the stand-in of a second
// mount answers for the alias with the jobs folder's identity.
class SecondMount final : public FolderOps {
 public:
  SecondMount(os::FileOps& files, fs::path alias, fs::path real)
      : FolderOps(files), alias_(std::move(alias)), real_(std::move(real)) {}
  // For alias/inner this gives the identity of real/inner, and for the alias itself that of the
  // jobs folder. Other paths keep their own.
  std::optional<os::FolderId> folder_id(const fs::path& path) override {
    if (os::lies_within(path, alias_)) {
      return FolderOps::folder_id(real_ / path.lexically_relative(alias_));
    }
    return FolderOps::folder_id(path);
  }

 private:
  fs::path alias_;
  fs::path real_;
};

TEST(JobsFolderMove, ANewFolderInsideTheJobsFolderByAnotherPathMovesNothing) {
  Move m;
  put_file(m.from / "a.json", "a");
  // A plain empty folder on disk; only the identity ties it to the jobs folder, so comparing paths
  // wouldn't show it.
  fs::create_directory(m.t / "alias");
  SecondMount ops(m.files, m.t / "alias", m.from);
  // The jobs folder itself, a folder inside it by the other path and one inside it by its own
  // path. The two inner ones don't exist yet.
  for (const fs::path& to : {m.t / "alias", m.t / "alias" / "inner", m.from / "inner"}) {
    SCOPED_TRACE(to.native());
    const MoveReport got = move_jobs_folder(m.from, to, std::nullopt, ops);
    EXPECT_EQ(jobs_move_report(got),
              "Nothing was moved: the new folder is inside the jobs folder. The jobs folder is "
              "still " +
                  m.from.native() + ".");
    // Also shows that no "inner" was made in the jobs folder before the move was refused.
    EXPECT_EQ(sorted_names(m.from), std::vector<std::string>{"a.json"});
  }
}

// A real second mount where the test may make one.
TEST(JobsFolderMove, ABindMountOfTheJobsFolderIsTheJobsFolder) {
  Move m;
  put_file(m.from / "a.json", "a");
  const fs::path alias = m.t / "alias";
  fs::create_directory(alias);
  // Mounting needs rights that a test run often lacks; the test is then skipped, not failed.
  if (::mount(m.from.c_str(), alias.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "no bind mount here: " << std::strerror(errno);
  }
  // Declared after m, so it is destroyed first: the mount is gone before the temporary folder is
  // cleared. MNT_DETACH takes it down even while something still uses it.
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{alias};
  for (const fs::path& to : {alias, alias / "inner"}) {
    SCOPED_TRACE(to.native());
    const MoveReport got = move_jobs_folder(m.from, to, std::nullopt, m.other_disk);
    EXPECT_EQ(got.nothing_moved, "the new folder is inside the jobs folder");
    EXPECT_EQ(sorted_names(m.from), std::vector<std::string>{"a.json"});
  }
  EXPECT_EQ(check_new_jobs_folder(m.from, alias),
            "That's the jobs folder already. Nothing changed.");
  EXPECT_EQ(check_new_jobs_folder(m.from, alias / "inner" / "deeper"),
            "That folder is inside the jobs folder. Pick one outside it. Nothing changed.");
  // Made only now, because the loop above expects a.json alone in the jobs folder.
  fs::create_directory(m.from / "sub");
  // The other way round: the jobs folder is named through the mount and the chosen folder, its
  // parent, by the plain path.
  EXPECT_EQ(check_new_jobs_folder(alias / "sub", m.from),
            "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing "
            "changed.");
}

}  // namespace
}  // namespace plyfold::app::shop
