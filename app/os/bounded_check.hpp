#pragma once
// Questions to the file system that the interface thread may ask without
// ever freezing: whether a folder is there, whether two paths name one
// folder, or any short piece of file work. A question runs on a thread of
// its own that is let go at once (never joined: a network drive that
// stopped answering can keep it blocked for minutes), and the caller waits
// for the answer at most a given time (one second for the folder checks).
// A late answer is dropped; a thread that can't be started answers no.
//
// The keyed checks share the thread of a question already in flight for the
// same key (a path), so asking a stuck path again and again leaves one
// thread behind, each caller waiting within its own deadline. A question
// that timed out makes its key answer no at once for a few seconds; a quick
// answer is never remembered.
//
// What a worker touches outlives `main` (the table of questions in flight
// is never destroyed), so the program may end while a worker is stuck.
// Never std::async or std::jthread: their destructors would wait.
//
// Threads: any thread may ask; the work runs on its own thread and must
// hold only copies of what it needs, or what lives as long as the process.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace plyfold::app::os {

struct BoundedTimes {
  std::chrono::milliseconds wait{1000};      // the caller's wait for one answer
  std::chrono::milliseconds remember{5000};  // how long a timed-out key answers no at once
};

// The answer of `question` for `key`, or false after `times.wait`.
bool bounded_check(const std::string& key, std::function<bool()> question, BoundedTimes times = {});

// True when the path is a folder (links followed) and the answer came in
// time. With a delay, the worker sleeps it before asking.
bool folder_exists_within(const std::filesystem::path& path,
                          std::optional<std::chrono::milliseconds> delay = std::nullopt,
                          BoundedTimes times = {});
// True when the canonical forms of both paths have the same components and
// the answer came in time.
bool same_folder_within(const std::filesystem::path& first, const std::filesystem::path& second,
                        BoundedTimes times = {});

// Worker threads of this file that have not answered yet (for tests). A
// worker is counted out as its answer is published, so once a caller has
// its answer that worker no longer counts.
std::size_t bounded_workers_alive();

namespace detail {
// Counts a worker in and out.
void worker_started();
void worker_ended();
}  // namespace detail

// The result of `work`, or nothing after `wait` or when no thread could be
// started. Each call has its own thread; nothing is shared between calls.
// An exception leaving `work` counts as no answer.
template <class T>
std::optional<T> run_bounded(std::function<T()> work, std::chrono::milliseconds wait) {
  struct Slot {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<T> value;
    bool finished = false;
  };
  auto slot = std::make_shared<Slot>();
  detail::worker_started();
  try {
    std::thread([slot, work = std::move(work)] {
      std::optional<T> value;
      try {
        value = work();
      } catch (...) {
      }
      {
        std::lock_guard lock(slot->mutex);
        detail::worker_ended();  // before the answer shows, as in bounded_check
        slot->value = std::move(value);
        slot->finished = true;
      }
      slot->ready.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    detail::worker_ended();
    return std::nullopt;
  }
  std::unique_lock lock(slot->mutex);
  if (!slot->ready.wait_for(lock, wait, [&] { return slot->finished; })) return std::nullopt;
  return std::move(slot->value);
}

}  // namespace plyfold::app::os
