#pragma once
// Choosing the jobs folder and the folder of the shop's files. A folder
// picked for the jobs folder is checked, asked about in "jobs folder ask"
// ("Move my jobs there", "Just look there", Cancel), checked again, and
// then either only looked at or has the jobs moved into it; the choice is
// kept in folders.json for the next start, the jobs list is read again and
// one message says how it went. A folder picked for the shop's files is
// checked, asked about in "shared folder seed ask" when it lacks them, and
// used; "This computer" switches back to this computer's own files.
//
// Nothing moves or is written before every check has passed, and a
// refusal says in one sentence why nothing changed. A job whose file lies
// in the jobs folder, open or kept behind the product library, stops a
// move while it has unsaved changes; a saved one follows its file to the
// new folder. A folder on a drive that stopped answering is never waited
// for longer than the App's folder wait: it counts as one that can't be
// reached.
//
// Interface thread only, inside the frame; the move itself runs on its
// worker (jobs_move_run.hpp) and its report is taken in by a later frame.
#include <filesystem>
#include <optional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// Each frame, after the screen: takes a finished folder pick in, and shows
// the two folder questions while they are pending.
void jobs_folder_dialogs(App& app, ui::FrameContext& ctx);

// With a job open: a toast (`as_toast`), or the message strip's text as a
// passing status; with none, the Jobs home message.
void post_folder_message(App& app, std::string text, bool as_toast);

// Whether the folder, or the nearest existing folder above one not made
// yet, is there; within the App's folder wait.
bool folder_answers_in_time(const App& app, const std::filesystem::path& folder);

// "Nothing was moved: this folder's name can't be kept (it holds bytes
// that aren't text). The jobs folder is still <jobs folder>." for a folder
// whose path isn't UTF-8, which folders.json can't hold; else none.
std::optional<std::string> check_name_kept(const App& app, const std::filesystem::path& chosen);

// The first refusal of a folder for the jobs folder: its name, the jobs folder, the
// app-data folder and this computer's folder, in that order.
std::optional<std::string> check_jobs_folder_pick(const App& app,
                                                  const std::filesystem::path& chosen);

// The two answers of "jobs folder ask", each checking the folder again.
void just_look_there(App& app, ui::FrameContext& ctx, const std::filesystem::path& chosen);
void move_jobs_there(App& app, ui::FrameContext& ctx, const std::filesystem::path& chosen);

// The end of a move: the jobs folder changed (and folders.json with it)
// when anything arrived, else kept; the job closed for it opened again;
// the report said. A move carried on at the start says so first; one that
// can't go on names both folders and how many jobs each holds, and stays
// recorded.
void finish_jobs_move(App& app, ui::FrameContext& ctx, const JobsMoveRun& run,
                      const shop::MoveReport& report);

// The jobs list read again (through the App's seam when it has one).
void read_jobs_list_again(App& app);
// The folder the shop's files are read from now.
std::optional<std::filesystem::path> shop_folder_in_use(const App& app);

// None: back to this computer's own shop files. A folder: checked, then
// asked about (the seed question) or used at once.
void switch_shop_folder(App& app, const std::optional<std::filesystem::path>& folder);
// Copies this computer's shop files into what the folder lacks, opens the
// store there and makes it the App's.
void use_shared_folder(App& app, const std::filesystem::path& folder);

}  // namespace home_host
}  // namespace plyfold::app
