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
#include <string_view>

#include "app/screen/job_screen.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app::screen {

// The memory's ids of the strip's two fold flags and of the inspector's
// width.
ui::UiId strip_collapsed_seams_id();
ui::UiId inspector_width_id();
// The work order's page choice for a job file: on, the room plan only.
ui::UiId print_pages_id(std::string_view file_path);

// The screen's light or dark theme with the job's colours put in: its first
// roll product's colour as the room fill, its first hard surface's as the
// hard-surface fill, and one palette colour per product. A job whose file
// didn't open keeps the theme as it is.
ui::Theme frame_theme(const JobScreen& screen, ui::ThemeKind kind);

void job_screen_frame(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look);

}  // namespace plyfold::app::screen
