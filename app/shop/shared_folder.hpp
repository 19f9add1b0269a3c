#pragma once
// Reaching the shared folder, which may lie on another computer or a
// network drive that stops answering at any moment. Whether it is there is
// answered within the reachability deadline (one second) whatever the
// network does, and one of its files is read with short retries into one of
// four outcomes: the bytes, no such file, or a failure with its reason (the
// folder can't be reached, the file kept failing to read, or the system
// refused it to us). A read never hangs: it runs on a worker with its own
// deadline, opens without waiting, refuses anything that isn't a regular
// file and takes at most the shop files' size limit.
//
// Also here: the note shown while the shared settings are held open
// elsewhere, and the test that knows the shop's own files by name.
//
// Threads: called on the interface thread; the reachability test and each
// read run on workers of the bounded check (app/os/bounded_check.hpp), which
// hold the ShopIo by reference: it must live as long as the process (the
// real one does).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "app/os/network_drive.hpp"
#include "app/store/files/write_words.hpp"

namespace plyfold::app::shop {

// Which folder a path names at a moment: the device and inode of what it
// leads to (links followed). A share unmounted under its mount point, or a
// folder put in another's place, gives another mark.
struct FolderMark {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FolderMark&, const FolderMark&) = default;
};

// What the shared folder's access asks of the system; tests replace it to
// fail reads, block a folder test or record the pauses.
class ShopIo {
 public:
  virtual ~ShopIo() = default;
  // The whole regular file, at most `limit` bytes (see FileOps::read_all).
  virtual os::SysResult<std::string> read_all(const std::filesystem::path& path,
                                              std::uint64_t limit) = 0;
  // Whether the path is a folder, links followed; any failure is no.
  virtual bool is_dir(const std::filesystem::path& path) = 0;
  virtual void sleep_ms(std::uint32_t ms) = 0;
  // What the folder lies on (stat and statfs); nothing when the system
  // can't say, which never judges the folder. May block on a dead mount.
  virtual std::optional<os::FolderDevice> folder_device(const std::filesystem::path&) {
    return std::nullopt;
  }
  // The folder's mark (stat); nothing when it isn't there or can't be
  // asked. May block on a dead mount.
  virtual std::optional<FolderMark> folder_mark(const std::filesystem::path& path);
  // The texts of the live mounts (/proc/self/mounts) and of /etc/fstab;
  // empty ones tell nothing.
  virtual std::string mount_table() { return {}; }
  virtual std::string fstab_table() { return {}; }
  // How long a reachability test may keep the caller waiting.
  virtual std::chrono::milliseconds deadline() { return std::chrono::milliseconds(1000); }
  // How long one read may keep the caller waiting.
  virtual std::chrono::milliseconds read_deadline() { return std::chrono::milliseconds(5000); }
  // How long a folder whose test timed out answers "not there" at once.
  virtual std::chrono::milliseconds remember_unreachable() {
    return std::chrono::milliseconds(5000);
  }
};

// The real file system; lives as long as the process.
ShopIo& real_shop_io();

struct SharedRead {
  enum class Kind : std::uint8_t { Read, Missing, Failed };
  Kind kind = Kind::Missing;
  std::string bytes;                                                         // when Read
  store::SharedReadFailure failure = store::SharedReadFailure::unreachable;  // when Failed

  static SharedRead read(std::string bytes) { return {Kind::Read, std::move(bytes), {}}; }
  static SharedRead missing() { return {Kind::Missing, {}, {}}; }
  static SharedRead failed(store::SharedReadFailure why) { return {Kind::Failed, {}, why}; }
  friend bool operator==(const SharedRead&, const SharedRead&) = default;
};

// The folder's mark as the io gives it, asked on a worker (a dead mount can
// block stat for minutes): nothing when it isn't there or didn't answer
// within the io's deadline.
std::optional<FolderMark> folder_mark_within(ShopIo& io, const std::filesystem::path& folder);

// The retry pauses of a read, in milliseconds.
inline constexpr std::uint32_t shared_read_pauses[3] = {50, 150, 250};

// True when the path names an existing folder, that folder isn't the bare
// stand-in of an fstab mount that isn't mounted, and the answer came within
// the io's deadline.
bool folder_reachable(const std::filesystem::path& path);
bool folder_reachable(ShopIo& io, const std::filesystem::path& path);

// One file of the shared folder: the folder tested before every read, at
// most four reads with the pauses between them.
SharedRead read_shared_file(const std::filesystem::path& folder, std::string_view name);
SharedRead read_shared_file(ShopIo& io, const std::filesystem::path& folder, std::string_view name);

// The note while the shared settings are open elsewhere, for when the last
// copy is in use or not.
std::string shared_settings_busy_note(bool last_copy_in_use);

// The shop's file names, in their order.
inline constexpr std::string_view shop_file_names[3] = {"products.json", "settings.json",
                                                        "logo.png"};

// Whether a path of one component is a shop file, its spare ".bak", its
// save lock ".lock", or a temporary file of the safe writer for one; a
// longer path never is.
bool is_shop_file_name(const std::filesystem::path& relative);

}  // namespace plyfold::app::shop
