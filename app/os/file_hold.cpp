#include "app/os/file_hold.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace plyfold::app::os {

namespace {

// Whether the name names the file open on `fd`.
bool still_named(int fd, const std::filesystem::path& path) {
  struct stat open_one {};
  struct stat named {};
  if (::fstat(fd, &open_one) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return open_one.st_dev == named.st_dev && open_one.st_ino == named.st_ino;
}

}  // namespace

FileHold hold_file(const std::filesystem::path& path) {
  // A save that replaced the file while this waited made a new one at the
  // name: that one is held instead. Each round follows a whole save or
  // move of the file, so a few are plenty.
  for (int round = 0; round < 16; ++round) {
    auto held = std::make_unique<const ClosingFd>(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (held->fd < 0) return nullptr;
    struct stat seen {};
    if (::fstat(held->fd, &seen) != 0 || !S_ISREG(seen.st_mode)) return nullptr;
    int locked = 0;
    while ((locked = ::flock(held->fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) return nullptr;
    if (still_named(held->fd, path)) return held;
  }
  return nullptr;
}

}  // namespace plyfold::app::os
