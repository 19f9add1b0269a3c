#include "app/store/work/jobs_scan_run.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "app/os/memory_reuse.hpp"
#include "app/store/work/read_hold.hpp"

namespace plyfold::app::store {
inline namespace work {

struct JobsScanRun::State {
  JobsScanPlan plan;
  EntryReader read;
  std::function<void()> wake;
  std::mutex mutex;
  std::condition_variable read_one;
  // The entries read and not taken yet, each with its index into
  // plan.to_read, so that a take costs what it takes, not the plan's size.
  std::vector<std::pair<std::size_t, JobListEntry>> ready;
  std::size_t read_count = 0;
  std::size_t planned = 0;
  // Set under the lock, read by the readers without it between files.
  std::atomic<bool> stop{false};

  // The wake is asked under the lock, before the count says the file is
  // read: whoever waits for the count never sees the run touch the wake
  // afterwards, and the frame it wakes finds the entry there.
  void hand_over(std::size_t k, JobListEntry entry) {
    {
      std::lock_guard lock(mutex);
      ready.emplace_back(k, std::move(entry));
      if (wake && !stop.load(std::memory_order_relaxed)) wake();
      ++read_count;
    }
    read_one.notify_all();
  }
  bool stopped() const { return stop.load(std::memory_order_relaxed); }
};

JobsScanRun::JobsScanRun(JobsScanPlan plan, EntryReader read, ThreadStarter start,
                         unsigned processors, std::function<void()> wake)
    : state_(std::make_shared<State>()), start_(std::move(start)), processors_(processors) {
  state_->plan = std::move(plan);
  state_->read = std::move(read);
  state_->wake = std::move(wake);
  state_->planned = state_->plan.to_read.size();
  taken_.resize(state_->plan.to_read.size());
}

void JobsScanRun::start() {
  if (started_) return;
  started_ = true;
  if (state_->plan.to_read.empty()) return;
  const auto body = [state = state_, start = start_, processors = processors_] {
    read_planned_files(
        state->plan, 0, state->read, start, processors,
        [&](std::size_t k, JobListEntry entry) { state->hand_over(k, std::move(entry)); },
        [&] { return state->stopped(); });
  };
  if (auto thread = start_([body] {
        body();
        // The readers' arenas keep nothing once the folder is read.
        os::give_back_freed_memory();
      })) {
    thread->detach();
  } else {
    body();
  }
}

JobsScanRun::~JobsScanRun() {
  std::lock_guard lock(state_->mutex);
  state_->stop.store(true, std::memory_order_relaxed);
}

const JobsScanPlan& JobsScanRun::plan() const { return state_->plan; }

std::vector<std::pair<std::size_t, JobListEntry>> JobsScanRun::take() {
  std::vector<std::pair<std::size_t, JobListEntry>> out;
  {
    // The readers run below the interface thread: one put off the processor
    // while it hands a row over would hold the frame for as long as the
    // system keeps it off. The frame never waits for one; the reader is
    // inside its hand-over, which wakes the window, and this asks for the
    // next frame as well, so the rows come then.
    std::unique_lock lock(state_->mutex, std::try_to_lock);
    if (!lock) {
      if (state_->wake) state_->wake();
      return out;
    }
    out.swap(state_->ready);
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [k, entry] : out) {
    if (!taken_[k]) ++taken_count_;
    taken_[k] = true;
  }
  return out;
}

bool JobsScanRun::finished() const { return taken_count_ == taken_.size(); }

std::size_t JobsScanRun::left() const { return taken_.size() - taken_count_; }

std::vector<std::size_t> JobsScanRun::left_to_take() const {
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < taken_.size(); ++k) {
    if (!taken_[k]) out.push_back(state_->plan.to_read[k]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool JobsScanRun::wait_until_read(std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  return state_->read_one.wait_for(lock, limit,
                                   [&] { return state_->read_count == state_->planned; });
}

unsigned scan_processors(unsigned processors, ScanCores cores) {
  if (cores == ScanCores::one_left_to_the_window && processors > 1) return processors - 1;
  return std::max(processors, 1u);
}

std::unique_ptr<JobsScanRun> start_jobs_scan(JobsScanPlan plan, std::function<void()> wake,
                                             ScanCores cores) {
  return std::make_unique<JobsScanRun>(
      std::move(plan), jobs_list_reader(), start_background_row_thread,
      scan_processors(available_processors(), cores), std::move(wake));
}

}  // namespace work
}  // namespace plyfold::app::store
