/*
 * Carries out the steps of a folder move with system calls, handing renames, file creation, writes
 * and removals to the `os::FileOps` it was given. Failures come back as errno values, which the
 * mover turns into words or uses to choose its next step, such as copying when a rename fails. The
 * disk questions answer with an empty optional instead, and `folder_room` works out from a block
 * size what the mover then holds against the free bytes.
 */
#include "app/shop/folder_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "app/os/closing_fd.hpp"

namespace plyfold::app::shop {

namespace {

// Call it straight after the failed call, since any later call may change errno.
std::unexpected<os::SysError> last_error() { return std::unexpected(os::SysError{errno}); }

os::SysResult<std::uint64_t> copy_link(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
  std::string target(4096, '\0');
  const ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
  if (n < 0) return last_error();
  // readlink cuts a long target short without an error, so a full buffer may hold only part of it:
  // 4095 bytes pass, 4096 are refused.
  if (static_cast<std::size_t>(n) >= target.size())
    return std::unexpected(os::SysError{ENAMETOOLONG});
  target.resize(static_cast<std::size_t>(n));
  if (::symlink(target.c_str(), to.c_str()) != 0) return last_error();
  return static_cast<std::uint64_t>(n);
}

}  // namespace

os::SysResult<void> FolderOps::rename_over(const std::filesystem::path& from,
                                           const std::filesystem::path& to) {
  return files_.rename_new(from, to);
}

os::SysResult<std::uint64_t> FolderOps::copy_file(const std::filesystem::path& from,
                                                  const std::filesystem::path& to) {
  struct stat st;
  if (::lstat(from.c_str(), &st) != 0) return last_error();
  if (S_ISLNK(st.st_mode)) return copy_link(from, to);
  if (!S_ISREG(st.st_mode)) return std::unexpected(os::SysError{EINVAL});
  // Without waiting, and never through a link put there since the look
  // above: a FIFO would hold the open for ever.
  os::ClosingFd in{::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return last_error();
  // Looked at again through the open descriptor: the name may have changed hands since lstat, and
  // the mode and times used below must belong to the file being read.
  if (::fstat(in.fd, &st) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return std::unexpected(os::SysError{EINVAL});
  // The mask drops the file type bits and keeps the permissions: 0100644 becomes 0644.
  auto out = files_.create_new_file(to, static_cast<std::uint32_t>(st.st_mode) & 07777u);
  if (!out) return std::unexpected(out.error());
  std::uint64_t copied = 0;
  char buffer[1 << 16];
  os::SysResult<void> step;
  for (;;) {
    const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      step = last_error();
      break;
    }
    if (n == 0) break;
    step = files_.write_all_bytes(*out, std::string_view(buffer, static_cast<std::size_t>(n)));
    if (!step) break;
    copied += static_cast<std::uint64_t>(n);
  }
  if (step) {
    // The source's last-write time, which the jobs list sorts by.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    (void)::futimens(out->fd, times);
  }
  // Closed on failure too, and a read or write error is reported ahead of a close error. What was
  // written stays at `to`; `copy_one_file` removes it.
  const auto closed = files_.close_file(*out);
  if (!step) return std::unexpected(step.error());
  if (!closed) return std::unexpected(closed.error());
  return copied;
}

os::SysResult<void> FolderOps::remove_file(const std::filesystem::path& path) {
  return files_.remove_file(path);
}

os::SysResult<void> FolderOps::remove_folder(const std::filesystem::path& path) {
  // rmdir refuses a folder that holds anything, so a file landing after the caller's listing is
  // not lost.
  if (::rmdir(path.c_str()) != 0) return last_error();
  return {};
}

os::SysResult<void> FolderOps::flush_to_disk(const std::filesystem::path& path) {
  os::ClosingFd f{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  // A link copied as a link has no data of its own to flush.
  if (f.fd < 0 && errno == ELOOP) return {};
  if (f.fd < 0) return last_error();
  if (::fsync(f.fd) != 0) return last_error();
  return {};
}

os::SysResult<void> FolderOps::make_folders(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!ec) return {};
  // create_directories says "exists" for a file in the way as well.
  if (ec == std::errc::file_exists || ec == std::errc::not_a_directory) {
    struct stat st;
    // stat follows links, so a link to a folder passes as a folder.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
    return std::unexpected(os::SysError{EEXIST});
  }
  return std::unexpected(os::SysError{ec.value()});
}

std::optional<os::FolderId> FolderOps::folder_id(const std::filesystem::path& path) {
  return os::folder_id(path);
}

bool FolderOps::one_disk(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::optional<os::FolderId> ia = folder_id(a);
  const std::optional<os::FolderId> ib = folder_id(b);
  // When either look fails, the mover skips its room check and tries renames first; EXDEV then
  // still leads to a copy.
  return !ia || !ib || ia->device == ib->device;
}

std::optional<std::uint64_t> FolderOps::free_bytes(const std::filesystem::path& path) {
  struct statvfs st;
  if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
  // f_bavail leaves out blocks reserved for the superuser and counts in units of f_frsize.
  return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

std::optional<std::uint64_t> FolderOps::block_size(const std::filesystem::path& path) {
  struct statvfs st;
  if (::statvfs(path.c_str(), &st) != 0 || st.f_frsize == 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.f_frsize);
}

std::uint64_t folder_room(std::span<const EntryRoom> entries, std::uint64_t block) {
  const auto whole_blocks = [block](std::uint64_t bytes) {
    // With blocks of 4096, 1 byte takes 4096, 4097 take 8192 and an empty file takes none.
    return block == 0 ? bytes : (bytes + block - 1) / block * block;
  };
  std::uint64_t files = 0;
  std::uint64_t names = 0;
  for (const EntryRoom& e : entries) {
    files += whole_blocks(e.size);
    // A 5-byte name needs 13 bytes, kept as 16.
    names += (8 + static_cast<std::uint64_t>(e.name_bytes) + 3) / 4 * 4;
  }
  // An empty folder still takes one block. Files of 1 and 5000 bytes with short names, at 4096 a
  // block, come to 4096 + 8192 + 4096 = 16384.
  return files + std::max(whole_blocks(names), block);
}

}  // namespace plyfold::app::shop
