#pragma once
// Paths as the program keeps them: the system's bytes, never converted, so
// a name that is not UTF-8 still works. Joining a name onto an empty path
// gives a relative path. Pure; safe on any thread.
#include <filesystem>

namespace plyfold::app::os {

// The folder that holds a path, or an empty path when it has none: "/" and
// a single relative name have none ("/" is its own parent to
// std::filesystem). Trailing slashes are not a component: the parent of
// "/d/jobs/" is "/d", and that of "/jobs" is "/".
std::filesystem::path parent_or_empty(const std::filesystem::path& path);

}  // namespace plyfold::app::os
