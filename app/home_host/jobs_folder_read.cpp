#include "app/home_host/jobs_folder_read.hpp"

#include <system_error>
#include <utility>

namespace plyfold::app {
inline namespace home_host {

std::vector<store::JobWithUnsavedWork> unsaved_work_in(const std::filesystem::path& folder,
                                                       const std::optional<std::string>& desk,
                                                       os::FileOps& ops) {
  if (!desk) return {};
  return store::find_recovery_files(folder, *desk, std::chrono::steady_clock::now(), ops);
}

JobsFolderRead read_jobs_folder(const std::filesystem::path& folder,
                                const std::optional<std::string>& desk, os::FileOps& ops) {
  JobsFolderRead read;
  read.folder = folder;
  // One listing, with the look it takes at each entry, serves the Jobs
  // screen's look, the scan's plan and the unsaved work: a folder of
  // thousands of jobs is gone through once.
  auto entries = ops.list_folder(folder);
  if (!entries) {
    // A folder there but not readable can be reached all the same.
    std::error_code ec;
    read.reachable = std::filesystem::is_directory(folder, ec);
    return read;
  }
  read.reachable = true;
  read.listing = store::jobs_folder_files_among(*entries, folder);
  if (desk) {
    read.unsaved = store::find_recovery_files_among(*entries, folder, *desk,
                                                    std::chrono::steady_clock::now(), ops);
  }
  read.entries = std::move(*entries);
  return read;
}

}  // namespace home_host
}  // namespace plyfold::app
