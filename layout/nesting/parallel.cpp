/*
 * Starts the layout's POSIX threads and works out how many workers a run gets.
 * spawn_layout_workers calls the given starter once per extra worker through spawn_layout_worker,
 * which counts successful starts by kind. The replaceable starter and processor count share one
 * process-wide record behind a mutex; the start counters are atomics outside it.
 */
#include "layout/nesting/parallel.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <system_error>

namespace plyfold::layout {
inline namespace nesting {

namespace {

// Deep enough for the nesting and the geometry beneath it; the sanitizers'
// frames are several times larger.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t worker_stack_bytes = std::size_t{16} << 20;
#else
constexpr std::size_t worker_stack_bytes = std::size_t{4} << 20;
#endif

constexpr std::uint64_t automatic_cap = 8;

struct Replacements {
  std::mutex lock;
  ThreadStarter starter;
  std::optional<std::uint64_t> processors;
};

Replacements& replacements() {
  static Replacements r;
  return r;
}

// One slot per FanOut value, indexed by its number, so a new kind needs a larger array.
std::array<std::atomic<std::uint64_t>, 4> started_counts{};

void* run_body(void* arg) {
  // Ownership passes to the new thread, so the body and its captures are destroyed before a join
  // returns.
  const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
  ::pthread_setname_np(::pthread_self(), layout_thread_name);
  (*body)();
  return nullptr;
}

}  // namespace

std::optional<StartedThread> start_layout_thread(std::function<void()> body) {
  pthread_attr_t attr;
  if (::pthread_attr_init(&attr) != 0) return std::nullopt;
  ::pthread_attr_setstacksize(&attr, worker_stack_bytes);
  auto owned = std::make_unique<std::function<void()>>(std::move(body));
  pthread_t handle{};
  const int started = ::pthread_create(&handle, &attr, run_body, owned.get());
  ::pthread_attr_destroy(&attr);
  // On failure `owned` still holds the body and frees it; after a success the thread may already
  // have deleted it, so the pointer is only released.
  if (started != 0) return std::nullopt;
  owned.release();  // the thread owns it now
  return StartedThread([handle] { ::pthread_join(handle, nullptr); });
}

ThreadStarter replace_thread_starter(ThreadStarter starter) {
  Replacements& r = replacements();
  const std::lock_guard hold(r.lock);
  return std::exchange(r.starter, std::move(starter));
}

ThreadStarter current_thread_starter() {
  Replacements& r = replacements();
  const std::lock_guard hold(r.lock);
  // Gives a copy, so the lock is not held while threads start.
  if (r.starter) return r.starter;
  return start_layout_thread;
}

std::uint64_t available_processors() {
  {
    Replacements& r = replacements();
    const std::lock_guard hold(r.lock);
    if (r.processors) return std::max<std::uint64_t>(*r.processors, 1);
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max<std::uint64_t>(static_cast<std::uint64_t>(CPU_COUNT(&set)), 1);
}

void replace_processor_count(std::optional<std::uint64_t> count) {
  Replacements& r = replacements();
  const std::lock_guard hold(r.lock);
  r.processors = count;
}

std::uint64_t threads_started(FanOut kind) {
  return started_counts[static_cast<std::size_t>(kind)].load(std::memory_order_relaxed);
}

std::optional<StartedThread> spawn_layout_worker(const ThreadStarter& starter, FanOut kind,
                                                 std::function<void()> body) {
  std::optional<StartedThread> thread;
  try {
    thread = starter(std::move(body));
  } catch (const std::system_error&) {
    return std::nullopt;  // fewer workers, the same results
  }
  if (thread)
    started_counts[static_cast<std::size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
  return thread;
}

void spawn_layout_workers(std::vector<StartedThread>& scope, const ThreadStarter& starter,
                          FanOut kind, std::uint64_t count,
                          const std::function<std::function<void()>(std::size_t)>& body_for) {
  // Numbers count attempts, not successes: if worker 2 fails, scope holds workers 1 and 3, so a
  // position in scope is no worker number.
  for (std::uint64_t worker = 1; worker < count; ++worker) {
    std::optional<StartedThread> thread =
        spawn_layout_worker(starter, kind, body_for(static_cast<std::size_t>(worker)));
    if (thread) scope.push_back(std::move(*thread));
  }
}

std::uint64_t automatic_worker_count(std::uint64_t budget, std::uint64_t processors,
                                     std::uint64_t items) {
  // Budget 0, 12 processors and 5 items: 12 is capped to 8, then to 5. A set budget of 12 is not
  // capped at 8.
  const std::uint64_t limit =
      budget != 0 ? budget : std::min(std::max<std::uint64_t>(processors, 1), automatic_cap);
  return std::min(limit, items);
}

std::uint64_t search_worker_count(std::uint64_t budget, std::uint64_t processors,
                                  std::uint64_t items) {
  if (budget == 1) return std::min<std::uint64_t>(1, items);
  return std::min(std::max<std::uint64_t>(processors, 1), items);
}

std::uint64_t search_item_budget(std::uint64_t budget, std::uint64_t processors,
                                 std::uint64_t workers) {
  // This also keeps a zero worker count out of the division below.
  if (workers < 2) return budget;
  const std::uint64_t cores = budget != 0 ? budget : std::max<std::uint64_t>(processors, 1);
  // 12 cores over 5 workers give 2 each; 3 cores over 4 divide to 0, raised to 1.
  return std::max<std::uint64_t>(cores / workers, 1);
}

}  // namespace nesting
}  // namespace plyfold::layout
