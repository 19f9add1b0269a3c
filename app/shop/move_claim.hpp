#pragma once
// The claims on a move of the jobs folder. A process that moves the jobs
// writes itself into folders.json as the move's process ("moving_jobs_by")
// and holds the mover's lock ("jobs-mover.lock", beside folders.json) from
// its claim until the record is cleared; the system lets the lock go with
// the process when it is killed. A move chosen in a window claims the move
// so (`claim_new_move`), and so does a start that carries on a move that was
// cut off (`claim_recorded_move`). Each look at the record and the writing
// of the claim happen under a second, short lock ("jobs-move.lock"), so of
// two windows choosing a move, or starting, at the same instant exactly one
// claims it: the other finds the first one's record when it gets the lock.
//
// A recorded mover runs while its process is known to run (`mover_runs`)
// or while another process holds the mover's lock: a mover of another boot
// or process space, or one whose start time isn't known, counts as running
// exactly until its lock can be taken.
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

enum class MoveClaim : std::uint8_t {
  claimed,     // this process moves; the record names it
  mover_runs,  // another process that runs has claimed it: wait for it
  no_record,   // no move is recorded now (it ended meanwhile), or folders.json can't be read
  unwritten,   // folders.json couldn't take the claim: nothing was claimed
  recorded,    // a new move while another is recorded (`record`): refused
  elsewhere,   // a new move from a folder folders.json no longer names: refused
};

// The mover's lock, held while this process moves; let go when the last
// owner drops it.
using MoverLock = std::shared_ptr<const os::ClosingFd>;

struct MoveClaimed {
  MoveClaim claim = MoveClaim::no_record;
  std::optional<MoveRecord> record;    // as written (claimed) or as found
  MoverLock held;                      // while claimed
  std::optional<std::string> problem;  // why folders.json couldn't be read or written
};

// Whether a process other than this one holds the mover's lock beside
// `folders_file`.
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
// another jobs folder than `from` now (`elsewhere`): then nothing is written.
MoveClaimed claim_new_move(const std::filesystem::path& folders_file,
                           const std::filesystem::path& from, const MoveRecord& record,
                           const std::function<void(store::FoldersFile&)>& change = {},
                           const std::function<void()>& between = {});

// Runs `body` under the short lock, so that no claim is looked at or made
// meanwhile (the end of a move clears its record and lets its lock go so);
// `body` runs without it when the lock can't be had.
void under_claim_lock(const std::filesystem::path& folders_file, const std::function<void()>& body);

}  // namespace plyfold::app::shop
