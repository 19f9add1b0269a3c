#include "app/shop/move_claim.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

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

}  // namespace
}  // namespace plyfold::app::shop
