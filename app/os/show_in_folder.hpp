#pragma once
// Showing a file in the desktop's file manager, with the file picked: the
// FileManager1 ShowItems call on the user's bus through `gdbus`, given the
// file's URI; when that call fails, `xdg-open` of the file's folder. A
// folder is opened alike, by ShowFolders, else `xdg-open` of it. No
// shell: each program starts from its absolute path with its arguments as
// they are, and the URI is percent-encoded, so no byte of the path can
// change what the call does.
//
// Not waited for: a detached waiter watches gdbus and starts the fallback.
// Safe on any thread.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/shell_open.hpp"

namespace plyfold::app::os {

// "file://" and the absolute path with every byte outside A–Z a–z 0–9 "-"
// "." "_" "~" and "/" as %XX.
std::string file_uri(const std::filesystem::path& absolute);

// None when a launcher started; else the system's words for why none did.
std::optional<std::string> show_file_in_folder(const std::filesystem::path& path);

// The same over a PATH value and a spawner; `fallback` runs on the waiter
// once gdbus has ended unsuccessfully (it is given the folder to open).
std::optional<std::string> show_file_in_folder_with(
    const std::filesystem::path& path, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back);

// The folder opened in the file manager (made absolute first); none when a
// launcher started, else the system's words for why none did.
std::optional<std::string> show_folder_in_file_manager(const std::filesystem::path& folder);
std::optional<std::string> show_folder_in_file_manager_with(
    const std::filesystem::path& folder, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back);

}  // namespace plyfold::app::os
