#pragma once
// The folder a path names a file in: its parent, or "." for a bare name,
// so a file named without a folder is looked for where the program runs.
// Pure; any thread.
#include <filesystem>

namespace plyfold::app::store {
inline namespace files {

inline std::filesystem::path folder_of(const std::filesystem::path& p) {
  std::filesystem::path parent = p.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace files
}  // namespace plyfold::app::store
