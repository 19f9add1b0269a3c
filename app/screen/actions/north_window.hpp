#pragma once
// The Set north dialog as a modal window ("set-north") over the job
// screen, while the screen holds the angle being edited: its body is the
// north dialog's. Set north puts the angle on the job and No compass takes
// the compass off, each one undo step; Cancel, Escape and a click outside
// close it and change nothing. Without a plan editor an answer only closes
// it.
//
// Interface thread only, inside the frame.
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/north_dialog.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The dialog's answer of this frame carried out; `close_asked` is the
// modal's Escape or click outside.
void north_dialog_answer(JobScreen& screen, const NorthAnswer& answer, bool close_asked);

void set_north_window(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::Theme& theme, ui::ThemeKind kind);

}  // namespace actions
}  // namespace plyfold::app::screen
