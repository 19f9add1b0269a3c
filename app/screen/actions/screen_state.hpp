#pragma once
// The job screen of a job being opened: the parts handed in moved into it,
// four view choices brought back from the interface's memory (so they carry
// over from one job to the next while the program runs), and every other
// part at its start.
//
// Interface thread only (the memory is the frame's).
#include <optional>
#include <string>

#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The memory's ids of three of the choices; the walls' snap step is
// app/ui's `stored_walls_snap`.
ui::UiId strip_collapsed_id();
ui::UiId contents_shut_id();
ui::UiId properties_shut_id();

// "walls snap" keeps 16, 96 or 192 sixteenths; anything else is 16.
JobScreen new_job_screen_state(ui::FrameContext& ctx, ui::Theme theme, HeadingTexts heading,
                               std::string file_path, EditorResult editor,
                               std::optional<std::string> sheet_path);

}  // namespace actions
}  // namespace plyfold::app::screen
