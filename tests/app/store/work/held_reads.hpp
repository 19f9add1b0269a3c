#pragma once
// A reader of job files for the jobs scan's tests that holds back the files
// the test names until it lets them go, and records what it read. It is
// shared with the reader, since a scan's threads are never joined and may
// outlive the test.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/store/work/job_entry.hpp"
#include "app/store/work/jobs_scan.hpp"

namespace plyfold::app::store::testing {

struct HeldReads {
  std::mutex mutex;
  std::condition_variable changed;
  std::set<std::string> held;  // file names
  bool hold_all = false;
  std::size_t arrived = 0;  // readings begun, held or not
  std::vector<std::string> read;

  void release(const std::string& name) {
    {
      std::lock_guard lock(mutex);
      held.erase(name);
    }
    changed.notify_all();
  }
  void release_all() {
    {
      std::lock_guard lock(mutex);
      held.clear();
      hold_all = false;
    }
    changed.notify_all();
  }
  bool wait_for_reads(std::size_t n) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return read.size() >= n; });
  }
  bool wait_for_arrivals(std::size_t n) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return arrived >= n; });
  }
  std::size_t reads() {
    std::lock_guard lock(mutex);
    return read.size();
  }
};

// The real reading of each file, once the gate lets it through (10 s at
// most, which only catches a hang).
inline EntryReader held_reader(std::shared_ptr<HeldReads> gate) {
  return [gate](const std::filesystem::path& path, const job::Settings& shop) {
    const std::string name = path.filename().native();
    {
      std::unique_lock lock(gate->mutex);
      ++gate->arrived;
      gate->changed.notify_all();
      gate->changed.wait_for(lock, std::chrono::seconds(10),
                             [&] { return !gate->hold_all && !gate->held.contains(name); });
      gate->read.push_back(name);
    }
    gate->changed.notify_all();
    return scan_job_file(path, shop);
  };
}

}  // namespace plyfold::app::store::testing
