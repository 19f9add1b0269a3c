#pragma once
// The Jobs screen: the window's title, the Jobs message above the list, and
// one row per listed job, opened by a double-click. A plain list for now;
// the grouped and searchable screen with its preview replaces it.
//
// Interface thread only, inside the frame.
#include "app/app.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app {

void jobs_home_screen(App& app, ui::FrameContext& ctx);

}  // namespace plyfold::app
