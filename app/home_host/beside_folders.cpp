#include "app/home_host/beside_folders.hpp"

#include "app/home_host/app.hpp"
#include "app/os/canonical_path.hpp"

namespace plyfold::app {
inline namespace home_host {

std::vector<BesideFolder> beside_folders(const App& app) {
  std::vector<BesideFolder> folders;
  for (const std::filesystem::path& left : app.jobs_left_in) {
    if (os::same_components(left, app.jobs_folder)) continue;
    folders.push_back({left, BesideKind::left_behind, std::nullopt});
  }
  if (app.unfinished_move_to && !os::same_components(*app.unfinished_move_to, app.jobs_folder)) {
    folders.push_back({*app.unfinished_move_to, BesideKind::moving_to, app.unfinished_move_id});
  }
  return folders;
}

BesideRead read_beside_folder(os::FileOps& ops, const BesideFolder& folder,
                              const job::Settings& shop, store::JobScanCache& cache,
                              const store::ThreadStarter& start) {
  BesideRead read;
  read.of = folder;
  if (folder.id && os::folder_id(folder.folder) != *folder.id) return read;
  std::optional<std::vector<store::JobListEntry>> rows = store::scan_listed_jobs_with(
      ops, folder.folder, shop, cache, store::scan_job_file, start, store::available_processors());
  if (!rows) return read;
  read.listed = true;
  read.rows = std::move(*rows);
  return read;
}

}  // namespace home_host
}  // namespace plyfold::app
