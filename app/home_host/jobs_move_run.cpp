#include "app/home_host/jobs_move_run.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/home_host/app_colours.hpp"
#include "app/home_host/beside_folders.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/folder_checks.hpp"
#include "app/shop/held_move.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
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

// Why a recorded move's new folder can't be the jobs folder, checked as a
// folder the user picks is: none when it can.
std::optional<std::string> refused_record(const App& app, const fs::path& to) {
  if (!to.is_absolute()) return "it isn't a full path";
  if (shop::check_jobs_folder_place({app.jobs_folder, app.app_data_folder, app.own_folder}, to)) {
    return "it is the jobs folder, lies inside or around it, or is " +
           std::string(os::kProductName) + "'s own";
  }
  return std::nullopt;
}

// The folders of jobs left behind that folders.json names, each checked as
// a recorded move's new folder is: one that fails is named once and
// dropped from the file.
std::vector<fs::path> checked_jobs_left_in(App& app, const store::FoldersFile& folders) {
  std::vector<fs::path> kept;
  std::vector<std::string> said;
  std::vector<fs::path> refused;
  // The jobs folder itself is never one of them, nor one folder twice (by
  // another road): folders.json forgets those as it is written.
  const std::vector<fs::path> listed = shop::jobs_left_in(folders);
  std::vector<fs::path> distinct = shop::distinct_folders(listed, app.jobs_folder);
  bool tidied = distinct.size() != listed.size();
  for (fs::path& left : distinct) {
    if (const std::optional<std::string> why = refused_record(app, left)) {
      said.push_back("A folder of jobs left behind by a move was dropped: folders.json names " +
                     base::sentence_path(left.native()) + ", and " + *why + ".");
      refused.push_back(std::move(left));
    } else {
      kept.push_back(std::move(left));
    }
  }
  if (!tidied) {
    // Written twice by its components, or as the jobs folder, a folder is
    // read once already: the file is written tidy all the same.
    store::FoldersFile tidy = folders;
    shop::tidy_jobs_left_in(tidy);
    tidied = !(tidy == folders);
  }
  if (!tidied && refused.empty()) return kept;
  std::string message;
  for (const std::string& s : said) message += (message.empty() ? "" : " ") + s;
  if (app.folders_file) {
    const shop::FoldersChanged changed =
        shop::change_folders_file(*app.folders_file, [&](store::FoldersFile& f) {
          for (const fs::path& left : refused) shop::drop_jobs_left_in(f, left);
          return true;
        });
    if (changed.problem && !said.empty()) message += " " + *changed.problem;
  }
  if (said.empty()) return kept;
  post_folder_message(app, std::move(message), false);
  return kept;
}

// The record dropped from folders.json; the note to add, if any.
std::optional<std::string> drop_record(const App& app, const fs::path& to) {
  return shop::change_folders_file(*app.folders_file,
                                   [&](store::FoldersFile& f) {
                                     // Only the record that was checked: one written since stays.
                                     const std::optional<fs::path> now = shop::recorded_move_to(f);
                                     if (!now || *now != to) return false;
                                     shop::set_recorded_move(f, std::nullopt);
                                     return true;
                                   })
      .problem;
}

// Whether another process moves the jobs by that record: known to run, or
// holding the mover's lock.
bool other_mover_runs(const App& app, const shop::MoverProcess& mover) {
  if (mover == shop::this_mover()) return false;
  if (!app.folders_file) return app.mover_runs(mover);
  return shop::recorded_mover_runs(*app.folders_file, mover, app.mover_runs);
}

// The open job and the kept one, whose files lay below `old`, saved where
// their files are now below `now`: never into a folder folders.json no
// longer names.
void job_screens_follow(App& app, const fs::path& old, const fs::path& now) {
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (!js) continue;
    const fs::path file(js->file_path);
    const std::optional<fs::path> moved = shop::path_after_move(file, old, now);
    if (!moved) continue;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) && fs::is_regular_file(*moved, ec)) {
      js->file_path = moved->native();
    }
  }
}

// Another window moves the jobs: both folders are listed, and folders.json
// is looked at once a second until it ends.
void wait_for_other_mover(App& app, ui::FrameContext& ctx, const fs::path& from, const fs::path& to,
                          bool say = true) {
  app.waiting_for_mover = true;
  app.next_mover_look = ctx.now + 1.0;
  ctx.request_repaint_after(1.0);
  read_jobs_list_again(app);
  if (!say) return;
  post_folder_message(app,
                      "Another window of " + std::string(os::kProductName) +
                          " is moving the jobs from " + base::sentence_path(from.native()) +
                          " to " + base::sentence_path(to.native()) +
                          ": the jobs of both folders are listed until it ends.",
                      false);
}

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

// While another window moves the jobs: once a second, whether it has
// ended (the jobs folder is then the one folders.json names) or stopped
// without ending (this window carries the move on).
void look_at_other_mover(App& app, ui::FrameContext& ctx) {
  if (!app.waiting_for_mover) return;
  if (ctx.now < app.next_mover_look) {
    ctx.request_repaint_after(app.next_mover_look - ctx.now);
    return;
  }
  app.next_mover_look = ctx.now + 1.0;
  ctx.request_repaint_after(1.0);
  const auto folders = store::read_folders_file(*app.folders_file);
  if (!folders) return;
  const std::optional<shop::MoveRecord> record = shop::recorded_move(*folders);
  if (record && record->mover && other_mover_runs(app, *record->mover)) {
    // A job whose file has moved already saves where it is now.
    job_screens_follow(app, app.jobs_folder, record->to);
    return;
  }
  app.waiting_for_mover = false;
  if (record) {
    carry_on_unfinished_move(app, ctx);
    return;
  }
  follow_jobs_folder(app, *folders);
}

}  // namespace

bool follow_jobs_folder(App& app, const store::FoldersFile& folders) {
  const fs::path old = app.jobs_folder;
  const bool was_moving = app.unfinished_move_to.has_value();
  app.unfinished_move_to.reset();
  app.unfinished_move_id.reset();
  if (folders.jobs_folder) app.jobs_folder = *folders.jobs_folder;
  app.jobs_left_in = checked_jobs_left_in(app, folders);
  std::error_code ec;
  const bool old_gone = !fs::exists(fs::symlink_status(old, ec)) &&
                        (!ec || ec == std::errc::no_such_file_or_directory);
  const bool moved =
      !os::same_components(app.jobs_folder, old) &&
      (was_moving || old_gone ||
       std::find(app.jobs_left_in.begin(), app.jobs_left_in.end(), old) != app.jobs_left_in.end());
  if (moved) job_screens_follow(app, old, app.jobs_folder);
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (js) js->jobs_folder = app.jobs_folder;
  }
  app.selected_job.reset();
  read_jobs_list_again(app);
  if (os::same_components(app.jobs_folder, old)) {
    if (was_moving) app.jobs_message.reset();
    return false;
  }
  const std::string product(os::kProductName);
  post_folder_message(app,
                      moved ? "Another window of " + product + " moved the jobs to " +
                                  base::sentence_path(app.jobs_folder.native()) + "."
                            : "Another window of " + product + " chose another jobs folder: " +
                                  base::sentence_path(app.jobs_folder.native()) + ". The jobs in " +
                                  base::sentence_path(old.native()) + " stay where they are.",
                      false);
  return moved;
}

void follow_folders_file(App& app, ui::FrameContext& ctx) {
  // Settings offers to give up a move whose new folder can't be reached.
  const bool out_of_reach = app.move_out_of_reach && app.unfinished_move_to &&
                            *app.move_out_of_reach == *app.unfinished_move_to;
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (!js) continue;
    js->move_out_of_reach.reset();
    if (out_of_reach) js->move_out_of_reach = base::sentence_path(app.move_out_of_reach->native());
  }
  if (!app.folders_file || !app.unfinished_move_looked_for || app.jobs_move ||
      app.waiting_for_mover) {
    return;
  }
  // A look at the file's stamp at each frame, before anything saves: read
  // again only when another window wrote it.
  const auto stamp = os::real_file_ops().file_info(*app.folders_file);
  const std::optional<os::FileInfo> seen =
      stamp ? std::optional(*stamp) : std::optional<os::FileInfo>();
  if (seen == app.folders_file_seen) return;
  app.folders_file_seen = seen;
  const auto folders = store::read_folders_file(*app.folders_file);
  if (!folders) return;
  const std::optional<shop::MoveRecord> record = shop::recorded_move(*folders);
  if (record && record->mover && *record->mover == shop::this_mover()) return;
  const bool elsewhere =
      folders->jobs_folder && !os::same_components(*folders->jobs_folder, app.jobs_folder);
  if (record) {
    // Known already (a move that can't go on now, waiting for its folder).
    if (!elsewhere && app.unfinished_move_to && *app.unfinished_move_to == record->to) return;
    if (elsewhere) follow_jobs_folder(app, *folders);
    carry_on_unfinished_move(app, ctx);
    return;
  }
  if (elsewhere || shop::jobs_left_in(*folders) != app.jobs_left_in) {
    follow_jobs_folder(app, *folders);
  }
}

void give_up_recorded_move(App& app, const fs::path& to) {
  if (!app.folders_file) return;
  const shop::FoldersChanged changed =
      shop::change_folders_file(*app.folders_file, [&](store::FoldersFile& f) {
        const std::optional<shop::MoveRecord> record = shop::recorded_move(f);
        if (!record || record->to != to) return false;  // ended or given up meanwhile
        shop::set_recorded_move(f, std::nullopt);
        // Whatever reached the new folder is listed again once it is back.
        shop::add_jobs_left_in(f, to);
        return true;
      });
  if (changed.problem) {
    post_folder_message(app, "The move wasn't given up: " + *changed.problem, true);
    return;
  }
  app.unfinished_move_to.reset();
  app.unfinished_move_id.reset();
  app.move_out_of_reach.reset();
  if (std::find(app.jobs_left_in.begin(), app.jobs_left_in.end(), to) == app.jobs_left_in.end()) {
    app.jobs_left_in.push_back(to);
  }
  app.jobs_left_away_said.push_back(to);  // the sentence below says so
  read_jobs_list_again(app);
  post_folder_message(app,
                      "The move to " + base::sentence_path(to.native()) +
                          " was given up. The jobs folder is still " +
                          base::sentence_path(app.jobs_folder.native()) + ".",
                      true);
}

void follow_recorded_move(App& app, ui::FrameContext& ctx, const shop::MoveRecord& record) {
  app.unfinished_move_to = record.to;
  app.unfinished_move_id = record.to_id;
  wait_for_other_mover(app, ctx, app.jobs_folder, record.to, false);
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
  auto body = [shared = run.shared, move = app.move_jobs, from = run.from, to = run.to,
               to_id = run.to_id, store_folder, desk = app.desk_id, repaint = ctx.repaint_handle] {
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
