/*
 * Writes bytes to a file and reads a file's size through POSIX calls, handing back errno on
 * failure.
 */
#include "app/os/append_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/os/closing_fd.hpp"

namespace plyfold::app::os {

std::expected<void, int> append_to_file(const std::filesystem::path& path, std::string_view bytes,
                                        bool truncate) {
  // Truncating empties the file on opening, before any byte is written.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (truncate ? O_TRUNC : O_APPEND);
  const ClosingFd fd(::open(path.c_str(), flags, 0666));
  if (fd.fd < 0) return std::unexpected(errno);
  std::size_t done = 0;
  // A write may take only part: if 60 of 100 bytes go, the next turn offers the other 40. Bytes
  // written before a failure stay in the file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::expected<std::uint64_t, int> size_of_file(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(errno);
  return static_cast<std::uint64_t>(st.st_size < 0 ? 0 : st.st_size);
}

}  // namespace plyfold::app::os
