#include "app/home_host/jobs_move_run.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "app/home_host/app_colours.hpp"
#include "app/home_host/beside_folders.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/held_move.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/job_dialogs.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

namespace {

std::optional<shop::MoveReport> take_report(JobsMoveShared& shared) {
  const std::lock_guard lock(shared.mutex);
  return std::exchange(shared.report, std::nullopt);
}

// The new folder of a move carried on, as its worker read it before it
// went on: listed beside the old folder's jobs from now on.
void take_new_folder_before(App& app, JobsMoveShared& shared) {
  std::optional<BesideRead> read;
  {
    const std::lock_guard lock(shared.mutex);
    read = std::exchange(shared.new_folder_before, std::nullopt);
  }
  if (!read) return;
  std::erase_if(app.beside_reads, [&](const BesideRead& r) { return r.of == read->of; });
  app.beside_reads.push_back(std::move(*read));
  relist_beside_jobs(app);
}

void progress_window(App& app, ui::FrameContext& ctx, const JobsMoveShared& shared) {
  const ui::ThemeColors& colors = colours(app, ctx);
  const ui::ModalDialog modal =
      ui::modal_window(ctx, colors, "jobs moving",
                       ui::dialog_width(ui::DialogName::jobs_folder, ctx.screen.width()));
  const shop::MoveProgress::Seen seen = shared.progress.seen();
  ui::jobs_moving_body(ctx,
                       ui::DialogLook{app.look, app.theme, colors, modal.id, modal.inner_width},
                       seen.done, seen.total, seen.file);
  ui::end_modal_dialog();
}

}  // namespace

// A move recorded in folders.json that didn't end: carried on from the
// jobs folder the start found, which is the move's old folder, into the
// very folder it started; else said why not, with the old folder's jobs
// listed and the record kept for a later start.
void carry_on_unfinished_move(App& app, ui::FrameContext& ctx) {
  if (!app.folders_file || app.jobs_move) return;
  auto folders = store::read_folders_file(*app.folders_file);
  if (!folders) return;
  if (app.jobs_left_in.empty()) {
    app.jobs_left_in = checked_jobs_left_in(app, *folders);
    if (!app.jobs_left_in.empty()) read_jobs_list_again(app);
  }
  const std::optional<shop::MoveRecord> record = shop::recorded_move(*folders);
  if (!record || !folders->jobs_folder ||
      !os::same_components(*folders->jobs_folder, app.jobs_folder)) {
    return;
  }
  const fs::path& to = record->to;
  const bool answers = folder_answers_in_time(app, to);
  if (const std::optional<std::string> why =
          to.is_absolute() && !answers ? std::nullopt : refused_record(app, to)) {
    const std::optional<std::string> note = drop_record(app, to);
    std::string message = "The last move of the jobs folder was dropped: folders.json names " +
                          base::sentence_path(to.native()) + " as its new folder, and " + *why +
                          ". The jobs folder is still " +
                          base::sentence_path(app.jobs_folder.native()) + ".";
    if (note) message += " " + *note;
    post_folder_message(app, std::move(message), false);
    return;
  }
  app.unfinished_move_to = to;
  app.unfinished_move_id = record->to_id;
  shop::FolderOps ops;
  const auto runs = [&app](const shop::MoverProcess& m) { return other_mover_runs(app, m); };
  const shop::RecordedMoveNow now =
      answers ? shop::recorded_move_now(app.jobs_folder, *record, ops, runs)
              : shop::RecordedMoveNow::cant_reach;
  JobsMoveRun run;
  run.from = app.jobs_folder;
  run.to = to;
  run.resumed = true;
  run.to_id = record->to_id;
  switch (now) {
    case shop::RecordedMoveNow::mover_runs:
      wait_for_other_mover(app, ctx, run.from, to);
      return;
    case shop::RecordedMoveNow::cant_reach:
      app.move_out_of_reach = to;
      read_jobs_list_again(app);
      post_folder_message(app, cant_go_on_text(app, run.from, to), false);
      return;
    case shop::RecordedMoveNow::ended: {
      // Cut off after its last file, before the record was cleared.
      shop::MoveReport report;
      report.from = run.from;
      report.to = run.to;
      report.old_folder_removed = true;
      finish_jobs_move(app, ctx, run, report);
      return;
    }
    case shop::RecordedMoveNow::goes_on:
      break;
  }
  // This process moves now: a second window started meanwhile, or at this
  // very instant, waits.
  shop::MoveClaimed mine =
      shop::claim_recorded_move(*app.folders_file, shop::this_mover(), ops, app.mover_runs);
  if (mine.claim == shop::MoveClaim::mover_runs) {
    wait_for_other_mover(app, ctx, run.from, to);
    return;
  }
  if (mine.claim == shop::MoveClaim::lock_unusable && mine.lock) {
    // No mover holds it: nothing to wait for. Both folders stay listed,
    // and the record stays for a start that can take the lock.
    read_jobs_list_again(app);
    post_folder_message(app,
                        "The last move of the jobs folder didn't finish, and it can't go on now: " +
                            mine.lock->why + ". " + mine.lock->what_to_do + ", then start " +
                            std::string(os::kProductName) +
                            " again. The jobs of both folders are listed meanwhile.",
                        false);
    return;
  }
  if (mine.claim == shop::MoveClaim::no_record) {
    // Ended by another window meanwhile: followed at the next look.
    app.waiting_for_mover = true;
    app.next_mover_look = ctx.now;
    ctx.request_repaint_after(0.0);
    return;
  }
  // A claim that couldn't be written: the move goes on all the same, as
  // it is the only way its jobs come together again.
  run.to_id = mine.record && mine.record->to_id ? mine.record->to_id : ops.folder_id(to);
  app.unfinished_move_id = run.to_id;
  app.move_lock = std::move(mine.held);
  read_jobs_list_again(app);
  start_jobs_move(app, ctx, std::move(run), shop_folder_in_use(app));
}

shop::MoveReport move_jobs_on_disk(const fs::path& from, const fs::path& to,
                                   const std::optional<fs::path>& store_folder,
                                   shop::MoveProgress& progress) {
  const std::unique_ptr<shop::FolderOps> ops = shop::program_move_ops();
  return shop::move_jobs_folder(from, to, store_folder, *ops, &progress);
}

void start_jobs_move(App& app, ui::FrameContext& ctx, JobsMoveRun run,
                     const std::optional<fs::path>& store_folder) {
  run.shared = std::make_shared<JobsMoveShared>();
  // A move carried on has jobs in its new folder already: read there first,
  // in the window, where the folder look waits for the move's end.
  std::optional<BesideFolder> read_first;
  if (run.resumed && app.jobs_scan_wake) {
    read_first = BesideFolder{run.to, BesideKind::moving_to, run.to_id, std::nullopt};
  }
  auto body = [shared = run.shared, move = app.move_jobs, from = run.from, to = run.to,
               to_id = run.to_id, store_folder, desk = app.desk_id, repaint = ctx.repaint_handle,
               read_first, shop = app.shop_settings, ops = app.look_ops] {
    if (read_first) {
      store::JobScanCache cache;
      BesideRead before =
          read_beside_folder(*ops, *read_first, shop, cache, store::start_background_row_thread);
      {
        const std::lock_guard lock(shared->mutex);
        shared->new_folder_before = std::move(before);
      }
      repaint.request();
    }
    // Only into the folder the move started: one that is gone, or another
    // with its name (a drive not mounted), is never made again.
    shop::MoveReport report;
    if (to_id && os::folder_id(to) != *to_id) {
      report.from = from;
      report.to = to;
      report.new_folder_gone = true;
    } else {
      report = move(from, to, store_folder, shared->progress);
    }
    std::optional<JobsFolderRead> new_folder;
    if (!shop::nothing_arrived(report) && !report.new_folder_gone) {
      new_folder = read_jobs_folder(to, desk);
    }
    {
      const std::lock_guard lock(shared->mutex);
      shared->report = std::move(report);
      shared->new_folder = std::move(new_folder);
    }
    repaint.request();
  };
  app.jobs_move = std::move(run);
  // Without a thread the move runs here, as it would have to anyway.
  if (!app.start_move_thread || !app.start_move_thread("jobs move", body)) body();
  jobs_move_frame(app, ctx);
}

void jobs_move_frame(App& app, ui::FrameContext& ctx) {
  if (!app.unfinished_move_looked_for) {
    app.unfinished_move_looked_for = true;
    if (app.folders_file) {
      const auto stamp = os::real_file_ops().file_info(*app.folders_file);
      if (stamp) app.folders_file_seen = *stamp;
    }
    carry_on_unfinished_move(app, ctx);
  }
  look_at_other_mover(app, ctx);
  if (!app.jobs_move) return;
  take_new_folder_before(app, *app.jobs_move->shared);
  std::optional<shop::MoveReport> report = take_report(*app.jobs_move->shared);
  if (!report) {
    progress_window(app, ctx, *app.jobs_move->shared);
    // The count and the file go on changing while nothing else happens.
    ctx.request_repaint_after(0.1);
    return;
  }
  JobsMoveRun run = std::move(*app.jobs_move);
  app.jobs_move.reset();
  finish_jobs_move(app, ctx, run, *report);
}

namespace {

// The jobs moves left in their old folders, every one whatever its name;
// a folder that is there, listed and holds no job is no longer listed, and
// folders.json forgets it. One away (a drive unplugged, a share down) or
// that can't be listed now keeps its place: its jobs are listed again once
// it is back, and the Jobs screen says so once.
void add_jobs_left_behind(App& app, std::vector<BesideRead>& reads) {
  if (app.jobs_left_in.empty()) return;
  std::vector<fs::path> kept;
  for (const fs::path& left : app.jobs_left_in) {
    const auto read = std::find_if(reads.begin(), reads.end(), [&](const BesideRead& r) {
      return r.of.kind == BesideKind::left_behind && r.of.folder == left;
    });
    // The jobs folder itself, or a folder not read yet, keeps its place.
    if (read == reads.end()) {
      kept.push_back(left);
      continue;
    }
    // One that fails its checks is named once and dropped.
    if (read->refused) {
      const std::string note = left_behind_dropped_text(left, *read->refused);
      app.jobs_message = app.jobs_message ? *app.jobs_message + " " + note : note;
      continue;
    }
    if (!read->listed) {
      kept.push_back(left);
      auto& said = app.jobs_left_away_said;
      if (std::find(said.begin(), said.end(), left) != said.end()) continue;
      said.push_back(left);
      const std::string note = "The jobs a move left in " + base::sentence_path(left.native()) +
                               " aren't listed while that folder can't be reached.";
      app.jobs_message = app.jobs_message ? *app.jobs_message + " " + note : note;
      continue;
    }
    if (read->rows.empty()) continue;
    kept.push_back(left);
    app.jobs_list = shop::jobs_with_left_behind(std::move(app.jobs_list), std::move(read->rows));
  }
  if (kept.size() == app.jobs_left_in.size()) return;
  std::vector<fs::path> emptied;
  for (const fs::path& left : app.jobs_left_in) {
    if (std::find(kept.begin(), kept.end(), left) == kept.end()) emptied.push_back(left);
  }
  app.jobs_left_in = kept;
  if (!app.folders_file) return;
  (void)shop::change_folders_file(*app.folders_file, [&](store::FoldersFile& f) {
    for (const fs::path& left : emptied) shop::drop_jobs_left_in(f, left);
    return true;
  });
}

// The folders beside the jobs folder as read now (the tests' App, which
// has no wake), or in the window as the look last read them: a read is
// kept only while its folder stays one of them, and one not read yet is
// asked of the look, which a frame starts at once.
std::vector<BesideRead> beside_reads_now(App& app) {
  const std::vector<BesideFolder> folders = beside_folders(app);
  std::vector<BesideRead> reads;
  if (!app.jobs_scan_wake) {
    for (const BesideFolder& folder : folders) {
      reads.push_back(read_beside_folder(*app.look_ops, folder, app.shop_settings, app.scan_cache,
                                         store::start_home_row_thread));
    }
    return reads;
  }
  std::erase_if(app.beside_reads, [&](const BesideRead& r) {
    return std::find(folders.begin(), folders.end(), r.of) == folders.end();
  });
  for (const BesideFolder& folder : folders) {
    const auto read = std::find_if(app.beside_reads.begin(), app.beside_reads.end(),
                                   [&](const BesideRead& r) { return r.of == folder; });
    if (read != app.beside_reads.end()) {
      reads.push_back(*read);
    } else {
      app.jobs_scan_wake->request();
    }
  }
  return reads;
}

}  // namespace

void add_jobs_of_unfinished_move(App& app) {
  std::vector<BesideRead> reads = beside_reads_now(app);
  add_jobs_left_behind(app, reads);
  for (BesideRead& read : reads) {
    if (read.of.kind != BesideKind::moving_to || !read.listed) continue;
    app.jobs_list = shop::jobs_of_both_folders(app.jobs_folder, std::move(app.jobs_list),
                                               read.of.folder, std::move(read.rows));
  }
}

std::string cant_go_on_text(const App& app, const fs::path& from, const fs::path& to) {
  const std::size_t n = jobs_listed_in(app, from);
  return "The last move of the jobs folder didn't finish, and it can't go on now: " +
         base::sentence_path(to.native()) + " can't be reached. " +
         base::sentence_path(from.native()) + " holds " + std::to_string(n) +
         (n == 1 ? " job." : " jobs.");
}

std::size_t jobs_listed_in(const App& app, const fs::path& folder) {
  return static_cast<std::size_t>(
      std::count_if(app.jobs_list.begin(), app.jobs_list.end(), [&](const store::JobListEntry& e) {
        return os::lies_within(e.path, folder) && !os::same_components(e.path, folder);
      }));
}

}  // namespace home_host
}  // namespace plyfold::app
