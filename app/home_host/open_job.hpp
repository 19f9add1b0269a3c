#pragma once
// Opening a job file into the job screen, and carrying out what comes after
// leaving a job: close the window, back to the Jobs screen, open another
// job, start a new job.
//
// Opening reads the file, builds the job's plan editor (or the reasons it
// has none), checks the job, makes the heading texts and the screen with
// its remembered panel choices, words the notes the user must see first and
// installs the screen in place of the one that was open. A job that doesn't
// read leaves every screen as it was.
//
// Interface thread only, inside the frame; opening blocks the frame until
// it is done.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/job.hpp"

namespace plyfold::app {
inline namespace home_host {

inline constexpr std::string_view unsaved_work_no_plan_text =
    "Its measured numbers don't add up, so it has no plan.";

// Nothing when the screen is open; else the sentence of why the file didn't
// read. The App's two one-shot flags (open_from_drop, reopen_flag) are
// cleared whatever the outcome. `restore` applies the unsaved work found
// at once; otherwise it is only offered.
std::expected<void, std::string> open_job_screen(
    App& app, ui::FrameContext& ctx, const std::filesystem::path& path,
    const std::optional<std::filesystem::path>& sheet_path = std::nullopt, bool restore = false);

// The job, or the words of why the file didn't read.
std::expected<job::Job, std::string> read_job_worded(const std::filesystem::path& path);

// "This job file needs fixing: " and the first three problems, with " And
// <n> more." after them when there are more; nothing for none.
std::optional<std::string> needs_fixing_note(const std::vector<std::string>& problems);

// The new-job form with today's date (read at every opening) written
// month-day-year, the focus in its last name and the names of the folder's
// files to tell the name note whether its name is taken; the jobs list is
// read again first when the folder changed. No form while the folder can't
// be reached.
void open_new_job_form(App& app);

// close_window asks the window to close; back_to_jobs closes the job
// screen; open_job opens the file, or goes to the Jobs screen with "<file
// name> won't open. <reason>"; new_job goes to the Jobs screen and opens
// the new-job form.
void open_job_from_path(App& app, ui::FrameContext& ctx, const screen::LeaveIntent& intent);

}  // namespace home_host
}  // namespace plyfold::app
