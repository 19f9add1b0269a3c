/*
 * Turns what the App holds about moves into a list of folders, then reads one such folder into a
 * result to show. The halves share no state: each left-behind entry carries copies of the paths
 * and the wait it is checked with, so the reading needs no App. A reading ends at the first check
 * that fails, with `listed` still false.
 */
#include "app/home_host/beside_folders.hpp"

#include <string>

#include "app/home_host/app.hpp"
#include "app/os/bounded_check.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/folder_checks.hpp"

namespace plyfold::app {
inline namespace home_host {

std::vector<BesideFolder> beside_folders(const App& app) {
  std::vector<BesideFolder> folders;
  for (const std::filesystem::path& left : app.jobs_left_in) {
    // Without this skip, the jobs folder's own jobs would be listed a second time as left behind.
    if (os::same_components(left, app.jobs_folder)) continue;
    folders.push_back(
        {left, BesideKind::left_behind, std::nullopt,
         FolderGuards{app.jobs_folder, app.app_data_folder, app.own_folder, app.folder_wait}});
  }
  if (app.unfinished_move_to && !os::same_components(*app.unfinished_move_to, app.jobs_folder)) {
    folders.push_back(
        {*app.unfinished_move_to, BesideKind::moving_to, app.unfinished_move_id, std::nullopt});
  }
  return folders;
}

namespace {

std::string guards_refusal_words() {
  return "it is the jobs folder, lies inside or around it, or is " + std::string(os::kProductName) +
         "'s own";
}

}  // namespace

std::optional<std::string> guards_refuse(const FolderGuards& guards,
                                         const std::filesystem::path& folder) {
  // A value from the check means refusal. Its content is dropped for one fixed wording, so the
  // bounded question below has only a yes or no to bring back.
  if (shop::check_jobs_folder_place({guards.jobs_folder, guards.app_data_folder, guards.own_folder},
                                    folder)) {
    return guards_refusal_words();
  }
  return std::nullopt;
}

BesideRead read_beside_folder(os::FileOps& ops, const BesideFolder& folder,
                              const job::Settings& shop, store::JobScanCache& cache,
                              const store::ThreadStarter& start) {
  BesideRead read;
  read.of = folder;
  if (folder.id && os::folder_id(folder.folder) != *folder.id) return read;
  if (folder.guards) {
    // Each question bounded: a folder that doesn't answer is away for now.
    const os::BoundedTimes times{folder.guards->wait, std::chrono::milliseconds(5000)};
    if (!os::folder_exists_within(folder.folder, std::nullopt, times)) return read;
    // The lambda owns copies of the guards and the path, since its thread may still be running
    // after the wait has ended and `folder` is gone.
    const bool refused = os::bounded_check(
        "guards of " + folder.folder.native(),
        [guards = *folder.guards, path = folder.folder] {
          return guards_refuse(guards, path).has_value();
        },
        times);
    if (refused) {
      read.refused = guards_refusal_words();
      return read;
    }
  }
  std::optional<std::vector<store::JobListEntry>> rows = store::scan_listed_jobs_with(
      ops, folder.folder, shop, cache, store::scan_job_file, start, store::available_processors());
  // No value means the folder couldn't be listed; an empty list is a folder without jobs, and
  // still counts as listed.
  if (!rows) return read;
  read.listed = true;
  read.rows = std::move(*rows);
  return read;
}

}  // namespace home_host
}  // namespace plyfold::app
