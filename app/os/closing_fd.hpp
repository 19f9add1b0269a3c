#pragma once
// A file descriptor closed on every path out of the scope that opened it;
// -1 (a failed open) is never closed. Never shared or copied: one owner.
// Any thread; one object is used by one thread.
#include <unistd.h>

namespace plyfold::app::os {

struct ClosingFd {
  explicit ClosingFd(int opened) noexcept : fd(opened) {}
  ClosingFd(const ClosingFd&) = delete;
  ClosingFd& operator=(const ClosingFd&) = delete;
  ~ClosingFd() {
    if (fd >= 0) ::close(fd);
  }

  const int fd;
};

}  // namespace plyfold::app::os
