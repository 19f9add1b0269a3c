#pragma once
// Reading the jobs folder again into the App in one call: whether the
// folder can be reached, its listing, the jobs list (unchanged files come
// from the scan cache), the notes about unsaved work waiting on this desk,
// the folder's Recycle Bin note, and the selection put back on its job.
//
// Interface thread, inside one frame or while the App is built. Without a
// wake handle in the App the scan starts and joins its own reader threads;
// with one, the list shows at once from the folder's listing and the rows
// fill in from the scan's threads, taken at each frame's start.
#include <cstddef>
#include <vector>

#include "app/home_host/app.hpp"
#include "app/home_host/jobs_folder_read.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app {
inline namespace home_host {

// Never fails: what can't be read is left empty or absent. An unreachable
// folder sets jobs_folder_unreachable and, unless a problem is already
// noted, "The jobs folder can't be reached (<path>)."; a reachable one
// clears the problem.
void reload_jobs_list(App& app);
// The same with the folder read already; `read` is of app.jobs_folder.
void reload_jobs_list(App& app, JobsFolderRead read);
// The rows the scan's threads have read since the last frame, each into
// its own place in the list and into the scan cache; once every row is in,
// the list takes its finished order (the pick stays on its job). Starts a
// scan that was waiting for its first frame.
void take_scanned_jobs(App& app);
// The rows still to come from the scan; 0 when none runs.
std::size_t jobs_being_read(const App& app);
// The notes about the unsaved work this desk left, as found (by a reload
// or by the folder's look); none while the App has no desk identity.
void note_unsaved_work(App& app, const std::vector<store::JobWithUnsavedWork>& unsaved);
// The list made again with the jobs of the folders beside the jobs folder
// as last read, the jobs folder's own rows kept: no folder is listed.
void relist_beside_jobs(App& app);

}  // namespace home_host
}  // namespace plyfold::app
