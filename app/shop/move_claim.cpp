#include "app/shop/move_claim.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "app/os/closing_fd.hpp"
#include "app/store/files/folders_file.hpp"

namespace plyfold::app::shop {

MoveClaimed claim_recorded_move(const std::filesystem::path& folders_file, const MoverProcess& me,
                                FolderOps& ops,
                                const std::function<bool(const MoverProcess&)>& runs,
                                const std::function<void()>& between) {
  // Held until the claim is written; the system lets it go with the file
  // when a process is killed. A lock file that can't be made (a folder
  // that can't be written to) can't take a claim in folders.json either.
  const std::filesystem::path lock_path = folders_file.parent_path() / "jobs-move.lock";
  const os::ClosingFd lock{::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
  if (lock.fd < 0) return {MoveClaim::unwritten, std::nullopt};
  while (::flock(lock.fd, LOCK_EX) != 0) {
    if (errno != EINTR) return {MoveClaim::unwritten, std::nullopt};
  }
  auto folders = store::read_folders_file(folders_file);
  if (!folders) return {};
  std::optional<MoveRecord> record = recorded_move(*folders);
  if (!record) return {};
  if (record->mover && !(*record->mover == me) && runs(*record->mover)) {
    return {MoveClaim::mover_runs, std::move(record)};
  }
  if (between) between();
  record->mover = me;
  if (!record->to_id) record->to_id = ops.folder_id(record->to);
  record_move(*folders, *record);
  if (!store::write_folders_file(folders_file, *folders)) {
    return {MoveClaim::unwritten, std::move(record)};
  }
  return {MoveClaim::claimed, std::move(record)};
}

}  // namespace plyfold::app::shop
