#include "app/os/bounded_check.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "app/os/canonical_path.hpp"
#include "app/os/process.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::TempFolder;

// A gate a worker waits at until the test opens it. Shared with the worker,
// which may outlive the test's frame.
struct Latch {
  std::mutex mutex;
  std::condition_variable opened_cv;
  bool opened = false;
  std::atomic<int> entered{0};

  void wait() {
    entered.fetch_add(1);
    std::unique_lock lock(mutex);
    opened_cv.wait(lock, [&] { return opened; });
  }
  void open() {
    {
      std::lock_guard lock(mutex);
      opened = true;
    }
    opened_cv.notify_all();
  }
};

// Waits (only to catch a hang) until the workers alive are back to `count`
// or fewer: a worker an earlier test left may end meanwhile too.
bool workers_back_to(std::size_t count) {
  const auto until = Clock::now() + 10s;
  while (bounded_workers_alive() > count) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

const BoundedTimes test_times{50ms, 0ms};

std::string unique_key(const char* what) {
  static std::atomic<int> n{0};
  return std::string(what) + std::to_string(::getpid()) + "-" + std::to_string(n.fetch_add(1));
}

TEST(BoundedCheck, AQuickAnswerIsTheAnswer) {
  const std::size_t before = bounded_workers_alive();
  // A long wait: the answers come at once, even on a loaded machine.
  const BoundedTimes quick_times{5s, 0ms};
  EXPECT_TRUE(bounded_check(
      unique_key("quick"), [] { return true; }, quick_times));
  EXPECT_FALSE(bounded_check(
      unique_key("quick"), [] { return false; }, quick_times));
  // A question that throws gives no answer, which is no.
  EXPECT_FALSE(bounded_check(
      unique_key("throws"), []() -> bool { throw std::runtime_error("x"); }, quick_times));
  // Its workers may still be on their way out after answering: the next
  // tests count workers, so none is left behind.
  EXPECT_TRUE(workers_back_to(before));
}

TEST(BoundedCheck, AStuckQuestionAnswersNoAfterTheRealSecond) {
  const std::size_t before = bounded_workers_alive();
  auto latch = std::make_shared<Latch>();
  const auto start = Clock::now();
  const bool answer = bounded_check(unique_key("second"), [latch] {
    latch->wait();
    return true;
  });
  const auto took = Clock::now() - start;
  EXPECT_FALSE(answer);
  EXPECT_GE(took, 800ms);
  EXPECT_LE(took, 1200ms);
  // The worker ends harmlessly once the system answers.
  latch->open();
  EXPECT_TRUE(workers_back_to(before));
}

TEST(BoundedCheck, TenQuestionsOnAStuckPathLeaveOneThread) {
  const std::size_t before = bounded_workers_alive();
  auto latch = std::make_shared<Latch>();
  const std::string key = unique_key("stuck");
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(bounded_check(
        key,
        [latch] {
          latch->wait();
          return true;
        },
        test_times));
  }
  EXPECT_EQ(bounded_workers_alive() - before, 1u);
  EXPECT_EQ(latch->entered.load(), 1);
  latch->open();
  EXPECT_TRUE(workers_back_to(before));
  // Once it has ended, the path is asked afresh and answers.
  EXPECT_TRUE(bounded_check(
      key, [] { return true; }, BoundedTimes{5s, 0ms}));
}

TEST(BoundedCheck, ATimedOutPathAnswersNoAtOnceForAWhile) {
  const std::size_t before = bounded_workers_alive();
  auto latch = std::make_shared<Latch>();
  const std::string key = unique_key("remember");
  const BoundedTimes times{50ms, 60s};
  EXPECT_FALSE(bounded_check(
      key,
      [latch] {
        latch->wait();
        return true;
      },
      times));
  latch->open();
  EXPECT_TRUE(workers_back_to(before));
  // The worker has answered yes since, but the time-out is remembered.
  std::atomic<int> asked{0};
  const auto start = Clock::now();
  EXPECT_FALSE(bounded_check(
      key,
      [&asked] {
        asked.fetch_add(1);
        return true;
      },
      times));
  EXPECT_LT(Clock::now() - start, 40ms);
  EXPECT_EQ(asked.load(), 0);
  // A quick answer is never remembered.
  const std::string quick = unique_key("quick-remember");
  EXPECT_FALSE(bounded_check(
      quick, [] { return false; }, BoundedTimes{5s, 60s}));
  EXPECT_TRUE(bounded_check(
      quick, [] { return true; }, BoundedTimes{5s, 60s}));
}

TEST(BoundedCheck, ALateAnswerIsDroppedAndLaterQuestionsWaitOnTheSameWorker) {
  const std::size_t before = bounded_workers_alive();
  auto latch = std::make_shared<Latch>();
  const std::string key = unique_key("late");
  EXPECT_FALSE(bounded_check(
      key,
      [latch] {
        latch->wait();
        return true;
      },
      test_times));
  // A second question finds the first in flight and takes its answer when
  // it comes within its own wait.
  std::thread opener([latch] {
    std::this_thread::sleep_for(20ms);
    latch->open();
  });
  EXPECT_TRUE(bounded_check(
      key, [] { return false; }, BoundedTimes{5s, 0ms}));
  opener.join();
  EXPECT_EQ(latch->entered.load(), 1);
  EXPECT_TRUE(workers_back_to(before));
}

TEST(BoundedCheck, RunBoundedGivesTheValueOrNothing) {
  EXPECT_EQ(run_bounded<int>([] { return 7; }, 1s), std::optional<int>(7));
  const std::size_t before = bounded_workers_alive();
  auto latch = std::make_shared<Latch>();
  EXPECT_EQ(run_bounded<int>(
                [latch] {
                  latch->wait();
                  return 7;
                },
                50ms),
            std::nullopt);
  latch->open();
  EXPECT_TRUE(workers_back_to(before));
}

TEST(BoundedCheck, FolderChecks) {
  TempFolder t;
  std::filesystem::create_directory(t / "d");
  testing::put_file(t / "f", "x");
  std::filesystem::create_directory_symlink(t / "d", t / "link");
  EXPECT_TRUE(folder_exists_within(t / "d"));
  EXPECT_TRUE(folder_exists_within(t / "link"));
  EXPECT_FALSE(folder_exists_within(t / "f"));
  EXPECT_FALSE(folder_exists_within(t / "none"));
  // The delay the caller gives runs on the worker, inside the wait.
  EXPECT_FALSE(folder_exists_within(t / "d", 300ms, test_times));
  EXPECT_TRUE(same_folder_within(t / "link", t / "d"));
  EXPECT_TRUE(same_folder_within(t.path().native() + "/d/", t / "d"));
  EXPECT_FALSE(same_folder_within(t / "f", t / "d"));
}

TEST(CanonicalPath, ResolvesTheNearestExistingParent) {
  TempFolder t;
  std::filesystem::create_directory(t / "d");
  std::filesystem::create_directory_symlink(t / "d", t / "link");
  const std::filesystem::path real = std::filesystem::canonical(t / "d");
  struct Case {
    std::filesystem::path given;
    std::filesystem::path want;
  };
  const Case cases[] = {
      {t / "d", real},
      {t / "link", real},
      {t.path().native() + "/link/", real},
      {t / "link" / "new" / "deeper", real / "new" / "deeper"},
      {t / "missing" / "x", std::filesystem::canonical(t.path()) / "missing" / "x"},
      {"nothing-resolves-here", "nothing-resolves-here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.native());
    EXPECT_EQ(canonical_path(c.given).native(), c.want.native());
  }
  EXPECT_TRUE(same_components("/a//b/", "/a/b"));
  EXPECT_FALSE(same_components("/a/b", "/a/B"));
}

TEST(BoundedCheck, LiesWithinGoesByWholeComponents) {
  struct Case {
    const char* path;
    const char* folder;
    bool within;
  };
  const Case cases[] = {
      {"/j", "/j", true},           {"/j/x", "/j", true},      {"/j//x/", "/j/", true},
      {"/j2", "/j", false},         {"/j", "/j/x", false},     {"/x", "/", true},
      {"/a/jobs", "/a/job", false}, {"/a/B/c", "/a/b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
    EXPECT_EQ(lies_within(c.path, c.folder), c.within);
  }
}

TEST(BoundedCheck, AProgramEndsCleanlyWhileAQuestionIsStuck) {
  SpawnRequest r;
  r.program = PLYFOLD_TEST_CHILD;
  r.args = {"stuck-check"};
  auto p = Process::spawn(r);
  ASSERT_TRUE(p.has_value());
  const auto status = p->wait_for(20s, 10ms);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(p->join_output(5s));
  EXPECT_TRUE(status->success()) << exit_status_text(*status) << "\n" << p->error_output();
  EXPECT_EQ(p->output(), "false");
  EXPECT_EQ(p->error_output(), "");
}

}  // namespace
}  // namespace plyfold::app::os
