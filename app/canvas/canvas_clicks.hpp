#pragma once
// What lies under the pointer on the canvas, what a primary press grabs,
// and what a click (a press let go without a drag) does with each tool:
// rooms are picked by click, cycling through the rooms under a click
// repeated on the same spot; a furniture piece is picked; the placing
// tools report their action, or say which Contents tick hides what they
// would put in.
//
// The canvas never edits the job: a click changes only the picks and
// leaves at most one action for the pane. Interface thread only.
#include <cstdint>
#include <span>
#include <string>

#include "app/canvas/layers.hpp"
#include "app/canvas/view_fit.hpp"
#include "app/commands/command.hpp"
#include "app/screen/canvas_press.hpp"
#include "app/screen/job_screen.hpp"
#include "geom/point.hpp"
#include "plan/plan.hpp"

namespace plyfold::app::canvas {

using commands::PlanTool;

// The hit under a plan point for the tool, the hidden layers and the
// picked rooms. A room that is not picked is never a hit.
screen::CanvasHit canvas_hit_at(PlanTool tool, Layers hidden, const plan::Plan& plan,
                                geom::PlanPoint point, std::span<const std::string> picked_ids,
                                const CanvasTolerances& near);

// Records a primary press at the screen point over the plan point; unless
// the tool is Measure, the single picks the hit does not keep are cleared.
void press_on_canvas(screen::JobScreen& screen, float x, float y, geom::PlanPoint point, bool shift,
                     const CanvasTolerances& near);

// Takes the pending press as a click and gives the frame's action. A press
// made before the plan last changed is dropped with no action.
screen::CanvasAction click_on_canvas(screen::JobScreen& screen, const CanvasTolerances& near);

}  // namespace plyfold::app::canvas
