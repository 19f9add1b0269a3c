#pragma once
// This desk's identity: a short text made once per user account on a
// computer and kept in desk.txt in the application-data folder. It goes
// into the name of every file of unsaved work, so that a desk lists, offers
// and removes only its own.
//
// A valid identity, as read: after any byte-order marks and then white
// space at both ends are taken off, 6 to 32 characters, each a-z or 0-9. A
// made identity is 10 lower-case hexadecimal digits. Content that isn't
// valid is replaced by a made identity, its old bytes kept beside it as
// desk.txt.bak (the unsaved work named after it is not lost, only no longer
// this desk's), and the caller is told, so that the start log can say so.
//
// Called once on the interface thread while the application is built.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "base/hash.hpp"
#include "base/int128.hpp"

namespace plyfold::app::store {
inline namespace files {

struct DeskIdentity {
  std::string id;
  bool replaced_invalid = false;  // desk.txt held something else, now kept as desk.txt.bak
  friend bool operator==(const DeskIdentity&, const DeskIdentity&) = default;
};

// desk.txt in the application-data folder of the environment.
std::filesystem::path desk_txt_path(const os::Env& env);

// The identity the text holds when it is a valid one, trimmed.
std::optional<std::string> valid_desk_id(std::string_view text);

// The 10 digits of an identity made from a key, the time in nanoseconds
// since 1970 and the process id.
std::string made_desk_id(base::SipKey key, base::u128 nanoseconds, std::uint32_t pid);

// Reads the identity, or makes and writes one. A file that can't be read
// (other than missing) gives (Create, InUse) when it is busy, (Create,
// NoWriteAccess) when access is refused, (Create, NotWritten) otherwise;
// a failed write gives its outcome.
std::expected<DeskIdentity, WriteOutcome> read_or_make_desk_id(os::FileOps& ops,
                                                               const std::filesystem::path& path);
std::expected<DeskIdentity, WriteOutcome> read_or_make_desk_id(const std::filesystem::path& path);

// read_or_make_desk_id on desk.txt of this process's environment.
std::expected<DeskIdentity, WriteOutcome> desk_id();

}  // namespace files
}  // namespace plyfold::app::store
