#pragma once
// The full form of a path for comparing two paths: every link resolved,
// made absolute. A path that doesn't exist yet gets the full form of its
// nearest existing parent with the missing names joined on, so a folder
// about to be made compares equal to itself made; a path of which nothing
// resolves is given back as it is.
//
// It asks the file system, which on a network drive that stopped answering
// can block for a long time: the interface thread calls it only through
// the bounded check (bounded_check.hpp). Safe on any thread.
#include <filesystem>

namespace plyfold::app::os {

std::filesystem::path canonical_path(const std::filesystem::path& path);

// Whether two paths have the same components (a doubled or trailing "/"
// counts for nothing). Lexical: compare canonical paths to compare folders.
bool same_components(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether `path` is `folder` or lies below it, component by component:
// "/j2" does not lie within "/j", "/j/x" does. Lexical, like
// `same_components`.
bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace plyfold::app::os
