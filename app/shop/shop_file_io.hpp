#pragma once
// What the shop's own files (settings.json, products.json) share on the
// disk: reading one whole without ever hanging or filling memory, making
// the folder it goes in, the sentence that refuses a write over a file
// that is there but can't be read, and how a save of this computer's files
// keeps two windows of the program apart. Every write itself goes through
// the safe writer. Plain functions; any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"

namespace plyfold::app::shop {

// Larger shop files are taken as damaged, not read.
inline constexpr std::uint64_t shop_file_read_limit = 32ull << 20;

enum class ShopFileState : std::uint8_t {
  missing,     // no file of that name (nor a folder it could be in): the defaults
  unreadable,  // there, but not a regular file, too big, or refused to us
  read,
};

struct ShopFileBytes {
  ShopFileState state = ShopFileState::missing;
  std::string bytes;  // when read
};

// Opened without waiting, so a FIFO or a device is unreadable at once.
ShopFileBytes read_shop_file_bytes(os::FileOps& ops, const std::filesystem::path& path);

// The path as text for a sentence (base::sentence_path): whole, each byte
// sequence that isn't UTF-8 as U+FFFD, control characters spelled out.
std::string shop_path_text(const std::filesystem::path& path);

// "<path> couldn't be read, so it wasn't changed: fix it or take it away."
std::string shop_file_refused_text(const std::filesystem::path& path);

// How a save of this computer's shop files goes: like the shared folder's
// saves, it re-reads the file, puts on only this window's one change and
// writes over exactly the bytes it read, holding the file's save lock
// across the last check and the move, so that two windows of the program
// keep each other's changes. `lock`: none, not taken (tests); its holder,
// when empty, is this desk's `desk` on this computer ("-" without one).
struct LocalSave {
  os::FileOps* ops = &os::real_file_ops();
  std::optional<store::SaveLock> lock = store::SaveLock{};
  std::optional<std::string> desk;
};
// Another window wrote in between: the save starts over, at most this
// many tries in all, after a short random pause.
inline constexpr int local_save_tries = 5;

// The lock the save takes: `how.lock` named after the desk.
std::optional<store::SaveLock> local_save_lock(const LocalSave& how);
// A pause of 10 to 60 ms, so that two windows that met don't meet again.
std::uint32_t local_save_pause();
// Whether a failed checked write is another window's write in between,
// which starts the save over.
bool another_window_wrote(store::WriteOutcome outcome);

// Makes the folder the file goes in, with the folders above it, when the
// path names one; the system's words for what went wrong, or nothing.
std::optional<std::string> make_shop_folder(const std::filesystem::path& file);

}  // namespace plyfold::app::shop
