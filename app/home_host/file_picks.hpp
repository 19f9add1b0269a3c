#pragma once
// The App's side of the file picks: at most one pending job pick, started
// by the Jobs screen's Open..., at most one picture pick (a new job's photo,
// a job's measure sheet or the shop's logo) and at most one folder pick.
// Each is polled every frame without waiting (another frame in a quarter
// second while it waits, so the answer shows without input); a second ask
// while one of its kind runs is forgotten. A picked job file is handled as
// a drop of that one file. The picker itself (app/ui/file_picker) is drawn
// last in the frame, over every other window, while it is open.
//
// Interface thread only; putting a measure sheet beside its job copies the
// picture within the frame.
#include <cstdint>
#include <filesystem>

#include "app/home_host/app.hpp"
#include "app/job_host/pickers.hpp"

namespace plyfold::app {
inline namespace home_host {

// Starts the job pick unless one is pending.
void ask_for_job_file(App& app);
// Takes a finished job pick's answer and opens the job it names.
void poll_job_pick(App& app, ui::FrameContext& ctx);

// Starts the picture pick for that purpose unless one runs (then the
// purpose is forgotten): the logo picker for the shop's logo, else the
// measure-sheet picker.
void start_picture_picker(App& app, const PicturePurpose& purpose);
// Takes a finished picture pick's answer to where its purpose says.
void poll_picture_pick(App& app, ui::FrameContext& ctx);
// Starts the folder pick for the jobs folder or the shared folder
// unless one runs or its answer waits to be taken.
void start_folder_picker(App& app, FolderPickKind purpose);
// A finished folder pick's answer, kept in folder_pick for the folder
// dialogs; a cancel ends the pick at once.
void poll_folder_pick(App& app, ui::FrameContext& ctx);

// The New job dialog's photo: a picture that passes the check replaces the
// one it had and clears the photo's note; a refused one leaves it and
// shows why. Nothing without a dialog.
void take_new_job_photo(App& app, const std::filesystem::path& picture);
// The picture as the open job's measure sheet, copied beside the job (its
// old sheets to the Trash) and said in the job's message strip; true when
// it became the sheet. A test case is refused and nothing changes.
bool attach_measure_sheet(App& app, ui::FrameContext& ctx, const std::filesystem::path& picture);

// The open job's logo and measure-sheet requests of its last frame: the
// logo's picker first (a sheet request then waits a frame), else choose a
// sheet or take it off.
void job_picture_requests(App& app, ui::FrameContext& ctx);

// The picker window, over everything, while a pick is open.
void file_picker_step(App& app, ui::FrameContext& ctx);

}  // namespace home_host
}  // namespace plyfold::app
