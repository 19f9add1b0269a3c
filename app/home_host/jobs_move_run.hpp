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

// Each frame, before the screen: when folders.json changed since this
// window last looked (another window wrote it), the window follows it as
// a window started now would: a move recorded by another window lists both
// folders and waits for its end; another jobs folder named becomes this
// window's, the job screens' included, and one sentence says so.
void follow_folders_file(App& app, ui::FrameContext& ctx);
// The jobs folder, and the folder of jobs left behind, that folders.json
// names now taken in; a job screen whose file moved saves where it is now.
// True when the jobs moved there (rather than another folder chosen to
// look in).
bool follow_jobs_folder(App& app, const store::FoldersFile& folders);
// The recorded move to `to`, whose new folder can't be reached, given up
// after the person's yes: the record dropped (the jobs still in the old
// folder stay listed; those on `to` are listed again once it is back) and
// one sentence says so.
void give_up_recorded_move(App& app, const std::filesystem::path& to);
// A new move refused for another window's that is recorded: both folders
// listed until it ends, as while a start waits for it; nothing said.
void follow_recorded_move(App& app, ui::FrameContext& ctx, const shop::MoveRecord& record);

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
