#pragma once
// The frame's `CanvasAction` applied by the plan pane, after the canvas
// has run. Built so far: no action does nothing; a Message
// replaces the message strip's text; a furniture click in a room clears
// the picks and sets the pending placement for the furniture list, and
// one outside every room or on stairs says why nothing opens. Every kind
// but none asks for another frame. The editing kinds wait for their editor
// commands and leave the job, the picks and the text as they are.
//
// Interface thread only, inside the toolkit's frame.
#include "app/screen/job_screen.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app::canvas {

void apply_canvas_action(screen::JobScreen& screen, ui::FrameContext& ctx);

}  // namespace plyfold::app::canvas
