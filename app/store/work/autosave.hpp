#pragma once
// The autosave writer: keeps the open job's unsaved work in its recovery
// file without the interface thread ever waiting for the disk. Each open
// job screen owns one `AutosaveWriter`. The interface thread hands it small
// requests (reserve a recovery file name, write this text now, write it
// again if the file has gone, the job was saved so the file can go) that
// take the state lock for a moment and return; a short-lived worker thread
// named "autosave" carries them out and ends when nothing is left, and the
// outcome of the last write waits in the state until it is taken.
//
// It never blocks the caller on file work, never words an outcome
// (write_words.hpp does), and never throws: a worker that can't start is
// the outcome (Create, NotWritten), and an exception inside the worker is
// reported as a panic and ends only that worker's loop.
//
// Threads: the requests, `take_outcome`, `reserved_path` and `is_busy` are
// the interface thread's; the worker touches only the shared state (under
// its lock), the file operations it shares, the process-wide recovery
// write lock, the removal list and the panic copy; none of these are ever
// destroyed while a worker may run, so a worker still busy when `main`
// returns frees nothing under itself. The state lock is never held during
// file work, and the worker never holds two of the locks at once.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "base/owned_lock.hpp"

namespace plyfold::app::store {
inline namespace work {

// What the job screen sends for one job.
struct AutosaveRequest {
  std::filesystem::path path;  // the job file; its recovery file goes beside it
  std::string desk;            // this desk's identity
  std::string fingerprint;     // fnv1a_hex of the job file's text as last read or saved
  friend bool operator==(const AutosaveRequest&, const AutosaveRequest&) = default;
};

// The job serialised as a job file: one immutable text shared by the job
// screen, the pending write and the panic copy, never copied.
using JobText = std::shared_ptr<const std::string>;

struct PendingWrite {
  AutosaveRequest request;
  JobText text;
  bool only_if_missing = false;
};

// What the interface thread and the worker share, behind `lock`.
struct AutosaveState {
  base::OwnedLock lock;
  std::vector<std::filesystem::path> removals;  // taken last in, first out
  std::optional<AutosaveRequest> name_request;
  std::optional<std::filesystem::path> reserved;  // where writes go
  std::optional<PendingWrite> pending_write;
  std::uint64_t generation = 0;  // raised by every save
  std::optional<WriteOutcome> outcome;
  bool running = false;  // a worker runs or is about to
  bool written = false;  // the reserved file was written here (or restored from)
};

// Starts a thread running `body`; none when the system can't start one.
using AutosaveThreadStart = std::function<std::optional<std::thread>(std::function<void()> body)>;
std::optional<std::thread> start_autosave_thread(std::function<void()> body);

class AutosaveWriter {
 public:
  AutosaveWriter(std::shared_ptr<os::FileOps> ops, AutosaveThreadStart start);
  AutosaveWriter(AutosaveWriter&& other) noexcept = default;
  AutosaveWriter& operator=(AutosaveWriter&& other) noexcept;
  AutosaveWriter(const AutosaveWriter&) = delete;
  AutosaveWriter& operator=(const AutosaveWriter&) = delete;
  // Dropping a writer drops the name request but keeps a pending write and
  // the queued removals: a worker (started here when none runs) does them.
  // A running worker is not waited for.
  ~AutosaveWriter();

  std::shared_ptr<os::FileOps> ops;
  std::shared_ptr<AutosaveState> state;
  std::thread worker;  // the last one started, until it is joined or let go
  // Called by the worker when its loop has ended; the job screen installs
  // one that asks the window for a repaint through a handle the window
  // makes harmless once it closes.
  std::function<void()> repaint;
  AutosaveThreadStart start_thread;
};

// On the real file system with an empty state.
AutosaveWriter new_autosave_writer();
// On `ops`, starting its workers through `start` (tests).
AutosaveWriter new_autosave_writer(std::shared_ptr<os::FileOps> ops,
                                   AutosaveThreadStart start = start_autosave_thread);

// Only while no path is reserved; replaces an earlier name request.
void reserve_name(AutosaveWriter& writer, const AutosaveRequest& request);
// The pending write becomes this text, dropping any pending one.
void write_now(AutosaveWriter& writer, const AutosaveRequest& request, JobText text);
// Only while no write is pending: write the text again when the reserved
// file has gone.
void rewrite_if_missing(AutosaveWriter& writer, const AutosaveRequest& request, JobText text);
// After a save, or when the unsaved work is given up: all work taken before
// is dropped, and a recovery file this writer wrote is queued for removal.
void forget_after_save(AutosaveWriter& writer);
// The job was opened from this recovery file: writes go over it and the
// next save removes it.
void adopt_recovery_file(AutosaveWriter& writer, const std::filesystem::path& path);
// The outcome of the last write not taken yet, taken.
std::optional<WriteOutcome> take_outcome(AutosaveWriter& writer);
std::optional<std::filesystem::path> reserved_path(const AutosaveWriter& writer);
// A worker runs, or a write, a name request or a removal is waiting.
bool is_busy(const AutosaveWriter& writer);

// Held around every recovery file write, the worker's and the panic save's.
// Process-wide and never destroyed.
base::OwnedLock& recovery_write_lock();
// Autosave worker threads started and not yet finished.
int autosave_workers_running();
// At exit: waits while any worker runs, polling every 10 ms on the
// monotonic clock, at most `limit`. True when none is left. Joins nothing
// and starts nothing.
bool wait_for_autosave(std::chrono::milliseconds limit);

}  // namespace work
}  // namespace plyfold::app::store
