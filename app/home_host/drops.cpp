/*
 * Decides what a drop of files does, and carries out the customer edit of a listed job. A drop
 * with no job file first offers its picture to the new job dialog or the open job; otherwise one
 * job file is chosen and opened, or a note says why none was. The customer edit runs in steps over
 * `customer_edit`, which has to be filled by the opening step before a save does anything. Both
 * report through the App's messages.
 */
#include "app/home_host/drops.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "app/home_host/file_picks.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/library_actions.hpp"
#include "app/home_host/open_job.hpp"
#include "app/library/library_saving.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/store/work/customer_rewrite.hpp"
#include "app/store/work/drop_files.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

namespace {

bool job_is_open(const App& app) { return app.screen == Screen::Job && app.job_screen; }

// Takes the count without the file that was used: a drop of three gives "2 other files skipped:
// one at a time."
std::string skipped_note(std::size_t others) {
  return std::to_string(others) + " other file" + (others == 1 ? "" : "s") +
         " skipped: one at a time.";
}

// A drop without a job file whose picture has a place to go; false when
// the drop goes on as a job drop.
bool took_picture(App& app, ui::FrameContext& ctx, std::span<const fs::path> files) {
  // The first picture in drop order is the one used, whatever else was dropped with it.
  const auto picture = std::find_if(files.begin(), files.end(), store::is_picture_file);
  if (picture == files.end()) return false;
  if (app.new_job_dialog) {
    take_new_job_photo(app, *picture);
    return true;
  }
  if (!job_is_open(app)) return false;
  screen::JobScreen& js = *app.job_screen;
  // Both hooks have to be set before the logo setting can claim the picture; otherwise it goes on
  // as a measure sheet.
  if (app.logo_setting_shows && app.set_shop_logo && app.logo_setting_shows(js)) {
    app.set_shop_logo(js, *picture);
    return true;
  }
  const bool taken = attach_measure_sheet(app, ctx, *picture);
  // The note only extends a message that is already there. The job screen is looked up through the
  // App again, not through `js`, because the attach was handed the whole App.
  if (files.size() > 1 && taken && app.job_screen && app.job_screen->message_text) {
    *app.job_screen->message_text += " " + skipped_note(files.size() - 1);
  }
  // True even when the sheet wasn't attached: the picture had its place, so the drop must not go
  // on and be answered as a job drop too.
  return true;
}

}  // namespace

void handle_dropped_files(App& app, ui::FrameContext& ctx, std::span<const fs::path> files) {
  if (files.empty()) return;
  const std::size_t job_files =
      static_cast<std::size_t>(std::count_if(files.begin(), files.end(), [](const fs::path& p) {
        return !store::classify_dropped_file(p).is_other;
      }));
  // One job file among the pictures is enough to make this a job drop.
  if (job_files == 0 && took_picture(app, ctx, files)) return;

  const store::DropChoice choice = store::drop_cover_text(files);
  // The Jobs screen's right-hand pane (the picked job's preview, or the
  // Trash's note): a drop with nothing to open leaves it alone; one that
  // opens a job sets the note aside meanwhile.
  std::optional<std::optional<BinNote>> pane;
  if (app.screen == Screen::Jobs && (picked_job_listed(app) || app.bin_note)) {
    if (!choice.job) return;
    // The outer optional says that the pane was in use, the inner one whether it held a note. For
    // a picked job's preview the inner one may be empty, and putting it back then leaves no note.
    pane.emplace(app.bin_note);
  }
  app.bin_note.reset();

  if (!choice.job) {
    // The note goes where the user is looking: the dialog first, then the open job, then the Jobs
    // list.
    const std::string note = choice.note.value_or(std::string(store::kDropJobFileText));
    if (app.new_job_dialog) {
      app.new_job_dialog->note = note;
      app.new_job_dialog->note_entry = jobs::no_entry;
    } else if (job_is_open(app)) {
      screen::show_message(*app.job_screen, note);
    } else {
      app.jobs_message = note;
    }
    return;
  }
  if (job_files >= 2 && choice.note) app.jobs_message = *choice.note;

  // The order matters: pending library fields are committed first, so that the parked job is
  // refreshed from the shop with them in it, before the other job is opened.
  if (app.screen == Screen::Library && app.parked_job_screen) {
    library::commit_pending_library_fields(library_shop(app));
    refresh_open_job_from_shop(app);
  }
  // Holds only during the call below, and only for a drop with exactly one job file; two job files
  // leave it false even though one of them is opened.
  app.open_from_drop = job_files == 1;
  const screen::LeaveIntent intent = screen::LeaveIntent::open_job(*choice.job);
  // An open job has to be left first, so the intent goes through its leave request; with none open
  // the path is opened directly.
  if (job_is_open(app)) {
    screen::request_leave(*app.job_screen, ctx, intent);
  } else {
    open_job_from_path(app, ctx, intent);
  }
  app.open_from_drop = false;

  // The message a failed open left stays: only the pane comes back.
  if (pane && app.screen == Screen::Jobs && !app.new_job_dialog) app.bin_note = std::move(*pane);
}

void change_job_customer(App& app, std::uint8_t action, fs::path path,
                         const std::optional<job::Customer>& customer) {
  // Action 0 opens the form filled from `customer`, 1 saves it, and any other value closes it
  // without writing.
  if (action == 0) {
    CustomerEdit edit{std::move(path), {}};
    ui::fill_customer_form(edit.form, customer);
    edit.form.focus_first_field = true;
    app.customer_edit = std::move(edit);
    return;
  }
  if (action != 1) {
    app.customer_edit.reset();
    return;
  }
  if (!app.customer_edit) return;
  // The form is moved out before the reset destroys it. The edit is thus closed before the write,
  // whatever comes of that.
  const ui::CustomerForm form = std::move(app.customer_edit->form);
  app.customer_edit.reset();
  // The file's one name box is not on the form: it stays as the job had it.
  const job::Customer edited = ui::customer_from_form(form, customer);
  const auto written = store::rewrite_job_with_customer(path, edited);
  if (!written) {
    // The error's own final stop is taken off before one is added: "Disk full." ends as "Customer
    // not saved: Disk full."
    app.jobs_message =
        "Customer not saved: " + std::string(base::without_final_stops(written.error())) + ".";
    return;
  }
  const auto* changed = std::get_if<store::CustomerWritten>(&*written);
  // A result of another kind isn't an error, but it leaves the message and the list as they were.
  if (changed == nullptr) return;
  app.jobs_message = changed->day_moved.value_or(customer_saved_text());
  if (app.reload_list) {
    app.reload_list();
  } else {
    reload_jobs_list(app);
  }
}

std::string customer_saved_text() { return "Customer saved."; }

std::vector<fs::path> dragged_file_paths(std::span<const std::string> dragged) {
  std::vector<fs::path> paths;
  for (const std::string& entry : dragged) {
    // An empty entry would become an empty path and be counted as a dropped file.
    if (!entry.empty()) paths.emplace_back(entry);
  }
  return paths;
}

std::vector<store::FolderJob> listed_customers(std::span<const store::JobListEntry> jobs) {
  std::vector<store::FolderJob> found;
  for (const store::JobListEntry& entry : jobs) {
    // Entries without a key are left out, so positions here don't match those in `jobs`.
    if (entry.key) found.push_back(*entry.key);
  }
  return found;
}

}  // namespace home_host
}  // namespace plyfold::app
