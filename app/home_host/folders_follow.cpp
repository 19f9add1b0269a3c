#include "app/home_host/folders_follow.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/home_host/beside_folders.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/home_host/jobs_move_run.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/folder_checks.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

// Why a recorded move's new folder can't be the jobs folder, checked as a
// folder the user picks is: none when it can.
std::optional<std::string> refused_record(const App& app, const fs::path& to) {
  if (!to.is_absolute()) return "it isn't a full path";
  return guards_refuse({app.jobs_folder, app.app_data_folder, app.own_folder}, to);
}

std::string left_behind_dropped_text(const fs::path& left, const std::string& why) {
  return "A folder of jobs left behind by a move was dropped: folders.json names " +
         base::sentence_path(left.native()) + ", and " + why + ".";
}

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
    if (!left.is_absolute()) {
      said.push_back(left_behind_dropped_text(left, "it isn't a full path"));
      refused.push_back(std::move(left));
    } else {
      // Its other checks ask for full forms: made where it is read, on the
      // folder look's thread in the window.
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

namespace {

// Whether the file that lay at `was` is at `now` instead: gone from its
// place and there.
bool file_went(const fs::path& was, const fs::path& now) {
  std::error_code ec;
  return !fs::is_regular_file(was, ec) && fs::is_regular_file(now, ec);
}

// The screen's job file and its measure sheet, each taken to its place
// below `now` once it has gone there from below `old`; whether the job
// file was. The sheet is moved after its job, so it follows on its own.
bool screen_files_follow(screen::JobScreen& js, const fs::path& old, const fs::path& now) {
  bool followed = false;
  if (const auto moved = shop::path_after_move(fs::path(js.file_path), old, now);
      moved && file_went(js.file_path, *moved)) {
    js.file_path = moved->native();
    followed = true;
  }
  if (js.sheet.path) {
    if (const auto moved = shop::path_after_move(*js.sheet.path, old, now);
        moved && file_went(*js.sheet.path, *moved)) {
      js.sheet.path = *moved;
    }
  }
  return followed;
}

// The open job and the kept one, whose files lay below `old`, saved where
// their files are now below `now`: never into a folder folders.json no
// longer names.
void job_screens_follow(App& app, const fs::path& old, const fs::path& now) {
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (js) (void)screen_files_follow(*js, old, now);
  }
}

}  // namespace

// Another window moves the jobs: both folders are listed, and folders.json
// is looked at once a second until it ends.
void wait_for_other_mover(App& app, ui::FrameContext& ctx, const fs::path& from, const fs::path& to,
                          bool say) {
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

namespace {

// Settings offers to give up a move whose new folder can't be reached.
void offer_give_up(App& app) {
  const bool out_of_reach = app.move_out_of_reach && app.unfinished_move_to &&
                            *app.move_out_of_reach == *app.unfinished_move_to;
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (!js) continue;
    js->move_out_of_reach.reset();
    if (out_of_reach) js->move_out_of_reach = base::sentence_path(app.move_out_of_reach->native());
  }
}

// A move this window found out of reach, now held by another window that
// carries it on: no longer said to be out of reach, nor offered to give
// up; both folders listed until it ends.
void another_window_carries_on(App& app, ui::FrameContext& ctx, const fs::path& to) {
  app.move_out_of_reach.reset();
  app.jobs_on_out_of_reach.reset();
  offer_give_up(app);
  wait_for_other_mover(app, ctx, app.jobs_folder, to);
}

}  // namespace

void follow_folders_file(App& app, ui::FrameContext& ctx) {
  offer_give_up(app);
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
    // Known already (a move that can't go on now, waiting for its folder),
    // unless another window has taken it on.
    if (!elsewhere && app.unfinished_move_to && *app.unfinished_move_to == record->to) {
      if (app.move_out_of_reach && record->mover && other_mover_runs(app, *record->mover)) {
        another_window_carries_on(app, ctx, record->to);
      }
      return;
    }
    if (elsewhere) follow_jobs_folder(app, *folders);
    carry_on_unfinished_move(app, ctx);
    return;
  }
  if (elsewhere || shop::jobs_left_in(*folders) != app.jobs_left_in) {
    follow_jobs_folder(app, *folders);
  }
}

void give_up_recorded_move(App& app, ui::FrameContext& ctx, const fs::path& to) {
  if (!app.folders_file) return;
  bool carried_on = false;
  const shop::FoldersChanged changed =
      shop::change_folders_file(*app.folders_file, [&](store::FoldersFile& f) {
        const std::optional<shop::MoveRecord> record = shop::recorded_move(f);
        if (!record || record->to != to) return false;  // ended or given up meanwhile
        // A live mover holds its lock until the move's end: its record stays.
        carried_on = shop::mover_lock_held(*app.folders_file);
        if (carried_on) return false;
        shop::set_recorded_move(f, std::nullopt);
        // Whatever reached the new folder is listed again once it is back.
        shop::add_jobs_left_in(f, to);
        return true;
      });
  if (changed.problem) {
    post_folder_message(app, "The move wasn't given up: " + *changed.problem, true);
    return;
  }
  if (carried_on) {
    another_window_carries_on(app, ctx, to);
    post_folder_message(app,
                        "The move wasn't given up: another window of " +
                            std::string(os::kProductName) + " is carrying it on now. The jobs of " +
                            "both folders are listed until it ends.",
                        true);
    return;
  }
  app.unfinished_move_to.reset();
  app.unfinished_move_id.reset();
  app.move_out_of_reach.reset();
  if (std::find(app.jobs_left_in.begin(), app.jobs_left_in.end(), to) == app.jobs_left_in.end()) {
    app.jobs_left_in.push_back(to);
  }
  app.jobs_on_out_of_reach.reset();
  offer_give_up(app);
  // Said first: the list then says once that the jobs on a folder still
  // away aren't listed.
  post_folder_message(app,
                      "The move to " + base::sentence_path(to.native()) +
                          " was given up. The jobs folder is still " +
                          base::sentence_path(app.jobs_folder.native()) + ".",
                      true);
  read_jobs_list_again(app);
}

void follow_recorded_move(App& app, ui::FrameContext& ctx, const shop::MoveRecord& record) {
  app.unfinished_move_to = record.to;
  app.unfinished_move_id = record.to_id;
  wait_for_other_mover(app, ctx, app.jobs_folder, record.to, false);
}

bool follow_moved_job_file(const fs::path& folders_file, screen::JobScreen& js) {
  const auto folders = store::read_folders_file(folders_file);
  if (!folders || !folders->jobs_folder) return false;
  // A move under way takes the jobs from the folder folders.json names;
  // one that ended has named its new folder there.
  if (const std::optional<shop::MoveRecord> record = shop::recorded_move(*folders);
      record && screen_files_follow(js, *folders->jobs_folder, record->to)) {
    return true;
  }
  return !os::same_components(js.jobs_folder, *folders->jobs_folder) &&
         screen_files_follow(js, js.jobs_folder, *folders->jobs_folder);
}

}  // namespace home_host
}  // namespace plyfold::app
