/*
 * Runs the New job dialog for as long as app.new_job_dialog holds a form; dropping the form is
 * what closes the window. Each frame refreshes the notes, draws the body into a modal window, and
 * only then carries out the answer, since cancel and create can destroy the form being drawn.
 * Create checks the entries, writes the job, reads the list again, drops the form and opens the
 * job, in that order. A refusal before the job is made leaves the form open with its note.
 */
#include "app/home_host/new_job_window.hpp"

#include <utility>

#include "app/home_host/file_picks.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/settings/getting_started.hpp"
#include "app/store/files/day_number.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/new_job.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "base/sentence.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

store::NewJobEntries entries_of(const NewJobForm& form) { return {form.date, form.last_name}; }

// The new job's title as the jobs list will show it, named by its last
// name with that day number (shown from 2 on).
std::string title_of(std::string_view case_name, std::string_view last_name,
                     std::optional<std::uint32_t> day) {
  // The title is worked out from a throwaway record by plan::job_title, so its wording isn't
  // repeated here. Day 1 is left out of the record, day 2 is set.
  job::Job job = store::new_job_record(case_name, last_name);
  job.named_by_last_name = true;
  if (day && *day >= 2) job.day_number = day;
  return store::middle_dots_to_commas(plan::job_title(job).title);
}

// Keys that carry no text don't count, so moving about with them leaves a refusal on show.
bool typed_text(const ui::InputQueue& input) {
  return input.look([](const ui::KeyEvent& e) { return !e.text.empty(); });
}

// Needs a form held; `form` refers into it and is good only until the form is dropped.
void create_new_job(App& app, ui::FrameContext& ctx) {
  NewJobForm& form = *app.new_job_dialog;
  const store::NewJobEntries entries = entries_of(form);
  const auto name = store::new_job_name(entries);
  if (!name) {
    const std::uint8_t entry =
        name.error().entry == store::NewJobEntry::date ? jobs::date_entry : jobs::last_name_entry;
    form.note = name.error().text;
    form.note_entry = entry;
    form.focus_entry = entry;
    return;
  }
  const job::Job record = store::new_job_record_walls(*name, form.last_name);
  auto made = app.create_job(app.jobs_folder, entries, record, form.photo);
  if (!made) {
    // This refusal comes from making the job and not from what was typed, so no entry is marked or
    // given the focus.
    form.note = std::move(made.error());
    form.note_entry = jobs::no_entry;
    form.focus_entry = jobs::no_entry;
    return;
  }
  if (app.reload_list) {
    app.reload_list();
  } else {
    reload_jobs_list(app);
  }
  // The file exists from here on: the form goes whatever the opening says.
  app.new_job_dialog.reset();
  // From here `form` refers to nothing, so only `made` is used. The list was read before this, so
  // the job can show there even if it won't open.
  auto opened = open_job_screen(app, ctx, made->job_path, made->sheet_path);
  if (!opened) {
    app.jobs_message = "Made " + base::sentence_path(made->job_path.native()) +
                       ", but it won't open. " + opened.error();
  }
}

}  // namespace

std::string new_job_preview_line(const NewJobForm& form) {
  const auto name = store::new_job_name(entries_of(form));
  if (!name) return "Saves with your jobs.";
  const std::optional<std::uint32_t> day =
      store::next_day_number(form.existing, *name, form.last_name);
  if (!day) return "Saves with your jobs as " + title_of(*name, form.last_name, std::nullopt) + ".";
  // The job already there is the customer's of the day before, as its own
  // last name was written.
  const std::uint32_t before = *day == 0 ? 0 : *day - 1;
  // The earlier job is matched by date, name key and day number, so its last name may be written
  // differently from the one typed. With next day 2, `before` is 1: the job with day 1 gives the
  // name, and its title shows no number. Without a match the typed name stands in. The test for 0
  // above keeps the unsigned subtraction from wrapping.
  const std::string key = store::name_key(form.last_name);
  std::string other = form.last_name;
  for (const store::FolderJob& job : form.existing) {
    if (name->starts_with(job.date) && job.name_key == key && job.day == before) {
      other = job.last_name;
      break;
    }
  }
  return title_of(*name, other, before) + " is a job already: this one saves as " +
         title_of(*name, form.last_name, day) + ".";
}

float new_job_window_width(float screen_width) {
  return ui::dialog_width(ui::DialogName::new_job, screen_width);
}

void refresh_new_job_note(NewJobForm& form, const ui::InputQueue& input) {
  // The preview keeps the two texts it was made from, so the line is built again only when one of
  // them differs.
  if (!form.preview || form.preview->date != form.date ||
      form.preview->last_name != form.last_name) {
    form.preview = jobs::NameNote{form.date, form.last_name, new_job_preview_line(form)};
  }
  if (form.note && typed_text(input)) {
    form.note.reset();
    form.note_entry = jobs::no_entry;
  }
}

// While this holds, the dialog's modal window is told that it isn't the uncovered one, and the
// body gets the same flag.
bool new_job_covered(const App& app) {
  // The file picker counts too: Enter over it must not make the job.
  return app.about_open || app.file_picker ||
         app.getting_started.guide_state != static_cast<std::uint8_t>(settings::GuideState::closed);
}

void answer_new_job(App& app, ui::FrameContext& ctx, const jobs::NewJobDialog& dialog) {
  if (!app.new_job_dialog) return;
  // Photo changes come before the answer: a photo removed in the same frame as Create isn't given
  // to the new job, and after the switch there may be no form left to change.
  if (dialog.photo_removed) app.new_job_dialog->photo.reset();
  if (dialog.choose_photo) start_picture_picker(app, PicturePurpose::new_job_photo());
  switch (dialog.answer) {
    case ui::NewJobAnswer::cancel:
      app.new_job_dialog.reset();
      break;
    case ui::NewJobAnswer::create:
      create_new_job(app, ctx);
      break;
    case ui::NewJobAnswer::none:
      break;
  }
  // What the answer changed (a note, the focus, the photo) shows next frame.
  if (dialog.photo_removed || dialog.choose_photo || dialog.answer != ui::NewJobAnswer::none) {
    ctx.request_repaint();
  }
}

void new_job_window_frame(App& app, ui::FrameContext& ctx) {
  if (!app.new_job_dialog) return;
  refresh_new_job_note(*app.new_job_dialog, ctx.input);

  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const float width = new_job_window_width(ctx.screen.width());
  jobs::NewJobDialog dialog = jobs::new_job_dialog_record(app.theme, width);
  dialog.covered = new_job_covered(app);
  dialog.picker_open = app.picture_pick.has_value();

  // The body lays out at the dialog's width; the window adds its margin.
  const float margin = ui::dialog_frame(colors).margin;
  // `width` is the body's alone, so the margin is added once for each side: with a margin of 16, a
  // body of 420 gets a window of 452.
  const ui::ModalDialog modal =
      ui::modal_dialog(ctx, colors, ui::DialogName::new_job, width + 2 * margin, !dialog.covered);
  jobs::new_job_body(ctx, ui::DialogLook{app.look, app.theme, colors, modal.id, width},
                     *app.new_job_dialog, dialog);
  ui::end_modal_dialog();
  // A close counts only when the body gave no answer, so Create in the same frame wins over it.
  if (dialog.answer == ui::NewJobAnswer::none && modal.close_asked) {
    dialog.answer = ui::new_job_close_answer;
  }
  // Comes after end_modal_dialog, when nothing drawn in this frame needs the form any more.
  answer_new_job(app, ctx, dialog);
}

}  // namespace home_host
}  // namespace plyfold::app
