#pragma once
// Where the program's own files go on this computer, from the environment
// snapshot. The Windows desk's variables are read first, so a machine set
// up like a Windows desk behaves like one:
//
// - the application-data base: LOCALAPPDATA, else USERPROFILE, else
//   XDG_DATA_HOME when it is absolute, else $HOME/.local/share, else an
//   empty path; joined with "Plyfold Pro". It holds start.log,
//   folders.json, the window placements and desk.txt.
// - the home folder: USERPROFILE, else HOME, else none.
//
// Unset and empty variables are alike. With nothing set every path here is
// relative. Pure functions of the snapshot; safe on any thread.
#include <filesystem>
#include <optional>

#include "app/os/env.hpp"

namespace plyfold::app::os {

std::filesystem::path start_log_path(const Env& env);
// The folder that holds start.log, or an empty path when it has none.
std::filesystem::path app_data_folder(const Env& env);
std::filesystem::path folders_file_path(const std::filesystem::path& app_data);
// graphics.txt in this computer's folder; "graphics.txt" alone when that
// folder is empty.
std::filesystem::path graphics_txt_path(const std::filesystem::path& own_folder);
std::optional<std::filesystem::path> home_folder(const Env& env);

}  // namespace plyfold::app::os
