#pragma once
// Telling one folder from another by what the system knows it as (its
// device and inode, links followed), not by its path: one folder reached
// through a second mount, or a share mounted at two paths, has two full
// forms that share no components, yet it is one folder.
//
// It asks the file system, which on a network drive that stopped answering
// can block for a long time; callers on the interface thread ask only of
// folders found reachable. Safe on any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace plyfold::app::os {

struct FolderId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FolderId&, const FolderId&) = default;
};

// The identity of what the path names, links followed; none when it can't
// be looked at (not there, no access).
std::optional<FolderId> folder_id(const std::filesystem::path& path);

// How a tests' stand-in (or the real look) answers for a path.
using IdentifyFolder = std::function<std::optional<FolderId>(const std::filesystem::path&)>;

enum class FolderPlace : std::uint8_t {
  apart,   // neither lies in the other
  same,    // one folder
  inside,  // `chosen` lies inside `folder`
  holds,   // `folder` lies inside `chosen`
};

// Where `chosen` lies against `folder` by identity: `chosen` (or, when it
// isn't there yet, its nearest existing folder above) and each folder above
// it against `folder`; then `folder` and each folder above it against
// `chosen`. The folders above are taken from the full form of each path.
FolderPlace folder_place_by_identity(const std::filesystem::path& folder,
                                     const std::filesystem::path& chosen,
                                     const IdentifyFolder& identify = folder_id);

}  // namespace plyfold::app::os
