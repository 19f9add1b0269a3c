#pragma once
// One frame of the open job's screen: the window title kept in step with
// the job (" •" while unsaved), the close stopped over unsaved work, the
// editor's message taken into the strip, the view worked out with the
// ribbon's tab, then the panels at their exact places ("title", "ribbon",
// "status", Contents, Properties, the centre), the floating windows and
// last the message strip. What it asks of the App it leaves in the
// screen's requests; it never touches the App.
//
// Interface thread only, inside the frame.
#include "app/screen/job_screen.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app::screen {

// The memory's ids of the strip's two fold flags and of the inspector's
// width.
ui::UiId strip_collapsed_seams_id();
ui::UiId inspector_width_id();

void job_screen_frame(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look);

}  // namespace plyfold::app::screen
