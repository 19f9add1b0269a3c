/*
 * Holds the latest unsaved job text in one process-wide slot and writes it to a recovery file when
 * the panic hook runs. Normal code sets and clears the slot with a waiting lock; the panic path
 * takes it with a single try and bounds its other waits, because the panicking thread may itself
 * hold any of these locks. It shares the autosave writer's state, so both settle on one recovery
 * path where possible.
 */
#include "app/store/work/panic_copy.hpp"

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/os/panic_hook.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

struct PanicCopy {
  AutosaveRequest request;
  // Weak, so the slot doesn't keep a closed writer's state alive; the save works without it.
  std::weak_ptr<AutosaveState> writer;
  JobText text;
};

struct Slot {
  base::OwnedLock lock;
  std::optional<PanicCopy> content;
};

// Never destroyed: a panic on a worker after main has returned may read it.
Slot& slot() {
  static Slot* const s = new Slot;
  return *s;
}

constexpr int lock_tries = 50;
constexpr auto between_tries = std::chrono::milliseconds(10);

// At most 50 tries, sleeping 10 ms after each failed one. A poisoned lock
// is used all the same.
std::optional<base::OwnedLock::Guard> try_for_a_while(base::OwnedLock& lock) {
  // A lock that never comes free costs about half a second: 50 × 10 ms.
  for (int i = 0; i < lock_tries; ++i) {
    if (auto guard = lock.try_lock()) return guard;
    std::this_thread::sleep_for(between_tries);
  }
  return std::nullopt;
}

}  // namespace

void set_panic_copy(const AutosaveRequest& request, const AutosaveWriter& writer, JobText text) {
  Slot& s = slot();
  const auto guard = s.lock.lock();
  if (!guard || s.lock.poisoned()) return;
  s.content = PanicCopy{request, writer.state, std::move(text)};
}

void clear_panic_copy(const JobText& text) {
  Slot& s = slot();
  const auto guard = s.lock.lock();
  if (!guard || s.lock.poisoned()) return;
  // Clears only the copy that was saved; a different one set in the meantime stays.
  if (s.content && s.content->text == text) s.content.reset();
}

void clear_panic_copy() {
  Slot& s = slot();
  const auto guard = s.lock.lock();
  if (!guard || s.lock.poisoned()) return;
  s.content.reset();
}

bool panic_copy_held() {
  Slot& s = slot();
  const auto guard = s.lock.lock();
  return guard && !s.lock.poisoned() && s.content.has_value();
}

base::OwnedLock& panic_copy_lock() { return slot().lock; }

WriteOutcome save_work_on_panic(os::FileOps& ops) {
  std::optional<PanicCopy> copy;
  {
    Slot& s = slot();
    const auto guard = s.lock.try_lock();
    if (!guard || s.lock.poisoned() || !s.content) return nothing_to_save;
    // Emptying the slot means a second panic finds nothing to save, and the lock is released
    // before the slow file steps.
    copy = std::exchange(s.content, std::nullopt);
  }
  const std::shared_ptr<AutosaveState> state = copy->writer.lock();
  std::optional<std::filesystem::path> target;
  if (state) {
    if (const auto guard = try_for_a_while(state->lock)) target = state->reserved;
  }
  if (!target) {
    const AutosaveRequest& request = copy->request;
    target = free_recovery_path(ops, request.path, request.desk, request.fingerprint);
    if (!target) return WriteOutcome::failed(WriteStep::Create, WriteReason::NotWritten);
    if (state) {
      if (const auto guard = try_for_a_while(state->lock)) {
        // The writer may have reserved a path while the free one was sought; its choice stands,
        // and the comparison after the write then finds the paths differ.
        if (!state->reserved) state->reserved = *target;
      }
    }
  }
  WriteOutcome outcome;
  {
    // Written without the lock when a stuck writer keeps it.
    const auto lock = try_for_a_while(recovery_write_lock());
    outcome = safe_write_file(ops, *target, *copy->text, std::nullopt, false, false);
  }
  if (outcome.is_done() && state) {
    if (const auto guard = try_for_a_while(state->lock)) {
      // A later save of the job removes it.
      if (state->reserved && same_path(*state->reserved, *target)) state->written = true;
    }
  }
  return outcome;
}

void install_panic_work_saver() {
  os::set_panic_work_saver(+[] { (void)save_work_on_panic(); });
}

}  // namespace work
}  // namespace plyfold::app::store
