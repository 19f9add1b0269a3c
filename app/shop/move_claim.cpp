#include "app/shop/move_claim.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "app/os/canonical_path.hpp"

namespace plyfold::app::shop {

namespace {

std::filesystem::path claim_lock_path(const std::filesystem::path& folders_file) {
  return folders_file.parent_path() / "jobs-move.lock";
}

std::filesystem::path mover_lock_path(const std::filesystem::path& folders_file) {
  return folders_file.parent_path() / "jobs-mover.lock";
}

int open_lock(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// The mover's lock taken now, or none when another process holds it (or
// it can't be made: then no claim can be written beside it either).
MoverLock take_mover_lock(const std::filesystem::path& folders_file) {
  auto lock = std::make_shared<const os::ClosingFd>(open_lock(mover_lock_path(folders_file)));
  if (lock->fd < 0) return nullptr;
  while (::flock(lock->fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return nullptr;
  }
  return lock;
}

// The short lock, held while it lives.
struct ClaimLock {
  explicit ClaimLock(const std::filesystem::path& folders_file)
      : file(open_lock(claim_lock_path(folders_file))) {
    if (file.fd < 0) return;
    while (::flock(file.fd, LOCK_EX) != 0) {
      if (errno != EINTR) return;
    }
    held = true;
  }
  os::ClosingFd file;
  bool held = false;
};

}  // namespace

bool mover_lock_held(const std::filesystem::path& folders_file) {
  const os::ClosingFd lock{open_lock(mover_lock_path(folders_file))};
  if (lock.fd < 0) return false;
  while (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno == EWOULDBLOCK;
  }
  return false;  // closing the file lets it go again
}

bool recorded_mover_runs(const std::filesystem::path& folders_file, const MoverProcess& mover,
                         const std::function<bool(const MoverProcess&)>& runs) {
  return runs(mover) || mover_lock_held(folders_file);
}

MoveClaimed claim_recorded_move(const std::filesystem::path& folders_file, const MoverProcess& me,
                                FolderOps& ops,
                                const std::function<bool(const MoverProcess&)>& runs,
                                const std::function<void()>& between) {
  // A lock file that can't be made (a folder that can't be written to)
  // can't take a claim in folders.json either.
  const ClaimLock claim_lock(folders_file);
  if (!claim_lock.held) return {MoveClaim::unwritten, std::nullopt, nullptr, std::nullopt};
  auto folders = store::read_folders_file(folders_file);
  if (!folders) return {};
  std::optional<MoveRecord> record = recorded_move(*folders);
  if (!record) return {};
  MoverLock held;
  if (!(record->mover && *record->mover == me)) {
    held = take_mover_lock(folders_file);
    if (!held || (record->mover && runs(*record->mover))) {
      return {MoveClaim::mover_runs, std::move(record), nullptr, std::nullopt};
    }
  }
  if (between) between();
  record->mover = me;
  if (!record->to_id) record->to_id = ops.folder_id(record->to);
  record_move(*folders, *record);
  if (auto written = store::write_folders_file(folders_file, *folders); !written) {
    return {MoveClaim::unwritten, std::move(record), nullptr, written.error()};
  }
  return {MoveClaim::claimed, std::move(record), std::move(held), std::nullopt};
}

MoveClaimed claim_new_move(const std::filesystem::path& folders_file,
                           const std::filesystem::path& from, const MoveRecord& record,
                           const std::function<void(store::FoldersFile&)>& change,
                           const std::function<void()>& between) {
  const ClaimLock claim_lock(folders_file);
  auto folders = store::read_folders_file(folders_file);
  if (!folders) return {MoveClaim::no_record, std::nullopt, nullptr, folders.error()};
  if (std::optional<MoveRecord> found = recorded_move(*folders)) {
    return {MoveClaim::recorded, std::move(found), nullptr, std::nullopt};
  }
  // Another window's move ended before this one could look.
  if (folders->jobs_folder && !os::same_components(*folders->jobs_folder, from)) {
    return {MoveClaim::elsewhere, std::nullopt, nullptr, std::nullopt};
  }
  // No record, but the lock held: a mover that is letting its move go.
  MoverLock held = take_mover_lock(folders_file);
  if (!held) return {MoveClaim::mover_runs, std::nullopt, nullptr, std::nullopt};
  if (between) between();
  folders->jobs_folder = from;
  record_move(*folders, record);
  if (change) change(*folders);
  if (auto written = store::write_folders_file(folders_file, *folders); !written) {
    return {MoveClaim::unwritten, std::nullopt, nullptr, written.error()};
  }
  return {MoveClaim::claimed, record, std::move(held), std::nullopt};
}

void under_claim_lock(const std::filesystem::path& folders_file,
                      const std::function<void()>& body) {
  const ClaimLock claim_lock(folders_file);
  body();
}

}  // namespace plyfold::app::shop
