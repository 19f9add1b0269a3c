#pragma once
// What the autosave tests hold the worker with: a gate that a blocked call
// waits at until the test opens it, and a thread starter whose threads wait
// at a gate before they run, so that requests made meanwhile meet a worker
// that hasn't taken any work yet. Every wait has a 10 s deadline that only
// catches hangs; nothing here orders threads by sleeping.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/store/work/autosave.hpp"

namespace plyfold::app::store::testing {

inline constexpr auto hang_deadline = std::chrono::seconds(10);

inline JobText job_text(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

class Gate {
 public:
  // Called by the held thread: waits until the gate is opened.
  void pass() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    changed_.wait_for(lock, hang_deadline, [&] { return open_; });
  }
  // True once `count` threads have reached the gate.
  bool wait_arrived(int count = 1) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, hang_deadline, [&] { return arrived_ >= count; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
  bool open_ = false;
};

// Starts real threads that wait at `gate` first; counts the starts.
struct GatedStarter {
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::shared_ptr<int> starts = std::make_shared<int>(0);

  AutosaveThreadStart starter() const {
    return [gate = gate, starts = starts](std::function<void()> body) {
      ++*starts;
      return start_autosave_thread([gate, body = std::move(body)] {
        gate->pass();
        body();
      });
    };
  }
};

// Waits until the writer has nothing left to do.
inline bool settle(const AutosaveWriter& writer) {
  const auto until = std::chrono::steady_clock::now() + hang_deadline;
  while (is_busy(writer)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace plyfold::app::store::testing
