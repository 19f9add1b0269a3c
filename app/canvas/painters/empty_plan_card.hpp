#pragma once
// The card in the middle of the plan pane of a job with nothing on its
// plan yet: "No rooms yet", with the two ways to start drawing (a box, or
// wall by wall). It shows only while the plan is empty and nothing else
// is going on over it (no press or pan, no box size being typed, no
// drawing wall by wall), and it keeps no state of its own.
//
// Interface thread only, inside the pane's window.
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// "Box (N): drag out a room's rectangle, or type its size."
inline constexpr const char* draw_box_hint =
    "Box (N): drag out a room's rectangle, or type its size.";

// The Draw a box tool, the single picks and the Split line dropped, and
// the tool's hint in the message strip.
void start_draw_box_tool(screen::JobScreen& screen);

// Whether the card shows this frame.
bool empty_plan_card_shows(const screen::JobScreen& screen);

// The card centred on the canvas: min(canvas width, 380) by 220 points.
ui::Rect empty_plan_card_rect(const ui::Rect& canvas);

// The card, when it shows; its buttons start their tools.
void empty_plan_card(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors);

}  // namespace painters
}  // namespace plyfold::app::canvas
