#include "app/store/files/safe_write.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/write_words.hpp"
#include "desk_watch.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::backdate;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::mode_of;
using os::testing::Op;
using os::testing::Point;
using os::testing::put_file;
using os::testing::TempFolder;
using S = WriteStep;
using R = WriteReason;

constexpr WriteOutcome fail(S step, R reason) { return WriteOutcome::failed(step, reason); }

bool any_temp_left(const TempFolder& dir) {
  for (const std::string& name : dir.names()) {
    if (name.ends_with(".saving")) return true;
  }
  return false;
}

TEST(SafeWriteNames, BesideTheTarget) {
  EXPECT_EQ(spare_name("/j/a.json"), "/j/a.json.bak");
  EXPECT_EQ(spare_name("a.json"), "a.json.bak");
  EXPECT_EQ(with_name_suffix("/j/a.json", ".format5"), "/j/a.json.format5");
  const std::string first = temp_name_beside("/j/a.json").native();
  const std::string second = temp_name_beside("/j/a.json").native();
  EXPECT_NE(first, second);
  const std::string prefix = "/j/a.json." + std::to_string(::getpid()) + "-";
  ASSERT_TRUE(first.starts_with(prefix)) << first;
  ASSERT_TRUE(first.ends_with(".saving")) << first;
  // <nanoseconds>-<counter>
  const std::string middle =
      first.substr(prefix.size(), first.size() - prefix.size() - std::string(".saving").size());
  const auto dash = middle.find('-');
  ASSERT_NE(dash, std::string::npos);
  EXPECT_GT(std::stoll(middle.substr(0, dash)), 1'600'000'000'000'000'000LL);
  EXPECT_EQ(std::stoull(second.substr(second.rfind('-') + 1)),
            std::stoull(middle.substr(dash + 1)) + 1);
}

TEST(SafeWriteNames, TemporaryOfATarget) {
  const struct {
    std::string_view name;
    bool temp;
  } cases[] = {
      {"a.json.1-2-3.saving", true},  {"a.json.bak.1-2-3.saving", true},  // the spare's
      {"a.json.saving", true},  // seven longer, "." after the name
      {"a.json.saving.x", false},     {"a.jsonx.1-2-3.saving", false},
      {"b.json.1-2-3.saving", false}, {"a.json", false},
      {"a.json.savin", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_temp_of(c.name, "a.json"), c.temp);
  }
}

// The name `temp_name_beside` writes is one that a reader without the
// target's name takes for a temporary; names merely close to it are not.
TEST(SafeWriteNames, TemporaryOfAnyTarget) {
  const std::string written = temp_name_beside("/j/a.json").filename().native();
  EXPECT_TRUE(is_temp_name(written)) << written;
  EXPECT_TRUE(is_temp_of(written, "a.json")) << written;
  const struct {
    std::string_view name;
    bool temp;
  } cases[] = {
      {"a.json.1-2-3.saving", true},    {"a.json.bak.1-2-3.saving", true},
      {"a.json.saving", false},         {".1-2-3.saving", false},
      {"a.json.1-2.saving", false},     {"a.json.1-2-3-4.saving", false},
      {"a.json.1--3.saving", false},    {"a.json.1-x-3.saving", false},
      {"a.json.1-2-3.saving.x", false}, {"a.json.-2-3.saving", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_temp_name(c.name), c.temp);
  }
}

class SafeWrite : public ::testing::Test {
 protected:
  TempFolder dir;
  std::filesystem::path target = dir / "job.json";
  FaultyFileOps ops;
};

TEST_F(SafeWrite, ExpectedEqualToTheNewBytesKeepsNoSpare) {
  put_file(target, "same");
  EXPECT_EQ(safe_write_file(ops, target, "same", "same", true, true), WriteOutcome::done(false));
  EXPECT_EQ(file_bytes(target), "same");
  EXPECT_EQ(ops.calls(Op::rename_over), 1);  // the move still happens
  EXPECT_EQ(dir.names(), std::vector<std::string>{"job.json"});
}

TEST_F(SafeWrite, KeepsTheExpectedBytesAsTheSpare) {
  put_file(target, "old");
  put_file(spare_name(target), "older");
  EXPECT_EQ(safe_write_file(ops, target, "new", "old", true, true), WriteOutcome::done(true));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(file_bytes(spare_name(target)), "old");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"job.json", "job.json.bak"}));
}

TEST_F(SafeWrite, NothingExpectedButAFileThere) {
  put_file(target, "someone's");
  EXPECT_EQ(safe_write_file(ops, target, "new", std::nullopt, false, true),
            (WriteOutcome{S::Changed, 6}));
  EXPECT_EQ(file_bytes(target), "someone's");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"job.json"});
}

TEST_F(SafeWrite, ChangedSinceReadAtEachCheck) {
  // The first check, the second, and the one before a retry each find the
  // other desk's save.
  struct Case {
    std::string_view name;
    Point point;
    int nth;  // of the reads passing that point
  };
  const Case cases[] = {{"first check", Point::before_check, 1},
                        {"second check", Point::before_check, 2},
                        {"check before a retry", Point::before_check, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder d;
    const auto t = d / "job.json";
    put_file(t, "old");
    FaultyFileOps f;
    int seen = 0;
    f.at(c.point, [&](const std::filesystem::path&) {
      if (++seen == c.nth) put_file(t, "theirs");
    });
    f.fail(Op::rename_over, 2, EBUSY);  // the main move, once
    EXPECT_EQ(safe_write_file(f, t, "new", "old", false, true), (WriteOutcome{S::Changed, 6}));
    EXPECT_EQ(file_bytes(t), "theirs");
    EXPECT_FALSE(any_temp_left(d));
  }
}

TEST_F(SafeWrite, ExpectedButGoneIsChanged) {
  EXPECT_EQ(safe_write_file(ops, target, "new", "old", false, true), (WriteOutcome{S::Changed, 6}));
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(any_temp_left(dir));
}

TEST_F(SafeWrite, UncheckedWritesOverWhateverIsThere) {
  put_file(target, "theirs");
  EXPECT_EQ(safe_write_file(ops, target, "new", "old", false, false), WriteOutcome::done(true));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(file_bytes(spare_name(target)), "old");  // what the caller expected, not the disk
}

TEST_F(SafeWrite, ReadOnlyTargetStopsAtOnce) {
  put_file(target, "old");
  ::chmod(target.c_str(), 0444);
  const WriteOutcome got = safe_write_file(ops, target, "new", "old", false, true);
  EXPECT_EQ(got, fail(S::Rename, R::ReadOnly));
  EXPECT_EQ(ops.calls(Op::rename_over), 2);  // the spare's, then one try of the main move
  EXPECT_TRUE(ops.sleeps().empty());
  EXPECT_EQ(file_bytes(target), "old");
  EXPECT_FALSE(any_temp_left(dir));
}

TEST_F(SafeWrite, HeldLongerThanTheRetriesIsInUse) {
  put_file(target, "old");
  ops.fail_from(Op::rename_over, 1, EBUSY);
  EXPECT_EQ(safe_write_file(ops, target, "new", std::nullopt, false, false),
            fail(S::Rename, R::InUse));
  EXPECT_EQ(ops.calls(Op::rename_over), 4);
  EXPECT_EQ(ops.sleeps(), (std::vector<std::uint32_t>{50, 150, 250}));
  EXPECT_EQ(file_bytes(target), "old");
  EXPECT_FALSE(any_temp_left(dir));
}

TEST_F(SafeWrite, HeldForAMomentWorksOnTheNextTry) {
  put_file(target, "old");
  ops.fail(Op::rename_over, 1, EACCES);
  ops.fail(Op::rename_over, 2, EBUSY);
  EXPECT_EQ(safe_write_file(ops, target, "new", std::nullopt, false, false),
            WriteOutcome::done(false));
  EXPECT_EQ(ops.sleeps(), (std::vector<std::uint32_t>{50, 150}));
  EXPECT_EQ(file_bytes(target), "new");
}

TEST_F(SafeWrite, StaleTemporariesGoAfterAMinute) {
  const std::string pid = std::to_string(::getpid());
  struct Left {
    std::string name;
    long age_seconds;
    bool stays;
  };
  const Left left[] = {
      {"job.json.1-100-0.saving", 59, true},
      {"job.json.1-100-1.saving", 60, false},
      {"job.json.1-100-2.saving", 3600, false},
      {"job.json.1-100-3.saving", -3600, true},  // dated in the future
      {"job.json.bak.1-100-4.saving", 60, false},
      {"job.json.bak.1-100-5.saving", 59, true},
      {"other.json.1-100-6.saving", 3600, true},
      {"job.json.1-100-7.saved", 3600, true},
  };
  for (const Left& l : left) {
    put_file(dir / l.name, "x");
    backdate(dir / l.name, l.age_seconds);
  }
  std::filesystem::create_directory(dir / "job.json.1-100-8.saving");
  backdate(dir / "job.json.1-100-8.saving", 3600);
  ASSERT_EQ(::symlink("nowhere", (dir / "job.json.1-100-9.saving").c_str()), 0);
  backdate(dir / "job.json.1-100-9.saving", 3600);

  ASSERT_EQ(safe_write_file(ops, target, "new", std::nullopt, false, false),
            WriteOutcome::done(false));
  for (const Left& l : left) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(std::filesystem::exists(dir / l.name), l.stays);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "job.json.1-100-8.saving"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "job.json.1-100-9.saving"));
}

TEST_F(SafeWrite, MissingFolder) {
  EXPECT_EQ(safe_write_file(ops, dir / "no" / "job.json", "new", std::nullopt, false, true),
            fail(S::Create, R::NoFolder));
}

TEST_F(SafeWrite, FolderFlushFailureIsStillDone) {
  ops.fail(Op::fsync_folder, 1, EIO);
  EXPECT_EQ(safe_write_file(ops, target, "new", std::nullopt, false, true),
            WriteOutcome::done(false));
  EXPECT_EQ(file_bytes(target), "new");
}

// Every step failing with every errno it can give. The target held "old",
// the spare "older"; the caller expects "old", checks, and wants a spare
// when `spare_required`.
struct ErrnoRow {
  int number;
  std::string_view name;
  R reason;         // at every step but the move
  R rename_reason;  // at the move
  bool retried;     // the move tries again
};
const ErrnoRow errno_rows[] = {
    {ENOSPC, "ENOSPC", R::DiskFull, R::DiskFull, false},
    {EDQUOT, "EDQUOT", R::DiskFull, R::DiskFull, false},
    {ENOENT, "ENOENT", R::NoFolder, R::NoFolder, false},
    {ENOTDIR, "ENOTDIR", R::NoFolder, R::NoFolder, false},
    {EACCES, "EACCES", R::NoWriteAccess, R::InUse, true},
    {EPERM, "EPERM", R::NoWriteAccess, R::InUse, true},
    {EROFS, "EROFS", R::NoWriteAccess, R::NoWriteAccess, false},
    {EBUSY, "EBUSY", R::NotWritten, R::InUse, true},
    {EIO, "EIO", R::NotWritten, R::NotWritten, false},
};

enum class Expect : std::uint8_t {
  at_step,        // (step, reason) and the target untouched
  changed_1,      // (Changed, 1)
  spare_or_done,  // (KeepSpare, reason) when required, else Done with no spare
  done,           // Done, the spare kept
};

struct StepRow {
  std::string_view name;
  Op op;
  int nth;
  int count;  // calls failing from the nth
  S step;
  Expect expect;
};
const StepRow step_rows[] = {
    {"create", Op::create_new_file, 1, 1, S::Create, Expect::at_step},
    {"write", Op::write_all_bytes, 1, 1, S::Write, Expect::at_step},
    {"flush", Op::flush_file, 1, 1, S::Flush, Expect::at_step},
    {"close", Op::close_file, 1, 1, S::Flush, Expect::at_step},
    {"first check", Op::read_all, 1, 1, S::Changed, Expect::changed_1},
    {"spare create", Op::create_new_file, 2, 1, S::KeepSpare, Expect::spare_or_done},
    {"spare write", Op::write_all_bytes, 2, 1, S::KeepSpare, Expect::spare_or_done},
    {"spare flush", Op::flush_file, 2, 1, S::KeepSpare, Expect::spare_or_done},
    {"spare close", Op::close_file, 2, 1, S::KeepSpare, Expect::spare_or_done},
    {"spare rename", Op::rename_over, 1, 4, S::KeepSpare, Expect::spare_or_done},
    {"second check", Op::read_all, 2, 1, S::Changed, Expect::changed_1},
    {"rename", Op::rename_over, 2, 4, S::Rename, Expect::at_step},
    {"folder flush", Op::fsync_folder, 1, 1, S::Done, Expect::done},
};

TEST(SafeWriteFaults, EveryStepWithEveryErrno) {
  for (const StepRow& row : step_rows) {
    for (const ErrnoRow& e : errno_rows) {
      for (const bool spare_required : {false, true}) {
        // A file that isn't there at the check is what it is, not a fault.
        if (row.op == Op::read_all && (e.number == ENOENT || e.number == ENOTDIR)) continue;
        SCOPED_TRACE(std::string(row.name) + " " + std::string(e.name) +
                     (spare_required ? " spare required" : ""));
        TempFolder dir;
        const auto target = dir / "job.json";
        put_file(target, "old");
        put_file(spare_name(target), "older");
        FaultyFileOps ops;
        // A spare step that fails once stops the spare when it isn't
        // required (one try of its move).
        const int count = row.step == S::KeepSpare && !spare_required ? 1 : row.count;
        for (int i = 0; i < count; ++i) ops.fail(row.op, row.nth + i, e.number);
        const WriteOutcome got = safe_write_file(ops, target, "new", "old", spare_required, true);

        WriteOutcome want;
        const bool at_move = row.op == Op::rename_over;
        const R reason = at_move ? e.rename_reason : e.reason;
        switch (row.expect) {
          case Expect::at_step:
            want = fail(row.step, reason);
            break;
          case Expect::changed_1:
            want = WriteOutcome{S::Changed, 1};
            break;
          case Expect::spare_or_done:
            want = spare_required ? fail(S::KeepSpare, reason) : WriteOutcome::done(false);
            break;
          case Expect::done:
            want = WriteOutcome::done(true);
            break;
        }
        // A move that is tried again after a busy file gets its next try.
        if (at_move && e.retried && row.step == S::Rename) {
          EXPECT_EQ(ops.sleeps(), (std::vector<std::uint32_t>{50, 150, 250}));
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(write_outcome_text(got), write_outcome_text(want));
        EXPECT_EQ(write_outcome_hint(got), write_outcome_hint(want));

        const auto now = file_bytes(target);
        if (got.is_done()) {
          EXPECT_EQ(now, "new");
        } else {
          EXPECT_EQ(now, "old");
        }
        const auto spare = file_bytes(spare_name(target));
        EXPECT_TRUE(spare == "older" || spare == "old") << *spare;
        EXPECT_FALSE(any_temp_left(dir));
      }
    }
  }
}

TEST(SafeWriteFaults, AFullDiskLeavesNoTemporary) {
  for (const Op op : {Op::write_all_bytes, Op::flush_file}) {
    TempFolder dir;
    FaultyFileOps ops;
    ops.fail(op, 1, ENOSPC);
    const auto got =
        safe_write_file(ops, dir / "job.json", std::string(100000, 'x'), std::nullopt, false, true);
    EXPECT_EQ(got, fail(op == Op::write_all_bytes ? S::Write : S::Flush, R::DiskFull));
    EXPECT_TRUE(dir.names().empty());
  }
}

// The shared folder's save lock, taken by a checked write.
class SaveLockTest : public ::testing::Test {
 protected:
  WriteOutcome write(std::string_view bytes) {
    const std::string was = file_bytes(target).value_or("");
    return safe_write_file(ops, target, bytes, was, false, desk.lock("desk-a"));
  }
  TempFolder dir;
  std::filesystem::path target = dir / "settings.json";
  std::filesystem::path lock = lock_name(target);
  FaultyFileOps ops;
  testing::DeskWatch desk;
};

constexpr std::string_view dead_desks_line = "desk-gone 4242 0123456789abcdef 1700000000\n";
constexpr std::string_view other_desks_line = "desk-c 77 00000000000000c7 1700000000\n";

TEST_F(SaveLockTest, HoldsTheDeskTheProcessANonceAndTheTimeWhileHeld) {
  put_file(target, "old");
  std::vector<std::string> held;
  ops.at(Point::after_last_check, [&](const std::filesystem::path& to) {
    if (to == target) held.push_back(file_bytes(lock).value_or("none"));
  });
  SaveLock named = desk.lock("desk-a");
  named.now = [] { return std::int64_t{1700000000}; };
  SaveLock unnamed = named;
  unnamed.holder.clear();
  ASSERT_EQ(safe_write_file(ops, target, "new", "old", false, named), WriteOutcome::done(true));
  ASSERT_EQ(safe_write_file(ops, target, "newer", "new", false, named), WriteOutcome::done(true));
  ASSERT_EQ(safe_write_file(ops, target, "newest", "newer", false, unnamed),
            WriteOutcome::done(true));
  ASSERT_EQ(held.size(), 3u);
  const std::string boot = this_boot();
  const std::string pid = " " + std::to_string(::getpid()) + (boot.empty() ? "" : "@" + boot) + " ";
  for (std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(held[i]);
    const std::string head = (i < 2 ? "desk-a" : "-") + pid;
    ASSERT_TRUE(held[i].starts_with(head));
    // Last, the temporary file that the move will put in place.
    const std::size_t time_at = held[i].find(" 1700000000 ");
    ASSERT_NE(time_at, std::string::npos);
    const std::string temp = held[i].substr(time_at + 12, held[i].size() - time_at - 13);
    EXPECT_TRUE(is_temp_of(temp, "settings.json")) << temp;
    EXPECT_TRUE(held[i].ends_with("\n"));
    const std::string nonce = held[i].substr(head.size(), time_at - head.size());
    ASSERT_EQ(nonce.size(), 16u);
    EXPECT_EQ(nonce.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  EXPECT_NE(held[0], held[1]);  // a new nonce for each take
  EXPECT_FALSE(std::filesystem::exists(lock));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"settings.json", "settings.json.bak"}));
}

// Between this desk's look that judged a dead lock stale and its move of
// the lock, another desk broke that lock and took its own: the lock this
// desk moved aside isn't the one it judged, so it is put back, and waited
// for like any other desk's.
TEST_F(SaveLockTest, ALockTakenSinceItWasJudgedIsPutBack) {
  put_file(target, "old");
  put_file(lock, dead_desks_line);
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));  // seen for the first time
  desk.pass(std::chrono::seconds(10));
  bool once = false;
  ops.at(Point::after_info, [&](const std::filesystem::path& p) {
    if (p != lock || std::exchange(once, true)) return;
    std::filesystem::remove(lock);
    put_file(lock, other_desks_line);
  });
  const int links = ops.calls(Op::hard_link);
  const int moves = ops.calls(Op::rename_new);
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));
  // Linked aside and looked at there; the name itself never moved.
  EXPECT_EQ(ops.calls(Op::hard_link), links + 1);
  EXPECT_EQ(ops.calls(Op::rename_new), moves);
  EXPECT_EQ(file_bytes(lock), other_desks_line);
  EXPECT_EQ(file_bytes(target), "old");
  EXPECT_FALSE(any_temp_left(dir));
}

// The judged lock itself is removed once moved aside, and the lock taken.
TEST_F(SaveLockTest, TheJudgedLockIsBrokenAfterTenSecondsUnchanged) {
  put_file(target, "old");
  put_file(lock, dead_desks_line);
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));
  desk.pass(std::chrono::milliseconds(9999));
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_lock_stood}));
  desk.pass(std::chrono::milliseconds(1));
  EXPECT_EQ(write("new"), WriteOutcome::done(true));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"settings.json", "settings.json.bak"}));
}

// While this desk breaks a dead lock, the lock's name is never free: a
// third desk that tries to save at that moment meets the dead lock, waits
// and counts as changed, and can't land a save that this desk, already
// past its own checks, would then write over.
TEST_F(SaveLockTest, BreakingADeadLockNeverLeavesItsNameFree) {
  put_file(target, "old");
  put_file(lock, dead_desks_line);
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));
  desk.pass(std::chrono::seconds(10));
  FaultyFileOps third_ops;
  testing::DeskWatch third_desk;
  std::optional<WriteOutcome> third;
  std::optional<std::string> at_the_name;
  ops.at(Point::after_info, [&](const std::filesystem::path& p) {
    // This desk's look at the lock it set aside under a name of its own.
    if (third || !is_temp_of(p.filename().native(), lock.filename().native())) return;
    at_the_name = file_bytes(lock).value_or("free");
    third = safe_write_file(third_ops, target, "third", "old", false, third_desk.lock("desk-c"));
  });
  EXPECT_EQ(write("new"), WriteOutcome::done(true));
  EXPECT_EQ(at_the_name, dead_desks_line);
  EXPECT_EQ(third, (WriteOutcome{S::Changed, changed_differs}));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"settings.json", "settings.json.bak"}));
}

// A stopped desk's lock names the temporary file its move would put in
// place. Breaking the lock takes that file away first, so a move still on
// its way comes to nothing; a name that isn't a temporary file of the
// lock's own file is never touched, nor one its holder can't have written
// (a folder, a name too long for a folder entry), which holds no move; and
// a lock whose temporary file can't be taken away isn't broken, and is said
// as one that won't clear.
TEST_F(SaveLockTest, BreakingALockTakesAwayOnlyTheTemporaryFileItNames) {
  const std::string head = "desk-gone 4242@somewhere 0123456789abcdef 1700000000 ";
  enum class Named : std::uint8_t { file, folder, stuck_file, nothing };
  struct Row {
    const char* what;
    std::string named;  // the last field of the line
    Named put;
    bool broken;
    bool named_kept;
  };
  const Row rows[] = {
      {"its own temporary file", "settings.json.4242-1-1.saving", Named::file, true, false},
      {"another file", "products.json", Named::file, true, true},
      {"a temporary file of another file", "products.json.4242-1-1.saving", Named::file, true,
       true},
      {"a folder at its temporary file's name", "settings.json.4242-1-2.saving", Named::folder,
       true, true},
      {"a temporary name too long to exist", "settings.json." + std::string(238, 'x') + ".saving",
       Named::nothing, true, false},
      {"a temporary file that can't be taken away", "settings.json.4242-1-3.saving",
       Named::stuck_file, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    put_file(target, "old");
    const std::filesystem::path named = dir / row.named;
    if (row.put == Named::folder) {
      std::filesystem::create_directory(named);
      put_file(named / "inside", "x");
    } else if (row.put != Named::nothing) {
      put_file(named, "kept?");
    }
    if (row.put == Named::stuck_file) {
      ops.at(Point::before_unname, [&](const std::filesystem::path& p) {
        if (p == named) ops.fail(Op::remove_file, ops.calls(Op::remove_file) + 1, EACCES);
      });
    }
    const std::string line = head + row.named + "\n";
    put_file(lock, line);
    EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));  // first seen
    desk.pass(std::chrono::seconds(10));
    if (row.broken) {
      EXPECT_EQ(write("new"), WriteOutcome::done(true));
      EXPECT_EQ(file_bytes(target), "new");
    } else {
      EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_lock_stuck}));
      EXPECT_EQ(file_bytes(lock), line);
      EXPECT_EQ(file_bytes(target), "old");
    }
    std::error_code ec;
    EXPECT_EQ(std::filesystem::exists(named, ec), row.named_kept);
    if (row.put == Named::folder) {
      EXPECT_EQ(file_bytes(named / "inside"), "x");
    }
    ops.clear();
    std::filesystem::remove_all(named, ec);
    std::filesystem::remove(lock);
    std::filesystem::remove(spare_name(target));
  }
}

// A lock made by this desk (the same holder text) in a process that no
// longer runs on this computer is broken at first sight; another desk's
// lock, or this desk's lock of a process still running (a second window),
// keeps the watching rule.
// Only a lock that names this desk, this boot and a process that no longer
// runs is broken at first sight; the line of an older program names no
// boot and is watched like any other.
TEST_F(SaveLockTest, ALockOfThisDesksStoppedProcessIsBrokenAtOnce) {
  SaveLock mine = desk.lock("desk-a@bench");
  mine.boot = "7058e60b-92dd-4ad6-ad50-0667ea5e1e69/4026531836";
  mine.process_running = [](std::int64_t pid) { return pid != 4242; };
  struct Row {
    const char* name;
    std::string line;
    WriteOutcome outcome;
  };
  const std::string boot = "@" + *mine.boot;
  const Row rows[] = {
      {"this desk, its process gone", "desk-a@bench 4242" + boot + " 0123456789abcdef 1700000000\n",
       WriteOutcome::done(true)},
      {"another desk, no such process here",
       "desk-b@other 4242" + boot + " 0123456789abcdef 1700000000\n",
       {S::Changed, changed_differs}},
      {"this desk, its process running",
       "desk-a@bench 4243" + boot + " 0123456789abcdef 1700000000\n",
       {S::Changed, changed_differs}},
      {"this desk, a process id that isn't one",
       "desk-a@bench x42" + boot + " 0123456789abcdef 1700000000\n",
       {S::Changed, changed_differs}},
      {"this desk, another boot (a restart, or a copy of its disk)",
       "desk-a@bench 4242@0b7a5d0e-0000-4000-8000-000000000001/4026531836 0123456789abcdef "
       "1700000000\n",
       {S::Changed, changed_differs}},
      {"this desk, no boot named (an older program's line)",
       "desk-a@bench 4242 0123456789abcdef 1700000000\n",
       {S::Changed, changed_differs}},
      {"this desk, an empty boot",
       "desk-a@bench 4242@ 0123456789abcdef 1700000000\n",
       {S::Changed, changed_differs}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    put_file(target, "old");
    put_file(lock, row.line);
    EXPECT_EQ(safe_write_file(ops, target, "new", "old", false, mine), row.outcome);
    EXPECT_EQ(file_bytes(target), row.outcome.is_done() ? "new" : "old");
    std::filesystem::remove(lock);
    std::filesystem::remove(spare_name(target));
  }
}

// A desk that stalled inside the lock for more than half the stale time
// makes no move: another desk may judge its lock stopped any moment now.
// It lets the lock go, and the caller starts over.
TEST_F(SaveLockTest, ALockHeldForMoreThanHalfTheStaleTimeMakesNoMove) {
  for (const auto& [stall, moved] : {std::pair{std::chrono::milliseconds(5000), true},
                                     std::pair{std::chrono::milliseconds(5001), false}}) {
    SCOPED_TRACE(stall.count());
    put_file(target, "old");
    bool once = false;
    ops.at(Point::after_read, [&, stall = stall](const std::filesystem::path& p) {
      // The look at this desk's own lock just before the move.
      if (p == lock && !std::exchange(once, true)) desk.pass(stall);
    });
    const WriteOutcome expected =
        moved ? WriteOutcome::done(true) : WriteOutcome{S::Changed, changed_differs};
    EXPECT_EQ(write("new"), expected);
    EXPECT_EQ(file_bytes(target), moved ? "new" : "old");
    EXPECT_FALSE(std::filesystem::exists(lock));
    EXPECT_FALSE(any_temp_left(dir));
    ops.clear();
  }
}

// Before the temporary file, the spare, the lock and the move, the write
// asks whether the folder is still the one meant; at a no nothing more is
// made in it, and its temporary file and lock are taken away.
TEST_F(SaveLockTest, AFolderThatWentAwayStopsTheWriteAtEachStep) {
  const WriteStep steps[] = {S::Create, S::KeepSpare, S::Create, S::Rename};
  for (int at = 0; at < 4; ++at) {
    SCOPED_TRACE(at);
    put_file(target, "old");
    int asked = 0;
    LockedWrite how;
    SaveLock held = desk.lock("desk-a");
    how.lock = &held;
    how.folder_still = [&] { return asked++ < at; };
    EXPECT_EQ(safe_write_file(ops, target, "new", "old", false, how), fail(steps[at], R::NoFolder));
    EXPECT_EQ(file_bytes(target), "old");
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>(
                  at < 2 ? std::vector<std::string>{"settings.json"}
                         : std::vector<std::string>{"settings.json", "settings.json.bak"})));
    std::filesystem::remove(spare_name(target));
  }
}

// While this desk held the lock, another desk broke it and took its own
// (this desk had stood still for ten seconds): the release leaves it.
TEST_F(SaveLockTest, TheReleaseLeavesALockThatIsntThisDesks) {
  put_file(target, "old");
  ops.at(Point::after_last_check, [&](const std::filesystem::path& to) {
    if (to != target) return;
    std::filesystem::remove(lock);
    put_file(lock, other_desks_line);
  });
  EXPECT_EQ(write("new"), WriteOutcome::done(true));
  EXPECT_EQ(file_bytes(lock), other_desks_line);
  EXPECT_FALSE(any_temp_left(dir));
}

// Inside the lock, another desk broke it and took its own: this desk's
// move is not made, and the other desk's lock stays.
TEST_F(SaveLockTest, ALockNoLongerThisDesksStopsTheMove) {
  put_file(target, "old");
  int checks = 0;
  ops.at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != target || ++checks != 2) return;  // the check inside the lock
    std::filesystem::remove(lock);
    put_file(lock, other_desks_line);
  });
  EXPECT_EQ(write("new"), (WriteOutcome{S::Changed, changed_differs}));
  EXPECT_EQ(file_bytes(target), "old");
  EXPECT_EQ(file_bytes(lock), other_desks_line);
  EXPECT_EQ(ops.calls(Op::rename_over), 1);  // the spare's only
  EXPECT_FALSE(any_temp_left(dir));
}

// A lock that couldn't be written would hold no desk's line and never be
// let go: it is taken away at once and the write fails.
TEST_F(SaveLockTest, ALockThatCantBeWrittenIsTakenAway) {
  put_file(target, "same");
  ops.fail(Op::write_all_bytes, 2, ENOSPC);  // the temporary file's, then the lock's
  EXPECT_EQ(write("same"), fail(S::Write, R::DiskFull));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"settings.json"});
}

TEST(CreateFileOnce, CreatedOrAlreadyThere) {
  TempFolder dir;
  FaultyFileOps ops;
  const auto target = dir / "products.json";
  EXPECT_EQ(create_file_once(ops, target, "mine"), CreatedOnce::Created);
  EXPECT_EQ(file_bytes(target), "mine");
  EXPECT_EQ(create_file_once(ops, target, "other desk's"), CreatedOnce::AlreadyThere);
  EXPECT_EQ(file_bytes(target), "mine");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
}

TEST(CreateFileOnce, DiskWithoutLinks) {
  for (const int number : {EPERM, EOPNOTSUPP, ENOSYS}) {
    SCOPED_TRACE(number);
    TempFolder dir;
    FaultyFileOps ops;
    const auto target = dir / "products.json";
    ops.fail(Op::hard_link, 1, number);
    EXPECT_EQ(create_file_once(ops, target, "mine"), CreatedOnce::Created);
    EXPECT_EQ(file_bytes(target), "mine");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
  }
}

TEST(CreateFileOnce, DiskWithoutLinksAndAFileMadeJustBeforeTheMove) {
  TempFolder dir;
  FaultyFileOps ops;
  const auto target = dir / "products.json";
  ops.fail(Op::hard_link, 1, EPERM);
  ops.at(Point::before_rename, [&](const std::filesystem::path& to) {
    if (to == target) put_file(target, "other desk's");
  });
  EXPECT_EQ(create_file_once(ops, target, "mine"), CreatedOnce::AlreadyThere);
  EXPECT_EQ(file_bytes(target), "other desk's");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
}

TEST(CreateFileOnce, Failures) {
  {
    TempFolder dir;
    FaultyFileOps ops;
    ops.fail(Op::write_all_bytes, 1, ENOSPC);
    EXPECT_EQ(create_file_once(ops, dir / "a", "x"), std::unexpected(fail(S::Write, R::DiskFull)));
    EXPECT_TRUE(dir.names().empty());
  }
  {
    TempFolder dir;
    FaultyFileOps ops;
    ops.fail(Op::hard_link, 1, EIO);
    EXPECT_EQ(create_file_once(ops, dir / "a", "x"),
              std::unexpected(fail(S::Create, R::NotWritten)));
    EXPECT_TRUE(dir.names().empty());
  }
}

TEST(SafeWriteReal, ModesSurviveASave) {
  for (const unsigned mode : {0600u, 0664u, 0640u}) {
    SCOPED_TRACE(mode);
    TempFolder dir;
    const auto target = dir / "job.json";
    put_file(target, "old");
    ::chmod(target.c_str(), mode);
    ASSERT_EQ(safe_write_expecting(target, "new", "old"), WriteOutcome::done(true));
    EXPECT_EQ(mode_of(target), mode);
    EXPECT_EQ(mode_of(spare_name(target)), mode);
    EXPECT_EQ(file_bytes(target), "new");
  }
}

TEST(SafeWriteReal, ASymbolicLinkBecomesAPlainFile) {
  TempFolder dir;
  const auto target = dir / "job.json";
  put_file(dir / "elsewhere.json", "old");
  ASSERT_EQ(::symlink("elsewhere.json", target.c_str()), 0);
  ASSERT_EQ(safe_write_expecting(target, "new", "old"), WriteOutcome::done(true));
  EXPECT_FALSE(std::filesystem::is_symlink(target));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(file_bytes(dir / "elsewhere.json"), "old");
}

TEST(SafeWriteReal, AFifoAsTargetCantBeRead) {
  TempFolder dir;
  const auto target = dir / "products.json";
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  EXPECT_EQ(safe_write_expecting(target, "new", "old"), (WriteOutcome{S::Changed, 1}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
}

TEST(SafeWriteReal, WriteOverCurrentKeepsWhatWasThere) {
  TempFolder dir;
  const auto target = dir / "products.json";
  EXPECT_EQ(write_over_current(target, "first"), WriteOutcome::done(false));
  EXPECT_EQ(write_over_current(target, "second"), WriteOutcome::done(true));
  EXPECT_EQ(file_bytes(target), "second");
  EXPECT_EQ(file_bytes(spare_name(target)), "first");
}

}  // namespace
}  // namespace plyfold::app::store
