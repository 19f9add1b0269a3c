#pragma once
// A desk's own view of the shared folder's save locks for tests: what it
// has seen of them, and its steady clock, which stands still until the
// test moves it on, so that ten seconds of watching a lock take none.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/store/files/safe_write.hpp"

namespace plyfold::app::store::testing {

struct DeskWatch {
  std::shared_ptr<LockSightings> seen = std::make_shared<LockSightings>();
  std::shared_ptr<std::atomic<std::int64_t>> ahead_ms =
      std::make_shared<std::atomic<std::int64_t>>(0);

  void pass(std::chrono::milliseconds time) { ahead_ms->fetch_add(time.count()); }

  SaveLock lock(std::string holder) const {
    SaveLock l;
    l.holder = std::move(holder);
    l.sightings = seen;
    l.clock = [ahead = ahead_ms] {
      return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ahead->load()));
    };
    return l;
  }
};

}  // namespace plyfold::app::store::testing
