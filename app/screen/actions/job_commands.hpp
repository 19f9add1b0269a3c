#pragma once
// The small operations of the open job's screen that its bars, keys and
// panels call: a message that stays, undo and redo, the text size, the
// unsaved-work test and leaving the job. Each acts on the JobScreen alone
// and reports only through its message; none gives an error.
//
// Interface thread only, inside the frame.
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The text becomes the message, shown to stay until dismissed; the toast on
// show goes, so the strip makes a new one next frame.
void show_toast(JobScreen& screen, std::string text);
// The same for a message that passes with the strip's time.
void show_message(JobScreen& screen, std::string text);

// A room is being drawn wall by wall on the plan and has a corner to take
// back: then Undo takes the corner back and Redo waits.
bool drawing_walls(const JobScreen& screen);

// "Undid: <label>" with Redo offered, or "Redid: <label>" with Undo
// offered; nothing at all when there is no step to move. While drawing
// walls, Undo takes back the last corner (the last one drops the drawing)
// and the typed length, and Redo does nothing.
void run_undo(JobScreen& screen);
void run_redo(JobScreen& screen);

// Stores the size in the view file of the shop's folder the screen keeps;
// a size not stored is shown to stay, a plain note passes. The size in
// use changes nothing.
void set_text_size(JobScreen& screen, ui::TextSize size);

// Drops the autosave's state for the job: after a save or on leaving,
// nothing unsaved is left for it to write. The writer drops what it was
// given and removes the recovery file it wrote or took over, and the
// panic copy is emptied.
void forget_autosave(JobScreen& screen);

// Typing the panels hold and have not applied yet: installer notes whose
// lines differ from the job's printable notes, a product's fields typed
// over, the customer form changed, a room's name typed.
bool pending_typing_unsaved(const JobScreen& screen);

// The job holds work not saved yet: the editor's, or typing not applied.
bool job_screen_has_unsaved(const JobScreen& screen);

// The setting text left half-typed taken in through the screen's commit
// (once: it is taken off the screen first); nothing without one.
void commit_pending_setting_text(JobScreen& screen);

// Closing the job's settings panel takes its half-typed setting in;
// opening it drops any such text and the note under a field.
void toggle_job_settings(JobScreen& screen);
// The seam rules asked for (the Layout tab's Seam rules, the Cuts view's
// link): the settings panel, once open, brings their group into view; the
// search and the Changed filter are dropped so that the group is listed.
// Opening the panel is the caller's.
void ask_for_seam_rules(JobScreen& screen);

// With unsaved work the save question comes up for the intent; otherwise
// the intent is carried out at once.
void request_leave(JobScreen& screen, ui::FrameContext& ctx, const LeaveIntent& intent);
// Leaves without asking: close_window closes the window (the close is
// confirmed); every other intent is left for the App.
void carry_out_leave(JobScreen& screen, ui::FrameContext& ctx, const LeaveIntent& intent);

}  // namespace actions
}  // namespace plyfold::app::screen
