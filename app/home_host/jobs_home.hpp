#pragma once
// The Jobs screen: the window's title, the jobs folder looked at again every
// 1.5 seconds (read again only when its listing changed), the screen's keys,
// and five panels: the title bar, the top row with New job, Open... and the
// search, the status row, the picked job's preview at the right (only while
// jobs are listed) and the jobs list in the middle. It raises the delete
// question and the note that may follow a delete, and turns what the panels
// answer into the App's actions. Everything that lasts lives in the App.
//
// Interface thread only, inside the frame. The folder is listed on a thread
// of its own (app/home_host/folder_look.hpp); reading it again after a change holds
// the frame until the job files are read.
#include <filesystem>
#include <optional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/jobs/group_table.hpp"
#include "app/jobs/job_preview.hpp"
#include "app/jobs/jobs_menus.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

void jobs_home_screen(App& app, ui::FrameContext& ctx);

// What a command of the frame leaves for the end of the frame.
struct HomeWants {
  bool new_job = false;
  bool open_picked = false;
  bool library = false;
};
// The menus' inputs as the screen stands, `picked` being the picked job
// when it is shown (else null).
jobs::JobsMenuInputs home_menu_inputs(const App& app, const ui::FrameContext& ctx,
                                      const store::JobListEntry* picked);
// Runs one command of the menus, the top row or the status row: the text
// size saved once per change, the job-file pick, the jobs folder in the
// file manager, the search focused, the customer form, the delete
// question, dark mode, the guide and About. New job, Open the job and the
// library are left in `wants`.
void run_home_command(App& app, ui::FrameContext& ctx, jobs::HomeCommand command, HomeWants& wants);

// What the picked job's preview asked for this frame.
struct CustomerRequest {
  std::filesystem::path path;
  std::optional<job::Customer> customer;  // the listed job's, a copy
  jobs::CustomerAction action = jobs::CustomerAction::none;
};
struct PreviewRequests {
  bool delete_asked = false;
  std::optional<std::filesystem::path> open;
  bool into_quote = false;  // open it at its Quote step
  std::optional<CustomerRequest> customer;
};
// The body of the "home preview" panel: the picked (and shown) job's
// preview, with its unsaved-work note, the Trash's reason and its
// customer form when one is open for it. Nothing picked draws nothing.
PreviewRequests home_preview_panel(App& app, ui::FrameContext& ctx,
                                   const store::JobListEntry* picked);

// 30 % of the window's width, held to 320 to 440.
float preview_width(float window_width);

// Why the picked job can't be opened: "Pick a job in the list first." or
// "Can't open this job"; none when it can.
std::optional<std::string> why_not_openable(const App& app);

// Takes the listing the folder's look handed over (an unchanged one
// refreshes only the unsaved-work notes, a changed one reads the list
// again), and starts a look when the frame time went back or 1.5 s passed
// since the last start and none is out. Never waits for the folder.
void recheck_jobs_folder(App& app, double now, const ui::RepaintHandle& repaint);

// Opens the job, or puts the one sentence of why it won't open in the Jobs
// message; a path not in the list is always tried.
void open_requested_job(App& app, ui::FrameContext& ctx, const JobKey& key);

// Raises the delete question for the picked job: only for a listed job
// whose customer form isn't open, in a folder whose Trash is usable.
void ask_to_delete_picked_job(App& app);
// The question while it is pending, and what its answer does: a job sent to
// the Trash moves the pick to the next shown job (the one before for the
// last, none for the only one), words the outcome and reads the list again.
void delete_question(App& app, ui::FrameContext& ctx, const jobs::ListLook& look);
void delete_picked(App& app, const DeleteRequest& q);
// The note after a delete, closed by OK, Enter, Escape or a click outside.
void bin_note_dialog(App& app, ui::FrameContext& ctx, const jobs::ListLook& look);

}  // namespace home_host
}  // namespace plyfold::app
