#pragma once
// The typed size box over the plan: a label beside the box's spot with
// the text typed so far, a caret and what it reads as, or, with nothing
// typed, what to type (and the room's current size when it resizes one).
// Shown while the job screen's typed box is open; the keys are the plan's
// keyboard routine's.
//
// Interface thread only, inside the plan pane's window.
#include <optional>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// Where the box stands over the plan drawn by `canvas`, while it is open.
std::optional<ui::Rect> typed_box_rect(const screen::JobScreen& screen,
                                       const CanvasPainter& canvas);

void paint_typed_box(const screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors);

}  // namespace gestures
}  // namespace plyfold::app::canvas
