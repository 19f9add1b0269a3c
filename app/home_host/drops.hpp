#pragma once
// Files dropped on the window and the App's small actions on listed jobs.
//
// A drop opens one job file (asking first about unsaved work in the job
// that is open), or gives its picture to the New job dialog's photo, the
// shop's logo while the open job's settings page shows it, or the open
// job as its measure sheet; anything else gets a one-line note. A job file
// picked in the program's Open... arrives here as a drop of that one path.
//
// Never here: reading the drop from the window (the frame hands the paths
// over), or blocking on anything but the job file's own reading and the
// sheet's copy.
//
// Interface thread only, inside the frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/home_host/app.hpp"
#include "app/store/files/folder_job.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/job.hpp"

namespace plyfold::app {
inline namespace home_host {

// Acts on the paths dropped in one frame (at least one), in the window's
// order. A failed open leaves its "<name> won't open. <reason>" showing;
// the Jobs screen's preview and delete note that the drop cleared come
// back when the Jobs screen still shows.
void handle_dropped_files(App& app, ui::FrameContext& ctx,
                          std::span<const std::filesystem::path> files);

// 0 opens the customer form filled from `customer` (replacing any form
// open), the keyboard going to Last name; 1 saves the open form into the
// job at `path`, `customer` being the one it replaces (the form closes
// whatever comes); any other value closes the form unsaved. A save that
// changed the job says so and reads the list again; one that changed
// nothing is silent; one refused says "Customer not saved: <reason>.".
void change_job_customer(App& app, std::uint8_t action, std::filesystem::path path,
                         const std::optional<job::Customer>& customer);

// "Customer saved."
std::string customer_saved_text();

// The paths the dragged entries carry, in order; an entry given as an
// empty text carries none.
std::vector<std::filesystem::path> dragged_file_paths(std::span<const std::string> dragged);

// One record per listed job that has one, in list order: what the New job
// dialog checks its new name and day number against.
std::vector<store::FolderJob> listed_customers(std::span<const store::JobListEntry> jobs);

}  // namespace home_host
}  // namespace plyfold::app
