#pragma once
// The file operations that every saving and reading of the program's files
// goes through: creating a new file, writing and flushing it, moving it onto
// a name, linking, removing, reading, listing a folder and reading a name's
// metadata. The program has one implementation over the real file system
// (`real_file_ops`, an object without state); tests wrap it to make any call
// fail with a chosen errno, or to act at the moment it is made.
//
// Every failure is the errno of the call that failed; nothing here throws,
// retries or words an error. Paths are bytes: a name that is not UTF-8 is
// used as it is.
//
// Threads: the real operations may be called from any thread at once.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::os {

// The errno of a failed call.
struct SysError {
  int number = 0;
  friend bool operator==(const SysError&, const SysError&) = default;
};

template <class T>
using SysResult = std::expected<T, SysError>;

// What a name in a folder is, not following a symbolic link.
enum class EntryKind : std::uint8_t { file, folder, link, other };

// A last-write time: seconds since 1970-01-01 UTC and the nanoseconds past.
struct FileTime {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
  friend auto operator<=>(const FileTime&, const FileTime&) = default;
};

// A name's metadata as lstat gives it.
struct FileInfo {
  EntryKind kind = EntryKind::other;
  std::uint32_t mode = 0;  // permission bits, & 07777
  std::uint64_t size = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  FileTime modified;
  friend bool operator==(const FileInfo&, const FileInfo&) = default;
};

// One entry of a folder ("." and ".." are never listed); no metadata when
// it couldn't be read.
struct FolderEntry {
  std::string name;
  std::optional<FileInfo> info;
};

// A file opened by `create_new_file`; it must be given to `close_file`.
struct OpenFile {
  int fd = -1;
};

class FileOps {
 public:
  virtual ~FileOps() = default;

  // A new file opened for writing; fails (EEXIST) when the name is taken,
  // a symbolic link included. With a mode, the file gets those permission
  // bits before anything is written to it (best effort).
  virtual SysResult<OpenFile> create_new_file(const std::filesystem::path& path,
                                              std::optional<std::uint32_t> mode) = 0;
  // Every byte, over short writes and interruptions, or the failure.
  virtual SysResult<void> write_all_bytes(OpenFile file, std::string_view bytes) = 0;
  // The file's data on the disk (fsync).
  virtual SysResult<void> flush_file(OpenFile file) = 0;
  // Closes the file; a failure means that written data may not have reached
  // the disk.
  virtual SysResult<void> close_file(OpenFile file) = 0;
  // Moves `from` onto the name `to`, replacing what is there (a symbolic
  // link is replaced itself). A plain file at `to` without any write bit
  // counts as marked read-only: the move is refused with EACCES, as it is
  // on the disks whose files carry such a mark.
  virtual SysResult<void> rename_over(const std::filesystem::path& from,
                                      const std::filesystem::path& to) = 0;
  // Moves `from` to the name `to` only while no file has that name: EEXIST
  // when one has, even one made a moment before. On a disk whose moves
  // can't refuse (no RENAME_NOREPLACE), a link under the new name and then
  // the old name removed; on one without links either, a look and then a
  // move, which another process can still get between.
  virtual SysResult<void> rename_new(const std::filesystem::path& from,
                                     const std::filesystem::path& to) = 0;
  virtual void sleep_ms(std::uint32_t ms) = 0;
  virtual SysResult<void> remove_file(const std::filesystem::path& path) = 0;
  // True when the name's metadata can be read (a dangling link exists).
  virtual bool file_exists(const std::filesystem::path& path) = 0;
  // A second name for the file; EEXIST when `link` is taken.
  virtual SysResult<void> hard_link(const std::filesystem::path& existing,
                                    const std::filesystem::path& link) = 0;
  // The whole content of a regular file (through a symbolic link), opened
  // without waiting. A folder fails with EISDIR, any other name that is not
  // a regular file (a FIFO, a device) with EINVAL, and a file holding more
  // than `limit` bytes with EFBIG, so that nothing hangs or fills memory.
  virtual SysResult<std::string> read_all(const std::filesystem::path& path,
                                          std::uint64_t limit) = 0;
  // The folder's entries in the order the system lists them.
  virtual SysResult<std::vector<FolderEntry>> list_folder(const std::filesystem::path& folder) = 0;
  virtual SysResult<FileInfo> file_info(const std::filesystem::path& path) = 0;
  // The folder's own entries (names made, moved or removed) on the disk.
  virtual SysResult<void> fsync_folder(const std::filesystem::path& folder) = 0;
};

// The real file system; lives as long as the process.
FileOps& real_file_ops();

}  // namespace plyfold::app::os
