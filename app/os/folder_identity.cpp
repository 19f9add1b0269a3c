/*
 * Compares two folders by the identities found along their paths, so that two spellings of one
 * folder match. chain_of gathers a path's own identity and those above it;
 * folder_place_by_identity then looks for each path's own identity in the other's chain. The
 * lookup is passed in, with folder_id as the default.
 */
#include "app/os/folder_identity.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "app/os/canonical_path.hpp"

namespace plyfold::app::os {

namespace {

// The path's own identity (when it is there) and those of the folders
// above it, nearest first.
struct Chain {
  std::optional<FolderId> own;
  std::vector<FolderId> above;
};

Chain chain_of(const std::filesystem::path& path, const IdentifyFolder& identify) {
  Chain chain;
  const std::filesystem::path full = canonical_path(path);
  chain.own = identify(full);
  std::filesystem::path p = full;
  while (p.has_relative_path()) {
    p = p.parent_path();
    // For /a/new/x with only /a there, the walk skips /a/new, which has no identity, and keeps
    // those of /a and the root.
    if (const std::optional<FolderId> id = identify(p)) chain.above.push_back(*id);
  }
  return chain;
}

bool holds_id(const std::vector<FolderId>& ids, const FolderId& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::optional<FolderId> folder_id(const std::filesystem::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

FolderPlace folder_place_by_identity(const std::filesystem::path& folder,
                                     const std::filesystem::path& chosen,
                                     const IdentifyFolder& identify) {
  const Chain of_folder = chain_of(folder, identify);
  if (!of_folder.own) return FolderPlace::apart;
  const Chain of_chosen = chain_of(chosen, identify);
  if (of_chosen.own && *of_chosen.own == *of_folder.own) return FolderPlace::same;
  if (holds_id(of_chosen.above, *of_folder.own)) return FolderPlace::inside;
  // A chosen path that isn't there yet has no identity, so it can hold nothing.
  if (of_chosen.own && holds_id(of_folder.above, *of_chosen.own)) return FolderPlace::holds;
  return FolderPlace::apart;
}

}  // namespace plyfold::app::os
