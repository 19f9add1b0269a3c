#pragma once
// A lock for state that a panic may have to read from any thread, the
// panicking one included. It knows which thread holds it, so that thread
// asking again is told "held" instead of deadlocking (a plain mutex's
// try_lock by its owner is undefined), and it is marked poisoned when a
// holder leaves it while an exception unwinds. A poisoned lock is still
// taken and used; the code that reads around a poisoned lock (the panic
// hook, the panic copy) asks `poisoned()` itself.
//
// It never waits in `try_lock`, never throws, and is never recursive: a
// thread that holds it gets none from `lock` and `try_lock` alike.
//
// Threads: any thread may take it. A lock that lives in process-wide state
// which a detached worker may still touch at exit must be leaked, never
// destroyed.
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace plyfold::base {

class OwnedLock {
 public:
  class Guard {
   public:
    Guard(Guard&& other) noexcept : lock_(other.lock_), unwinding_(other.unwinding_) {
      other.lock_ = nullptr;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (lock_ == nullptr) return;
      if (std::uncaught_exceptions() > unwinding_) lock_->poisoned_.store(true);
      lock_->owner_.store(std::thread::id());
      lock_->m_.unlock();
    }

   private:
    friend class OwnedLock;
    explicit Guard(OwnedLock& lock) noexcept
        : lock_(&lock), unwinding_(std::uncaught_exceptions()) {
      lock.owner_.store(std::this_thread::get_id());
    }
    OwnedLock* lock_;
    int unwinding_;
  };

  // Blocks until taken; none when this thread holds it already.
  std::optional<Guard> lock() {
    if (held_by_this_thread()) return std::nullopt;
    m_.lock();
    return Guard(*this);
  }
  // One try: none when any thread holds it, this one included. A poisoned
  // lock is still given.
  std::optional<Guard> try_lock() {
    if (held_by_this_thread()) return std::nullopt;
    if (!m_.try_lock()) return std::nullopt;
    return Guard(*this);
  }
  // For the panic hook: none when this thread holds it or it is poisoned.
  std::optional<Guard> lock_for_panic() {
    if (poisoned()) return std::nullopt;
    auto guard = lock();
    if (guard && poisoned()) return std::nullopt;
    return guard;
  }

  bool held_by_this_thread() const noexcept { return owner_.load() == std::this_thread::get_id(); }
  bool poisoned() const noexcept { return poisoned_.load(); }

 private:
  std::mutex m_;
  std::atomic<std::thread::id> owner_{};
  std::atomic<bool> poisoned_{false};
};

}  // namespace plyfold::base
