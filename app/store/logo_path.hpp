#pragma once
// Where the shop's logo lies in a shop folder, and taking it off. Threads:
// any thread.
#include <filesystem>
#include <optional>
#include <string>

namespace plyfold::app::store {

// The folder joined with "logo.png".
std::filesystem::path logo_path(const std::filesystem::path& folder);

// Deletes the logo file: nothing when it is gone now (it may not have been
// there), else "<path>: <the system's words>".
std::optional<std::string> remove_logo(const std::filesystem::path& folder);

}  // namespace plyfold::app::store
