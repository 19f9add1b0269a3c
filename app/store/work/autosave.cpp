/*
 * Writes recovery copies of a job on a background thread. Callers leave requests in a shared state
 * under its lock, and start_worker starts a thread unless one is running; the thread takes work
 * until none is left and then ends. Removals go first, then name searches, then writes, and a
 * newer name request or write_now text replaces one not yet taken. forget_after_save raises the
 * generation, by which the worker recognises results from before the save and drops them. The
 * worker does its file work without holding the state lock.
 */
#include "app/store/work/autosave.hpp"

#include <system_error>
#include <utility>
#include <variant>

#include "app/os/panic_hook.hpp"
#include "app/store/work/panic_copy.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

// Seq-cst increments and decrements; read at exit without a lock. A plain
// atomic with static storage has nothing to destroy.
std::atomic<int> worker_count{0};

// The state lock, taken on the interface thread or the worker, neither of
// which ever takes it twice.
base::OwnedLock::Guard hold(AutosaveState& state) {
  auto guard = state.lock.lock();
  // Only a thread already holding it gets none; no caller here does.
  if (!guard) os::panic("the autosave state lock was taken twice");
  return std::move(*guard);
}

struct Removal {
  std::filesystem::path path;
};
// generation is the state's count when the work was taken; a different count later means
// forget_after_save came in between.
struct NameWork {
  AutosaveRequest request;
  std::uint64_t generation = 0;
};
struct WriteWork {
  PendingWrite write;
  std::uint64_t generation = 0;
  std::optional<std::filesystem::path> reserved;
};
using Work = std::variant<Removal, NameWork, WriteWork>;

// Step 1 of the loop: the next piece of work, or none (and running off).
std::optional<Work> next_work(AutosaveState& state) {
  const auto guard = hold(state);
  if (!state.removals.empty()) {
    Removal removal{std::move(state.removals.back())};
    state.removals.pop_back();
    return removal;
  }
  if (state.name_request) {
    NameWork work{std::move(*state.name_request), state.generation};
    state.name_request.reset();
    return work;
  }
  if (state.pending_write) {
    WriteWork work{std::move(*state.pending_write), state.generation, state.reserved};
    state.pending_write.reset();
    return work;
  }
  // Cleared under the same lock that found no work: an earlier request was seen above, and a later
  // one finds running false and starts a thread. Cleared after unlocking, a request could be left
  // with nobody to take it.
  state.running = false;
  return std::nullopt;
}

// The file goes before its list entry, so a process that ends between the two still has the path
// on the list.
void do_removal(os::FileOps& ops, const Removal& removal) {
  (void)remove_recovery_file(ops, removal.path);
  (void)removal_list_take_first(removal.path);
}

void do_name(os::FileOps& ops, AutosaveState& state, const NameWork& work) {
  {
    const auto guard = hold(state);
    if (state.reserved) return;
  }
  const std::optional<std::filesystem::path> found =
      free_recovery_path(ops, work.request.path, work.request.desk, work.request.fingerprint);
  const auto guard = hold(state);
  // The lock was let go during the search, so both conditions are checked again: a save may have
  // raised the generation, or an adopted file may have filled reserved.
  if (found && state.generation == work.generation && !state.reserved) state.reserved = *found;
}

void do_write(os::FileOps& ops, AutosaveState& state, const WriteWork& work) {
  const PendingWrite& write = work.write;
  std::optional<std::filesystem::path> target = work.reserved;
  if (!target) {
    // With no name reserved, no copy was written that could have gone missing.
    if (write.only_if_missing) return;
    target =
        free_recovery_path(ops, write.request.path, write.request.desk, write.request.fingerprint);
    if (!target) {
      const auto guard = hold(state);
      if (state.generation == work.generation) {
        state.outcome = WriteOutcome::failed(WriteStep::Create, WriteReason::NotWritten);
      }
      return;
    }
  }
  if (write.only_if_missing && ops.file_exists(*target)) return;
  {
    // Reserved and written are set before the file is: a save arriving
    // during the write queues it for removal, and removals come first.
    const auto guard = hold(state);
    // The job was saved after this work was taken; writing now could leave a recovery file that no
    // removal is queued for.
    if (state.generation != work.generation) return;
    if (!state.reserved) state.reserved = *target;
    state.written = true;
  }
  WriteOutcome outcome;
  {
    // A lock of its own, not the state lock, so requests can still be queued during the write.
    const auto lock = recovery_write_lock().lock();
    outcome = safe_write_file(ops, *target, *write.text, std::nullopt, false, false);
  }
  // Only after a finished write; a failed one leaves the panic copy alone.
  if (outcome.is_done()) clear_panic_copy(write.text);
  const auto guard = hold(state);
  // A save during the write has cleared the outcome, and an old one must not come back.
  if (state.generation == work.generation) state.outcome = outcome;
}

void run_loop(os::FileOps& ops, AutosaveState& state) {
  while (std::optional<Work> work = next_work(state)) {
    if (const auto* removal = std::get_if<Removal>(&*work)) {
      do_removal(ops, *removal);
    } else if (const auto* name = std::get_if<NameWork>(&*work)) {
      do_name(ops, state, *name);
    } else {
      do_write(ops, state, std::get<WriteWork>(*work));
    }
  }
}

// The thread's whole body: nothing leaves it, and a loop ended by a panic
// still marks the writer as not running, so the next request starts anew.
void worker_body(const std::shared_ptr<os::FileOps>& ops,
                 const std::shared_ptr<AutosaveState>& state,
                 const std::function<void()>& repaint) {
  os::name_this_thread("autosave");
  const std::optional<std::string> panicked = os::catch_panic([&] { run_loop(*ops, *state); });
  if (panicked) {
    (void)os::catch_panic([&] {
      auto guard = state->lock.lock();
      state->running = false;
    });
  }
  // Called after the loop, so the outcome is already there for take_outcome. A panic in it is
  // caught, so the count below still goes down.
  if (repaint) (void)os::catch_panic(repaint);
  worker_count.fetch_sub(1);
}

void start_worker(AutosaveWriter& writer) {
  AutosaveState& state = *writer.state;
  {
    const auto guard = hold(state);
    const bool was_running = state.running;
    // Set under the lock before any thread starts, so two requests can't both start one. A loop
    // already running finds the new work by itself.
    state.running = true;
    if (was_running) return;
  }
  // Its loop has ended; only its last steps may still be running.
  if (writer.worker.joinable()) writer.worker.join();
  // Counted before the thread starts, so wait_for_autosave can't see zero between the start and
  // the thread's first step.
  worker_count.fetch_add(1);
  // The thread gets its own shares of the state and the file operations and no reference to the
  // writer, so it can outlive the writer.
  std::optional<std::thread> started =
      writer.start_thread([ops = writer.ops, state = writer.state, repaint = writer.repaint] {
        worker_body(ops, state, repaint);
      });
  if (started) {
    // worker was joined above or never started; assigning over a joinable std::thread would end
    // the process.
    writer.worker = std::move(*started);
    return;
  }
  // With no thread to take it, the waiting text or name request is dropped and reported as failed.
  // Queued removals stay for the next worker.
  worker_count.fetch_sub(1);
  const auto guard = hold(state);
  state.running = false;
  state.pending_write.reset();
  state.name_request.reset();
  state.outcome = WriteOutcome::failed(WriteStep::Create, WriteReason::NotWritten);
}

void drop_writer(AutosaveWriter& writer) {
  // A writer that was moved from has no state and nothing to hand over.
  if (!writer.state) return;
  bool work_left = false;
  {
    const auto guard = hold(*writer.state);
    // A name alone is of no use once the writer is gone, unlike a text or a removal.
    writer.state->name_request.reset();
    work_left = writer.state->pending_write || !writer.state->removals.empty();
  }
  // The last text handed over still reaches the recovery file after the
  // screen has gone.
  if (work_left) start_worker(writer);
  // Detached, not joined, but still counted in worker_count, so wait_for_autosave can wait for it.
  if (writer.worker.joinable()) writer.worker.detach();
  writer.state.reset();
}

}  // namespace

std::optional<std::thread> start_autosave_thread(std::function<void()> body) {
  try {
    return std::thread(std::move(body));
  } catch (const std::system_error&) {
    // std::thread throws this when the system can't start a thread; start_worker takes the empty
    // result as a failed write.
    return std::nullopt;
  }
}

AutosaveWriter::AutosaveWriter(std::shared_ptr<os::FileOps> file_ops, AutosaveThreadStart start)
    : ops(std::move(file_ops)),
      state(std::make_shared<AutosaveState>()),
      start_thread(std::move(start)) {}

AutosaveWriter& AutosaveWriter::operator=(AutosaveWriter&& other) noexcept {
  if (this == &other) return *this;
  // Must come before the moves: it hands over the old text and detaches the old thread, which
  // can't be assigned over while joinable.
  drop_writer(*this);
  ops = std::move(other.ops);
  state = std::move(other.state);
  worker = std::move(other.worker);
  repaint = std::move(other.repaint);
  start_thread = std::move(other.start_thread);
  return *this;
}

AutosaveWriter::~AutosaveWriter() { drop_writer(*this); }

AutosaveWriter new_autosave_writer() {
  // The real file system lives as long as the process: shared, not owned.
  return new_autosave_writer(
      std::shared_ptr<os::FileOps>(&os::real_file_ops(), [](os::FileOps*) {}));
}

AutosaveWriter new_autosave_writer(std::shared_ptr<os::FileOps> ops, AutosaveThreadStart start) {
  return AutosaveWriter(std::move(ops), std::move(start));
}

void reserve_name(AutosaveWriter& writer, const AutosaveRequest& request) {
  {
    const auto guard = hold(*writer.state);
    if (writer.state->reserved) return;
    writer.state->name_request = request;
  }
  start_worker(writer);
}

void write_now(AutosaveWriter& writer, const AutosaveRequest& request, JobText text) {
  {
    const auto guard = hold(*writer.state);
    writer.state->pending_write = PendingWrite{request, std::move(text), false};
  }
  start_worker(writer);
}

void rewrite_if_missing(AutosaveWriter& writer, const AutosaveRequest& request, JobText text) {
  {
    const auto guard = hold(*writer.state);
    // A waiting write_now text must not become an only-if-missing one, which is skipped when the
    // file exists.
    if (writer.state->pending_write) return;
    writer.state->pending_write = PendingWrite{request, std::move(text), true};
  }
  start_worker(writer);
}

void forget_after_save(AutosaveWriter& writer) {
  bool queued = false;
  {
    AutosaveState& state = *writer.state;
    const auto guard = hold(state);
    // All of this happens under one lock, so the worker sees the state from before the save or
    // after it, not a mixture.
    ++state.generation;
    state.pending_write.reset();
    state.name_request.reset();
    state.outcome.reset();
    const std::optional<std::filesystem::path> reserved = std::exchange(state.reserved, {});
    const bool written = std::exchange(state.written, false);
    // A name that was only reserved has no file to remove. written is set just before a write
    // starts, so one under way counts too.
    if (reserved && written) {
      // Listed while the lock is held, so the worker can't take the removal and clear the entry
      // before it is there.
      removal_list_add(*reserved);
      state.removals.push_back(*reserved);
      queued = true;
    }
  }
  if (queued) start_worker(writer);
}

// Marking the file as written means later writes go over it and the next forget_after_save removes
// it.
void adopt_recovery_file(AutosaveWriter& writer, const std::filesystem::path& path) {
  const auto guard = hold(*writer.state);
  writer.state->reserved = path;
  writer.state->written = true;
}

std::optional<WriteOutcome> take_outcome(AutosaveWriter& writer) {
  const auto guard = hold(*writer.state);
  // Emptied as it is read, so an outcome is handed out once.
  return std::exchange(writer.state->outcome, std::nullopt);
}

std::optional<std::filesystem::path> reserved_path(const AutosaveWriter& writer) {
  const auto guard = hold(*writer.state);
  return writer.state->reserved;
}

bool is_busy(const AutosaveWriter& writer) {
  const AutosaveState& state = *writer.state;
  const auto guard = hold(*writer.state);
  // running alone isn't enough: between queueing and start_worker, work waits while it is still
  // false.
  return state.running || state.pending_write || state.name_request || !state.removals.empty();
}

base::OwnedLock& recovery_write_lock() {
  // Never destroyed, so a detached worker can still lock it while the process is ending.
  static base::OwnedLock* const lock = new base::OwnedLock;
  return *lock;
}

int autosave_workers_running() { return worker_count.load(); }

bool wait_for_autosave(std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (worker_count.load() != 0) {
    // The count is looked at first, so a limit of zero still gives true when no worker runs. The
    // 10 ms steps can carry a wait slightly past the limit.
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace work
}  // namespace plyfold::app::store
