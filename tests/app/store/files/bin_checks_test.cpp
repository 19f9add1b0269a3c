/*
 * Checks how a job's files are moved to the Trash, with real files in a temporary folder and a
 * fake bin that can be told to fail or lose things. A move first refuses network folders and files
 * held open, then sends a test file through the bin, and only after that moves the job's files and
 * looks for them there. The result says whether the move ran to its end, what the look afterwards
 * found, the reason for a stop and which files had gone by then. The last test covers the
 * sentences made from those results.
 */
#include "app/store/files/bin_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "app/os/fake_bin.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/held_by_child.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FakeBin;
using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;
using std::filesystem::path;

// Starts each test with three files, each holding its own name as text. The fake bin lies beside
// the jobs folder, so what it takes doesn't show up among the names left there.
class BinMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(t / "jobs");
    for (const char* name : {"a.json", "b.png", "c.png"}) put_file(t / "jobs" / name, name);
  }
  path job() const { return t / "jobs" / "a.json"; }
  std::vector<path> files(std::initializer_list<const char*> names) const {
    std::vector<path> out;
    for (const char* n : names) out.push_back(t / "jobs" / n);
    return out;
  }
  // The job folder's names, test files left out.
  std::vector<std::string> left() const { return os::testing::sorted_names(t / "jobs"); }
  TempFolder t;
  FakeBin bin{t / "bin"};
};

TEST_F(BinMoves, RefusalsBeforeAnythingIsWritten) {
  // A refusal is a Partly with no moved files and an unchecked bin, so that kind covers "nothing
  // moved" as well as "some moved".
  const auto refused = [](std::string reason) {
    return BinMove{BinMove::Kind::Partly, BinCheck::unchecked(), std::move(reason), {}};
  };
  const std::vector<std::string> all = {"a.json", "b.png", "c.png"};
  // A jobs folder on another computer.
  for (const char* given : {"//server/share/jobs/a.json", "\\\\server\\share\\jobs\\a.json",
                            "\\\\?\\UNC\\server\\share\\a.json"}) {
    SCOPED_TRACE(given);
    const path p[] = {given};
    EXPECT_EQ(move_files_to_bin(given, p, bin),
              refused("the jobs folder is on a network drive, which has no Trash"));
  }
  // The bin was never asked, so the network check comes before the test file.
  EXPECT_TRUE(bin.calls.empty());
  // A Trash that would delete for good: the test file is lost, the job's
  // files are never moved.
  bin.lose_all = true;
  EXPECT_EQ(
      move_files_to_bin(job(), files({"a.json", "b.png"}), bin),
      refused("this folder's Trash is off or missing, and the system would delete it for good"));
  // One move and one find are the test file's. A further move would mean that the job's own files
  // had been sent to a bin that had just lost something.
  EXPECT_EQ(bin.calls, (std::vector<std::string>{"move", "find"}));
  EXPECT_EQ(left(), all);
}

TEST_F(BinMoves, AFileHeldOpenIsRefused) {
  const os::testing::HeldByChild child(t / "jobs" / "b.png");
  // The refusal depends on another process holding the file, so the test can't go on if the child
  // didn't start.
  ASSERT_TRUE(child.started());
  EXPECT_EQ(
      move_files_to_bin(job(), files({"a.json", "b.png"}), bin),
      (BinMove{
          BinMove::Kind::Partly, BinCheck::unchecked(), "another program has b.png open", {}}));
  // One held file stops the whole job before even the test file is sent, so a.json isn't moved
  // without its picture.
  EXPECT_TRUE(bin.calls.empty());
}

TEST_F(BinMoves, AFileNamedWithControlCharactersIsNamedSpelledOut) {
  const path named = t / "jobs" / "b\x1b[2J\xc2\x85\xe2\x80\xae.png";
  put_file(named, "b");
  const os::testing::HeldByChild child(named);
  ASSERT_TRUE(child.started());
  const path p[] = {job(), named};
  EXPECT_EQ(move_files_to_bin(job(), p, bin),
            (BinMove{BinMove::Kind::Partly,
                     BinCheck::unchecked(),
                     "another program has b\\u001b[2J\\u0085\\u202e.png open",
                     {}}));
}

TEST_F(BinMoves, LocalFoldersAreNotRefused) {
  // A folder that doesn't exist must not be mistaken for a network one, so the answer here is also
  // no refusal.
  EXPECT_EQ(check_not_network_drive(t / "missing" / "deeper"), std::nullopt);
  EXPECT_EQ(check_not_network_drive("/dev/shm"), std::nullopt);
  EXPECT_EQ(check_not_network_drive(t / "jobs"), std::nullopt);
  EXPECT_TRUE(is_network_path("//s/x"));
  EXPECT_TRUE(is_network_path("\\\\?\\unc\\s\\x"));
  EXPECT_FALSE(is_network_path("\\\\?\\C:\\x"));
  EXPECT_FALSE(is_network_path("/s/x"));
}

TEST_F(BinMoves, AfterTheMove) {
  struct Case {
    const char* name;
    std::function<void(FakeBin&)> arrange;
    std::vector<path> paths;
    BinMove want;
    std::string note;  // moved_files_note of what moved
  };
  const path a = t / "jobs" / "a.json";
  const path b = t / "jobs" / "b.png";
  const path c = t / "jobs" / "c.png";
  // The kind tells whether the move ended without an error, and the check tells what became of the
  // files that left. So a lost file still gives Moved, and an error after the last file gives
  // Partly with all three listed. When nothing was moved there is nothing to look for and the
  // check stays unchecked.
  const Case cases[] = {
      {"all kept",
       nullptr,
       {a, b},
       {BinMove::Kind::Moved, BinCheck::kept(), {}, {}},
       "a.json and b.png are in the Trash."},
      {"one of two lost",
       [](FakeBin& f) { f.lose.insert("b.png"); },
       {a, b},
       {BinMove::Kind::Moved, BinCheck::lost({b}), {}, {}},
       "The system did not keep 1 of its files in the Trash: b.png. It can't be put back. a.json "
       "is in the Trash."},
      {"the listing fails",
       [](FakeBin& f) { f.list_errno = EIO; },
       {a},
       {BinMove::Kind::Moved,
        BinCheck::not_read("the system said no (Input/output error)"),
        {},
        {}},
       "a.json was moved, but the Trash couldn't be read after the move (the system said no "
       "(Input/output error)), so it wasn't checked that the system kept it there."},
      {"an error after moving some",
       [](FakeBin& f) { f.refuse.insert("c.png"); },
       {a, b, c},
       {BinMove::Kind::Partly, BinCheck::kept(), "this computer doesn't allow it there", {a, b}},
       "a.json and b.png are in the Trash."},
      {"an error though all moved",
       [](FakeBin& f) { f.fail_after = EBUSY; },
       {a, b, c},
       {BinMove::Kind::Partly,
        BinCheck::kept(),
        "another program has one of its files open",
        {a, b, c}},
       "a.json, b.png and c.png are in the Trash."},
      {"no listing by time",
       [](FakeBin& f) { f.has_since = false; },
       {a},
       {BinMove::Kind::Moved, BinCheck::unchecked(), {}, {}},
       "a.json is in the Trash."},
      {"nothing left",
       [](FakeBin& f) {
         f.refuse = {"a.json", "b.png"};
       },
       {a, b},
       {BinMove::Kind::Partly, BinCheck::unchecked(), "this computer doesn't allow it there", {}},
       ""},
  };
  // Inside this loop c is the case and hides the path of the same name above.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a bin folder of its own, so files from an earlier case can't be taken for
    // this one's.
    FakeBin f{t / ("bin-" + std::string(c.name))};
    // Earlier cases have moved these files away, so they are written afresh.
    for (const path& p : c.paths) put_file(p, "x");
    if (c.arrange) c.arrange(f);
    const BinMove got = move_files_to_bin(job(), c.paths, f);
    EXPECT_EQ(got, c.want);
    // A full move leaves its list of moved files empty, since it would only repeat the paths asked
    // for; the list is filled only when the move stopped early.
    const auto& moved = got.kind == BinMove::Kind::Moved ? c.paths : got.moved;
    if (!moved.empty()) {
      EXPECT_EQ(moved_files_note(moved, got.check), c.note);
    }
    for (const path& p : c.paths) {
      const bool gone = std::find(moved.begin(), moved.end(), p) != moved.end();
      // Holds the report against the disk: a file is gone from the folder exactly when it is
      // counted as moved, and a file the bin lost counts as moved too.
      EXPECT_EQ(std::filesystem::exists(p), !gone) << p;
    }
  }
}

TEST_F(BinMoves, TheTestFile) {
  const std::string first = bin_check_file_name();
  const std::string second = bin_check_file_name();
  EXPECT_NE(first, second);
  // 19 characters of prefix, 16 hex digits and 4 for ".tmp" make 39.
  EXPECT_EQ(first.size(), 39u);
  EXPECT_TRUE(first.starts_with(".plyfold-bin-check-"));
  EXPECT_TRUE(is_bin_check_name(first));
  // The sweep deletes by this test, so it is strict: capital hex digits don't pass, and neither do
  // 15 digits in the next line.
  EXPECT_FALSE(is_bin_check_name(".plyfold-bin-check-0123456789ABCDEF.tmp"));
  EXPECT_FALSE(is_bin_check_name(".plyfold-bin-check-0123456789abcde.tmp"));
  EXPECT_EQ(bin_check_file_text(),
            "Plyfold Pro checks that this folder's Trash takes files before it deletes a job. This "
            "file is that check: it is safe to delete.\n");

  // Leftovers: over 600 s old are swept; newer ones and ones dated in the
  // future stay.
  const path old_one = t / "jobs" / ".plyfold-bin-check-00000000000000aa.tmp";
  const path new_one = t / "jobs" / ".plyfold-bin-check-00000000000000bb.tmp";
  const path future = t / "jobs" / ".plyfold-bin-check-00000000000000cc.tmp";
  const path other = t / "jobs" / ".plyfold-bin-check-00000000000000dd.tmpx";
  for (const path& p : {old_one, new_one, future, other}) put_file(p, "x");
  os::testing::backdate(old_one, 601);
  os::testing::backdate(new_one, 500);
  os::testing::backdate(future, -100);
  // Old enough to be swept at 6000 s, but its name ends in .tmpx, so it must stay.
  os::testing::backdate(other, 6000);
  EXPECT_EQ(check_bin_takes_files(t / "jobs", bin), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(old_one));
  EXPECT_TRUE(std::filesystem::exists(new_one));
  EXPECT_TRUE(std::filesystem::exists(future));
  EXPECT_TRUE(std::filesystem::exists(other));
  // The test file went to the bin and was purged from it.
  EXPECT_EQ(bin.calls, (std::vector<std::string>{"move", "find"}));
  EXPECT_EQ(left(), (std::vector<std::string>{new_one.filename(), future.filename(),
                                              other.filename(), "a.json", "b.png", "c.png"}));
}

TEST_F(BinMoves, TheTestFileRefusals) {
  struct Case {
    const char* name;
    std::function<void(FakeBin&, os::testing::FaultyFileOps&)> arrange;
    std::optional<std::string> want;
  };
  // A refusal can come from making the file, from the move or from the look afterwards. A move
  // that reports no error but leaves the file in place is still refused, and one that fails after
  // the file has left gives the error's words. Where the bin has no way to look, the check passes,
  // because it has nothing to go against the folder.
  const Case cases[] = {
      {"a folder that can't be written to",
       [](FakeBin&, os::testing::FaultyFileOps& ops) {
         ops.fail(os::testing::Op::create_new_file, 1, EACCES);
       },
       "the jobs folder can't be written to (Permission denied)"},
      {"the Trash can't be listed", [](FakeBin& f, auto&) { f.find_errno = EIO; },
       "the Trash couldn't be read (the system said no (Input/output error))"},
      {"the move fails after the file left", [](FakeBin& f, auto&) { f.fail_test_after = EROFS; },
       "the drive can't be written to"},
      {"the test file stays", [](FakeBin& f, auto&) { f.moves_nothing = true; },
       "the Trash didn't take a test file from this folder"},
      {"the Trash deletes for good", [](FakeBin& f, auto&) { f.lose_all = true; },
       "this folder's Trash is off or missing, and the system would delete it for good"},
      {"no look possible", [](FakeBin& f, auto&) { f.has_find = false; }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBin f{t / ("bin-" + std::string(c.name))};
    os::testing::FaultyFileOps ops;
    c.arrange(f, ops);
    EXPECT_EQ(check_bin_takes_files(t / "jobs", f, ops), c.want);
    // No test file is ever left in the folder.
    EXPECT_EQ(left(), (std::vector<std::string>{"a.json", "b.png", "c.png"}));
  }
}

TEST(BinWords, Sentences) {
  const std::vector<std::string> three = {"a", "b", "c"};
  EXPECT_EQ(join_names(three), "a, b and c");
  EXPECT_EQ(join_names(std::span(three).first(2)), "a and b");
  EXPECT_EQ(join_names(std::span(three).first(1)), "a");
  EXPECT_EQ(join_names({}), "");
  struct ErrorCase {
    os::BinError error;
    const char* words;
  };
  // Known error numbers get words of their own, with EACCES and EPERM sharing one text. Others
  // fall back on the system's message in brackets, with its closing dots cut off so that they
  // don't end up inside the sentence.
  const ErrorCase errors[] = {
      {os::bin_error_of(ENOENT), "one of its files isn't there any more"},
      {os::bin_error_of(EACCES), "this computer doesn't allow it there"},
      {os::bin_error_of(EPERM), "this computer doesn't allow it there"},
      {os::bin_error_of(EROFS), "the drive can't be written to"},
      {os::bin_error_of(ETXTBSY), "another program has one of its files open"},
      {os::bin_error_of(EIO), "the system said no (Input/output error)"},
      {os::BinError{0, "It broke..."}, "the system said no (It broke)"},
  };
  for (const ErrorCase& e : errors) EXPECT_EQ(bin_error_text(e.error), e.words);
  const path two[] = {"/j/b.png", "/j/c.png"};
  EXPECT_EQ(not_kept_sentence(two),
            "The system did not keep 2 of its files in the Trash: b.png and c.png. They can't be "
            "put back.");
  EXPECT_EQ(bin_check_note(BinCheck::kept(), "The one it had"), "The one it had is in the Trash.");
  // An unchecked bin reads the same as one that kept the file; only a failed look or a loss
  // changes the wording.
  EXPECT_EQ(bin_check_note(BinCheck::unchecked(), "It"), "It is in the Trash.");
  // The reason's own full stop is dropped, because it goes into brackets in the middle of the
  // sentence.
  EXPECT_EQ(bin_check_note(BinCheck::not_read("the system said no (x)."), "It"),
            "It was moved, but the Trash couldn't be read after the move (the system said no (x)), "
            "so it wasn't checked that the system kept it there.");
  EXPECT_EQ(bin_check_note(BinCheck::lost({"/j/b.png"}), "It"),
            "The system did not keep 1 of its files in the Trash: b.png. It can't be put back.");
  EXPECT_EQ(moved_files_note(two, BinCheck::not_read("why")),
            "b.png and c.png were moved, but the Trash couldn't be read after the move (why), so "
            "it wasn't checked that the system kept them there.");
  // With every file lost there is no closing sentence about what is in the Trash, unlike the case
  // where one of two was kept.
  EXPECT_EQ(moved_files_note(two, BinCheck::lost({two[0], two[1]})),
            "The system did not keep 2 of its files in the Trash: b.png and c.png. They can't be "
            "put back.");
}

}  // namespace
}  // namespace plyfold::app::store
