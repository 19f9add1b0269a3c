#pragma once
// The open job's autosave on the interface thread: every job frame it takes
// what the writer finished, snapshots the job as text as soon as it differs
// from the last snapshot and no gesture is under way, and hands the newest
// text to the writer 20 s after the last snapshot but never more than
// 120 s after the first one still waiting; while nothing waits, the text
// already handed over is handed again every 120 s in case its file went.
// Saving, or undoing back to the saved job, forgets it all.
//
// It never touches the disk itself and never waits for the writer: the
// writer's thread does the writing and wakes the window when it is done.
// Frames are asked for only as far ahead as the next deadline.
//
// Interface thread only, inside the frame.
#include <string>

#include "app/screen/session/job_screen.hpp"
#include "app/store/work/autosave.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// Seconds after the last snapshot, and after the first one still waiting,
// that its text is handed to the writer; and the refresh period.
inline constexpr double autosave_quiet_seconds = 20;
inline constexpr double autosave_longest_wait_seconds = 120;

// The job screen's step, once a frame.
void autosave_step(JobScreen& screen, ui::FrameContext& ctx);

// The refresh of the text already handed over, run while nothing waits.
void autosave_tick(JobScreen& screen, ui::FrameContext& ctx, double now);

// What the writer gets with a text: the job file, the desk, and the
// fingerprint of the file's text as this screen last read or saved it.
store::AutosaveRequest autosave_request(const JobScreen& screen, const std::string& desk);

// Gives the writer a way to wake the window once, when it has none.
void install_autosave_waker(JobScreen& screen, ui::FrameContext& ctx);

// Asks for a frame at once while there is unsaved work not snapshotted
// yet, so that the autosave's step sees it.
void keep_frames_for_autosave(const JobScreen& screen, ui::FrameContext& ctx);

}  // namespace actions
}  // namespace plyfold::app::screen
