#pragma once
// The one way the open job's review items are fetched: the Needs-a-look
// list, the quote side, the Print step, the menus, the ribbon and the job's
// progress all come through here, so the items are worked out once per
// plan, settings in force and applied carpet layout, and reused for every
// frame drawn in between.
//
// Interface thread only: it reads and fills the job screen's cache. The
// items themselves are worked out by the pure functions of
// app/store/work/review_items.hpp, which the jobs scan also runs.
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/store/work/review_items.hpp"

namespace plyfold::app::jobpanel {

// Every review item of the open job, open and looked at, as a new list.
// It first brings the carpet layout up to date (never waiting for it), and
// gives an empty list for a job that did not open in the editor.
std::vector<store::ReviewItem> needs_a_look_items(screen::JobScreen& screen);

// The open job's progress: its marks, whether anything is drawn and the
// open review items; for a job whose numbers give no plan, the number of
// problems that stop it (at least 1) and nothing else.
store::JobProgress job_progress_now(screen::JobScreen& screen);

}  // namespace plyfold::app::jobpanel
