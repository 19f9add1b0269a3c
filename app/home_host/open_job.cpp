/*
 * Carries a job from its file to the installed job screen, and carries out the leave intents that
 * lead away from one. Opening gathers everything into locals first: the file's job and text,
 * unsaved work of this desk, the editor, the problems and the heading. It then builds the screen,
 * gives it copies of the App's state, adds the messages and installs it as the last step, so an
 * unreadable file leaves the old screen in place. The leave handler relies on this: after a failed
 * open it closes the old screen itself.
 */
#include "app/home_host/open_job.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/home_host/drops.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/shop_files.hpp"
#include "app/job_host/job_host.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/start_log.hpp"
#include "app/screen/actions/screen_state.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/settings/setting_values.hpp"
#include "app/store/files/date_text.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/work/free_job_name.hpp"
#include "app/store/work/job_copy.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "base/sentence.hpp"
#include "job/checks/check.hpp"
#include "job/checks/problems.hpp"
#include "plan/model/date.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

// Now and the offset, from the App's fixed clock when it has one.
std::pair<std::int64_t, std::optional<std::int32_t>> clock_of(const App& app) {
  // An offset outside -100000 to 100000 counts as none, which also keeps the cast to 32 bits from
  // losing anything: 120 passes, 5000000000 gives no offset.
  const auto narrow = [](std::optional<std::int64_t> v) -> std::optional<std::int32_t> {
    if (!v || *v < -100000 || *v > 100000) return std::nullopt;
    return static_cast<std::int32_t>(*v);
  };
  if (app.fixed_clock) {
    return {static_cast<std::int64_t>(app.fixed_clock->seconds),
            narrow(app.fixed_clock->offset_minutes)};
  }
  return {static_cast<std::int64_t>(os::unix_seconds_now()), narrow(app.utc_offset_minutes)};
}

// Work without a modified time is worded too: written then stays empty and goes to the wording as
// it is.
std::string when_words(const App& app, const store::UnsavedWork& work) {
  const auto [now, offset] = clock_of(app);
  std::optional<std::int64_t> written;
  if (work.modified) written = work.modified->seconds;
  return app.unsaved_work.when(written, now, offset);
}

// Copies of the shared state, in the order they are handed over.
void hand_shared_state(const App& app, screen::JobScreen& js) {
  js.jobs_folder = app.jobs_folder;
  js.shop_settings = app.shop_settings;
  js.shop_details = app.shop_details;
  js.logo = app.logo;
  js.products = app.products;
  js.products_unreadable = app.products_unreadable;
  js.check_for_updates = app.check_for_updates;
  js.text_size = app.text_size;
  js.ribbon_folded = app.ribbon;
  js.view_folder = app.view_folder;
  js.quoting_program = app.quoting_program;
  js.products_path = app.products_path;
  js.local_settings_path = app.settings_path;
  js.store = app.store;
  js.commit_pending_setting = settings::commit_pending_setting;
  js.commit_panel_typing = commit_job_panel_typing;
  if (app.folders_file) {
    // The path is captured by value, so the screen's callback holds no reference into the App.
    js.follow_moved_file = [folders_file = *app.folders_file](screen::JobScreen& s) {
      return follow_moved_job_file(folders_file, s);
    };
  }
  if (app.start_report) js.graphics = app.start_report->graphics;
  js.autosave.desk = app.desk_id;
  js.autosave.desk_failure = app.desk_message;
  js.autosave.crash_copy = app.crash_copy;
}

}  // namespace

// The store's error is turned into words here, so callers can show the text as it stands.
std::expected<job::Job, std::string> read_job_worded(const std::filesystem::path& path) {
  auto job = store::read_job(path);
  if (!job) return std::unexpected(store::fmt_job_open_error(job.error()));
  return std::move(*job);
}

std::optional<std::string> needs_fixing_note(const std::vector<std::string>& problems) {
  if (problems.empty()) return std::nullopt;
  std::string note = "This job file needs fixing: ";
  // With five problems the loop joins the first three by spaces and the count below adds " And 2
  // more."; with exactly three nothing is added.
  for (std::size_t i = 0; i < problems.size() && i < 3; ++i) {
    if (i > 0) note += ' ';
    note += problems[i];
  }
  if (problems.size() > 3) note += " And " + std::to_string(problems.size() - 3) + " more.";
  return note;
}

// Errors return only from the first three steps. By then the two flags are cleared, and the shop
// files may have been taken in, but no screen has been replaced. From step 4 on each path ends
// with the new screen installed.
std::expected<void, std::string> open_job_screen(App& app, ui::FrameContext& ctx,
                                                 const std::filesystem::path& path,
                                                 const std::optional<std::filesystem::path>& sheet,
                                                 bool restore) {
  // 1: the one-shot flags, whatever comes.
  const bool keep_notice = std::exchange(app.open_from_drop, false);
  const std::uint8_t reopen_flag = std::exchange(app.reopen_flag, 0);
  // Its file may be on its way to the new jobs folder.
  if (app.jobs_move) {
    return std::unexpected(std::string("The jobs are being moved: open the job once they are."));
  }
  // 2: a shared folder's files as they are now, so that the job opens with
  // the shop's settings and products another desk may have changed.
  if (app.store) {
    shop::reload_shop_files(*app.store);
    apply_shop_files(app);
  }

  // 3: the file.
  auto read = store::read_job_file(path);
  if (!read) return std::unexpected(store::fmt_job_open_error(read.error()));
  job::Job job = std::move(read->job);
  // The text as read is kept beside the job: it serves the search for unsaved work, the test of
  // whether the file has changed since, and the screen's last_file_text.
  const std::string file_text = std::move(read->text);

  // 4: unsaved work of this desk, never for the test cases.
  std::optional<screen::EditorResult> editor;
  std::optional<store::UnsavedWork> restored;
  std::optional<store::UnsavedWork> offered;
  if (app.desk_id && !store::is_testdata_path(path)) {
    if (std::optional<store::UnsavedWork> found =
            app.unsaved_work.find(path, file_text, *app.desk_id)) {
      if (job::Job* work_job = std::get_if<job::Job>(&found->content)) {
        // An editor is built from the work even when it will just be offered, because this shows
        // whether the work gives a plan.
        screen::EditorResult work_editor = screen::editor_from_job(*work_job, app.shop_settings);
        if (!work_editor.ready()) {
          // This assignment destroys the job that work_job points to, so work_job must not be used
          // after it. The sentence put in its place later becomes the offer's unreadable text.
          found->content = std::string(unsaved_work_no_plan_text);
          offered = std::move(found);
        } else if (restore) {
          // The file's job becomes the editor's saved state before the next line overwrites job
          // with the work. In the other order the work would be compared with itself and pass for
          // saved.
          plan::set_saved_state(*work_editor.editor, job);
          job = std::move(*work_job);
          editor = std::move(work_editor);
          // The content of restored has been moved from by now; the later steps use its path and
          // time.
          restored = std::move(found);
        } else {
          offered = std::move(found);
        }
      } else {
        // Content that is no job is words, which can't be restored, so it is offered even when
        // restore is set.
        offered = std::move(found);
      }
    }
  }
  // 5, 6: the editor and the job check.
  if (!editor) editor = screen::editor_from_job(job, app.shop_settings);
  std::vector<std::string> problems;
  // The check runs on the editor's own job, so restored work is checked in place of the file.
  // Without a plan editor there is nothing to check and the list stays empty.
  if (editor->ready()) {
    for (const job::JobProblem& problem : job::check_job(editor->editor->job)) {
      problems.push_back(job::job_problem_text(problem));
    }
  }
  // 7 to 9: the path, the heading texts and the measure sheet.
  const std::string path_text = path.string();
  // After a restore, job holds the work, so the heading shows the restored values and not the
  // file's.
  screen::HeadingTexts heading = screen::job_heading_text(job);
  // A sheet named by the caller wins; the search by the job's path runs just when there is none.
  std::optional<std::filesystem::path> sheet_path =
      sheet ? sheet : store::find_measure_sheet(os::real_file_ops(), path);
  std::optional<std::string> sheet_text;
  if (sheet_path) sheet_text = sheet_path->string();

  // 10, 11: the screen, with the App's state handed over.
  auto js = std::make_unique<screen::JobScreen>(screen::new_job_screen_state(
      ctx, app.theme, std::move(heading), path_text, std::move(*editor), sheet_text));
  hand_shared_state(app, *js);
  js->last_file_text = file_text;
  js->sent_window_title.clear();
  // Taking the message out of the App leaves none behind, so the same notice isn't shown again at
  // the next opening.
  js->message_text = std::exchange(app.jobs_message, std::nullopt);

  // 12: the needs-fixing note, kept until another message replaces it.
  if (const std::optional<std::string> note = needs_fixing_note(problems)) {
    // The note joins a waiting message when the opening came from a drop and replaces it
    // otherwise.
    js->message_text = js->message_text && keep_notice ? *js->message_text + " " + *note : *note;
    js->message_stays = true;
  }
  // 13: restored work, marked unsaved, its recovery file kept for the
  // autosave.
  if (restored) {
    js->restored_changed_since = app.unsaved_work.base_differs(file_text, restored->path);
    const std::string note =
        "Restored the unsaved work from " + when_words(app, *restored) + ". It isn't saved yet.";
    // Put in front of what is there, so a drop that restores work reads: restored note, notice,
    // needs-fixing note.
    js->message_text = js->message_text ? note + " " + *js->message_text : note;
    js->autosave.recovery_path = restored->path;
    // The autosave starts with the restored job as its snapshot and goes on with the recovery file
    // the work came from.
    if (js->editor) js->autosave.snapshot = js->editor->job;
    js->autosave.writer = app.unsaved_work.adopt(restored->path);
  }
  // 14: offered work.
  if (offered) {
    screen::RecoveryOffer offer;
    // The words for the time and the comparison with the file read from offered, so they come
    // before its move into the offer below.
    offer.when = when_words(app, *offered);
    offer.changed_since = app.unsaved_work.base_differs(file_text, offered->path);
    if (const std::string* words = std::get_if<std::string>(&offered->content)) {
      offer.unreadable = *words;
    }
    offer.work = std::move(*offered);
    // The caller's own argument is kept, not a sheet found by the search, so a later reopening can
    // pass on the same request.
    offer.sheet_path = sheet;
    offer.reopen_flag = reopen_flag;
    js->recovery_offer = std::move(offer);
  }
  // 15, 16: the form goes; the screen is the job's.
  app.new_job_dialog.reset();
  app.job_screen = std::move(js);
  app.screen = Screen::Job;
  return {};
}

void open_new_job_form(App& app) {
  // A new date at every opening, so that after midnight the form offers today.
  const std::string today =
      app.fixed_clock
          ? store::today_date_text_at(app.fixed_clock->seconds, app.fixed_clock->offset_minutes)
          : store::today_date_text();
  // A new job would be made in the folder the jobs are leaving.
  if (app.jobs_move) return;
  const auto listing = store::list_jobs_folder_files(app.jobs_folder);
  // The list is read again when no listing has been kept yet or the folder's files differ from the
  // kept one; an unchanged folder costs just the listing.
  if (!app.folder_listing || listing != app.folder_listing) reload_jobs_list(app);
  if (app.jobs_folder_unreachable) return;
  NewJobForm form;
  // Ten characters hold a date such as 2024-03-05; anything after them is cut off, and a shorter
  // text passes whole.
  form.date = plan::display_date(today.substr(0, 10));
  form.existing = listed_customers(app.jobs_list);
  form.focus_entry = jobs::last_name_entry;
  app.new_job_dialog = std::move(form);
}

void open_job_from_path(App& app, ui::FrameContext& ctx, const screen::LeaveIntent& intent) {
  using Kind = screen::LeaveIntent::Kind;
  switch (intent.kind) {
    case Kind::close_window:
      // This sets a request in the frame's output; the job screen stays installed.
      ctx.out.close = true;
      return;
    case Kind::back_to_jobs:
      close_job_screen(app);
      return;
    case Kind::open_job: {
      // With neither a sheet nor restore passed, the sheet is searched for and unsaved work that
      // is found becomes an offer.
      auto opened = open_job_screen(app, ctx, intent.path);
      if (!opened) {
        close_job_screen(app);
        app.jobs_message =
            base::sentence_path(intent.path.filename().native()) + " won't open. " + opened.error();
      }
      return;
    }
    case Kind::new_job:
      close_job_screen(app);
      open_new_job_form(app);
      return;
  }
}

}  // namespace home_host
}  // namespace plyfold::app
