#pragma once
// The App's side of the file picks: at most one pending job pick, started
// by the Jobs screen's Open..., polled every frame (another frame in a
// quarter second while it waits, so the answer shows without input), and
// the picked job opened. The picker itself (app/ui/file_picker) is drawn
// last in the frame, over every other window, while it is open.
//
// Interface thread only.
#include "app/app.hpp"

namespace plyfold::app {

// Starts the job pick unless one is pending.
void ask_for_job_file(App& app);
// Takes a finished job pick's answer and opens the job it names.
void poll_job_pick(App& app, ui::FrameContext& ctx);
// The picker window, over everything, while a pick is open.
void file_picker_step(App& app, ui::FrameContext& ctx);

}  // namespace plyfold::app
