/*
 * Serialises changes to folders.json between processes and decides which process may carry out a
 * move of the jobs folder. Two file locks work together: the short one is waited for and held
 * across one read, change and write, while the mover's lock is only tried, from inside that
 * change, and is handed to the caller in `held`. Both claim functions put their decision in a
 * callback given to change_folders_file, then pass the result through unclaimed, because a claim
 * decided in the callback counts only once the file has been written.
 */
#include "app/shop/move_claim.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "app/os/product_name.hpp"
#include "app/shop/folder_checks.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::shop {

namespace {

std::filesystem::path claim_lock_path(const std::filesystem::path& folders_file) {
  return folders_file.parent_path() / "jobs-move.lock";
}

std::filesystem::path mover_lock_path(const std::filesystem::path& folders_file) {
  return folders_file.parent_path() / "jobs-mover.lock";
}

// A lock file taken (`fd`), held by another process (`held`), or not to be
// had (`problem`).
struct Taken {
  MoverLock fd;
  bool held = false;
  std::optional<LockProblem> problem;
};

// What stands at a lock's name that isn't a lock file, in words; none
// when nothing does, or a plain file.
std::optional<std::string> what_stands(const std::filesystem::path& path) {
  struct stat st;
  // lstat looks at a link itself; stat would report its target, and a link to a plain file would
  // go unnamed although take_lock refuses it.
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  return "something that isn't a file";
}

LockProblem lock_problem(const std::filesystem::path& path, int error) {
  const std::string shown = base::sentence_path(path.native());
  if (const std::optional<std::string> what = what_stands(path)) {
    return {"the lock of a jobs folder move can't be taken, as " + *what + " stands at its name (" +
                shown + ")",
            "Take that away (" + std::string(os::kProductName) + " makes only a file there)"};
  }
  return {"the lock of a jobs folder move can't be made (" + shown + ": " +
              std::error_code(error, std::generic_category()).message() + ")",
          "Let " + std::string(os::kProductName) + " write in " +
              base::sentence_path(path.parent_path().native())};
}

// The lock at `path`, waited for or not. A link is never followed: the
// lock is a file this program made at that very name.
Taken take_lock(const std::filesystem::path& path, bool wait) {
  // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from hanging on
  // something like a pipe at that name. O_CLOEXEC keeps a program started from here from
  // inheriting the descriptor, and with it the lock, which would otherwise outlive this process's
  // own hold.
  auto file = std::make_shared<const os::ClosingFd>(
      ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
  if (file->fd < 0) return {nullptr, false, lock_problem(path, errno)};
  struct stat st;
  // Checked on the open descriptor, not the path, so the answer is about the very file that will
  // be locked. A device or pipe can open without error and is turned away here.
  if (::fstat(file->fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return {nullptr, false, lock_problem(path, EINVAL)};
  }
  // A signal can interrupt the wait, so EINTR tries again. EWOULDBLOCK comes only with LOCK_NB and
  // means that another open of the file holds the lock, which is an answer and not a problem.
  while (::flock(file->fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return {nullptr, true, std::nullopt};
    return {nullptr, false, lock_problem(path, errno)};
  }
  return {std::move(file), false, std::nullopt};
}

}  // namespace

FoldersChanged change_folders_file(const std::filesystem::path& folders_file,
                                   const std::function<bool(store::FoldersFile&)>& change,
                                   const std::function<void()>& then) {
  FoldersChanged out;
  if (folders_file.has_parent_path()) {
    // The error is not looked at: if the folder couldn't be made, opening the lock file in it
    // fails next and supplies the reason.
    std::error_code ec;
    std::filesystem::create_directories(folders_file.parent_path(), ec);
  }
  // Kept in a local until the function returns, so the read, the change, the write and `then` all
  // happen under it.
  const Taken lock = take_lock(claim_lock_path(folders_file), true);
  if (!lock.fd) {
    out.change = FoldersChange::unwritten;
    out.lock = lock.problem;
    if (lock.problem) out.problem = lock.problem->why;
    return out;
  }
  auto read = store::read_folders_file(folders_file);
  if (!read) {
    out.change = FoldersChange::unread;
    out.problem = std::move(read.error());
    return out;
  }
  out.folders = std::move(*read);
  // Kept because `change` may alter its argument and still answer false, or the write may fail; in
  // both cases the caller gets back what was read, not the abandoned edits.
  const store::FoldersFile before = out.folders;
  if (!change(out.folders)) {
    out.folders = before;
    return out;
  }
  // Runs after `change` so that it also covers a jobs folder that was just set: if that folder was
  // listed as left behind, it is taken off the list before the write.
  tidy_jobs_left_in(out.folders);
  if (auto written = store::write_folders_file(folders_file, out.folders); !written) {
    out.change = FoldersChange::unwritten;
    out.problem = std::move(written.error());
    out.folders = before;
    return out;
  }
  out.change = FoldersChange::written;
  if (then) then();
  return out;
}

bool mover_lock_held(const std::filesystem::path& folders_file) {
  // A lock taken here is let go again as it goes out of scope.
  return take_lock(mover_lock_path(folders_file), false).held;
}

bool recorded_mover_runs(const std::filesystem::path& folders_file, const MoverProcess& mover,
                         const std::function<bool(const MoverProcess&)>& runs) {
  // The lock is tried only when `runs` answers false. With mover_runs passed in, a mover whose
  // start time is 0 gets false there, and the lock alone decides.
  return runs(mover) || mover_lock_held(folders_file);
}

namespace {

// A claim the file couldn't take: its lock or its writing failed.
MoveClaimed unclaimed(MoveClaimed claimed, const FoldersChanged& changed) {
  if (changed.change == FoldersChange::unread) return {};
  // The callback had already marked the move as claimed when the write failed. The claim is taken
  // back, and dropping `held` lets the mover's lock go so that another process can try.
  if (changed.change == FoldersChange::unwritten) {
    claimed.claim = MoveClaim::unwritten;
    claimed.held = nullptr;
    claimed.problem = changed.problem;
    claimed.lock = changed.lock;
  }
  return claimed;
}

}  // namespace

MoveClaimed claim_recorded_move(const std::filesystem::path& folders_file, const MoverProcess& me,
                                FolderOps& ops,
                                const std::function<bool(const MoverProcess&)>& runs,
                                const std::function<void()>& between) {
  MoveClaimed out;
  const FoldersChanged changed = change_folders_file(folders_file, [&](store::FoldersFile& f) {
    out.record = recorded_move(f);
    if (!out.record) return false;
    // A record that already names this process skips the lock. flock belongs to each open of the
    // file, so a second open here would be blocked by a lock this process holds itself; `held`
    // stays empty on this path.
    if (!(out.record->mover && *out.record->mover == me)) {
      // Not waited for: the short lock is held at this point, and a mover that is ending needs it
      // to clear its record, so waiting could leave both stuck.
      Taken lock = take_lock(mover_lock_path(folders_file), false);
      if (lock.problem) {
        out.claim = MoveClaim::lock_unusable;
        out.lock = std::move(lock.problem);
        return false;
      }
      // Getting the lock isn't enough when `runs` still knows the recorded process to be running.
      // The lock just taken is then let go as `lock` leaves scope.
      if (!lock.fd || (out.record->mover && runs(*out.record->mover))) {
        out.claim = MoveClaim::mover_runs;
        return false;
      }
      out.held = std::move(lock.fd);
    }
    if (between) between();
    out.record->mover = me;
    // An identity already in the record is kept; only a missing one is looked up now.
    if (!out.record->to_id) out.record->to_id = ops.folder_id(out.record->to);
    record_move(f, *out.record);
    out.claim = MoveClaim::claimed;
    return true;
  });
  return unclaimed(std::move(out), changed);
}

MoveClaimed claim_new_move(const std::filesystem::path& folders_file,
                           const std::filesystem::path& from, const MoveRecord& record,
                           const std::function<void(store::FoldersFile&)>& change,
                           const std::function<void()>& between) {
  MoveClaimed out;
  const FoldersChanged changed = change_folders_file(folders_file, [&](store::FoldersFile& f) {
    if (std::optional<MoveRecord> found = recorded_move(f)) {
      out.claim = MoveClaim::recorded;
      out.record = std::move(found);
      return false;
    }
    // Another window's move, or its look elsewhere, came before this one.
    if (f.jobs_folder && !same_folder(*f.jobs_folder, from)) {
      out.claim = MoveClaim::elsewhere;
      return false;
    }
    // No record, but the lock held: a mover that is letting its move go.
    Taken lock = take_lock(mover_lock_path(folders_file), false);
    if (lock.problem) {
      out.claim = MoveClaim::lock_unusable;
      out.lock = std::move(lock.problem);
      return false;
    }
    if (!lock.fd) {
      out.claim = MoveClaim::mover_runs;
      return false;
    }
    if (between) between();
    // Also fills in the jobs folder when the file named none, a case the check above lets through.
    f.jobs_folder = from;
    record_move(f, record);
    if (change) change(f);
    out.claim = MoveClaim::claimed;
    out.record = record;
    out.held = std::move(lock.fd);
    return true;
  });
  // Answered here so that the reason for the failed read reaches the caller.
  if (changed.change == FoldersChange::unread) {
    return {MoveClaim::no_record, std::nullopt, nullptr, changed.problem, std::nullopt};
  }
  // The record prepared in the callback didn't reach the file, so it isn't reported as recorded.
  if (changed.change == FoldersChange::unwritten) out.record.reset();
  return unclaimed(std::move(out), changed);
}

}  // namespace plyfold::app::shop
