#pragma once
// The view fit with what stands outside the walls: text keeps its size in
// points, so the measured numbers and the window, doorwall and door labels
// reach further in sixteenths the smaller the plan is drawn. The fit
// builds the picture at a trial scale, widens the box by what it finds,
// and works the scale out again until it holds, so no number or door
// plate is cut off at the canvas's edge.
//
// Run only when the view is fitted (never in a still frame); the trial
// pictures are not kept. Every box union saturates. Reads the plan and
// the painter only; interface thread only when the painter is the
// screen's (its fonts).
#include <cstdint>
#include <optional>
#include <vector>

#include "app/canvas/scene/screen_picture.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/box.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// What one trial scale's picture reaches: the rooms and their walls, and
// the boxes of the measured numbers placed beside their walls.
struct FitTrial {
  std::optional<geom::PlanBox> extent;  // none: no room in the picture
  std::vector<geom::PlanBox> marks;
};

// The boxes of the placed numbers and start zeros that found a place
// beside their walls; one left at its own spot (fallback) never counts.
std::vector<geom::PlanBox> trial_mark_boxes(const plan::draw::PlacedMarks& placed);

// The plan drawn at a / b with the painter as the canvas draws it (the
// carpet-view flag passed as the canvas has it, no visible box); with the
// carpet view on, no measured number is counted.
FitTrial fit_trial_boxes(const plan::Plan& plan, bool carpet_view,
                         const plan::draw::PlanPainter& painter, screen::ExactRatio trial);

// The fit's final fraction and the box to centre, with how many trial
// pictures it built.
struct FitRefinement {
  screen::ExactRatio ratio;
  geom::PlanBox box;
  std::uint64_t pictures = 0;
};

// From the rooms' fit: up to two passes that widen the box by the trial
// picture and fit it into the fit size less 24 points each way, stopping
// at a scale not smaller than the trial; then up to four rounds that also
// count the door and window labels laid out at 15/16 of the scale,
// stopping when the labels give no box or the result is not smaller than
// 15/16 of the scale they were laid out at.
FitRefinement refine_view_fit(const plan::Plan& plan, bool carpet_view,
                              const plan::draw::PlanPainter& painter, const ui::Rect& canvas,
                              float bottom_reserve);

// Fits the view to the plan as drawn with the screen's fonts; the view's
// `changed` flag ends clear.
FitRefinement fit_plan_view_to_picture(screen::PanZoom& view, const ui::Rect& canvas,
                                       float bottom_reserve, const plan::Plan& plan,
                                       bool carpet_view, const PlanTextContext& text);

}  // namespace scene
}  // namespace plyfold::app::canvas
