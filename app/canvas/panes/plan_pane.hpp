#pragma once
// The plan's pane in the centre of the open job's screen, run once a
// frame while the plan (or its Seams view) fills that panel. It keeps no
// state of its own: it stores the canvas rectangle, brings a room a panel
// asked for into view, runs the canvas with the outlines of the items the
// panels point at (and, in the Seams view, the carpet layout), and asks for
// another frame when the canvas changed what the rest of the screen shows
// from it. A job whose numbers make no plan gets no canvas: the pane
// shows why instead. With two products or more the products legend
// stands over the canvas's bottom-right corner.
//
// Interface thread only, inside the toolkit's frame and the panel's window.
#include "app/canvas/panes/canvas_editors.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// `editors` are the commands the frame's action is applied with.
void plan_pane(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const CanvasEditors& editors = CanvasEditors{});

// The job screen's centre while the plan shows: the pane run from the top
// left of `rect`, nothing of it drawn outside. The pane takes the room
// left in the current window, so `rect` is that window's rest.
void plan_area(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Rect& rect, const CanvasEditors& editors = CanvasEditors{});

}  // namespace panes
}  // namespace plyfold::app::canvas
