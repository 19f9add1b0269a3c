#pragma once
// The Jobs screen: the window's title, the update notice, and the jobs list
// in its scroll area; the list's New job opens the new-job form, a
// double-click on the picked row opens that job. A stand-in until the
// screen with its top row, search box and preview replaces it.
//
// Interface thread only, inside the frame.
#include "app/app.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app {

void jobs_home_screen(App& app, ui::FrameContext& ctx);

}  // namespace plyfold::app
