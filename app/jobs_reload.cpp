/*
 * Rebuilds what the App knows of its jobs folder, in an order that matters. The list is replaced
 * before the jobs of an unfinished move are added, the clock offset is read before the
 * unsaved-work notes that print times, and the selection is settled last, against the finished
 * list.
 */
#include "app/jobs_reload.hpp"

#include <cstdint>
#include <system_error>
#include <utility>

#include "app/jobs_move_run.hpp"
#include "app/os/start_log.hpp"
#include "app/os/utc_offset.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/work/recovery_files.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {

void refresh_unsaved_work_notes(App& app) {
  // Emptied first, so repeated calls don't pile up notes and a missing desk id leaves none.
  app.unsaved_work_notes.clear();
  if (app.desk_id) {
    std::int64_t now = static_cast<std::int64_t>(os::unix_seconds_now());
    std::optional<std::int64_t> offset = app.utc_offset_minutes;
    // A fixed clock replaces both the time and the offset, so the notes don't mix it with the
    // machine's clock.
    if (app.fixed_clock) {
      now = static_cast<std::int64_t>(app.fixed_clock->seconds);
      offset = app.fixed_clock->offset_minutes;
    }
    std::optional<std::int32_t> minutes;
    // The bounds make the cast to 32 bits lossless; an offset outside them is treated as unknown.
    if (offset && *offset >= -100000 && *offset <= 100000) {
      minutes = static_cast<std::int32_t>(*offset);
    }
    for (const store::JobWithUnsavedWork& job :
         store::find_recovery_files(app.jobs_folder, *app.desk_id)) {
      std::optional<std::int64_t> latest;
      if (job.latest) latest = job.latest->seconds;
      app.unsaved_work_notes.push_back(
          {job.job_path, "Unsaved work from " + store::when_text(latest, now, minutes) +
                             " is waiting. Open the job to restore or discard it."});
    }
  }
}

void reload_jobs_list(App& app) {
  std::error_code ec;
  // The error_code overload doesn't throw; an error gives false and counts as unreachable.
  const bool reachable = std::filesystem::is_directory(app.jobs_folder, ec);
  app.jobs_folder_unreachable = !reachable;
  if (reachable) {
    app.jobs_folder_problem.reset();
  } else if (!app.jobs_folder_problem) {
    app.jobs_folder_problem =
        "The jobs folder can't be reached (" + base::sentence_path(app.jobs_folder.native()) + ").";
  }

  app.folder_listing = store::list_jobs_folder_files(app.jobs_folder);
  app.jobs_list = reachable ? store::scan_jobs(app.jobs_folder, app.shop_settings, app.scan_cache)
                            : std::vector<store::JobListEntry>{};
  add_jobs_of_unfinished_move(app);

  if (app.desk_id && !app.fixed_clock) app.utc_offset_minutes = os::local_utc_offset_minutes();

  refresh_unsaved_work_notes(app);

  // 6: the network-drive note, worked out once per folder.
  if (!app.recycle_bin_check || !store::same_path(app.recycle_bin_check->folder, app.jobs_folder)) {
    // Stored even without a warning, so a folder that passed isn't checked again on the next
    // reload.
    RecycleBinCheck check{app.jobs_folder, std::nullopt};
    if (const auto refusal = store::check_not_network_drive(app.jobs_folder)) {
      check.warning = "Can't delete a job here: " + *refusal + ".";
    }
    app.recycle_bin_check = std::move(check);
  }

  move_job_selection(app, 0);
}

}  // namespace plyfold::app
