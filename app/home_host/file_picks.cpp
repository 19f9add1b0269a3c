/*
 * Runs the App's file picks from asking to acting. Each kind has its own slot in the App: a start
 * function fills the slot when it is free, and the matching poll function empties it through
 * take_answer once the pick has ended. A job path then goes on as a drop, a picture goes where the
 * purpose stored beside its slot says, and a folder stays in folder_pick for the folder dialogs to
 * take. The measure-sheet steps at the end work on the open job and do nothing without one.
 */
#include "app/home_host/file_picks.hpp"

#include <array>
#include <utility>

#include "app/home_host/drops.hpp"
#include "app/home_host/jobs_home.hpp"
#include "app/os/env.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/sheet_photo.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/measure_sheet.hpp"
#include "app/views/sheet_panel.hpp"
#include "job/names_message.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

namespace {

constexpr double pick_wait_seconds = 0.25;

constexpr std::string_view test_case_sheet_text =
    "This job is a test case: save it as a copy first, then give the copy its measure sheet.";
constexpr std::string_view other_job_pick_text =
    "The image chosen in the file picker was for another job, so nothing changed.";

bool same_path(const fs::path& a, const fs::path& b) {
  // Compares the text of the paths without asking the disk: "/jobs/./a.json" equals
  // "/jobs/a.json", but a link to the same file under another name counts as another job.
  return a.lexically_normal() == b.lexically_normal();
}

// A finished pick's answer, the slot emptied first; none while it waits.
std::optional<ui::PickResult> take_answer(std::optional<ui::PendingPick>& slot,
                                          ui::FrameContext& ctx) {
  if (!slot) return std::nullopt;
  std::optional<ui::PickResult> answer = slot->poll();
  if (!answer) {
    ctx.request_repaint_after(pick_wait_seconds);
    return std::nullopt;
  }
  // Emptied before the caller acts, so a pick started while acting on this answer finds the slot
  // free.
  slot.reset();
  return answer;
}

// The user may have opened another job, or left the job, while the picker was up. The sheet is
// attached only when the open job is still the one the pick was started for.
void picked_sheet(App& app, ui::FrameContext& ctx, const fs::path& job, const fs::path& picture) {
  const bool job_open = app.screen == Screen::Job && app.job_screen;
  if (job_open && same_path(app.job_screen->file_path, job)) {
    attach_measure_sheet(app, ctx, picture);
  } else if (job_open) {
    screen::show_message(*app.job_screen, std::string(other_job_pick_text));
  } else {
    app.jobs_message = std::string(other_job_pick_text);
  }
}

// Needs an open job screen, which job_picture_requests has checked before calling.
void take_sheet_off(App& app, ui::FrameContext& ctx) {
  screen::JobScreen& js = *app.job_screen;
  const fs::path job = js.file_path;
  if (store::is_testdata_path(job)) {
    screen::show_toast(js, std::string(test_case_sheet_text));
    return;
  }
  auto off = store::take_measure_sheet_off_job(job, *app.recycle_bin);
  if (!off) {
    screen::show_toast(js, off.error());
    return;
  }
  // Reached only once the sheet is off the job; both refusals above leave the panel as it was.
  screen::reload_sheet_panel(js, ctx, std::nullopt);
  const std::string note = store::measure_sheet_off_note(off->check);
  using Kind = store::BinCheck::Kind;
  if (off->check.kind == Kind::NotKept || off->check.kind == Kind::NotRead) {
    screen::show_toast(js, note);
  } else {
    screen::show_message(js, note);
  }
  ctx.request_repaint();
}

}  // namespace

void ask_for_job_file(App& app) {
  if (app.pending_job_pick) return;
  app.pending_job_pick = app.start_job_pick(app);
}

void poll_job_pick(App& app, ui::FrameContext& ctx) {
  const std::optional<ui::PickResult> answer = take_answer(app.pending_job_pick, ctx);
  // Two levels of empty: no answer at all while the pick waits or none was started, and an answer
  // without a path when the pick ended with nothing chosen.
  if (!answer || !*answer) return;
  const std::array<fs::path, 1> picked{**answer};
  handle_dropped_files(app, ctx, picked);
}

void start_picture_picker(App& app, const PicturePurpose& purpose) {
  if (app.picture_pick) return;
  const bool logo = purpose.kind == PicturePurpose::Kind::shop_logo;
  app.picture_pick = app.start_picture_pick(app, logo);
  // Written only when a picker did start, so the purpose belongs to the pick in the slot. If none
  // started, the slot stays empty and the next ask tries again.
  if (app.picture_pick) app.picture_purpose = purpose;
}

void poll_picture_pick(App& app, ui::FrameContext& ctx) {
  const std::optional<ui::PickResult> answer = take_answer(app.picture_pick, ctx);
  if (!answer) return;
  // Put back to its default before the test for a path, so a cancelled pick leaves no purpose
  // behind.
  const PicturePurpose purpose = std::exchange(app.picture_purpose, PicturePurpose{});
  if (!*answer) return;
  const fs::path& picture = **answer;
  switch (purpose.kind) {
    case PicturePurpose::Kind::new_job_photo:
      take_new_job_photo(app, picture);
      break;
    case PicturePurpose::Kind::job_sheet:
      picked_sheet(app, ctx, purpose.job, picture);
      break;
    case PicturePurpose::Kind::shop_logo:
      // The job may have been closed while the picker was up; the picture is then dropped without
      // a message.
      if (app.screen == Screen::Job && app.job_screen && app.set_shop_logo) {
        app.set_shop_logo(*app.job_screen, picture);
      }
      break;
  }
  ctx.request_repaint();
}

void start_folder_picker(App& app, FolderPickKind purpose) {
  // The purpose, not the pending pick, marks the slot as busy. It stays set after polling has
  // emptied pending, so a new pick can't overwrite an answer the folder dialogs haven't taken yet.
  if (purpose == FolderPickKind::none || app.folder_pick.purpose != FolderPickKind::none) return;
  std::optional<ui::PendingPick> pick = app.start_folder_pick(app);
  if (!pick) return;
  app.folder_pick.pending = std::move(pick);
  app.folder_pick.purpose = purpose;
}

void poll_folder_pick(App& app, ui::FrameContext& ctx) {
  std::optional<ui::PickResult> answer = take_answer(app.folder_pick.pending, ctx);
  if (!answer) return;
  if (!*answer) {
    // Clears the purpose too; left set, it would turn away every later folder pick.
    app.folder_pick = FolderPick{};
    return;
  }
  app.folder_pick.answer = std::move(*answer);
  ctx.request_repaint();
}

void take_new_job_photo(App& app, const fs::path& picture) {
  if (!app.new_job_dialog) return;
  NewJobForm& form = *app.new_job_dialog;
  if (std::optional<std::string> refused = store::check_sheet_picture(picture)) {
    form.note = std::move(*refused);
    form.note_entry = jobs::no_entry;
  } else {
    form.photo = picture;
    // Clears only a note that belongs to no entry, which is how a refused photo's note is marked
    // above. A note about one of the form's entries stays.
    if (form.note_entry == jobs::no_entry) form.note.reset();
  }
  form.focus_entry = jobs::no_entry;
}

bool attach_measure_sheet(App& app, ui::FrameContext& ctx, const fs::path& picture) {
  if (app.screen != Screen::Job || !app.job_screen) return false;
  screen::JobScreen& js = *app.job_screen;
  const fs::path job = js.file_path;
  if (store::is_testdata_path(job)) {
    screen::show_toast(js, std::string(test_case_sheet_text));
    return false;
  }
  // Only for the message, since a file name may hold bytes that aren't text; the copy is made from
  // the untouched path.
  const std::string name = job::lossy_utf8(picture.filename().native());
  auto put = store::put_measure_sheet_beside_job(job, picture, *app.recycle_bin);
  if (!put) {
    screen::show_toast(js, put.error());
    return false;
  }
  std::string message = store::sheet_put_text(name, *put);
  // Reloaded before js.sheet is tested below, so the test sees the panel as it is with the new
  // sheet.
  screen::reload_sheet_panel(js, ctx, put->sheet);
  // The new sheet may not show at all: the window's last frame left the
  // panel no room beside the plan, though the user never folded it.
  if (js.sheet.loaded() && !js.sheet.folded && js.sheet.no_room) {
    message += " " + std::string(views::sheet_folded_text);
  }
  using Kind = store::BinCheck::Kind;
  if (put->check.kind == Kind::NotKept || put->check.kind == Kind::NotRead) {
    screen::show_toast(js, message);
  } else {
    screen::show_message(js, message);
  }
  ctx.request_repaint();
  // True even when the bin check ended in a toast: the new sheet is already in place by then.
  return true;
}

void job_picture_requests(App& app, ui::FrameContext& ctx) {
  if (app.screen != Screen::Job || !app.job_screen) return;
  screen::JobScreenRequests& requests = app.job_screen->requests;
  // Reading a request also clears it, so one click isn't acted on again in the next frame.
  if (std::exchange(requests.logo_pick_request, false)) {
    start_picture_picker(app, PicturePurpose::shop_logo());
    // Leaves sheet_request unread. If the logo's picker is still up next frame, a 1 is carried out
    // then, but a 0 is used up without effect, as start_picture_picker turns it away.
    return;
  }
  // 2 means no request and falls through to the default.
  switch (std::exchange(requests.sheet_request, 2)) {
    case 0:
      // The job's path goes with the purpose, so that picked_sheet can tell later whether the same
      // job is open.
      start_picture_picker(app, PicturePurpose::job_sheet(app.job_screen->file_path));
      break;
    case 1:
      take_sheet_off(app, ctx);
      break;
    default:
      break;
  }
}

void file_picker_step(App& app, ui::FrameContext& ctx) {
  if (!app.file_picker) return;
  ui::file_picker_window(ctx, app.look, app.theme,
                         app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light),
                         app.file_picker);
}

}  // namespace home_host
}  // namespace plyfold::app
