#pragma once
// The typed size box over the plan: the text typed so far with a caret, in
// a small typing card at the box's spot, and a muted line saying what it
// takes. Shown while the job screen's typed box is open; the keys are the
// plan's keyboard routine's.
//
// Interface thread only, inside the plan pane's window.
#include "app/screen/job_screen.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"

namespace plyfold::app::canvas {

inline constexpr std::string_view typed_box_hint_text = "Type W x L, then Enter. Esc cancels.";

void paint_typed_box(const screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors);

}  // namespace plyfold::app::canvas
