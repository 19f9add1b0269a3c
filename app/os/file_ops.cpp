/*
 * Carries out the file operations of the FileOps interface with direct system calls, turning each
 * failure into the errno it left. A new file is made, written, flushed and closed through a bare
 * descriptor that the caller owns in between, then moved into place by one of the two renames.
 * Reading and listing open and close what they need themselves. The implementation holds no state,
 * so one shared instance serves all callers.
 */
#include "app/os/file_ops.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/os/closing_fd.hpp"

namespace plyfold::app::os {
namespace {

// Reads errno at once, so it must directly follow the failed call. In a return statement the error
// is built before a ClosingFd in scope closes its descriptor, so that close can't change it.
std::unexpected<SysError> last_error() { return std::unexpected(SysError{errno}); }

EntryKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::file;
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISLNK(mode)) return EntryKind::link;
  return EntryKind::other;
}

FileInfo info_of(const struct stat& st) {
  FileInfo info;
  info.kind = kind_of(st.st_mode);
  // 07777 keeps the permission, set-id and sticky bits and drops the file type, which kind already
  // holds: 0100644 becomes 0644.
  info.mode = static_cast<std::uint32_t>(st.st_mode) & 07777u;
  info.size = st.st_size < 0 ? 0 : static_cast<std::uint64_t>(st.st_size);
  info.device = static_cast<std::uint64_t>(st.st_dev);
  info.inode = static_cast<std::uint64_t>(st.st_ino);
  info.modified.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  info.modified.nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec);
  return info;
}

class RealFileOps final : public FileOps {
 public:
  SysResult<OpenFile> create_new_file(const std::filesystem::path& path,
                                      std::optional<std::uint32_t> mode) override {
    // O_EXCL makes an existing name fail with EEXIST, a dangling link included, so nobody else's
    // file is ever opened or emptied here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return last_error();
    // The mode of the file it replaces: a private job stays private, a file
    // the group may change stays so. A disk that keeps no modes refuses, and
    // the write goes on.
    if (mode) (void)::fchmod(fd, static_cast<mode_t>(*mode & 07777u));
    return OpenFile{fd};
  }

  // One write may take only part of the bytes, so the loop drops what was taken and goes on with
  // the rest. An empty input succeeds without any call.
  SysResult<void> write_all_bytes(OpenFile file, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return last_error();
      }
      // No progress and no errno: reported as EIO, since trying again could loop forever.
      if (n == 0) return std::unexpected(SysError{EIO});
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
  }

  SysResult<void> flush_file(OpenFile file) override {
    if (::fsync(file.fd) != 0) return last_error();
    return {};
  }

  SysResult<void> close_file(OpenFile file) override {
    // The descriptor is gone after close whatever it answers, EINTR included.
    if (::close(file.fd) != 0 && errno != EINTR) return last_error();
    return {};
  }

  SysResult<void> rename_over(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
    struct stat st;
    // rename needs write permission on the folder, not on the target, so it would replace a
    // read-only file without complaint. Mode 0444 & 0222 is 0 and is refused; 0644 leaves 0200 and
    // goes on. A missing target passes.
    if (::lstat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
      return std::unexpected(SysError{EACCES});
    }
    if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
    return {};
  }

  SysResult<void> rename_new(const std::filesystem::path& from,
                             const std::filesystem::path& to) override {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only these two mean that the flag or the call isn't supported; anything else, EEXIST for a
    // taken name included, is the real answer.
    if (errno != EINVAL && errno != ENOSYS) return last_error();
    // A disk that can't refuse in the move itself: a second name, which is
    // never made over another, then the first one taken away (when that
    // fails, the file keeps both names, and the move is still made).
    if (::link(from.c_str(), to.c_str()) == 0) {
      (void)::unlink(from.c_str());
      return {};
    }
    // These say that the link can't be made here, not that the name is taken, so only they lead on
    // to the last resort.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) {
      return last_error();
    }
    // Nor links: look first. Another process may still take the name in
    // between; nothing better is left.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) return std::unexpected(SysError{EEXIST});
    if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
    return {};
  }

  void sleep_ms(std::uint32_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  SysResult<void> remove_file(const std::filesystem::path& path) override {
    if (::unlink(path.c_str()) != 0) return last_error();
    return {};
  }

  // lstat doesn't follow links, so a dangling link counts as existing. Any failure, a folder that
  // can't be searched included, answers false.
  bool file_exists(const std::filesystem::path& path) override {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
  }

  SysResult<void> hard_link(const std::filesystem::path& existing,
                            const std::filesystem::path& link) override {
    if (::link(existing.c_str(), link.c_str()) != 0) return last_error();
    return {};
  }

  SysResult<std::string> read_all(const std::filesystem::path& path, std::uint64_t limit) override {
    // O_NONBLOCK keeps the open of a named pipe without a writer from hanging; the type check
    // below then refuses it.
    ClosingFd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return last_error();
    struct stat st;
    if (::fstat(f.fd, &st) != 0) return last_error();
    if (S_ISDIR(st.st_mode)) return std::unexpected(SysError{EISDIR});
    if (!S_ISREG(st.st_mode)) return std::unexpected(SysError{EINVAL});
    const std::uint64_t size = st.st_size < 0 ? 0 : static_cast<std::uint64_t>(st.st_size);
    if (size > limit) return std::unexpected(SysError{EFBIG});
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    // The file may grow while it is read: read one byte past the limit at
    // most, to tell.
    char buffer[65536];
    for (;;) {
      // With a limit of 10 and nothing read, left is 10 and want is 11; if 11 bytes arrive, the
      // size passes the limit and the answer is EFBIG. Once exactly 10 are in, want is 1, which
      // tells the end of the file from growth. min keeps the subtraction from wrapping.
      const std::uint64_t left = limit - std::min<std::uint64_t>(limit, out.size());
      const std::size_t want =
          left >= sizeof buffer ? sizeof buffer : static_cast<std::size_t>(left) + 1;
      const ssize_t n = ::read(f.fd, buffer, want);
      if (n < 0) {
        if (errno == EINTR) continue;
        return last_error();
      }
      if (n == 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
      if (out.size() > limit) return std::unexpected(SysError{EFBIG});
    }
    return out;
  }

  SysResult<std::vector<FolderEntry>> list_folder(const std::filesystem::path& folder) override {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return last_error();
    std::vector<FolderEntry> out;
    // This descriptor belongs to dir and is closed by closedir, so it must not be closed
    // separately.
    const int dfd = ::dirfd(dir);
    for (;;) {
      // readdir returns null both at the end and on an error, and only errno tells which, so it is
      // cleared before each call.
      errno = 0;
      const dirent* e = ::readdir(dir);
      if (e == nullptr) {
        // Saved before closedir, which may overwrite errno.
        const int err = errno;
        ::closedir(dir);
        if (err != 0) return std::unexpected(SysError{err});
        return out;
      }
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      FolderEntry entry;
      entry.name = e->d_name;
      struct stat st;
      // An entry that can't be examined, for instance one removed since readdir, is still listed
      // by name, with info left as it was initialised.
      if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) entry.info = info_of(st);
      out.push_back(std::move(entry));
    }
  }

  SysResult<FileInfo> file_info(const std::filesystem::path& path) override {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return last_error();
    return info_of(st);
  }

  SysResult<void> fsync_folder(const std::filesystem::path& folder) override {
    // A folder's own entries are flushed separately from file contents: after a rename, this is
    // what makes the new name last through a power cut.
    ClosingFd f{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (f.fd < 0) return last_error();
    if (::fsync(f.fd) != 0) return last_error();
    return {};
  }
};

}  // namespace

FileOps& real_file_ops() {
  // Never destroyed: threads that outlive main may still be saving.
  static RealFileOps* const ops = new RealFileOps;
  return *ops;
}

}  // namespace plyfold::app::os
