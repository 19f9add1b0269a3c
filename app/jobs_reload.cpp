#include "app/jobs_reload.hpp"

#include <system_error>

#include "app/os/utc_offset.hpp"

namespace plyfold::app {

void reload_jobs_list(App& app) {
  std::error_code ec;
  const bool reachable = std::filesystem::is_directory(app.jobs_folder, ec);
  app.jobs_folder_unreachable = !reachable;
  if (reachable) {
    app.jobs_folder_problem.reset();
  } else if (!app.jobs_folder_problem) {
    app.jobs_folder_problem =
        "The jobs folder can't be reached (" + app.jobs_folder.string() + ").";
  }

  app.folder_listing = store::list_jobs_folder_files(app.jobs_folder);
  app.jobs_list = reachable ? store::scan_jobs(app.jobs_folder, app.shop_settings, app.scan_cache)
                            : std::vector<store::JobListEntry>{};

  if (app.desk_id && !app.fixed_clock) app.utc_offset_minutes = os::local_utc_offset_minutes();

  // The notes of unsaved work are found through this desk's recovery files,
  // and only with its identity known.
  app.unsaved_work_notes.clear();

  // The network-drive note of the folder's Recycle Bin is worked out once
  // per folder by the Recycle Bin check, which leaves recycle_bin_check.

  move_job_selection(app, 0);
}

}  // namespace plyfold::app
