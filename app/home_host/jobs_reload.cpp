#include "app/home_host/jobs_reload.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/home_host/jobs_move_run.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/start_log.hpp"
#include "app/os/utc_offset.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/store/work/jobs_scan_run.hpp"
#include "app/store/work/recovery_files.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {
inline namespace home_host {

void note_unsaved_work(App& app, const std::vector<store::JobWithUnsavedWork>& unsaved) {
  app.unsaved_work_seen = unsaved;
  app.unsaved_work_notes.clear();
  if (app.desk_id) {
    std::int64_t now = static_cast<std::int64_t>(os::unix_seconds_now());
    std::optional<std::int64_t> offset = app.utc_offset_minutes;
    if (app.fixed_clock) {
      now = static_cast<std::int64_t>(app.fixed_clock->seconds);
      offset = app.fixed_clock->offset_minutes;
    }
    std::optional<std::int32_t> minutes;
    if (offset && *offset >= -100000 && *offset <= 100000) {
      minutes = static_cast<std::int32_t>(*offset);
    }
    for (const store::JobWithUnsavedWork& job : unsaved) {
      std::optional<std::int64_t> latest;
      if (job.latest) latest = job.latest->seconds;
      app.unsaved_work_notes.push_back(
          {job.job_path, "Unsaved work from " + store::when_text(latest, now, minutes) +
                             " is waiting. Open the job to restore or discard it."});
    }
  }
}

void relist_beside_jobs(App& app) {
  std::erase_if(app.jobs_list, [&](const store::JobListEntry& e) {
    return !os::same_components(e.path.parent_path(), app.jobs_folder);
  });
  add_jobs_of_unfinished_move(app);
  move_job_selection(app, 0);
}

namespace {

// Each entry taken into the cache and into its own row, which keeps its
// place in the list.
void take_rows(App& app) {
  std::vector<std::pair<std::size_t, store::JobListEntry>> taken = app.jobs_scan->take();
  if (taken.empty()) return;
  // The rows' places are looked up again only when the list has changed
  // under them.
  std::unordered_map<std::string, std::size_t>& rows = app.jobs_list_rows;
  bool indexed = false;
  const auto row_of = [&](const std::string& path) -> store::JobListEntry* {
    for (;;) {
      const auto row = rows.find(path);
      if (row != rows.end() && row->second < app.jobs_list.size() &&
          app.jobs_list[row->second].path.native() == path) {
        return &app.jobs_list[row->second];
      }
      if (indexed) return nullptr;
      indexed = true;
      rows.clear();
      for (std::size_t i = 0; i < app.jobs_list.size(); ++i) {
        rows.emplace(app.jobs_list[i].path.native(), i);
      }
    }
  };
  const store::JobsScanPlan& plan = app.jobs_scan->plan();
  for (auto& [k, entry] : taken) {
    if (store::JobListEntry* shown = row_of(entry.path.native())) {
      *shown = entry;
      shown->status = store::job_status_line(shown->progress);
    }
    store::cache_scanned(app.scan_cache, plan, k, std::move(entry));
  }
}

// Whether a running scan reads exactly what a new plan asks for: the same
// files, listed alike, under the same settings, the ones still to read.
bool reads_the_same(const store::JobsScanRun& run, const store::JobsScanPlan& plan) {
  const store::JobsScanPlan& running = run.plan();
  if (running.shop != plan.shop || running.candidates != plan.candidates) return false;
  std::vector<std::size_t> wanted = plan.to_read;
  std::sort(wanted.begin(), wanted.end());
  return run.left_to_take() == wanted;
}

// Whether the folder was listed: the list then holds every job it has.
bool read_jobs_into_list(App& app, const JobsFolderRead& read) {
  const bool reachable = read.reachable;
  // What the scan read so far stays read, whatever comes next.
  if (app.jobs_scan) take_rows(app);
  if (!reachable) {
    app.jobs_scan.reset();
    app.jobs_list.clear();
    return false;
  }
  if (!app.jobs_scan_wake) {
    app.jobs_scan.reset();
    app.jobs_list = store::scan_jobs(app.jobs_folder, app.shop_settings, app.scan_cache);
    return true;
  }
  std::optional<store::JobsScanPlan> plan;
  if (read.entries) {
    plan =
        store::plan_jobs_scan_of(*read.entries, app.jobs_folder, app.shop_settings, app.scan_cache);
  }
  if (!plan) {
    app.jobs_scan.reset();
    app.jobs_list.clear();
    return false;
  }
  app.jobs_list = store::jobs_list_of(*plan, app.scan_cache, true);
  if (plan->to_read.empty()) {
    app.jobs_scan.reset();
  } else if (!app.jobs_scan || !reads_the_same(*app.jobs_scan, *plan)) {
    app.jobs_scan =
        app.start_jobs_scan(std::move(*plan), [wake = *app.jobs_scan_wake] { wake.request(); });
    // Its reading starts at the next frame's start; that frame must come
    // even when nothing else asks for it.
    app.jobs_scan_wake->request();
  }
  return true;
}

}  // namespace

void take_scanned_jobs(App& app) {
  if (!app.jobs_scan) return;
  app.jobs_scan->start();
  take_rows(app);
  if (!app.jobs_scan->finished()) return;
  // Every row is in: the list takes its finished order, the pick stays on
  // its job. The rows shown are the read ones already, so they are taken
  // over rather than copied again from the cache.
  app.jobs_list =
      store::jobs_list_taking(app.jobs_scan->plan(), app.scan_cache, std::move(app.jobs_list));
  app.jobs_scan.reset();
  // A move cut off last time lists its other folder's jobs until it ends.
  add_jobs_of_unfinished_move(app);
  move_job_selection(app, 0);
}

std::size_t jobs_being_read(const App& app) { return app.jobs_scan ? app.jobs_scan->left() : 0; }

void reload_jobs_list(App& app) {
  reload_jobs_list(app, read_jobs_folder(app.jobs_folder, app.desk_id));
}

void reload_jobs_list(App& app, JobsFolderRead read) {
  // A read of another folder (the jobs folder changed since) is of no use.
  if (read.folder != app.jobs_folder) read = read_jobs_folder(app.jobs_folder, app.desk_id);
  app.jobs_list_read = true;
  const bool reachable = read.reachable;
  app.jobs_folder_unreachable = !reachable;
  if (reachable) {
    app.jobs_folder_problem.reset();
  } else if (!app.jobs_folder_problem) {
    app.jobs_folder_problem =
        "The jobs folder can't be reached (" + base::sentence_path(app.jobs_folder.native()) + ").";
  }

  app.folder_listing = std::move(read.listing);
  const bool listed = read_jobs_into_list(app, read);
  add_jobs_of_unfinished_move(app);
  // A folder out of reach keeps its rows read for when it comes back.
  if (listed) store::keep_listed_only(app.scan_cache, app.jobs_list);

  if (app.desk_id && !app.fixed_clock) app.utc_offset_minutes = os::local_utc_offset_minutes();

  note_unsaved_work(app, read.unsaved);

  // 6: the network-drive note, worked out once per folder.
  if (!app.recycle_bin_check || !store::same_path(app.recycle_bin_check->folder, app.jobs_folder)) {
    RecycleBinCheck check{app.jobs_folder, std::nullopt};
    if (const auto refusal = store::check_not_network_drive(app.jobs_folder)) {
      check.warning = "Can't delete a job here: " + *refusal + ".";
    }
    app.recycle_bin_check = std::move(check);
  }

  move_job_selection(app, 0);
}

}  // namespace home_host
}  // namespace plyfold::app
