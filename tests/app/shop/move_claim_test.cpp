#include "app/shop/move_claim.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/os/fork_alone.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/folders_file.hpp"

namespace plyfold::app::shop {
namespace {

namespace fs = std::filesystem;

// Two starts at the same instant after the mover was killed: each looks at
// the record, and the first one pauses before it writes its claim until the
// second has looked too (or, while the second can't look, half a second).
TEST(MoveClaim, OfTwoStartsRacingForAMoveCutOffExactlyOneCarriesItOn) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "folders.json";
  const fs::path to = temp.path() / "new";
  fs::create_directories(to);
  store::FoldersFile f;
  f.jobs_folder = temp.path() / "jobs";
  record_move(f, {to, std::nullopt, MoverProcess{999'999, 1, ""}});  // killed
  ASSERT_TRUE(store::write_folders_file(folders_file, f));

  const MoverProcess first{1001, 7, ""};
  const MoverProcess second{1002, 7, ""};
  // Both run; the killed one doesn't.
  const auto runs = [&](const MoverProcess& m) { return m == first || m == second; };

  std::mutex mutex;
  std::condition_variable cv;
  bool first_looked = false;
  bool second_looked = false;
  const auto mark = [&](bool& flag) {
    {
      const std::lock_guard lock(mutex);
      flag = true;
    }
    cv.notify_all();
  };
  MoveClaimed a;
  MoveClaimed b;
  std::thread one([&] {
    FolderOps ops;
    a = claim_recorded_move(folders_file, first, ops, runs, [&] {
      mark(first_looked);
      std::unique_lock lock(mutex);
      cv.wait_for(lock, std::chrono::milliseconds(500), [&] { return second_looked; });
    });
  });
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return first_looked; }));
  }
  std::thread two([&] {
    FolderOps ops;
    b = claim_recorded_move(folders_file, second, ops, runs, [&] { mark(second_looked); });
  });
  one.join();
  two.join();

  EXPECT_EQ(a.claim, MoveClaim::claimed);
  EXPECT_EQ(b.claim, MoveClaim::mover_runs);
  ASSERT_TRUE(b.record && b.record->mover);
  EXPECT_EQ(*b.record->mover, first);
  const auto record = recorded_move(store::read_folders_file(folders_file).value());
  ASSERT_TRUE(record && record->mover);
  EXPECT_EQ(*record->mover, first);
  EXPECT_EQ(record->to_id, os::folder_id(to)) << "the folder the move started, taken now";
}

// A claim of this very process again (its own record) is kept; a record
// that is gone is nothing to claim.
TEST(MoveClaim, AClaimIsTakenOverFromTheSameProcessAndNoRecordIsNoClaim) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "folders.json";
  const MoverProcess me{1001, 7, ""};
  const auto runs = [](const MoverProcess&) { return true; };
  FolderOps ops;
  store::FoldersFile f;
  f.jobs_folder = temp.path() / "jobs";
  ASSERT_TRUE(store::write_folders_file(folders_file, f));
  EXPECT_EQ(claim_recorded_move(folders_file, me, ops, runs).claim, MoveClaim::no_record);
  record_move(f, {temp.path() / "new", std::nullopt, me});
  ASSERT_TRUE(store::write_folders_file(folders_file, f));
  EXPECT_EQ(claim_recorded_move(folders_file, me, ops, runs).claim, MoveClaim::claimed);
}

// Two windows choose a move at the same instant: the first looks at
// folders.json and pauses before its record until the second has looked
// too (or, while the second can't look, half a second). The second finds
// the first one's record and writes nothing.
TEST(MoveClaim, OfTwoNewMovesChosenAtOnceTheSecondFindsTheFirstsRecord) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "folders.json";
  const fs::path from = temp.path() / "jobs";
  ASSERT_TRUE(store::write_folders_file(folders_file, store::FoldersFile{}));
  std::mutex mutex;
  std::condition_variable cv;
  bool first_looked = false;
  bool second_looked = false;
  MoveClaimed a;
  MoveClaimed b;
  std::thread one([&] {
    a = claim_new_move(
        folders_file, from, {temp.path() / "one", std::nullopt, this_mover()}, {}, [&] {
          {
            const std::lock_guard lock(mutex);
            first_looked = true;
          }
          cv.notify_all();
          std::unique_lock lock(mutex);
          cv.wait_for(lock, std::chrono::milliseconds(500), [&] { return second_looked; });
        });
  });
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return first_looked; }));
  }
  std::thread two([&] {
    b = claim_new_move(folders_file, from, {temp.path() / "two", std::nullopt, this_mover()}, {},
                       [&] {
                         const std::lock_guard lock(mutex);
                         second_looked = true;
                       });
  });
  one.join();
  two.join();
  EXPECT_EQ(a.claim, MoveClaim::claimed);
  EXPECT_TRUE(a.held);
  EXPECT_EQ(b.claim, MoveClaim::recorded);
  ASSERT_TRUE(b.record);
  EXPECT_EQ(b.record->to, temp.path() / "one");
  const store::FoldersFile f = store::read_folders_file(folders_file).value();
  EXPECT_EQ(f.jobs_folder, from);
  EXPECT_EQ(recorded_move_to(f), temp.path() / "one");
}

// A mover that its id can't tell (another boot or process space, no start
// time) runs exactly while it holds the mover's lock; one of this boot and
// space with its start time is told by its process.
TEST(MoveClaim, AMoverNotToldByItsProcessRunsWhileItHoldsTheLock) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "folders.json";
  const MoverProcess me = this_mover();
  ASSERT_FALSE(me.boot.empty());
  EXPECT_TRUE(mover_runs(me));
  const MoverProcess cases[] = {
      {me.process, me.started, "0123456789abcdef/4026531836"},  // another computer's ids
      {me.process, 0, me.boot},                                 // its start time unknown
      {1, 0, ""},                                               // a record of an older version
  };
  for (const MoverProcess& mover : cases) {
    SCOPED_TRACE(std::to_string(mover.process) + " " + std::to_string(mover.started) + " " +
                 mover.boot);
    EXPECT_FALSE(mover_runs(mover));
    store::FoldersFile f;
    f.jobs_folder = temp.path() / "jobs";
    record_move(f, {temp.path() / "new", std::nullopt, mover});
    ASSERT_TRUE(store::write_folders_file(folders_file, f));
    EXPECT_EQ(recorded_move(store::read_folders_file(folders_file).value())->mover, mover);
    EXPECT_FALSE(recorded_mover_runs(folders_file, mover, mover_runs));
    {
      // Another claim holds the lock: the mover runs.
      FolderOps ops;
      const MoveClaimed holder = claim_recorded_move(folders_file, {7, 7, "x"}, ops, mover_runs);
      ASSERT_EQ(holder.claim, MoveClaim::claimed);
      EXPECT_TRUE(recorded_mover_runs(folders_file, mover, mover_runs));
    }
    EXPECT_FALSE(recorded_mover_runs(folders_file, mover, mover_runs));
  }
}

// What stands at the mover's lock's name keeps it from being taken: a
// folder, a link (followed nowhere, so nothing is made where it points),
// something that isn't a file. No claim takes it for a live mover, both
// say what stands there and what to do, and folders.json is left as it is.
TEST(MoveClaim, AMoversLockThatCantBeTakenForWhatStandsThereIsSaidAsSuch) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "folders.json";
  const fs::path lock = temp.path() / "jobs-mover.lock";
  struct Case {
    std::string stands;
    std::function<void()> put;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directory(lock); }},
      {"a symbolic link", [&] { fs::create_symlink(temp.path() / "gone" / "lock", lock); }},
      {"a symbolic link", [&] { fs::create_symlink(temp.path() / "target", lock); }},
      {"something that isn't a file", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stands);
    fs::remove(lock);
    c.put();
    store::FoldersFile f;
    f.jobs_folder = temp.path() / "jobs";
    ASSERT_TRUE(store::write_folders_file(folders_file, f));
    const LockProblem said{"the lock of a jobs folder move can't be taken, as " + c.stands +
                               " stands at its name (" + lock.native() + ")",
                           "Take that away (Plyfold Pro makes only a file there)"};
    EXPECT_FALSE(mover_lock_held(folders_file));
    const MoveClaimed fresh =
        claim_new_move(folders_file, temp.path() / "jobs", {temp.path() / "new", {}, this_mover()});
    EXPECT_EQ(fresh.claim, MoveClaim::lock_unusable);
    EXPECT_EQ(fresh.lock, said);
    EXPECT_FALSE(fresh.held);
    EXPECT_EQ(store::read_folders_file(folders_file).value(), f);
    record_move(f, {temp.path() / "new", std::nullopt, MoverProcess{2147483000, 1, ""}});
    ASSERT_TRUE(store::write_folders_file(folders_file, f));
    const std::string recorded = os::testing::file_text(folders_file);
    FolderOps ops;
    const MoveClaimed carried = claim_recorded_move(folders_file, this_mover(), ops, mover_runs);
    EXPECT_EQ(carried.claim, MoveClaim::lock_unusable);
    EXPECT_EQ(carried.lock, said);
    EXPECT_EQ(os::testing::file_text(folders_file), recorded);
    EXPECT_FALSE(fs::exists(temp.path() / "target"));
  }
}

// Two processes change folders.json at once, again and again, each adding
// folders of its own to a list: every change is made on what the file
// holds at that instant, so none is lost. The jobs folder, added too, is
// never kept as a folder of jobs left behind.
TEST(MoveClaim, ChangesOfFoldersJsonFromTwoProcessesAtOnceAreAllKept) {
  const os::testing::TempFolder temp;
  const fs::path folders_file = temp.path() / "data" / "folders.json";
  const fs::path jobs = temp.path() / "jobs";
  constexpr int kEach = 15;
  const auto add = [&](const std::string& who) {
    bool all = true;
    for (int i = 0; i < kEach; ++i) {
      const FoldersChanged changed = change_folders_file(folders_file, [&](store::FoldersFile& f) {
        f.jobs_folder = jobs;
        add_jobs_left_in(f, temp.path() / (who + std::to_string(i)));
        set_jobs_left_in(f, [&] {
          std::vector<fs::path> left = jobs_left_in(f);
          left.push_back(jobs);
          return left;
        }());
        return true;
      });
      all = all && changed.change == FoldersChange::written;
    }
    return all;
  };
  const pid_t child = os::testing::fork_alone();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(add("child") ? 0 : 1);
  const bool mine = add("parent");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(mine);
  const store::FoldersFile f = store::read_folders_file(folders_file).value();
  std::vector<fs::path> left = jobs_left_in(f);
  EXPECT_EQ(left.size(), 2u * kEach);
  std::sort(left.begin(), left.end());
  for (const std::string who : {"child", "parent"}) {
    for (int i = 0; i < kEach; ++i) {
      EXPECT_TRUE(
          std::binary_search(left.begin(), left.end(), temp.path() / (who + std::to_string(i))))
          << who << i;
    }
  }
  // Named once, as the jobs folder.
  const std::string text = os::testing::file_text(folders_file);
  const std::string quoted = "\"" + jobs.native() + "\"";
  EXPECT_NE(text.find(quoted), std::string::npos);
  EXPECT_EQ(text.find(quoted), text.rfind(quoted));
}

}  // namespace
}  // namespace plyfold::app::shop
