#include "app/home_host/folder_dialogs.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/home_host/app_colours.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_move_run.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/home_host/shop_files.hpp"
#include "app/os/bounded_check.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/folder_identity.hpp"
#include "app/os/product_name.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/shop/folder_checks.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/logo_file.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_seed.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/files/moved_job.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/create_job.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/job_dialogs.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

namespace {

std::string shown(const fs::path& path) { return base::sentence_path(path.native()); }

std::string unreachable_text(const fs::path& folder) {
  return "That folder can't be reached (" + shown(folder) + "). Nothing changed.";
}

std::string kept_until_close_text(const std::string& error) {
  return "It holds until " + std::string(os::kProductName) +
         " closes: this choice couldn't be kept (" + error + ").";
}

std::string jobs_count_text(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " job" : " jobs");
}

// The refusal way: a toast over an open job, else the Jobs home message.
void refuse(App& app, std::string text) { post_folder_message(app, std::move(text), true); }

// One move at a time, and no look elsewhere meanwhile: either would take the
// recorded move's place, and the jobs it brought into its new folder would
// be listed nowhere. `opening` is what the refusal says changed ("Nothing
// was moved" or "Nothing changed").
std::optional<std::string> unfinished_move_refusal(const App& app,
                                                   const store::FoldersFile& folders,
                                                   std::string_view opening) {
  const std::optional<fs::path> moving = shop::recorded_move_to(folders);
  if (!moving) return std::nullopt;
  const fs::path moving_from = folders.jobs_folder.value_or(app.jobs_folder);
  return std::string(opening) + ": the last move of the jobs folder, from " + shown(moving_from) +
         " to " + shown(*moving) + ", hasn't finished. The jobs folder is still " +
         shown(app.jobs_folder) + ".";
}

// The nearest folder that is there, going up from a folder not made yet.
bool nearest_folder_is_there(const fs::path& folder) {
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (errno != ENOENT) return false;
    if (p == p.parent_path()) break;
  }
  return false;
}

// folders.json with one member changed and this computer's folder filled
// in when it is missing; the note to add to the message, if any.
// A change that answers false leaves the file as it is.
// `then` runs after the write, under the file's lock.
template <typename Change>
std::optional<std::string> record_in_folders_file(const App& app, Change change,
                                                  const std::function<void()>& then = {}) {
  if (!app.folders_file) return std::nullopt;
  const shop::FoldersChanged changed = shop::change_folders_file(
      *app.folders_file,
      [&](store::FoldersFile& f) {
        if constexpr (std::is_same_v<decltype(change(f)), bool>) {
          if (!change(f)) return false;
        } else {
          change(f);
        }
        if (!f.own_folder && app.own_folder) f.own_folder = app.own_folder;
        return true;
      },
      then);
  if (changed.change == shop::FoldersChange::unread) return changed.problem;
  if (changed.problem) return kept_until_close_text(*changed.problem);
  return std::nullopt;
}

// The same, for a change that clears the record of a move: this window's
// mover's lock let go with it, under the file's lock, so that no claim
// meanwhile finds the record gone and the lock still held (and let go all
// the same when the change couldn't be written).
template <typename Change>
std::optional<std::string> record_dropped(App& app, Change change) {
  const std::optional<std::string> note =
      record_in_folders_file(app, change, [&app] { app.move_lock.reset(); });
  app.move_lock.reset();
  return note;
}

std::string with_note(std::string message, const std::optional<std::string>& note) {
  if (note) message += " " + *note;
  return message;
}

// For a job screen whose file lies in the old folder: where the move puts
// it; none for one elsewhere (or no screen); nothing at all while it holds
// unsaved changes, which stop the move.
std::optional<std::optional<store::MovedJob>> job_to_follow(const screen::JobScreen* js,
                                                            const fs::path& old,
                                                            const fs::path& chosen) {
  if (!js) return std::optional<store::MovedJob>();
  const std::optional<fs::path> moved = shop::path_after_move(js->file_path, old, chosen);
  if (!moved) return std::optional<store::MovedJob>();
  if (screen::job_screen_has_unsaved(*js)) return std::nullopt;
  return std::optional(store::MovedJob{js->file_path, *moved});
}

bool is_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The last steps of a change of jobs folder.
// `read`: the new folder read already, by the worker that filled it.
// `only_if`, for a change that isn't this window's move ending: the move
// another window recorded meanwhile, which stops it (checked under the
// claim's lock, where that window's claim is written); none lets it through.
using MoveSince = std::function<std::optional<shop::MoveRecord>(const store::FoldersFile&)>;

// The last steps of a change of jobs folder; false when `only_if` stopped it
// and nothing changed. `left_behind`: the old folder, which keeps jobs a
// move left in it.
bool finish_folder_change(App& app, ui::FrameContext& ctx, const fs::path& chosen,
                          std::string message, const std::optional<fs::path>& reopen,
                          std::optional<JobsFolderRead> read = std::nullopt,
                          const MoveSince& only_if = {},
                          const std::optional<fs::path>& left_behind = std::nullopt) {
  std::optional<shop::MoveRecord> recorded_since;
  store::FoldersFile seen;
  std::optional<std::vector<fs::path>> left_now;
  const std::optional<std::string> note = record_dropped(app, [&](store::FoldersFile& f) {
    if (only_if) recorded_since = only_if(f);
    if (recorded_since) {
      seen = f;
      return false;
    }
    // The folders of jobs left behind as the file has them, with what this
    // change adds and drops: the new jobs folder is never one of them.
    f.jobs_folder = chosen;
    shop::set_recorded_move(f, std::nullopt);
    if (left_behind) shop::add_jobs_left_in(f, *left_behind);
    shop::drop_jobs_left_in(f, chosen);
    left_now = shop::jobs_left_in(f);
    return true;
  });
  if (recorded_since) {
    refuse(app, *unfinished_move_refusal(app, seen, "Nothing changed"));
    follow_recorded_move(app, ctx, *recorded_since);
    return false;
  }
  app.jobs_folder = chosen;
  if (left_now && !note) {
    app.jobs_left_in = std::move(*left_now);
  } else {
    // Not written (no folders.json, or it couldn't be): this window's own.
    if (left_behind && std::find(app.jobs_left_in.begin(), app.jobs_left_in.end(), *left_behind) ==
                           app.jobs_left_in.end()) {
      app.jobs_left_in.push_back(*left_behind);
    }
    std::erase_if(app.jobs_left_in,
                  [&](const fs::path& p) { return shop::same_folder(p, chosen); });
  }
  app.unfinished_move_to.reset();
  app.unfinished_move_id.reset();
  app.selected_job.reset();
  if (read && !app.reload_list) {
    reload_jobs_list(app, std::move(*read));
  } else {
    read_jobs_list_again(app);
  }
  message = with_note(std::move(message), note);
  if (reopen) {
    if (auto opened = open_job_screen(app, ctx, *reopen); !opened) {
      app.jobs_message = message + " The job didn't open again: " + opened.error();
      return true;
    }
  }
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (js) js->jobs_folder = app.jobs_folder;
  }
  post_folder_message(app, std::move(message), false);
  return true;
}

// Steps A: a finished folder pick.
void take_folder_pick(App& app) {
  if (!app.folder_pick.answer) return;
  const FolderPickKind purpose = app.folder_pick.purpose;
  const ui::PickResult answer = std::move(*app.folder_pick.answer);
  app.folder_pick = FolderPick{};
  if (!answer) return;
  if (purpose == FolderPickKind::shared_folder) {
    switch_shop_folder(app, *answer);
    return;
  }
  if (purpose != FolderPickKind::jobs_folder) return;
  if (std::optional<std::string> refused = check_jobs_folder_pick(app, *answer)) {
    refuse(app, std::move(*refused));
    return;
  }
  app.jobs_folder_choice = *answer;
}

}  // namespace

void post_folder_message(App& app, std::string text, bool as_toast) {
  if (app.screen == Screen::Job && app.job_screen) {
    if (as_toast) {
      screen::show_toast(*app.job_screen, std::move(text));
    } else {
      screen::show_message(*app.job_screen, std::move(text));
    }
    return;
  }
  app.jobs_message = std::move(text);
}

bool folder_answers_in_time(const App& app, const fs::path& folder) {
  std::function<bool(const fs::path&)> question = app.folder_answers;
  if (!question) question = nearest_folder_is_there;
  return os::bounded_check("folder answers " + folder.native(),
                           [question, folder] { return question(folder); },
                           {app.folder_wait, std::chrono::milliseconds(5000)});
}

std::optional<std::string> check_name_kept(const App& app, const fs::path& chosen) {
  // folders.json holds text: a name that isn't would come back as another
  // folder at the next start.
  if (base::is_valid_utf8(chosen.native())) return std::nullopt;
  return "Nothing was moved: this folder's name can't be kept (it holds bytes that aren't "
         "text). The jobs folder is still " +
         shown(app.jobs_folder) + ".";
}

std::optional<std::string> check_jobs_folder_pick(const App& app, const fs::path& chosen) {
  if (auto refused = check_name_kept(app, chosen)) return refused;
  // The checks ask the file system for full forms, which a drive that
  // stopped answering would hold for minutes.
  if (!folder_answers_in_time(app, chosen)) return unreachable_text(chosen);
  return shop::check_jobs_folder_place({app.jobs_folder, app.app_data_folder, app.own_folder},
                                       chosen);
}

void just_look_there(App& app, ui::FrameContext& ctx, const fs::path& chosen) {
  if (auto refused = check_jobs_folder_pick(app, chosen)) {
    refuse(app, std::move(*refused));
    return;
  }
  // A folders.json that can't be read now: the move this window knows of.
  store::FoldersFile known;
  known.jobs_folder = app.jobs_folder;
  shop::set_recorded_move(known, app.unfinished_move_to);
  auto folders = app.folders_file ? store::read_folders_file(*app.folders_file)
                                  : std::expected<store::FoldersFile, std::string>(known);
  if (auto refused = unfinished_move_refusal(app, folders ? *folders : known, "Nothing changed")) {
    refuse(app, std::move(*refused));
    return;
  }
  std::error_code there_ec;
  const bool chosen_was_there = fs::exists(fs::symlink_status(chosen, there_ec));
  if (auto failed = store::make_folder(chosen)) {
    refuse(app, "The jobs folder wasn't changed: that folder can't be made (" + *failed + ").");
    return;
  }
  const std::string message = "Jobs folder: " + shown(chosen) + ". The jobs in " +
                              shown(app.jobs_folder) + " stay where they are.";
  // The jobs moves left behind stay listed wherever the jobs folder is.
  // A move another window recorded since the check above stops the look
  // there: written over, its record would be lost and the jobs it brings
  // to its new folder listed nowhere.
  const bool changed =
      finish_folder_change(app, ctx, chosen, message, std::nullopt, std::nullopt,
                           [](const store::FoldersFile& f) { return shop::recorded_move(f); });
  if (!changed && !chosen_was_there) {
    shop::FolderOps ops;
    (void)shop::remove_folder_if_empty(chosen, ops);
  }
}

void move_jobs_there(App& app, ui::FrameContext& ctx, const fs::path& chosen) {
  if (auto refused = check_jobs_folder_pick(app, chosen)) {
    refuse(app, std::move(*refused));
    return;
  }
  const fs::path old = app.jobs_folder;
  // The program's own folders never move.
  for (const std::optional<fs::path>& own : {app.app_data_folder, app.own_folder}) {
    if (!own) continue;
    if (auto refused = shop::check_own_folder_choice(*own, old)) {
      refuse(app, std::move(*refused));
      return;
    }
  }
  // That the choice can be kept for the next start, before anything moves.
  if (app.folders_file) {
    const auto cannot_keep = [&](const std::string& error) {
      refuse(app, "Nothing was moved: this choice couldn't be kept (" + error +
                      "), so the next start wouldn't look there. The jobs folder is still " +
                      shown(old) + ".");
    };
    auto folders = store::read_folders_file(*app.folders_file);
    if (!folders) {
      refuse(app,
             "Nothing was moved: this choice couldn't be kept, so the next start wouldn't look "
             "there. " +
                 folders.error());
      return;
    }
    if (auto refused = unfinished_move_refusal(app, *folders, "Nothing was moved")) {
      refuse(app, std::move(*refused));
      return;
    }
    if (auto failed = store::make_folder(app.folders_file->parent_path())) {
      cannot_keep(*failed);
      return;
    }
    os::FileOps& files = os::real_file_ops();
    const fs::path probe = store::temp_name_beside(*app.folders_file);
    auto made = files.create_new_file(probe, std::nullopt);
    if (!made) {
      cannot_keep(base::sentence_path(probe.native()) + ": " +
                  std::error_code(made.error().number, std::generic_category()).message());
      return;
    }
    (void)files.close_file(*made);
    (void)files.remove_file(probe);
  }
  // A job whose file is in the jobs folder, open or kept behind the
  // library: saved first, and followed.
  const std::optional<std::optional<store::MovedJob>> reopen =
      job_to_follow(app.job_screen.get(), old, chosen);
  const std::optional<std::optional<store::MovedJob>> parked =
      job_to_follow(app.parked_job_screen.get(), old, chosen);
  if (!reopen || !parked) {
    refuse(app, "Save this job first: its file is in the jobs folder. Nothing was moved.");
    return;
  }
  // Made here, so that the record can say which folder the move started:
  // a start that finds another folder of that name never moves into it.
  shop::FolderOps ops;
  std::error_code there_ec;
  const bool chosen_was_there = fs::exists(fs::symlink_status(chosen, there_ec));
  if (const auto made = ops.make_folders(chosen); !made) {
    shop::MoveReport report;
    report.from = old;
    report.to = chosen;
    report.nothing_moved =
        "the new folder couldn't be made (" + shop::move_reason_words(made.error().number) + ")";
    refuse(app, shop::jobs_move_report(report));
    return;
  }
  const std::optional<os::FolderId> chosen_id = ops.folder_id(chosen);
  // Written down before the first file moves, under the claim a start
  // that carries a move on takes: of two windows moving at once one moves,
  // the other is refused and follows it. A move cut off is carried on at
  // the next start, and the list shows both folders until it ends.
  if (app.folders_file) {
    shop::MoveClaimed mine = shop::claim_new_move(
        *app.folders_file, old, {chosen, chosen_id, shop::this_mover()},
        [&](store::FoldersFile& f) {
          if (!f.own_folder && app.own_folder) f.own_folder = app.own_folder;
        },
        app.move_claim_between);
    if (mine.claim != shop::MoveClaim::claimed) {
      // The new folder made for nothing goes again, when it is empty.
      if (!chosen_was_there) (void)shop::remove_folder_if_empty(chosen, ops);
    }
    if (mine.claim == shop::MoveClaim::recorded && mine.record) {
      store::FoldersFile found;
      found.jobs_folder = old;
      shop::set_recorded_move(found, mine.record->to);
      refuse(app, *unfinished_move_refusal(app, found, "Nothing was moved"));
      follow_recorded_move(app, ctx, *mine.record);
      return;
    }
    if (mine.claim == shop::MoveClaim::elsewhere) {
      bool moved = false;
      if (auto folders = store::read_folders_file(*app.folders_file)) {
        moved = follow_jobs_folder(app, *folders);
      }
      const std::string other =
          "Nothing was moved: another window of " + std::string(os::kProductName);
      refuse(app, moved
                      ? other + " moved the jobs to " + shown(app.jobs_folder) + " meanwhile."
                      : other + " chose " + shown(app.jobs_folder) +
                            " as the jobs folder meanwhile. The jobs stay in " + shown(old) + ".");
      return;
    }
    if (mine.claim == shop::MoveClaim::lock_unusable && mine.lock) {
      refuse(app, "Nothing was moved: " + mine.lock->why + ". " + mine.lock->what_to_do +
                      ", then choose again. The jobs folder is still " + shown(old) + ".");
      return;
    }
    if (mine.claim == shop::MoveClaim::mover_runs) {
      refuse(app, "Nothing was moved: another window of " + std::string(os::kProductName) +
                      " is ending its move of the jobs folder. The jobs folder is still " +
                      shown(old) + ".");
      return;
    }
    if (mine.claim != shop::MoveClaim::claimed) {
      refuse(app, "Nothing was moved: this choice couldn't be kept (" +
                      mine.problem.value_or("folders.json couldn't be written") +
                      "), so the next start wouldn't look there. The jobs folder is still " +
                      shown(old) + ".");
      return;
    }
    app.move_lock = std::move(mine.held);
    app.unfinished_move_to = chosen;
    app.unfinished_move_id = chosen_id;
  }
  if (*reopen) close_job_screen(app);
  JobsMoveRun run;
  run.from = old;
  run.to = chosen;
  run.to_id = chosen_id;
  run.reopen = *reopen;
  run.parked = *parked;
  start_jobs_move(app, ctx, std::move(run), shop_folder_in_use(app));
}

namespace {

// The record of this window's move that stopped before its end, kept with
// no mover named, and the mover's lock let go with it; the note to add.
// `out_of_reach`: its new folder is away, and the move can be given up.
std::optional<std::string> stop_own_move(App& app, const JobsMoveRun& run, bool out_of_reach) {
  app.unfinished_move_to = run.to;
  app.unfinished_move_id = run.to_id;
  if (out_of_reach) app.move_out_of_reach = run.to;
  return record_dropped(app, [&](store::FoldersFile& f) {
    const std::optional<shop::MoveRecord> record = shop::recorded_move(f);
    if (!record || record->to != run.to || !record->mover ||
        !(*record->mover == shop::this_mover())) {
      return false;
    }
    shop::record_move(f, {record->to, record->to_id, std::nullopt});
    return true;
  });
}

// How many of the names moved are jobs.
std::size_t jobs_count_of(const std::vector<std::string>& moved) {
  return static_cast<std::size_t>(std::count_if(moved.begin(), moved.end(), [](const auto& name) {
    return fs::path(name).extension() == ".json";
  }));
}

}  // namespace

void finish_jobs_move(App& app, ui::FrameContext& ctx, const JobsMoveRun& run,
                      const shop::MoveReport& moved) {
  shop::MoveReport report = moved;
  // What an earlier run brought is in the new folder already: the report
  // names the folder in use after this one.
  if (run.resumed) report.arrived_earlier = true;
  const std::string sentence = shop::jobs_move_report(report);
  const auto forget_record = [&] {
    app.unfinished_move_to.reset();
    app.unfinished_move_id.reset();
    return record_dropped(app, [&](store::FoldersFile& f) {
      f.jobs_folder = run.from;
      shop::set_recorded_move(f, std::nullopt);
    });
  };
  const auto open_again_from_old = [&](std::string message) {
    if (run.reopen && is_file(run.reopen->from)) {
      if (auto opened = open_job_screen(app, ctx, run.reopen->from); !opened) {
        app.jobs_message = message + " The job didn't open again: " + opened.error();
        return;
      }
    }
    post_folder_message(app, std::move(message), true);
  };
  const bool arrived = !shop::nothing_arrived(report);
  // Stopped before its end with jobs in both folders: the record stays, so
  // the list shows both, and the next start carries the move on.
  const bool cut_short = run.resumed ? report.nothing_moved || report.new_folder_gone
                                     : report.new_folder_gone && arrived;
  if (cut_short) {
    const bool to_reached =
        !report.new_folder_gone || (run.to_id && os::folder_id(run.to) == run.to_id);
    // This window's move stopped: it names no mover any more and lets its
    // lock go, so that every window shows it as a move that can't go on
    // now (with its give-up while its new folder is away), and a later
    // start carries it on.
    const std::optional<std::string> note = stop_own_move(app, run, !to_reached);
    std::string message = sentence;
    if (!run.resumed) {
      message += " The move can't go on now, and the jobs on " + shown(run.to) +
                 " aren't listed while it can't be reached.";
      app.jobs_on_out_of_reach = jobs_count_of(report.moved);
    }
    read_jobs_list_again(app);
    if (run.resumed && !to_reached) {
      message = cant_go_on_text(app, run.from, run.to);
    } else if (run.resumed) {
      message =
          "The last move of the jobs folder didn't finish, and it can't go on now: " + sentence +
          " " + shown(run.from) + " holds " + jobs_count_text(jobs_listed_in(app, run.from)) +
          " and " + shown(run.to) + " holds " + jobs_count_text(jobs_listed_in(app, run.to)) + ".";
    }
    open_again_from_old(with_note(std::move(message), note));
    return;
  }
  // Nothing arrived: the jobs folder stays as it was.
  if (!run.resumed && !arrived) {
    const std::optional<std::string> note = forget_record();
    read_jobs_list_again(app);
    open_again_from_old(with_note(sentence, note));
    return;
  }
  // The kept screen saves where its file is now.
  if (run.parked && app.parked_job_screen && is_file(run.parked->to)) {
    app.parked_job_screen->file_path = run.parked->to.native();
  }
  std::optional<fs::path> open_again;
  if (run.reopen) open_again = is_file(run.reopen->to) ? run.reopen->to : run.reopen->from;
  // What stayed in the old folder stays listed, until it holds no job.
  std::error_code ec;
  std::optional<fs::path> left_behind;
  if (!report.old_folder_removed && fs::is_directory(run.from, ec)) left_behind = run.from;
  const std::string message =
      run.resumed
          ? "The last move of the jobs folder didn't finish: it was finished now. " + sentence
          : sentence;
  std::optional<JobsFolderRead> new_folder;
  if (run.shared) {
    const std::lock_guard lock(run.shared->mutex);
    new_folder = std::move(run.shared->new_folder);
  }
  finish_folder_change(app, ctx, run.to, message, open_again, std::move(new_folder), {},
                       left_behind);
}

void read_jobs_list_again(App& app) {
  if (app.reload_list) {
    app.reload_list();
  } else {
    reload_jobs_list(app);
  }
}

std::optional<fs::path> shop_folder_in_use(const App& app) {
  if (app.store) return app.store->shared_folder;
  return app.own_folder;
}

void switch_shop_folder(App& app, const std::optional<fs::path>& folder) {
  if (!folder) {
    const OwnShopValues own = own_shop_values(app);
    const OwnShopDetails details = own_shop_details(app);
    screen::SharedLogo logo;
    if (app.settings_path) {
      if (details.logo_bytes && shop::decode_picture(*details.logo_bytes)) {
        logo = std::make_shared<const std::string>(*details.logo_bytes);
      }
    } else if (!app.store) {
      logo = app.logo;
    }
    app.shop_details = details.details;
    app.logo = logo;
    app.store.reset();
    app.products_unreadable =
        app.products_path && shop::read_products_file(*app.products_path).note.has_value();
    app.products = own.products;
    app.shop_settings = own.settings;
    app.quoting_program = own.quoting_program;
    refresh_job_screens_from_shop(app);
    const std::optional<std::string> note =
        record_in_folders_file(app, [](store::FoldersFile& f) { f.shared_folder.reset(); });
    read_jobs_list_again(app);
    post_folder_message(app, with_note("Products and shop settings: this computer's own.", note),
                        false);
    return;
  }
  if (auto refused = check_name_kept(app, *folder)) {
    refuse(app, std::move(*refused));
    return;
  }
  if (!folder_answers_in_time(app, *folder) || !shop::folder_reachable(*folder)) {
    refuse(app, unreachable_text(*folder));
    return;
  }
  if (app.app_data_folder) {
    if (auto refused = shop::check_dropped_folder(*app.app_data_folder, *folder)) {
      refuse(app, std::move(*refused));
      return;
    }
  }
  // A look that fails counts as the file being there: nothing is offered
  // over a file that may be.
  os::FileOps& files = os::real_file_ops();
  const auto absent = [&](const char* name) {
    const auto info = files.file_info(*folder / name);
    return !info && info.error().number == ENOENT;
  };
  const bool own_products_read =
      !app.products_path || !shop::read_products_file(*app.products_path).note;
  const bool no_products = absent("products.json") && own_products_read;
  const bool no_settings = absent("settings.json");
  if (no_products || no_settings) {
    app.seed_question =
        SeedQuestion{*folder, no_products && no_settings ? ui::MissingShopFiles::both
                              : no_products              ? ui::MissingShopFiles::products
                                                         : ui::MissingShopFiles::shop_settings};
    return;
  }
  use_shared_folder(app, *folder);
}

void use_shared_folder(App& app, const fs::path& folder) {
  const OwnShopValues own = own_shop_values(app);
  std::optional<std::vector<job::Product>> offered = own.products;
  if (app.products_path) {
    shop::ProductsRead read = shop::read_products_file(*app.products_path);
    offered = read.note ? std::nullopt : std::optional(std::move(read.products));
  }
  const OwnShopDetails details = own_shop_details(app);
  const shop::SeedResult seeded = shop::copy_shop_files_to_shared(
      folder, offered, shop::ShopSettingsBundle{own.settings, details.details, own.quoting_program},
      details.logo_bytes);
  if (!seeded) {
    refuse(app, seeded.error());
    return;
  }
  shop::OptionalFolder copies;
  if (app.folders_file && app.folders_file->has_parent_path()) {
    copies = app.folders_file->parent_path() / "shared-copy";
  }
  shop::ShopStore opened = app.open_store(folder, copies);
  std::string message = seeded->value_or("Products and shop settings: from " + shown(folder) +
                                         ". This computer's own are kept as they were.");
  if (opened.message) {
    message = *opened.message;
  } else if (auto notes = shop::shop_store_notes(opened)) {
    message += " " + *notes;
  }
  app.store = std::move(opened);
  apply_shop_files(app);
  const std::optional<std::string> note =
      record_in_folders_file(app, [&](store::FoldersFile& f) { f.shared_folder = folder; });
  read_jobs_list_again(app);
  post_folder_message(app, with_note(std::move(message), note), false);
}

void jobs_folder_dialogs(App& app, ui::FrameContext& ctx) {
  jobs_move_frame(app, ctx);
  take_folder_pick(app);
  const ui::ThemeColors& colors = colours(app, ctx);
  ui::ask_dialog(
      ctx, app.look, app.theme, colors, ui::DialogName::jobs_folder, app.jobs_folder_choice,
      ui::JobsFolderAnswer{}, ui::jobs_folder_close_answer,
      [&](const ui::DialogLook& dl, const fs::path& chosen, ui::JobsFolderAnswer& answer) {
        ui::jobs_folder_question_body(ctx, dl, shown(chosen), shown(app.jobs_folder), answer);
      },
      [&](fs::path chosen, ui::JobsFolderAnswer answer) {
        if (answer.cancelled) return;
        if (answer.choice == ui::FolderChoice::just_look) just_look_there(app, ctx, chosen);
        if (answer.choice == ui::FolderChoice::move) move_jobs_there(app, ctx, chosen);
      });
  ui::ask_dialog(
      ctx, app.look, app.theme, colors, ui::DialogName::give_up_move, app.give_up_move_question,
      ui::GiveUpMoveAnswer{}, ui::give_up_move_close_answer,
      [&](const ui::DialogLook& dl, const fs::path& to, ui::GiveUpMoveAnswer& answer) {
        ui::give_up_move_body(
            ctx, dl,
            ui::give_up_move_text(shown(to), shown(app.jobs_folder), app.jobs_on_out_of_reach),
            answer);
      },
      [&](fs::path to, ui::GiveUpMoveAnswer answer) {
        if (answer.give_up) give_up_recorded_move(app, ctx, to);
      });
  ui::ask_dialog(
      ctx, app.look, app.theme, colors, ui::DialogName::seed, app.seed_question, ui::SeedFlags{},
      ui::seed_close_answer,
      [&](const ui::DialogLook& dl, const SeedQuestion& q, ui::SeedFlags& answer) {
        ui::seed_question_body(ctx, dl, ui::seed_question_text(shown(q.folder), q.missing), answer);
      },
      [&](SeedQuestion q, ui::SeedFlags answer) {
        if (answer.copy) use_shared_folder(app, q.folder);
      });
}

}  // namespace home_host
}  // namespace plyfold::app
