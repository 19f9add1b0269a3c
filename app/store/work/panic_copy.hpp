#pragma once
// The panic copy: the open job's latest serialised edit, kept process-wide
// so that a panic can still save it when the autosave writer hasn't written
// it yet. The job screen replaces it after every edit it serialises and
// empties it when its work is saved or given up; the writer empties it when
// it has written that very text; the panic hook calls `save_work_on_panic`,
// which writes it to the job's recovery file by the writer's naming and
// writing rules.
//
// It never keeps the writer alive (its state is held weakly), never copies
// the text, and never waits long: the panic save tries the slot's lock once
// and every other lock at most 50 times, 10 ms apart, and writes without
// the recovery write lock when it can't be had. It is not for signal
// handlers.
//
// Threads: any thread; `save_work_on_panic` may run on a thread that holds
// the slot's lock, a writer's state lock or the recovery write lock. The
// slot is never destroyed. A slot whose lock was poisoned counts as empty.
#include <memory>
#include <optional>

#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/autosave.hpp"

namespace plyfold::app::store {
inline namespace work {

// What `save_work_on_panic` gives when there was nothing to save.
inline constexpr WriteOutcome nothing_to_save{WriteStep::Nothing,
                                              static_cast<std::uint8_t>(WriteReason::NotWritten)};

// Replaces the slot's content; stores nothing once the slot's lock is
// poisoned.
void set_panic_copy(const AutosaveRequest& request, const AutosaveWriter& writer, JobText text);
// With a text: empties the slot only when it holds that very text object.
// With none: empties it whatever it holds.
void clear_panic_copy(const JobText& text);
void clear_panic_copy();
// Whether the slot holds something (tests and the job screen's checks).
bool panic_copy_held();
// The slot's lock, for tests that act as a thread holding it.
base::OwnedLock& panic_copy_lock();

// Writes the slot's text to the job's recovery file and gives the write's
// outcome, or `nothing_to_save`. `ops` is the real file system but for
// tests.
WriteOutcome save_work_on_panic(os::FileOps& ops = os::real_file_ops());

// Makes `save_work_on_panic` the panic hook's step that saves the open
// job's work.
void install_panic_work_saver();

}  // namespace work
}  // namespace plyfold::app::store
