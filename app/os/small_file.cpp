/*
 * Reads, appends to and measures files through plain POSIX calls, giving failures back as values.
 * The reader and the writer hold their descriptor in an Fd, so each early return closes it. Both
 * loop, because one read or write may handle fewer bytes than asked.
 */
#include "app/os/small_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plyfold::app::os {

namespace {

// Closes on every path out.
class Fd {
 public:
  explicit Fd(int fd) noexcept : fd_(fd) {}
  // Two copies would close the same number twice, and the second close could hit a descriptor
  // opened in between.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const noexcept { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::expected<std::string, SmallFileError> read_small_file(const std::filesystem::path& path,
                                                           std::size_t cap) {
  // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
  // terminal at this path from becoming the controlling one.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR)
      return std::unexpected(SmallFileError{SmallFileFault::missing, e});
    return std::unexpected(SmallFileError{SmallFileFault::failed, e});
  }
  struct stat st {};
  // errno is copied into the result before Fd's destructor calls close, which could change it.
  if (::fstat(fd.get(), &st) != 0)
    return std::unexpected(SmallFileError{SmallFileFault::failed, errno});
  if (!S_ISREG(st.st_mode)) return std::unexpected(SmallFileError{SmallFileFault::not_regular, 0});
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > cap) {
    return std::unexpected(SmallFileError{SmallFileFault::too_big, 0});
  }
  std::string out;
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t have = 0;
  // Read past the size found, by one byte over the cap at most: the file
  // may grow between the stat and the read.
  for (;;) {
    // A full buffer must grow first, since a read of zero bytes returns 0 and would pass for the
    // end. With cap 10000 and a full 10000 bytes it grows to 10001; if that extra byte arrives,
    // the next round reports too_big.
    if (have == out.size()) {
      if (out.size() > cap) return std::unexpected(SmallFileError{SmallFileFault::too_big, 0});
      out.resize(out.size() + 4096 > cap + 1 ? cap + 1 : out.size() + 4096);
    }
    const ssize_t n = ::read(fd.get(), out.data() + have, out.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(SmallFileError{SmallFileFault::failed, errno});
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  out.resize(have);
  if (out.size() > cap) return std::unexpected(SmallFileError{SmallFileFault::too_big, 0});
  return out;
}

std::expected<void, int> append_to_file(const std::filesystem::path& path, std::string_view bytes,
                                        bool truncate) {
  // O_APPEND puts each write at the file's current end, even when others write to it too.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (truncate ? O_TRUNC : O_APPEND);
  const Fd fd(::open(path.c_str(), flags, 0666));
  if (fd.get() < 0) return std::unexpected(errno);
  std::size_t done = 0;
  // Empty `bytes` skip the loop, yet the open has already made or emptied the file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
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
