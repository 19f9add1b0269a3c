#include "app/home_host/jobs_folder_read.hpp"

#include <system_error>
#include <utility>

namespace plyfold::app {
inline namespace home_host {

std::vector<store::JobWithUnsavedWork> unsaved_work_in(const std::filesystem::path& folder,
                                                       const std::optional<std::string>& desk) {
  if (!desk) return {};
  return store::find_recovery_files(folder, *desk);
}

JobsFolderRead read_jobs_folder(const std::filesystem::path& folder,
                                const std::optional<std::string>& desk) {
  JobsFolderRead read;
  read.folder = folder;
  std::error_code ec;
  read.reachable = std::filesystem::is_directory(folder, ec);
  read.listing = store::list_jobs_folder_files(folder);
  if (read.reachable) {
    if (auto entries = os::real_file_ops().list_folder(folder)) read.entries = std::move(*entries);
  }
  read.unsaved = unsaved_work_in(folder, desk);
  return read;
}

}  // namespace home_host
}  // namespace plyfold::app
