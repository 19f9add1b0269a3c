#pragma once
// The jobs scan while the list already shows: the files of a scan plan read
// on "home-row" threads of their own, taken in the order their rows show so
// that the rows fill in from the top, and handed over to the frame without
// waiting as each is read. A slow job holds back the rows its own reader
// has still to read, and no other reader's; with one reader (one
// processor, or one file) it holds back every row after it. The run wakes
// the window after each file it reads.
//
// The run never touches the scan cache: the frame puts what it takes there
// (`cache_scanned`), so the cache stays the interface thread's alone.
//
// Threads: one detached "home-row" thread reads beside up to three more
// that it starts and joins (fewer with fewer processors or files); the
// real ones run below the interface thread. They
// share with the run only its state: the plan, the reader, the entries read
// so far under one lock, and a stop flag. Letting go of the run stops them
// after the file each has in hand; nothing waits for them. Every member
// function is the interface thread's.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/store/work/job_entry.hpp"
#include "app/store/work/jobs_scan.hpp"

namespace plyfold::app::store {
inline namespace work {

class JobsScanRun {
 public:
  // Nothing is read until `start`, so that a plan overtaken before the
  // first frame (the shop's settings read after the folder) costs nothing.
  JobsScanRun(JobsScanPlan plan, EntryReader read, ThreadStarter start, unsigned processors,
              std::function<void()> wake);
  JobsScanRun(const JobsScanRun&) = delete;
  JobsScanRun& operator=(const JobsScanRun&) = delete;
  ~JobsScanRun();

  // Starts the reading; a second call does nothing. When not even one
  // thread can be started the files are read here before this returns, so
  // the run still ends.
  void start();
  bool started() const { return started_; }
  const JobsScanPlan& plan() const;
  // The entries read since the last take, each with its index into the
  // plan's to_read, in that order. Never waits: while a reader is handing
  // a row over it gives none and wakes the window for another frame.
  std::vector<std::pair<std::size_t, JobListEntry>> take();
  // Every file of the plan has been taken.
  bool finished() const;
  // The files of the plan not taken yet: how many, and which (as indices
  // into the plan's candidates, ascending).
  std::size_t left() const;
  std::vector<std::size_t> left_to_take() const;
  // Waits up to `limit` until every file has been read; whether it was.
  bool wait_until_read(std::chrono::milliseconds limit) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  ThreadStarter start_;
  unsigned processors_ = 1;
  bool started_ = false;
  std::vector<bool> taken_;  // by index into the plan's to_read
  std::size_t taken_count_ = 0;
};

// A run, not started yet, with the real reader (read_hold.hpp) on threads
// below the interface thread, as many as the processors this process may use (at
// most four). Where the window draws on the processor, one processor is
// left to it: the rasteriser's threads and the interface thread share it.
enum class ScanCores : unsigned char { all, one_left_to_the_window };
std::unique_ptr<JobsScanRun> start_jobs_scan(JobsScanPlan plan, std::function<void()> wake,
                                             ScanCores cores = ScanCores::all);
// The readers a run starts on `processors`.
unsigned scan_processors(unsigned processors, ScanCores cores);

}  // namespace work
}  // namespace plyfold::app::store
