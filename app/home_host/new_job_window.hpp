#pragma once
// What the App does around the New job dialog while a form is held: before
// drawing, the name note is made again when a text changed and typed text
// clears a refusal; the dialog is drawn as the modal "new job" at its width
// rule; after drawing, the answer is carried out. Create makes the job in
// the jobs folder (the photo copied beside it as its measure sheet), reads
// the jobs list again and opens the job, which drops the form; a refusal
// stays on the form with its sentence, its entry and the focus. A job made
// that won't open drops the form too, so that a second Create can't make a
// second job, and the Jobs screen says so.
//
// Interface thread only, inside the frame; making the job holds the frame
// until its files are written.
#include <string>

#include "app/home_host/app.hpp"
#include "app/jobs/new_job_dialog.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_queue.hpp"

namespace plyfold::app {
inline namespace home_host {

// "Saves with your jobs." while the entries are refused; "Saves with your
// jobs as <title>." or, when the list held this customer's jobs on that
// date as the form opened, "<title of the last of them> is a job already:
// this one saves as <title with the next day number>.".
std::string new_job_preview_line(const NewJobForm& form);

// The window's width: the screen's less 72, held between 300 and 420.
float new_job_window_width(float screen_width);

// The name note made again when it was made from other texts (or not yet);
// a refusal shown is cleared by any text typed in this frame.
void refresh_new_job_note(NewJobForm& form, const ui::InputQueue& input);

// Whether another window of the App lies over the dialog: the
// getting-started guide or the About window.
bool new_job_covered(const App& app);

// After drawing: the photo removed (the file itself stays), cancel (the
// form dropped) or create with every outcome.
void answer_new_job(App& app, ui::FrameContext& ctx, const jobs::NewJobDialog& dialog);

// The frame's step for the dialog; nothing while no form is held.
void new_job_window_frame(App& app, ui::FrameContext& ctx);

}  // namespace home_host
}  // namespace plyfold::app
