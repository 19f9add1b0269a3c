/*
 * Checks how many workers a fan-out gets and how run_in_parallel hands out jobs, collects results
 * and copes with threads that fail to start or jobs that throw. The calling thread works beside
 * the started ones, and sort_by_job_index turns the pairs they bring back into results in job
 * order. The tests force an interleaving with a Gate, swap the thread starter to make starts fail,
 * and read threads_started as a difference, since the count outlives a single run. A starter or
 * processor count replaced here must be put back before the test ends.
 */
#include "layout/nesting/parallel.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "layout/drafts/layout_fixtures.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/orders.hpp"
#include "layout/trials/search_workers.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;
using namespace std::chrono_literals;

// A flag a job waits on, with a deadline that only catches hangs.
class Gate {
 public:
  // The flag changes under the lock and the wake-up follows after its release, so a woken waiter
  // can take the lock at once.
  void open() {
    {
      const std::lock_guard hold(lock_);
      open_ = true;
    }
    changed_.notify_all();
  }
  // Returns true once the gate is open and false after ten seconds without it. The predicate is
  // tested before sleeping, so an open() that came first is not missed, and again after a wake-up,
  // so a spurious one does not let the job through.
  bool wait() {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, 10s, [this] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
};

// The buffer starts as zeros, so a call that fails without writing reads as an empty name rather
// than garbage.
std::string thread_name() {
  std::array<char, 32> name{};
  ::pthread_getname_np(::pthread_self(), name.data(), name.size());
  return name.data();
}

// Puts a starter in place for one test and the real one back after it.
class StarterSwap {
 public:
  // replace_thread_starter hands back the starter it displaced. Holding that one here lets the
  // destructor restore it on any way out of the test, a failed ASSERT included.
  explicit StarterSwap(ThreadStarter starter) : old_(replace_thread_starter(std::move(starter))) {}
  ~StarterSwap() { replace_thread_starter(std::move(old_)); }

 private:
  ThreadStarter old_;
};

TEST(WorkerCount, AutomaticAndSearchRules) {
  struct Case {
    std::uint64_t budget, processors, items, want;
  };
  // Budget 0 lets the processors decide, up to 8: 16 processors and 20 items give 8. Zero
  // processors count as one, fewer items than processors lower the count (4 and 2 give 2), and no
  // items give no workers even with a budget of 5.
  const Case automatic[] = {
      {0, 16, 20, 8}, {0, 0, 5, 1}, {3, 16, 20, 3}, {0, 1, 5, 1}, {0, 4, 2, 2}, {5, 1, 0, 0},
  };
  for (const Case& c : automatic) {
    SCOPED_TRACE(testing::Message() << c.budget << " " << c.processors << " " << c.items);
    EXPECT_EQ(automatic_worker_count(c.budget, c.processors, c.items), c.want);
  }
  // The search: one worker per item, capped at the cores; its items'
  // own fan-outs share the cores the search leaves.
  const Case search[] = {
      {1, 16, 13, 1}, {0, 16, 13, 13}, {4, 16, 13, 13}, {0, 4, 13, 4},
      {0, 0, 13, 1},  {0, 4, 2, 2},    {0, 4, 0, 0},
  };
  // Unlike the automatic rule, a budget above 1 does not cap the search: budget 4 on 16 processors
  // still gives 13 workers for 13 items. Budget 1 keeps it to one worker.
  for (const Case& c : search) {
    SCOPED_TRACE(testing::Message() << c.budget << " " << c.processors << " " << c.items);
    EXPECT_EQ(search_worker_count(c.budget, c.processors, c.items), c.want);
  }
  // The third column is the worker count here, though the field is called items. The share is
  // rounded down but not below 1: 16 processors over 3 workers give 5, budget 4 over 2 workers
  // gives 2, and 3 processors over 8 workers give 1. A single worker passes an automatic budget of
  // 0 on unchanged.
  const Case shares[] = {
      // budget, processors, workers, each item's budget
      {0, 4, 1, 0}, {1, 4, 1, 1}, {0, 4, 4, 1}, {0, 16, 3, 5}, {4, 16, 2, 2}, {0, 3, 8, 1},
  };
  for (const Case& c : shares) {
    SCOPED_TRACE(testing::Message() << c.budget << " " << c.processors << " " << c.items);
    EXPECT_EQ(search_item_budget(c.budget, c.processors, c.items), c.want);
  }
}

TEST(WorkerCount, ProcessorsFromTheAffinityOrReplaced) {
  EXPECT_GE(available_processors(), 1U);
  replace_processor_count(0);
  EXPECT_EQ(available_processors(), 1U);
  replace_processor_count(3);
  EXPECT_EQ(available_processors(), 3U);
  // Goes back to the real count; the replaced 3 would otherwise still hold in later tests of the
  // same process.
  replace_processor_count(std::nullopt);
  EXPECT_GE(available_processors(), 1U);
}

// Runs a worker whose counter already stands at 5 with two jobs to share. It takes index 5, finds
// no job there and leaves, emptying the memos on its way out. That shows as the same number of
// misses when the same rooms are measured again; a kept memo would give hits.
TEST(LayoutDraftWorker, CounterPastTheJobsTakesNothingAndEmptiesItsMemos) {
  const std::vector<LaidRoom> rooms = {strip_room(1, {strip_piece("1.1", rect(0, 0, 960, 1600))})};
  const LayoutRules rules = plain_rules();
  clear_layout_memo();
  clear_nest_memo();
  const std::uint64_t misses_before = layout_counters().nested_length_misses;
  nested_roll_length(rooms, rules, true, false);
  const std::uint64_t misses_once = layout_counters().nested_length_misses - misses_before;
  // With no misses in the first measurement the comparison at the end would prove nothing.
  ASSERT_GE(misses_once, 1U);

  std::atomic<std::uint64_t> counter{5};
  const std::vector<std::vector<LaidRoom>> jobs = {rooms, rooms};
  const ArrangementEnv env{rules, false};
  const WorkerShare<std::vector<LaidRoom>, ArrangementEnv> share{counter, jobs, jobs.size(), env};
  EXPECT_TRUE(arrangement_worker(share).empty());
  EXPECT_EQ(counter.load(), 6U);  // one index taken and dropped

  // Measured again from an empty table: a miss, not a hit.
  const std::uint64_t misses_mid = layout_counters().nested_length_misses;
  nested_roll_length(rooms, rules, true, false);
  EXPECT_EQ(layout_counters().nested_length_misses - misses_mid, misses_once);
}

// Two workers and two jobs: the first job cannot end until the second has, so neither worker can
// do both. Whichever thread takes job 10, exactly one job runs off the calling thread and names
// holds one entry.
TEST(RunInParallel, ALaterJobFinishingFirstStillComesSecond) {
  const std::vector<int> jobs = {10, 11};
  const int env = 0;
  Gate job1_done;
  std::array<std::atomic<int>, 2> runs{};
  std::mutex names_lock;
  std::vector<std::string> names;
  const auto main_id = std::this_thread::get_id();
  const std::uint64_t started_before = threads_started(FanOut::room_lists);
  const auto step = [&](const int& job, const int&) {
    // The job values 10 and 11 map to slots 0 and 1, which count how often each job ran.
    runs[static_cast<std::size_t>(job - 10)].fetch_add(1);
    if (std::this_thread::get_id() != main_id) {
      const std::lock_guard hold(names_lock);
      names.push_back(thread_name());
    }
    if (job == 10) {
      // Job 0 ends only after job 1, which is therefore run by the other worker.
      EXPECT_TRUE(job1_done.wait());
    } else {
      job1_done.open();
    }
    return job * 2;
  };
  auto pairs = run_in_parallel(FanOut::room_lists, std::span<const int>(jobs), 2, env, step);
  EXPECT_EQ(sort_by_job_index(std::move(pairs)), (std::vector<int>{20, 22}));
  EXPECT_EQ(runs[0].load(), 1);
  EXPECT_EQ(runs[1].load(), 1);
  // Two workers mean one started thread, as the calling thread is the other.
  EXPECT_EQ(threads_started(FanOut::room_lists) - started_before, 1U);
  ASSERT_EQ(names.size(), 1U);
  EXPECT_EQ(names[0], "layout-draft");
}

// The environment is the 7 added to each job, so job i must come back as i + 7 at place i. Six
// workers account for five started threads.
TEST(RunInParallel, ManyJobsOnManyWorkersComeBackInJobOrder) {
  std::vector<std::uint64_t> jobs(200);
  for (std::uint64_t i = 0; i < jobs.size(); ++i) jobs[i] = i;
  const std::uint64_t env = 7;
  const auto step = [](const std::uint64_t& job, const std::uint64_t& add) { return job + add; };
  const std::uint64_t before = threads_started(FanOut::threshold_jobs);
  const auto out = sort_by_job_index(
      run_in_parallel(FanOut::threshold_jobs, std::span<const std::uint64_t>(jobs), 6, env, step));
  ASSERT_EQ(out.size(), jobs.size());
  for (std::uint64_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], i + 7);
  EXPECT_EQ(threads_started(FanOut::threshold_jobs) - before, 5U);
}

// A starter that returns nullopt stands for a refused thread. The step checks that it runs on the
// calling thread, and the started count must not move, since failed starts do not count.
TEST(RunInParallel, EveryStartFailingLeavesTheCallingThreadAllTheJobs) {
  const StarterSwap swap(
      [](std::function<void()>) -> std::optional<StartedThread> { return std::nullopt; });
  const std::vector<int> jobs = {1, 2, 3, 4, 5};
  const int env = 100;
  const auto main_id = std::this_thread::get_id();
  const auto step = [main_id](const int& job, const int& add) {
    EXPECT_EQ(std::this_thread::get_id(), main_id);
    return job + add;
  };
  const std::uint64_t before = threads_started(FanOut::trial_options);
  auto pairs = run_in_parallel(FanOut::trial_options, std::span<const int>(jobs), 4, env, step);
  EXPECT_EQ(sort_by_job_index(std::move(pairs)), (std::vector<int>{101, 102, 103, 104, 105}));
  EXPECT_EQ(threads_started(FanOut::trial_options), before);
}

// Three workers need two starts. The first throws and the second goes through the real starter, so
// calls ends at 2: one failed start does not stop the next attempt, and no job is lost.
TEST(RunInParallel, AStarterThatThrowsMeansFewerWorkers) {
  int calls = 0;
  const StarterSwap swap([&calls](std::function<void()> body) -> std::optional<StartedThread> {
    if (++calls == 1)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return start_layout_thread(std::move(body));
  });
  const std::vector<int> jobs = {1, 2, 3, 4};
  const int env = 0;
  const auto step = [](const int& job, const int&) { return -job; };
  auto pairs = run_in_parallel(FanOut::search, std::span<const int>(jobs), 3, env, step);
  EXPECT_EQ(sort_by_job_index(std::move(pairs)), (std::vector<int>{-1, -2, -3, -4}));
  EXPECT_EQ(calls, 2);
}

TEST(RunInParallel, AFailureOnAStartedThreadWaitsForTheOthersThenIsRethrown) {
  const std::vector<int> jobs = {0, 1, 2, 3};
  const int env = 0;
  Gate job1_done;
  std::atomic<bool> job0_finished{false};
  const auto step = [&](const int& job, const int&) {
    if (job == 0) {
      EXPECT_TRUE(job1_done.wait());
      job0_finished.store(true);
    } else if (job == 1) {
      // Opened before the throw; otherwise job 0 would sit out the full ten-second deadline and
      // its wait would fail.
      job1_done.open();
      throw std::runtime_error("job 1 failed");
    }
    return job;
  };
  try {
    (void)run_in_parallel(FanOut::search, std::span<const int>(jobs), 2, env, step);
    ADD_FAILURE() << "no failure came out of the run";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 1 failed");
  }
  // Job 0 stores this flag after job 1 has opened the gate, so finding it set shows that the run
  // waited for the other worker before passing the exception on.
  EXPECT_TRUE(job0_finished.load());
}

}  // namespace
}  // namespace plyfold::layout
