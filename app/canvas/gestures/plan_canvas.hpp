#pragma once
// The interactive plan, run once a frame in the space the plan pane has
// left: one widget that senses the left and middle buttons. It fits the
// view on its first frame and on a resize until the user pans or zooms,
// keeps the plan within reach, pans at once with the middle button, zooms
// with the wheel about the pointer (the wheel never pans), paints the plan
// over its graph paper, and leaves on the job screen the frame's action, the
// drag status line and the hovered rooms. The canvas never edits the job.
//
// Interface thread only, inside the toolkit's frame and window.
#include <optional>
#include <vector>

#include "app/canvas/gestures/canvas_overlays.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

struct PlanCanvasInput {
  float bottom_reserve = 0;              // kept free at the canvas's foot for the pane's boxes
  std::optional<ui::Rect> floating_box;  // the pane's box over the canvas, when one shows
  const ui::UiLook* look = nullptr;      // the fonts; without them nothing is painted
  const ui::Theme* theme = nullptr;      // the frame's; the screen's own when none
  // The carpet layout the Seams view shows, for the seams a press can grab
  // and the labels the carpet views leave out; none: the Seams view is off,
  // no layout yet, or the job has no carpet.
  const layout::CarpetLayout* carpet = nullptr;
  bool stale_layout = false;  // `carpet` made before the latest change, changed rooms emptied
  // Lit for the panels: whole rooms, and the outlines of pieces and items.
  std::vector<plan::RoomRef> lit_rooms;
  std::vector<std::vector<geom::PlanPoint>> lit_outlines;
  // Paints the subfloor tags over the plan; empty: none are painted.
  SubfloorTagsPainter subfloor_tags;
};

void plan_canvas(screen::JobScreen& screen, ui::FrameContext& ctx, const PlanCanvasInput& input);

}  // namespace gestures
}  // namespace plyfold::app::canvas
