#pragma once
// How a window follows folders.json and the record of a move in it: the
// jobs folder another window chose or moved the jobs to, a move another
// window runs (both folders listed, looked at once a second until it
// ends), the folders of jobs left behind, and the give-up of a recorded
// move. The job screens' files follow their jobs.
//
// Interface thread only, inside the frame.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/home_host/app.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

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
// one sentence says so. Refused with a sentence while a live mover holds
// the mover's lock (another window carries the move on): its record stays,
// and this window lists both folders until it ends.
void give_up_recorded_move(App& app, ui::FrameContext& ctx, const std::filesystem::path& to);
// A new move refused for another window's that is recorded: both folders
// listed until it ends, as while a start waits for it; nothing said.
void follow_recorded_move(App& app, ui::FrameContext& ctx, const shop::MoveRecord& record);

// A job screen's file gone from its folder, taken to where the move of the
// jobs folder that folders.json records, or the one that ended with the
// jobs folder it names now, took it (its measure sheet too, once that has
// gone); whether it was. A save asks it right before it writes.
bool follow_moved_job_file(const std::filesystem::path& folders_file, screen::JobScreen& js);
// Why a recorded move's new folder can't be the jobs folder, checked as a
// folder the user picks is: none when it can.
std::optional<std::string> refused_record(const App& app, const std::filesystem::path& to);
// The folders of jobs left behind that folders.json names, each folder
// once and never the jobs folder itself (folders.json written tidy when it
// held those): one that isn't a full path is named once and dropped from
// the file; the others are checked as a recorded move's new folder is
// where they are read (the folder look's thread, beside_folders.hpp), one
// that fails named once and dropped then.
std::vector<std::filesystem::path> checked_jobs_left_in(App& app,
                                                        const store::FoldersFile& folders);
// "A folder of jobs left behind by a move was dropped: folders.json names
// <left>, and <why>."
std::string left_behind_dropped_text(const std::filesystem::path& left, const std::string& why);
// The record of the move to `to` dropped from folders.json (one written
// since stays); the note to add, if any.
std::optional<std::string> drop_record(const App& app, const std::filesystem::path& to);
// Whether another process moves the jobs by that record: known to run, or
// holding the mover's lock.
bool other_mover_runs(const App& app, const shop::MoverProcess& mover);
// Another window moves the jobs: both folders are listed, and folders.json
// is looked at once a second until it ends; `say` posts the sentence.
void wait_for_other_mover(App& app, ui::FrameContext& ctx, const std::filesystem::path& from,
                          const std::filesystem::path& to, bool say = true);
// Each frame while another window moves the jobs: once a second, whether
// it has ended or stopped without ending.
void look_at_other_mover(App& app, ui::FrameContext& ctx);

}  // namespace home_host
}  // namespace plyfold::app
