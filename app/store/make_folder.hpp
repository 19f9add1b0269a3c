#pragma once
// Making a folder with every missing folder above it.
//
// Plain function; any thread.
#include <filesystem>
#include <optional>
#include <string>

namespace plyfold::app::store {

// Nothing when the folder is there or was made; else the path, ": " and
// the system's words for what went wrong.
std::optional<std::string> make_folder(const std::filesystem::path& path);

}  // namespace plyfold::app::store
