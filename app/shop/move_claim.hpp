#pragma once
// The claim a start makes on a move of the jobs folder that was cut off: it
// writes itself into folders.json as the move's process ("moving_jobs_by"),
// so that a second window started meanwhile lists both folders and waits
// in place of carrying the same move on. The look at the record and the
// writing of the claim happen under an exclusive lock on a file beside
// folders.json ("jobs-move.lock"), so of two windows starting at the same
// instant exactly one claims the move: the other finds the first one's
// claim when it gets the lock.
//
// Blocks while another process holds the lock (for one read and one write of
// folders.json); safe on any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/shop/folder_ops.hpp"
#include "app/shop/move_record.hpp"

namespace plyfold::app::shop {

enum class MoveClaim : std::uint8_t {
  claimed,     // this process carries the move on; the record names it
  mover_runs,  // another process that runs has claimed it: wait for it
  no_record,   // no move is recorded now (it ended meanwhile), or folders.json can't be read
  unwritten,   // folders.json couldn't take the claim: nothing was claimed
};

struct MoveClaimed {
  MoveClaim claim = MoveClaim::no_record;
  std::optional<MoveRecord> record;  // as written (claimed) or as found
};

// Claims the move recorded in `folders_file` for `me`. `runs` tells
// whether a mover runs; `between` (for tests) runs between the look at the
// record and the writing of the claim.
MoveClaimed claim_recorded_move(const std::filesystem::path& folders_file, const MoverProcess& me,
                                FolderOps& ops,
                                const std::function<bool(const MoverProcess&)>& runs,
                                const std::function<void()>& between = {});

}  // namespace plyfold::app::shop
