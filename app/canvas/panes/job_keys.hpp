#pragma once
// The open job's keyboard shortcuts, read once a frame after the typed
// wall input: the Seams view's keys (L turns the picked room's carpet,
// Alt+arrows move its seams), the general shortcuts in their fixed order
// with their gates (a question up, the keyboard held by a field or by the
// typed wall input, the plan keys off in the Quote and Work order views),
// and Escape's cascade. A press counts for one shortcut only. Keys that
// change a view, a window or the tool act when read; the edits run after
// every key is read, in a fixed order (select all, duplicate, merge,
// delete, move, save, print, redo or undo, turn, flip, lock).
//
// Interface thread only, inside the frame.
#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// A question, a dialog or one of the App's windows is over the job screen.
bool job_question_up(const screen::JobScreen& js);

void seams_keys(screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                commands::CommandHost& host);
void shortcut_keys(screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                   commands::CommandHost& host);
// Escape, when the typed wall input took nothing, no field held the keyboard
// last frame and no question is up (then `escape_free` is set).
void escape_key(screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                commands::CommandHost& host);

}  // namespace panes
}  // namespace plyfold::app::canvas
