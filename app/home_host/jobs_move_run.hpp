#pragma once
// The move of the jobs folder on its worker, around what the window does:
// the move is written into folders.json (shop/move_record.hpp) before the
// first file moves and cleared when its report is made, so that a move cut off (the program killed,
// the power gone) is carried on to its end at the next start; until it has ended the jobs list
// shows the jobs of both folders. While the worker runs, the modal "Moving jobs…" window shows how
// far it has come and nothing can open a job; its report ends the window in the frame after the
// worker ends, which the worker wakes.
//
// Interface thread only, inside the frame, except the worker's body.
#include <filesystem>
#include <optional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// Starts the move on its worker (in the frame when no thread can start)
// and takes its report in at once when it has ended already.
void start_jobs_move(App& app, ui::FrameContext& ctx, JobsMoveRun run,
                     const std::optional<std::filesystem::path>& store_folder);

// Each frame: the progress window while the worker runs, and its report
// taken in once it has ended. Once, in the first frame, a move recorded as
// under way is carried on.
void jobs_move_frame(App& app, ui::FrameContext& ctx);

// A move recorded in folders.json that didn't end: carried on from the
// jobs folder the start found, which is the move's old folder, into the
// very folder it started; else said why not, with the old folder's jobs
// listed and the record kept for a later start.
void carry_on_unfinished_move(App& app, ui::FrameContext& ctx);

// The jobs of the folders beside the jobs folder added to the list: every
// job a move left in a folder, and those of an unfinished move's new folder
// where the jobs folder has no job of the same name below it; the list then
// in its display order. Without a wake (the tests' App) the folders are
// listed here; in the window, as the folder's look last read them on its
// thread, and not at all until it has: a folder not read yet wakes the
// window, whose next Jobs frame starts that look at once.
void add_jobs_of_unfinished_move(App& app);

// "The last move of the jobs folder didn't finish, and it can't go on now:
// <to> can't be reached. <from> holds <n> jobs."
std::string cant_go_on_text(const App& app, const std::filesystem::path& from,
                            const std::filesystem::path& to);

// How many jobs the list shows from below `folder`.
std::size_t jobs_listed_in(const App& app, const std::filesystem::path& folder);

}  // namespace home_host
}  // namespace plyfold::app
