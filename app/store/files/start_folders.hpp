#pragma once
// The four places the program keeps its files, found once at start before
// any window exists: the application-data folder (app/os/app_folders.hpp),
// this computer's folder (the shop's files when not shared, graphics.txt,
// the default jobs folder), the jobs folder and the optional shared folder.
//
// PLYFOLD_JOBS / LATHWORK_JOBS name the jobs folder, and this computer's
// folder is then its parent; folders.json is not read at all. Otherwise
// folders.json chooses, and what it leaves open takes the defaults: this
// computer's folder is "Plyfold Pro" in the home folder when that is an
// earlier data folder, else Documents/Plyfold Pro there; the jobs folder is
// "jobs" in it. Nothing here makes a folder. On main's thread at start.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/os/env.hpp"

namespace plyfold::app::store {
inline namespace files {

enum class JobsFolderSource : std::uint8_t {
  Environment = 0,
  FoldersFile = 1,
  OwnFolder = 2,
  Documents = 3,
};

struct StartFolders {
  std::filesystem::path jobs_folder;
  std::filesystem::path own_folder;  // may be empty
  std::optional<std::filesystem::path> shared_folder;
  JobsFolderSource jobs_source = JobsFolderSource::Documents;
  std::optional<std::string> folders_file_problem;
  friend bool operator==(const StartFolders&, const StartFolders&) = default;
};

// The folder holds a folder "jobs", or a file "settings.json",
// "products.json", "view.json" or "graphics.txt". What can't be examined
// counts as not there.
bool is_earlier_data_folder(const std::filesystem::path& folder);

StartFolders resolve_start_folders(const os::Env& env);

}  // namespace files
}  // namespace plyfold::app::store
