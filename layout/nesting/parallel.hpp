#pragma once
// The layout's one parallel map: a list of independent jobs run by a fixed
// number of workers, the calling thread being one of them, the others
// scoped threads named "layout-draft". Every worker takes the next job
// index from one shared counter, keeps its own list of (index, result)
// pairs, and the caller gets the pairs back in start order (its own first),
// ready for sort_by_job_index. So the results never depend on timing.
//
// What it never does: it takes no lock, shares nothing writable but the
// counter, and leaves no thread running when it returns, whatever
// happened. A thread that cannot start is dropped without a word; the
// others take its share. A job that throws ends its worker; the run waits
// for every thread and then rethrows (the calling thread's own failure
// first, else the first failed thread's in join order). A failed run gives
// no partial result.
//
// Threads: the jobs and the environment are read in place by every worker
// for the length of the run; a job copies whatever it changes. Started
// workers empty their thread's memo tables after their last job; the
// calling thread keeps its own.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
inline namespace nesting {

// The name every worker thread of the layout bears.
inline constexpr const char* layout_thread_name = "layout-draft";

// A started thread that must be joined; joining twice does nothing, and the
// destructor joins.
class StartedThread {
 public:
  explicit StartedThread(std::function<void()> join) : join_(std::move(join)) {}
  StartedThread(StartedThread&& other) noexcept : join_(std::exchange(other.join_, nullptr)) {}
  StartedThread& operator=(StartedThread&& other) noexcept {
    if (this != &other) {
      join();
      join_ = std::exchange(other.join_, nullptr);
    }
    return *this;
  }
  StartedThread(const StartedThread&) = delete;
  StartedThread& operator=(const StartedThread&) = delete;
  ~StartedThread() { join(); }

  void join() {
    if (join_) std::exchange(join_, nullptr)();
  }

 private:
  std::function<void()> join_;
};

// Starts one thread that runs the body (which never throws), or gives none
// when the thread cannot start.
using ThreadStarter = std::function<std::optional<StartedThread>(std::function<void()> body)>;

// The real starter: a POSIX thread with a modest explicit stack (more under
// the sanitizers), named "layout-draft" before it runs the body.
std::optional<StartedThread> start_layout_thread(std::function<void()> body);

// Replaces the process-wide starter the runs use (none: the real one) and
// gives the one it replaced. For tests; set it while no run is going.
ThreadStarter replace_thread_starter(ThreadStarter starter);
ThreadStarter current_thread_starter();

// The processors this process may run on (its affinity mask), 0 counting as
// 1; or the count a test has put in its place.
std::uint64_t available_processors();
// For tests: none restores the system's count.
void replace_processor_count(std::optional<std::uint64_t> count);

// What a run was for, for the count of threads each kind started.
enum class FanOut : std::uint8_t {
  search = 0,
  trial_options = 1,
  threshold_jobs = 2,
  room_lists = 3
};

// Threads started so far by runs of the kind, process-wide.
std::uint64_t threads_started(FanOut kind);

// One worker thread through the starter, counted under its kind when it
// starts; none when it cannot (the reason is dropped).
std::optional<StartedThread> spawn_layout_worker(const ThreadStarter& starter, FanOut kind,
                                                 std::function<void()> body);

// Workers 1 … count - 1 (worker 0 is the calling thread), each with the
// body body_for gives its number; the ones that started are appended to
// `scope` in start order.
void spawn_layout_workers(std::vector<StartedThread>& scope, const ThreadStarter& starter,
                          FanOut kind, std::uint64_t count,
                          const std::function<std::function<void()>(std::size_t)>& body_for);

// Workers under the automatic rule: the budget when not 0, else the
// processors (0 counting as 1) capped at 8; never more than the items.
std::uint64_t automatic_worker_count(std::uint64_t budget, std::uint64_t processors,
                                     std::uint64_t items);
// Workers under the search rule: 1 for a budget of 1, else one per item
// but never more than the processors (0 counting as 1). Each search item
// is a whole layout with memos of its own, so workers past the cores only
// add memory and take turns.
std::uint64_t search_worker_count(std::uint64_t budget, std::uint64_t processors,
                                  std::uint64_t items);
// The thread budget each search item's own fan-outs get while `workers`
// search workers run at once: the budget itself when the search runs in
// turn, else the cores (the budget when not 0) shared out among the
// workers, at least 1. The results never depend on it.
std::uint64_t search_item_budget(std::uint64_t budget, std::uint64_t processors,
                                 std::uint64_t workers);

// What every worker of one run is given: the shared counter, the jobs (read
// in place), their number and the environment (read in place).
template <typename Job, typename Env>
struct WorkerShare {
  std::atomic<std::uint64_t>& counter;
  std::span<const Job> jobs;
  std::uint64_t count = 0;
  const Env& env;
};

template <typename Job, typename Env, typename Step>
using StepResult = std::invoke_result_t<Step&, const Job&, const Env&>;

template <typename Job, typename Env, typename Step>
using NumberedResults = std::vector<std::pair<std::uint64_t, StepResult<Job, Env, Step>>>;

// The worker loop: takes indices from the counter until one is past the
// jobs, runs the step on each job taken; the pairs in the order taken.
template <typename Job, typename Env, typename Step>
NumberedResults<Job, Env, Step> take_jobs(const WorkerShare<Job, Env>& share, Step& step) {
  NumberedResults<Job, Env, Step> results;
  for (;;) {
    const std::uint64_t k = share.counter.fetch_add(1, std::memory_order_seq_cst);
    if (k >= share.count) break;
    results.emplace_back(k, step(share.jobs[static_cast<std::size_t>(k)], share.env));
  }
  return results;
}

// The body of a started worker: the loop, then its thread's layout memo and
// nest memo emptied, so the thread ends with nothing cached.
template <typename Job, typename Env, typename Step>
NumberedResults<Job, Env, Step> layout_draft_worker(const WorkerShare<Job, Env>& share,
                                                    Step& step) {
  auto results = take_jobs(share, step);
  clear_layout_memo();
  clear_nest_memo();
  return results;
}

// Runs the jobs on `workers` workers (the caller decides, at least 2 for
// any thread to start): the calling thread's pairs, then each started
// thread's, in start order. The step is called from several threads at
// once and must keep no state of its own.
template <typename Job, typename Env, typename Step>
NumberedResults<Job, Env, Step> run_in_parallel(FanOut kind, std::span<const Job> jobs,
                                                std::uint64_t workers, const Env& env, Step step) {
  using Pairs = NumberedResults<Job, Env, Step>;
  struct Slot {
    Pairs pairs;
    std::exception_ptr failure;
  };
  std::atomic<std::uint64_t> counter{0};
  const WorkerShare<Job, Env> share{counter, jobs, jobs.size(), env};
  const std::size_t extra = workers > 1 ? static_cast<std::size_t>(workers - 1) : 0;
  // Sized before any thread starts and never resized: each thread writes
  // only its own slot, read after the join.
  std::vector<Slot> slots(extra);
  std::vector<StartedThread> threads;
  threads.reserve(extra);
  const ThreadStarter starter = current_thread_starter();
  Pairs own;
  std::exception_ptr own_failure;
  {
    // Joins every started thread in start order on every way out.
    struct JoinAll {
      std::vector<StartedThread>& threads;
      ~JoinAll() {
        for (StartedThread& thread : threads) thread.join();
      }
    } join_all{threads};
    try {
      spawn_layout_workers(threads, starter, kind, workers, [&](std::size_t worker) {
        Slot& slot = slots[worker - 1];
        return std::function<void()>([&share, &step, &slot]() noexcept {
          try {
            slot.pairs = layout_draft_worker(share, step);
          } catch (...) {
            slot.failure = std::current_exception();
          }
        });
      });
      own = take_jobs(share, step);
    } catch (...) {
      own_failure = std::current_exception();
    }
  }
  if (own_failure) std::rethrow_exception(own_failure);
  for (Slot& slot : slots) {
    if (slot.failure) std::rethrow_exception(slot.failure);
  }
  for (Slot& slot : slots) {
    for (auto& pair : slot.pairs) own.push_back(std::move(pair));
  }
  return own;
}

}  // namespace nesting
}  // namespace plyfold::layout
