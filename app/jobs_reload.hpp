#pragma once
// Reading the jobs folder again into the App in one call: whether the
// folder can be reached, its listing, the jobs list (unchanged files come
// from the scan cache), the notes about unsaved work waiting on this desk,
// the folder's Recycle Bin note, and the selection put back on its job.
//
// Interface thread, inside one frame or while the App is built; the scan
// starts and joins its own reader threads.
#include "app/app.hpp"

namespace plyfold::app {

// Never fails: what can't be read is left empty or absent. An unreachable
// folder sets jobs_folder_unreachable and, unless a problem is already
// noted, "The jobs folder can't be reached (<path>)."; a reachable one
// clears the problem.
void reload_jobs_list(App& app);
// The notes about unsaved work this desk left, looked for again; none
// while the App has no desk identity.
void refresh_unsaved_work_notes(App& app);

}  // namespace plyfold::app
