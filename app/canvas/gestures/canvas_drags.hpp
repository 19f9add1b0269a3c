#pragma once
// Presses on the plan canvas that become drags. Once the pointer is 5
// points from the press (on whole points), the press's tool and what lay
// under it choose one kind of drag; every frame while the button is held
// the drag follows the pointer, with the plan's snapping and line-up; when
// the button comes up it gives at most one action for the pane to apply as
// one undo step. Pan, seam, box select, measure, move and draw box follow
// the pointer here; the single items (doors, windows, their ends,
// furniture, walls, corners, start marks) keep their start data here and
// follow the pointer elsewhere.
//
// The drag never edits the job: it changes the view, the picks, the tool
// and the Measure tool's points, and reports the rest. Interface thread
// only, inside the canvas's frame.
#include <optional>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The frame as the drag sees it.
struct DragFrame {
  ui::Rect canvas;
  std::optional<ScreenPoint> pointer;  // none: the pointer has left the window
  geom::PlanPoint plan_pointer;        // the pointer, or the canvas's centre without it
  CanvasTolerances near;
  bool alt = false;
  bool ctrl = false;
  const layout::CarpetLayout* carpet = nullptr;  // the seams a press can grab
  const StartTargets* start = nullptr;           // the picked room's start mark
};

// To the nearest whole inch, halves away from zero, held at the 64-bit
// ends.
units::Length whole_inches(units::Length v);

// With a press pending, no drag and the button held: starts the drag once
// the pointer is 5 points or more from the press (the Split tool with its
// room chosen starts only a Space pan). A drag that starts with something
// to say gives it as a message; else no action.
screen::CanvasAction start_canvas_drag(screen::JobScreen& screen, const DragFrame& frame);

// The running drag follows the pointer; nothing without the pointer.
void update_canvas_drag(screen::JobScreen& screen, const DragFrame& frame);

// The button is up: the drag and its press are taken, and the drag's
// action given (none for a drag that changed nothing).
screen::CanvasAction release_canvas_drag(screen::JobScreen& screen, const DragFrame& frame);

// A press or drag made on a plan that has changed since (an undo, a panel
// edit) is dropped with nothing reported, so that no index of it names
// another item. True when it dropped them.
bool drop_stale_drag(screen::JobScreen& screen);

}  // namespace gestures
}  // namespace plyfold::app::canvas
