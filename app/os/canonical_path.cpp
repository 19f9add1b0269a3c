/*
 * Resolves a path through the file system, falling back from a tail that can't be resolved to its
 * parents, and compares paths purely lexically once trailing separators are gone.
 */
#include "app/os/canonical_path.hpp"

#include <system_error>

namespace plyfold::app::os {

namespace {

// The path without the empty last component that a trailing "/" leaves.
std::filesystem::path without_trailing_separator(const std::filesystem::path& path) {
  std::filesystem::path out = path;
  while (out.has_relative_path() && !out.has_filename()) out = out.parent_path();
  return out;
}

}  // namespace

std::filesystem::path canonical_path(const std::filesystem::path& path) {
  const std::filesystem::path trimmed = without_trailing_separator(path);
  std::error_code ec;
  std::filesystem::path full = std::filesystem::canonical(trimmed, ec);
  if (!ec) return full;
  const std::filesystem::path parent = trimmed.parent_path();
  // With only /a existing, /a/new/x recurses up to /a, then "new" and "x" are joined back on. A
  // single relative name has an empty parent, which ends the recursion.
  if (!parent.empty() && parent != trimmed && trimmed.has_filename()) {
    return canonical_path(parent) / trimmed.filename();
  }
  return path;
}

bool same_components(const std::filesystem::path& a, const std::filesystem::path& b) {
  return without_trailing_separator(a) == without_trailing_separator(b);
}

bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path inner = without_trailing_separator(path);
  const std::filesystem::path outer = without_trailing_separator(folder);
  auto i = inner.begin();
  // /j/x against /j matches both outer components and passes; /j against /j/x runs out of inner
  // first, which is tested before *i is read.
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

}  // namespace plyfold::app::os
