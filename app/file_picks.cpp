/*
 * Carries one job pick from request to opened job: ask_for_job_file fills the App's pending slot,
 * and poll_job_pick empties it once an answer is in.
 */
#include "app/file_picks.hpp"

#include <utility>

#include "app/jobs_home.hpp"
#include "app/os/env.hpp"

namespace plyfold::app {

void ask_for_job_file(App& app) {
  if (app.pending_job_pick) return;
  app.pending_job_pick = app.start_job_pick(app);
}

void poll_job_pick(App& app, ui::FrameContext& ctx) {
  if (!app.pending_job_pick) return;
  std::optional<ui::PickResult> answer = app.pending_job_pick->poll();
  if (!answer) {
    ctx.request_repaint_after(0.25);
    return;
  }
  // The slot is emptied before anything is done with the answer.
  app.pending_job_pick.reset();
  // The answer may hold no path; then nothing opens and the slot is free for the next pick.
  if (*answer) open_requested_job(app, ctx, **answer);
}

void file_picker_step(App& app, ui::FrameContext& ctx) {
  if (!app.file_picker) return;
  ui::file_picker_window(ctx, app.look, app.theme,
                         app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light),
                         app.file_picker);
}

}  // namespace plyfold::app
