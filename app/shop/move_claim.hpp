#pragma once
// folders.json's one writer, and the claims on a move of the jobs folder.
//
// Every read-modify-write of folders.json goes through
// `change_folders_file`: under a short lock ("jobs-move.lock", beside
// folders.json) the file is read again, changed, and written through the
// safe writer, so that no two windows' changes meet halfway and none writes
// back a copy it read earlier over another's change.
//
// A process that moves the jobs writes itself into folders.json as the
// move's process ("moving_jobs_by") and holds the mover's lock
// ("jobs-mover.lock", beside folders.json) from its claim until the record
// is cleared; the system lets the lock go with the process when it is
// killed. A move chosen in a window claims the move so (`claim_new_move`),
// and so does a start that carries on a move that was cut off
// (`claim_recorded_move`). Each claim is a change of folders.json, so of two
// windows choosing a move, or starting, at the same instant exactly one
// claims it: the other finds the first one's record when it gets the lock.
//
// A recorded mover runs while its process is known to run (`mover_runs`)
// or while another process holds the mover's lock: a mover of another boot
// or process space, or one whose start time isn't known, counts as running
// exactly until its lock can be taken. A lock that can't be taken for what
// stands at its name (a folder, a symbolic link) is never a live mover: it
// is said as such, with its path and what to do.
//
// Blocks while another process holds the short lock (for one read and one
// write of folders.json); safe on any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/os/closing_fd.hpp"
#include "app/shop/folder_ops.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"

namespace plyfold::app::shop {

// Why a lock beside folders.json can't be taken, in words that go into a
// sentence: `why` ("the lock of a jobs folder move can't be taken, as a
// folder stands at its name (<path>)") and `what_to_do` ("Take that away
// (Plyfold Pro makes only a file there)"), which the caller ends.
struct LockProblem {
  std::string why;
  std::string what_to_do;
  friend bool operator==(const LockProblem&, const LockProblem&) = default;
};

// What a change of folders.json came to.
enum class FoldersChange : std::uint8_t {
  written,    // changed and written
  unchanged,  // the change asked for nothing to be written
  unread,     // folders.json couldn't be read: nothing was written
  unwritten,  // the lock or the write failed: nothing was written
};

struct FoldersChanged {
  FoldersChange change = FoldersChange::unchanged;
  store::FoldersFile folders;          // what the file holds now (as written, or as read)
  std::optional<std::string> problem;  // why it couldn't be read or written
  std::optional<LockProblem> lock;     // the short lock, when that was why
  bool ok() const { return change == FoldersChange::written || change == FoldersChange::unchanged; }
};

// The one read-modify-write of folders.json: under the short lock, the
// file read again, `change` made to what it holds now (answering false
// leaves the file as it is), then written. `change` adds or drops what it
// means to (`add_jobs_left_in`, `drop_jobs_left_in`) and never sets a list
// from a copy read before. Whatever it does, the jobs folder is never
// written down as a folder of jobs left behind, nor one folder twice.
// `then` runs still under the lock, after a write that worked (a move's
// end lets its mover's lock go there, so no claim finds the record gone
// and the lock held). The folder of folders.json is made when missing.
FoldersChanged change_folders_file(const std::filesystem::path& folders_file,
                                   const std::function<bool(store::FoldersFile&)>& change,
                                   const std::function<void()>& then = {});

enum class MoveClaim : std::uint8_t {
  claimed,        // this process moves; the record names it
  mover_runs,     // another process that runs has claimed it: wait for it
  no_record,      // no move is recorded now (it ended meanwhile), or folders.json can't be read
  unwritten,      // folders.json couldn't take the claim: nothing was claimed
  recorded,       // a new move while another is recorded (`record`): refused
  elsewhere,      // a new move from a folder folders.json no longer names: refused
  lock_unusable,  // the mover's lock can't be taken for what stands at its name (`lock`)
};

// The mover's lock, held while this process moves; let go when the last
// owner drops it.
using MoverLock = std::shared_ptr<const os::ClosingFd>;

struct MoveClaimed {
  MoveClaim claim = MoveClaim::no_record;
  std::optional<MoveRecord> record;    // as written (claimed) or as found
  MoverLock held;                      // while claimed
  std::optional<std::string> problem;  // why folders.json couldn't be read or written
  std::optional<LockProblem> lock;     // why a lock couldn't be taken
};

// Whether a process other than this one holds the mover's lock beside
// `folders_file`. A lock that can't be taken for what stands at its name
// isn't held.
bool mover_lock_held(const std::filesystem::path& folders_file);

// Whether the recorded mover runs: known to run by `runs`, or holding the
// mover's lock.
bool recorded_mover_runs(const std::filesystem::path& folders_file, const MoverProcess& mover,
                         const std::function<bool(const MoverProcess&)>& runs);

// Claims the move recorded in `folders_file` for `me`. `runs` tells
// whether a mover is known to run; `between` (for tests) runs between the
// look at the record and the writing of the claim.
MoveClaimed claim_recorded_move(const std::filesystem::path& folders_file, const MoverProcess& me,
                                FolderOps& ops,
                                const std::function<bool(const MoverProcess&)>& runs,
                                const std::function<void()>& between = {});

// Records a new move from `from` (`record`, naming its mover) in
// `folders_file`, with `change` made to the file too, unless a move is
// recorded already (`recorded`, with that record) or the file names
// another jobs folder than `from` now (`elsewhere`): then nothing is
// written.
MoveClaimed claim_new_move(const std::filesystem::path& folders_file,
                           const std::filesystem::path& from, const MoveRecord& record,
                           const std::function<void(store::FoldersFile&)>& change = {},
                           const std::function<void()>& between = {});

}  // namespace plyfold::app::shop
