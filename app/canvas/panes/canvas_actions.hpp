#pragma once
// The frame's `CanvasAction` applied by the plan pane in the frame the
// canvas reported it: each editing kind is one call of an editor command
// (one undo step), and its answer replaces the message strip's text, so a
// done edit clears a refusal left by an earlier one. What follows a done
// edit is the pane's: the new room, door, window, stairs or piece becomes
// the pick, a drawn box opens its typed size, a split or placed stairs
// hands the tool back to Select. A furniture click waits for the furniture
// list; a seam or fill cut drag goes to the carpet layout's settings.
// Every action but none asks for another frame.
//
// Interface thread only, inside the toolkit's frame.
#include "app/canvas/panes/canvas_editors.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

void apply_canvas_action(screen::JobScreen& screen, ui::FrameContext& ctx,
                         const CanvasEditors& editors);

}  // namespace panes
}  // namespace plyfold::app::canvas
