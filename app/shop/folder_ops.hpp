#pragma once
// The file operations a move of the jobs folder works through, over the
// program's `os::FileOps` (listing, metadata and the final moves go
// straight to that). The program uses one over the real file system; tests
// derive from it to make a move act as it would across drives, or fail at
// one step.
//
// Nothing here ever writes over a name that is taken: `rename_over` is a
// move that refuses (EEXIST) when something has the name, and `copy_file`
// makes a new file only. A copy keeps the source's permission bits and its
// last-write time, so a jobs list sorted by date is the same after a move.
//
// Threads: the real operations may be called from any thread; one
// `FolderOps` holds no state of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"

namespace plyfold::app::shop {

class FolderOps {
 public:
  explicit FolderOps(os::FileOps& files = os::real_file_ops()) : files_(files) {}
  virtual ~FolderOps() = default;
  FolderOps(const FolderOps&) = delete;
  FolderOps& operator=(const FolderOps&) = delete;

  // Moves a file or a folder to the name `to` while that name is free; EEXIST
  // when it is taken, EXDEV when the two lie on different disks.
  virtual os::SysResult<void> rename_over(const std::filesystem::path& from,
                                          const std::filesystem::path& to);
  // Copies `from` to a new file `to` and gives the bytes copied. A symbolic
  // link is copied as a link to the same place, never followed; a name that
  // is neither a file nor a link (a FIFO, a socket) is refused with EINVAL,
  // and a taken `to` with EEXIST.
  virtual os::SysResult<std::uint64_t> copy_file(const std::filesystem::path& from,
                                                 const std::filesystem::path& to);
  virtual os::SysResult<void> remove_file(const std::filesystem::path& path);
  // Removes an empty folder.
  virtual os::SysResult<void> remove_folder(const std::filesystem::path& path);
  // The file's data on the disk. A file without any write bit is flushed all
  // the same: it is opened for reading.
  virtual os::SysResult<void> flush_to_disk(const std::filesystem::path& path);
  // Makes the folder and those above it; a folder already there is no
  // failure, a file in its place is (EEXIST).
  virtual os::SysResult<void> make_folders(const std::filesystem::path& path);
  // What the system knows the folder as (links followed); none when it
  // can't be looked at. A move compares its two folders by it.
  virtual std::optional<os::FolderId> folder_id(const std::filesystem::path& path);
  // Whether the two lie on one disk (renames work between them); a look
  // that fails counts as one disk.
  virtual bool one_disk(const std::filesystem::path& a, const std::filesystem::path& b);
  // The bytes the disk of `path` has free for this user; none when it
  // can't be asked.
  virtual std::optional<std::uint64_t> free_bytes(const std::filesystem::path& path);
  // The size of the blocks that disk gives files room in; none when it
  // can't be asked.
  virtual std::optional<std::uint64_t> block_size(const std::filesystem::path& path);

  os::FileOps& files() const { return files_; }

 private:
  os::FileOps& files_;
};

// One name a move makes in a folder of the new disk: the name's length in
// bytes and the file's size (0 for a folder or a link).
struct EntryRoom {
  std::size_t name_bytes = 0;
  std::uint64_t size = 0;
};

// The room one folder's entries take on a disk of `block` bytes a block:
// each file's size in whole blocks, and the folder's own blocks, one at
// least, that hold the entries (8 bytes and the name each, rounded up to 4,
// as the usual file systems keep them). A disk fills by blocks, so many
// small files take far more than their sizes. A block size of 0 (not
// known) counts the bytes as they are.
std::uint64_t folder_room(std::span<const EntryRoom> entries, std::uint64_t block);

}  // namespace plyfold::app::shop
