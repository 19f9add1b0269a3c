#include "app/os/bounded_check.hpp"

#include <sys/stat.h>

#include <atomic>
#include <map>

#include "app/os/canonical_path.hpp"

namespace plyfold::app::os {

namespace {

using Clock = std::chrono::steady_clock;

// One question in flight, shared by the worker and every caller waiting on
// it. Guarded by the table's lock.
struct Question {
  std::condition_variable answered;
  std::optional<bool> answer;
};

// The questions in flight and the keys that timed out lately. Never
// destroyed: a stuck worker may finish after `main` has returned.
struct Table {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Question>, std::less<>> in_flight;
  std::map<std::string, Clock::time_point, std::less<>> timed_out_until;
};

Table& table() {
  static Table* const t = new Table;
  return *t;
}

std::atomic<std::size_t>& alive() {
  static std::atomic<std::size_t>* const n = new std::atomic<std::size_t>(0);
  return *n;
}

}  // namespace

namespace detail {
void worker_started() { alive().fetch_add(1); }
void worker_ended() { alive().fetch_sub(1); }
}  // namespace detail

std::size_t bounded_workers_alive() { return alive().load(); }

bool bounded_check(const std::string& key, std::function<bool()> question, BoundedTimes times) {
  Table& t = table();
  const Clock::time_point deadline = Clock::now() + times.wait;
  std::unique_lock lock(t.mutex);
  if (const auto it = t.timed_out_until.find(key); it != t.timed_out_until.end()) {
    if (Clock::now() < it->second) return false;
    t.timed_out_until.erase(it);
  }
  std::shared_ptr<Question> q;
  if (const auto it = t.in_flight.find(key); it != t.in_flight.end()) {
    q = it->second;
  } else {
    q = std::make_shared<Question>();
    t.in_flight.emplace(key, q);
    detail::worker_started();
    try {
      std::thread([q, key, question = std::move(question)] {
        bool answer = false;
        try {
          answer = question();
        } catch (...) {
        }
        Table& tt = table();
        {
          std::lock_guard worker_lock(tt.mutex);
          // Counted out before the answer shows: a caller that has its
          // answer never sees this worker among the living.
          detail::worker_ended();
          q->answer = answer;
          if (const auto it = tt.in_flight.find(key); it != tt.in_flight.end() && it->second == q) {
            tt.in_flight.erase(it);
          }
        }
        q->answered.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      detail::worker_ended();
      t.in_flight.erase(key);
      return false;
    }
  }
  if (q->answered.wait_until(lock, deadline, [&] { return q->answer.has_value(); })) {
    return *q->answer;
  }
  if (times.remember.count() > 0) t.timed_out_until[key] = Clock::now() + times.remember;
  return false;
}

bool folder_exists_within(const std::filesystem::path& path,
                          std::optional<std::chrono::milliseconds> delay, BoundedTimes times) {
  std::string key = "folder\n" + path.native();
  return bounded_check(
      key,
      [path, delay] {
        if (delay) std::this_thread::sleep_for(*delay);
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      },
      times);
}

bool same_folder_within(const std::filesystem::path& first, const std::filesystem::path& second,
                        BoundedTimes times) {
  std::string key = "same\n" + first.native() + '\0' + second.native();
  return bounded_check(
      key,
      [first, second] { return same_components(canonical_path(first), canonical_path(second)); },
      times);
}

}  // namespace plyfold::app::os
